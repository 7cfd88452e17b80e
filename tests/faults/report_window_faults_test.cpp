// Printing from the report window onto a printer that fails: a PDF file on a full file system,
// which the print dialog accepts. Printing gives up without a crash, a hang or a message, and the
// report window stays open with its report as it was.
#include "full_file_system.h"
#include "message_box_answerer.h"
#include "window_lookup.h"

#include "ui/main_window.h"
#include "ui/report_window.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using namespace tarnholt;

class ReportWindowFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void failingPrinterSaysNothing();
};

void ReportWindowFaultsTest::failingPrinterSaysNothing()
{
    const FullFileSystem full;
    if (!full.isMounted())
        QSKIP("No file system of our own can be mounted here (needs root)");
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("A printer is installed here: the dialog would print on it");
    // Without a printer the dialog prints to a file named after the report in the home folder.
    const QByteArray homeBefore = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(full.path()));
    const auto restoreHome = qScopeGuard([&homeBefore] { qputenv("HOME", homeBefore); });
    QVERIFY(full.fill());
    const QString pdf = full.filePath(QStringLiteral("Celtic birth sign report - Stag.pdf"));

    MainWindow main;
    main.setAttribute(Qt::WA_DeleteOnClose, false);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTest::keyClicks(namedChild<QLineEdit>(&main, "txtFName"), "zebedee");
    QTest::keyClicks(namedChild<QLineEdit>(&main, "txtlName"), "quirkhart");
    QTest::mouseClick(namedChild<QPushButton>(&main, "Command1"), Qt::LeftButton);
    QWidget *const display = findResultWindow();
    QVERIFY(display && display->isVisible());

    const MessageBoxAnswerer answerer;
    QString reportBefore;
    QString reportAfter;
    bool printDialogAccepted = false;
    bool reportStayedOpen = false;
    QElapsedTimer printing;
    // Acts on whichever modal window is up: the report window, then its print dialog, then the
    // report window again once printing is over.
    QTimer watch;
    connect(&watch, &QTimer::timeout, &watch, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QPrintDialog *>(modal); dialog && !printDialogAccepted) {
            if (dialog->printer()->outputFileName() != pdf) {
                dialog->reject();
                return;
            }
            printDialogAccepted = true;
            printing.start();
            dialog->accept();
        } else if (auto *report = qobject_cast<ReportWindow *>(modal)) {
            if (!printDialogAccepted) {
                if (reportBefore.isEmpty()) {
                    reportBefore = namedChild<QTextEdit>(report, "RTB")->toHtml();
                    // From a fresh call: the print dialog's loop would keep this one from
                    // firing again.
                    QTimer::singleShot(0, report, [report] {
                        QTest::mouseClick(namedChild<QPushButton>(report, "cmdPrint"),
                                          Qt::LeftButton);
                    });
                }
                return;
            }
            reportStayedOpen = report->isVisible();
            reportAfter = namedChild<QTextEdit>(report, "RTB")->toHtml();
            watch.stop();
            report->close();
        }
    });
    watch.start(10);
    QTest::mouseClick(namedChild<QPushButton>(display, "cmdPrint"), Qt::LeftButton);

    QVERIFY2(printDialogAccepted, "the print dialog did not take the file on the full disk");
    QVERIFY2(printing.elapsed() < 10000, "printing gives up at once");
    QVERIFY(reportStayedOpen);
    QCOMPARE(reportAfter, reportBefore);
    QCOMPARE(answerer.seen().size(), 0u);
}

QTEST_MAIN(ReportWindowFaultsTest)
#include "report_window_faults_test.moc"
