#pragma once

class QCloseEvent;

namespace tarnholt {

// Closing the main or the result window unloads it and brings up the exit screen, from
// which the program ends; while the program is already ending it just closes.
void closeToExitScreen(QCloseEvent *event);

} // namespace tarnholt
