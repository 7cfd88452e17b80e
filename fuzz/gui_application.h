#pragma once

#include <QGuiApplication>

// Fonts and text layout need a GUI application; the offscreen platform needs no display.
// libFuzzer's argc and argv live as long as the process, as QGuiApplication asks.
inline void startGuiApplication(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own globals may already be gone.
    static QGuiApplication *application = new QGuiApplication(*argc, *argv);
    Q_UNUSED(application);
}
