#include "shell/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace tarnholt {

namespace {

QString defaultLockFilePath()
{
    QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (program.isEmpty())
        program = QStringLiteral("tarnholt");

    const QString runtimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtimeFolder.isEmpty())
        return runtimeFolder + QLatin1Char('/') + program + QStringLiteral(".lock");
    // The temporary folder is shared by all users; another user's copy must not stop ours.
    return QDir::tempPath() + QLatin1Char('/') + program + QLatin1Char('-') +
           QString::number(::getuid()) + QStringLiteral(".lock");
}

} // namespace

SingleInstance::SingleInstance() : SingleInstance(defaultLockFilePath()) {}

SingleInstance::SingleInstance(const QString &lockFilePath)
    : m_path(lockFilePath), m_lock(lockFilePath)
{
    // A copy may run for days, so the age of its lock says nothing; a holder that is gone is
    // recognised by its process id (or a reboot) instead.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::tryAcquire()
{
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return true;
    if (m_lock.error() != QLockFile::LockFailedError)
        return true;

    // A copy killed between creating the lock and writing its process id into it leaves a lock
    // that no process id can vouch for, and that would refuse every start from then on.
    qint64 pid = 0;
    QString host;
    QString program;
    if (m_lock.getLockInfo(&pid, &host, &program))
        return false;
    m_lock.removeStaleLockFile();
    return m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError;
}

} // namespace tarnholt
