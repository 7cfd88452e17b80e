#pragma once

#include <chrono>

namespace tarnholt {

// Closes every loaded top-level window, shown or hidden, each through its own close handling,
// then ends the event loop; the program runs with quitOnLastWindowClosed off, so this is the one
// way out. Called before the event loop runs (a refused start), the loop ends as soon as it does.
void closeAllAndExit();

// True from the moment closeAllAndExit starts: a window whose closing would bring up the exit
// screen must not do so then.
bool isShuttingDown();

// Called once the program's work is done, before Qt tears down its connection to the window
// system: should that hang, the process still ends, with status, after the grace period. Qt 6.4's
// Wayland plugin now and then deadlocks between its own event threads as it disconnects.
inline constexpr std::chrono::milliseconds kTeardownGrace{10000};
void endProcessIfTeardownHangs(int status, std::chrono::milliseconds grace = kTeardownGrace);

} // namespace tarnholt
