#pragma once
// The picture of the column position dialog: the footing in plan with its start and end sides, the
// footing centre and the column centre (a rectangular or circular column) with the offsets X and Y
// between them, and the axes X(+), X(−), Y(+), Y(−) (250 × 153 pixels).

namespace graphics {
class DrawingSurface;
}

namespace pier::ui::pictures {

void DrawColumnPlan(graphics::DrawingSurface& surface, bool circle);

}  // namespace pier::ui::pictures
