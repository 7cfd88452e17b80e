#pragma once

#include <QByteArray>
#include <QDebug>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs a reader or converter the tests check our output with; true when it ended well. What it
// printed goes to output; what it complained of, to the test's log.
inline bool runTool(const QString &program, const QStringList &arguments,
                    QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(240000)) {
        qWarning() << program << "did not finish";
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << process.readAllStandardError();
        return false;
    }
    return true;
}
