#include "ui/message_box.h"

#include "tarnholt_version.h"
#include "text/text.h"

namespace tarnholt {

namespace {

// Whether a lone carriage return breaks the line depends on the style (only a selectable label
// honours it); a line feed breaks it everywhere, so the user always sees the lines meant.
QString shownText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

} // namespace

void showMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, toQString(kApplicationTitle), shownText(text), QMessageBox::Ok, parent);
    box.exec();
}

void showMessageAboveAll(const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, toQString(kApplicationTitle), shownText(text), QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

bool askYesNo(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, toQString(kApplicationTitle), shownText(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

} // namespace tarnholt
