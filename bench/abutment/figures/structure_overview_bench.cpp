// The structure overview of the saved fixture abutments (bench/abutment/saved_abutment_runs.h)
// drawn onto a memory bitmap of 900 × 700 pixels at 96 dpi as the structure view paints it at its
// first zoom (0.1 mm units, y upward from the bottom-left corner, the white ground, the view's font,
// the whole structure fitted to the area). The yardstick draws the same texts, lines and polygons,
// traced from one drawing of the program's, onto the same bitmap by a bare loop of the DC's calls.

#include "abutment/figures/structure/structure_figure.h"
#include "bench/abutment/saved_abutment_runs.h"
#include "bench/support/bare_replay.h"
#include "bench/support/bench_output.h"
#include "bench/support/bench_table.h"
#include "bench/support/drawn_label.h"
#include "bench/support/gui_session.h"
#include "bench/support/overview_bitmap.h"

#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace zw_bench {

namespace {

// The program's structure overview at the view's first zoom: 1 when the structure was drawn, 0 when
// the failure text was shown.
int DrawOverview(abutment::CTamsoloDoc& doc, wxBitmap& bitmap, TracedOverview* trace = nullptr) {
    return DrawOverviewOnBitmap(
        bitmap,
        [&doc](graphics::DrawingSurface& surface, const graphics::Rect& area) {
            return abutment::figures::DrawStructureOverview(surface, area, doc.GetModel(),
                                                            {area.right, area.top - area.bottom});
        },
        trace);
}

struct OverviewRun {
    BenchScope scope;
    abutment::CTamsoloDoc doc;
    wxBitmap bitmap;
    TracedOverview traced;
    std::string error;

    explicit OverviewRun(const SavedAbutment& abutment) {
        if (!HasGui()) {
            error = NoDisplayMessage();
            return;
        }
        if (!saved_abutments::Open(abutment.fixture, doc)) {
            error = "the saved abutment could not be opened";
            return;
        }
        bitmap.Create(kOverviewWidth, kOverviewHeight, 24);
        const int drawn = DrawOverview(doc, bitmap, &traced);
        const DrawnCounts counts = CountDrawn(traced.drawn);
        if (drawn == 0 || counts.lines == 0 || scope.MessageShown())
            error = "the structure overview of the saved abutment is not drawn";
    }
};

void Overview(benchmark::State& state, const SavedAbutment& abutment) {
    OverviewRun run(abutment);
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    for (auto _ : state) DrawOverview(run.doc, run.bitmap);
    if (const auto output = OutputFolder())
        run.bitmap.SaveFile((*output / ("abutment_overview_" + std::string(abutment.suffix) + ".png")).string(),
                            wxBITMAP_TYPE_PNG);
    state.SetLabel(DrawnLabel(CountDrawn(run.traced.drawn)));
}

void OverviewBaseline(benchmark::State& state, const SavedAbutment& abutment) {
    OverviewRun run(abutment);
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    for (auto _ : state) {
        wxMemoryDC memory(run.bitmap);
        ReplayOntoDc(memory, run.traced.drawn, run.traced.pictures);
    }
}

// At most twice the bare loop, as the pier's overview; on the wall clock (a font the toolkit asks
// the display about waits for the display server).
[[maybe_unused]] const bool registered = [] {
    for (const SavedAbutment& abutment : kSavedAbutments)
        RegisterWithBaseline(
            std::string("abutment/structure_overview/memory_bitmap_") + abutment.suffix,
            [&abutment](benchmark::State& state) { Overview(state, abutment); },
            [&abutment](benchmark::State& state) { OverviewBaseline(state, abutment); }, 2.0, Clock::Wall);
    return true;
}();

}  // namespace

}  // namespace zw_bench
