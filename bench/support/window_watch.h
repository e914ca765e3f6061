#pragma once
// The start of a program of the build's program folder as a user starts it, timed to the moment its
// main window is shown: the display server reports each top-level window mapped (a window manager
// would show it then); the first that belongs to the program by its process id and is neither a
// dialog nor a pop-up ends the wait. Needs the display of the process (DISPLAY).

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zw_bench {

struct ShownMainWindow {
    double seconds = 0.0;  // from the program's start to its window being mapped (or idle: below)
    std::string title;     // the window's title (UTF-8)
};

// What the wait ends on: the main window mapped, or, after that, the program idle: the first moment
// after the mapping from which its threads take less than kIdleCpuSeconds of processor time in
// the following kIdleWindowSeconds (its first painting, the document's forms, everything its start
// set off done; a text cursor's blinking takes less).
enum class StartEnd { Mapped, Idle };
inline constexpr double kIdleWindowSeconds = 0.2;
inline constexpr double kIdleCpuSeconds = 1e-3;

// Starts the program with the arguments (standard input and error on /dev/null), waits for its main
// window, then ends the program (killed: nothing of it is kept). Nullopt when no display could be
// opened, the program did not start, ended first or showed no window within the time.
std::optional<ShownMainWindow> StartUntilShown(const std::string& program, const std::vector<std::string>& arguments,
                                               std::chrono::milliseconds timeout = std::chrono::seconds(20),
                                               StartEnd end = StartEnd::Mapped);

}  // namespace zw_bench
