// Every calculation of a realistic abutment, run again as the menus run them one after the other
// (the saved fixture abutments, bench/abutment/saved_abutment_runs.h): stability, the parapet with
// its fall-prevention device, the wall, the footing at level 1 and level 2, quantities and cost, the
// engineer's answers in the bar dialogs scripted as the fixtures' builder scripts them. Each run
// must succeed without a message; the saved results are what it writes again.

#include "bench/abutment/saved_abutment_runs.h"
#include "bench/support/bench_table.h"

#include <string>

namespace zw_bench {

namespace {

void MenuCalculations(benchmark::State& state, const SavedAbutment& abutment) {
    BenchScope scope;
    abutment::CTamsoloDoc doc;
    if (!saved_abutments::Open(abutment.fixture, doc)) {
        state.SkipWithError("the saved abutment could not be opened");
        return;
    }
    std::string why;
    if (!saved_abutments::Recalculate(doc, &why) || scope.MessageShown()) {
        state.SkipWithError(("the calculations of the saved abutment refused: " + why).c_str());
        return;
    }
    for (auto _ : state)
        if (!saved_abutments::Recalculate(doc, &why)) {
            state.SkipWithError(("a calculation refused: " + why).c_str());
            return;
        }
}

[[maybe_unused]] const bool registered = [] {
    for (const SavedAbutment& abutment : kSavedAbutments)
        Register(std::string("abutment/calculations/every_menu_") + abutment.suffix,
                 [&abutment](benchmark::State& state) { MenuCalculations(state, abutment); });
    return true;
}();

}  // namespace

}  // namespace zw_bench
