/*
 * Holds the fixed texts for the fourteen signs in one constant table, ordered by sign number, and
 * hands out one record at a time through signRecord. A second table of expected shapes pairs each
 * position with a SignId, an English name and the exact lengths of that record's compatibility and
 * characteristics texts. Four constexpr checks walk both tables side by side at compile time and
 * feed static_asserts. A record out of order, a reworded text of a different length, a paragraph
 * outside the length bounds or a stored line break therefore stops the build instead of reaching a
 * window or a report. signRecord's index arithmetic relies on the order check.
 */
#include "engine/catalogue.h"

#include "engine/translatable.h"

#include <array>
#include <string_view>

namespace tarnholt {

namespace {

// Field order: signName, gaelicName, birthstone, rulingPlanet, keywords, compatibility,
// magickalAbility, characteristics. Every text is exact, trailing blanks included. Each is
// translated where it is shown, but for the Gaelic name, which no language changes.
constexpr std::array<SignRecord, kSignCount> kCatalogue{{
    // clang-format off
    {
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Stag"),
        "Damh",
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Crystal"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "The Sun"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Truthfulness, Dignity, Self- Reliance"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "You are most compatible with salmon and adder. Other signs you "
                                "get along well with are seal, goose and otter."),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Intuitive "),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "A Deer with elaborate branched horns, the stag has long stood "
                                "for majesty and the quiet authority of the woods. Born under "
                                "this sign, you carry yourself with natural dignity, and people "
                                "sense you will not be hurried or pushed around. You love "
                                "independence and guard it keenly; you are happiest on the move, "
                                "exploring new roads and far lands. The Sun rules you, lending "
                                "warmth, pride and a steady inner light.")
    },
    {
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Crane"),
        "Corr",
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Peridot"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Uranus"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Unconventional, Secretive, Tolerant"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "You are most compatible with Bee and Swan. You also tend to get "
                                "along well with Cat, Owl and Bear."),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Ability to perform magic"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "Ruled by Uranus, these people are brave and tenacious, and you "
                                "are no exception: once you set your mind on a goal, you see it "
                                "through. You keep hidden resources in reserve and reveal them "
                                "only when the time is right. Your keen intelligence is matched "
                                "by tact, so you can tell hard truths gently. Your outlook is "
                                "unorthodox: you delight in a path nobody else has tried.")
    },
    {
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Seal"),
        "Ron",
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Cora"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Neptune"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Emotional, Psychic, Spiritual"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "You are most compatible with Otter and Goose. Adder, Salmon and "
                                "Stag are also quite compatible with you. "),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Interaction with Faeries"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "This Celtic animal sign belongs to people of deep love and fine "
                                "sensitivity. You notice everything around you, from a change in "
                                "the weather to a shift in a friend's mood, and you rarely miss "
                                "what goes unsaid. Your spiritual life runs deep, and you feel "
                                "at home with the mysteries others avoid. Compassion comes "
                                "naturally to you, so people bring you their troubles. Your "
                                "artistic mind turns those feelings into music, colour and words.")
    },
    {
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Bear"),
        "Art",
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Ruby"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Mars"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Original, Self-Made, Instinctive"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "Crane, Bee and Swan are also welcome company for you. Even so, "
                                "you are most compatible of all with Owl and Cat."),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Ability to go to the other world"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "According to ancient knowledge, the bear is a creature of great "
                                "power and firm resolve, and so are you. Mars, your ruler, gives "
                                "you fire and the will to fight for what matters. You trust your "
                                "own instincts and set clear goals, then move toward them step "
                                "by step. Your courage shows most when others waver. You hold "
                                "your forefathers in deep respect and keep their stories alive "
                                "for those who come after you. ")
    },
    {
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Adder"),
        "Nathair",
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Moonstone"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Moon"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Healing, Change, Vigorous"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "You are most compatible with Stag and Salmon. You will also get "
                                "along very well with Seal, Goose and Otter."),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Healing"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "Moon, the planet of tides and cycles, rules over you and keeps "
                                "you in tune with the deep rhythms of life. The adder stands for "
                                "life energy and renewal: just as it sheds its old scales to "
                                "reveal fresh ones, you can let go of the past and begin again, "
                                "stronger each time. Family bonds mean a great deal to you, and "
                                "you guard the people you love fiercely. You are also a pioneer "
                                "at heart, eager to walk where nobody has walked before and to "
                                "bring back healing for others. ")
    },
    {
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Bee"),
        "Beach",
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Topaz"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Vulcan"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Psychic, Helpful, Homely"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "You are most compatible with Crane and Swan. Bear, Cat and Owl "
                                "are also signs you will enjoy spending time with. "),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Ability to predict"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "In symbolic level, Bee stands for order, diligence and a "
                                "well-run community. Like the busy insect, you are organised and "
                                "hardworking, and you rarely leave a task half done. You are "
                                "sociable and warm-hearted, happiest among friends and family in "
                                "a home full of life. Vulcan, the smith of the gods, rules you "
                                "and lends you the skill to forge something new from raw "
                                "material. You communicate with ease, and your innovative ideas "
                                "often surprise those around you. ")
    },
    {
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Otter"),
        "Dobhran",
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Diamond"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Jupiter"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Intuitive, Imaginative, Support"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "You are most compatible with Goose and Seal. Salmon, Stag and "
                                "Adder also make great companions for you. "),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Shamanic Powers"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "This Celtic Animal sign is ruled by Jupiter, the planet of "
                                "growth and good fortune. Your intuition is sharp, and you often "
                                "sense what people need before they ask. You are fiercely loyal "
                                "to your friends and stand by them through thick and thin. A "
                                "true optimist at heart, you see the bright side of almost "
                                "everything. You dream of long journeys and new horizons, and "
                                "your easy charm wins you friends wherever you go. ")
    },
    {
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Cat"),
        "Kati",
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Red Carnelian"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Earth"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Artistic, Elegant, Dignified"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "You are most compatible with Owl and Bear. You also get along "
                                "really well with Crane, Swan and Bee."),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Ability to interact with spirits and ghosts"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "As the symbol signifies, you delight in sensuous pleasures: "
                                "soft fabrics, fine food and warm sunlight. You know your own "
                                "worth and never settle for less than you deserve. Earth rules "
                                "you, keeping your feet on the ground even as your creativity "
                                "reaches high. You show deep affection for your family and "
                                "friends, though you choose carefully whom you let near. There "
                                "is a natural nobility in the way you carry yourself. ")
    },
    {
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Salmon"),
        "Bradan",
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Amethyst"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Mercury"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Transformation, Intelligence, Motivation"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "You get along with Otter, Seal and Goose too. Adder and Stag "
                                "are your most compatible signs. "),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Interaction with Faeries"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "Ruled by Mercury, you have a quick, reasoning mind that can "
                                "untangle almost any problem. You are watchful by nature, "
                                "noticing small signs others miss, and weigh them before you "
                                "act. People turn to you for leadership because you stay calm "
                                "and clear-headed. You set trends rather than follow them, and "
                                "your ideas spread far. Beneath your practical side lies a rich "
                                "spiritual life that guides you upstream against every current.")
    },
    {
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Swan"),
        "Eala",
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Emerald"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Venus"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Graceful, Loving, Beauty"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "Owl, Cat and Bear are also signs whose company you will enjoy. "
                                "Still, you are most compatible of all with Crane and Bee."),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Interaction with Faeries"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "If Swan is your sign, you move through life with modesty and "
                                "gentleness. Venus, the planet of love and beauty, rules you, "
                                "giving you a fine sense of beauty in art, nature and people. "
                                "You adapt easily to new places and new company, gliding over "
                                "rough water with grace. Your self-confidence is calm rather "
                                "than showy, and others feel at ease around you. You love deeply "
                                "and faithfully. ")
    },
    {
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Goose"),
        "Geadh",
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Opal"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Moon"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Endurance, Energy, Watchful"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "You are most compatible with Seal and Otter. Stag, Salmon and "
                                "Adder are also faithful companions for you."),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Inner Guidance"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "You are most influenced by the Moon, which makes you sensitive "
                                "to the moods of those around you and steady through the changes "
                                "of life. You are generous with your time and your heart, yet "
                                "prudent with money, and you seldom spend what you have not "
                                "earned. Your quick wit brightens every gathering you join. You "
                                "are protective of your family and friends, watching over them "
                                "like a guardian. You love beauty in all its forms, from a "
                                "well-tended home to a sunset over calm water. ")
    },
    {
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Owl"),
        "Cailleach-oidhche",
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Jasper"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Pluto"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Vision, Wisdom, Change"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "You are most compatible with Cat and Bear. Bee, Swan and Crane "
                                "are also very good company."),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Ability to hear unsaid things"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "You have a powerful presence that fills a room even when you "
                                "say nothing at all. Your imagination is vivid, and you see "
                                "possibilities hidden in the dark. You are sensitive to the "
                                "feelings of others, yet you keep a certain detachment that lets "
                                "you judge wisely. Pluto, the planet of depths and "
                                "transformation, rules you and gives you a passion that "
                                "smoulders quietly yet never goes out. ")
    },
    {
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Raven"),
        "Bran",
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Lapis Lazuli"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Saturn"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Shrewd, Initiator, Intelligent"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "You are most compatible with Seal and Salmon. Adder, Cat and "
                                "Crane also match you well."),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Interaction with Faeries"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "The dominating lord of your sign is Saturn, the planet of "
                                "discipline and time. You show remarkable determination when "
                                "times are hard, and setbacks only make you more resolute. You "
                                "work methodically, one careful step after another, and you "
                                "seldom lose your way. You love harmony and order, at home and "
                                "at work, and bring calm to chaos. People trust you, because you "
                                "keep your promises and guard their secrets loyally. ")
    },
    {
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Wren"),
        "Drui-en",
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "The Black Pearl"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "The Universe"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Modesty, Shrewdness, Defensive"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Compatible with all signs"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue", "Interaction with Faeries"),
        TARNHOLT_TRANSLATE_NOOP("Catalogue",
                                "You are an exceptional soul and you do things your own way, "
                                "whatever others may think. Ambition drives you, yet you keep a "
                                "deep spiritual life and a kind heart. Above all you love your "
                                "freedom and will not let anyone cage you.")
    },
    // clang-format on
}};

// The result window and the report are laid out for these lengths, so a reworded text must
// keep its length to the character.
struct ExpectedShape {
    // The sign whose record must sit at this same position in kCatalogue: its signNumber must
    // equal the position plus one.
    SignId sign;
    // Compared directly with the stored signName of the record at the same position, so it must be
    // spelled exactly as that record is stored.
    std::string_view name;
    // Exact character count of the compatibility text, trailing blanks included: Seal's text ends
    // in a blank, and that blank is part of its 105.
    std::size_t compatibilityLength;
    // Exact character count of the characteristics paragraph. Wren's 226 is the smallest in the
    // table and Goose's 476 the largest, and these two figures equal the paragraph bounds below.
    std::size_t characteristicsLength;
};

// Entries must stay in the same order as kCatalogue. Every check pairs kCatalogue[i] with
// kExpectedShapes[i] by position alone and never searches for a sign by name. Rewording a text
// therefore means changing its count here in the same change, or the build stops.
constexpr std::array<ExpectedShape, kSignCount> kExpectedShapes{{
    {SignId::Stag, "Stag", 109, 408},
    {SignId::Crane, "Crane", 98, 368},
    {SignId::Seal, "Seal", 105, 434},
    {SignId::Bear, "Bear", 111, 407},
    {SignId::Adder, "Adder", 107, 469},
    {SignId::Bee, "Bee", 113, 459},
    {SignId::Otter, "Otter", 104, 415},
    {SignId::Cat, "Cat", 99, 417},
    {SignId::Salmon, "Salmon", 93, 425},
    {SignId::Swan, "Swan", 120, 384},
    {SignId::Goose, "Goose", 105, 476},
    {SignId::Owl, "Owl", 90, 386},
    {SignId::Raven, "Raven", 87, 417},
    {SignId::Wren, "Wren", 25, 226},
}};

// Inclusive lower and upper limits for every characteristics paragraph. They equal the Wren and
// Goose figures in kExpectedShapes, so making a paragraph shorter than Wren's or longer than
// Goose's needs these moved as well as its count.
constexpr std::size_t kShortestParagraph = 226;
constexpr std::size_t kLongestParagraph = 476;

// True only if each position i holds the sign numbered i+1 and the record there carries the name
// expected for that sign. signRecord subtracts one from the sign number and indexes directly, so
// this is the rule that makes its answer the right record.
constexpr bool recordsFollowSignOrder()
{
    // Runs at compile time. Both arrays are declared with kSignCount elements, so the one loop
    // bound covers both tables alike and no index can run past either.
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        const ExpectedShape &expected = kExpectedShapes[i];
        // Example: Owl is the twelfth entry, so signNumber(SignId::Owl) must be 12 and
        // kCatalogue[11].signName must read Owl. Swapping two records in kCatalogue breaks the
        // name test. Swapping two entries in kExpectedShapes breaks the number test.
        if (signNumber(expected.sign) != static_cast<int>(i) + 1 ||
            kCatalogue[i].signName != expected.name) {
            // The first mismatch ends the walk, so the static_assert fails without saying which
            // record is at fault. Look for it by comparing the two tables position by position.
            return false;
        }
    }
    return true;
}

// Compares lengths only, so a rewording of exactly the same length passes. The check guards the
// layout the windows and the report depend on, not the wording itself.
constexpr bool textLengthsAsExpected()
{
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        // Both texts of each record are tested. Counting is over stored characters, so a trailing
        // blank that is added or dropped changes the length and fails here just as a changed word
        // would.
        if (kCatalogue[i].compatibility.size() != kExpectedShapes[i].compatibilityLength ||
            kCatalogue[i].characteristics.size() != kExpectedShapes[i].characteristicsLength) {
            return false;
        }
    }
    return true;
}

// Tests every paragraph, not only the shortest and the longest, against the closed range from
// kShortestParagraph to kLongestParagraph.
constexpr bool paragraphsWithinBounds()
{
    for (const SignRecord &record : kCatalogue) {
        const std::size_t length = record.characteristics.size();
        // Both ends are allowed: Wren at exactly 226 and Goose at exactly 476 pass, while 225 or
        // 477 would fail.
        if (length < kShortestParagraph || length > kLongestParagraph) {
            return false;
        }
    }
    return true;
}

// The result window wraps the paragraph itself; a stored line break would show as a gap.
constexpr bool paragraphsAreSingleLines()
{
    // Searches each characteristics paragraph for either a carriage return or a line feed. A CR LF
    // pair and a lone LF are therefore refused alike.
    for (const SignRecord &record : kCatalogue) {
        // npos means that neither character occurs anywhere in the paragraph. Any hit, even at the
        // very end, makes the whole check false.
        if (record.characteristics.view().find_first_of("\r\n") != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// kCatalogue's element count is fixed by kSignCount, so this pins kSignCount itself to fourteen. A
// change to the number of signs must come with new records, new shapes and a new figure here.
static_assert(kCatalogue.size() == 14, "one record per sign");
// Keeps signRecord's subtraction of one valid for each of the fourteen signs listed in
// kExpectedShapes.
static_assert(recordsFollowSignOrder(), "record n must be the sign whose SignId is n");
// When this fires, count the edited text again and compare the new count with its entry in
// kExpectedShapes. Trailing blanks count too.
static_assert(textLengthsAsExpected(), "a compatibility or characteristics text changed length");
// Fires even when a text and its expected length were changed together, if the new length falls
// outside 226 to 476. The length check alone would let that pass.
static_assert(paragraphsWithinBounds(), "a characteristics paragraph is too short or too long");
// A paragraph pasted with a line break fails here even if its expected length was updated to match
// the new text.
static_assert(paragraphsAreSingleLines(), "a characteristics paragraph holds a line break");

} // namespace

// Returns a reference into the namespace-scope constant table. It stays valid for the whole run of
// the program, and no record is copied.
const SignRecord &signRecord(SignId sign)
{
    // Sign numbers start at 1, so Stag (1) is element 0 and Wren (14) is element 13. The sign's
    // number must lie between 1 and 14, because no bound check is made on this index.
    return kCatalogue[static_cast<std::size_t>(signNumber(sign) - 1)];
}

} // namespace tarnholt
