// The whole level-2 check of a pier column from the model root, as the column dialog runs it on its
// worker thread (here without a window): the small pier of the calculation tests with the column of
// the level-2 runs (1.2 × 1.5 m, 6 m high, 20 divisions), its dead loads and step earth pressure
// from the model; both directions, both sides and both ground-motion types, eight results of 21
// points.

#include "bench/pier/pier_bench_scope.h"
#include "bench/support/bench_table.h"
#include "pier/calc/column/level2/model_level2_fixture.h"
#include "pier/model/column/pier_column_info.h"

#include <string>

namespace zw_bench {

namespace {

int PresentResults(pier::CPierColumnInfo& column) {
    int n = 0;
    for (int a = 0; a < 2; ++a)
        for (int s = 0; s < 2; ++s)
            for (int t = 0; t < 2; ++t) n += column.GetLevel2Result(a, s, t)->m_bPresent;
    return n;
}

void Level2ColumnCheck(benchmark::State& state) {
    PierBenchScope scope;
    pier::CTarvoPCalc model;
    pier_calc_test::PrepareLevel2Model(model);
    pier_calc_test::NarrowTheColumn(model);
    pier::CPierColumnInfo& column = model.GetColumnInfo();
    column_level2_test::GiveColumn(column);
    std::string failed;
    for (auto _ : state) {
        if (model.RunColumnLevel2Check(column, nullptr, &failed) == 0) {
            state.SkipWithError(("the level-2 check failed at " + failed).c_str());
            return;
        }
    }
    if (PresentResults(column) != 8 || scope.MessageShown())
        state.SkipWithError("the level-2 check left results out or showed a message");
}

// Under 10 ms per run: the engineer waits behind its progress dialog. On the wall clock: the
// sections run on several threads, whose processor times add up.
[[maybe_unused]] const bool registered =
    (RegisterWithLimit("pier/level2_column_check/fixture_pier", Level2ColumnCheck, 10e-3, Clock::Wall), true);

}  // namespace

}  // namespace zw_bench
