// The abutment program started as a user starts it, without a document (a new one), until its main
// window is shown (bench/support/window_watch.h), beside the minimal wxWidgets program that shows one
// frame, started the same way (bench/support/start_up.h). The splash window is left out
// (--no-splash): it is shown over the main window for a fixed time and holds up nothing.

#include "abutment/app/tamsolo_program.h"
#include "bench/support/bench_table.h"
#include "bench/support/start_up.h"

namespace zw_bench {

namespace {

void StartAbutment(benchmark::State& state) { TimeStart(state, "tamsolo", {"--no-splash"}, abutment::kAppTitle); }
void StartAbutmentUntilIdle(benchmark::State& state) {
    TimeStart(state, "tamsolo", {"--no-splash"}, abutment::kAppTitle, StartEnd::Idle);
}

// At most twice the minimal frame, as the pier program.
[[maybe_unused]] const bool registered =
    (RegisterWithBaseline("abutment/start_up/main_window", StartAbutment, StartMinimalFrame, 2.0, Clock::Manual),
     // The window finished and idle, beside the minimal frame's, at most twice its time too.
     RegisterWithBaseline("abutment/start_up/idle_window", StartAbutmentUntilIdle, StartMinimalFrameUntilIdle, 2.0, Clock::Manual),
     true);

}  // namespace

}  // namespace zw_bench
