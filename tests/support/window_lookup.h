#pragma once

#include "ui/main_window.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <memory>

// The result window, once a request has made it.
inline QWidget *findResultWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("frmDisplay"))
            return widget;
    }
    return nullptr;
}

// Whether the result window is there and on screen (one look-up, so that the compiler sees no
// null path between two).
inline bool resultWindowShown()
{
    const QWidget *result = findResultWindow();
    return result && result->isVisible();
}

// The main window, once start-up has made it.
inline tarnholt::MainWindow *findMainWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *mainWindow = qobject_cast<tarnholt::MainWindow *>(window))
            return mainWindow;
    }
    return nullptr;
}

// A main window of the test's own, shown: closing it does not delete it.
inline std::unique_ptr<tarnholt::MainWindow> showMainWindow()
{
    auto mainWindow = std::make_unique<tarnholt::MainWindow>();
    mainWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    mainWindow->show();
    return mainWindow;
}

// A named control; a test that asks for one that is not there cannot go on.
template <typename T> T *namedChild(QObject *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// Ends a loop that the code under test failed to end, so the failure shows instead of a hang.
class LoopGuard {
public:
    LoopGuard()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        m_timer.start(20000);
    }

private:
    QTimer m_timer;
};
