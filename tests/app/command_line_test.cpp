// The real program answering from the command line, with no display and no platform chosen:
// --help, --version, a wrong option, and --sign (with --report) for every first and last day of
// the signs and of the lists, in English and in German; output that cannot be written, and a
// start without a display.
#include "engine/engine.h"
#include "odt_reader.h"
#include "report/report_composer.h"
#include "report/shown_record.h"
#include "rtf_reader.h"
#include "run_tool.h"
#include "special_files.h"
#include "tarnholt_version.h"

#include <QtTest>

#include <array>
#include <unistd.h>

using namespace tarnholt;

namespace {

// Holds what one run left: its exit status and both streams as UTF-8. The status stays -1 when run
// gives up, a value no test expects.
struct Answer {
    int status = -1;
    QString out;
    QString err;
};

// The run of each sign through the year: its first and its last day (MM-DD).
struct SignDays {
    // The dates are month-day texts that the data function prefixes with a year. The Stag's run
    // crosses the new year, so its first day falls after its last in the calendar.
    SignId sign;
    const char *first;
    const char *last;
};

// clang-format off
constexpr std::array<SignDays, kSignCount> kSignDays{{
    {SignId::Stag, "12-24", "01-20"},   {SignId::Crane, "01-21", "02-17"},
    {SignId::Seal, "02-18", "03-17"},   {SignId::Bear, "03-18", "04-14"},
    {SignId::Adder, "04-15", "05-12"},  {SignId::Bee, "05-13", "06-09"},
    {SignId::Otter, "06-10", "07-07"},  {SignId::Cat, "07-08", "08-04"},
    {SignId::Salmon, "08-05", "09-01"}, {SignId::Swan, "09-02", "09-29"},
    {SignId::Goose, "09-30", "10-27"},  {SignId::Owl, "10-28", "11-24"},
    {SignId::Raven, "11-25", "12-22"},  {SignId::Wren, "12-23", "12-23"},
}};
// clang-format on

// The result window's headings, in its order.
constexpr std::array<const char *, 8> kHeadings = {
    "Celtic Birth Animal Sign", "Gaelic Name", "Birth stone",   "The Ruling Planet",
    "Magickal Abilties",        "Keywords",    "Compatibility", "Characteristics :-"};

// Looks the source up in the translators installed in this test process, so expectations follow
// useLanguage, and with none installed the English source comes back. The std::string copy
// supplies the terminated C string that translate needs and a string_view does not promise.
QString text(const char *context, std::string_view source)
{
    return QCoreApplication::translate(context, std::string(source).c_str());
}

// The eight lines the program prints for sign, in the language of the translators installed.
QStringList expectedRecord(SignId sign)
{
    const SignRecord &record = signRecord(sign);
    // The Gaelic name is taken as it stands, while every other value is looked up in the Catalogue
    // context.
    const std::array<QString, 8> values = {
        text("Catalogue", record.signName),        QString::fromUtf8(record.gaelicName.view()),
        text("Catalogue", record.birthstone),      text("Catalogue", record.rulingPlanet),
        text("Catalogue", record.magickalAbility), text("Catalogue", record.keywords),
        text("Catalogue", record.compatibility),   text("Catalogue", record.characteristics)};
    QStringList lines;
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
        const QString heading = text("tarnholt::ResultWindow", kHeadings[i]);
        // Values are trimmed and joined to their heading by one blank, matching the way
        // printedRecord collapses the padding the program prints.
        lines << heading + u' ' + values[i].trimmed();
    }
    return lines;
}

// Each line of the output with the blanks between heading and text made one.
QStringList printedRecord(const QString &out)
{
    // Empty lines are dropped, so blank separators and the final newline do not count as lines.
    QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    for (QString &line : lines)
        line.replace(QRegularExpression(QStringLiteral("^(.*?\\S)  +")), QStringLiteral("\\1 "));
    return lines;
}

} // namespace

// Each test starts the built program as a child process and checks its exit status and output
// streams. German expectations are built in this process by installing the German translator.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void versionAndHelp();
    void unknownOptionRefused_data();
    void unknownOptionRefused();
    void signOfEveryBoundaryDay_data();
    void signOfEveryBoundaryDay();
    void impossibleDateRefused_data();
    void impossibleDateRefused();
    void reportWritten_data();
    void reportWritten();
    void reportFormatFromSuffix_data();
    void reportFormatFromSuffix();
    void reportOnTheUsersPaper_data();
    void reportOnTheUsersPaper();
    void reportOntoAPipeRefused();
    void outputThatCannotBeWrittenFails_data();
    void outputThatCannotBeWrittenFails();
    void noDisplaySaysSoInOneLine_data();
    void noDisplaySaysSoInOneLine();

private:
    // Read captures standard output. Full sends it to /dev/full, so every write fails for lack of
    // space. Closed closes it in the child before the program starts.
    enum class Output { Read, Full, Closed };
    // The environment's variables for the run after the language's; an empty value unsets one.
    Answer run(const QStringList &arguments, const QString &language = QStringLiteral("en_GB"),
               Output output = Output::Read, const QList<std::pair<QString, QString>> &more = {});
    // Installs the German translator in this process for rows whose language starts with de, so
    // texts built with translate come out German.
    void useLanguage(const QString &language);

    // Serves as HOME for every run, so anything the program keeps under HOME lands here; it also
    // holds the reports the tests write.
    QTemporaryDir m_folder;
    // Installed only for German rows and removed by cleanup after every row.
    QTranslator m_german;
};

void CommandLineTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Without the German catalogue every German expectation would fall back to English, so failing
    // to load it fails the whole test case.
    QVERIFY(m_german.load(QStringLiteral(":/i18n/tarnholt_de.qm")));
}

void CommandLineTest::cleanup()
{
    // removeTranslator does nothing for a translator that was not installed, so English rows need
    // no check.
    QCoreApplication::removeTranslator(&m_german);
}

// The program as a user's terminal starts it: no display, no platform, the language from LANG.
Answer CommandLineTest::run(const QStringList &arguments, const QString &language, Output output,
                            const QList<std::pair<QString, QString>> &more)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Any display, platform or language override from the tester's session is removed, so the
    // program sees a bare terminal and only LANG and LC_ALL choose its language.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE",
                             "LC_MESSAGES", "XDG_RUNTIME_DIR"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
    // LC_ALL overrides every LC_ variable, so no paper or message locale from the session can leak
    // in; reportOnTheUsersPaper removes it again through more.
    environment.insert(QStringLiteral("LC_ALL"), language + QStringLiteral(".UTF-8"));
    environment.insert(QStringLiteral("HOME"), m_folder.path());
    // Entries of more are applied last, so they can replace or remove anything set above.
    for (const auto &[name, value] : more) {
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    program.setProcessEnvironment(environment);
    if (output == Output::Full)
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
    // The modifier runs in the child before the program is executed, so the program starts with no
    // standard output and its first write fails with EBADF.
    if (output == Output::Closed)
        program.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    program.start(QStringLiteral(TARNHOLT_PATH), arguments);
    // A run that takes over 30 seconds or dies by a signal returns a default Answer, whose status
    // -1 fails every status comparison.
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

void CommandLineTest::useLanguage(const QString &language)
{
    if (language.startsWith(QLatin1String("de")))
        QCoreApplication::installTranslator(&m_german);
}

void CommandLineTest::versionAndHelp()
{
    const Answer version = run({QStringLiteral("--version")});
    QCOMPARE(version.status, 0);
    // The first comparison ties the printed version to kVersion and the second pins the literal
    // text, so changing either one alone fails.
    QCOMPARE(version.out, QStringLiteral("tarnholt %1\n").arg(QString::fromUtf8(kVersion.data())));
    QCOMPARE(version.out, QStringLiteral("tarnholt 1.15\n"));

    // -h and --help must both list every option and write nothing to standard error.
    for (const QString &help : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const Answer answer = run({help});
        QCOMPARE(answer.status, 0);
        for (const char *option : {"--help", "--version", "--sign <DATE>", "--report <FILE>"})
            QVERIFY2(answer.out.contains(QLatin1String(option)), qPrintable(answer.out));
        // Nothing is offered that would only say the same.
        QVERIFY2(!answer.out.contains(QLatin1String("--help-all")), qPrintable(answer.out));
        QVERIFY(answer.err.isEmpty());
    }

    // The help in German, with the options as they are.
    const Answer german = run({QStringLiteral("--help")}, QStringLiteral("de_DE"));
    QCOMPARE(german.status, 0);
    // The option name stays as it is in the German help, while the English description must be
    // gone, which shows the help went through the translator.
    QVERIFY(german.out.contains(QLatin1String("--sign <")));
    QVERIFY2(!german.out.contains(QLatin1String("Print the sign")), qPrintable(german.out));
}

void CommandLineTest::unknownOptionRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("complaint");

    // Each row names a word the complaint must contain, so a row passes whatever the wording, as
    // long as the offending part is named.
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--bogus")} << QStringLiteral("bogus");
    QTest::newRow("sign without its date")
        << QStringList{QStringLiteral("--sign")} << QStringLiteral("sign");
    // --report is accepted only together with --sign.
    QTest::newRow("report without sign")
        << QStringList{QStringLiteral("--report"), QStringLiteral("x.rtf")}
        << QStringLiteral("--report");
    QTest::newRow("stray argument")
        << QStringList{QStringLiteral("1988-08-15")} << QStringLiteral("1988-08-15");
    QTest::newRow("--help-all") << QStringList{QStringLiteral("--help-all")}
                                << QStringLiteral("help-all");
    // An empty argument after --report and an empty value after = are both refused with a
    // complaint about the file name, not taken as a path.
    QTest::newRow("--report with an empty name")
        << QStringList{QStringLiteral("--sign"), QStringLiteral("1988-08-15"),
                       QStringLiteral("--report"), QString()}
        << QStringLiteral("file name");
    QTest::newRow("--report= with nothing after it")
        << QStringList{QStringLiteral("--sign"), QStringLiteral("1988-08-15"),
                       QStringLiteral("--report=")}
        << QStringLiteral("file name");
}

void CommandLineTest::unknownOptionRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, complaint);
    const Answer answer = run(arguments);
    // Status 1 marks a usage error, apart from the 2 that impossibleDateRefused expects for a
    // refused date.
    QCOMPARE(answer.status, 1);
    QVERIFY(answer.out.isEmpty());
    // The message starts with the program's name and includes the usage text, and standard output
    // stays empty.
    QVERIFY2(answer.err.startsWith(QLatin1String("tarnholt: ")), qPrintable(answer.err));
    QVERIFY2(answer.err.contains(complaint), qPrintable(answer.err));
    QVERIFY2(answer.err.contains(QLatin1String("Usage:")), qPrintable(answer.err));
}

void CommandLineTest::signOfEveryBoundaryDay_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("date");
    QTest::addColumn<SignId>("sign");

    for (const char *language : {"en_GB", "de_DE"}) {
        for (const SignDays &days : kSignDays) {
            // 1988 is a leap year, so no boundary day is missing from it.
            QStringList dates{QStringLiteral("1988-") + QLatin1String(days.first)};
            const QString last = QStringLiteral("1988-") + QLatin1String(days.last);
            if (last != dates.first()) // the Wren's run is one day
                dates << last;
            for (const QString &date : std::as_const(dates)) {
                QTest::addRow("%s %s", language, qPrintable(date))
                    << QString::fromLatin1(language) << date << days.sign;
            }
        }
        // The first and the last day the main window's lists offer.
        for (const char *date : {"1900-01-01", "2099-12-31"}) {
            // Both ends of the lists fall inside the Stag's run across the new year, 1 January
            // before its last day and 31 December after its first.
            QTest::addRow("%s %s", language, date)
                << QString::fromLatin1(language) << QString::fromLatin1(date) << SignId::Stag;
        }
    }
}

void CommandLineTest::signOfEveryBoundaryDay()
{
    QFETCH(QString, language);
    QFETCH(QString, date);
    QFETCH(SignId, sign);

    const Answer answer = run({QStringLiteral("--sign"), date}, language);
    QCOMPARE(answer.status, 0);
    QVERIFY2(answer.err.isEmpty(), qPrintable(answer.err));
    // The translator is installed only after the run, since the program takes its language from
    // the environment; it shapes only the expected lines built here.
    useLanguage(language);
    QCOMPARE(printedRecord(answer.out), expectedRecord(sign));
    if (language != QLatin1String("en_GB")) {
        // Translated, not English: the headings and the sign's name read otherwise.
        QVERIFY2(!answer.out.contains(QLatin1String("The Ruling Planet")), qPrintable(answer.out));
    }
}

void CommandLineTest::impossibleDateRefused_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");

    // The main window's message where its lists offer the date, the command line's own where
    // they do not.
    const QString february = QStringLiteral("Please Enter Correct Date Or Month!");
    // The two source texts differ only by the blank before the exclamation mark, and each is
    // looked up in the Messages context exactly as written, so that blank matters.
    const QString otherMonth = QStringLiteral("Please Enter Correct Date Or Month !");
    // An empty message makes impossibleDateRefused expect the command line's own range message.
    const QString notOffered = QString();
    for (const char *language : {"en_GB", "de_DE"}) {
        // Adds a row named by language and case and fills the language column; each call site then
        // appends the date and the message.
        const auto row = [language](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", language, name) << QString::fromLatin1(language);
        };
        row("30 February") << QStringLiteral("1988-02-30") << february;
        // 1900 is divisible by 100 but not by 400, so it is no leap year and its 29 February is
        // impossible, though the lists offer that year.
        row("29 February of a common year") << QStringLiteral("1900-02-29") << february;
        row("31 April") << QStringLiteral("1988-04-31") << otherMonth;
        row("31 November") << QStringLiteral("2099-11-31") << otherMonth;
        // Years outside 1900 to 2099, month 13 and days 0 or 32 are not offered by the lists, so
        // they get the range message and not a date message.
        row("year before the lists") << QStringLiteral("1899-12-31") << notOffered;
        row("year after the lists") << QStringLiteral("2100-01-01") << notOffered;
        row("month 13") << QStringLiteral("1988-13-01") << notOffered;
        row("day 0") << QStringLiteral("1988-01-00") << notOffered;
        row("day 32") << QStringLiteral("1988-01-32") << notOffered;
    }
}

void CommandLineTest::impossibleDateRefused()
{
    QFETCH(QString, language);
    QFETCH(QString, date);
    QFETCH(QString, message);

    const Answer answer = run({QStringLiteral("--sign"), date}, language);
    // Status 2 sets a refused date apart from usage errors, which end with 1.
    QCOMPARE(answer.status, 2);
    QVERIFY(answer.out.isEmpty());
    useLanguage(language);
    // The date is quoted with the marks of the row's locale, and the years 1900 and 2099 are
    // filled in as numbers, so a German row expects its own quotation marks.
    const QString expected =
        message.isEmpty()
            ? QCoreApplication::translate("CommandLine",
                                          "%1 is not a date the main window offers: years %2 to "
                                          "%3, months 01 to 12, days 01 to 31.")
                  .arg(QLocale(language).quoteString(date))
                  .arg(1900)
                  .arg(2099)
            : QCoreApplication::translate("Messages", message.toUtf8().constData());
    // The whole of standard error is compared, so the message must be its only line.
    QCOMPARE(answer.err, QStringLiteral("tarnholt: ") + expected + u'\n');
}

void CommandLineTest::reportWritten_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("languageWord"); // RTF's, by the Windows language number
    QTest::newRow("English") << QStringLiteral("en_GB") << QByteArray("\\deflang2057");
    QTest::newRow("German") << QStringLiteral("de_DE") << QByteArray("\\deflang1031");
}

void CommandLineTest::reportWritten()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, languageWord);
    const QString path = m_folder.filePath(language + QStringLiteral(".rtf"));
    // 2000 is divisible by 400, so 29 February exists, and it falls in the Seal's run from 18
    // February to 17 March.
    const Answer answer = run(
        {QStringLiteral("--sign"), QStringLiteral("2000-02-29"), QStringLiteral("--report"), path},
        language);
    QCOMPARE(answer.status, 0);
    QFile report(path);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QByteArray rtf = report.readAll();
    QVERIFY(rtf.startsWith("{\\rtf1"));

    // The report as the report window composes it for the Seal, in the language shown.
    useLanguage(language);
    QString expected;
    // The runs' texts joined give the report's plain text; CR LF pairs become LF before the
    // comparison with the text read back from the RTF.
    for (const ReportRun &run : composeReport(shownRecord(SignId::Seal)))
        expected += run.text;
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const RtfDocument read = readRtf(rtf);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.text(), expected);
    // A translated report's expected text must itself differ from English, or the comparison above
    // would prove nothing about translation.
    if (language != QLatin1String("en_GB"))
        QVERIFY(!expected.contains(QLatin1String("The Ruling Planet")));
    // Titled in the language it is written in, which it names, and its addresses are links.
    QCOMPARE(read.title,
             QCoreApplication::translate("ReportComposer", "Celtic birth sign report: %1")
                 .arg(shownRecord(SignId::Seal).signName));
    // If the language word is missing, the failure shows the first 200 bytes of the RTF.
    QVERIFY2(rtf.contains(languageWord), rtf.left(200).constData());
    QStringList links;
    for (const RtfRun &run : read.runs) {
        if (!run.link.isEmpty())
            links << run.link + u' ' + run.text;
    }
    const QString site = QStringLiteral("http://www.orrelsoft.com/");
    // There must be exactly two links, each with the site address as both its target and its shown
    // text.
    QCOMPARE(links, QStringList({site + u' ' + site, site + u' ' + site}));
}

// The suffix names the format; a name that names none is refused and nothing is written.
void CommandLineTest::reportFormatFromSuffix_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("start");

    QTest::newRow("pdf") << QStringLiteral("seal.pdf") << 0 << QByteArray("%PDF-");
    // An upper-case suffix still selects ODT, so the suffix match ignores case. An ODT file is a
    // zip archive, hence its PK start.
    QTest::newRow("odt, upper case") << QStringLiteral("seal.ODT") << 0 << QByteArray("PK");
    // A .txt name ends with status 1, the message names the file, and nothing is created.
    QTest::newRow("no report suffix") << QStringLiteral("seal.txt") << 1 << QByteArray();
}

void CommandLineTest::reportFormatFromSuffix()
{
    QFETCH(QString, fileName);
    QFETCH(int, status);
    QFETCH(QByteArray, start);
    const QString path = m_folder.filePath(fileName);
    const Answer answer = run(
        {QStringLiteral("--sign"), QStringLiteral("2000-02-29"), QStringLiteral("--report"), path});
    QCOMPARE(answer.status, status);
    QFile report(path);
    if (start.isEmpty()) {
        QVERIFY(answer.err.contains(fileName));
        QVERIFY(!report.exists());
        return;
    }
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QByteArray written = report.readAll();
    QVERIFY(written.startsWith(start));
    // The addresses of the header and the footer are links, as the report window's are.
    const QString site = QStringLiteral("http://www.orrelsoft.com/");
    // The PDF's links are checked only where pdfinfo is installed; elsewhere the row passes on its
    // opening bytes alone.
    if (start == "%PDF-" && !QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
        QByteArray urls;
        QVERIFY(runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-url"), path}, &urls));
        // A blank, the address and a line end must occur twice, once for each address in the
        // header and the footer.
        QCOMPARE(QString::fromUtf8(urls).count(u' ' + site + u'\n'), 2);
    }
    if (start == "PK") {
        const OdtDocument odt = readOdt(written);
        QVERIFY2(odt.error.isEmpty(), qPrintable(odt.error));
        // The title is English because this row runs with the default en_GB language.
        QCOMPARE(odt.title, QStringLiteral("Celtic birth sign report: Seal"));
        QStringList links;
        for (const OdtRun &run : odt.runs) {
            if (!run.link.isEmpty())
                links << run.link + u' ' + run.text;
        }
        QCOMPARE(links, QStringList({site + u' ' + site, site + u' ' + site}));
    }
}

// The PDF is laid out on the user's paper: the paper of the locale that LC_PAPER names, else
// the system's, whatever the language and the measurement system; the RTF says the same paper.
void CommandLineTest::reportOnTheUsersPaper_data()
{
    QTest::addColumn<QString>("paperLocale"); // LC_PAPER
    QTest::addColumn<QString>("lang");        // LANG
    QTest::addColumn<QByteArray>("system");   // the system's papersize file
    QTest::addColumn<QString>("pdfPaper");    // as pdfinfo names it
    QTest::addColumn<QByteArray>("rtfPaper");

    // In the first two rows only LC_PAPER names the expected paper, while LANG and the system file
    // name the other. In the third row LC_PAPER is removed and LANG is C, which leaves the file to
    // decide.
    QTest::newRow("British English, American paper")
        << QStringLiteral("en_US.UTF-8") << QStringLiteral("en_GB.UTF-8") << QByteArray("a4")
        << QStringLiteral("letter") << QByteArray("\\paperw12240\\paperh15840");
    QTest::newRow("American English, paper of Germany")
        << QStringLiteral("de_DE.UTF-8") << QStringLiteral("en_US.UTF-8") << QByteArray("letter")
        << QStringLiteral("A4") << QByteArray("\\paperw11906\\paperh16838");
    QTest::newRow("C locale, the system's paper")
        << QString() << QStringLiteral("C") << QByteArray("letter") << QStringLiteral("letter")
        << QByteArray("\\paperw12240\\paperh15840");
}

void CommandLineTest::reportOnTheUsersPaper()
{
    QFETCH(QString, paperLocale);
    QFETCH(QString, lang);
    QFETCH(QByteArray, system);
    QFETCH(QString, pdfPaper);
    QFETCH(QByteArray, rtfPaper);
    // Without pdfinfo the PDF's paper cannot be read, so the whole test is skipped, the RTF
    // included.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    // A fresh folder per row keeps one row's reports and paper file away from the next.
    QTemporaryDir folder;
    const QString papersize = folder.filePath(QStringLiteral("papersize"));
    QFile file(papersize);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // PAPERCONF in each run points at this file, making its one line the system's paper.
    file.write(system + '\n');
    file.close();

    for (const char *suffix : {"pdf", "rtf"}) {
        const QString path = folder.filePath(QStringLiteral("seal.") + QLatin1String(suffix));
        // LC_ALL and PAPERSIZE are removed so neither can override LC_PAPER or the file, and LANG
        // replaces the en_GB that run sets. An empty paperLocale removes LC_PAPER too.
        const Answer answer = run({QStringLiteral("--sign"), QStringLiteral("2000-02-29"),
                                   QStringLiteral("--report"), path},
                                  QStringLiteral("en_GB"), Output::Read,
                                  {{QStringLiteral("LC_ALL"), QString()},
                                   {QStringLiteral("PAPERSIZE"), QString()},
                                   {QStringLiteral("LANG"), lang},
                                   {QStringLiteral("LC_PAPER"), paperLocale},
                                   {QStringLiteral("PAPERCONF"), papersize}});
        QCOMPARE(answer.status, 0);
    }
    QByteArray info;
    QVERIFY(
        runTool(QStringLiteral("pdfinfo"), {folder.filePath(QStringLiteral("seal.pdf"))}, &info));
    // pdfinfo names the page size's paper in parentheses, and that name is what this searches for.
    QVERIFY2(info.contains("(" + pdfPaper.toUtf8() + ")"), info.constData());
    QFile rtf(folder.filePath(QStringLiteral("seal.rtf")));
    QVERIFY(rtf.open(QIODevice::ReadOnly));
    QVERIFY(rtf.readAll().contains(rtfPaper));
}

// A pipe is no file: the report is refused, and the pipe stays.
void CommandLineTest::reportOntoAPipeRefused()
{
    const QString pipe = m_folder.filePath(QStringLiteral("pipe.pdf"));
    QVERIFY(makeNamedPipe(pipe));
    const QString before = fileIdentity(pipe);
    // A program that tried to write into the pipe would wait for a reader until run's 30-second
    // limit and fail there.
    const Answer answer = run(
        {QStringLiteral("--sign"), QStringLiteral("2000-02-29"), QStringLiteral("--report"), pipe});
    QCOMPARE(answer.status, 1);
    // One line of ours (Qt may warn before it).
    const QStringList ours = answer.err.split(u'\n').filter(QRegularExpression("^tarnholt: "));
    QCOMPARE(ours.size(), 1);
    QVERIFY2(ours.first().contains(QLatin1String("not a file")), qPrintable(answer.err));
    QCOMPARE(fileIdentity(pipe), before);
}

void CommandLineTest::outputThatCannotBeWrittenFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("reason");

    const QStringList sign{QStringLiteral("--sign"), QStringLiteral("1988-08-15")};
    const QStringList help{QStringLiteral("--help")};
    const QStringList version{QStringLiteral("--version")};
    // Output travels as int in the data column and is cast back in the test.
    const auto full = int(Output::Full);
    const auto closed = int(Output::Closed);
    // The reasons are the C library's texts for ENOSPC and EBADF, which the program's message must
    // end with.
    QTest::newRow("--sign onto a full disk") << sign << full << qt_error_string(ENOSPC);
    QTest::newRow("--help onto a full disk") << help << full << qt_error_string(ENOSPC);
    QTest::newRow("--version onto a full disk") << version << full << qt_error_string(ENOSPC);
    QTest::newRow("--sign, output closed") << sign << closed << qt_error_string(EBADF);
}

void CommandLineTest::outputThatCannotBeWrittenFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, output);
    QFETCH(QString, reason);
    // The status must be 1 even for --help and --version, which end with 0 when their output can
    // be written.
    const Answer answer = run(arguments, QStringLiteral("en_GB"), Output(output));
    QCOMPARE(answer.status, 1);
    QCOMPARE(answer.err,
             QStringLiteral("tarnholt: cannot write to standard output: ") + reason + u'\n');
}

// Started as from a terminal without a desktop, or with a display named that does not answer:
// a line that says why, in the user's language, and status 1, not Qt's abort with its advice to
// reinstall.
void CommandLineTest::noDisplaySaysSoInOneLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("reason");

    const QString none =
        QStringLiteral("cannot open a window: no display is named in DISPLAY or WAYLAND_DISPLAY. "
                       "Without a window, try --sign or --help.");
    const QString unreachable =
        QStringLiteral("cannot open a window: the display named in DISPLAY or WAYLAND_DISPLAY "
                       "cannot be reached. Without a window, try --sign or --help.");
    // An empty value removes that variable in run, so "none named" starts with neither DISPLAY nor
    // WAYLAND_DISPLAY set.
    QTest::newRow("none named") << "en_GB"
                                << ""
                                << "" << none;
    QTest::newRow("X display that does not answer") << "en_GB"
                                                    << ":987"
                                                    << "" << unreachable;
    // A Wayland display name is looked for under XDG_RUNTIME_DIR, which the run points at the
    // test's temporary folder, where no such socket exists.
    QTest::newRow("Wayland display that does not answer") << "en_GB"
                                                          << ""
                                                          << "tarnholt-nowhere" << unreachable;
    QTest::newRow("German, X display that does not answer") << "de_DE"
                                                            << ":987"
                                                            << "" << unreachable;
}

void CommandLineTest::noDisplaySaysSoInOneLine()
{
    QFETCH(QString, language);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, reason);
    // The translator serves only the expected line; the program takes its own language from LANG.
    useLanguage(language);

    // With no arguments the program tries to open its main window.
    const Answer answer = run({}, language, Output::Read,
                              {{QStringLiteral("DISPLAY"), display},
                               {QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay},
                               {QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path()}});
    QCOMPARE(answer.status, 1);
    QVERIFY(answer.out.isEmpty());
    // Qt's own lines, which name the display, may come first; ours is the last.
    const QStringList lines = answer.err.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty(), "nothing said");
    QCOMPARE(lines.constLast(), QStringLiteral("tarnholt: ") +
                                    QCoreApplication::translate("CommandLine", qPrintable(reason)));
    // The fragment einstall catches Qt's advice to reinstall whatever its capitalisation.
    QVERIFY2(!answer.err.contains(QLatin1String("einstall")), qPrintable(answer.err));
    // With no display named, the program's line must stand alone; with an unreachable one, Qt may
    // add lines of its own first.
    if (display.isEmpty() && waylandDisplay.isEmpty())
        QCOMPARE(lines.size(), 1);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which is enough for translators and
// QProcess and needs no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
