/*
 * Keeps the shared state that places a figure on a surface and converts figure coordinates and
 * paper millimetres into the surface's units. An entry point selects its font, then calls
 * SetFigureScale and after it SetFigureLineHeight, whose fallback needs the scale just stored.
 * PlaceFigure sets only the offset and origin, so the scale and line height survive it.
 */
#include "common/graphics/figure/figure_context.h"

#include "common/graphics/surface/coordinates.h"

#include <stdexcept>
#include <thread>

namespace graphics {

namespace {

constexpr double kEightPointsInMm = 2.822222222222222;

}  // namespace

// The sign turns y and originY together but not offsetY, which is already in surface direction.
// With originY -400, offsetY 0 and ySign -1, y = 0 lands at 400 and y = 50 at 350, higher on the
// page.
Point FigureContext::ToSurface(int x, int y) const {
    const std::int64_t surfaceX = std::int64_t{offsetX} + originX + x;
    const std::int64_t surfaceY = std::int64_t{offsetY} + (std::int64_t{y} + originY) * ySign;
    return {SaturateCoordinate(surfaceX), SaturateCoordinate(surfaceY)};
}

int FigureContext::Mm(double mm) const { return ToCoordinate(unitsPerMm * mm); }

FigureContext& GetFigureContext() {
    static FigureContext context;
    // Initialised once, by the first call: whichever thread makes it is the drawing thread from
    // then on.
    static const std::thread::id drawingThread = std::this_thread::get_id();
    if (std::this_thread::get_id() != drawingThread)
        throw std::logic_error("the figure context is drawn on from the user-interface thread only");
    return context;
}

void SetFigureScale(const DrawingSurface& surface) {
    FigureContext& context = GetFigureContext();
    const double mmPerUnit = GetMillimetresPerUnit(surface);
    // Without a resolution the factor is 0 instead of a division by zero, and every length from Mm
    // becomes 0.
    context.unitsPerMm = mmPerUnit > 0.0 ? 1.0 / mmPerUnit : 0.0;
    context.ySign = IsYUp(surface.GetMapMode()) ? 1 : -1;
}

int MeasureFigureLineHeight(const DrawingSurface& surface, double unitsPerMm) {
    if (const auto metrics = surface.GetFontMetrics()) return metrics->height + metrics->externalLeading;
    return ToCoordinate(unitsPerMm * kEightPointsInMm);
}

Font ReportFigureFont(int height) {
    Font font;
    font.face = "ＭＳ　ゴシック";  // the face substitution maps it to the installed Gothic
    font.size = 80;
    font.height = height;
    font.weight = 400;
    return font;
}

void SetFigureLineHeight(const DrawingSurface& surface) {
    FigureContext& context = GetFigureContext();
    context.lineHeight = MeasureFigureLineHeight(surface, context.unitsPerMm);
}

void PlaceFigure(FigureContext& c, Point offset, const Rect& box, Size size) {
    c.offsetX = offset.x;
    c.offsetY = offset.y;
    c.originX = box.left;
    c.originY = box.top - size.height;
}

}  // namespace graphics
