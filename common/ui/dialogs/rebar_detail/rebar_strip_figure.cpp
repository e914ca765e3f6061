/*
 * Draws one face of a section as a strip: the concrete near its surface, its bars at their cover,
 * the neighbouring faces' bars at both ends and the side names in a band. DrawFaceStrip first
 * settles the font, since the band's height depends on it, then the scale and depth, and stores
 * them in a StripFrame that places the bars. Top and left faces have the band above and depth
 * running downward; the other two are turned over. The concrete is drawn larger than the frame,
 * and the clip rectangle cuts it off.
 */
#include "common/ui/dialogs/rebar_detail/rebar_strip_figure.h"

#include "common/graphics/surface/drawing_surface.h"
#include "common/rc/section/rc_base.h"
#include "common/ui/dialogs/rebar_detail/rebar_face_presenter.h"
#include "common/ui/dialogs/rebar_detail/rebar_figure_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rebardetail {

using graphics::Point;

namespace {

constexpr double kLineHeightMillimetres = 2.8222;  // when the font's measures cannot be read
constexpr int kRingGap = 6;

// Where things lie: scale, the face's surface line and the band of the names.
struct StripFrame {
    double s = 0.0;       // logical units per section length unit
    double depth = 0.0;   // D, the depth shown
    int x0 = 0;           // the face's centre
    int y0 = 0;           // its surface line
    bool bandOnTop = true;
    int left = 0;         // the concrete's ends
    int right = 0;
    // A point at coordinate along the face and depth below the surface.
    Point At(double coordinate, double below) const {
        // Length and depth are truncated apart from the origin, so bars at +c and -c lie equally
        // far from x0.
        const int t = TruncUnits(s * below);
        return {TruncUnits(coordinate * s) + x0, bandOnTop ? y0 - t : y0 + t};
    }
};

// The neighbouring face's bars near one end: drawn at that end, at their depth below this face.
void DrawNeighbourBars(graphics::DrawingSurface& surface, const StripFrame& frame, const FaceSetup& setup,
                       const CRcSteelBarRectangleLevel2& neighbour, bool atStart) {
    const int endX = atStart ? frame.left : frame.right;
    const int direction = atStart ? 1 : -1;
    const double halfAcross = setup.across / 2.0;
    // Bars beyond this coordinate lie within the depth shown. With across = 200 and a depth of 30,
    // c = 70, so the high end takes coordinates above 70 and the low end those below -70.
    const double c = halfAcross - frame.depth;
    // The neighbour's bars near this face: its high end for the top and the right face, its low end
    // for the bottom and the left face.
    const bool highEnd = setup.face == kFaceUpper || setup.face == kFaceRight;
    for (int k = 0; k < neighbour.GetLayerCount(); ++k) {
        const CRcSteelBarSuitePosition& layer = *neighbour.GetLayer(k);
        if (!(layer.GetBarArea() > 0.0)) continue;
        const int radius = BarRadiusUnits(layer.GetBarArea(), frame.s, 2);
        // The neighbour's cover runs along this strip, inward from its end; its position along its
        // own face becomes the depth here.
        const int x = endX + direction * TruncUnits(frame.s * layer.GetCover());
        const int count = layer.GetBarCount();
        for (int n = 0; n < count; ++n) {
            // Counting starts at the end nearest this face, and the first bar too deep ends the
            // layer. This relies on bar positions rising with the index.
            const double coordinate = layer.GetBarPosition(highEnd ? count - 1 - n : n);
            if (highEnd ? !(coordinate > c) : !(coordinate < -c)) break;
            const double below = highEnd ? halfAcross - coordinate : coordinate + halfAcross;
            const int t = TruncUnits(frame.s * below);
            DrawBarDisc(surface, {x, frame.bandOnTop ? frame.y0 - t : frame.y0 + t}, radius);
        }
    }
}

}  // namespace

void DrawFaceStrip(graphics::DrawingSurface& surface, int width, int height, const FaceSetup& setup,
                   const CRcSteelBarRectangleLevel2& layout) {
    graphics::SurfaceStateKeeper keeper(surface);
    const int W = std::abs(width);
    const int H = std::abs(height);
    surface.FillRectangle(graphics::Rect{0, H, W, 0}, kFigureWhite);
    surface.SetClipRect(graphics::Rect{0, H, W, 0});

    const double millimetresPerUnit = graphics::GetMillimetresPerUnit(surface);
    // Units per millimetre, 10 when the surface gives no usable measure; its whole part serves as
    // the side margin.
    const double u = millimetresPerUnit > 0.0 ? 1.0 / millimetresPerUnit : 10.0;
    const int iu = TruncUnits(u);
    surface.SetFont(graphics::Font{kStripFontFace, 100, kStripFontHeight});
    const auto metrics = surface.GetFontMetrics();
    const double h = metrics ? metrics->height + metrics->externalLeading : kLineHeightMillimetres * u;
    const int t = TruncUnits(1.5 * h);

    StripFrame frame;
    frame.bandOnTop = setup.face == kFaceUpper || setup.face == kFaceLeft;
    const double L = setup.length;
    const double P = setup.across;
    double D = 1.5 * layout.GetMaxLayerCover();
    // Half as much again as the deepest cover is shown; without a positive cover, a tenth of the
    // section's extent across the face.
    if (!(D > 0.0)) D = 0.1 * P;
    const double A = H - t;
    const double sY = A / D;
    // A face without length puts no limit on the width scale, so the height decides.
    const double sX = L > 0.0 ? (W - 2 * iu) / L : 1e20;
    double s = sY;
    if (sY > sX) {
        s = sX;
        // When the length limits the scale, the spare height shows more depth, up to half the
        // section. With A = 300, D = 15, L = 100, P = 100 and 1000 usable units, sY = 20 and sX =
        // 10, so s = 10 and D = min(30, 50) = 30.
        D = std::min(A / sX, P / 2.0);
    }
    // A frame lower than the text band makes A negative and ends here, as do infinite and NaN
    // results. The clip is lifted on this way out too.
    if (!(s > 0.0) || !std::isfinite(s) || !std::isfinite(D)) {
        surface.ResetClip();
        return;
    }
    frame.s = s;
    frame.depth = D;
    // Centres the scaled length between the margins: W = 1020, iu = 10 and s * L = 1000 give 0 +
    // 500 + 10 = 510.
    frame.x0 = (W - 2 * iu - TruncUnits(s * L)) / 2 - TruncUnits(-0.5 * s * L) + iu;
    frame.y0 = frame.bandOnTop ? TruncUnits(s * D) : H - TruncUnits(s * D);
    const int halfLength = TruncUnits(0.5 * s * L);
    frame.left = frame.x0 - halfLength;
    frame.right = frame.x0 + halfLength;

    // The concrete: only the face's end corners show.
    const int g = TruncUnits(setup.cornerRadius * s);
    surface.SetPen(graphics::Pen{kFigureBlack});
    surface.SetBrush(graphics::Brush{kFigureConcrete, graphics::FillStyle::Solid});
    // Twice the visible depth puts the far corners outside the clip: y0 = 300 gives a reach of 600
    // and a far edge at -300. The 2 * g keeps a large corner from being flattened by the height
    // limit in DrawRoundedRectangle.
    const int reach = frame.bandOnTop ? std::max(2 * frame.y0, 2 * g) : std::max(2 * (H - frame.y0), 2 * g);
    DrawRoundedRectangle(surface, frame.left, frame.y0, frame.right,
                         frame.bandOnTop ? frame.y0 - reach : frame.y0 + reach, 2 * g, 2 * g);

    surface.SetBrush(graphics::Brush{kFigureBlack, graphics::FillStyle::Solid});
    // Neighbours are drawn before the face's own bars, so red discs cover black ones where they
    // meet.
    if (setup.startNeighbour != nullptr) DrawNeighbourBars(surface, frame, setup, *setup.startNeighbour, true);
    if (setup.endNeighbour != nullptr) DrawNeighbourBars(surface, frame, setup, *setup.endNeighbour, false);

    for (int k = 0; k < layout.GetLayerCount(); ++k) {
        const CRcSteelBarSuitePosition& layer = *layout.GetLayer(k);
        if (!(layer.GetBarArea() > 0.0)) continue;
        const int w = BarRadiusUnits(layer.GetBarArea(), s, 3);
        for (int j = 0; j < layer.GetBarCount(); ++j) {
            const Point centre = frame.At(layer.GetBarPosition(j), layer.GetCover());
            // Pen and brush are set again for the bar because a ring around the one before leaves
            // the pen black.
            surface.SetPen(graphics::Pen{kFigureBar});
            surface.SetBrush(graphics::Brush{kFigureBar, graphics::FillStyle::Solid});
            DrawBarDisc(surface, centre, w);
            // FirstCount and StartNumber count bars from 1 while j starts at 0: with 2 and 9 in a
            // layer of 10, indices 0, 1, 8 and 9 get rings.
            const bool counted = j < layer.GetFirstCount() || j >= layer.GetStartNumber() - 1;
            if (layer.IsRangeOn() != 0 && counted) {
                surface.SetPen(graphics::Pen{kFigureBlack});
                DrawRing(surface, centre, w + kRingGap);
            }
        }
    }

    surface.SetTextColour(kFigureBlack);
    // The y of the text's upper edge, centred in the band: t = 60 and h = 40 give H - 10 for a
    // band on top and 50 for one at the bottom.
    const int textTop = frame.bandOnTop ? H - TruncUnits((t - h) / 2.0) : TruncUnits(h + (t - h) / 2.0);
    surface.DrawText(setup.startSideName, {iu, textTop});
    // The width is measured in the font set above, so that the name ends at the right margin.
    const int endWidth = surface.GetTextExtent(setup.endSideName).width;
    surface.DrawText(setup.endSideName, {W - iu - endWidth, textTop});
    surface.ResetClip();
}

}  // namespace rebardetail
