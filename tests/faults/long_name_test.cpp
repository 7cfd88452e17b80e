// A name of a million characters pasted into the first-name box: the request goes through as
// with any name, without a crash and without a delay the user would see.
#include "message_box_answerer.h"
#include "window_lookup.h"

#include "ui/main_window.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <ctime>
#include <memory>

using namespace tarnholt;

namespace {

constexpr int kLength = 1'000'000;
// What a user may see: anything longer than this is a visible delay.
constexpr qint64 kBoundMilliseconds = 2000;

// The processor time this process has used: unlike the wall clock, it does not grow while other
// processes (parallel tests, builds) hold the processor.
qint64 processMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// Pasted text goes in unchanged, so anything may be in it.
QString millionCharacters()
{
    const QString piece = QString::fromUtf8("o'Neil 2 Åsa-Ży 😀 ");
    QString text;
    text.reserve(kLength + piece.size());
    while (text.size() < kLength)
        text += piece;
    text.truncate(kLength);
    return text;
}

} // namespace

class LongNameTest : public QObject {
    Q_OBJECT

private slots:
    void millionPastedCharacters_data();
    void millionPastedCharacters();
};

void LongNameTest::millionPastedCharacters_data()
{
    QTest::addColumn<bool>("throughClipboard");

    QTest::newRow("inserted") << false;
    QTest::newRow("pasted from the clipboard") << true;
}

void LongNameTest::millionPastedCharacters()
{
    QFETCH(bool, throughClipboard);

    const auto main = showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    const MessageBoxAnswerer answerer;
    auto *firstName = namedChild<QLineEdit>(main.get(), "txtFName");
    QTest::keyClicks(namedChild<QLineEdit>(main.get(), "txtlName"), "smith");
    const QString name = millionCharacters();
    if (throughClipboard)
        QApplication::clipboard()->setText(name);

    const qint64 start = processMilliseconds();
    firstName->setFocus();
    if (throughClipboard)
        firstName->paste();
    else
        firstName->insert(name);
    QTest::mouseClick(namedChild<QPushButton>(main.get(), "Command1"), Qt::LeftButton);
    const qint64 elapsed = processMilliseconds() - start;

    QCOMPARE(answerer.seen().size(), 0u);
    QWidget *result = findResultWindow();
    QVERIFY(result);
    QVERIFY(result->isVisible());
    QVERIFY(!main->isVisible());
    QVERIFY2(elapsed < kBoundMilliseconds, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    // Names have no length limit, but a QLineEdit keeps 32767 characters unless told otherwise.
    QCOMPARE(firstName->text().size(), name.size());
}

QTEST_MAIN(LongNameTest)
#include "long_name_test.moc"
