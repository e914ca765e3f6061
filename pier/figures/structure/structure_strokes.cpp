#include "pier/figures/structure/structure_strokes.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/lines/device_lines.h"

namespace pier::figures {

graphics::Pen OutlinePen(graphics::Colour colour) {
    return graphics::MakeLinePen(0, graphics::GetFigureContext().Mm(0.2), colour);
}

graphics::Pen ThinPen(graphics::Colour colour) { return graphics::MakeLinePen(0, 0, colour); }

graphics::Pen DottedPen() { return graphics::MakeLinePen(3, 0, kFigureBlack); }

graphics::Pen CentreLinePen() { return graphics::MakeLinePen(1, 0, kFigureBlack); }

void FigurePath::LineTo(int x, int y) {
    graphics::DrawFigureLine(surface_, x_, y_, x, y);
    x_ = x;
    y_ = y;
}

bool DimensionChain::Link(int x, int y, double length) {
    if (!(length > 0.0)) return false;
    graphics::DrawFigureDimensionValue(surface_, free_, side_, x, y, length, horizontal_, std::nullopt, 0,
                                       graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd);
    return true;
}

void ExtensionAcross(graphics::DrawingSurface& surface, int y, int x1, int x2) { graphics::DrawFigureLine(surface, x1, y, x2, y); }

void ExtensionUp(graphics::DrawingSurface& surface, int x, int y1, int y2) { graphics::DrawFigureLine(surface, x, y1, x, y2); }

}  // namespace pier::figures
