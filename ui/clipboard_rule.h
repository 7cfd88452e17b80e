#pragma once

#include <QPlainTextEdit>
#include <QTextEdit>

class QAbstractScrollArea;
class QMimeData;

namespace tarnholt {

// Marks what goes on the clipboard so that clipboard managers keep no history of it (the hint
// that password managers set, which the desktops' clipboard managers honour).
void markForNoHistory(QMimeData &data);

// Boxes whose text, copied, selected or dragged, carries that mark.
class NoHistoryPlainTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    QMimeData *createMimeDataFromSelection() const override;
};

class NoHistoryTextEdit : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    QMimeData *createMimeDataFromSelection() const override;
};

// Text shown in this box must not stay on the clipboard: any change of its text, and any
// mouse press, release or movement over it, empties the system clipboard and, where the
// platform has one, the primary selection that this program holds. On Wayland the compositor
// takes that only from the program that has the keyboard focus.
void emptyClipboardOnUse(QAbstractScrollArea *box);

void emptyClipboard();

} // namespace tarnholt
