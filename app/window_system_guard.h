#pragma once

namespace tarnholt {

// Held while the application connects to the window system. Where the display that DISPLAY or
// WAYLAND_DISPLAY names cannot be reached, Qt ends the process with an abort and the advice to
// reinstall the program; with the guard, the program ends instead with status 1 after one line
// that says why, in the user's language, below Qt's own lines that name the display.
class WindowSystemGuard {
public:
    WindowSystemGuard();
    ~WindowSystemGuard();

    WindowSystemGuard(const WindowSystemGuard &) = delete;
    WindowSystemGuard &operator=(const WindowSystemGuard &) = delete;
};

} // namespace tarnholt
