// The pier program started as a user starts it, without a document (a new one), until its main
// window is shown (bench/support/window_watch.h), beside a minimal wxWidgets program that shows one
// frame (bench/programs/minimal_frame.cpp), started the same way. The splash window is left out
// (--no-splash): it is shown over the main window for a fixed two seconds and holds up nothing.
// Before timing, each must show its window with its title.

#include "bench/support/bench_table.h"
#include "bench/support/start_up.h"
#include "pier/app/velquin_program.h"

namespace zw_bench {

namespace {

void StartPier(benchmark::State& state) { TimeStart(state, "velquin", {"--no-splash"}, pier::kAppTitle); }
void StartPierUntilIdle(benchmark::State& state) {
    TimeStart(state, "velquin", {"--no-splash"}, pier::kAppTitle, StartEnd::Idle);
}

// At most twice the minimal frame.
[[maybe_unused]] const bool registered =
    (RegisterWithBaseline("pier/start_up/main_window", StartPier, StartMinimalFrame, 2.0, Clock::Manual),
     // The window finished and idle, beside the minimal frame's, at most twice its time too.
     RegisterWithBaseline("pier/start_up/idle_window", StartPierUntilIdle, StartMinimalFrameUntilIdle, 2.0, Clock::Manual),
     true);

}  // namespace

}  // namespace zw_bench
