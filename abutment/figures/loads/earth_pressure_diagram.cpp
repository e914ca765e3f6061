/*
 * Draws the earth pressure on the back of the abutment or of the footing step beside a figure of
 * the structure. DrawEarthPressureDiagram first has the structure drawn, which sets the scale and
 * anchors in the shared figure context, and then finds the loaded face's x (b) and the direction
 * in which the diagram grows from it (o, 1 to the right and -1 to the left). The record's input
 * method decides between a schematic pressure triangle and arrows at the entered levels. Nearly
 * every horizontal position is b plus o times a distance, so one piece of code serves both sides.
 * Force sections add the resultant's place and more dimension chains.
 */
#include "abutment/figures/loads/earth_pressure_diagram.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/figures/figure_model.h"
#include "abutment/figures/structure/structure_figure.h"
#include "abutment/figures/structure/structure_flags.h"
#include "abutment/figures/structure/structure_geometry.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/figure/load_drawing.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/geometry/angles.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/text/text_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace abutment::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::FigureSum;
using graphics::ToCoordinate;

constexpr graphics::Colour kPressureYellow = graphics::ColourFromRgbValue(0x00FFFF);
constexpr double kFigureFontPoints = 8.0;

int PressureMm(double mm) { return graphics::GetFigureContext().Mm(mm); }
// Distances that have to clear text are given in line heights, so they follow the figure's font.
int PressureLines(double n) { return ToCoordinate(n * graphics::GetFigureContext().lineHeight); }

// A vertical chain of dimensions upward from (x, y), in millimetres, of the links given in metres
// (a link not positive is left out); the caller draws the extension lines at the links' levels. A
// text longer than its link would straddle those lines: the lowest link's text goes below the chain
// and the highest link's above it, each half a millimetre clear of the chain's end; a link between
// others keeps the chain's free-room rule, which turns its text to the other side of the line.
void DrawUpwardChain(graphics::DrawingSurface& surface, int x, int y, const std::vector<double>& links) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    // Links that are not positive go first, so that lowest and highest mean links really drawn:
    // {0, 5} is a single link that is both.
    std::vector<double> drawn;
    for (const double metres : links)
        if (metres > 0.0) drawn.push_back(metres);
    const int m = PressureMm(0.5), h = c.lineHeight;
    int room = 30000, side = 0, at = y;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const int d = ToCoordinate(drawn[k] * c.scale);
        const std::string label = FormatNumberTrimmed("%10.0f", drawn[k] * 1000.0);
        const int w = graphics::TextWidth(surface, label);
        const bool lowest = k == 0, highest = k + 1 == drawn.size();
        // The text needs half a millimetre free at each end. A middle link takes this branch even
        // when its text is too long, because there is no free end to move it to.
        if (FigureSum(w, 2LL * m) <= d || (!lowest && !highest)) {
            graphics::DrawFigureDimensionValue(surface, room, side, x, at, drawn[k], 0, std::nullopt, 1, 3);
        } else {
            graphics::DrawFigureDimension(surface, {x, at}, d, std::nullopt, 0, 3);
            // The lowest link's text box ends at the link's lower end, the highest one's starts at
            // its upper end. A single short link counts as lowest, so its text goes below.
            const int from = lowest ? FigureSum(at, -std::int64_t{w}, -2LL * m) : FigureSum(at, d);
            graphics::DrawFigureTextRotated(surface, {FigureSum(x, -std::int64_t{h}, -5), from}, {h, FigureSum(w, 2LL * m)},
                                            label, 3);
            // The link's own length is left free for the next link's text.
            room = d / 2;
            side = 0;
        }
        at = FigureSum(at, d);
    }
}

// A vertical chain from the underside: the second side's step heights and the rest of the height,
// each with an extension line at its upper level from the inner x to the chain, 0.8 mm beyond both;
// right of the chain x on an end-side abutment, left of it on a start-side one.
void DrawStepHeightChain(graphics::DrawingSurface& surface, const AbutmentFigureGeometry& g, double height, int innerX,
                         int chainX) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const bool endSide = g.abutmentSide != 0;
    const int x = endSide ? FigureSum(chainX, PressureLines(1.5)) : FigureSum(chainX, -std::int64_t{PressureLines(0.5)});
    const int gap = PressureMm(0.8), o = endSide ? 1 : -1;
    const int y0 = c.anchors.upperRowBase;
    // With one step the second height is 0 and drops out of the chain.
    const double hb1 = g.HB[0], hb2 = g.twoSteps ? g.HB[1] : 0.0;
    // Step heights 0.5 and 0.7 in a height of 8 give the links 0.5, 0.7 and 6.8. A negative step
    // height counts as 0 and does not lengthen the rest.
    const std::vector<double> links{hb1, hb2, height - std::max(0.0, hb1) - std::max(0.0, hb2)};
    DrawUpwardChain(surface, x, y0, links);
    double level = 0.0;
    for (const double metres : links) {
        // Skips the same links as DrawUpwardChain, which keeps the extension lines at the ends of
        // the links drawn.
        if (!(metres > 0.0)) continue;
        level += metres;
        const int y = FigureSum(y0, ToCoordinate(level * c.scale));
        DrawFigureLine(surface, FigureSum(innerX, -std::int64_t{o} * gap), y, FigureSum(x, std::int64_t{o} * gap), y);
    }
}

// The force section's additions of the abutment back: the arrow of the resultant's place, the face's
// heights beside the diagram, and the lengths the pressure acts over below the structure.
void DrawAbutmentBackForceExtras(const CTarvoACalc& model, graphics::DrawingSurface& surface,
                                 const CEarthPressInfo& record, const AbutmentFigureGeometry& g, bool wall, int b,
                                 int o, int v, double zt) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const graphics::FigureAnchors& a = c.anchors;
    const int y0 = a.upperRowBase;
    const int yt = FigureSum(y0, ToCoordinate(zt * c.scale));
    // The diagram's far edge at its base; the chains are set out from here, away from the
    // structure.
    const int outer = FigureSum(b, std::int64_t{o} * v);
    const bool startStability = !wall && g.abutmentSide == 0;
    const int mm10 = PressureMm(10.0), gap = PressureMm(0.8);
    graphics::SelectFigurePen(surface, 0, 1, {});
    // The dimension ends at the pressure's top and has its head at the lower end only, so X reads
    // downward from the top. For a footing diagram growing to the left it moves one line height
    // back towards the face, away from the height chain.
    graphics::DrawFigureDimension(surface, {startStability ? FigureSum(outer, c.lineHeight) : outer, FigureSum(yt, -std::int64_t{mm10})},
                                  mm10, "X", 0, graphics::kFigureDimensionHeadAtStart);
    // The second side's step height below the face, counted for the whole structure when the step
    // falls away from the back.
    double stepHeight = 0.0;
    // In all other cases stepHeight stays 0 and the chain shows zt as one link.
    if (!wall && ((g.stepOption == 0 && g.abutmentSide != 0) || (g.stepOption == 2 && g.abutmentSide == 0)))
        stepHeight = g.HB[0] + (g.twoSteps ? g.HB[1] : 0.0);
    const int chainX = FigureSum(outer, std::int64_t{o} * PressureLines(1.5));
    const auto level = [&](double z) { return FigureSum(y0, ToCoordinate(z * c.scale)); };
    const auto extension = [&](double z) {
        DrawFigureLine(surface, FigureSum(b, -std::int64_t{o} * gap), level(z), FigureSum(chainX, std::int64_t{o} * gap), level(z));
    };
    // Each extension line has the same condition as its link in the chain below, so no line is
    // left without a dimension.
    if (stepHeight > 0.0) extension(stepHeight);
    if (zt - stepHeight > 0.0) extension(zt);
    DrawUpwardChain(surface, chainX, y0, {stepHeight, zt - stepHeight});
    // With steps across the bridge axis this view does not show their heights as a profile, so
    // they get a second chain further out.
    if (!wall && g.stepAcross) DrawStepHeightChain(surface, g, zt, b, FigureSum(chainX, std::int64_t{o} * PressureLines(1.5)));
    if (wall) {
        // The wall's thickness below the underside.
        const int half = ToCoordinate(g.BW / 2.0 * c.scale);
        int wallRoom = 30000, wallSide = 0;
        graphics::DrawFigureDimensionValue(surface, wallRoom, wallSide, FigureSum(a.firstViewCentre, -std::int64_t{half}),
                                           FigureSum(y0, -std::int64_t{PressureLines(1.5)}), g.BW, 1, std::nullopt, 1, 3);
        // The lengths below belong to the footing, and the wall's diagram stops at the wall base.
        return;
    }
    // The lengths along the bridge axis and across it, 3 line heights below the underside.
    const int below = FigureSum(y0, -std::int64_t{PressureLines(3.0)});
    const int end = FigureSum(below, -std::int64_t{gap});
    const double Lx = model.GetFootingLength(0);
    // xOffset counts to the left in the first view, while yOffset is added to the right in the
    // second view below.
    const int firstFooting = FigureSum(a.firstViewCentre, -std::int64_t{ToCoordinate(g.xOffset * c.scale)});
    int firstRoom = 30000, firstSide = 0;
    if (g.stepAcross) {
        // Half the length from the footing centre to the pressure side's end.
        const int half = ToCoordinate(Lx / 2.0 * c.scale);
        // The dimension is drawn from its left end, so on the left side it starts half a length
        // before the centre. A footing 6 m long is labelled 3000.
        const int from = o > 0 ? firstFooting : FigureSum(firstFooting, -std::int64_t{half});
        DrawFigureLine(surface, firstFooting, y0, firstFooting, end);
        graphics::DrawFigureDimensionValue(surface, firstRoom, firstSide, from, below, Lx / 2.0, 1, std::nullopt, 1, 3);
    } else {
        const int left = FigureSum(firstFooting, -std::int64_t{ToCoordinate(Lx / 2.0 * c.scale)});
        const int right = FigureSum(firstFooting, ToCoordinate(Lx / 2.0 * c.scale));
        DrawFigureLine(surface, left, y0, left, end);
        DrawFigureLine(surface, right, y0, right, end);
        graphics::DrawFigureDimensionValue(surface, firstRoom, firstSide, left, below, Lx, 1, std::nullopt, 1, 3);
    }
    // The loaded width in the second view: the footing across the bridge axis, or the wall's width.
    const bool footingWidth = record.m_nLoadWidthRule == 1;
    const double Lc = model.GetFootingLength(1);
    const int secondFooting = FigureSum(a.secondViewCentre, ToCoordinate(g.yOffset * c.scale));
    int secondRoom = 30000, secondSide = 0;
    // Moves x on to the end of the link, so successive calls form a chain. A link that is not
    // positive neither draws nor moves.
    const auto link = [&](int& x, double metres) {
        if (!(metres > 0.0)) return;
        graphics::DrawFigureDimensionValue(surface, secondRoom, secondSide, x, below, metres, 1, std::nullopt, 1, 3);
        x = FigureSum(x, ToCoordinate(metres * c.scale));
    };
    if (!footingWidth) {
        int x = FigureSum(a.secondViewCentre, -std::int64_t{ToCoordinate(g.LW / 2.0 * c.scale)});
        // The wall's edges end at its base, so the extension lines start there and not at the
        // underside.
        DrawFigureLine(surface, x, level(g.wallBase), x, end);
        DrawFigureLine(surface, FigureSum(x, ToCoordinate(g.LW * c.scale)), level(g.wallBase),
                       FigureSum(x, ToCoordinate(g.LW * c.scale)), end);
        link(x, g.LW);
        return;
    }
    int x = FigureSum(secondFooting, -std::int64_t{ToCoordinate(Lc / 2.0 * c.scale)});
    DrawFigureLine(surface, x, y0, x, end);
    DrawFigureLine(surface, FigureSum(x, ToCoordinate(Lc * c.scale)), y0, FigureSum(x, ToCoordinate(Lc * c.scale)), end);
    if (g.stepAcross) {
        // Split where the steps of the underside begin and end, in the view's order.
        const double flat = g.B - g.SB[0] - g.BB[0] - (g.twoSteps ? g.SB[1] + g.BB[1] : 0.0);
        std::vector<double> runs{flat, g.SB[0], g.BB[0]};
        if (g.twoSteps) {
            runs.push_back(g.SB[1]);
            runs.push_back(g.BB[1]);
        }
        // Step option 3 puts the steps on the other side of this view, so the flat part comes
        // last.
        if (g.stepOption == 3) std::reverse(runs.begin(), runs.end());
        for (const double r : runs) link(x, r);
    } else {
        // Split at the wall centre line.
        link(x, Lc / 2.0 - g.yOffset);
        // The wall centre lies yOffset left of the footing centre, so the two links add up to Lc:
        // 10 with an offset of 0.5 gives 4500 and 5500.
        link(x, Lc / 2.0 + g.yOffset);
    }
}

// The computed pressure: triangle, tension zone, ground surface and the soil's symbols.
void DrawComputedPressure(const CTarvoACalc& model, graphics::DrawingSurface& surface, const CEarthPressInfo& record,
                          const AbutmentFigureGeometry& g, bool wall, bool stepBack, bool force, int b, int o) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const int y0 = c.anchors.upperRowBase;
    // Base and top of the pressure in metres above the figure's base line, which is the wall base
    // in the wall's diagram and the footing underside otherwise.
    double zb = 0.0, zt = 0.0;
    if (stepBack) {
        // On the step's back the record itself supplies the base level and the height.
        zb = record.m_blocks[0].m_dValue2;
        zt = zb + record.m_dH;
    } else if (wall) {
        zt = g.wallHeight;
    } else {
        zt = g.H + calc::GetBackfillSlopeRise(model, 0);
        // With steps along the bridge axis that are not on the back side, the pressure starts
        // above them, at the sum of their heights.
        if (!g.stepAcross && !model.IsStepOnBackSide()) zb = g.HB[0] + (g.twoSteps ? g.HB[1] : 0.0);
    }
    const double L = (zt - zb) * c.scale;
    const int yb = FigureSum(y0, ToCoordinate(zb * c.scale)), yt = FigureSum(y0, ToCoordinate(zt * c.scale));
    // The diagram is schematic: its width is always 0.3 of its height and does not follow the
    // pressure's value. A height of 200 units gives a width of 60.
    const int v = ToCoordinate(0.3 * L);
    int yp = yt, t = 0;
    graphics::SelectFigurePen(surface, 0, 0, {});
    // With m_dC above 0 the top fifth becomes a tension zone on the other side of the face, and
    // the yellow triangle starts below it. At a height of 200 units the zone is 40 deep and 15
    // wide.
    if (record.m_nInputMethod == 0 && record.m_dC > 0.0) {
        t = ToCoordinate(0.075 * L);
        yp = FigureSum(yt, -std::int64_t{ToCoordinate(0.2 * L)});
        DrawFigureLine(surface, b, yt, FigureSum(b, -std::int64_t{o} * t), yt);
        DrawFigureLine(surface, FigureSum(b, -std::int64_t{o} * t), yt, b, yp);
        DrawFigureLine(surface, b, yp, b, yt);
    }
    const graphics::Point triangle[] = {{b, yp}, {FigureSum(b, std::int64_t{o} * v), yb}, {b, yb}};
    graphics::FillFigurePolygon(surface, triangle, kPressureYellow);
    // The ground surface at its slope over the diagram and 10 mm more, its surcharge above it.
    const double beta = record.m_dAlpha;
    // The slope is in degrees; zero or a negative one is drawn as level ground.
    const double tanBeta = beta > 0.0 ? std::tan(beta * kRadiansPerDegree) : 0.0;
    const int run = FigureSum(v, PressureMm(10.0));
    // Taken over the whole run, the diagram's width plus 10 mm: at 45 degrees a run of 70 units
    // rises 70.
    const int riseEnd = ToCoordinate(tanBeta * run);
    const int q = PressureLines(1.5);
    graphics::SelectFigurePen(surface, 0, 1, {});
    const int xEnd = FigureSum(b, std::int64_t{o} * run);
    DrawFigureLine(surface, b, yt, xEnd, FigureSum(yt, riseEnd));
    DrawFigureLine(surface, b, FigureSum(yt, q), xEnd, FigureSum(yt, riseEnd, q));
    // At least 1, because a step of 0 would keep the loop below from ending.
    const int step = std::max(1, c.lineHeight / 2);
    for (int d = 0; d <= run; d += step) {
        const int x = FigureSum(b, std::int64_t{o} * d);
        // Each arrow ends on the sloping ground at its own x, so the surcharge line stays parallel
        // to it.
        const int ground = FigureSum(yt, ToCoordinate(tanBeta * d));
        graphics::DrawFigureArrowLine(surface, x, FigureSum(ground, q), x, ground, 2);
    }
    const int qw = graphics::TextWidth(surface, "ｑ"), qh = graphics::TextHeight(surface, "ｑ");
    // Text is placed by its left edge, so on the left side its width is taken off too.
    const int qx = o > 0 ? FigureSum(b, PressureMm(5.0)) : FigureSum(b, -std::int64_t{PressureMm(5.0)}, -std::int64_t{qw});
    graphics::DrawFigureText(surface, qx, FigureSum(yt, PressureMm(1.0), qh + q), "ｑ");
    const int arrowY = FigureSum(yt, PressureMm(1.0), q + qh / 2);
    graphics::DrawFigureArrowLine(surface, FigureSum(b, std::int64_t{o} * PressureMm(5.0)), arrowY, b, arrowY, 2);
    if (record.m_nInputMethod == 0) {
        // The symbols stand across the face from the diagram. On the step's back of a force
        // section they move right of the height chain and the X dimension, which stand at 1.5 and
        // 3 line heights beyond the diagram.
        int sx = FigureSum(b, std::int64_t{o} * (std::int64_t{t} - PressureMm(8.0)));
        if (stepBack)
            sx = force ? FigureSum(b, v, PressureLines(3.0) + PressureMm(1.0)) : FigureSum(b, t, -std::int64_t{PressureMm(2.0)});
        graphics::DrawFigureText(surface, sx, FigureSum(yt, -std::int64_t{PressureLines(0.5)}), "φ");
        graphics::DrawFigureText(surface, sx, FigureSum(yt, -std::int64_t{PressureLines(1.5)}), "Ｃ");
    }
    // The rest applies to the step's back only. There the diagram always grows to the right, so
    // the distances below are added to b without o.
    if (!stepBack) {
        if (force) DrawAbutmentBackForceExtras(model, surface, record, g, wall, b, o, v, zt);
        return;
    }
    // The footing's width in metres below it, the underside on to the diagram, and the face's base
    // level and height beside the diagram.
    const graphics::FigureAnchors& a = c.anchors;
    const int below = FigureSum(y0, -std::int64_t{PressureLines(1.5)});
    // At its right end the underside lies higher by the step heights, so the extension line starts
    // there.
    const double raised = g.HB[0] + (g.twoSteps ? g.HB[1] : 0.0);
    graphics::SelectFigurePen(surface, 0, 1, {});
    DrawFigureLine(surface, a.firstViewLeft, y0, a.firstViewLeft, FigureSum(below, -std::int64_t{PressureMm(0.8)}));
    DrawFigureLine(surface, a.firstViewRight, FigureSum(y0, ToCoordinate(raised * c.scale)), a.firstViewRight,
                   FigureSum(below, -std::int64_t{PressureMm(0.8)}));
    int room = 30000, side = 0;
    graphics::DrawFigureDimensionValue(surface, room, side, a.firstViewLeft, below, g.B, 1, std::nullopt,
                                       graphics::kFigureValueAsGiven | graphics::kFigureValueThreeDecimals, 3);
    // Ends where the underside begins to rise; the line from there carries the underside's level
    // on to the chain.
    const double flat = g.B - g.SB[0] - g.BB[0] - (g.twoSteps ? g.SB[1] + g.BB[1] : 0.0);
    const int chainX = FigureSum(b, v, PressureLines(1.5));
    DrawFigureLine(surface, FigureSum(a.firstViewLeft, ToCoordinate(flat * c.scale)), y0, chainX, y0);
    if (zb > 0.0) DrawFigureLine(surface, b, yb, chainX, yb);
    if (zt - zb > 0.0) DrawFigureLine(surface, b, yt, chainX, yt);
    // A face that starts at the underside has zb 0, and the chain then shows the height alone.
    DrawUpwardChain(surface, chainX, y0, {zb, zt - zb});
    if (force) {
        const int mm6 = PressureMm(6.0);
        graphics::DrawFigureDimension(surface, {FigureSum(chainX, PressureLines(1.5)), FigureSum(yt, -std::int64_t{mm6})},
                                      mm6, "X", 0, graphics::kFigureDimensionHeadAtStart);
    }
}

// The entered pressures: the level of each load state with its text.
void DrawEnteredPressures(const CTarvoACalc& model, graphics::DrawingSurface& surface, const CEarthPressInfo& record,
                          const AbutmentFigureGeometry& g, bool wall, bool stepBack, int footing, bool force, int b,
                          int o) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const int y0 = c.anchors.upperRowBase;
    // Level at which the vertical component Pv is drawn: the footing thickness for the step's
    // back, else the wall's or the whole structure's height.
    const double height = stepBack ? g.T : wall ? g.wallHeight : g.H;
    const int top = FigureSum(y0, ToCoordinate(height * c.scale));
    graphics::SelectFigurePen(surface, 0, 0, {});
    graphics::DrawFigureArrowLine(surface, b, top, b, FigureSum(top, PressureLines(1.5)), 1);
    graphics::DrawFigureText(surface, FigureSum(b, PressureMm(1.0)), FigureSum(top, PressureLines(1.5)), "Pv");
    // arrowX and textX move on together by 3 line heights per state drawn, which sets the states
    // side by side.
    int arrowX = b;
    int textX = FigureSum(b, std::int64_t{o} * PressureLines(!wall && !stepBack && g.abutmentSide == 0 ? 1.5 : 2.5));
    static constexpr std::array<const char*, 2> kStates{"常時", "地震時"};
    static constexpr std::array<const char*, 2> kBuoyancy{"無", "有"};
    const int member = wall ? 1 : 3;
    for (int seismic = 0; seismic < 2; ++seismic) {
        for (int buoyancy = 0; buoyancy < 2; ++buoyancy) {
            // A force section shows only the states that have load cases. A skipped state does not
            // move the positions, so it leaves no gap.
            if (force && !calc::HasEarthPressCases(model, -1, seismic, buoyancy, member, footing, stepBack ? 0 : 1))
                continue;
            double z = record.m_input[static_cast<std::size_t>(seismic)].m_dY[static_cast<std::size_t>(buoyancy)];
            // The entered level counts from the same zero as wallBase, while the wall's diagram
            // starts at the wall base: 3.5 with a base at 1.5 is drawn and labelled as 2.0.
            if (wall) z -= g.wallBase;
            const int y = FigureSum(y0, ToCoordinate(z * c.scale));
            graphics::SelectFigurePen(surface, 0, 1, {});
            // The base line grows with each state and reaches half a line height beyond the end of
            // that state's arrow.
            DrawFigureLine(surface, FigureSum(b, -std::int64_t{o} * PressureMm(0.5)), y0,
                           FigureSum(arrowX, std::int64_t{o} * PressureLines(3.5)), y0);
            graphics::SelectFigurePen(surface, 0, 0, {});
            graphics::DrawFigureArrowLine(surface, arrowX, y, FigureSum(arrowX, std::int64_t{o} * PressureLines(3.0)), y, 1);
            // Holds the level, then the state as normal or seismic and without or with buoyancy. A
            // level of 2.5 in the first state reads 2.500(常時:浮無) after padding.
            char text[64];
            std::snprintf(text, sizeof text, "%8.3f(%s:浮%s)", z, kStates[static_cast<std::size_t>(seismic)],
                          kBuoyancy[static_cast<std::size_t>(buoyancy)]);
            graphics::SelectFigurePen(surface, 0, 1, {});
            // A level at or below the base line has no upward length to dimension, so its text
            // stands alone, 1 mm above the arrow.
            if (z > 0.0) {
                graphics::DrawFigureDimension(surface, {textX, y0}, FigureSum(y, -std::int64_t{y0}), std::string(text), 0,
                                              7);
            } else {
                graphics::DrawFigureTextRotated(surface, {textX, FigureSum(y, PressureMm(1.0))},
                                                {PressureMm(20.0), c.lineHeight}, text, 6);
            }
            arrowX = FigureSum(arrowX, std::int64_t{o} * PressureLines(3.0));
            textX = FigureSum(textX, std::int64_t{o} * PressureLines(3.0));
        }
    }
    // Closes the wall's base over its thickness, 0.8 mm beyond each face.
    if (wall && !stepBack) {
        const int half = ToCoordinate(c.scale * g.BW / 2.0);
        const int cx = c.anchors.firstViewCentre;
        DrawFigureLine(surface, FigureSum(cx, -std::int64_t{half}, -std::int64_t{PressureMm(0.8)}), y0,
                       FigureSum(cx, half, PressureMm(0.8)), y0);
    }
}

}  // namespace

// Chooses what the structure figure shows. On the abutment back it depends on the member and on
// whether the pressure is entered or computed; for the step's back the step direction alone
// decides and the member plays no part. A force section changes the base value only for a computed
// pressure on a member other than the wall, and otherwise just adds its own flag.
int EarthPressureDiagramFlags(const CTarvoACalc& model, int member, int footingFlag, int abutmentBack,
                              int forceSection) {
    int flags = 0;
    if (abutmentBack != 0) {
        const bool entered = calc::GetEarthPressMode(model, member, 1, footingFlag) == 1;
        if (member == 1) flags = entered ? 0x809 : 0x889;
        else flags = entered ? 0x29 : (forceSection ? 0xF9 : 0xA9);
    } else {
        flags = model.GetStepDirection() == 1 ? 0x42 : 0x22;
    }
    if (footingFlag) flags |= kFigureFootingFlag;
    if (forceSection) flags |= kFigureForceSection;
    return flags;
}

// Returns 1 on every path, also when the structure could not be fitted, so the result does not
// tell whether a diagram was drawn.
int DrawEarthPressureDiagram(const CTarvoACalc& model, graphics::DrawingSurface& surface, int member, int footingFlag,
                             graphics::Rect& box, graphics::Size size, int abutmentBack, int forceSection) {
    const graphics::SurfaceStateKeeper keep(surface);
    graphics::SetFigureScale(surface);
    surface.SetFont(graphics::CreateFigureFont(kFigureFontPoints, 0.0));
    // Comes after the font is selected, so the line height belongs to the 8-point font used here.
    graphics::SetFigureLineHeight(surface);
    // The offset has to be saved before the box's corner is set to 0.
    const graphics::Point origin{box.left, box.top};
    box.left = 0;
    box.top = 0;
    const int flags = EarthPressureDiagramFlags(model, member, footingFlag, abutmentBack, forceSection);
    // After a failed fit the scale and the views are the previous figure's: the failure text stands
    // alone.
    if (!DrawStructureFigure(model, surface, origin, box, size, flags)) return 1;
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const AbutmentFigureGeometry g = ReadFigureGeometry();
    const bool wall = member == 1;
    const bool stepBack = abutmentBack == 0;
    int b = 0, o = 1;
    if (stepBack) {
        b = c.anchors.firstViewRight;
    } else if (wall) {
        // The wall's back face measured from its centre: BP 0.5, BS 0.7 and BW 2 put it 0.2 m to
        // the right.
        b = FigureSum(c.anchors.firstViewCentre, ToCoordinate((g.BP + g.BS - g.BW / 2.0) * c.scale));
    } else if (g.abutmentSide != 0) {
        b = c.anchors.firstViewRight;
    } else {
        b = c.anchors.firstViewLeft;
        // The footing diagram of a start-side abutment is the only one that grows to the left.
        o = -1;
    }
    const CEarthPressInfo& record = calc::GetEarthPressInfo(model, member, stepBack ? 0 : 1, footingFlag);
    // Only method 1 has entered levels; every other value is drawn as a computed pressure.
    if (record.m_nInputMethod == 1)
        DrawEnteredPressures(model, surface, record, g, wall, stepBack, footingFlag, forceSection != 0, b, o);
    else DrawComputedPressure(model, surface, record, g, wall, stepBack, forceSection != 0, b, o);
    return 1;
}

}  // namespace abutment::figures
