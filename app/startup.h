#pragma once

namespace tarnholt {

class SingleInstance;

// The application-wide settings every run needs before its first window: names for the
// desktop, the icon, and an end that comes only from the exit screen. Qt's dialogs keep the
// desktop's style; the program's windows draw themselves in their own.
void configureApplication();

// The update reminder as start-up runs it: the per-user store named after the executable,
// today's date, the Yes/No question and the download page.
void remindOfUpdate();

// Runs once, before any window shows: keeps a second copy out, seeds the random source, runs
// the update reminder, then shows the main window. False when another copy runs: the user has
// been told, that copy has been asked to bring its window forward, no window was shown, and the
// event loop ends as soon as it starts. The lock is held by instance, which must live as long as
// the process; from then on this copy brings its window forward when a later one asks.
bool startUp(SingleInstance &instance);

} // namespace tarnholt
