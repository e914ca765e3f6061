#include "pier/ui/dialogs/loads/pictures/load_pictures.h"

#include "pier/ui/dialogs/structure/pictures/picture_canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pier::ui::pictures {

namespace {

constexpr graphics::Colour kLoadRed{255, 0, 0};
constexpr graphics::Colour kLoadYellow{255, 255, 0};

enum class Form { VerticalConcentrated, HorizontalConcentrated, Moment, HorizontalDistributed, VerticalOnColumn, VerticalOnFooting };

// Selects the red pen for the loads and gives the ink back afterwards.
class RedPen {
public:
    explicit RedPen(PictureCanvas& c) : surface_(c.Surface()), previous_(surface_.GetPen()) {
        surface_.SetPen(graphics::Pen{kLoadRed, 0, graphics::LineStyle::Solid});
    }
    ~RedPen() { surface_.SetPen(previous_); }
    RedPen(const RedPen&) = delete;
    RedPen& operator=(const RedPen&) = delete;

private:
    graphics::DrawingSurface& surface_;
    graphics::Pen previous_;
};

// The column on a footing that steps up from the left: where things are, in pixels.
struct Pier {
    int left, right, bottom, lowTop, highTop, stepX;
    int columnLeft, columnRight, columnTop;
    int CentreX() const { return (columnLeft + columnRight) / 2; }
};

Pier DrawPier(PictureCanvas& c, int margin, int columnTop) {
    const int w = c.Width(), h = c.Height();
    Pier p;
    p.left = margin;
    p.right = w - margin;
    p.bottom = h - margin;
    p.lowTop = p.bottom - std::max(5, h / 9);
    p.highTop = p.lowTop - std::max(3, h / 18);
    p.stepX = p.left + (p.right - p.left) / 4;
    const int half = std::max(5, w / 9);
    p.columnLeft = w / 2 - half;
    p.columnRight = w / 2 + half;
    p.columnTop = columnTop;
    c.Area({{p.left, p.bottom}, {p.right, p.bottom}, {p.right, p.highTop}, {p.stepX, p.highTop}, {p.stepX, p.lowTop},
            {p.left, p.lowTop}});
    c.Box(p.columnLeft, p.columnTop, p.columnRight, p.highTop);
    c.CentreLine(p.CentreX(), p.columnTop - 3, p.CentreX(), p.bottom + 2);
    return p;
}

// A trapezoid of intensity from w1 at `from` to w2 at `to` along one side of a base line, with red
// arrows towards the base. Horizontal: the base is the vertical line x = base (the load stands to its
// right and points left); else the base is the horizontal line y = base (the load stands above and
// points down).
void DistributedLoad(PictureCanvas& c, bool horizontal, int base, int from, int to, int w1, int w2) {
    std::vector<Point> area;
    if (horizontal) area = {{base, from}, {base + w1, from}, {base + w2, to}, {base, to}};
    else area = {{from, base}, {from, base - w1}, {to, base - w2}, {to, base}};
    c.Area(area, kLoadYellow);
    RedPen red(c);
    const int steps = std::max(2, std::abs(to - from) / 7);
    for (int i = 0; i <= steps; ++i) {
        const int along = from + (to - from) * i / steps;
        const int size = w1 + (w2 - w1) * i / steps;
        if (size < 4) continue;
        if (horizontal) c.Arrow(base + size, along, base + 1, along);
        else c.Arrow(along, base - size, along, base - 1);
    }
}

void MomentArc(PictureCanvas& c, int x, int y, int radius) {
    RedPen red(c);
    c.Surface().DrawArc({x - radius, y - radius, x + radius + 1, y + radius + 1}, {x + radius, y}, {x - radius, y});
    // The head at the end of the arc, turning counter-clockwise (downwards on the left).
    c.Line(x - radius, y, x - radius - 3, y - 4);
    c.Line(x - radius, y, x - radius + 3, y - 4);
}

void DrawAnyload(PictureCanvas& c, Form form, bool labelled) {
    const int w = c.Width();
    const int margin = labelled ? 8 : 3;
    const Pier p = DrawPier(c, margin, labelled ? c.Height() / 5 : c.Height() / 6);
    const int cx = p.CentreX();
    switch (form) {
    case Form::VerticalConcentrated: {
        const int x = p.columnRight - 3, y = p.columnTop;
        {
            RedPen red(c);
            c.Arrow(x, y - (labelled ? 18 : 9), x, y - 1);
        }
        if (labelled) {
            c.Text(x + 3, y - 20, "V");
            c.DimensionH(cx, x, p.bottom - 2, "X", LabelAt::Above);
            c.DimensionV(p.right - 4, p.highTop, y, "Y", LabelAt::Left);
        }
        break;
    }
    case Form::HorizontalConcentrated: {
        const int y = (p.columnTop + p.highTop) / 2 - 4;
        {
            RedPen red(c);
            c.Arrow(p.columnRight + (labelled ? 22 : 12), y, p.columnRight + 1, y);
        }
        if (labelled) {
            c.Text(p.columnRight + 10, y - 14, "H");
            c.DimensionV(p.right - 4, p.highTop, y, "Y", LabelAt::Left);
        }
        break;
    }
    case Form::Moment: {
        const int x = cx + (p.columnRight - cx) / 2, y = (p.columnTop + p.highTop) / 2;
        MomentArc(c, x, y, labelled ? 9 : 5);
        if (labelled) {
            c.Text(x + 11, y - 16, "M");
            c.DimensionH(cx, x, p.bottom - 2, "X", LabelAt::Above);
            c.DimensionV(p.right - 4, p.highTop, y, "Y", LabelAt::Left);
        }
        break;
    }
    case Form::HorizontalDistributed: {
        const int y1 = p.highTop - (labelled ? 10 : 5), y2 = p.columnTop + (labelled ? 12 : 6);
        DistributedLoad(c, true, p.columnRight, y1, y2, labelled ? 18 : 9, labelled ? 8 : 4);
        if (labelled) {
            c.Text(p.columnRight + 20, y1 - 6, "W1");
            c.Text(p.columnRight + 10, y2 - 13, "W2");
            c.DimensionV(p.right - 4, p.highTop, y1, "Y1", LabelAt::Left);
            c.DimensionV(p.right - 4, y1, y2, "Y2", LabelAt::Left);
        }
        break;
    }
    case Form::VerticalOnColumn: {
        // A vertical load spread over the height Y2, at the distance X from the column's centre.
        const int x = p.columnRight - (labelled ? 4 : 2);
        const int y1 = p.highTop - (labelled ? 10 : 5), y2 = p.columnTop + (labelled ? 10 : 5);
        const int band = labelled ? 14 : 7;
        c.Area({{x, y1}, {x + band, y1}, {x + band / 2, y2}, {x, y2}}, kLoadYellow);
        {
            RedPen red(c);
            for (int y = y2 + 3; y < y1 - 3; y += labelled ? 9 : 6) c.Arrow(x + band / 2, y - 3, x + band / 2, y + 3);
        }
        if (labelled) {
            c.Text(x + band + 2, y1 - 10, "W1");
            c.Text(x + band / 2 + 2, y2 - 13, "W2");
            c.DimensionH(cx, x, p.bottom - 2, "X", LabelAt::Above);
            c.DimensionV(p.right - 4, p.highTop, y1, "Y1", LabelAt::Left);
            c.DimensionV(p.right - 4, y1, y2, "Y2", LabelAt::Left);
        }
        break;
    }
    case Form::VerticalOnFooting: {
        const int x1 = p.columnRight + (labelled ? 3 : 2), x2 = p.right - (labelled ? 3 : 2);
        DistributedLoad(c, false, p.highTop, x1, x2, labelled ? 16 : 8, labelled ? 9 : 5);
        if (labelled) {
            c.Text(x1, p.highTop - 30, "W1");
            c.Text(x2 - 16, p.highTop - 24, "W2");
            c.DimensionH(cx, x1, p.bottom - 2, "X1", LabelAt::Above);
            c.DimensionH(x1, x2, p.highTop - 36, "X2", LabelAt::Above);
        }
        break;
    }
    }
    (void)w;
}

// The superstructure reactions at the top of the pier: the cap beam (or the column's top seen from the
// side) with V, H and M at the centre, or two bearings with their forces.
void DrawSuperload(PictureCanvas& c, bool bridgeAxis, bool perBearing) {
    const int w = c.Width(), h = c.Height();
    const int cx = w / 2;
    const int beamTop = 62, beamBottom = 86;
    const int beamHalf = bridgeAxis ? 34 : 62;
    const int columnHalf = bridgeAxis ? 20 : 24;
    c.Box(cx - columnHalf, beamBottom, cx + columnHalf, h - 14);
    c.Box(cx - beamHalf, beamTop, cx + beamHalf, beamBottom);
    c.CentreLine(cx, 10, cx, h - 10);
    c.Text(4, h - 13, bridgeAxis ? "起点側" : "左側");
    c.RightText(w - 4, h - 13, bridgeAxis ? "終点側" : "右側");
    RedPen red(c);
    if (!perBearing) {
        c.Arrow(cx, 24, cx, beamTop - 1);
        c.Text(cx + 4, 18, "V");
        c.Arrow(cx + 36, beamTop - 4, cx + 2, beamTop - 4);
        c.Text(cx + 26, beamTop - 18, "H");
        c.Surface().DrawArc({cx - 14, beamTop - 18, cx + 15, beamTop + 11}, {cx - 14, beamTop - 4}, {cx + 14, beamTop - 4});
        c.Text(cx - 26, beamTop - 26, "M");
        return;
    }
    // Two bearings at −X and +X; the horizontal force at the height Y above the top.
    const int offset = bridgeAxis ? 22 : 40;
    for (const int x : {cx - offset, cx + offset}) {
        c.Box(x - 5, beamTop - 6, x + 5, beamTop, graphics::Colour{160, 160, 160});
        c.Arrow(x, 30, x, beamTop - 7);
    }
    c.Text(cx - offset + 3, 24, "V1");
    c.Text(cx + offset + 3, 24, "V2");
    const int hy = beamTop - 14;
    c.Arrow(cx + offset + 26, hy, cx + offset + 6, hy);
    c.Text(cx + offset + 14, hy - 14, "H");
    c.Surface().SetPen(graphics::Pen{PictureCanvas::kInk, 0, graphics::LineStyle::Solid});
    c.DimensionH(cx, cx + offset, 8, "X", LabelAt::Below);
    c.DimensionV(w - 8, beamTop, hy, "Y", LabelAt::Left);
    c.Text(cx - 40, 0, "(-)");
    c.Text(cx + offset + 8, 0, "(+)");
}

}  // namespace

LoadPictureSize LoadPictureSizeOf(int bitmapId) {
    if (bitmapId >= 303 && bitmapId <= 308) return {79, 68};
    if (bitmapId >= 309 && bitmapId <= 314) return {119, 126};
    if (bitmapId == 165 || bitmapId == 168 || bitmapId == 301 || bitmapId == 302) return {150, 130};
    return {0, 0};
}

bool DrawLoadPicture(graphics::DrawingSurface& surface, int bitmapId) {
    const LoadPictureSize size = LoadPictureSizeOf(bitmapId);
    if (size.width == 0) return false;
    PictureCanvas canvas(surface, size.width, size.height);
    // The small and the large pictures of the forms 5, 1, 2, 3, 4, 0 in the numbers' order.
    static constexpr Form kForms[] = {Form::VerticalOnFooting, Form::HorizontalConcentrated, Form::Moment,
                                      Form::HorizontalDistributed, Form::VerticalOnColumn, Form::VerticalConcentrated};
    if (bitmapId >= 303 && bitmapId <= 308) DrawAnyload(canvas, kForms[bitmapId - 303], false);
    else if (bitmapId >= 309 && bitmapId <= 314) DrawAnyload(canvas, kForms[bitmapId - 309], true);
    else DrawSuperload(canvas, bitmapId == 165 || bitmapId == 168, bitmapId == 165 || bitmapId == 301);
    return true;
}

void DrawLoadPictureInFrame(graphics::DrawingSurface& surface, int bitmapId, int, int) {
    DrawLoadPicture(surface, bitmapId);
}

}  // namespace pier::ui::pictures
