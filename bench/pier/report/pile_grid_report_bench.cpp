// The report of a pier on 100 × 100 piles: the pile fixture with its pile layout grown to 100 rows of
// 100 piles each way (one corner pile left out, 9,999 piles) and every level-1 and level-2 case's pile
// reactions grown with it (each pile taking the case's first reaction), paginated as a print run does
// (no page drawn).
//  - pier/report/piles_100x100/footing_level2: the footing's level-2 chapter in detail, the chapter
//    whose pile-reaction tables the result pane paginates when its first item is selected;
//  - pier/report/piles_100x100/whole_report: every chapter in detail.
// Fitting a run of table rows to a page must count the pile rows beyond a section once per run, not
// once per row count tried (that walked every pile of the foundation hundreds of times a page).

#include "bench/pier/pier_bench_scope.h"
#include "bench/pier/report/pile_fixture_pagination.h"
#include "bench/support/bench_table.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/fixtures/report_fixtures.h"

#include <memory>
#include <string>

namespace zw_bench {

namespace {

constexpr int kFootingLevel2Chapter = 7;
constexpr int kRows = 100;

// The reactions of one case for the grown layout: every pile takes the case's first reaction.
bool GrowReactions(CPileReactRoot* reactions, const pier::CTarvoPileArrangement& piles, int direction) {
    if (reactions == nullptr) return true;
    CPileReactInfo first;
    if (reactions->GetReact(0, 0, first) == 0) return false;
    reactions->MatchArrangement(&piles, direction);
    for (int row = 0; row < reactions->GetRowCount(); ++row)
        for (int index = 0; index < reactions->GetReactCount(row); ++index) reactions->SetReact(row, index, first);
    return true;
}

bool GrowPiles(pier::CVelquinDoc& doc) {
    pier::CTarvoPCalc& model = doc.GetModel();
    pier::CTarvoPileArrangement& piles = model.GetPileArrangement();
    for (int axis = 0; axis < 2; ++axis) {
        piles.SetRowCount(axis, kRows);
        for (int row = 0; row < kRows; ++row) {
            piles.SetRowPosition(axis, row, -0.5 * 0.1 * (kRows - 1) + 0.1 * row);
        }
    }
    // One corner pile left out: the grid is no longer regular, so every pile beyond a section is an
    // entry of its own (the rows of the reaction tables run to thousands a case).
    piles.SetAllPresent();
    piles.TogglePile(kRows - 1, kRows - 1);
    piles.CountPiles();
    int grown = 0;
    for (int direction = 0; direction < 2; ++direction) {
        for (int j = 0; j < model.GetSafetyResultCount(direction); ++j) {
            CTarvoSafetyBase* result = model.GetSafetyResult(direction, j);
            if (result == nullptr || !GrowReactions(result->GetPileReactRoot(), piles, direction)) return false;
            ++grown;
        }
        for (std::ptrdiff_t c = 0; CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(direction, c); ++c) {
            if (!GrowReactions(eqCase->GetPileReactRoot(), piles, direction)) return false;
            ++grown;
        }
    }
    return grown > 0;
}

void PileGridReport(benchmark::State& state, bool wholeReport) {
    PierBenchScope scope;
    auto doc = std::make_unique<pier::CVelquinDoc>();
    if (!report_fixtures::Open(report_fixtures::Fixture::PileSi4, *doc)) {
        state.SkipWithError("the pile fixture could not be opened");
        return;
    }
    if (wholeReport) {
        report_fixtures::SelectWholeReport(*doc);
    } else {
        SelectChapterInDetail(*doc, kFootingLevel2Chapter);
    }
    if (!GrowPiles(*doc)) {
        state.SkipWithError("the pile reactions could not be grown to 100 x 100 piles");
        return;
    }
    // The footing chapter alone has 6,109 pages.
    const int pages = PaginatePileFixture(*doc);
    if (pages < 1000) {
        state.SkipWithError("the 100 x 100 piles do not give the pages of their reaction tables");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(PaginatePileFixture(*doc));
    state.counters["pages"] = pages;
}

void FootingLevel2Chapter(benchmark::State& state) { PileGridReport(state, false); }
void WholeReport(benchmark::State& state) { PileGridReport(state, true); }

[[maybe_unused]] const bool registered =
    (Register("pier/report/piles_100x100/footing_level2", FootingLevel2Chapter),
     Register("pier/report/piles_100x100/whole_report", WholeReport), true);

}  // namespace

}  // namespace zw_bench
