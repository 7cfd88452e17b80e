/*
 * Shows modal dialogs titled with the program's title: one with only an OK button, and one that
 * asks yes or no.
 */
#include "shell/message_box.h"

#include "shell/text.h"
#include "tarnholt_version.h"

namespace tarnholt {

void ShowMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, ToQString(kApplicationTitle), text, QMessageBox::Ok, parent);
    box.exec();
}

bool AskYesNo(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, ToQString(kApplicationTitle), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Any result but Yes, however the box was closed, gives false.
    return box.exec() == QMessageBox::Yes;
}

} // namespace tarnholt
