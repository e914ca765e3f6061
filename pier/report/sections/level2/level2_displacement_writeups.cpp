// The yield curvature and displacement of the skeleton curve, the ultimate displacement with the
// plastic hinge length, and the P-δ curve of a level-2 result block.

#include "common/model/globals.h"
#include "common/report/layout/report_page.h"
#include "pier/figures/members/level2/level2_curves.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/report/sections/level2/column_level2_writeups.h"
#include "pier/report/sections/level2/level2_writeup_terms.h"
#include "pier/report/report_kit.h"

#include <cmath>

namespace pier {

using namespace level2_terms;

namespace {
// Curvatures are small numbers in 1/m and need more decimals than displacements: 0.0012345 would
// shrink to 0.00123 with the five decimals of kDisplacement.
constexpr const char* kCurvature = "%20.7f";
constexpr const char* kDisplacement = "%20.5f";
constexpr const char* kLength = "%10.3f";
constexpr double kCurveHeightMm = 60.0;
constexpr double kCurveWidthMm = 120.0;
constexpr double kCurveGapMm = 5.0;
}  // namespace

// Stacks the curvature derivation above the displacement derivation, one line apart. Both work on
// the local copy q, and a negative result from either part ends the item with -1 before Finish is
// reached.
int ColumnLevel2WriteUps::PrintYieldCurvatureDisplacement(graphics::DrawingSurface* surface,
                                                          graphics::Point& position,
                                                          const CColumnLevel2Result& result) const {
    graphics::Point q = position;
    if (Nested(surface, q, PrintYieldQuantity(surface, q, result, true)) < 0) return -1;
    Down(q, 1);
    if (Nested(surface, q, PrintYieldQuantity(surface, q, result, false)) < 0) return -1;
    return Finish(surface, position, q);
}

// Writes one derivation for two quantities, because φy and δy are scaled by the same moment ratio.
// State 1 supplies the y0 values, state 2 the finished y values and state 3 the ultimate moment.
// Nothing is calculated here: the result printed is the stored state 2, so a change to the
// calculation must be matched in the formula text.
int ColumnLevel2WriteUps::PrintYieldQuantity(graphics::DrawingSurface* surface, graphics::Point& position,
                                             const CColumnLevel2Result& result, bool curvature) const {
    using C = FormulaCell;
    graphics::Point q = position;
    const std::string s = curvature ? "φ" : "δ";
    const char* format = curvature ? kCurvature : kDisplacement;
    const std::string unit = UnitText(curvature ? kCurvatureKind : kMetreKind);
    // Reads the requested quantity of a state in the matching number format, so that formula and
    // result lines cannot mix curvature with displacement.
    const auto value = [&](int state) {
        const auto& point = result.m_states[static_cast<std::size_t>(state)];
        return Number(format, curvature ? point.m_dPhi : point.m_dDelta);
    };
    const bool eccentric = result.m_bEccentricPresent != 0;
    const std::string mu = Force(result.m_states[3].m_dM);
    const std::string my0 = Force(result.m_states[1].m_dM);
    // With an eccentric moment the line starts from the initial point (M0, φ0 or δ0) instead of
    // the origin. For Mu = 1200, My0 = 1000, M0 = 200, δ0 = 0.01 and δy0 = 0.05 it reads 1000 /
    // 800 × 0.04 + 0.01 = 0.06. Without eccentricity it is 1200 / 1000 × 0.05 = 0.06.
    if (eccentric) {
        FormulaLine(surface, q, {C::Symbol("@RD[" + s + "][y]"), C::Equals(),
                                 C::Fraction("@RD[Ｍ][u] - @RD[Ｍ][0]\n@RD[Ｍ][y0] - @RD[Ｍ][0]"),
                                 C::Left("･ ( @RD[" + s + "][y0] - @RD[" + s + "][0] ) + @RD[" + s + "][0]")}, 2);
        const double m0 = result.m_states[1].m_dMe;
        // M0 and the initial value may be negative, so each is printed as an operator followed by
        // its magnitude. Printing the signed number after a fixed minus would put two signs in a
        // row.
        const std::string sign = MinusSign(m0);
        const std::string m0Text = Force(std::fabs(m0));
        const double q0 = curvature ? result.m_dPhi0 : result.m_dDelta0;
        const std::string q0Text = Number(format, std::fabs(q0));
        FormulaLine(surface, q, {C::Empty(C::Width::Symbol, 4), C::Equals(),
                                 C::Fraction(mu + " " + sign + " " + m0Text + "\n" + my0 + " " + sign + " " + m0Text),
                                 C::Centre("@MM[][*] ( " + value(1) + " " + MinusSign(q0) + " " + q0Text + " ) " +
                                           PlusSign(q0) + " " + q0Text)}, 2);
        FormulaLine(surface, q, {C::Empty(C::Width::Symbol, 4), C::Equals(), C::Right(value(2)), C::Unit(unit)});
    } else {
        FormulaLine(surface, q, {C::Symbol("@RD[" + s + "][y]"), C::Equals(), C::Fraction("@RD[Ｍ][u]\n@RD[Ｍ][y0]"),
                                 C::Left("･ @RD[" + s + "][y0]")}, 2);
        FormulaLine(surface, q, {C::Empty(C::Width::Symbol, 4), C::Equals(), C::Fraction(mu + "\n" + my0),
                                 {"@MM[][*] " + value(1), kFormulaCentre, C::Width::Plus4}, C::Equals(),
                                 C::Right(value(2)), C::Unit(unit)}, 2);
    }
    return Finish(surface, position, q);
}

// Prints the hinge length first because the δu line below it uses the adopted Lp twice. The height
// in the Lp line depends on motionType, while the lever arm in the δu line is the m_dY stored with
// the ultimate state.
int ColumnLevel2WriteUps::PrintUltimateDisplacement(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    const CColumnEqDirectionInfo& direction,
                                                    const CColumnLevel2Result& result, int motionType,
                                                    int printMode) const {
    using C = FormulaCell;
    graphics::Point q = position;
    const auto& ultimate = result.m_states[3];
    const bool above = ultimate.m_dHeight > 0.0;  // the plastic hinge lies above the base: the h' form
    Text(surface, q, "終局変位は、次式によって算出する。", 2);
    if (!Figure(surface, q, 80.0, 12.0, above ? "ExpLevel2Lp2.wmf" : "ExpLevel2Lp.wmf")) return -1;
    Down(q, 1);
    const std::string metre = UnitText(kMetreKind);
    const std::string perMetre = UnitText(kCurvatureKind);
    if (printMode != 1) {
        std::vector<LegendRow> rows{{"@RD[δ][u]", WithUnit("終局時の水平変位", metre)},
                                    {"@RD[Ｌ][p]", WithUnit("塑性ヒンジ長", metre)},
                                    {"Ｄ", WithUnit("断面高さ", metre)},
                                    {"ｈ", WithUnit("橋脚基部から上部構造慣性力作用位置までの距離", metre)}};
        // The h' row belongs to the figure chosen above for a raised hinge; figure and legend both
        // follow the same flag, so the symbols explained are those drawn.
        if (above) rows.push_back({"ｈ'", WithUnit("塑性位置から上部構造慣性力作用位置までの距離", metre)});
        rows.push_back({"@RD[φ][y]", WithUnit("橋脚基部断面における降伏曲率", perMetre)});
        rows.push_back({"@RD[φ][u]", WithUnit("橋脚基部断面における終局曲率", perMetre)});
        Legend(surface, q, rows);
        Down(q, 1);
    }
    const std::string lp = Number(kLength, result.m_dLp);
    const double h = direction.m_dHeight[static_cast<std::size_t>(motionType == 1 ? 1 : 0)];
    // Shows the formula value and the adopted value side by side, even when they are equal. With h
    // = 10 m and D = 2 m the formula gives 0.2 × 10 - 0.1 × 2 = 1.8 m; the value after the arrow
    // is the stored m_dLp.
    FormulaLine(surface, q, {C::Symbol("@RD[Ｌ][p]"), C::Equals(),
                             C::Left(" 0.2 @MM[][*] " + Number(kLength, h) + " - 0.1 @MM[][*] " +
                                     Number(kLength, result.m_dD)),
                             C::Equals(), C::Right(Number(kLength, result.m_dLpRaw)),
                             C::Left(metre + " → " + lp + " " + metre + " (採用値)")});
    Down(q, 1);
    // The product is too long for one line, so it breaks after the multiplication sign and the
    // next row is indented to continue it. Together they read δy + (φu - φy) × Lp × (Y - Lp / 2):
    // 0.05 + 0.02 × 1.0 × (10 - 0.5) = 0.24 m.
    FormulaLine(surface, q, {C::Symbol("@RD[δ][u]"), C::Equals(),
                             C::Left(" " + Number(kDisplacement, result.m_states[2].m_dDelta) + " + ( " +
                                     Number(kCurvature, ultimate.m_dPhi) + " - " +
                                     Number(kCurvature, result.m_states[2].m_dPhi) + " ) @MM[][*]")});
    FormulaLine(surface, q, {C::Empty(C::Width::Symbol, 4), C::Empty(C::Width::Equals), C::Empty(C::Width::Blanks, 16),
                             C::Left(lp + " @MM[][*] ( " + Number(kLength, ultimate.m_dY) + " - " + lp + " / 2 )")});
    FormulaLine(surface, q, {C::Empty(C::Width::Symbol, 4), C::Equals(), C::Right(Number(kDisplacement, ultimate.m_dDelta)),
                             C::Unit(metre)});
    return Finish(surface, position, q);
}

// Returns the same height whether or not there is a surface, so measuring and drawing agree. With
// a null surface nothing is drawn and the observer is not called. Unlike the other writers here it
// has no failure result and does not go through Finish.
int ColumnLevel2WriteUps::PrintLoadDisplacementCurve(graphics::DrawingSurface* surface, graphics::Point& position,
                                                     const CColumnLevel2Result& result) const {
    if (surface) {
        const report::ReportPage& page = Page();
        const int width = page.GetPageWidth();
        const int top = position.y + Mm(kCurveGapMm);
        graphics::Rect box{0, top, width, top + Mm(kCurveHeightMm)};
        // Centres the curve when the page is wider than the box: a width of 170 mm leaves 25 mm on
        // each side. On a narrower page the box keeps the full page width, so it never sticks out.
        if (width > Mm(kCurveWidthMm)) {
            box.left = (width - Mm(kCurveWidthMm)) / 2;
            box.right = box.left + Mm(kCurveWidthMm);
        }
        // The observer gets the corner before ToPageRect converts the box, and the curve is drawn
        // with the box after it. Swapping these two steps would report a different coordinate
        // system.
        if (Observer()) Observer()->OnFigure(box.left, box.top, "Ｐ－δ関係");
        page.ToPageRect(box);
        figures::DrawLoadDisplacementCurve(*surface, box, result);
    }
    return Mm(kCurveHeightMm) + Mm(kCurveGapMm);
}

}  // namespace pier
