#pragma once

class QLocale;

namespace tarnholt {

// Installs Qt's own translations (qtbase, from Qt's translations folder) for the locale's
// languages, and the program's for the first of them that is English or has a translation of
// the program. English is the program's source language: for it the program shows its texts as
// written. Returns whether a translation of the program was installed.
bool installTranslations(const QLocale &locale);

} // namespace tarnholt
