#pragma once

#include "engine/record_text.h"
#include "engine/sign_id.h"

namespace tarnholt {

struct SignRecord {
    RecordText SignName;
    RecordText GaelicName;
    RecordText Birthstone;
    RecordText RulingPlanet;
    RecordText Keywords;
    RecordText Compatibility;
    RecordText MagickalAbility;
    RecordText Characteristics;
};

// Never fails: every SignId has a record.
const SignRecord &GetSignRecord(SignId sign);

} // namespace tarnholt
