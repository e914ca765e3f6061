#pragma once
// The structure overview as both programs' structure views paint it, onto a memory bitmap of
// 900 × 700 pixels at 96 dpi: 0.1 mm units, y upward from the bottom-left corner, the white ground,
// the view's font. Only the figure differs between the programs, so each passes its own drawing.

#include "bench/support/tracing_surface.h"
#include "common/graphics/surface/drawing_surface.h"

#include <functional>
#include <vector>

#include <wx/bitmap.h>

namespace zw_bench {

constexpr int kOverviewWidth = 900;
constexpr int kOverviewHeight = 700;

// One drawing of the overview as the tracing surface kept it, for the bare loop to draw again.
struct TracedOverview {
    std::vector<Drawn> drawn;
    std::vector<graphics::Image> pictures;
};

// The program's figure drawn into the whole area (logical units); what the figure returns.
using OverviewFigure = std::function<int(graphics::DrawingSurface& surface, const graphics::Rect& area)>;

// What the structure view does in its paint handler, on the bitmap; traced when asked. The
// figure's own result.
int DrawOverviewOnBitmap(wxBitmap& bitmap, const OverviewFigure& figure, TracedOverview* trace = nullptr);

}  // namespace zw_bench
