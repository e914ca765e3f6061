// The pier program started as a user starts it, without a document (a new one), until its main
// window is shown (bench/support/window_watch.h), beside a minimal wxWidgets program that shows one
// frame (bench/programs/minimal_frame.cpp), started the same way. The splash window is left out
// (--no-splash): it is shown over the main window for a fixed two seconds and holds up nothing.
// Before timing, each must show its window with its title.

#include "bench/support/bench_table.h"
#include "bench/support/gui_session.h"
#include "bench/support/window_watch.h"
#include "pier/app/velquin_program.h"

#include <string>
#include <vector>

namespace zw_bench {

namespace {

void TimeStart(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments,
               const std::string& titlePart) {
    if (!HasGui()) {
        state.SkipWithError(NoDisplayMessage());
        return;
    }
    const auto first = StartUntilShown(program, arguments);
    if (!first || first->title.find(titlePart) == std::string::npos) {
        state.SkipWithError((program + " did not show its main window").c_str());
        return;
    }
    for (auto _ : state) {
        const auto shown = StartUntilShown(program, arguments);
        if (!shown) {
            state.SkipWithError((program + " did not show its main window").c_str());
            return;
        }
        state.SetIterationTime(shown->seconds);
    }
}

void StartPier(benchmark::State& state) { TimeStart(state, "velquin", {"--no-splash"}, pier::kAppTitle); }

void StartMinimalFrame(benchmark::State& state) { TimeStart(state, "zw_bench_minimal_frame", {}, "minimal frame"); }

// At most 1.3 times the minimal frame.
[[maybe_unused]] const bool registered =
    (RegisterWithBaseline("pier/start_up/main_window", StartPier, StartMinimalFrame, 1.3, Clock::Manual), true);

}  // namespace

}  // namespace zw_bench
