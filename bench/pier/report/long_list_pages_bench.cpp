// Pages of long lists: the input chapter (§1 入力データ) of the pile fixture with its pile layout grown
// to 100 × 100 rows of 100 piles (10,000 piles) paginated in detail, against the same chapter of the
// fixture as it stands, run as many times as give the same number of pages. A page of the long list
// must cost at most twice a page of the fixture: fitting a run of rows to a page measures about one
// page's rows, never the whole rest of the list.

#include "bench/pier/pier_bench_scope.h"
#include "bench/support/bench_table.h"
#include "common/graphics/surface/recording_surface.h"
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
constexpr int kRows = 100;

bool OpenInputChapter(pier::CVelquinDoc& doc, bool grown) {
    if (!report_fixtures::Open(report_fixtures::Fixture::PileSi4, doc)) return false;
    PrintOrder& order = doc.GetModel().GetPrintOrder();
    order = PrintOrder();
    order.Select(kInputChapter);
    order.GetRecord(kInputChapter)->m_bDetail = 1;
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

// The chapter's pages, paginated as a print run does (no page drawn); 0 when the run fails.
int Paginate(pier::CVelquinDoc& doc) {
    auto driver = std::make_unique<pier::PierReportDriver>(doc);
    driver->SetDocumentNames({"/home/sekkei/pile_si_ed4.zwd", "pile_si_ed4.zwd", "P1橋脚"});
    graphics::RecordingSurface surface(graphics::MapMode::Text, 600);
    const report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PrintJob job;
    if (!driver->BeginPrinting(surface, device, job)) return 0;
    return driver->PageCount();
}

struct Documents {
    PierBenchScope scope;
    std::unique_ptr<pier::CVelquinDoc> grown = std::make_unique<pier::CVelquinDoc>();
    std::unique_ptr<pier::CVelquinDoc> fixture = std::make_unique<pier::CVelquinDoc>();
    int grownPages = 0, fixturePages = 0, repeats = 1;
    std::string error;
    Documents() {
        if (!OpenInputChapter(*grown, true) || !OpenInputChapter(*fixture, false)) {
            error = "the pile fixture could not be opened";
            return;
        }
        grownPages = Paginate(*grown);
        fixturePages = Paginate(*fixture);
        if (grownPages <= fixturePages || fixturePages <= 0) {
            error = "the grown pile layout gives no more pages than the fixture";
            return;
        }
        repeats = (grownPages + fixturePages - 1) / fixturePages;
    }
};

void LongPileList(benchmark::State& state) {
    Documents d;
    if (!d.error.empty()) {
        state.SkipWithError(d.error.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Paginate(*d.grown));
    state.counters["pages"] = d.grownPages;
}

// The fixture's chapter, as many times as give the long list's pages.
void FixtureInputChapter(benchmark::State& state) {
    Documents d;
    if (!d.error.empty()) {
        state.SkipWithError(d.error.c_str());
        return;
    }
    for (auto _ : state)
        for (int n = 0; n < d.repeats; ++n) benchmark::DoNotOptimize(Paginate(*d.fixture));
    state.counters["pages"] = d.fixturePages * d.repeats;
}

[[maybe_unused]] const bool registered =
    (RegisterWithBaseline("pier/report/input_10000_piles_per_page", LongPileList, FixtureInputChapter, 2.0), true);

}  // namespace

}  // namespace zw_bench
