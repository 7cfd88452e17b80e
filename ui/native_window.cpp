#include "ui/native_window.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

namespace tarnholt {

void createNativeWindow(QWidget *window)
{
    const QIcon applicationIcon = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon());
    window->winId();
    QApplication::setWindowIcon(applicationIcon);
}

} // namespace tarnholt
