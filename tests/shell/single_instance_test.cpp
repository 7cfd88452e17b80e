/*
 * Tests SingleInstance, the lock that keeps a second copy of the program from starting. A holder
 * in this process and copies of the helper program at LOCK_HOLDER_PATH compete for one lock file.
 * The helper prints "acquired" or "refused" and exits with code 1 when refused. The tests check
 * that a lock stays with a living holder however old its file is. They check that a lock left by a
 * killed copy or an empty file is taken over. When the lock folder is missing, is a file or is
 * read-only, tryAcquire still succeeds and creates no file.
 */
#include "read_only_path.h"
#include "shell/single_instance.h"

#include <QtTest>

#include <QProcess>

#include <memory>
#include <optional>

using namespace tarnholt;

namespace {

// Starts another copy holding the lock at the path and returns it once it has told its answer.
std::unique_ptr<QProcess> startCopy(const QString &lockFilePath, QByteArray &answer)
{
    // If the copy never starts or prints no line, answer keeps its old value, which is empty in
    // every caller here, so the comparison that follows fails.
    auto copy = std::make_unique<QProcess>();
    copy->start(QStringLiteral(LOCK_HOLDER_PATH), {lockFilePath});
    if (copy->waitForStarted() && copy->waitForReadyRead())
        answer = copy->readLine().trimmed();
    return copy;
}

} // namespace

// The three ways the lock folder is made unusable in startsWhereNoLockCanBeMade.
enum class Folder { Missing, IsAFile, ReadOnly };
Q_DECLARE_METATYPE(Folder)

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void secondHolderRefusedUntilFirstEnds();
    void secondProcessRefusedAndKilledCopyTakenOver();
    void emptyLockLeftBehindTakenOver();
    void startsWhereNoLockCanBeMade_data();
    void startsWhereNoLockCanBeMade();
};

void SingleInstanceTest::secondHolderRefusedUntilFirstEnds()
{
    auto first = std::make_unique<SingleInstance>();
    QVERIFY(first->tryAcquire());
    // A repeated tryAcquire on the holder that already has the lock succeeds again.
    QVERIFY(first->tryAcquire());
    QVERIFY(QFileInfo::exists(first->lockFilePath()));

    SingleInstance second;
    QVERIFY(!second.tryAcquire());
    // Destroying the first holder releases the lock, and only then may the second one take it.
    first.reset();
    QVERIFY(second.tryAcquire());
}

void SingleInstanceTest::secondProcessRefusedAndKilledCopyTakenOver()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tarnholt.lock"));

    QByteArray firstAnswer;
    const auto first = startCopy(path, firstAnswer);
    QCOMPARE(firstAnswer, QByteArray("acquired"));

    QByteArray secondAnswer;
    const auto second = startCopy(path, secondAnswer);
    QCOMPARE(secondAnswer, QByteArray("refused"));
    QVERIFY(second->waitForFinished());
    // The refused copy exits with code 1 instead of going on to run.
    QCOMPARE(second->exitCode(), 1);

    // However old its lock, a living copy keeps it.
    QFile lock(path);
    QVERIFY(lock.open(QIODevice::ReadWrite));
    // The lock file is backdated three days, so the refusal below shows that age alone does not
    // count as stale.
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-3),
                             QFileDevice::FileModificationTime));
    lock.close();
    SingleInstance here(path);
    QVERIFY(!here.tryAcquire());

    // kill gives the copy no chance to clean up; the file stays, as checked next, yet the lock can
    // still be taken once its holder is gone.
    first->kill();
    QVERIFY(first->waitForFinished());
    QCOMPARE(first->exitStatus(), QProcess::CrashExit);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(here.tryAcquire());
}

void SingleInstanceTest::emptyLockLeftBehindTakenOver()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tarnholt.lock"));
    QFile leftBehind(path);
    QVERIFY(leftBehind.open(QIODevice::WriteOnly));
    leftBehind.close();

    // An empty lock file with no process holding it does not block acquiring.
    QVERIFY(SingleInstance(path).tryAcquire());
}

void SingleInstanceTest::startsWhereNoLockCanBeMade_data()
{
    QTest::addColumn<Folder>("folder");

    QTest::newRow("missing folder") << Folder::Missing;
    QTest::newRow("a file in place of the folder") << Folder::IsAFile;
    QTest::newRow("read-only folder") << Folder::ReadOnly;
}

void SingleInstanceTest::startsWhereNoLockCanBeMade()
{
    QFETCH(Folder, folder);

    QTemporaryDir dir;
    const QString lockFolder = dir.filePath(QStringLiteral("locks"));
    if (folder == Folder::IsAFile) {
        // Opening for writing creates a plain file named "locks" where the folder would go; it
        // closes when the block ends.
        QFile file(lockFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    std::optional<ReadOnlyPath> readOnly;
    if (folder == Folder::ReadOnly) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locks")));
        readOnly.emplace(lockFolder);
        // ReadOnlyPath can fail, for example where neither permissions nor the immutable flag
        // apply, and the row skips instead of passing untested.
        if (!readOnly->isReadOnly())
            QSKIP("This file system cannot make a folder read-only for this user");
    }

    SingleInstance instance(lockFolder + QStringLiteral("/tarnholt.lock"));
    // tryAcquire reports success even though no lock file could be made, which the next line
    // confirms.
    QVERIFY(instance.tryAcquire());
    QVERIFY(!QFileInfo::exists(instance.lockFilePath()));
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
