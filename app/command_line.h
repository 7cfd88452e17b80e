#pragma once

#include <optional>

namespace tarnholt {

// Exit statuses of the command line; the manual page lists them.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
// The request was understood but could not be carried out: the report or the output could not
// be written, or there is no display for the window.
inline constexpr int kExitFailure = 1;
inline constexpr int kExitImpossibleDate = 2;

// Answers the command-line requests that need no window (--help, --version, --sign with an
// optional --report) before any window system is touched. Empty when the program is to start
// as usual: no arguments, or only the window system's own (-style, -platform ...), and a display
// to start on. Otherwise the request has been answered, or refused with a message (and the usage,
// where the command line was not understood) on stderr, and the result is the exit status.
std::optional<int> runCommandLine(int &argc, char **argv);

} // namespace tarnholt
