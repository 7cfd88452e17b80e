#pragma once

#include <QApplication>
#include <QWidget>

// The result window, once a request has made it.
inline QWidget *ResultWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("frmDisplay"))
            return widget;
    }
    return nullptr;
}

// A named control; a test that asks for one that is not there cannot go on.
template <typename T> T *Child(QObject *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}
