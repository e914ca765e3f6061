#include "pier/ui/dialogs/structure/pictures/pier_elevation_picture.h"

#include "pier/ui/dialogs/structure/column_dimension_presenter.h"
#include "pier/ui/dialogs/structure/hollow_dimension_presenter.h"
#include "pier/ui/dialogs/structure/pictures/picture_canvas.h"

namespace pier::ui::pictures {

namespace {

// Levels of the elevation (y, pixels from the top), the same in both views.
constexpr int kB1Line = 15;      // the beam top's dimension
constexpr int kBTLine = 29;      // the raised part's width
constexpr int kRaisedTop = 33;   // top of the raised part
constexpr int kBeamTop = 43;
constexpr int kH1Bottom = 59;    // foot of the beam's straight part
constexpr int kH2Bottom = 75;    // foot of the haunch
constexpr int kFootingTop = 136;

// Half widths of one view: beam top, haunch foot, column; the overhangs of an asymmetric beam.
struct ViewWidths {
    int top;
    int foot;
    int column;
    int left;   // from the centre line to the left end of the top
    int right;  // to the right end
};

// The hollow of the hollow dialog's picture (its larger column) or a plain one (dashed, unlabelled).
struct HollowOutline {
    int top, bottom, taper;  // levels and the tapers' height
    int upper, middle, lower;  // half widths
};

void DrawHollow(PictureCanvas& c, int cx, const HollowOutline& h) {
    const Point points[] = {{cx - h.upper, h.top},         {cx + h.upper, h.top},
                            {cx + h.middle, h.top + h.taper}, {cx + h.middle, h.bottom - h.taper},
                            {cx + h.lower, h.bottom},      {cx - h.lower, h.bottom},
                            {cx - h.middle, h.bottom - h.taper}, {cx - h.middle, h.top + h.taper},
                            {cx - h.upper, h.top}};
    for (std::size_t i = 0; i + 1 < std::size(points); ++i)
        c.DashedLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
}

// The beam and column of one view; `raised` draws the raised part over the whole top (right view) or
// over its side's end (left view, `raisedSide`).
void DrawBody(PictureCanvas& c, int cx, const ViewWidths& w, const ElevationPicture& p, bool alongAxis) {
    const int left = cx - w.left, right = cx + w.right;
    c.Area({{left, kBeamTop}, {right, kBeamTop}, {right, kH1Bottom}, {cx + w.foot, kH2Bottom},
            {cx - w.foot, kH2Bottom}, {left, kH1Bottom}});
    if (p.raisedSide != 0) {
        if (alongAxis) {
            const int width = (right - left) / 3;
            if (p.raisedSide == 1) c.Box(left, kRaisedTop, left + width, kBeamTop);
            else c.Box(right - width, kRaisedTop, right, kBeamTop);
        } else {
            c.Box(left, kRaisedTop, right, kBeamTop);
        }
    }
    c.Box(cx - w.column, kH2Bottom, cx + w.column, kFootingTop);
    if (p.circle) {
        // The round column's shading.
        c.Line(cx - w.column / 2, kH2Bottom + 2, cx - w.column / 2, kFootingTop - 2);
        c.Line(cx + w.column / 2, kH2Bottom + 2, cx + w.column / 2, kFootingTop - 2);
    }
    if (!p.symmetric && !alongAxis) c.CentreLine(cx, kB1Line - 5, cx, kFootingTop + 4);
}

// The top of a view: where the outline of the top ends on the dimension's side.
int TopOf(const ElevationPicture& p, bool raisedHere) { return p.raisedSide != 0 && raisedHere ? kRaisedTop : kBeamTop; }

void LabelBodyAlongAxis(PictureCanvas& c, int cx, const ViewWidths& w, const ElevationPicture& p) {
    const int left = cx - w.left, right = cx + w.right;
    // Widths: B1 over the top, BT over the raised part, B2 at the haunch's foot, B3 (D) on the column.
    c.Line(left, TopOf(p, p.raisedSide == 1) - 2, left, kB1Line - 3);
    c.Line(right, TopOf(p, p.raisedSide == 2) - 2, right, kB1Line - 3);
    c.DimensionH(left, right, kB1Line, "B1");
    if (p.raisedSide != 0) {
        const int width = (right - left) / 3;
        const int from = p.raisedSide == 1 ? left : right - width;
        c.Line(from + (p.raisedSide == 1 ? width : 0), kRaisedTop - 2, from + (p.raisedSide == 1 ? width : 0),
               kBTLine - 3);
        c.DimensionH(from, from + width, kBTLine, "BT");
    }
    const int b2Line = kH2Bottom + 8;
    c.Line(cx - w.foot, kH2Bottom + 2, cx - w.foot, b2Line + 3);
    c.Line(cx + w.foot, kH2Bottom + 2, cx + w.foot, b2Line + 3);
    c.DimensionH(cx - w.foot, cx + w.foot, b2Line, "B2", LabelAt::After);
    const int b3Line = p.hollow ? kFootingTop - 10 : kFootingTop - 18;
    c.DimensionH(cx - w.column, cx + w.column, b3Line, p.circle ? "D" : "B3");
    // Heights: H (and HT over it on the start side) on the left, H1, H2 (and HT) on the right.
    const int hx = left - 14;
    c.Line(left - 2, kBeamTop, hx - 3, kBeamTop);
    c.DimensionV(hx, kBeamTop, kFootingTop, "H");
    const int rx = right + 10;
    c.Line(right + 2, kH1Bottom, rx + 3, kH1Bottom);
    c.Line(cx + w.foot + 2, kH2Bottom, rx + 3, kH2Bottom);
    c.Line(right + 2, kBeamTop, rx + 3, kBeamTop);
    c.DimensionV(rx, kBeamTop, kH1Bottom, "H1", LabelAt::Right);
    c.DimensionV(rx, kH1Bottom, kH2Bottom, "H2", LabelAt::Right);
    if (p.raisedSide == 1) {
        c.Line(left - 2, kRaisedTop, hx - 3, kRaisedTop);
        c.DimensionV(hx, kRaisedTop, kBeamTop, "HT");
    } else if (p.raisedSide == 2) {
        c.Line(right + 2, kRaisedTop, rx + 3, kRaisedTop);
        c.DimensionV(rx, kRaisedTop, kBeamTop, "HT", LabelAt::Right);
    }
}

void LabelBodyAcross(PictureCanvas& c, int cx, const ViewWidths& w, const ElevationPicture& p) {
    const int left = cx - w.left, right = cx + w.right;
    const int top = TopOf(p, true);
    c.Line(left, top - 2, left, kB1Line - 3);
    c.Line(right, top - 2, right, kB1Line - 3);
    if (p.symmetric) {
        c.DimensionH(left, right, kB1Line, "L1");
    } else {
        c.DimensionH(left, cx, kB1Line, "L1L");
        c.DimensionH(cx, right, kB1Line, "L1R");
    }
    const int l2Line = kH2Bottom + 8;
    c.Line(cx - w.foot, kH2Bottom + 2, cx - w.foot, l2Line + 3);
    c.Line(cx + w.foot, kH2Bottom + 2, cx + w.foot, l2Line + 3);
    c.DimensionH(cx - w.foot, cx + w.foot, l2Line, "L2", LabelAt::After);
    if (!p.circle) c.DimensionH(cx - w.column, cx + w.column, p.hollow ? kFootingTop - 10 : kFootingTop - 18, "L3");
}

// The hollow dialog: the hollow's heights on the left view's sides and its widths inside it.
void LabelHollow(PictureCanvas& c, int cx, const ViewWidths& w, const HollowOutline& h, bool alongAxis,
                 const ElevationPicture& p) {
    const char* middle = alongAxis ? (p.circle ? "DV" : "BV") : "LV";
    const char* upper = alongAxis ? (p.circle ? "DVA" : "BVA") : "LVA";
    const char* lower = alongAxis ? (p.circle ? "DVB" : "BVB") : "LVB";
    c.DimensionH(cx - h.upper, cx + h.upper, h.top + 2, upper, LabelAt::Below);
    c.DimensionH(cx - h.middle, cx + h.middle, (h.top + h.bottom) / 2 + 8, middle);
    c.DimensionH(cx - h.lower, cx + h.lower, h.bottom - 2, lower);
    if (!alongAxis) return;
    const int hx = cx - w.left - 10;
    c.Line(cx - w.left - 2, kBeamTop, hx - 3, kBeamTop);
    c.Line(cx - h.upper - 2, h.top, hx - 3, h.top);
    c.Line(cx - h.lower - 2, h.bottom, hx - 3, h.bottom);
    c.DimensionV(hx, kBeamTop, h.top, "YV");
    c.DimensionV(hx, h.top, h.bottom, "HV");
    const int rx = cx + w.column + 6;
    c.Line(cx + h.middle + 2, h.top + h.taper, rx + 3, h.top + h.taper);
    c.Line(cx + h.middle + 2, h.bottom - h.taper, rx + 3, h.bottom - h.taper);
    c.Line(cx + w.column + 2, h.top, rx + 3, h.top);
    c.Line(cx + w.column + 2, h.bottom, rx + 3, h.bottom);
    c.DimensionV(rx, h.top, h.top + h.taper, "HVA", LabelAt::Right);
    c.DimensionV(rx, h.bottom - h.taper, h.bottom, "HVB", LabelAt::Right);
}

}  // namespace

ElevationPicture ElevationOf(const ColumnDimensionPresenter& d) {
    return {d.IsRaised() ? (d.TopShape() == 2 ? 2 : 1) : 0, d.IsSymmetric(), d.IsCircle(), d.IsHollow(), false};
}

ElevationPicture ElevationOf(const HollowDimensionPresenter& d) {
    const int top = d.TopShape();
    return {top == 1 || top == 2 ? top : 0, true, d.IsCircle(), true, true};
}

void DrawPierElevation(graphics::DrawingSurface& surface, const ElevationPicture& p) {
    const bool hollowDialog = p.hollowDimensions;
    const int width = hollowDialog ? HollowDimensionPresenter::kPictureWidth : ColumnDimensionPresenter::kPictureWidth;
    PictureCanvas c(surface, width, ColumnDimensionPresenter::kPictureHeight);
    const int leftCentre = hollowDialog ? 70 : 80;
    const int rightCentre = hollowDialog ? 180 : 222;
    const ViewWidths along = hollowDialog ? ViewWidths{45, 36, 30, 45, 45} : ViewWidths{37, 27, 18, 37, 37};
    ViewWidths across = hollowDialog ? ViewWidths{56, 40, 30, 56, 56} : ViewWidths{56, 30, 18, 56, 56};
    if (!p.symmetric) {
        across.left = 48;
        across.right = 68;
    }
    DrawBody(c, leftCentre, along, p, true);
    DrawBody(c, rightCentre, across, p, false);
    // The footing top, the base line of both views; the narrower picture names it below the line.
    c.Ground(2, width - 2, kFootingTop);
    const int baseLabel = hollowDialog ? kFootingTop + 7 : kFootingTop - PictureCanvas::kTextHeight - 2;
    c.RightText(width - 2, baseLabel, "ﾌｰﾁﾝｸﾞ天端");
    c.CentredText(leftCentre, kFootingTop + 7, "橋軸方向");
    c.CentredText(rightCentre, kFootingTop + 7, "直角方向");
    if (hollowDialog) {
        const HollowOutline hollow{kH2Bottom + 5, kFootingTop - 4, 10, 13, 20, 15};
        DrawHollow(c, leftCentre, hollow);
        if (!p.circle) DrawHollow(c, rightCentre, hollow);
        LabelHollow(c, leftCentre, along, hollow, true, p);
        if (!p.circle) LabelHollow(c, rightCentre, across, hollow, false, p);
        else DrawHollow(c, rightCentre, hollow);
        return;
    }
    if (p.hollow) {
        const HollowOutline hollow{kH2Bottom + 13, kFootingTop - 24, 5, 8, 11, 8};
        DrawHollow(c, leftCentre, hollow);
        DrawHollow(c, rightCentre, hollow);
    }
    LabelBodyAlongAxis(c, leftCentre, along, p);
    LabelBodyAcross(c, rightCentre, across, p);
}

}  // namespace pier::ui::pictures
