// Pages of long lists, each paginated in detail against the same chapter of the fixture as it stands,
// run as many times as give the same number of pages:
//  - the input chapter (§1 入力データ) of the pile fixture with its pile layout grown to 100 × 100
//    rows of 100 piles (10,000 piles);
//  - the column's level-2 chapter of the pile fixture with 1,333 bars in every layer of every face of
//    its level-2 sections (the bar-position tables).
// A page of the long list must cost at most twice a page of the fixture: fitting a run of rows to a
// page measures about one page's rows, never the whole rest of the list.

#include "bench/pier/pier_bench_scope.h"
#include "bench/pier/report/pile_fixture_pagination.h"
#include "bench/support/bench_table.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "pier/model/column/level2/column_level2_sections.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/fixtures/report_fixtures.h"

#include <memory>
#include <string>

namespace zw_bench {

namespace {

constexpr int kInputChapter = 0;
constexpr int kColumnLevel2Chapter = 5;
constexpr int kRows = 100;
constexpr int kBarsPerFace = 1333;

bool OpenChapter(pier::CVelquinDoc& doc, int chapter) {
    if (!report_fixtures::Open(report_fixtures::Fixture::PileSi4, doc)) return false;
    SelectChapterInDetail(doc, chapter);
    return true;
}

// Every layer of every face of the level-2 sections holds 1,333 bars; false when no face has layers.
bool GrowBars(pier::CVelquinDoc& doc) {
    bool grown = false;
    const pier::CPierColumnInfo& column = doc.GetModel().GetColumnInfo();
    for (std::size_t n = 0; n < column.GetLevel2SectionCount(); ++n) {
        pier::CColumnSteelArrangeInfoLevel2* record = column.GetLevel2Section(static_cast<std::ptrdiff_t>(n));
        CRcBase* section = record != nullptr ? record->GetSection() : nullptr;
        if (section == nullptr) continue;
        for (int face = 0; face < 4; ++face) {
            CRcSteelBarDan* layout = section->GetBarLayout(face);
            if (layout == nullptr) continue;
            for (int layer = 0; layer < layout->GetLayerCount(); ++layer) {
                if (CRcSteelBarInfo* bars = layout->GetLayer(layer)) {
                    bars->SetBarCount(kBarsPerFace);
                    grown = true;
                }
            }
        }
    }
    return grown;
}

bool OpenInputChapter(pier::CVelquinDoc& doc, bool grown) {
    if (!OpenChapter(doc, kInputChapter)) return false;
    if (!grown) return true;
    pier::CTarvoPileArrangement& piles = doc.GetModel().GetPileArrangement();
    for (int axis = 0; axis < 2; ++axis) {
        piles.SetRowCount(axis, kRows);
        for (int row = 0; row < kRows; ++row) {
            piles.SetRowPosition(axis, row, -0.5 * 2.5 * (kRows - 1) + 2.5 * row);
            piles.SetPileCountInRow(axis, row, kRows);
        }
    }
    return piles.GetRowCount(0) == kRows && piles.GetRowCount(1) == kRows;
}

struct Documents {
    PierBenchScope scope;
    std::unique_ptr<pier::CVelquinDoc> grown = std::make_unique<pier::CVelquinDoc>();
    std::unique_ptr<pier::CVelquinDoc> fixture = std::make_unique<pier::CVelquinDoc>();
    int grownPages = 0, fixturePages = 0, repeats = 1;
    std::string error;
    explicit Documents(bool columnBars) {
        const bool opened = columnBars ? OpenChapter(*grown, kColumnLevel2Chapter) && GrowBars(*grown) &&
                                             OpenChapter(*fixture, kColumnLevel2Chapter)
                                       : OpenInputChapter(*grown, true) && OpenInputChapter(*fixture, false);
        if (!opened) {
            error = "the pile fixture could not be opened or grown";
            return;
        }
        grownPages = PaginatePileFixture(*grown);
        fixturePages = PaginatePileFixture(*fixture);
        if (grownPages <= fixturePages || fixturePages <= 0) {
            error = "the grown pile layout gives no more pages than the fixture";
            return;
        }
        repeats = (grownPages + fixturePages - 1) / fixturePages;
    }
};

void LongList(benchmark::State& state, bool columnBars) {
    Documents d(columnBars);
    if (!d.error.empty()) {
        state.SkipWithError(d.error.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(PaginatePileFixture(*d.grown));
    state.counters["pages"] = d.grownPages;
}

// The fixture's chapter, as many times as give the long list's pages.
void FixtureChapter(benchmark::State& state, bool columnBars) {
    Documents d(columnBars);
    if (!d.error.empty()) {
        state.SkipWithError(d.error.c_str());
        return;
    }
    for (auto _ : state)
        for (int n = 0; n < d.repeats; ++n) benchmark::DoNotOptimize(PaginatePileFixture(*d.fixture));
    state.counters["pages"] = d.fixturePages * d.repeats;
}

void LongPileList(benchmark::State& state) { LongList(state, false); }
void FixtureInputChapter(benchmark::State& state) { FixtureChapter(state, false); }
void LongBarList(benchmark::State& state) { LongList(state, true); }
void FixtureColumnLevel2Chapter(benchmark::State& state) { FixtureChapter(state, true); }

[[maybe_unused]] const bool registered =
    (RegisterWithBaseline("pier/report/input_10000_piles_per_page", LongPileList, FixtureInputChapter, 2.0),
     RegisterWithBaseline("pier/report/column_level2_1333_bars_per_page", LongBarList, FixtureColumnLevel2Chapter, 2.0),
     true);

}  // namespace

}  // namespace zw_bench
