#include "engine/catalogue.h"

#include <array>

namespace tarnholt {

namespace {

// Field order: SignName, GaelicName, Birthstone, RulingPlanet, Keywords, Compatibility,
// MagickalAbility, Characteristics. Every text is exact, trailing blanks included.
constexpr std::array<SignRecord, kSignCount> kCatalogue{{
    {"Stag", "Damh", "Crystal", "The Sun", "Truthfulness, Dignity, Self- Reliance",
     "You are most compatible with salmon and adder. Other signs you get along well with are "
     "seal, goose and otter.",
     "Intuitive ", "A Deer with elaborate"},
    {"Crane", "Corr", "Peridot", "Uranus", "Unconventional, Secretive, Tolerant", "",
     "Ability to perform magic", "Ruled by Uranus, these"},
    {"Seal", "Ron", "Cora", "Neptune", "Emotional, Psychic, Spiritual", "",
     "Interaction with Faeries", "This Celtic animal sign"},
    {"Bear", "Art", "Ruby", "Mars", "Original, Self-Made, Instinctive", "",
     "Ability to go to the other world", "According to ancient knowledge,"},
    {"Adder", "Nathair", "Moonstone", "Moon", "Healing, Change, Vigorous", "", "Healing",
     "Moon, the planet of"},
    {"Bee", "Beach", "Topaz", "Vulcan", "Psychic, Helpful, Homely", "", "Ability to predict",
     "In symbolic level, Bee"},
    {"Otter", "Dobhran", "Diamond", "Jupiter", "Intuitive, Imaginative, Support", "",
     "Shamanic Powers", "This Celtic Animal sign"},
    {"Cat", "Kati", "Red Carnelian", "Earth", "Artistic, Elegant, Dignified", "",
     "Ability to interact with spirits and ghosts", "As the symbol signifies,"},
    {"Salmon", "Bradan", "Amethyst", "Mercury", "Transformation, Intelligence, Motivation", "",
     "Interaction with Faeries", "Ruled by Mercury, you"},
    {"Swan", "Eala", "Emerald", "Venus", "Graceful, Loving, Beauty", "",
     "Interaction with Faeries", "If Swan is your"},
    {"Goose", "Geadh", "Opal", "Moon", "Endurance, Energy, Watchful", "", "Inner Guidance",
     "You are most influenced"},
    {"Owl", "Cailleach-oidhche", "Jasper", "Pluto", "Vision, Wisdom, Change", "",
     "Ability to hear unsaid things", "You have a powerful"},
    {"Raven", "Bran", "Lapis Lazuli", "Saturn", "Shrewd, Initiator, Intelligent", "",
     "Interaction with Faeries", "The dominating lord of"},
    {"Wren", "Drui-en", "The Black Pearl", "The Universe", "Modesty, Shrewdness, Defensive",
     "Compatible with all signs", "Interaction with Faeries", "You are an exceptional"},
}};

} // namespace

const SignRecord &GetSignRecord(SignId sign)
{
    return kCatalogue[static_cast<std::size_t>(SignNumber(sign) - 1)];
}

} // namespace tarnholt
