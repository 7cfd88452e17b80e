#pragma once

#include "engine/catalogue.h"
#include "report/report_composer.h"
#include "shell/text.h"

// The texts a result window shows for a sign, straight from the catalogue.
inline tarnholt::ReportFields FieldsOf(tarnholt::SignId sign)
{
    using tarnholt::ToQString;
    const tarnholt::SignRecord &record = tarnholt::GetSignRecord(sign);
    return {ToQString(record.SignName),        ToQString(record.GaelicName),
            ToQString(record.Birthstone),      ToQString(record.RulingPlanet),
            ToQString(record.MagickalAbility), ToQString(record.Keywords),
            ToQString(record.Compatibility),   ToQString(record.Characteristics)};
}
