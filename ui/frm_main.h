#pragma once

#include "assets/sign_pictures.h"
#include "engine/birth_details.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tarnholt {

class frmDisplay;
class LinkLabel;

// The main window: names and date of birth in, the result window out.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The main action: validate, determine the sign, present it and give the screen to the
    // result window.
    void Command1_Click();

    // Brings one of the two overlapping promotional labels to the front: the co-brand label
    // on an odd throw of a die, the full-brand label on an even one.
    void PickFrontPromoLabel(const std::function<int()> &throwDie);
    void PickFrontPromoLabel();

    BirthDetails ReadBirthDetails() const;

    // The picture list: entry n is the picture of sign n.
    const SignPictureList IMGCelticAnimal{};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void placeControls();
    bool NameBox_KeyPress(QLineEdit *box, QKeyEvent *event);

    QPointer<frmDisplay> m_display;
    bool m_centred = false;

    QLineEdit *txtFName = nullptr;
    QLineEdit *txtMName = nullptr;
    QLineEdit *txtlName = nullptr;
    QComboBox *cmbDate = nullptr;
    QComboBox *cmbMonth = nullptr;
    QComboBox *cmbYear = nullptr;
    QPushButton *Command1 = nullptr;
    LinkLabel *lblCobrand = nullptr;
    LinkLabel *lblFullBrand = nullptr;
};

} // namespace tarnholt
