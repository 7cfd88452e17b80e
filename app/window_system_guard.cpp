#include "app/window_system_guard.h"

#include "app/command_line.h"
#include "app/translations.h"

#include <QLocale>
#include <QMessageLogContext>
#include <QString>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tarnholt {

namespace {

// Where every other message goes, as before the guard.
QtMessageHandler previousHandler = nullptr;

constexpr const char *kUnreachableDisplay = QT_TRANSLATE_NOOP(
    "CommandLine", "cannot open a window: the display named in DISPLAY or WAYLAND_DISPLAY "
                   "cannot be reached. Without a window, try --sign or --help.");

void endUnlessWindowSystem(QtMsgType type, const QMessageLogContext &context,
                           const QString &message)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    // The only fatal error while the application is made: no platform plugin could connect.
    // The application is half made, so its translators are not there yet.
    QString text;
    if (const std::unique_ptr<QTranslator> translation = loadProgramTranslation(QLocale::system()))
        text = translation->translate("CommandLine", kUnreachableDisplay);
    if (text.isEmpty())
        text = QString::fromLatin1(kUnreachableDisplay);
    std::fputs(("tarnholt: " + text + u'\n').toUtf8().constData(), stderr);
    std::fflush(nullptr);
    std::_Exit(kExitFailure);
}

} // namespace

WindowSystemGuard::WindowSystemGuard()
{
    // Qt hands back its default handler where none was installed.
    previousHandler = qInstallMessageHandler(endUnlessWindowSystem);
}

WindowSystemGuard::~WindowSystemGuard()
{
    qInstallMessageHandler(previousHandler);
}

} // namespace tarnholt
