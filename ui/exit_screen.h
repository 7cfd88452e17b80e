#pragma once

#include "shell/referral.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QCloseEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tarnholt {

// False on Wayland, where no window can keep itself above the others.
bool windowsCanStayAbove();

// One of the four support messages, 0 to 3 with equal odds.
int drawSupportMessage();
// Support message 0 to 3, translated; any other number gives message 0.
QString supportMessage(int number);
// The exit screen's advertisement for the publisher's catalogue, translated.
QString catalogueParagraph();

// The exit screen, the last window of every run: a support message, the refer-a-friend form,
// the catalogue's advertisement, and the one way out of the program.
class ExitScreen : public QWidget {
    Q_OBJECT

public:
    explicit ExitScreen(const std::function<int()> &drawMessage = drawSupportMessage);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    // Ends the program.
    void exitProgram();
    // Sends the refer-a-friend form to the publisher's site, or says what is wrong with it.
    void submitReferral();
    // Ticking the box opens the home page and unticks it again.
    void visitHomePage();

private:
    void placeControls(int messageNumber);
    bool refuseTypedBlank(QWidget *box, const QKeyEvent *event);
    void clearPlaceholder(QWidget *box);
    void restorePlaceholder(QWidget *box);

    Referral m_referral;

    QPushButton *m_exitButton = nullptr;
    QCheckBox *m_visitCheck = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_emailEdit = nullptr;
    QLineEdit *m_friendNameEdit = nullptr;
    QLineEdit *m_friendEmailEdit = nullptr;
    QPlainTextEdit *m_messageEdit = nullptr;
    QPushButton *m_submitButton = nullptr;
};

// Shows the exit screen without making it modal, creating it on first use.
void showExitScreen();

// Closing the main or the result window unloads it and brings up the exit screen, from
// which the program ends; while the program is already ending it just closes.
void closeToExitScreen(QCloseEvent *event);

} // namespace tarnholt
