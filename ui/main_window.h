#pragma once

#include "assets/sign_pictures.h"
#include "engine/birth_details.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QComboBox;
class QInputMethodEvent;
class QLineEdit;
class QPushButton;

namespace tarnholt {

class ResultWindow;
class LinkLabel;

// The main window: names and date of birth in, the result window out.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Brings one of the two overlapping promotional labels to the front: the co-brand label
    // on an odd throw of a die, the full-brand label on an even one.
    void pickFrontPromoLabel(const std::function<int()> &throwDie);
    void pickFrontPromoLabel();

    // What the user has entered, read from the boxes and lists as they are now.
    BirthDetails birthDetails() const;

    // The picture list: entry n is the picture of sign n.
    const SignPictureList &signPictures() const { return m_signPictures; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    // The main action: validate, determine the sign, present it and give the screen to the
    // result window.
    void requestSign();

private:
    void fillDateLists();
    void placeControls();
    bool filterKeyPress(QLineEdit *box, QKeyEvent *event);
    bool filterInputMethod(QLineEdit *box, QInputMethodEvent *event);
    void complainOfSwallowed(int characters);

    const SignPictureList m_signPictures{};
    QPointer<ResultWindow> m_resultWindow;

    QLineEdit *m_firstNameEdit = nullptr;
    QLineEdit *m_middleNameEdit = nullptr;
    QLineEdit *m_lastNameEdit = nullptr;
    QComboBox *m_dayList = nullptr;
    QComboBox *m_monthList = nullptr;
    QComboBox *m_yearList = nullptr;
    QPushButton *m_signButton = nullptr;
    LinkLabel *m_coBrandLink = nullptr;
    LinkLabel *m_fullBrandLink = nullptr;
};

} // namespace tarnholt
