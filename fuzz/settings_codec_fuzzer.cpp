// The settings codec: whatever the text, decoding its encoding gives back every character of
// code 0 to 170 in order, and the encoding stays within the codes 85 to 255.
#include "fuzz_check.h"
#include "shell/settings_codec.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using namespace tarnholt;

namespace {

constexpr int kShift = 85;
constexpr int kHighestCode = 255;

// Keeps the characters whose code lies in [lowest, highest].
QString within(const QString &text, int lowest, int highest)
{
    QString kept;
    for (const QChar c : text) {
        if (c.unicode() >= lowest && c.unicode() <= highest)
            kept += c;
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Each pair of bytes is one UTF-16 unit, so lone surrogates and every code come up.
    QString text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text += QChar(char16_t(data[i] | (data[i + 1] << 8)));

    const QString encoded = encodeSetting(text);
    for (const QChar c : encoded)
        FUZZ_CHECK(c.unicode() >= kShift && c.unicode() <= kHighestCode, "encoded code in 85..255");
    FUZZ_CHECK(decodeSetting(encoded) == within(text, 0, kHighestCode - kShift),
               "decoding the encoding gives back the codes 0..170");

    // The other way round: a stored value read back and written again is unchanged where it
    // holds codes that an encoding can produce.
    const QString decoded = decodeSetting(text);
    for (const QChar c : decoded)
        FUZZ_CHECK(c.unicode() <= kHighestCode - kShift, "decoded code in 0..170");
    FUZZ_CHECK(encodeSetting(decoded) == within(text, kShift, kHighestCode),
               "encoding the decoding gives back the codes 85..255");
    return 0;
}
