#include "ui/menu_bar.h"

#include "shell/page_opener.h"
#include "ui/frm_about.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <string_view>

namespace tarnholt {

namespace {

QAction *AddAction(QWidget *menu, const char *name, const QString &caption)
{
    auto *action = new QAction(caption, menu);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    return action;
}

QAction *AddPageAction(QWidget *menu, const char *name, const QString &caption,
                       std::string_view pageKey)
{
    QAction *action = AddAction(menu, name, caption);
    QObject::connect(action, &QAction::triggered, action,
                     [pageKey] { OpenPublisherPage(pageKey); });
    return action;
}

void AddSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

} // namespace

void BuildMenuBar(QMainWindow *window, MenuBarKind kind, const std::function<void()> &fileAction)
{
    QMenuBar *bar = window->menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    const bool main = kind == MenuBarKind::Main;

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *first =
        main ? AddAction(file, "mnuAstro", QStringLiteral("Get My Celtic &Animal Birth Sign"))
             : AddAction(file, "mnuBack", QStringLiteral("Back"));
    QObject::connect(first, &QAction::triggered, window, [fileAction] { fileAction(); });
    QAction *exit = AddAction(file, "mnuExit", QStringLiteral("E&xit"));
    QObject::connect(exit, &QAction::triggered, window, &QWidget::close);

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    AddPageAction(help, "mnuOnline", QStringLiteral("&Online Help"), PageKey::HelpWebPage);
    AddPageAction(help, "mnuVisit", QStringLiteral("&Visit Us Online"), PageKey::HomePage);
    AddSeparator(help, main ? "mnuHelp1" : "mnuSep1");
    AddPageAction(help, "mnuUpdate", QStringLiteral("Check for Software &Update"),
                  PageKey::DownloadWebPage);
    AddSeparator(help, main ? "mnuHelp2" : "mnuSep2");
    QAction *about = AddAction(help, "mnuAbout", QStringLiteral("&About Software"));
    QObject::connect(about, &QAction::triggered, window, [window] { ShowAbout(window); });

    AddPageAction(bar, "mnuDonate", QStringLiteral("&Donate"), PageKey::Donate);
    // Present but never available to the user.
    QAction *makeMoney = AddPageAction(bar, "mnumakemoney", QStringLiteral("Make Money &Online"),
                                       PageKey::FullyBranded);
    makeMoney->setEnabled(false);
}

} // namespace tarnholt
