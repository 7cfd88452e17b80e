#pragma once

#include "engine/sign_id.h"
#include "report/report_composer.h"

#include <QString>

#include <array>

namespace tarnholt {

// One field of a sign's record as the result window shows it: its heading and its text.
struct ShownField {
    QString heading;
    QString text;
};

inline constexpr int kShownFieldCount = 8;

// A sign's record in the user's language: the texts the result window fills in for the sign.
ReportFields shownRecord(SignId sign);

// The result window's headings, each with its field, in the order the window shows them.
std::array<ShownField, kShownFieldCount> headedFields(const ReportFields &record);

} // namespace tarnholt
