#include "pier/figures/loads/step_earth_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/geometry/angles.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "pier/calc/earth/step_earth_cases.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/figures/loads/load_drawing.h"
#include "pier/figures/structure/step_earth_extent.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_figure.h"
#include "pier/figures/structure/structure_flags.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pier::figures {

namespace step_figure_detail {

using graphics::DrawFigureArrowLine;
using graphics::DrawFigureLine;
using graphics::DrawFigureText;
using graphics::ToCoordinate;

// The pressure triangle (0x00FFFF as documents keep colours).
constexpr graphics::Colour kPressureYellow = graphics::ColourFromRgbValue(0x00FFFF);
constexpr int kCaptionBoxWidth = 200;
// A height chain beside the soil starts with this room.
constexpr int kHeightChainRoom = 30000;

// Where the figure draws: the member's right edge x0 (the footing's far end, or the column's right
// face), its base y and the context's measures.
struct StepFigurePlace {
    StructureDims d;
    int member = 0;
    int x0 = 0;      // the member's right edge
    int left = 0;    // its left edge
    int b = 0;       // the base: the footing's lowest underside, or the column base
    int u = 0;       // (int) one millimetre
    int g = 0;       // (int) 0.8 mm, the gap of the extension lines
    int lh = 0;
};

bool IsColumnFigure(int member) { return member == kStepFigureColumn; }

// The footing's far end as its underside draws it in the single view: every part from its thin end
// at the view's left x, to the right.
int FootingFarEndX(const StructureDims& d, int startX) {
    double along = d.UndersideLevelPart() + d.t1 + d.U1;
    if (d.twoSteps) along += d.t2 + d.U2;
    return startX + ToFigure(along);
}

StepFigurePlace PlaceFigure(int member) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    StepFigurePlace p;
    p.d = ReadStructureDims();
    p.member = member;
    p.left = c.anchors.firstViewLeft;
    // The single view's extent includes a cap beam or column wider than the footing, which it does
    // not draw: the pressure stands at the footing's end, not at the edge of that extent.
    p.x0 = IsColumnFigure(member) ? c.anchors.firstViewRight : FootingFarEndX(p.d, p.left);
    p.b = c.anchors.upperRowBase;
    p.u = c.Mm(1.0);
    p.g = c.Mm(0.8);
    p.lh = c.lineHeight;
    return p;
}

// ---- pressures entered per case ----

// Whether some load case of the state (level 1) or motion type (level 2) with the buoyancy carries
// the member's step earth pressure. Level 1 asks the tables of [side][state][buoyancy] for the
// active side. At level 2 the footing's table knows inertia side and buoyancy but no motion type, the
// column's knows the motion type but no buoyancy: each is asked what it knows.
bool CaseExists(CTarvoPCalc& model, int member, int level1, int state, int buoyancy) {
    const int calcMember = IsColumnFigure(member) ? calc::StepPressureMember::Column : calc::StepPressureMember::Footing;
    if (level1 != 0) return calc::HasStepEarthPressCases(model, 0, state, buoyancy, calcMember, 1) != 0;
    if (IsColumnFigure(member)) return calc::HasStepEarthPressCases(model, -1, state, 0, calcMember, 0) != 0;
    return calc::HasStepEarthPressCases(model, -1, buoyancy, -1, calcMember, 0) != 0;
}

void DrawVerticalComponentMark(graphics::DrawingSurface& surface, const StepFigurePlace& p) {
    const int F = ToCoordinate(1.5 * p.lh);
    if (!IsColumnFigure(p.member)) {
        const int y = p.b + ToFigure(p.d.T);
        DrawFigureArrowLine(surface, p.x0, y, p.x0, FigureSum(y, F), 1);
        DrawFigureText(surface, FigureSum(p.x0, p.u), FigureSum(y, F), "pv");
        return;
    }
    const int x = FigureSum(p.x0, p.u);
    const int y = p.b + ToFigure(0.8 * (p.d.Hb - p.d.columnBase));
    DrawFigureArrowLine(surface, x, y, x, FigureSum(y, F), 1);
    DrawFigureText(surface, FigureSum(p.x0, 2 * std::int64_t{p.u}), FigureSum(y, F), "Pv");
    const int centre = graphics::GetFigureContext().anchors.firstViewCentre;
    graphics::DrawFigureTextInBox(surface, {centre - kCaptionBoxWidth / 2, FigureSum(p.b, -std::int64_t{p.u})},
                                  {kCaptionBoxWidth, p.lh}, "柱基部", 4);
}

// One case column: the base's extension line, the arrow at the acting height K and either its
// height dimensioned with the text or, for K = 0, the long name of the state instead.
void DrawCaseColumn(graphics::DrawingSurface& surface, const StepFigurePlace& p, int xa, int xt, double K,
                    const std::string& text, const char* nameWhenZero) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    DrawFigureLine(surface, FigureSum(p.x0, ToCoordinate(0.5 * c.unitsPerMm)), p.b, FigureSum(xa, ToCoordinate(3.5 * p.lh)), p.b);
    const int y = FigureSum(p.b, ToFigure(K));
    DrawFigureArrowLine(surface, xa, y, FigureSum(xa, ToCoordinate(3.0 * p.lh)), y, 1);
    if (K > 0.0) {
        graphics::DrawFigureDimension(surface, {xt, p.b}, ToFigure(K), text, 0,
                                      graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd |
                                          graphics::kFigureDimensionLongTextAtStart);
    } else {
        graphics::DrawFigureTextRotated(surface, {xt, FigureSum(y, p.u)}, {c.Mm(20.0), p.lh}, nameWhenZero, 6);
    }
}

void DrawEnteredPressures(CTarvoPCalc& model, graphics::DrawingSurface& surface, const StepFigurePlace& p,
                          int level1, int filter) {
    DrawVerticalComponentMark(surface, p);
    const int calcMember = IsColumnFigure(p.member) ? calc::StepPressureMember::Column : calc::StepPressureMember::Footing;
    const int step = ToCoordinate(3.0 * p.lh);
    int xa = p.x0, xt = FigureSum(p.x0, ToCoordinate(2.5 * p.lh));
    for (int state = 0; state < 2; ++state) {
        for (int buoyancy = 0; buoyancy < 2; ++buoyancy) {
            if (filter != 0 && !CaseExists(model, p.member, level1, state, buoyancy)) continue;
            const double K = calc::GetStepEarthPressHeight(model, state, buoyancy, calcMember, level1);
            const char* floating = buoyancy != 0 ? "有" : "無";
            std::string text = FormatNumber("%8.3f", K);
            if (level1 != 0) {
                text += std::string("(") + GetLoadStateName(state, 0) + ":浮" + floating + ")";
            } else {
                // Level 2 shows the pressures that act, nothing for the others.
                if (!(K > 0.0)) continue;
                text += std::string("(") + GetSeismicTypeName(state, 0) + "地震動:浮" + floating + ")";
            }
            DrawCaseColumn(surface, p, xa, xt, K, text, GetLoadStateName(state, 1));
            xa = FigureSum(xa, step);
            xt = FigureSum(xt, step);
        }
    }
}

// ---- pressure from the soil behind the step ----

struct SoilFigure {
    double E = 0.0;   // height over which the soil presses, m
    double Bh = 0.0;  // the pressure's lower end above the base, m
    int v = 0;        // the triangle's width at its foot
    int H = 0;        // the soil surface at the member
    int I = 0;        // the drawn length of the soil surface
    int Y = 0;        // its rise over that length
};

// The surcharge "ｑ" with its 5 mm arrow, (int)u plus half the text's height above the surface: on
// the footing's side pointing at the soil, for the column from the surface's far end outward.
void DrawSurcharge(graphics::DrawingSurface& surface, const StepFigurePlace& p, const SoilFigure& s) {
    const int five = graphics::GetFigureContext().Mm(5.0);
    const int th = TextHeight(surface, "ｑ");
    if (!IsColumnFigure(p.member)) {
        const int y = FigureSum(s.H, p.u, th / 2);
        DrawFigureArrowLine(surface, FigureSum(p.x0, -std::int64_t{five}), y, p.x0, y, 2);
        DrawTextEndingAt(surface, FigureSum(p.x0, -std::int64_t{five}), FigureSum(s.H, p.u, th), "ｑ");
        return;
    }
    const int x = FigureSum(p.x0, s.I);
    const int y = FigureSum(s.H, s.Y, std::int64_t{p.u} + th / 2);
    DrawFigureArrowLine(surface, x, y, FigureSum(x, five), y, 1);
    DrawFigureText(surface, FigureSum(x, five), FigureSum(s.H, s.Y, std::int64_t{p.u} + th), "ｑ");
}

void DrawSoilSurface(graphics::DrawingSurface& surface, const StepFigurePlace& p, const SoilFigure& s, double beta) {
    const int raise = ToCoordinate(1.5 * p.lh);
    DrawFigureLine(surface, p.x0, s.H, FigureSum(p.x0, s.I), FigureSum(s.H, s.Y));
    DrawFigureLine(surface, p.x0, FigureSum(s.H, raise), FigureSum(p.x0, s.I), FigureSum(s.H, s.Y, raise));
    DrawSurcharge(surface, p, s);
    // The surcharge's arrows every half line down to the surface; none when a half line is no length.
    const int spacing = ToCoordinate(0.5 * p.lh);
    if (spacing <= 0) return;
    const double slope = std::tan(beta * kRadiansPerDegree);
    const int count = s.I / spacing;
    for (int k = 1; k <= count; ++k) {
        const int dx = k * spacing;
        const int x = FigureSum(p.x0, dx);
        const int ySurface = FigureSum(s.H, ToCoordinate(dx * slope));
        DrawFigureArrowLine(surface, x, FigureSum(ySurface, raise), x, ySurface, 2);
    }
}

// The member's width dimensioned 1.5 lines below the base with extension lines from g below its
// ends, and the base line on to beyond the soil's triangle.
void DrawBaseDimension(graphics::DrawingSurface& surface, const StepFigurePlace& p, const SoilFigure& s) {
    const int yd = FigureSum(p.b, -ToCoordinate(1.5 * p.lh));
    const int extensionEnd = FigureSum(yd, -std::int64_t{p.g});
    const double width = IsColumnFigure(p.member) ? p.d.ColumnAlongStep() : p.d.F1;
    // At the footing's far end its underside has risen.
    const int farBottom = IsColumnFigure(p.member) ? p.b : p.b + ToFigure(p.d.u1 + (p.d.twoSteps ? p.d.u2 : 0.0));
    DrawFigureLine(surface, p.left, FigureSum(p.b, -std::int64_t{p.g}), p.left, extensionEnd);
    DrawFigureLine(surface, p.x0, FigureSum(farBottom, -std::int64_t{p.g}), p.x0, extensionEnd);
    graphics::DrawFigureDimension(surface, {p.left, yd}, p.x0 - p.left, FormatNumber("%8.3f", width), 1,
                                  graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd);
    const int from = IsColumnFigure(p.member) ? p.left : p.left + ToFigure(p.d.UndersideLevelPart());
    DrawFigureLine(surface, from, p.b, FigureSum(p.x0, s.v, std::int64_t{ToCoordinate(1.5 * p.lh)} + p.g), p.b);
}

// Heights on the right: the pressure's lower end and the soil above it, and with the filter the
// depth "X" below the surface.
void DrawSoilHeights(graphics::DrawingSurface& surface, const StepFigurePlace& p, const SoilFigure& s, int filter) {
    const int xh = FigureSum(p.x0, s.v, ToCoordinate(1.5 * p.lh));
    int room = kHeightChainRoom, side = 0;
    const int flags = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;
    const int lower = FigureSum(p.b, ToFigure(s.Bh));
    if (s.Bh > 0.0) {
        DrawFigureLine(surface, FigureSum(p.x0, p.g), lower, FigureSum(xh, p.g), lower);
        graphics::DrawFigureDimensionValue(surface, room, side, xh, p.b, s.Bh, 0, std::nullopt, 0, flags);
    }
    if (s.E > 0.0) {
        DrawFigureLine(surface, FigureSum(p.x0, p.g), s.H, FigureSum(xh, p.g), s.H);
        graphics::DrawFigureDimensionValue(surface, room, side, xh, lower, s.E, 0, std::nullopt, 0, flags);
    }
    if (filter == 0) return;
    const int depthX = FigureSum(xh, ToCoordinate(1.5 * p.lh));
    DrawFigureLine(surface, xh, s.H, FigureSum(xh, p.g, ToCoordinate(1.5 * p.lh)), s.H);
    const int six = graphics::GetFigureContext().Mm(6.0);
    graphics::DrawFigureDimension(surface, {depthX, FigureSum(s.H, -std::int64_t{six})}, six, "X", 0,
                                  graphics::kFigureDimensionHeadAtStart);
}

void DrawSoilPressure(const StepEarthExtent& ep, graphics::DrawingSurface& surface, const StepFigurePlace& p,
                      int filter) {
    const double scale = graphics::GetFigureContext().scale;
    SoilFigure s;
    s.Bh = IsColumnFigure(p.member) ? 0.0 : ep.additionalHeight;
    s.E = std::max(ep.earthHeight - (IsColumnFigure(p.member) ? p.d.columnBase : 0.0), 0.0);
    s.v = ToCoordinate(0.3 * s.E * scale);
    s.H = FigureSum(p.b, ToCoordinate((s.E + s.Bh) * scale));
    const int V = ToCoordinate(0.075 * s.E * scale);
    if (s.E > 0.0) {
        DrawFigureLine(surface, p.x0, s.H, FigureSum(p.x0, -std::int64_t{V}), s.H);
        const int foot = FigureSum(s.H, -std::int64_t{ToCoordinate(s.E * scale)});
        const graphics::Point triangle[] = {{p.x0, FigureSum(s.H, -std::int64_t{ToCoordinate(0.2 * s.E * scale)})},
                                            {FigureSum(p.x0, s.v), foot},
                                            {p.x0, foot}};
        graphics::FillFigurePolygon(surface, triangle, kPressureYellow);
    }
    s.I = FigureSum(s.v, graphics::GetFigureContext().Mm(10.0));
    s.Y = ToCoordinate(s.I * std::tan(ep.slopeAngle * kRadiansPerDegree));
    DrawSoilSurface(surface, p, s, ep.slopeAngle);

    const int xs = filter != 0 ? FigureSum(p.x0, s.v, std::int64_t{p.u} + 2 * std::int64_t{ToCoordinate(1.5 * p.lh)})
                               : FigureSum(p.x0, s.I, -std::int64_t{ToCoordinate(2.0 * graphics::GetFigureContext().unitsPerMm)});
    DrawFigureText(surface, xs, FigureSum(s.H, -std::int64_t{ToCoordinate(0.5 * p.lh)}), "φ");
    DrawFigureText(surface, xs, FigureSum(s.H, -std::int64_t{ToCoordinate(1.5 * p.lh)}), "Ｃ");

    DrawBaseDimension(surface, p, s);
    DrawSoilHeights(surface, p, s, filter);
}

}  // namespace step_figure_detail

using namespace step_figure_detail;

int DrawStepEarthPressureFigure(CTarvoPCalc& model, graphics::DrawingSurface& surface, int member, int level1,
                                graphics::Rect& area, graphics::Size size, int filter) {
    const graphics::SurfaceStateKeeper keep(surface);
    graphics::SetFigureScale(surface);
    surface.SetFont(graphics::CreateFigureFont(8.0, 0.0));
    graphics::SetFigureLineHeight(surface);
    const int calcMember = IsColumnFigure(member) ? calc::StepPressureMember::Column : calc::StepPressureMember::Footing;
    const StepEarthExtent ep = ReadStepEarthExtent(model, calcMember, level1);

    const graphics::Point offset{area.left, area.top};
    area.left = 0;
    area.top = 0;
    int flags = IsColumnFigure(member) ? kStructureColumnFigure
                                 : kStructureSingleView | (model.GetStepDirection() == 1 ? kStructureView2Footing
                                                                                         : kStructureView1Footing);
    if (filter != 0) flags |= kStructureWideMargin;
    if (level1 == 0) flags |= kStructureSecondEarthPressure;
    if (DrawStructureFigureEx(model, surface, offset, area, size, flags) == 0) return 0;

    const StepFigurePlace p = PlaceFigure(member);
    if (ep.pressuresEntered) DrawEnteredPressures(model, surface, p, level1, filter);
    else DrawSoilPressure(ep, surface, p, filter);
    return 1;
}

}  // namespace pier::figures
