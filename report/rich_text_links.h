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

// What unhooking does with the link marks it made.
enum class LinkMarks { Remove, Keep };

// Removes the link support and, unless they are kept, the link marks; does nothing when
// nothing is hooked. Keep them for a box that goes with its window: removing them changes the
// document's formats, and the box lays the whole document out again.
void unhookRichTextLinks(LinkMarks marks = LinkMarks::Remove);

} // namespace tarnholt
