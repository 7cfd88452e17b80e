#pragma once

class QTextEdit;
class QWidget;

namespace tarnholt {

// Makes web addresses in the box links: they are marked whenever the box's text changes,
// show a pointing hand, and a left-button press on one opens exactly that address with
// openAddress, once per press. Every event still reaches the box unchanged, so a
// QTextBrowser given to it should not open links itself (setOpenLinks(false)).
// One module-level record: hooking a second box unhooks the first. The owner (the box's
// window) is kept in that record; the browser needs no parent window here.
void hookRichTextLinks(QTextEdit *richText, QWidget *owner);

// Removes the link support and the link marks; does nothing when nothing is hooked.
void unhookRichTextLinks();

} // namespace tarnholt
