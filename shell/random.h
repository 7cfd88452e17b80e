#pragma once

#include <QDateTime>
#include <QRandomGenerator>

namespace tarnholt {

// The program's one random source, seeded from the clock at start-up.
inline QRandomGenerator &programRandom()
{
    static QRandomGenerator generator;
    return generator;
}

inline void seedProgramRandom()
{
    programRandom().seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

} // namespace tarnholt
