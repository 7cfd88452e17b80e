#include "app/command_line.h"

#include "app/translations.h"
#include "engine/engine.h"
#include "report/report_composer.h"
#include "report/report_file.h"
#include "report/report_format.h"
#include "report/shown_record.h"
#include "tarnholt_version.h"
#include "text/text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <variant>

namespace tarnholt {

namespace {

// The date that --sign asks for, as the main window's lists would hold it.
struct BirthDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

struct Request {
    BirthDate date;
    std::optional<QString> reportPath;
};

// Writes the text and flushes it; false, with errno set, where it did not arrive (a full disk,
// a closed standard output).
bool print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) ==
                         std::size_t(bytes.size());
    return std::fflush(stream) == 0 && written;
}

// A standard stream that was closed is opened on /dev/null, so that no file the program opens
// takes its number and receives what was meant for it. Standard output is opened for reading
// only: what the program prints there fails, and it can say so.
void keepStandardStreamsOpen()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int mode = stream == STDERR_FILENO ? O_WRONLY : O_RDONLY;
        const int opened = ::open("/dev/null", mode);
        if (opened >= 0 && opened != stream) {
            ::dup2(opened, stream);
            ::close(opened);
        }
    }
}

// The window system's own options, which QGuiApplication takes out of the arguments itself: the
// program accepts them here so that a desktop may still pass them.
void addWindowSystemOptions(QCommandLineParser &parser)
{
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "style",
                             "stylesheet", "display", "geometry", "session", "title", "name"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// A problem on stderr, named after the program as a terminal's tools are.
void complain(const QString &problem)
{
    print(stderr, QStringLiteral("tarnholt: ") + problem + u'\n');
}

// A value from the command line, echoed in a message: quoted, and cut short in the middle when
// it is long, so that a pasted page does not fill the terminal.
QString echoed(const QString &value)
{
    constexpr qsizetype kLongest = 80;
    QString shown = value;
    if (shown.size() > kLongest)
        shown = shown.left(kLongest / 2) + QStringLiteral("...") + shown.right(kLongest / 2 - 3);
    return QLocale::system().quoteString(shown);
}

// Standard output did not take what was printed: said on stderr, as the standard tools say it.
int outputFailed(int error)
{
    complain(QCoreApplication::translate("CommandLine", "cannot write to standard output: %1")
                 .arg(qt_error_string(error)));
    return kExitFailure;
}

// Whether a window can be opened: a platform or display chosen on purpose (QT_QPA_PLATFORM,
// -platform, -display) is taken at its word; otherwise the desktop's display must be named.
bool displayAvailable(bool platformChosen)
{
    return platformChosen || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

std::optional<BirthDate> readDate(const QString &text)
{
    static const QRegularExpression isoDate(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = isoDate.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return BirthDate{match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt()};
}

// Whether the main window's lists hold the year, the month and the day.
bool inTheLists(const BirthDate &date)
{
    return date.year >= kFirstYear && date.year <= kLastYear && date.month >= 1 &&
           date.month <= 12 && date.day >= 1 && date.day <= 31;
}

// What the main window says of a date its lists hold, or Valid.
ValidationOutcome checkDate(const BirthDate &date)
{
    // The names are not asked for here; only the date is checked.
    const BirthDetails details{.firstName = "-",
                               .middleName = {},
                               .lastName = "-",
                               .day = date.day,
                               .month = date.month,
                               .year = date.year};
    return validateBirthDetails(details);
}

// The record as the result window shows it: each heading, then its text, the texts in one column.
QString recordText(const ReportFields &record)
{
    const auto fields = headedFields(record);
    qsizetype width = 0;
    for (const ShownField &field : fields)
        width = std::max(width, field.heading.size());
    QString text;
    for (const ShownField &field : fields)
        text += field.heading.leftJustified(width + 2) + field.text.trimmed() + u'\n';
    return text;
}

// Writes the report as the report window composes it, in the format the path's suffix names.
int writeReport(const ReportFields &record, const QString &path)
{
    const std::optional<ReportFormat> format = reportFormatOfFileName(path);
    if (!format) {
        complain(QCoreApplication::translate("CommandLine",
                                             "cannot write %1: the report is written to a file "
                                             "named *.rtf, *.pdf or *.odt")
                     .arg(echoed(path)));
        return kExitFailure;
    }
    QTextDocument document;
    composeReportDocument(document, record);
    const SaveResult saved = saveReport(document, path, *format);
    if (!saved.ok) {
        // One line, as a terminal's tools complain.
        complain(QCoreApplication::translate("CommandLine", "cannot save the report as %1: %2")
                     .arg(echoed(path), QString(saved.error).replace(u'\n', u' ')));
        return kExitFailure;
    }
    return kExitOk;
}

// Parses the arguments; empty when there is nothing for the command line to do. Answers --help
// and --version itself, and refuses what it does not understand.
std::variant<int, std::optional<Request>> parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Names your Celtic animal birth sign from your date of birth. Without options it "
        "opens its window."));
    // Not Qt's help option, which brings --help-all: the window system's options are not the
    // command line's to explain.
    const QCommandLineOption helpOption(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Displays help on commandline options."));
    parser.addOption(helpOption);
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption signOption(
        QStringLiteral("sign"),
        QCoreApplication::translate(
            "CommandLine",
            "Print the sign of the date of birth DATE (YYYY-MM-DD, such as 1988-08-15) as the "
            "result window shows it, and exit without a window. A date the main window does not "
            "offer, or one that does not exist, is refused with the reason and exit status 2."),
        QCoreApplication::translate("CommandLine", "DATE"));
    const QCommandLineOption reportOption(
        QStringLiteral("report"),
        QCoreApplication::translate(
            "CommandLine",
            "With --sign, also write the sign's report to FILE, in the format its suffix names "
            "(.rtf: Rich Text Format, .pdf: PDF document, .odt: OpenDocument text)."),
        QCoreApplication::translate("CommandLine", "FILE"));
    parser.addOption(signOption);
    parser.addOption(reportOption);
    addWindowSystemOptions(parser);

    const auto refuse = [&parser](const QString &problem) {
        print(stderr,
              QStringLiteral("tarnholt: ") + problem + QStringLiteral("\n\n") + parser.helpText());
        return kExitUsage;
    };
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (parser.isSet(helpOption))
        return print(stdout, parser.helpText()) ? kExitOk : outputFailed(errno);
    if (parser.isSet(versionOption)) {
        return print(stdout, QCoreApplication::applicationName() + u' ' +
                                 QCoreApplication::applicationVersion() + u'\n')
                   ? kExitOk
                   : outputFailed(errno);
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QCoreApplication::translate("CommandLine", "Unexpected argument: %1")
                          .arg(echoed(parser.positionalArguments().join(u' '))));
    if (parser.isSet(reportOption) && !parser.isSet(signOption))
        return refuse(QCoreApplication::translate("CommandLine", "--report needs --sign."));
    if (parser.isSet(reportOption) && parser.value(reportOption).isEmpty())
        return refuse(QCoreApplication::translate("CommandLine", "--report needs a file name."));
    if (!parser.isSet(signOption)) {
        if (displayAvailable(parser.isSet(QStringLiteral("platform")) ||
                             parser.isSet(QStringLiteral("display"))))
            return std::optional<Request>();
        // Qt would abort with a page about platform plugins.
        complain(QCoreApplication::translate("CommandLine",
                                             "cannot open a window: no display is named in "
                                             "DISPLAY or WAYLAND_DISPLAY. Without a window, "
                                             "try --sign or --help."));
        return kExitFailure;
    }

    const std::optional<BirthDate> date = readDate(parser.value(signOption));
    if (!date) {
        complain(QCoreApplication::translate("CommandLine",
                                             "%1 is no date of the form YYYY-MM-DD, such as "
                                             "1988-08-15.")
                     .arg(echoed(parser.value(signOption))));
        return kExitImpossibleDate;
    }
    if (!inTheLists(*date)) {
        complain(QCoreApplication::translate("CommandLine",
                                             "%1 is not a date the main window offers: years "
                                             "%2 to %3, months 01 to 12, days 01 to 31.")
                     .arg(echoed(parser.value(signOption)))
                     .arg(kFirstYear)
                     .arg(kLastYear));
        return kExitImpossibleDate;
    }
    std::optional<QString> reportPath;
    if (parser.isSet(reportOption))
        reportPath = parser.value(reportOption);
    return std::optional<Request>(Request{*date, reportPath});
}

} // namespace

std::optional<int> runCommandLine(int &argc, char **argv)
{
    keepStandardStreamsOpen();
    if (argc <= 1 && displayAvailable(false))
        return std::nullopt;

    std::optional<Request> request;
    SignId sign{};
    {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("tarnholt"));
        QCoreApplication::setApplicationVersion(toQString(kVersion));
        installTranslations(QLocale::system());

        auto parsed = parse(QCoreApplication::arguments());
        if (const int *status = std::get_if<int>(&parsed))
            return *status;
        request = std::get<std::optional<Request>>(parsed);
        if (!request)
            return std::nullopt;

        const ValidationOutcome outcome = checkDate(request->date);
        if (outcome != ValidationOutcome::Valid) {
            complain(translated(kMessagesContext, messageFor(outcome).text));
            return kExitImpossibleDate;
        }
        const std::optional<SignId> found = determineSign(request->date.day, request->date.month);
        if (!found)
            return kExitImpossibleDate; // validation lets no such date through
        sign = *found;
        if (!print(stdout, recordText(shownRecord(sign))))
            return outputFailed(errno);
        if (!request->reportPath)
            return kExitOk;
    }

    // The report is laid out in fonts, which take a GUI application; it draws nowhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication gui(argc, argv);
    // The first application took its translators with it; the report is in the same language.
    installTranslations(QLocale::system());
    return writeReport(shownRecord(sign), *request->reportPath);
}

} // namespace tarnholt
