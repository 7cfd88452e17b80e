// The update reminder as start-up runs it: with the user's own store, the real question and the
// download page.
#include "message_box_answerer.h"
#include "stored_settings.h"
#include "url_catcher.h"

#include "app/startup.h"
#include "shell/update_reminder.h"
#include "site/page_opener.h"

#include <QtTest>

#include <optional>

using namespace tarnholt;

class UpdateReminderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void reminderWithTheUsersStore_data();
    void reminderWithTheUsersStore();
};

void UpdateReminderTest::initTestCase()
{
    // Test mode points the standard locations at a test-only folder, so the store this test
    // removes and seeds is never the user's real one.
    QStandardPaths::setTestModeEnabled(true);
}

void UpdateReminderTest::reminderWithTheUsersStore_data()
{
    QTest::addColumn<int>("storedDaysAgo");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asked");

    QTest::newRow("first start") << -1 << QMessageBox::Yes << false;
    // Fifteen days back the question is asked; with Yes the download page must open, with No
    // nothing opens.
    QTest::newRow("15 days ago, Yes") << 15 << QMessageBox::Yes << true;
    QTest::newRow("15 days ago, No") << 15 << QMessageBox::No << true;
}

void UpdateReminderTest::reminderWithTheUsersStore()
{
    QFETCH(int, storedDaysAgo);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asked);

    // The store is named after the executable, for organisation and application alike.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // This builds the same organisation/application file the store uses, under the generic config
    // folder.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QLatin1Char('/') + program + QLatin1Char('/') + program +
                         QStringLiteral(".conf");
    // The file is removed first so that a date left by an earlier row cannot decide whether this
    // row is asked.
    QFile::remove(path);
    const QDate today = QDate::currentDate();
    if (storedDaysAgo >= 0)
        seedStoredDate(path, today.addDays(-storedDaysAgo).toString(kStoredDateFormat));

    UrlCatcher browser;
    std::optional<MessageBoxAnswerer::Seen> seen;
    {
        MessageBoxAnswerer answerer(answer);
        remindOfUpdate();
        // The seen record is copied out while the answerer still exists, since it is destroyed at
        // the end of the block.
        if (!answerer.seen().empty())
            seen = answerer.seen().front();
    }

    // Every row stores today's date, whether or not the question was asked.
    QCOMPARE(storedDate(path), today.toString(kStoredDateFormat));
    if (!asked) {
        QVERIFY(!seen);
        QVERIFY(browser.opened.isEmpty());
        return;
    }
    QCOMPARE(seen->title, QStringLiteral("Tarnholt"));
    // The stored question separates its lines with a carriage return, while the box must show a
    // line feed.
    QCOMPARE(updateQuestion(), QStringLiteral("There maybe an update to this software available\r"
                                              "Do you want to check for an update?"));
    QCOMPARE(seen->text, QStringLiteral("There maybe an update to this software available\n"
                                        "Do you want to check for an update?"));
    QCOMPARE(seen->icon, QMessageBox::Information);
    QCOMPARE(seen->buttons, QMessageBox::Yes | QMessageBox::No);
    // Only Yes opens a page, and then exactly the download page, once.
    const QList<QUrl> expected = answer == QMessageBox::Yes
                                     ? QList{publisherPageUrl(PublisherPage::DownloadWebPage)}
                                     : QList<QUrl>{};
    QCOMPARE(browser.opened, expected);
}

QTEST_MAIN(UpdateReminderTest)
#include "update_reminder_test.moc"
