#pragma once

namespace tarnholt {

// Closes every loaded top-level window, shown or hidden, each through its own close handling,
// then ends the event loop; the program runs with quitOnLastWindowClosed off, so this is the one
// way out. Called before the event loop runs (a refused start), the loop ends as soon as it does.
void closeAllAndExit();

// True from the moment closeAllAndExit starts: a window whose closing would bring up the exit
// screen must not do so then.
bool isShuttingDown();

} // namespace tarnholt
