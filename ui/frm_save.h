#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace tarnholt {

class frmDisplay;

// The report window: the report of the sign that the result window shows, composed once at
// load, to read, save as RTF and print. Its addresses are links while it is open.
class frmSave : public QDialog {
    Q_OBJECT

public:
    explicit frmSave(frmDisplay *resultWindow);
    ~frmSave() override;

    void cmdSave_Click();
    void cmdPrint_Click();

    // Closing unloads the link support before the window goes.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTextEdit *const RTB;
    QPushButton *const cmdSave;
    QPushButton *const cmdPrint;
    bool m_centred = false;
};

// Opens the report of the sign the result window shows, modally over it, and returns when it
// has closed.
void showReport(frmDisplay *resultWindow);

} // namespace tarnholt
