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
class ResultWindow : public QMainWindow {
    Q_OBJECT

public:
    // Back returns to mainWindow; pictures come from the main window's picture list.
    ResultWindow(QWidget *mainWindow, const SignPictureList &pictures);

    // Fills every field with the sign without showing the window.
    void presentSign(SignId sign);

    // The texts the window shows now, for the report.
    ReportFields shownFields() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    // Hides this window and shows the main window again, with its input as it was.
    void goBack();
    // Opens the report of the sign shown, modally.
    void openReport();

private:
    void placeControls();

    QPointer<QWidget> m_mainWindow;
    const SignPictureList &m_pictures;

    QLabel *m_signNameLabel = nullptr;
    QLabel *m_pictureLabel = nullptr;
    QLabel *m_signValue = nullptr;
    QLabel *m_gaelicNameValue = nullptr;
    QLabel *m_birthstoneValue = nullptr;
    QLabel *m_rulingPlanetValue = nullptr;
    QLabel *m_magickalAbilityValue = nullptr;
    QLabel *m_keywordsValue = nullptr;
    QLabel *m_compatibilityValue = nullptr;
    QPlainTextEdit *m_characteristicsView = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_backButton = nullptr;
};

} // namespace tarnholt
