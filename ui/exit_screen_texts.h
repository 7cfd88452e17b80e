#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <string_view>

namespace tarnholt {

// The exit screen asks for support of the publisher's forum with one of these, drawn at random.
// clang-format off
inline constexpr std::array<std::string_view, 4> kSupportMessages = {
    QT_TRANSLATE_NOOP("ExitScreenTexts",
        "Programs like this one can only be created and maintained with your support. The best way "
        "to give it is to visit the Orrelsoft forum regularly and take part in all its discussions. "
        "Please support us by visiting our forum often."),
    QT_TRANSLATE_NOOP("ExitScreenTexts",
        "Please do visit the Orrelsoft discussion forum regularly and take an active part in it. "
        "Without your visits and your posts we cannot support and maintain our programs, so your "
        "help on the forum keeps them going."),
    QT_TRANSLATE_NOOP("ExitScreenTexts",
        "The Orrelsoft forum is a free online discussion forum. Please visit it regularly and take "
        "part in it, as every visit helps us develop and maintain this program."),
    QT_TRANSLATE_NOOP("ExitScreenTexts",
        "The Orrelsoft forum needs your help. By visiting it regularly and taking an active part in "
        "its discussions, you help us maintain this program and develop many more. Please support "
        "us on our forum."),
};
// clang-format on

// The exit screen's advertisement for the publisher's catalogue.
inline constexpr std::string_view kCatalogueParagraph = QT_TRANSLATE_NOOP(
    "ExitScreenTexts",
    "If you enjoyed this program, you will love the other programs from Orrelsoft. Our "
    "catalogue holds software for astrology, psychic readings, tarot, numerology and the "
    "occult, all ready for you to download and try today. Whether you are curious about the "
    "stars, the cards or the meaning of numbers, there is a program waiting for you. Click the "
    "link below to see them all.");

// Support message 0 to 3, translated; any other number gives message 0.
QString supportMessage(int number);

QString catalogueParagraph();

} // namespace tarnholt
