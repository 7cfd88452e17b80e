#pragma once

#include <QLockFile>
#include <QString>

namespace tarnholt {

// Tells whether this is the only copy of the program that the user runs, by holding a lock file
// for as long as the object lives. A copy that crashed or was killed leaves a lock behind that the
// next start takes over.
class SingleInstance {
public:
    // "<program>.lock" in the user's runtime folder, or in the temporary folder if there is none.
    SingleInstance();
    explicit SingleInstance(const QString &lockFilePath);

    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // False only when another living copy holds the lock. A lock that cannot be made at all (no
    // folder, no right to write there) must not keep the program from starting, so that is true.
    bool tryAcquire();

    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    QLockFile m_lock;
};

} // namespace tarnholt
