/*
 * Tests the settings codec and the update reminder that reads and writes a settings store.
 * encodeSetting raises each character by 85 and drops those it cannot keep, decodeSetting reverses
 * it, and a QSettings INI store must give the encoded range 85 to 255 back exactly. remindOfUpdate
 * reads a stored date, asks through one callback when that date is more than 14 days from today
 * either way, opens a page through the other on yes, and stores today's date. Reminder rows also
 * damage or block the store, checking that the file's bytes stay as they were whenever nothing is
 * written.
 */
#include "read_only_path.h"
#include "stored_settings.h"

#include "shell/settings_codec.h"
#include "shell/update_reminder.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace tarnholt;

namespace {

// A fixed today, so that day offsets in the reminder rows always give the same dates.
const QDate kToday(2024, 3, 10);

// Inclusive range of UTF-16 codes; codes(182, 184) is three characters.
QString codes(int first, int last)
{
    QString text;
    for (int code = first; code <= last; ++code)
        text.append(QChar(static_cast<char16_t>(code)));
    return text;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so the before-and-after comparison also covers
    // a store that never existed.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads an INI file as Qt does; for a format that has no way to write, so that a store of it
// cannot be written whoever runs the test (root ignores permission bits).
bool readIni(QIODevice &device, QSettings::SettingsMap &map)
{
    // Parses through a temporary copy because QSettings reads INI from a file name, not from a
    // device.
    QTemporaryDir dir;
    QFile copy(dir.filePath(QStringLiteral("copy.ini")));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(device.readAll()) < 0)
        return false;
    copy.close();
    QSettings ini(copy.fileName(), QSettings::IniFormat);
    for (const QString &key : ini.allKeys())
        map.insert(key, ini.value(key));
    // Every key found is handed back, but a parse error still reports failure.
    return ini.status() == QSettings::NoError;
}

} // namespace

// Ways the reminder rows break the store before remindOfUpdate runs.
enum class StoreTrouble {
    None,
    ReadOnlyFile,
    CannotBeWritten,
    FolderInPlaceOfFile,
    FolderCannotBeMade
};
Q_DECLARE_METATYPE(StoreTrouble)

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void codecRoundTrip_data();
    void codecRoundTrip();
    void codecDrops_data();
    void codecDrops();
    void storeKeepsEncodedTextExactly();
    void reminder_data();
    void reminder();
};

void SettingsTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void SettingsTest::codecRoundTrip_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("every code 0 to 170") << codes(0, 170);
    QString mixed;
    for (int round = 0; round < 200; ++round)
        mixed += QStringLiteral("2024-03-10 Duration \t\r\n") + codes((round * 37) % 171, 170);
    QTest::newRow("long mixed text") << mixed;
    QTest::newRow("empty") << QString();
}

void SettingsTest::codecRoundTrip()
{
    QFETCH(QString, text);

    const QString encoded = encodeSetting(text);
    // No character is lost in 0 to 170, and each rises by exactly 85, so 170 becomes 255, the top
    // of Latin-1.
    QCOMPARE(encoded.size(), text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        QCOMPARE(encoded.at(i).unicode(), text.at(i).unicode() + 85);
    QCOMPARE(decodeSetting(encoded), text);
}

void SettingsTest::codecDrops_data()
{
    QTest::addColumn<bool>("encode");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");

    QTest::newRow("abc encodes to 182 183 184") << true << QStringLiteral("abc") << codes(182, 184);
    // Codes 171 to 255 would go above 255 once shifted, so they are removed and only the encoded a
    // and b remain.
    QTest::newRow("encoding drops codes 171 to 255")
        << true << QStringLiteral("a") + codes(171, 255) + QStringLiteral("b")
        << QString(QChar(182)) + QChar(183);
    QTest::newRow("encoding drops characters beyond Latin-1")
        << true << QStringLiteral("a\u20ac\u0100b") << QString(QChar(182)) + QChar(183);
    // Decoding drops codes below 85, which no encoded text contains.
    QTest::newRow("decoding drops codes 0 to 84")
        << false << codes(0, 84) + codes(182, 184) << QStringLiteral("abc");
    QTest::newRow("decoding drops characters beyond Latin-1")
        << false << QString(QChar(182)) + QChar(0x100) + QChar(183) << QStringLiteral("ab");
}

void SettingsTest::codecDrops()
{
    QFETCH(bool, encode);
    QFETCH(QString, input);
    QFETCH(QString, output);

    QCOMPARE(encode ? encodeSetting(input) : decodeSetting(input), output);
}

void SettingsTest::storeKeepsEncodedTextExactly()
{
    // Encoded texts live in 85 to 255, the C1 controls 0x80 to 0x9F included.
    QTemporaryDir dir;
    // Written through QSettings and read back with storedRawValue; the C1 range is used as a key
    // too, so keys must survive as well as values.
    const QString path = dir.filePath(QStringLiteral("store.conf"));
    const QString value = codes(85, 255);
    const QString controlKey = codes(0x80, 0x9f);
    {
        QSettings store(path, QSettings::IniFormat);
        store.setValue(QStringLiteral("Settings/") + kEncodedDurationKey, value);
        store.setValue(QStringLiteral("Settings/") + controlKey, controlKey);
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);
    }
    QCOMPARE(storedRawValue(path, kEncodedDurationKey), value);
    QCOMPARE(storedRawValue(path, controlKey), controlKey);
}

void SettingsTest::reminder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("fileContent");
    QTest::addColumn<StoreTrouble>("trouble");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("written");

    // Dates relative to kToday in the store's own format; daysAway(-15) is the date fifteen days
    // earlier.
    const auto daysAway = [](int days) { return kToday.addDays(days).toString(kStoredDateFormat); };
    const QString stale = daysAway(-30);
    const auto none = StoreTrouble::None;

    // clang-format off
    QTest::newRow("first start") << QString() << QByteArray() << none << true << false << false << true;
    QTest::newRow("14 days ago") << daysAway(-14) << QByteArray() << none << true << false << false << false;
    QTest::newRow("14 days ahead") << daysAway(14) << QByteArray() << none << true << false << false << false;
    QTest::newRow("15 days ago, No") << daysAway(-15) << QByteArray() << none << false << true << false << true;
    QTest::newRow("15 days ago, Yes") << daysAway(-15) << QByteArray() << none << true << true << true << true;
    QTest::newRow("15 days ahead, No") << daysAway(15) << QByteArray() << none << false << true << false << true;
    QTest::newRow("a year ahead, Yes") << daysAway(365) << QByteArray() << none << true << true << true << true;
    // A date in another format, or with text after it, is not taken as a date: no question and no
    // rewrite.
    QTest::newRow("stored in a local date format") << QStringLiteral("10/02/2024") << QByteArray() << none << true << false << false << false;
    QTest::newRow("stored date with text after it") << stale + QStringLiteral("x") << QByteArray() << none << true << false << false << false;
    // Garbage or a damaged section leaves the file as it was and asks nothing.
    QTest::newRow("garbage file") << QString() << QByteArray("\x01[Settings\n\xff\xfe=[") << none << true << false << false << false;
    QTest::newRow("damaged section") << QString() << QByteArray("[Settings]\nnot a setting\n") << none << true << false << false << false;
    // A read-only file is still read: the stale date asks and opens the page, but the file stays
    // unchanged.
    QTest::newRow("read-only file with a stale date") << stale << QByteArray() << StoreTrouble::ReadOnlyFile << true << true << true << false;
    QTest::newRow("unwritable store, stale date, Yes") << stale << QByteArray() << StoreTrouble::CannotBeWritten << true << true << true << false;
    QTest::newRow("unwritable store, stale date, No") << stale << QByteArray() << StoreTrouble::CannotBeWritten << false << true << false << false;
    QTest::newRow("unwritable store, recent date") << daysAway(-3) << QByteArray() << StoreTrouble::CannotBeWritten << true << false << false << false;
    // With an unwritable store even a first start writes nothing.
    QTest::newRow("unwritable store, first start") << QString() << QByteArray("[General]\n") << StoreTrouble::CannotBeWritten << true << false << false << false;
    QTest::newRow("folder in place of the file") << QString() << QByteArray() << StoreTrouble::FolderInPlaceOfFile << true << false << false << false;
    QTest::newRow("folder cannot be made") << QString() << QByteArray() << StoreTrouble::FolderCannotBeMade << true << false << false << false;
    // clang-format on
}

void SettingsTest::reminder()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, fileContent);
    QFETCH(StoreTrouble, trouble);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, opened);
    QFETCH(bool, written);

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("tarnholt.conf"));
    // A folder takes the file's name, so no file can be made there.
    if (trouble == StoreTrouble::FolderInPlaceOfFile)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tarnholt.conf")));
    // The store's parent is a plain file, so no folder can be made for it.
    if (trouble == StoreTrouble::FolderCannotBeMade) {
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        path = blocker.fileName() + QStringLiteral("/tarnholt.conf");
    }
    // Raw content takes precedence over a stored date; a row with neither starts with no file at
    // all.
    if (!fileContent.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileContent);
    } else if (!stored.isNull()) {
        seedStoredDate(path, stored);
    }
    // Held for the rest of the test; the row is skipped where the file cannot be made read-only
    // for this user.
    std::optional<ReadOnlyPath> readOnly;
    if (trouble == StoreTrouble::ReadOnlyFile) {
        readOnly.emplace(path);
        if (!readOnly->isReadOnly())
            QSKIP("This file system cannot make a file read-only for this user");
    }
    const QByteArray before = fileBytes(path);

    int questions = 0;
    int pagesOpened = 0;
    {
        // Registered once per process: a format with a reader and no writer, so this store can be
        // read but never written.
        static const QSettings::Format unwritableIni =
            QSettings::registerFormat(QStringLiteral("conf"), readIni, nullptr);
        // The store is destroyed at the end of this block, which makes QSettings sync before the
        // file is checked.
        QSettings store(path, trouble == StoreTrouble::CannotBeWritten ? unwritableIni
                                                                       : QSettings::IniFormat);
        remindOfUpdate(
            store, kToday,
            [&] {
                ++questions;
                return answer;
            },
            [&] { ++pagesOpened; });
    }

    QCOMPARE(questions, asked ? 1 : 0);
    QCOMPARE(pagesOpened, opened ? 1 : 0);
    // Either today's date was written, or the file must be byte for byte as it was before.
    if (written)
        QCOMPARE(storedDate(path), kToday.toString(kStoredDateFormat));
    else
        QCOMPARE(fileBytes(path), before);
    // The obstruction must remain: no file has taken the folder's place or appeared beneath the
    // blocker.
    if (trouble == StoreTrouble::FolderInPlaceOfFile || trouble == StoreTrouble::FolderCannotBeMade)
        QVERIFY(!QFileInfo(path).isFile());
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
