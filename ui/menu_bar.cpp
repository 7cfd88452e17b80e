/*
 * Builds the menu bar of a main or result window: a File menu whose first entry runs the caller's
 * action and whose Exit closes the window, a Help menu of publisher pages and About, and two
 * commands placed straight on the bar. Each action is parented to the menu or bar it is added to
 * and gets an object name, and each page action opens its publisher page when triggered. The
 * window kind chooses the File menu's first entry and the separator names.
 */
#include "ui/menu_bar.h"

#include "site/page_opener.h"
#include "ui/about_dialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace tarnholt {

namespace {

// The action belongs to the menu or bar it is added to, so it goes when that widget goes.
QAction *addNamedAction(QWidget *menu, const char *name, const QString &caption)
{
    auto *action = new QAction(caption, menu);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    return action;
}

QAction *addPageAction(QWidget *menu, const char *name, const QString &caption, PublisherPage page)
{
    QAction *action = addNamedAction(menu, name, caption);
    // The action itself is the context object, so the connection ends with it; the page is
    // captured by value.
    QObject::connect(action, &QAction::triggered, action, [page] { openPublisherPage(page); });
    return action;
}

void addNamedSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

} // namespace

void buildMenuBar(QMainWindow *window, MenuBarKind kind, const std::function<void()> &fileAction)
{
    QMenuBar *bar = window->menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    const bool main = kind == MenuBarKind::Main;

    QMenu *file = bar->addMenu(QCoreApplication::translate("MenuBar", "&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *first =
        main ? addNamedAction(
                   file, "mnuAstro",
                   QCoreApplication::translate("MenuBar", "Get My Celtic &Animal Birth Sign"))
             : addNamedAction(file, "mnuBack", QCoreApplication::translate("MenuBar", "Back"));
    // The function object is copied into the lambda, so the caller's one need not outlive this
    // call.
    QObject::connect(first, &QAction::triggered, window, [fileAction] { fileAction(); });
    QAction *exit =
        addNamedAction(file, "mnuExit", QCoreApplication::translate("MenuBar", "E&xit"));
    QObject::connect(exit, &QAction::triggered, window, &QWidget::close);

    QMenu *help = bar->addMenu(QCoreApplication::translate("MenuBar", "&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addPageAction(help, "mnuOnline", QCoreApplication::translate("MenuBar", "&Online Help"),
                  PublisherPage::HelpWebPage);
    addPageAction(help, "mnuVisit", QCoreApplication::translate("MenuBar", "&Visit Us Online"),
                  PublisherPage::HomePage);
    // The separators are named mnuHelp1 and mnuHelp2 on the main window and mnuSep1 and mnuSep2 on
    // the result window.
    addNamedSeparator(help, main ? "mnuHelp1" : "mnuSep1");
    addPageAction(help, "mnuUpdate",
                  QCoreApplication::translate("MenuBar", "Check for Software &Update"),
                  PublisherPage::DownloadWebPage);
    addNamedSeparator(help, main ? "mnuHelp2" : "mnuSep2");
    QAction *about =
        addNamedAction(help, "mnuAbout", QCoreApplication::translate("MenuBar", "&About Software"));
    QObject::connect(about, &QAction::triggered, window, [window] { showAbout(window); });

    // Added to the bar itself rather than to a menu, this shows as a command on the bar.
    addPageAction(bar, "mnuDonate", QCoreApplication::translate("MenuBar", "&Donate"),
                  PublisherPage::Donate);
    // Present but never available to the user.
    QAction *makeMoney = addPageAction(bar, "mnumakemoney",
                                       QCoreApplication::translate("MenuBar", "Make Money &Online"),
                                       PublisherPage::FullyBranded);
    makeMoney->setEnabled(false);
}

} // namespace tarnholt
