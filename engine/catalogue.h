#pragma once

#include "engine/record_text.h"
#include "engine/sign_id.h"

namespace tarnholt {

struct SignRecord {
    RecordText signName;
    RecordText gaelicName;
    RecordText birthstone;
    RecordText rulingPlanet;
    RecordText keywords;
    RecordText compatibility;
    RecordText magickalAbility;
    RecordText characteristics;
};

// Never fails: every SignId has a record.
const SignRecord &signRecord(SignId sign);

} // namespace tarnholt
