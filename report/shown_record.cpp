/*
 * Builds a sign's record texts in the user's language and pairs each text with the result window's
 * heading. The heading table keeps untranslated source strings marked with QT_TRANSLATE_NOOP,
 * together with a pointer to the ReportFields member that each heading belongs to. headedFields
 * then translates the headings at call time and reads the matching field through that pointer.
 */
#include "report/shown_record.h"

#include "engine/engine.h"
#include "text/text.h"

#include <QCoreApplication>

namespace tarnholt {

namespace {

struct Heading {
    const char *text;
    QString ReportFields::*field;
};

// The result window's headings, exactly as it shows them.
constexpr std::array<Heading, kShownFieldCount> kHeadings{{
    {QT_TRANSLATE_NOOP("tarnholt::ResultWindow", "Celtic Birth Animal Sign"),
     &ReportFields::signName},
    {QT_TRANSLATE_NOOP("tarnholt::ResultWindow", "Gaelic Name"), &ReportFields::gaelicName},
    {QT_TRANSLATE_NOOP("tarnholt::ResultWindow", "Birth stone"), &ReportFields::birthstone},
    {QT_TRANSLATE_NOOP("tarnholt::ResultWindow", "The Ruling Planet"), &ReportFields::rulingPlanet},
    {QT_TRANSLATE_NOOP("tarnholt::ResultWindow", "Magickal Abilties"),
     &ReportFields::magickalAbility},
    {QT_TRANSLATE_NOOP("tarnholt::ResultWindow", "Keywords"), &ReportFields::keywords},
    {QT_TRANSLATE_NOOP("tarnholt::ResultWindow", "Compatibility"), &ReportFields::compatibility},
    {QT_TRANSLATE_NOOP("tarnholt::ResultWindow", "Characteristics :-"),
     &ReportFields::characteristics},
}};

} // namespace

ReportFields shownRecord(SignId sign)
{
    const SignRecord &record = signRecord(sign);
    const auto text = [](std::string_view source) { return translated(kCatalogueContext, source); };
    // The texts go in the order ReportFields takes them; each text except the Gaelic name is
    // looked up in kCatalogueContext.
    return {text(record.signName),
            // No language changes a Gaelic name.
            toQString(record.gaelicName), text(record.birthstone), text(record.rulingPlanet),
            text(record.magickalAbility), text(record.keywords), text(record.compatibility),
            text(record.characteristics)};
}

std::array<ShownField, kShownFieldCount> headedFields(const ReportFields &record)
{
    std::array<ShownField, kShownFieldCount> fields;
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
        // Translated under the same context the table marked the headings with, so the catalogue
        // finds them.
        fields[i] = {QCoreApplication::translate("tarnholt::ResultWindow", kHeadings[i].text),
                     record.*kHeadings[i].field};
    }
    return fields;
}

} // namespace tarnholt
