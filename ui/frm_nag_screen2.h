#pragma once

namespace tarnholt {

// Shows the exit screen, the last window of every run.
void ShowExitScreen();

} // namespace tarnholt
