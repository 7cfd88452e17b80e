#pragma once

class QLocale;

namespace tarnholt {

// Installs Qt's own translations (qtbase, from Qt's translations folder) and the program's for
// the first of the locale's languages that is English or has a translation of the program.
// English is the program's source language: for it nothing is installed, and the program shows
// its texts as written. Returns whether a translation of the program was installed.
bool installTranslations(const QLocale &locale);

} // namespace tarnholt
