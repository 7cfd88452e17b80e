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
#include <cstdio>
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
    QString reportPath; // empty: no report
};

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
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

std::optional<BirthDate> readDate(const QString &text)
{
    static const QRegularExpression isoDate(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = isoDate.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return BirthDate{match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt()};
}

// What the main window says of the date, or Valid. A date its lists cannot hold (a year before
// 1900 or after 2099, a month or day out of range) gets the message of an impossible day.
ValidationOutcome checkDate(const BirthDate &date)
{
    if (date.year < kFirstYear || date.year > kLastYear || date.month < 1 || date.month > 12 ||
        date.day < 1 || date.day > 31) {
        return ValidationOutcome::Day31Invalid;
    }
    BirthDetails details;
    // The names are not asked for here; only the date is checked.
    details.firstName = "-";
    details.lastName = "-";
    details.day = date.day;
    details.month = date.month;
    details.year = date.year;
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
                     .arg(path));
        return kExitUsage;
    }
    QTextDocument document;
    renderReport(document, composeReport(record));
    const SaveResult saved = saveReport(document, path, *format);
    if (!saved.ok) {
        complain(saveFailureMessage(path, saved.error));
        return kExitUsage;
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
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption signOption(
        QStringLiteral("sign"),
        QCoreApplication::translate(
            "CommandLine",
            "Print the sign of the date of birth DATE (YYYY-MM-DD, such as 1988-08-15) as the "
            "result window shows it, and exit without a window. An impossible date prints the "
            "main window's message and exits with status 2."),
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
    // The window system's options are not the command line's to explain: --help-all, which
    // would list them, says what --help says.
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText());
        return kExitOk;
    }
    if (parser.isSet(versionOption)) {
        print(stdout, QCoreApplication::applicationName() + u' ' +
                          QCoreApplication::applicationVersion() + u'\n');
        return kExitOk;
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QCoreApplication::translate("CommandLine", "Unexpected argument: %1")
                          .arg(parser.positionalArguments().join(u' ')));
    if (parser.isSet(reportOption) && !parser.isSet(signOption))
        return refuse(QCoreApplication::translate("CommandLine", "--report needs --sign."));
    if (!parser.isSet(signOption))
        return std::optional<Request>();

    const std::optional<BirthDate> date = readDate(parser.value(signOption));
    if (!date) {
        complain(QCoreApplication::translate("CommandLine",
                                             "%1 is no date of the form YYYY-MM-DD, such as "
                                             "1988-08-15.")
                     .arg(parser.value(signOption)));
        return kExitImpossibleDate;
    }
    return std::optional<Request>(Request{*date, parser.value(reportOption)});
}

} // namespace

std::optional<int> runCommandLine(int &argc, char **argv)
{
    if (argc <= 1)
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
            print(stderr, translated(kMessagesContext, messageFor(outcome).text) + u'\n');
            return kExitImpossibleDate;
        }
        const std::optional<SignId> found = determineSign(request->date.day, request->date.month);
        if (!found)
            return kExitImpossibleDate; // validation lets no such date through
        sign = *found;
        print(stdout, recordText(shownRecord(sign)));
        if (request->reportPath.isEmpty())
            return kExitOk;
    }

    // The report is laid out in fonts, which take a GUI application; it draws nowhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication gui(argc, argv);
    // The first application took its translators with it; the report is in the same language.
    installTranslations(QLocale::system());
    return writeReport(shownRecord(sign), request->reportPath);
}

} // namespace tarnholt
