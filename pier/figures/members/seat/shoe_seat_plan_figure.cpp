/*
 * Draws a plan of the cap beam, the column and the bearing seats, scaled to fit the frame.
 * DrawShoeSeatPlanFigure loads the figure model, prepares the frame, then stores its own scale in
 * the shared figure context, where DrawColumnPlanOutline reads it; the scale therefore has to be
 * set before the column is drawn. Lengths are measured from the column centre (x0, y0), and later
 * items are painted over earlier ones.
 */
#include "pier/figures/members/seat/shoe_seat_plan_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/globals.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/members/footing/plan_marks.h"
#include "pier/figures/members/member_frame.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/seat/pier_shoe_seat_info.h"
#include "pier/model/seat/shoe_seat_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>

namespace pier::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::ToCoordinate;

constexpr graphics::Colour kSeatBlue{0, 0, 255};
constexpr int kNameBoxWidth = 200;

}  // namespace

// Uses the scale already in the figure context, so the caller sets that first. The caller's pen is
// put back before returning.
void DrawColumnPlanOutline(graphics::DrawingSurface& surface, int centreX, int centreY) {
    const graphics::Pen previous = surface.GetPen();
    surface.SetPen(OutlinePen());
    const StructureDims d = ReadStructureDims();
    ColumnPlanMark mark;
    mark.shape = d.circular;
    mark.centreX = centreX;
    mark.centreY = centreY;
    mark.widthX = d.L3;
    mark.widthY = d.B3;
    mark.radius = d.B3 / 2.0;
    DrawColumnPlanShape(surface, mark, graphics::GetFigureContext().scale);
    surface.SetPen(previous);
}

void DrawShoeSeatPlanFigure(const CTarvoPCalc& model, graphics::DrawingSurface& surface, const graphics::Rect& frame,
                            const CPierShoeSeatInfo& seats, int printing) {
    const graphics::SurfaceStateKeeper keep(surface);
    LoadFigureModel(model);
    const graphics::Size size = BeginMemberFigure(surface, frame);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const int W = size.width, H = size.height, h = c.lineHeight;
    const int m = printing != 0 ? Mm(0.5) : std::max(Mm(0.5), 3);
    const StructureDims d = ReadStructureDims();
    // Extents left and right of the column centre and half the extent across the beam, taking
    // whichever of beam and column reaches further. With B1 = 2 and B3 = 2.5, y is 1.25 and the
    // column still fits.
    const double a = std::max(d.L1L, d.L3 / 2.0), b = std::max(d.L1R, d.L3 / 2.0);
    const double y = std::max(d.B1 / 2.0, d.B3 / 2.0);
    // The smaller scale makes the plan fit both ways. Two text rows with their margins are
    // reserved above the plan and two below it, for the seat names and the side names.
    c.scale = std::min((W - 2 * m) / (a + b), (H - 4 * (m + h)) / (2.0 * y));
    const double s = c.scale;
    // Stops on a zero, negative, NaN or infinite scale, as from a frame too small for its margins
    // or from a plan with no extent, before coordinates are computed from it.
    if (!(s > 0.0) || !std::isfinite(s)) return;
    // The plan is centred as a whole, so the column centre lies off the middle when a and b
    // differ. With W = 400, m = 3, a = 4, b = 2 and s = 50, the spare space at the left is (394 -
    // 300) / 2 = 47 and x0 = 3 + 47 + 200 = 250; the plan runs from 50 to 350.
    const int x0 = m + (W - 2 * m - ToCoordinate((a + b) * s)) / 2 + ToCoordinate(s * a);
    const int y0 = ToCoordinate(y * s) + 2 * (m + h) + (H - ToCoordinate(2.0 * y * s) - 4 * (m + h)) / 2;
    const graphics::Colour leaderColour = printing != 0 ? kFigureBlack : kSeatBlue;

    surface.SetPen(CentreLinePen());
    DrawFigureLine(surface, 0, y0, W, y0);
    DrawFigureLine(surface, x0, 0, x0, H);
    DrawColumnPlanOutline(surface, x0, y0);
    surface.SetPen(OutlinePen());
    const int xl = x0 - ToCoordinate(d.L1L * s), xr = x0 + ToCoordinate(d.L1R * s);
    const int yt = y0 + ToCoordinate(d.B1 / 2.0 * s), yb = y0 - ToCoordinate(d.B1 / 2.0 * s);
    DrawFigureRectangle(surface, xl, yb, xr, yt);
    if (d.HT > 0.0 && (d.topShape == 1 || d.topShape == 2)) {
        // BT is measured from the lower edge of the plan for shape 1 and from the upper edge for
        // shape 2. With B1 = 2 and BT = 0.5 the line lies at -0.5 or at +0.5 from the centre line.
        const double at = d.topShape == 1 ? d.BT - d.B1 / 2.0 : d.B1 / 2.0 - d.BT;
        DrawFigureLine(surface, xl, y0 + ToCoordinate(at * s), xr, y0 + ToCoordinate(at * s));
    }

    surface.SetPen(ThinPen());
    const int planTop = y0 + ToCoordinate(y * s), planBottom = y0 - ToCoordinate(y * s);
    graphics::DrawFigureTextInBox(surface, {x0 - kNameBoxWidth / 2, planBottom - 2 * m - h}, {kNameBoxWidth, h}, "起点側", 4);
    graphics::DrawFigureTextInBox(surface, {x0 - kNameBoxWidth / 2, planTop + 2 * (m + h)}, {kNameBoxWidth, h}, "終点側", 4);

    if (seats.m_nPositionRule == 0) {
        // A negative beam length on either side replaces the bearing lines with one red line along
        // the beam's axis.
        if (d.L1L < 0.0 || d.L1R < 0.0) {
            surface.SetPen(OutlinePen(kFigureRed));
            DrawFigureLine(surface, 0, y0, W, y0);
        } else {
            surface.SetPen(graphics::Pen{kSeatBlue, 0, graphics::LineStyle::Dot});
            const CPierBeamInfo& beamInfo = model.GetBeamInfo();
            for (int line = 0; line < seats.GetLineCount() && line < 2; ++line) {
                // A line without load positions is left out, but the loop goes on, since the
                // second line may have some.
                if (model.GetShoeLoadPositions(line).GetCount() == 0) continue;
                const double at = line == 0 ? beamInfo.m_superload.m_dY1 : beamInfo.m_superload.m_dY2;
                const int yLine = y0 + ToCoordinate(at * s);
                DrawFigureLine(surface, xl, yLine, xr, yLine);
            }
        }
    }

    // Seat widths are stored in a smaller unit than the plan's: 500 becomes 0.5 with the factor
    // 0.001, and 50 becomes 0.5 with 0.01. Seat positions and edge distances are multiplied by the
    // scale directly and must not be given this factor.
    const double toMetres = g_UnitSystem != 0 ? 0.001 : 0.01;
    const int dot = Mm(1.2) / 2;
    for (int line = 0; line < CPierShoeSeatInfo::kLineCount; ++line) {
        // The first null seat ends a line, whereas a seat out of use is skipped and the ones after
        // it are still drawn.
        for (std::ptrdiff_t k = 0; const CShoeSeatInfo* seat = seats.GetShoeSeat(line, k); ++k) {
            if (seat->m_bCalc == 0) continue;
            const int cx = x0 + ToCoordinate(seat->m_dX * s), cy = y0 + ToCoordinate(seat->m_dY * s);
            // These stay zero for a point seat, so both of its leaders start at the seat centre.
            int hx = 0, hy = 0;
            if (seat->m_nShoeType != 1) {
                hx = ToCoordinate(seat->m_dLh * toMetres * s / 2.0);
                hy = ToCoordinate(seat->m_dLv * toMetres * s / 2.0);
                const graphics::Point corners[] = {{cx - hx, cy + hy}, {cx + hx, cy + hy}, {cx + hx, cy - hy}, {cx - hx, cy - hy}};
                surface.SetPen(ThinPen());
                graphics::FillFigurePolygon(surface, corners, kFigureGrey);
            }
            // An upper seat's leaders start at its top corners and run down, a lower seat's start
            // at its bottom corners and run up. The name is written beyond the plan on the side
            // the leaders head for.
            const bool upper = seat->m_bSideFlag != 0;
            const int cornerY = upper ? cy + hy : cy - hy;
            const int down = upper ? -1 : 1;
            // The same distance is used along x and y, which gives the 45 degrees. For an upper
            // seat at (200, 100) with hx = 15, hy = 10 and el = 30, the left leader goes from
            // (185, 110) to (155, 80).
            const int el = ToCoordinate(seat->m_dEdgeLeft0 * s), er = ToCoordinate(seat->m_dEdgeRight0 * s);
            surface.SetPen(ThinPen(leaderColour));
            DrawFigureLine(surface, cx - hx, cornerY, cx - hx - el, cornerY + down * el);
            DrawFigureLine(surface, cx + hx, cornerY, cx + hx + er, cornerY + down * er);
            surface.SetPen(ThinPen());
            const int nameTop = upper ? planBottom - m : planTop + m + h;
            graphics::DrawFigureTextInBox(surface, {cx - kNameBoxWidth / 2, nameTop}, {kNameBoxWidth, h}, seat->m_strName, 4);
            surface.SetPen(ThinPen(kFigureRed));
            // Painted last so that the grey rectangle and the leaders do not cover the dot.
            graphics::FillFigureCircle(surface, cx, cy, dot, kFigureRed);
        }
    }
}

}  // namespace pier::figures
