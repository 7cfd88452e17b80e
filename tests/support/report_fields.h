#pragma once

#include "engine/catalogue.h"
#include "report/report_composer.h"
#include "text/text.h"

// The texts a result window shows for a sign, straight from the catalogue.
inline tarnholt::ReportFields fieldsOf(tarnholt::SignId sign)
{
    using tarnholt::toQString;
    const tarnholt::SignRecord &record = tarnholt::signRecord(sign);
    return {toQString(record.signName),        toQString(record.gaelicName),
            toQString(record.birthstone),      toQString(record.rulingPlanet),
            toQString(record.magickalAbility), toQString(record.keywords),
            toQString(record.compatibility),   toQString(record.characteristics)};
}
