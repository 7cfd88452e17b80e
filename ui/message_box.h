#pragma once

#include <QMessageBox>

class QWidget;

namespace tarnholt {

// In both, a carriage return (alone or before a line feed) is shown as one line break.

// A modal message with an OK button, captioned with the program's title.
void showMessage(QWidget *parent, const QString &text,
                 QMessageBox::Icon icon = QMessageBox::NoIcon);

// As showMessage, but above every other window, the always-on-top ones of another copy of the
// program included: for a message that comes before any window of its own.
void showMessageAboveAll(const QString &text, QMessageBox::Icon icon = QMessageBox::NoIcon);

// A modal Yes/No question captioned with the program's title; true for Yes.
bool askYesNo(QWidget *parent, const QString &text,
              QMessageBox::Icon icon = QMessageBox::Information);

} // namespace tarnholt
