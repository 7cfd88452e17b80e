#pragma once

#include "engine/catalogue.h"
#include "report/report_composer.h"
#include "shell/text.h"

// The texts a result window shows for a sign, straight from the catalogue.
inline tarnholt::ReportFields FieldsOf(tarnholt::SignId sign)
{
    using tarnholt::ToQString;
    const tarnholt::SignRecord &record = tarnholt::signRecord(sign);
    return {ToQString(record.signName),        ToQString(record.gaelicName),
            ToQString(record.birthstone),      ToQString(record.rulingPlanet),
            ToQString(record.magickalAbility), ToQString(record.keywords),
            ToQString(record.compatibility),   ToQString(record.characteristics)};
}
