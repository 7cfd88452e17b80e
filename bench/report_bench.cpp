// Opening the report window over the result window, against opening an empty dialog of the
// same size in the same place and against the floor for showing the report: the same composed
// report in a plain QTextBrowser filling a dialog of that size. Also saving one report as RTF.
// Every window is opened the way the program opens the report window: created anew, modal, run
// until closed.
//
//   report_bench                medians over repeated openings and saves, in milliseconds
//   report_bench once report    one opening of the report window  (for callgrind: collect
//   report_bench once dialog    one opening of the empty dialog    only inside *openOnce*)
//   report_bench once browser   one opening of the QTextBrowser floor

#include "assets/sign_pictures.h"
#include "first_paint.h"
#include "report/report_composer.h"
#include "report/report_file.h"
#include "ui/report_window.h"
#include "ui/result_window.h"
#include "ui/twips.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tarnholt::bench {

namespace {

enum class Opening { Report, Dialog, Browser };

constexpr int kWarmUps = 3;
constexpr int kRounds = 30;

bool isModalWindow(const QWidget *window)
{
    return window->isModal();
}

void openEmptyDialog(QWidget *over)
{
    QDialog dialog(over);
    dialog.setFixedSize(twipsSize(7725, 7590));
    dialog.exec();
}

// What Qt needs to show the report at all: composed and rendered as the report window does,
// into a browser with no settings of its own.
void openReportInBrowser(ResultWindow *over)
{
    QDialog dialog(over);
    dialog.setFixedSize(twipsSize(7725, 7590));
    auto *browser = new QTextBrowser(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(browser);
    renderReport(*browser->document(), composeReport(over->shownFields()));
    dialog.exec();
}

void openWindow(Opening opening, ResultWindow *display)
{
    switch (opening) {
    case Opening::Report:
        showReport(display);
        break;
    case Opening::Dialog:
        openEmptyDialog(display);
        break;
    case Opening::Browser:
        openReportInBrowser(display);
        break;
    }
}

// Runs until the window has been painted once, then closes it; returns the time to the paint.
double openUntilPainted(Opening opening, ResultWindow *display)
{
    QElapsedTimer timer;
    double paintedMs = -1;
    FirstPaintWatcher watcher(isModalWindow, [&] {
        paintedMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (QWidget *window = QApplication::activeModalWidget())
            window->close();
    });
    timer.start();
    openWindow(opening, display);
    // A window deleted on close goes now, not in the middle of the next opening.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return paintedMs;
}

} // namespace

// Kept out of line and by this name so that callgrind can count it alone. False if the window
// was never painted.
[[gnu::noinline]] bool openOnce(Opening opening, ResultWindow *display)
{
    return openUntilPainted(opening, display) >= 0;
}

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The result window as the user has it when pressing Print: filled, shown and painted.
ResultWindow *showResultWindow(const SignPictureList &pictures)
{
    auto *display = new ResultWindow(nullptr, pictures);
    display->presentSign(SignId::Owl);
    QEventLoop loop;
    FirstPaintWatcher watcher([display](const QWidget *window) { return window == display; },
                              [&loop] { loop.quit(); });
    display->show();
    loop.exec();
    return display;
}

int measureAll(ResultWindow *display)
{
    for (int i = 0; i < kWarmUps; ++i) {
        openUntilPainted(Opening::Dialog, display);
        openUntilPainted(Opening::Browser, display);
        openUntilPainted(Opening::Report, display);
    }
    // Taken in turns, so that a slower moment of the machine falls on all alike.
    std::vector<double> dialog;
    std::vector<double> browser;
    std::vector<double> report;
    for (int i = 0; i < kRounds; ++i) {
        dialog.push_back(openUntilPainted(Opening::Dialog, display));
        browser.push_back(openUntilPainted(Opening::Browser, display));
        report.push_back(openUntilPainted(Opening::Report, display));
    }
    for (const auto *times : {&dialog, &browser, &report}) {
        if (std::ranges::any_of(*times, [](double ms) { return ms < 0; })) {
            std::fprintf(stderr, "report_bench: a window was never painted\n");
            return 1;
        }
    }

    QTextDocument document;
    renderReport(document, composeReport(display->shownFields()));
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QString path = folder.filePath(QStringLiteral("report.rtf"));
    std::vector<double> save;
    for (int i = 0; i < kWarmUps + kRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!saveReport(document, path).ok) {
            std::fprintf(stderr, "report_bench: the report could not be saved\n");
            return 1;
        }
        if (i >= kWarmUps)
            save.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }

    std::printf("dialog_open_ms %.3f\n", median(dialog));
    std::printf("browser_open_ms %.3f\n", median(browser));
    std::printf("report_open_ms %.3f\n", median(report));
    std::printf("report_save_ms %.3f\n", median(save));
    return 0;
}

} // namespace

} // namespace tarnholt::bench

int main(int argc, char *argv[])
{
    using namespace tarnholt::bench;
    QApplication app(argc, argv);
    const tarnholt::SignPictureList pictures;
    tarnholt::ResultWindow *display = showResultWindow(pictures);

    if (argc == 3 && std::strcmp(argv[1], "once") == 0) {
        Opening opening;
        if (std::strcmp(argv[2], "report") == 0)
            opening = Opening::Report;
        else if (std::strcmp(argv[2], "dialog") == 0)
            opening = Opening::Dialog;
        else if (std::strcmp(argv[2], "browser") == 0)
            opening = Opening::Browser;
        else
            return 2;
        const bool painted = openOnce(opening, display);
        if (painted)
            reportFirstPaint(QByteArray(argv[2]));
        std::fflush(nullptr);
        std::_Exit(painted ? 0 : 1);
    }
    const int result = measureAll(display);
    delete display;
    return result;
}
