#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

// Files a save must leave alone: a named pipe, a device node of the test's own (root only), and
// a fingerprint to tell whether any of them was replaced.

inline bool makeNamedPipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A character device with the numbers of /dev/null, made where the test says: writing a report
// over it would replace the node, not touch any real device. Needs root; false elsewhere.
inline bool makeDevice(const QString &path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

// What is at path without opening it (a pipe would block): its kind, inode, device numbers and,
// for a link, where it points and what is there.
inline QString fileIdentity(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    QString identity = QStringLiteral("mode %1 inode %2 device %3 size %4")
                           .arg(status.st_mode, 0, 8)
                           .arg(status.st_ino)
                           .arg(status.st_rdev)
                           .arg(status.st_size);
    if (S_ISLNK(status.st_mode)) {
        const QString target = QFileInfo(path).symLinkTarget();
        identity += QStringLiteral(" -> ") + target + QStringLiteral(": ") + fileIdentity(target);
    }
    return identity;
}

// A file made a mount point of its own, bound onto itself, for as long as it lives: it can be
// read and written, but no file can be renamed over it, so the last step of a save fails.
// Needs root; where it cannot be done, isPinned() is false and the test should skip.
class PinnedFile {
public:
    explicit PinnedFile(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_pinned = ::mount(m_path.constData(), m_path.constData(), nullptr, MS_BIND, nullptr) == 0;
    }
    ~PinnedFile()
    {
        if (m_pinned)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    PinnedFile(const PinnedFile &) = delete;
    PinnedFile &operator=(const PinnedFile &) = delete;

    bool isPinned() const { return m_pinned; }

private:
    QByteArray m_path;
    bool m_pinned = false;
};
