/*
 * Draws the force-displacement graph of one column check result: the axes, the line through the
 * labelled states, then the ticks. The texts beside the plot are measured first, and what they
 * leave of the frame gives the two scales that place the curve's points and the ticks from the
 * origin (x0, y0). States are read from the result by index, and the design code edition decides
 * which are shown. Displacements are converted to the displayed unit before scaling, so the plot
 * and its labels use the same numbers.
 */
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_measures.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "pier/figures/members/level2/level2_curves.h"
#include "pier/figures/members/member_frame.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/column/level2/column_level2_result.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace pier::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::DrawFigureTextOriented;
using graphics::ToCoordinate;

// The formats of the curve's labels by the unit system.
struct CurveFormats {
    // Members are initialised in declaration order, so si must stay first: the ones below read it.
    // A displacement of 0.0523 m is shown as 52.30 in SI and as 0.05230 otherwise.
    bool si = g_UnitSystem != 0;
    double factor = si ? 1000.0 : 1.0;  // displacements shown in mm (SI) or m
    const char* force = si ? "%8.1f" : "%8.2f";
    const char* displacement = si ? "%8.2f" : "%8.5f";
    const char* displacementTick = si ? "%8.0f" : "%8.2f";
    const char* forceTick = "%8.0f";
};

// A labelled point of the curve.
struct CurveState {
    // The index into the result's states. At most one of the flags below is set for a state; they
    // choose where its letter and captions stand.
    int record = 0;
    const char* letter = "";
    const char* force = "";         // "Ｐc =%s" ("ＰcE =%s" with the eccentric moment)
    const char* displacement = "";  // "δc =%s"
    bool labelsAbove = false;
    bool cracking = false;
    bool ultimate = false;
};

// Replaces only the first "%s" and does no printf formatting, so the value must arrive already
// formatted. A caption without the mark comes back unchanged.
std::string FillCaption(const char* caption, const std::string& value) {
    std::string text = caption;
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace

void DrawLoadDisplacementCurve(graphics::DrawingSurface& surface, const graphics::Rect& frame,
                               const CColumnLevel2Result& result) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginMemberFigure(surface, frame);
    const int W = size.width, H = size.height;
    const int h = graphics::GetFigureContext().lineHeight;
    const CurveFormats fmt;
    const auto& states = result.m_states;
    // With the eccentric moment the curve starts at δ0 under no horizontal force and each state stands at
    // the force that reaches it with the eccentric moment acting, (M − M0)/y: the capacities the check
    // judges (ＰuE), labelled with their "E"; without it at M/y.
    const bool eccentric = result.m_bEccentricPresent != 0;
    const auto P = [&](int k) {
        const CColumnLV2MomentResult& state = states[static_cast<std::size_t>(k)];
        return eccentric ? state.m_dP : state.m_dPWithoutMe;
    };
    const auto d = [&](int k) { return states[static_cast<std::size_t>(k)].m_dDelta * fmt.factor; };

    // All states count here, also those the edition does not show. Starting from 0 means that
    // forces without a positive value leave 0, which the scale test below catches.
    double largest = 0.0;
    for (int k = 0; k < CColumnLevel2Result::kStates; ++k) largest = std::max(largest, P(k));
    // The ultimate state lies at the right end of the plot with its captions to the right of it,
    // so the width of its force caption is kept free there.
    const int pw = surface.GetTextExtent(FillCaption(eccentric ? "ＰuE =%s" : "Ｐu =%s", FormatNumber(fmt.force, P(3)))).width;
    const int tw = surface.GetTextExtent(FormatNumberTrimmed("%20.0f", largest)).width;
    const int Wp = W - tw - pw - Mm(2.0) - h - Mm(3.0) - Mm(1.5) - Mm(0.8);
    const int Hp = H - 4 * (h + Mm(0.8)) - Mm(2.0);
    const int x0 = Mm(0.8) + tw + Mm(2.0) + h + Mm(1.5);
    const int y0 = Mm(2.0) + 2 * Mm(0.8) + 2 * h;
    // The ultimate displacement fills Wp and the largest force fills Hp: with Wp = 400 and d(3) =
    // 80, sx is 5 and a displacement of 20 lies 100 to the right of x0. Zero divisors are not
    // caught here but after the axes.
    const double sx = Wp / d(3), sy = Hp / largest;

    surface.SetPen(ThinPen());
    DrawFigureLine(surface, x0, y0, W - 1, y0);
    DrawFigureLine(surface, x0, y0, x0, H - 1);
    CUnitLabel units(g_UnitSystem, 1);
    DrawFigureTextOriented(surface, {Mm(0.8), y0}, {h, H - y0}, FillCaption("水平力Ｐ(%s)", units.GetPlainText(17)), 0, 4);
    DrawFigureTextOriented(surface, {x0, h + Mm(0.8)}, {W - x0, h},
                           FillCaption("水平変位δ(%s)", units.GetPlainText(fmt.si ? 1 : 12)), 1, 4);
    DrawFigureLine(surface, x0, y0, x0, y0 - Mm(2.0));
    DrawFigureTextOriented(surface, {x0 - 50, y0 - Mm(2.0)}, {100, h}, "0", 1, 4);
    DrawFigureLine(surface, x0 - Mm(2.0), y0, x0, y0);
    DrawFigureTextOriented(surface, {x0 - Mm(2.0) - 100, y0 + h / 2}, {100, h}, "0", 1, 5);
    // The finite test stops the infinite or NaN quotients of a zero displacement or force; the
    // sign test also stops a frame too small for its texts, where Wp or Hp turns negative.
    if (!(std::isfinite(sx) && sx > 0.0 && std::isfinite(sy) && sy > 0.0)) return;

    // The curve.
    const int r = Mm(0.8);
    int px = x0;
    if (eccentric) {
        px = x0 + ToCoordinate(result.m_dDelta0 * fmt.factor * sx);
        graphics::DrawFigureArc(surface, px, y0, r, 0.0, 360.0, 0);
        DrawFigureTextOriented(surface, {px + Mm(1.5), y0 + h + Mm(0.8)}, {50, h},
                               "δ0=" + FormatNumber(fmt.displacement, result.m_dDelta0 * fmt.factor), 1, 3);
    }
    int py = y0;
    std::vector<CurveState> shown;
    // State 1 is the yield point before edition 3 and the first yield from then on, so index and
    // captions belong together. The order of the entries is the order in which the line joins the
    // points.
    if (g_CodeEdition < 3) {
        shown.push_back({0, "Ｃ", eccentric ? "ＰcE =%s" : "Ｐc =%s", "δc =%s", false, true, false});
        shown.push_back({1, "Ｙ", eccentric ? "ＰyE =%s" : "Ｐy =%s", "δy =%s", false, false, false});
    } else {
        shown.push_back({1, "Ｙo", eccentric ? "ＰyoE =%s" : "Ｐyo =%s", "δyo =%s", false, false, false});
        shown.push_back({2, "Ｙ", eccentric ? "ＰyE =%s" : "Ｐy =%s", "δy =%s", true, false, false});
    }
    shown.push_back({3, "Ｕ", eccentric ? "ＰuE =%s" : "Ｐu =%s", "δu =%s", false, false, true});
    for (const CurveState& state : shown) {
        const int x = x0 + ToCoordinate(d(state.record) * sx);
        const int y = y0 + ToCoordinate(P(state.record) * sy);
        DrawFigureLine(surface, px, py, x, y);
        graphics::DrawFigureArc(surface, x, y, r, 0.0, 360.0, 0);
        px = x, py = y;
        if (state.ultimate)
            DrawFigureTextOriented(surface, {x - 50, y + Mm(0.8) + h}, {100, h}, state.letter, 1, 4);
        else if (state.cracking)
            DrawFigureTextOriented(surface, {x - h - 100, y + h / 2}, {100, h}, state.letter, 1, 5);
        else if (state.labelsAbove)
            // The yield point stands close above the first yield: its letter a line higher than the
            // first yield's, which stands just above its own point, so that the two never overlap.
            DrawFigureTextOriented(surface, {x - h / 2 - 100, y + 2 * h}, {100, h}, state.letter, 1, 5);
        else
            DrawFigureTextOriented(surface, {x - h / 2 - 100, y + h}, {100, h}, state.letter, 1, 5);
        // Labels go above the point only for the later yield state, away from those of the first
        // yield. With h = 12 and 0.8 mm = 3, force and displacement stand at y + 27 and y + 15
        // there, and at y − 3 and y − 15 for the others.
        const int forceTop = state.labelsAbove ? y + 2 * h + Mm(0.8) : y - Mm(0.8);
        const int displacementTop = state.labelsAbove ? y + h + Mm(0.8) : forceTop - h;
        DrawFigureTextOriented(surface, {x + Mm(1.5), forceTop}, {50, h},
                               FillCaption(state.force, FormatNumber(fmt.force, P(state.record))), 1, 3);
        DrawFigureTextOriented(surface, {x + Mm(1.5), displacementTop}, {50, h},
                               FillCaption(state.displacement, FormatNumber(fmt.displacement, d(state.record))), 1, 3);
    }

    // The ticks, only inside the frame.
    const double dStep = graphics::NiceTickStep(Mm(15.0) / sx, 0.01 * fmt.factor);
    // Counting starts at 1 because the origin already has its "0". Labels are the count times the
    // step, not read back from x, so rounded coordinates do not show in them.
    int k = 1;
    for (const int x : graphics::TickPositions(x0, dStep * sx, W)) {
        DrawFigureLine(surface, x, y0, x, y0 - Mm(2.0));
        DrawFigureTextOriented(surface, {x - 50, y0 - Mm(2.0)}, {100, h},
                               FormatNumberTrimmed(fmt.displacementTick, k++ * dStep), 1, 4);
    }
    // Mm(10.0) / sy is the force that 10 mm on the figure covers: if 10 mm is 40 units and sy is
    // 0.05, that is 800.
    const double pStep = graphics::NiceTickStep(Mm(10.0) / sy, 10.0);
    k = 1;
    for (const int y : graphics::TickPositions(y0, pStep * sy, H)) {
        DrawFigureLine(surface, x0 - Mm(2.0), y, x0, y);
        DrawFigureTextOriented(surface, {x0 - Mm(2.0) - 100, y + h / 2}, {100, h},
                               FormatNumberTrimmed(fmt.forceTick, k++ * pStep), 1, 5);
    }
}

}  // namespace pier::figures
