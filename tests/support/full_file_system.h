#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/mount.h>

// A file system of 64 KiB of its own (tmpfs), to be filled to the last byte once the test has
// put its files there. Mounting needs root; where it cannot be done, isMounted() is false and
// the test should skip.
class FullFileSystem {
public:
    FullFileSystem()
    {
        const QByteArray path = QFile::encodeName(m_folder.path());
        m_mounted = m_folder.isValid() && ::mount("tmpfs", path.constData(), "tmpfs",
                                                  MS_NOSUID | MS_NODEV, "size=64k,mode=0700") == 0;
    }
    ~FullFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem &) = delete;
    FullFileSystem &operator=(const FullFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // Takes up every byte still free; true when not one more byte can be written.
    bool fill() const
    {
        QFile filler(filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
        QFile probe(filePath(QStringLiteral(".probe")));
        const bool full =
            probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && probe.write("x", 1) != 1;
        probe.remove();
        return full;
    }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};
