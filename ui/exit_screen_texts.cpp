#include "ui/exit_screen_texts.h"

#include "site/text.h"

namespace tarnholt {

// The lengths the exit screen's message label was laid out for.
static_assert(kSupportMessages[0].size() == 227);
static_assert(kSupportMessages[1].size() == 211);
static_assert(kSupportMessages[2].size() == 160);
static_assert(kSupportMessages[3].size() == 196);

QString supportMessage(int number)
{
    const bool known = number >= 0 && number < static_cast<int>(kSupportMessages.size());
    return translated("ExitScreenTexts",
                      kSupportMessages[known ? static_cast<std::size_t>(number) : 0]);
}

QString catalogueParagraph()
{
    return translated("ExitScreenTexts", kCatalogueParagraph);
}

} // namespace tarnholt
