/*
 * Builds one of each program window for tests, owning each in a unique_ptr and showing all of them
 * at once. Members are set up in declaration order: the result window needs the main window and
 * its sign pictures, so main is made first. The report window is made in the constructor body,
 * after the result window has shown the Cat sign. exposed() then waits until every window is on
 * screen.
 */
#pragma once

#include "engine/engine.h"
#include "ui/about_dialog.h"
#include "ui/exit_screen.h"
#include "ui/main_window.h"
#include "ui/report_window.h"
#include "ui/result_window.h"

#include <QTest>

#include <memory>

// One of each window, shown side by side as a user can meet them; closing one does not delete it.
struct ProgramWindows {
    ProgramWindows()
    {
        // unique_ptr deletes these windows, so closing one must not also make Qt delete it.
        main->setAttribute(Qt::WA_DeleteOnClose, false);
        result->setAttribute(Qt::WA_DeleteOnClose, false);
        exitScreen->setAttribute(Qt::WA_DeleteOnClose, false);
        result->presentSign(tarnholt::SignId::Cat);
        // Made only after presentSign, from the result window; it stays null until this line.
        report = std::make_unique<tarnholt::ReportWindow>(result.get());
        for (QWidget *window : all())
            window->show();
    }

    std::vector<QWidget *> all() const
    {
        return {main.get(), result.get(), report.get(), about.get(), exitScreen.get()};
    }

    bool exposed() const
    {
        for (QWidget *window : all()) {
            // Stops at the first window that does not become exposed within
            // qWaitForWindowExposed's default timeout.
            if (!QTest::qWaitForWindowExposed(window))
                return false;
        }
        return true;
    }

    std::unique_ptr<tarnholt::MainWindow> main = std::make_unique<tarnholt::MainWindow>();
    std::unique_ptr<tarnholt::ResultWindow> result =
        std::make_unique<tarnholt::ResultWindow>(main.get(), main->signPictures());
    std::unique_ptr<tarnholt::ReportWindow> report;
    std::unique_ptr<tarnholt::AboutDialog> about = std::make_unique<tarnholt::AboutDialog>();
    std::unique_ptr<tarnholt::ExitScreen> exitScreen =
        std::make_unique<tarnholt::ExitScreen>([] { return 0; });
};
