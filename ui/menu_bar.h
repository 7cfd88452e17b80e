#pragma once

#include <functional>

class QMainWindow;

namespace tarnholt {

enum class MenuBarKind { Main, Result };

// Builds the File and Help menus and the two commands on the bar. The File menu's first
// entry is the sign request on the main window and Back on the result window; both run
// fileAction. Exit closes the window; About shows the about window.
void buildMenuBar(QMainWindow *window, MenuBarKind kind, const std::function<void()> &fileAction);

} // namespace tarnholt
