/*
 * Builds a pen from a figure's line type and, on request, selects it into a surface.
 */
#include "abutment/model/text/pen_selection.h"

namespace abutment {

graphics::Pen MakeFigurePen(int lineType, int width, graphics::Colour colour) {
    graphics::Pen pen;
    pen.colour = colour;
    switch (lineType) {
        case 1: pen.style = graphics::LineStyle::DashDot; break;
        case 2: pen.style = graphics::LineStyle::Dash; break;
        case 3: pen.style = graphics::LineStyle::Dot; break;
        // Any number other than 1 to 3 lands here, so an unknown type still gives a solid line.
        // The width argument is used in this case only.
        default:
            pen.style = graphics::LineStyle::Solid;
            pen.width = width;
            break;
    }
    return pen;
}

graphics::Pen SelectNewPen(graphics::DrawingSurface& surface, int lineType, int width, graphics::Colour colour) {
    const graphics::Pen pen = MakeFigurePen(lineType, width, colour);
    surface.SetPen(pen);
    return pen;
}

}  // namespace abutment
