// Clicks on the rows of the input tree in the pier program's main window, a row per report fixture
// (tests/fixtures/report/: direct_si_ed4, direct_gravity_ed2, pile_si_ed4, pile_gravity_ed4): the
// program started afresh with the document open, every row clicked in the tree's order, then again
// (bench/support/tree_click.h); each click under 100 ms of the user-interface thread's processor time.

#include "bench/pier/ui/pier_main_window.h"
#include "bench/support/bench_table.h"
#include "bench/support/tree_click.h"

#include <memory>
#include <string>

namespace zw_bench {

namespace {

void TreeWalks(benchmark::State& state, report_fixtures::Fixture fixture) {
    RunTreeWalks<PierWindow>(state, [fixture] { return std::make_unique<PierWindow>(fixture); });
}

// One fresh start and its walks per run: the time Google Benchmark reckons with is the worst
// click's, a small part of the run.
[[maybe_unused]] const bool registered = [] {
    for (const report_fixtures::Fixture fixture : report_fixtures::kAllFixtures)
        RegisterWithLimit(std::string("pier/tree_click/") + report_fixtures::FixtureName(fixture),
                          [fixture](benchmark::State& state) { TreeWalks(state, fixture); }, kSlowClickSeconds,
                          Clock::Manual, 1);
    // The first walk of each fixture in a process of its own, timed by its worst click.
    for (const report_fixtures::Fixture fixture : report_fixtures::kAllFixtures) {
        const std::string name = report_fixtures::FixtureName(fixture);
        RegisterWithLimit("pier/tree_click_fresh/" + name,
                          [name](benchmark::State& state) { RunFreshWalk(state, "pier/tree_click/" + name); },
                          kSlowClickSeconds, Clock::Manual, 1);
    }
    return true;
}();

}  // namespace

}  // namespace zw_bench
