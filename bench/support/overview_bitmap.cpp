/*
 * Paints a figure onto a bitmap through a metric drawing surface, with a tracing surface put in
 * front of it when a trace is wanted. Ground, font and figure use the same surface.
 */
#include "bench/support/overview_bitmap.h"

#include "common/graphics/wx/wx_drawing_surface.h"

#include <optional>

#include <wx/dcmemory.h>

namespace zw_bench {

namespace {

constexpr int kPixelsPerInch = 96;

}  // namespace

int DrawOverviewOnBitmap(wxBitmap& bitmap, const OverviewFigure& figure, TracedOverview* trace) {
    wxMemoryDC memory(bitmap);
    graphics::WxDrawingSurface device(memory, graphics::MapMode::LoMetric, kPixelsPerInch);
    device.SetDeviceOrigin({0, kOverviewHeight});
    std::optional<TracingSurface> tracing;
    if (trace != nullptr) tracing.emplace(device);
    graphics::DrawingSurface& surface = tracing ? static_cast<graphics::DrawingSurface&>(*tracing) : device;
    // At 96 dpi and 254 units per inch, 900 by 700 pixels put this corner near (2381, 1852); the
    // conversion needs the origin set above.
    const graphics::Point topRight = device.ToLogical({kOverviewWidth, 0});
    const graphics::Rect area{0, topRight.y, topRight.x, 0};
    surface.FillRectangle(area, {255, 255, 255});
    graphics::Font font;
    font.face = "ＭＳ ゴシック";
    font.height = 28;
    font.weight = 400;
    surface.SetFont(font);
    const int drawn = figure(surface, area);
    if (trace != nullptr) *trace = {tracing->Drawing(), tracing->Pictures()};
    return drawn;
}

}  // namespace zw_bench
