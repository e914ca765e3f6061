// The whole level-2 check of the fixture pier's column (the level-2 tests' column: 10 m high, 20
// divisions, a 1500 × 1200 mm section): both directions, both sides and both ground-motion types,
// eight results, run as the column dialog runs it, on its worker thread without a window.

#include "bench/support/bench_table.h"
#include "pier/calc/column/level2/column_level2_check.h"
#include "pier/calc/column/level2/column_level2_fixture.h"
#include "pier/calc/progress/calc_progress.h"
#include "pier/model/column/pier_column_info.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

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
    test_support::GlobalsScope keep;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    const pier::CTarvoStructPier pier = column_level2_test::Pier();
    pier::CPierColumnInfo column;
    column_level2_test::GiveColumn(column);
    column_level2_test::StubLoads loads;
    pier::calc::ColumnLevel2Check check{pier, column, loads};
    for (auto _ : state) {
        pier::calc::CalcProgress progress;
        if (pier::calc::RunColumnLevel2Check(check, progress) == 0) {
            state.SkipWithError(("the level-2 check failed at " + check.FailedCase()).c_str());
            return;
        }
    }
    if (PresentResults(column) != 8 || !messages.Shown().empty())
        state.SkipWithError("the level-2 check left results out or showed a message");
}

// Under 20 ms per run: the engineer waits behind its progress dialog.
[[maybe_unused]] const bool registered =
    (RegisterWithLimit("pier/level2_column_check/fixture_pier", Level2ColumnCheck, 20e-3), true);

}  // namespace

}  // namespace zw_bench
