/*
 * Checks the sign records in the engine's catalogue against expected text. It checks each sign's
 * short fields, which short values are shared by more than one sign, the compatibility sentence
 * split into "most" and "also" groups, and the edges of the characteristics paragraph. Sign
 * numbers 1 to kSignCount are cast straight to SignId, and record text is read as Latin-1 from its
 * view and size. The compatibility checks all go through parseCompatibility, which matches whole
 * words against every sign's own name.
 */
#include "engine/engine.h"

#include <QtTest>

#include <array>

using namespace tarnholt;

Q_DECLARE_METATYPE(tarnholt::SignId)

namespace {

// The view's explicit size is passed, so the text needs no terminator and may end in a blank, as
// some fields do.
QString toText(RecordText text)
{
    return QString::fromLatin1(text.view().data(), static_cast<qsizetype>(text.size()));
}

// This relies on SignId values being the sign numbers 1 to kSignCount, as every loop below does.
SignId signAt(int number)
{
    return static_cast<SignId>(number);
}

// The sign names a compatibility sentence mentions, grouped by the sentence they stand in:
// the sentence that says "most" holds the most compatible signs, the other the also
// compatible ones. Names are matched as whole words in any case, as the Stag writes them
// in lower case.
struct NamedSigns {
    // These are sorted names of signs from sentences that contain the word "most".
    QStringList most;
    // These are sorted names of signs from sentences without the word "most".
    QStringList also;
    // Compatibility tests expect exactly one such sentence per sign.
    int sentencesSayingMost = 0;
    // This is set again by each sentence that says "most", so it reflects the last one; with
    // exactly one such sentence it tells whether that sentence came first.
    bool mostNamedFirst = false;
    // A name counts here each time it appears after its first mention, in the same sentence or a
    // later one.
    QStringList namedTwice;
};

NamedSigns parseCompatibility(const QString &sentence)
{
    // The text is split at a full stop and any following whitespace; empty parts are skipped, so a
    // closing stop adds no sentence.
    static const QRegularExpression kSentenceEnd(QStringLiteral("\\.\\s*"));
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]+"));

    NamedSigns named;
    const QStringList sentences = sentence.split(kSentenceEnd, Qt::SkipEmptyParts);
    for (qsizetype index = 0; index < sentences.size(); ++index) {
        QStringList names;
        bool saysMost = false;
        // Words are runs of ASCII letters, so a hyphen splits "Self-Made" into "Self" and "Made",
        // and "almost" is one word that does not count as "most".
        for (const QRegularExpressionMatch &word : kWord.globalMatch(sentences[index])) {
            const QString text = word.captured();
            saysMost = saysMost || text.compare(u"most", Qt::CaseInsensitive) == 0;
            // Each word is tried against all signs, e.g. "stag" matches "Stag", and the record's
            // own spelling is the one kept.
            for (int number = 1; number <= kSignCount; ++number) {
                const QString name = toText(signRecord(signAt(number)).signName);
                if (text.compare(name, Qt::CaseInsensitive) == 0) {
                    names.append(name);
                }
            }
        }
        if (saysMost) {
            ++named.sentencesSayingMost;
            named.mostNamedFirst = index == 0;
        }
        // Names are placed only after the whole sentence is read, because "most" may come after
        // the names it governs.
        for (const QString &name : names) {
            // The check runs before the append, so a first mention is never counted as a repeat.
            if (named.most.contains(name) || named.also.contains(name)) {
                named.namedTwice.append(name);
            }
            (saysMost ? named.most : named.also).append(name);
        }
    }
    // Sorting makes the groups comparable regardless of the order the sentence names them in.
    named.most.sort();
    named.also.sort();
    return named;
}

NamedSigns parseCompatibility(SignId sign)
{
    return parseCompatibility(toText(signRecord(sign).compatibility));
}

// The list is taken by value, so the caller's data-table list keeps its written order.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void shortFields_data();
    void shortFields();
    void sharedValues_data();
    void sharedValues();
    void compatibilityGroups_data();
    void compatibilityGroups();
    void compatibilityIsSymmetric();
    void ravenAndWrenAreNeverNamed();
    void characteristics_data();
    void characteristics();
};

// The row name is the enumerator's own spelling, so SignName is checked against it.
#define SIGN_ROW(sign) QTest::newRow(#sign) << SignId::sign

void CatalogueTest::shortFields_data()
{
    QTest::addColumn<SignId>("sign");
    QTest::addColumn<QString>("gaelicName");
    QTest::addColumn<QString>("birthstone");
    QTest::addColumn<QString>("rulingPlanet");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("magickalAbility");

    // Stag keeps the blank after "Self-" and the one after "Intuitive".
    SIGN_ROW(Stag) << "Damh"
                   << "Crystal"
                   << "The Sun"
                   << "Truthfulness, Dignity, Self- Reliance"
                   << "Intuitive ";
    SIGN_ROW(Crane) << "Corr"
                    << "Peridot"
                    << "Uranus"
                    << "Unconventional, Secretive, Tolerant"
                    << "Ability to perform magic";
    SIGN_ROW(Seal) << "Ron"
                   << "Cora"
                   << "Neptune"
                   << "Emotional, Psychic, Spiritual"
                   << "Interaction with Faeries";
    SIGN_ROW(Bear) << "Art"
                   << "Ruby"
                   << "Mars"
                   << "Original, Self-Made, Instinctive"
                   << "Ability to go to the other world";
    SIGN_ROW(Adder) << "Nathair"
                    << "Moonstone"
                    << "Moon"
                    << "Healing, Change, Vigorous"
                    << "Healing";
    SIGN_ROW(Bee) << "Beach"
                  << "Topaz"
                  << "Vulcan"
                  << "Psychic, Helpful, Homely"
                  << "Ability to predict";
    SIGN_ROW(Otter) << "Dobhran"
                    << "Diamond"
                    << "Jupiter"
                    << "Intuitive, Imaginative, Support"
                    << "Shamanic Powers";
    SIGN_ROW(Cat) << "Kati"
                  << "Red Carnelian"
                  << "Earth"
                  << "Artistic, Elegant, Dignified"
                  << "Ability to interact with spirits and ghosts";
    SIGN_ROW(Salmon) << "Bradan"
                     << "Amethyst"
                     << "Mercury"
                     << "Transformation, Intelligence, Motivation"
                     << "Interaction with Faeries";
    SIGN_ROW(Swan) << "Eala"
                   << "Emerald"
                   << "Venus"
                   << "Graceful, Loving, Beauty"
                   << "Interaction with Faeries";
    SIGN_ROW(Goose) << "Geadh"
                    << "Opal"
                    << "Moon"
                    << "Endurance, Energy, Watchful"
                    << "Inner Guidance";
    SIGN_ROW(Owl) << "Cailleach-oidhche"
                  << "Jasper"
                  << "Pluto"
                  << "Vision, Wisdom, Change"
                  << "Ability to hear unsaid things";
    SIGN_ROW(Raven) << "Bran"
                    << "Lapis Lazuli"
                    << "Saturn"
                    << "Shrewd, Initiator, Intelligent"
                    << "Interaction with Faeries";
    SIGN_ROW(Wren) << "Drui-en"
                   << "The Black Pearl"
                   << "The Universe"
                   << "Modesty, Shrewdness, Defensive"
                   << "Interaction with Faeries";
}

void CatalogueTest::shortFields()
{
    QFETCH(SignId, sign);
    QFETCH(QString, gaelicName);
    QFETCH(QString, birthstone);
    QFETCH(QString, rulingPlanet);
    QFETCH(QString, keywords);
    QFETCH(QString, magickalAbility);

    const SignRecord &record = signRecord(sign);
    // The data tag is the enumerator's spelling from SIGN_ROW, so this ties each record's name to
    // its SignId.
    QCOMPARE(toText(record.signName), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(toText(record.gaelicName), gaelicName);
    QCOMPARE(toText(record.birthstone), birthstone);
    QCOMPARE(toText(record.rulingPlanet), rulingPlanet);
    QCOMPARE(toText(record.keywords), keywords);
    QCOMPARE(toText(record.magickalAbility), magickalAbility);
}

void CatalogueTest::sharedValues_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("shared");

    // Index into kShortFields below; every value not listed here belongs to one sign only.
    QTest::newRow("SignName") << 0 << QStringList{};
    QTest::newRow("GaelicName") << 1 << QStringList{};
    QTest::newRow("Birthstone") << 2 << QStringList{};
    QTest::newRow("RulingPlanet: Moon twice") << 3 << QStringList{"Moon: Adder, Goose"};
    QTest::newRow("Keywords") << 4 << QStringList{};
    QTest::newRow("MagickalAbility: Faeries five times")
        << 5 << QStringList{"Interaction with Faeries: Seal, Salmon, Swan, Raven, Wren"};
}

void CatalogueTest::sharedValues()
{
    // The positions match the field column 0 to 5 in sharedValues_data, so reordering one requires
    // reordering the other.
    static constexpr std::array<RecordText SignRecord::*, 6> kShortFields{
        &SignRecord::signName,     &SignRecord::gaelicName, &SignRecord::birthstone,
        &SignRecord::rulingPlanet, &SignRecord::keywords,   &SignRecord::magickalAbility};
    QFETCH(int, field);
    QFETCH(QStringList, shared);

    // QMap keeps the values in sorted order, and each value's signs follow the loop's sign-number
    // order, giving e.g. "Moon: Adder, Goose".
    QMap<QString, QStringList> signsByValue;
    for (int number = 1; number <= kSignCount; ++number) {
        const SignRecord &record = signRecord(signAt(number));
        signsByValue[toText(record.*kShortFields[static_cast<std::size_t>(field)])].append(
            toText(record.signName));
    }
    QStringList actual;
    for (auto entry = signsByValue.cbegin(); entry != signsByValue.cend(); ++entry) {
        // Only values held by two or more signs are reported, so an empty expected list means
        // every value in that field belongs to one sign.
        if (entry.value().size() > 1) {
            actual.append(entry.key() + QStringLiteral(": ") + entry.value().join(u", "));
        }
    }
    QCOMPARE(actual, shared);
}

void CatalogueTest::compatibilityGroups_data()
{
    QTest::addColumn<SignId>("sign");
    QTest::addColumn<QStringList>("most");
    QTest::addColumn<QStringList>("also");
    QTest::addColumn<bool>("mostNamedFirst");

    // Four triads: each sign is most compatible with the rest of its own triad and also
    // compatible with the partner triad ({Stag, Salmon, Adder} with {Seal, Otter, Goose},
    // {Crane, Bee, Swan} with {Bear, Cat, Owl}). Raven stands outside them.
    SIGN_ROW(Stag) << QStringList{"Salmon", "Adder"} << QStringList{"Seal", "Goose", "Otter"}
                   << true;
    SIGN_ROW(Crane) << QStringList{"Bee", "Swan"} << QStringList{"Cat", "Owl", "Bear"} << true;
    SIGN_ROW(Seal) << QStringList{"Otter", "Goose"} << QStringList{"Adder", "Salmon", "Stag"}
                   << true;
    SIGN_ROW(Bear) << QStringList{"Owl", "Cat"} << QStringList{"Crane", "Bee", "Swan"} << false;
    SIGN_ROW(Adder) << QStringList{"Stag", "Salmon"} << QStringList{"Seal", "Goose", "Otter"}
                    << true;
    SIGN_ROW(Bee) << QStringList{"Crane", "Swan"} << QStringList{"Bear", "Cat", "Owl"} << true;
    SIGN_ROW(Otter) << QStringList{"Goose", "Seal"} << QStringList{"Salmon", "Stag", "Adder"}
                    << true;
    SIGN_ROW(Cat) << QStringList{"Owl", "Bear"} << QStringList{"Crane", "Swan", "Bee"} << true;
    SIGN_ROW(Salmon) << QStringList{"Adder", "Stag"} << QStringList{"Otter", "Seal", "Goose"}
                     << false;
    SIGN_ROW(Swan) << QStringList{"Crane", "Bee"} << QStringList{"Owl", "Cat", "Bear"} << false;
    SIGN_ROW(Goose) << QStringList{"Seal", "Otter"} << QStringList{"Stag", "Salmon", "Adder"}
                    << true;
    SIGN_ROW(Owl) << QStringList{"Cat", "Bear"} << QStringList{"Bee", "Swan", "Crane"} << true;
    // Raven's groups cross the triads, which is why the symmetry check stops at sign 12.
    SIGN_ROW(Raven) << QStringList{"Seal", "Salmon"} << QStringList{"Adder", "Cat", "Crane"}
                    << true;
}

void CatalogueTest::compatibilityGroups()
{
    QFETCH(SignId, sign);
    QFETCH(QStringList, most);
    QFETCH(QStringList, also);
    QFETCH(bool, mostNamedFirst);

    const NamedSigns named = parseCompatibility(sign);
    // Exactly one sentence may say "most" and no sign may be named twice; either would make the
    // grouping ambiguous.
    QCOMPARE(named.sentencesSayingMost, 1);
    QCOMPARE(named.namedTwice, QStringList{});
    QCOMPARE(named.most, sorted(most));
    QCOMPARE(named.also, sorted(also));
    QCOMPARE(named.mostNamedFirst, mostNamedFirst);
}

void CatalogueTest::compatibilityIsSymmetric()
{
    // The twelve signs of the four triads are SignId 1 to 12.
    constexpr int kTriadSigns = 12;
    // Each of the twelve sentences is parsed once here, not again for every pair.
    std::array<NamedSigns, kTriadSigns> named;
    for (int number = 1; number <= kTriadSigns; ++number) {
        named[static_cast<std::size_t>(number - 1)] = parseCompatibility(signAt(number));
    }
    // This gives where sign `from`'s sentence places sign `to`: "most", "also" or "none".
    const auto groupOf = [&](int from, int to) {
        const NamedSigns &sentence = named[static_cast<std::size_t>(from - 1)];
        const QString name = toText(signRecord(signAt(to)).signName);
        return sentence.most.contains(name)   ? QStringLiteral("most")
               : sentence.also.contains(name) ? QStringLiteral("also")
                                              : QStringLiteral("none");
    };
    // This runs over all 66 pairs among the twelve, each in one direction only; a sign's pair with
    // itself is skipped.
    for (int a = 1; a <= kTriadSigns; ++a) {
        for (int b = a + 1; b <= kTriadSigns; ++b) {
            const QString pair = toText(signRecord(signAt(a)).signName) + QStringLiteral("/") +
                                 toText(signRecord(signAt(b)).signName);
            // Symmetry includes "none": if one sign leaves the other unnamed, the other must leave
            // it unnamed too.
            QVERIFY2(groupOf(a, b) == groupOf(b, a), qPrintable(pair));
        }
    }
}

void CatalogueTest::ravenAndWrenAreNeverNamed()
{
    // All fourteen signs are checked, including Raven and Wren, so neither sentence may name Raven
    // or Wren either.
    for (int number = 1; number <= kSignCount; ++number) {
        const NamedSigns named = parseCompatibility(signAt(number));
        const QStringList all = named.most + named.also;
        const QString sign = toText(signRecord(signAt(number)).signName);
        QVERIFY2(!all.contains(u"Raven"), qPrintable(sign));
        QVERIFY2(!all.contains(u"Wren"), qPrintable(sign));
    }

    const NamedSigns raven = parseCompatibility(SignId::Raven);
    // Raven names five signs in all, two in its "most" group and three in its "also" group, per
    // its row in compatibilityGroups_data.
    QCOMPARE(raven.most.size() + raven.also.size(), 5);

    // Wren has no row in compatibilityGroups, so its whole text is fixed here; none of its words
    // is a sign name.
    QCOMPARE(toText(signRecord(SignId::Wren).compatibility),
             QStringLiteral("Compatible with all signs"));
}

void CatalogueTest::characteristics_data()
{
    QTest::addColumn<SignId>("sign");
    QTest::addColumn<QString>("openingWords");
    QTest::addColumn<bool>("endsWithBlank");

    SIGN_ROW(Stag) << "A Deer with elaborate" << false;
    SIGN_ROW(Crane) << "Ruled by Uranus, these" << false;
    SIGN_ROW(Seal) << "This Celtic animal sign" << false;
    SIGN_ROW(Bear) << "According to ancient knowledge," << true;
    SIGN_ROW(Adder) << "Moon, the planet of" << true;
    SIGN_ROW(Bee) << "In symbolic level, Bee" << true;
    SIGN_ROW(Otter) << "This Celtic Animal sign" << true;
    SIGN_ROW(Cat) << "As the symbol signifies," << true;
    SIGN_ROW(Salmon) << "Ruled by Mercury, you" << false;
    SIGN_ROW(Swan) << "If Swan is your" << true;
    SIGN_ROW(Goose) << "You are most influenced" << true;
    SIGN_ROW(Owl) << "You have a powerful" << true;
    SIGN_ROW(Raven) << "The dominating lord of" << true;
    SIGN_ROW(Wren) << "You are an exceptional" << false;
}

void CatalogueTest::characteristics()
{
    QFETCH(SignId, sign);
    QFETCH(QString, openingWords);
    QFETCH(bool, endsWithBlank);

    const QString paragraph = toText(signRecord(sign).characteristics);
    // The blank after the opening words makes the match end on a word boundary, so "elaborate"
    // cannot match a longer word.
    QVERIFY(paragraph.startsWith(openingWords + QLatin1Char(' ')));
    QVERIFY(!paragraph.contains(QLatin1Char('\n')));
    QVERIFY(!paragraph.contains(QLatin1Char('\r')));
    // Rows differ on a single trailing blank, and the next line allows at most one.
    QCOMPARE(paragraph.endsWith(QLatin1Char(' ')), endsWithBlank);
    QVERIFY(!paragraph.endsWith(QStringLiteral("  ")));
}

QTEST_GUILESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
