#pragma once

#include "shell/settings_codec.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

// The update reminder's stored date, as the tests read and seed it in a settings file.

inline const QString kStoredDateFormat = QStringLiteral("yyyy-MM-dd");
inline const QString kEncodedDurationKey = tarnholt::encodeSetting(QStringLiteral("Duration"));

// Reads through a copy of the file: QSettings objects on one path share a cache, and the copy
// makes sure the value really came back from the disk.
inline QString storedRawValue(const QString &path, const QString &key)
{
    const QString copy = path + QStringLiteral(".copy");
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return QStringLiteral("<no file>");
    QSettings reader(copy, QSettings::IniFormat);
    return reader.value(QStringLiteral("Settings/") + key).toString();
}

inline QString storedDate(const QString &path)
{
    return tarnholt::decodeSetting(storedRawValue(path, kEncodedDurationKey));
}

inline void seedStoredDate(const QString &path, const QString &date)
{
    QSettings seed(path, QSettings::IniFormat);
    seed.setValue(QStringLiteral("Settings/") + kEncodedDurationKey, tarnholt::encodeSetting(date));
    seed.sync();
    QCOMPARE(seed.status(), QSettings::NoError);
}
