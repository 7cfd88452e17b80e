#pragma once

#include "report/report_format.h"

#include <QDialog>

#include <optional>

class QPrintDialog;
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

private slots:
    // Asks for a file name and format and writes the report there.
    void saveReport();
    // Prints the selection, or the whole report, on the printer the user picks.
    void printReport();

private:
    QTextEdit *const m_reportView;
    QPushButton *const m_saveButton;
    QPushButton *const m_printButton;
    const QString m_signName;
};

// Opens the report of the sign the result window shows, modally over it, and returns when it
// has closed.
void showReport(ResultWindow *resultWindow);

// Asks where to save the report and in which format, titled with the program's title, with
// "Rich Text Format" first and selected. A target that cannot be written (a missing or
// read-only folder, a read-only file, a device or pipe, a name too long) is refused with its
// reason and the user chooses again, the name kept. Replacing a file is asked about first,
// by the file's name with its suffix. Nothing when the user cancels. With Qt's own dialog
// (Qt::AA_DontUseNativeDialogs), both happen inside the dialog; after a desktop's dialog, which
// asks about the name before Qt adds the suffix, the program asks, and No shows it again.
std::optional<ReportTarget> chooseReportTarget(QWidget *parent);

// What the print dialog offers: all pages, and the selection (preset) only when there is one;
// no page range and no current page.
void configurePrintDialog(QPrintDialog &dialog, bool hasSelection);

} // namespace tarnholt
