/*
 * Draws a fixed plan sketch in picture pixels, in which only the column's outline depends on the
 * argument. Positions are derived from the footing's box and the two centres, so the axes, names
 * and offset dimensions follow when those are changed. The entered offsets play no part in it.
 */
#include "pier/ui/dialogs/structure/pictures/column_plan_picture.h"

#include "pier/ui/dialogs/structure/column_center_presenter.h"
#include "pier/ui/dialogs/structure/pictures/picture_canvas.h"

namespace pier::ui::pictures {

void DrawColumnPlan(graphics::DrawingSurface& surface, bool circle) {
    PictureCanvas c(surface, ColumnCenterPresenter::kPictureWidth, ColumnCenterPresenter::kPictureHeight);
    // The footing, its centre, and the column's centre 24 pixels towards the end side and 14 towards Y(+).
    const int left = 48, right = 202, top = 32, bottom = 122;
    // Gives the footing centre (125, 77) and the column centre (149, 63); y grows downwards, so
    // towards Y(+) means subtracting.
    const int fx = (left + right) / 2, fy = (top + bottom) / 2;
    const int cx = fx + 24, cy = fy - 14;
    c.Box(left, top, right, bottom);
    if (circle) c.Ellipse(cx - 15, cy - 15, cx + 16, cy + 16, {190, 190, 190});
    else c.Box(cx - 17, cy - 12, cx + 18, cy + 13, {190, 190, 190});
    // The axes through the footing centre.
    c.CentreLine(left - 8, fy, right + 8, fy);
    c.CentreLine(fx, top - 8, fx, bottom + 6);
    c.Arrow(right + 4, fy, right + 12, fy);
    c.Arrow(fx, top - 4, fx, top - 12);
    c.CentredText(fx, 4, "Y(+)");
    c.CentredText(fx, bottom + 8, "Y(−)");
    c.RightText(left - 4, fy - PictureCanvas::kTextHeight - 2, "X(−)");
    c.Text(right + 4, fy - PictureCanvas::kTextHeight - 2, "X(+)");
    c.RightText(left - 2, fy + 3, "起点側");
    c.Text(right + 3, fy + 3, "終点側");
    // The centres, named.
    c.Line(cx - 4, cy, cx + 5, cy);
    c.Line(cx, cy - 4, cx, cy + 5);
    c.Line(cx + 3, cy - 3, cx + 16, cy - 16);
    c.Text(cx + 17, cy - 24, "柱中心");
    c.Line(fx - 3, fy + 3, fx - 30, fy + 30);
    c.RightText(fx - 14, fy + 32, "フーチング中心");
    // The offsets.
    const int xLine = fy + 12;
    // The extension line ends 3 pixels below the dimension line at y = 89, on which X spans 125 to
    // 149.
    c.Line(cx, cy + 5, cx, xLine + 3);
    c.DimensionH(fx, cx, xLine, "X", LabelAt::After);
    // At x = 179 the line clears the column, which ends by 167, and stays inside the footing's
    // edge at 202.
    const int yLine = cx + 30;
    c.Line(cx + 19, cy, yLine + 3, cy);
    c.Line(fx + 2, fy, yLine + 3, fy);
    c.DimensionV(yLine, fy, cy, "Y", LabelAt::Right);
}

}  // namespace pier::ui::pictures
