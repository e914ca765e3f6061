#pragma once
// The start-up benchmarks of both programs: a program started as a user starts it until its main
// window is shown, or until it is shown and the program idle (window_watch.h), each call a fresh
// process timed on the wall clock. Before timing, the program
// must show its window with a title that holds `titlePart`.

#include "bench/support/gui_session.h"
#include "bench/support/window_watch.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace zw_bench {

inline void TimeStart(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& titlePart, StartEnd end = StartEnd::Mapped) {
    constexpr std::chrono::seconds kTimeout(20);
    if (!HasGui()) {
        state.SkipWithError(NoDisplayMessage());
        return;
    }
    const auto first = StartUntilShown(program, arguments, kTimeout, end);
    if (!first || first->title.find(titlePart) == std::string::npos) {
        state.SkipWithError((program + " did not show its main window").c_str());
        return;
    }
    for (auto _ : state) {
        const auto shown = StartUntilShown(program, arguments, kTimeout, end);
        if (!shown) {
            state.SkipWithError((program + " did not show its main window").c_str());
            return;
        }
        state.SetIterationTime(shown->seconds);
    }
}

// The yardstick: a minimal wxWidgets program that shows one frame (bench/programs/minimal_frame.cpp).
inline void StartMinimalFrame(benchmark::State& state) {
    TimeStart(state, "zw_bench_minimal_frame", {}, "minimal frame");
}
inline void StartMinimalFrameUntilIdle(benchmark::State& state) {
    TimeStart(state, "zw_bench_minimal_frame", {}, "minimal frame", StartEnd::Idle);
}

}  // namespace zw_bench
