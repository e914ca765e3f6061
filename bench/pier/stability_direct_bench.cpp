// The stability calculation of a direct foundation and its checks for every load case of both
// directions, through the model root's operations as the stability form calls them, on the small
// pier of the calculation tests (three load cases, the seismic one with and without buoyancy: six results).

#include "bench/pier/pier_bench_scope.h"
#include "bench/support/bench_table.h"
#include "pier/calc/stability/stability_fixture.h"
#include "pier/model/tarvo_pcalc.h"

namespace zw_bench {

namespace {

void StabilityDirect(benchmark::State& state) {
    PierBenchScope scope;
    pier::CTarvoPCalc model;
    pier_calc_test::PrepareStability(model);
    for (auto _ : state) {
        if (model.CalcStability() == 0 || model.CheckDirectFoundation() == 0) {
            state.SkipWithError("the stability check of the direct foundation failed");
            return;
        }
    }
    if (model.GetSafetyResultCount(0) == 0 || model.GetSafetyResultCount(1) == 0 || scope.MessageShown())
        state.SkipWithError("the stability check left a direction without results or showed a message");
}

[[maybe_unused]] const bool registered = (Register("pier/stability_direct/all_cases", StabilityDirect), true);

}  // namespace

}  // namespace zw_bench
