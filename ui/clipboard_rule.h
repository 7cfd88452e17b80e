#pragma once

class QAbstractScrollArea;

namespace tarnholt {

// Text shown in this box must not stay on the clipboard: any change of its text, and any
// mouse press, release or movement over it, empties the system clipboard and, where the
// platform has one, the primary selection that this program holds.
void emptyClipboardOnUse(QAbstractScrollArea *box);

void emptyClipboard();

} // namespace tarnholt
