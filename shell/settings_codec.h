#pragma once

#include <QString>

namespace tarnholt {

// The remembered setting's key and value are stored shifted by 85 in the Latin-1 code range
// (0 to 255). A character whose shifted code would leave that range is dropped, and so is any
// character above U+00FF, which has no Latin-1 code at all.
QString encodeSetting(const QString &text);
QString decodeSetting(const QString &text);

} // namespace tarnholt
