#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace tarnholt {

class ResultWindow;

// The report window: the report of the sign that the result window shows, composed once at
// load, to read, save (RTF, PDF or ODT) and print. Its addresses are links while it is open.
class ReportWindow : public QDialog {
    Q_OBJECT

public:
    explicit ReportWindow(ResultWindow *resultWindow);
    ~ReportWindow() override;

    // Closing unloads the link support before the window goes.
    void done(int result) override;

protected:
private slots:
    // Asks for a file name and format and writes the report there.
    void saveReport();
    // Prints the selection, or the whole report, on the printer the user picks.
    void printReport();

private:
    QTextEdit *const m_reportView;
    QPushButton *const m_saveButton;
    QPushButton *const m_printButton;
};

// Opens the report of the sign the result window shows, modally over it, and returns when it
// has closed.
void showReport(ResultWindow *resultWindow);

} // namespace tarnholt
