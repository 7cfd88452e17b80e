#pragma once

// Everything the windows need of the sign engine: birth details, their key filter and
// validation, the date-to-sign table and the catalogue of the fourteen signs.

#include "engine/birth_details.h"
#include "engine/catalogue.h"
#include "engine/determination.h"
#include "engine/key_filter.h"
#include "engine/record_text.h"
#include "engine/sign_id.h"
#include "engine/translatable.h"
#include "engine/validation.h"
