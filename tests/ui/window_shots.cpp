// Renders each of the five windows, with fixed contents, to one PNG named after the window's
// object name: the same code draws the same pixels, so two sets can be compared for identity.
//
//   window_shots OUTDIR [--sign NAME] [--locale NAME]
//
// NAME of a sign as the catalogue spells it in English (default Cat); a locale such as de_DE
// becomes the default locale, and its translations are installed, before any window is made.
// Run it under the offscreen platform; QT_SCALE_FACTOR scales every window (scripts/screenshots
// sets it).

#include "app/translations.h"
#include "assets/sign_pictures.h"
#include "engine/engine.h"
#include "ui/about_dialog.h"
#include "ui/exit_screen.h"
#include "ui/main_window.h"
#include "ui/report_window.h"
#include "ui/result_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QStyleHints>
#include <QTest>

#include <cstdio>
#include <optional>

using namespace tarnholt;

namespace {

std::optional<SignId> signNamed(const QString &name)
{
    for (int number = 1; number <= kSignCount; ++number) {
        const auto sign = static_cast<SignId>(number);
        const std::string_view signName = signRecord(sign).signName;
        if (name.compare(QString::fromUtf8(signName.data(), qsizetype(signName.size())),
                         Qt::CaseInsensitive) == 0)
            return sign;
    }
    return std::nullopt;
}

// Shown, active and laid out, so that focus and layout are drawn the same every time.
bool shoot(QWidget *window, const QDir &folder)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    QCoreApplication::processEvents();
    const QString path = folder.filePath(window->objectName() + QStringLiteral(".png"));
    if (!window->grab().save(path, "PNG"))
        return false;
    std::printf("%s\n", qPrintable(path));
    window->hide();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A caret that never blinks is drawn the same at every moment.
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders Tarnholt's five windows to PNG."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("outdir"), QStringLiteral("Folder for the PNGs"));
    const QCommandLineOption signOption(QStringLiteral("sign"),
                                        QStringLiteral("The sign the result shows (default Cat)"),
                                        QStringLiteral("name"), QStringLiteral("Cat"));
    const QCommandLineOption localeOption(QStringLiteral("locale"),
                                          QStringLiteral("The default locale, such as de_DE"),
                                          QStringLiteral("name"));
    parser.addOption(signOption);
    parser.addOption(localeOption);
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const std::optional<SignId> sign = signNamed(parser.value(signOption));
    if (!sign) {
        std::fprintf(stderr, "no sign named %s\n", qPrintable(parser.value(signOption)));
        return 2;
    }
    if (parser.isSet(localeOption)) {
        const QLocale locale(parser.value(localeOption));
        QLocale::setDefault(locale);
        // As start-up does for the user's locale: the program's texts and Qt's own.
        installTranslations(locale);
    }
    const QDir folder(parser.positionalArguments().constFirst());
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }

    MainWindow mainWindow;
    mainWindow.setAttribute(Qt::WA_DeleteOnClose, false);
    // The co-brand label in front, as an odd throw of the die puts it.
    mainWindow.pickFrontPromoLabel([] { return 1; });
    mainWindow.show();
    for (const auto &[box, name] :
         {std::pair{"txtFName", "Anne"}, {"txtMName", "Marie"}, {"txtlName", "Quirkhart"}}) {
        auto *edit = mainWindow.findChild<QLineEdit *>(QString::fromLatin1(box));
        if (!edit)
            return 1;
        QTest::keyClicks(edit, QString::fromLatin1(name));
    }
    if (!shoot(&mainWindow, folder))
        return 1;

    ResultWindow resultWindow(&mainWindow, mainWindow.signPictures());
    resultWindow.setAttribute(Qt::WA_DeleteOnClose, false);
    resultWindow.presentSign(*sign);
    if (!shoot(&resultWindow, folder))
        return 1;

    {
        ReportWindow reportWindow(&resultWindow);
        if (!shoot(&reportWindow, folder))
            return 1;
    }

    AboutDialog aboutDialog;
    if (!shoot(&aboutDialog, folder))
        return 1;

    ExitScreen exitScreen([] { return 0; });
    exitScreen.setAttribute(Qt::WA_DeleteOnClose, false);
    if (!shoot(&exitScreen, folder))
        return 1;
    return 0;
}
