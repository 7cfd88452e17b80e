/*
 * Makes a window's native handle while the application icon is briefly cleared, so only the
 * window's own icon gets converted.
 */
#include "ui/native_window.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

namespace tarnholt {

void createWithOwnIconOnly(QWidget *window)
{
    const QIcon applicationIcon = QApplication::windowIcon();
    // Nothing to do without an application icon, with a native window already made, or without an
    // icon of its own.
    if (applicationIcon.isNull() || window->testAttribute(Qt::WA_WState_Created) ||
        !window->testAttribute(Qt::WA_SetWindowIcon))
        return;
    QApplication::setWindowIcon(QIcon());
    window->winId();
    QApplication::setWindowIcon(applicationIcon);
}

} // namespace tarnholt
