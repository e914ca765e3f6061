/*
 * Prepares the shared figure context for drawing in a frame and converts the frame's pixel size to
 * the 0.1 mm units that figures are laid out in.
 */
#include "common/ui/figure_frame/figure_frame.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/map_mode.h"

#include <cmath>
#include "platform/core/checked_integer.h"

namespace figureframe {

graphics::Font FrameFont() {
    graphics::Font font;
    font.face = kFrameFontFace;
    font.height = kFrameFontHeight;
    font.weight = 400;
    return font;
}

// Resets the context that all figures share, so offsets left by an earlier figure do not shift
// this one. The font is selected before the line height is taken, since that height depends on it.
int BeginFrameFigure(graphics::DrawingSurface& surface) {
    graphics::FigureContext& context = graphics::GetFigureContext();
    context.originX = 0;
    context.originY = 0;
    context.offsetX = 0;
    context.offsetY = 0;
    graphics::SetFigureScale(surface);
    surface.SetFont(FrameFont());
    graphics::SetFigureLineHeight(surface);
    return context.lineHeight;
}

graphics::Size FrameInsideUnits(int clientWidth, int clientHeight, int pixelsPerInch) {
    const int w = clientWidth - 2 * kFrameInsetPixels;
    const int h = clientHeight - 2 * kFrameInsetPixels;
    if (w <= 0 || h <= 0 || pixelsPerInch <= 0) return {};
    const double pixelsPerUnit = graphics::GetDevicePixelsPerLogicalUnit(graphics::MapMode::LoMetric, pixelsPerInch);
    if (!(pixelsPerUnit > 0.0)) return {};
    // At 96 pixels per inch a 202 × 102 client area leaves 200 × 100 pixels, which gives 529 × 264
    // units.
    return {platform::TruncateToInteger<int>(w / pixelsPerUnit), platform::TruncateToInteger<int>(h / pixelsPerUnit)};
}

}  // namespace figureframe
