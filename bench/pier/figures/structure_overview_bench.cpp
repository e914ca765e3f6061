// The structure overview of the direct-foundation report fixture (tests/fixtures/report/
// direct_si_ed4.zwd) drawn onto a memory bitmap of 900 × 700 pixels at 96 dpi as the structure view
// paints it (0.1 mm units, y upward from the bottom-left corner, the white ground, the view's font,
// the figure fitted to the area). The yardstick draws the same texts, lines and polygons, traced
// from one drawing of the program's, onto the same bitmap by a bare loop of the DC's calls.

#include "bench/pier/pier_bench_scope.h"
#include "bench/support/bare_replay.h"
#include "bench/support/bench_output.h"
#include "bench/support/bench_table.h"
#include "bench/support/drawn_label.h"
#include "bench/support/gui_session.h"
#include "bench/support/overview_bitmap.h"
#include "pier/figures/structure/structure_figure.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/fixtures/report_fixtures.h"

#include <algorithm>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace zw_bench {

namespace {

// The program's structure figure fitted to the area (its failure text is looked for in the trace).
void DrawOverview(pier::CVelquinDoc& doc, wxBitmap& bitmap, TracedOverview* trace = nullptr) {
    DrawOverviewOnBitmap(
        bitmap,
        [&doc](graphics::DrawingSurface& surface, const graphics::Rect& area) {
            pier::figures::DrawStructureFigure(doc.GetModel(), surface, area, {area.right, area.top});
            return 1;
        },
        trace);
}

struct OverviewRun {
    PierBenchScope scope;
    pier::CVelquinDoc doc;
    wxBitmap bitmap;
    TracedOverview traced;
    std::string error;

    OverviewRun() {
        if (!HasGui()) {
            error = NoDisplayMessage();
            return;
        }
        if (!report_fixtures::Open(report_fixtures::Fixture::DirectSi4, doc)) {
            error = "the report fixture could not be opened";
            return;
        }
        bitmap.Create(kOverviewWidth, kOverviewHeight, 24);
        DrawOverview(doc, bitmap, &traced);
        const DrawnCounts counts = CountDrawn(traced.drawn);
        const bool failed = std::any_of(traced.drawn.begin(), traced.drawn.end(), [](const Drawn& d) {
            return d.text == pier::figures::kStructureFigureFailure;
        });
        if (failed || counts.texts == 0 || counts.lines == 0 || scope.MessageShown())
            error = "the structure overview of the fixture is not drawn";
    }
};

void Overview(benchmark::State& state) {
    OverviewRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    for (auto _ : state) DrawOverview(run.doc, run.bitmap);
    if (const auto output = OutputFolder()) run.bitmap.SaveFile((*output / "overview.png").string(), wxBITMAP_TYPE_PNG);
    state.SetLabel(DrawnLabel(CountDrawn(run.traced.drawn)));
}

void OverviewBaseline(benchmark::State& state) {
    OverviewRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    for (auto _ : state) {
        wxMemoryDC memory(run.bitmap);
        ReplayOntoDc(memory, run.traced.drawn, run.traced.pictures);
    }
    if (const auto output = OutputFolder()) run.bitmap.SaveFile((*output / "overview_bare.png").string(), wxBITMAP_TYPE_PNG);
}

// At most twice the bare loop. On the wall clock: the bitmap's drawing is the process's own, but a
// font the toolkit asks the display about waits for the display server.
[[maybe_unused]] const bool registered =
    (RegisterWithBaseline("pier/structure_overview/memory_bitmap", Overview, OverviewBaseline, 2.0, Clock::Wall),
     true);

}  // namespace

}  // namespace zw_bench
