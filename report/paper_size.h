#pragma once

#include <QPageSize>
#include <QString>

namespace tarnholt {

// The paper the user prints on, looked up as the system's paper library does: the paper that
// PAPERSIZE names; else the one the user's own papersize file names (in XDG_CONFIG_HOME, or
// ~/.config); else the paper of the user's locale (LC_ALL, LC_PAPER or LANG, the first that is
// set), unless that is C or POSIX; else the system's default paper, named in the file that
// PAPERCONF names or in /etc/papersize; else A4.
QPageSize userPaperSize();

// The paper that a paper library's name stands for ("a4", "letter", "Legal"...); invalid for a
// name it does not know.
QPageSize paperSizeNamed(const QString &name);

} // namespace tarnholt
