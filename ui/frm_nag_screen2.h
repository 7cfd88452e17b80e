#pragma once

#include "shell/referral.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tarnholt {

// One of the four support messages, 0 to 3 with equal odds.
int drawSupportMessage();

// The exit screen, the last window of every run: a support message, the refer-a-friend form,
// the catalogue's advertisement, and the one way out of the program.
class frmNagScreen2 : public QWidget {
    Q_OBJECT

public:
    explicit frmNagScreen2(const std::function<int()> &drawMessage = drawSupportMessage);

    void cmdClose_Click();
    void cmdSubmit_Click();
    void Check1_Click();
    void lblGoToHome_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeControls(int messageNumber);
    bool EmailBox_KeyPress(QWidget *box, const QKeyEvent *event);
    void ReferralBox_GotFocus(QWidget *box);
    void ReferralBox_LostFocus(QWidget *box);

    Referral m_referral;
    bool m_centred = false;

    QPushButton *cmdClose = nullptr;
    QCheckBox *Check1 = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtEmail = nullptr;
    QLineEdit *txtFriendName = nullptr;
    QLineEdit *txtFriendEmail = nullptr;
    QPlainTextEdit *txtMessage = nullptr;
    QPushButton *cmdSubmit = nullptr;
};

// Shows the exit screen without making it modal, creating it on first use.
void showExitScreen();

} // namespace tarnholt
