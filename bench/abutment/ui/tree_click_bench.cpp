// Clicks on the rows of the input tree in the abutment program's main window, a row per report
// fixture (tests/fixtures/report/abutment_{start,end}_{direct,piles}.zwd): the program started
// afresh with the document open, every row clicked in the tree's order, then again
// (bench/support/tree_click.h); each click under 100 ms of the user-interface thread's processor time.

#include "bench/abutment/ui/abutment_main_window.h"
#include "bench/support/bench_table.h"
#include "bench/support/tree_click.h"

#include <memory>
#include <string>

namespace zw_bench {

namespace {

// The abutment's report fixtures, by the names of their files.
const char* const kFixtures[] = {"abutment_start_direct", "abutment_start_piles", "abutment_end_direct",
                                 "abutment_end_piles"};

// One fresh start and its walks per run, as the pier's rows.
[[maybe_unused]] const bool registered = [] {
    for (const char* fixture : kFixtures)
        RegisterWithLimit(std::string("abutment/tree_click/") + (fixture + std::string("abutment_").size()),
                          [fixture](benchmark::State& state) {
                              RunTreeWalks<AbutmentWindow>(state, [fixture] {
                                  return std::make_unique<AbutmentWindow>(fixture);
                              });
                          },
                          kSlowClickSeconds, Clock::Manual, 1);
    // The first walk of each fixture in a process of its own, timed by its worst click.
    for (const char* fixture : kFixtures) {
        const std::string name = fixture + std::string("abutment_").size();
        RegisterWithLimit("abutment/tree_click_fresh/" + name,
                          [name](benchmark::State& state) { RunFreshWalk(state, "abutment/tree_click/" + name); },
                          kSlowClickSeconds, Clock::Manual, 1);
    }
    return true;
}();

}  // namespace

}  // namespace zw_bench
