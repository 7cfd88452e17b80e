#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Makes a file or folder read-only for as long as it lives, even for root, who ignores
// permission bits (then through the file system's immutable flag, where it can be set).
class ReadOnlyPath {
public:
    explicit ReadOnlyPath(const QString &path) : m_path(path), m_folder(QFileInfo(path).isDir())
    {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (!isReadOnly())
            m_immutable = setImmutable(true);
    }
    ~ReadOnlyPath()
    {
        if (m_immutable)
            setImmutable(false);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyPath(const ReadOnlyPath &) = delete;
    ReadOnlyPath &operator=(const ReadOnlyPath &) = delete;

    // False where neither way works; the caller should skip rather than test nothing.
    bool isReadOnly() const
    {
        if (!m_folder) {
            QFile file(m_path);
            return !file.open(QIODevice::ReadWrite);
        }
        QFile probe(m_path + QStringLiteral("/probe"));
        const bool written = probe.open(QIODevice::WriteOnly);
        if (written)
            probe.remove();
        return !written;
    }

private:
    bool setImmutable(bool on) const
    {
        const int descriptor = ::open(QFile::encodeName(m_path).constData(), O_RDONLY);
        if (descriptor < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(descriptor);
        return done;
    }

    QString m_path;
    bool m_folder;
    bool m_immutable = false;
};
