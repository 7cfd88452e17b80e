#pragma once

#include <memory>

class QLocale;
class QTranslator;

namespace tarnholt {

// The program's translation for the first of the locale's languages that is English or has one;
// null where that is English (the source language) or none has one. Needs no application.
std::unique_ptr<QTranslator> loadProgramTranslation(const QLocale &locale);

// Installs Qt's own translations (qtbase, from Qt's translations folder) for the locale's
// languages, and the program's for the first of them that is English or has a translation of
// the program. English is the program's source language: for it the program shows its texts as
// written. Returns whether a translation of the program was installed.
bool installTranslations(const QLocale &locale);

} // namespace tarnholt
