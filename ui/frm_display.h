#pragma once

#include "engine/sign_id.h"
#include "report/report_composer.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tarnholt {

class LinkLabel;
class SignPictureList;

// The result window: one sign's name, picture and record. Its controls are the only holder
// of the current result; the report reads them back.
class frmDisplay : public QMainWindow {
    Q_OBJECT

public:
    // Back returns to mainWindow; pictures come from the main window's picture list.
    frmDisplay(QWidget *mainWindow, const SignPictureList &pictures);

    // Fills every field with the sign without showing the window.
    void PresentSign(SignId sign);

    // The texts the window shows now, for the report.
    ReportFields ShownFields() const;

    void cmdBack_Click();
    void cmdPrint_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeControls();

    QPointer<QWidget> m_mainWindow;
    const SignPictureList &m_pictures;
    bool m_centred = false;

    QLabel *lblName = nullptr;
    QLabel *picCelticAnimal = nullptr;
    QLabel *lblCelticBirthAnimalSign = nullptr;
    QLabel *lblGaelicName = nullptr;
    QLabel *lblBirthstone = nullptr;
    QLabel *lblRulingPlanet = nullptr;
    QLabel *lblMagickalAbilties = nullptr;
    QLabel *lblKeywords = nullptr;
    QLabel *lblCompatibility = nullptr;
    QPlainTextEdit *txtCharacterstic = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdBack = nullptr;
};

} // namespace tarnholt
