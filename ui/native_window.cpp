#include "ui/native_window.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

namespace tarnholt {

void createNativeWindow(QWidget *window)
{
    if (window->testAttribute(Qt::WA_WState_Created) ||
        !window->testAttribute(Qt::WA_SetWindowIcon)) {
        window->winId();
        return;
    }
    const QIcon applicationIcon = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon());
    window->winId();
    QApplication::setWindowIcon(applicationIcon);
}

} // namespace tarnholt
