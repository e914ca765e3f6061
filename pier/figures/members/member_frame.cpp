/*
 * Sets up the shared figure context for a member figure and holds small drawing helpers that work
 * in its coordinates. BeginMemberFigure has to run before Mm and the line height are used, since
 * both depend on the surface and font it prepares.
 */
#include "pier/figures/members/member_frame.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/text/text_format.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/structure/structure_strokes.h"

#include <cstdlib>

namespace pier::figures {

graphics::Size BeginMemberFigure(graphics::DrawingSurface& surface, const graphics::Rect& frame, bool selectFont) {
    graphics::FigureContext& c = graphics::GetFigureContext();
    graphics::SetFigureScale(surface);
    c.offsetX = frame.left;
    c.offsetY = frame.top;
    c.originX = 0;
    // The frame's bottom edge is figure y 0: top − bottom where the surface's y grows downward.
    c.originY = graphics::SaturateCoordinate((std::int64_t{frame.bottom} - frame.top) * c.ySign);
    if (selectFont) surface.SetFont(graphics::CreateFigureFont(8.0, 0.0));
    surface.SetTextBackground(std::nullopt);
    // Comes after the font selection because the line height is that of the font then in force.
    graphics::SetFigureLineHeight(surface);
    return {std::abs(frame.right - frame.left), std::abs(frame.bottom - frame.top)};
}

graphics::Size BeginPierFigure(const CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& box) {
    LoadFigureModel(model);
    // The size is taken before left and top are cleared. Right and bottom keep their values, so a
    // box from 10 to 110 returns a width of 100 but still has right = 110.
    const graphics::Size size = BeginMemberFigure(surface, box);
    box.left = 0;
    box.top = 0;
    return size;
}

void DrawFigureRectangle(graphics::DrawingSurface& surface, int x1, int y1, int x2, int y2) {
    // Ends on its starting corner, which closes the outline.
    FigurePath path(surface, x1, y1);
    path.LineTo(x2, y1);
    path.LineTo(x2, y2);
    path.LineTo(x1, y2);
    path.LineTo(x1, y1);
}

// For example, 1.25 gives "1250".
std::string MillimetreText(double metres) { return FormatNumberTrimmed("%10.0f", metres * 1000.0); }

void DrawBreakLine(graphics::DrawingSurface& surface, int leftX, int rightX, int middleX, int y, int rise) {
    const int u = Mm(1.0);
    FigurePath path(surface, leftX - u, y);
    path.LineTo(middleX - u, y);
    path.LineTo(middleX - u, y + rise);
    path.LineTo(middleX + u, y - rise);
    path.LineTo(middleX + u, y);
    path.LineTo(rightX + u, y);
}

int Mm(double mm) { return graphics::GetFigureContext().Mm(mm); }

}  // namespace pier::figures
