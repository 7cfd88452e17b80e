#pragma once

// Marks a constant text of the engine for translation without any translation machinery here:
// the macro is the text itself. lupdate reads it as QT_TRANSLATE_NOOP, so each text lands in
// the translations under its context, and the layers that show a text translate it there with
// QCoreApplication::translate(context, text).
#define TARNHOLT_TRANSLATE_NOOP(context, text) text

namespace tarnholt {

// The contexts under which the engine's texts are translated.
inline constexpr const char *kCatalogueContext = "Catalogue";
inline constexpr const char *kMessagesContext = "Messages";

} // namespace tarnholt
