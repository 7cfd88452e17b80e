#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace tarnholt {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A constant text of a lower layer (marked with QT_TRANSLATE_NOOP or TARNHOLT_TRANSLATE_NOOP) as
// the user reads it: translated under the context it was marked with.
inline QString translated(const char *context, std::string_view text)
{
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate(context, source.constData());
}

} // namespace tarnholt
