/*
 * Hides the remembered setting by shifting each Latin-1 code up to encode and down to decode, both
 * through one shared routine.
 */
#include "shell/settings_codec.h"

namespace tarnholt {

namespace {

constexpr int kShift = 85;
constexpr int kHighestCode = 255;

QString shifted(const QString &text, int shift)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        const int code = character.unicode();
        if (code > kHighestCode)
            continue;
        // 'A' (65) encodes to 150, while any code above 170 would pass 255 and is dropped.
        const int shiftedCode = code + shift;
        if (shiftedCode < 0 || shiftedCode > kHighestCode)
            continue;
        result.append(QChar(static_cast<char16_t>(shiftedCode)));
    }
    return result;
}

} // namespace

QString encodeSetting(const QString &text)
{
    return shifted(text, kShift);
}

QString decodeSetting(const QString &text)
{
    return shifted(text, -kShift);
}

} // namespace tarnholt
