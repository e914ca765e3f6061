// The seismic coefficients of isolated bridges and the equivalent horizontal coefficient, and the
// judgement of the horizontal capacity: the judgement formula, the equivalent weight, the capacity by
// failure mode with its legend and values, and kh·W ≦ Pa.

#include "common/model/globals.h"
#include "common/rc/level2/level2_names.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/report/sections/level2/column_level2_writeups.h"
#include "pier/report/sections/level2/level2_writeup_terms.h"

#include <cmath>

namespace pier {

using namespace level2_terms;

namespace {
// Two decimals for the seismic coefficients, the zone factor and cP; cs and cD print with three
// and μ with five. The products shown are made of rounded factors while the results come from the
// record, so a line recalculated by hand can differ in its last digit.
constexpr const char* kCoefficient = "%10.2f";
}  // namespace

// Moves q itself and does not call Finish, so it serves as one line inside a writer that closes
// its own block. The isolated and the ordinary bridge share it and differ just in the symbol
// passed. With μ = 2.5 the root is √4 = 2, so a coefficient of 0.80 gives 0.40.
void ColumnLevel2WriteUps::EquivalentCoefficientLine(graphics::DrawingSurface* surface, graphics::Point& q,
                                                     const char* symbol, const CColumnLevel2Result& result) const {
    // The adopted khcm (for other bridges khc) over √(2μ − 1), then the coefficient the check adopted.
    using C = FormulaCell;
    // The "\n" inside the fraction text parts numerator from denominator, and the closing 2
    // reserves the two lines the fraction takes. The computed and the adopted value are separate
    // fields of the result, so they may differ; nothing is recalculated here.
    FormulaLine(surface, q, {C::Symbol(symbol), C::Equals(),
                             C::Fraction(Number(kCoefficient, result.m_dKhDesign) + "\n( 2 @MM[][*] " +
                                         Number("%20.5f", result.m_dMua) + " - 1 )@RU[][1/2]"),
                             C::Equals(), C::Value(Number(kCoefficient, result.m_dKheComputed)), C::Centre("→"),
                             C::Right(Number(kCoefficient, result.m_dKhUsed)), C::Left("(採用値)")}, 2);
}

// Writes two lines that build on each other: cs from the allowable ductility, then khc from cs.
// With μ = 2.5 the first gives 1/√4 = 0.500, or 0.450 when an isolated bridge brings in cD =
// 0.900.
int ColumnLevel2WriteUps::PrintStructureFactor(graphics::DrawingSurface* surface, graphics::Point& position,
                                               const CPierColumnInfo& column, const CColumnEqDirectionInfo& direction,
                                               const CColumnLevel2Result& result) const {
    using C = FormulaCell;
    // The lines move this copy, and position is handed over at Finish, which is what lets one body
    // both measure and draw. The other writers here work the same way, so an early return of -1
    // leaves the caller's position where it was.
    graphics::Point q = position;
    std::vector<C> cells{C::Symbol("@RD[ｃ][S]"), C::Equals()};
    // The damping correction goes in front of the fraction as a factor of its own, so for other
    // bridges the cell is left out rather than printed as 1.
    if (column.m_eqBasic.m_bIsolation != 0) cells.push_back(C::Centre(Number("%10.3f", direction.m_dCD) + " @MM[][*]"));
    cells.push_back(C::Fraction("1\n( 2 @MM[][*] " + Number("%20.5f", result.m_dMua) + " - 1 )@RU[][1/2]"));
    cells.push_back(C::Equals());
    cells.push_back(C::Right(Number("%10.3f", result.m_dCsFactor)));
    FormulaLine(surface, q, cells, 2);
    // khc is cs times the zone factor times the standard coefficient khc0: 0.500 × 0.85 × 0.70 =
    // 0.2975, printed as 0.30. After the arrow comes the coefficient the check goes on with, the
    // same field that the safety judgement multiplies by W.
    FormulaLine(surface, q, {C::Symbol("@RD[ｋ][hc]"), C::Equals(),
                             C::Left(" " + Number("%10.3f", result.m_dCsFactor) + kTimes +
                                     Number(kCoefficient, column.m_eqBasic.m_dZoneFactor) + kTimes +
                                     Number(kCoefficient, result.m_dKhc0)),
                             C::Equals(), C::Value(Number(kCoefficient, result.m_dKhc)), C::Centre("→"),
                             C::Right(Number(kCoefficient, result.m_dKhUsed)), C::Left("(採用値)")});
    return Finish(surface, position, q);
}

// Gives the formula and its legend without numbers of the calculation, except the damping constant
// h, which stands in the legend text of cE. The numbers follow from
// PrintIsolatedCoefficientValues.
int ColumnLevel2WriteUps::PrintIsolatedCoefficientFormula(graphics::DrawingSurface* surface, graphics::Point& position,
                                                          const CColumnEqDirectionInfo& direction,
                                                          const CColumnLevel2Result&, int printMode) const {
    graphics::Point q = position;
    Text(surface, q, "地震時保有水平耐力法に用いる免震橋の等価水平震度は、次式によって算出する。", 2);
    if (!Figure(surface, q, 60.0, 17.0, "ExpLevel2KhcH8B.wmf")) return -1;
    // Print mode 1 drops the legend together with the blank line before it, so the height differs
    // between the modes. Measuring and drawing must therefore be given the same mode.
    if (printMode != 1) {
        Down(q, 1);
        Legend(surface, q,
               {{"@RD[ｋ][hem]", "地震時保有水平耐力法に用いる免震橋の等価水平震度"},
                {"@RD[ｋ][hcm]", "地震時保有水平耐力法を用いる免震橋の設計水平震度"},
                {"@RD[ｋ][hc]", "地震時保有水平耐力法に用いる設計水平震度"},
                {"@RD[ｃ][E]", "免震橋の減衰定数ｈに基づく補正係数(ｈ=" + Number("%10.3f", direction.m_dDamping) + ")"},
                {"@RD[μ][m]", "免震設計を用いる場合の橋脚の許容塑性率"}});
    }
    return Finish(surface, position, q);
}

// The two lines form a chain: cD times the bounded khc gives khcm, and the adopted khcm
// (m_dKhDesign) at the end of the first line is the numerator of the second. With cD = 0.900 and
// 0.70 the product is 0.63; if 0.63 is adopted and μ = 2.5, khem becomes 0.63 / 2 = 0.315.
int ColumnLevel2WriteUps::PrintIsolatedCoefficientValues(graphics::DrawingSurface* surface, graphics::Point& position,
                                                         const CColumnEqDirectionInfo& direction,
                                                         const CColumnLevel2Result& result) const {
    using C = FormulaCell;
    graphics::Point q = position;
    FormulaLine(surface, q, {C::Symbol("@RD[ｋ][hcm]"), C::Equals(),
                             C::Left(" " + Number("%10.3f", direction.m_dCD) + kTimes +
                                     Number(kCoefficient, result.m_dKhcBounded)),
                             C::Equals(), C::Value(Number(kCoefficient, result.m_dCdKhc)), C::Centre("→"),
                             C::Right(Number(kCoefficient, result.m_dKhDesign)), C::Left("(採用値)")});
    EquivalentCoefficientLine(surface, q, "@RD[ｋ][hem]", result);
    return Finish(surface, position, q);
}

// Unlike the isolated bridge, which has one writer for the formula and another for the values,
// this one prints both.
int ColumnLevel2WriteUps::PrintEquivalentCoefficient(graphics::DrawingSurface* surface, graphics::Point& position,
                                                     const CColumnLevel2Result& result, int printMode) const {
    graphics::Point q = position;
    Text(surface, q, "地震時保有水平耐力法に用いる等価水平震度は、次式によって算出する。", 2);
    if (!Figure(surface, q, 60.0, 12.0, "ExpLevel2KhcH8C.wmf")) return -1;
    if (printMode != 1) {
        Down(q, 1);
        Legend(surface, q,
               {{"@RD[ｋ][he]", "地震時保有水平耐力法に用いる等価水平震度"},
                {"@RD[ｋ][hc]", "地震時保有水平耐力法に用いる設計水平震度"},
                {"@RD[μ][a]", "橋脚の許容塑性率"}});
    }
    // Outside the legend's condition on purpose of spacing: in print mode 1 this line still parts
    // the figure from the values.
    Down(q, 1);
    EquivalentCoefficientLine(surface, q, "@RD[ｋ][he]", result);
    return Finish(surface, position, q);
}

int ColumnLevel2WriteUps::PrintCapacityJudgementFormula(graphics::DrawingSurface* surface, graphics::Point& position,
                                                        const CPierColumnInfo& column,
                                                        const CColumnLevel2Result&, int printMode) const {
    graphics::Point q = position;
    const bool isolated = column.m_eqBasic.m_bIsolation != 0;
    Text(surface, q, "地震時保有水平耐力の判定は、次式によって行う。", 2);
    // The edition is asked before the isolation, so under H14 an isolated bridge gets the same
    // figure as any other. The legend's first row below and the label in PrintSafetyJudgement
    // choose in the same order; change the three together, or the symbols explained and judged
    // will not be those of the formula.
    const char* figure = g_CodeEdition == 4 ? "ExpLevel2JudgeH14.wmf"
                         : isolated         ? "ExpLevel2JudgeH8B.wmf"
                                            : "ExpLevel2JudgeH8A.wmf";
    if (!Figure(surface, q, 100.0, 11.0, figure)) return -1;
    if (printMode != 1) {
        Down(q, 1);
        const std::string force = UnitText(kForceKind);
        LegendRow coefficient = g_CodeEdition == 4 ? LegendRow{"@RD[ｋ][hc]", "レベル２地震時の設計水平震度"}
                                : isolated ? LegendRow{"@RD[ｋ][hem]", "地震時保有水平耐力法に用いる免震橋の等価水平震度"}
                                           : LegendRow{"@RD[ｋ][he]", "地震時保有水平耐力法に用いる等価水平震度"};
        Legend(surface, q,
               {coefficient, {"Ｗ", WithUnit("地震時保有水平耐力法に用いる等価重量", force)},
                {"@RD[Ｐ][a]", WithUnit("鉄筋コンクリート橋脚の地震時保有水平耐力", force)}});
    }
    return Finish(surface, position, q);
}

// Shows W as the superstructure weight plus cP times the pier weight, with a water and an earth
// pressure term where they apply. For WU = 5000, cP = 0.50 and WP = 2000 it comes to 5000 + 0.50 ×
// 2000 = 6000.
int ColumnLevel2WriteUps::PrintEquivalentWeight(graphics::DrawingSurface* surface, graphics::Point& position,
                                                const CPierColumnInfo& column, const CColumnEqDirectionInfo& direction,
                                                const CColumnLevel2Result& result, int motionType,
                                                int printMode) const {
    using C = FormulaCell;
    graphics::Point q = position;
    // Motion type 1 reads the second entry of the per-type arrays and every other value the first,
    // so the index stays within 0 and 1.
    const std::size_t t = motionType == 1 ? 1 : 0;
    // The hydrodynamic pressure's factor per motion type and the water's added weight.
    const double cwp = direction.m_dExtraWeight[t];
    // The two fields hold the reverse of what their names suggest: m_dExtraWeight is printed as
    // the plain factor and m_dExtraWeightFactor goes through Force as the weight.
    const double wwp = direction.m_dExtraWeightFactor;
    const double wep = direction.m_dArbitraryDeadLoad[t];
    const bool water = cwp > 0.0;
    // The earth pressure counts towards W only if it is considered at all, is also set to enter
    // the equivalent weight, and gives a positive vertical force for this motion type.
    const bool earth = column.m_eqBasic.m_bEarthPressure != 0 && column.m_eqBasic.m_bEquivalentWeight != 0 && wep > 0.0;
    const std::string force = UnitText(kForceKind);
    Text(surface, q, "地震時保有水平耐力法に用いる等価重量　Ｗ", 2);
    if (!Figure(surface, q, 100.0, 11.0, water ? "ExpLevel2W2.wmf" : earth ? "ExpLevel2WEP.wmf" : "ExpLevel2W1.wmf"))
        return -1;
    if (printMode != 1) {
        Down(q, 1);
        std::vector<LegendRow> rows{{"@RD[ｃ][P]", "等価重量算出係数"},
                                    {"@RD[Ｗ][U]", WithUnit("当該橋脚が支持している上部構造部分の重量", force)},
                                    {"@RD[Ｗ][P]", WithUnit("橋脚の重量", force)}};
        if (water) {
            rows.push_back({"@RD[ｃ][WP]", "地震時動水圧の等価重量算出係数"});
            rows.push_back({"@RD[Ｗ][WP]", WithUnit("水の付加重量", force)});
        }
        if (earth) rows.push_back({"@RD[Ｗ][EP]", WithUnit("土圧による鉛直力", force)});
        Legend(surface, q, rows);
    }
    Down(q, 1);
    // The terms follow the order of the legend rows. The earth pressure's vertical force is added
    // in full, without a factor, unlike the pier and the water.
    std::string expression = " " + Force(direction.m_dWU[t]) + " + " + Number(kCoefficient, result.m_dCp) + kTimes +
                             Force(direction.m_dWP);
    if (water) expression += " + " + Number("%10.3f", cwp) + kTimes + Force(wwp);
    if (earth) expression += " + " + Force(wep);
    FormulaLine(surface, q, {C::Symbol("Ｗ"), C::Equals(), C::Left(expression)});
    // The total is the W stored in the result, not a sum of the printed terms; an empty symbol
    // cell keeps its equals sign below the one of the expression.
    FormulaLine(surface, q, {C::Empty(C::Width::Symbol, 4), C::Equals(), C::ValueIn(Force(result.m_dW), 9), C::Unit(force)});
    return Finish(surface, position, q);
}

// Has two forms. From H8 on, or for a failure mode other than 0, Pa equals one capacity already
// found, and its value is printed at once. For mode 0 in an earlier edition Pa is interpolated
// between yield and ultimate, so just the formula figure is shown and
// PrintHorizontalCapacityValues supplies the numbers.
int ColumnLevel2WriteUps::PrintHorizontalCapacityFormula(graphics::DrawingSurface* surface, graphics::Point& position,
                                                         const CColumnLevel2Result& result) const {
    using C = FormulaCell;
    graphics::Point q = position;
    const int mode = result.m_nFailureMode;
    const bool eccentric = result.m_bEccentricPresent != 0;
    const std::string force = UnitText(kForceKind);
    if (g_CodeEdition >= 3 || mode != 0) {
        // The mode is checked when drawing only: measuring a record with an unknown mode still
        // returns a height, and the failure appears with the drawing pass.
        if (surface && (mode < 0 || mode > 2)) return -1;
        Text(surface, q, std::string(FailureModeName(mode, 1)) + "と判定された場合の地震時保有水平耐力は、", 1, true);
        Text(surface, q, "次式によって算出する。", 2, true);
        // Mode 2 takes the shear capacity, which from H8 on is Ps0; the other modes take the
        // ultimate capacity, written PuE when an eccentric moment is present.
        const std::string symbol = mode == 2 ? (g_CodeEdition >= 3 ? "@RD[Ｐ][s0]" : "@RD[Ｐ][s]")
                                             : std::string("@RD[Ｐ][u") + (eccentric ? "E" : "") + "]";
        std::string judgement;
        // Mode 0 alone adds the comparison with the cracking capacity. The text continues the
        // equation to its left, so with Pa = 1500 and Pc = 1200 the line reads on as "≧ Pc = 1200
        // OK". The sign and the verdict come from the same stored flag and cannot contradict each
        // other.
        if (mode == 0) {
            const bool ok = result.m_bPcBelowPu != 0;
            judgement = std::string("( ") + (ok ? "≧" : "＜") + " @RD[Ｐ][c] = " + Force(result.m_dPc) + " " + force +
                        " ･･･ " + (ok ? "OK" : "OUT") + " )";
        }
        FormulaLine(surface, q, {C::Symbol("@RD[Ｐ][a]"), C::Equals(), C::Centre(symbol), C::Equals(),
                                 C::Value(Force(result.m_dPa)), C::Unit(force), C::Left(judgement)});
        Down(q, 1);
        return Finish(surface, position, q);
    }
    Text(surface, q, std::string(FailureModeName(mode, 1)) + "と判定された場合の地震時保有水平耐力は、", 1, true);
    Text(surface, q, "次式によって算出する。", 2, true);
    // Two flags choose among four figures: whether the upper limit of the allowable ductility
    // governs, and whether an eccentric moment is present. The legend and the values branch on the
    // same flags.
    const char* figure = result.m_bMuaLimited != 0 ? (eccentric ? "ExpLevel2Pa4.wmf" : "ExpLevel2Pa2.wmf")
                                                   : (eccentric ? "ExpLevel2Pa3.wmf" : "ExpLevel2Pa1.wmf");
    if (!Figure(surface, q, 80.0, 12.0, figure)) return -1;
    return Finish(surface, position, q);
}

int ColumnLevel2WriteUps::PrintHorizontalCapacityLegend(graphics::DrawingSurface* surface, graphics::Point& position,
                                                        const CColumnLevel2Result& result) const {
    graphics::Point q = position;
    const int mode = result.m_nFailureMode;
    const bool eccentric = result.m_bEccentricPresent != 0;
    const std::string e = eccentric ? "E" : "";
    const std::string force = UnitText(kForceKind);
    std::vector<LegendRow> rows{{"@RD[Ｐ][a]", WithUnit("鉄筋コンクリート橋脚の地震時保有水平耐力", force)}};
    // The same condition as in PrintHorizontalCapacityFormula, and it has to stay so, since it
    // decides whether the legend explains a single capacity or the terms of the interpolation.
    if (g_CodeEdition >= 3 || mode != 0) {
        if (mode == 0 || mode == 1) {
            rows.push_back({"@RD[Ｐ][u" + e + "]",
                            WithUnit(eccentric ? "偏心モーメントによる影響を考慮した鉄筋コンクリート橋脚の終局水平耐力"
                                               : "鉄筋コンクリート橋脚の終局水平耐力",
                                     force)});
        } else if (g_CodeEdition >= 3) {
            // The Cc that Ps0 was computed with is written into the description, because it is
            // what sets Ps0 apart from Ps.
            rows.push_back({"@RD[Ｐ][s0]", WithUnit("@RD[Ｃ][c]=" + Number("%10.1f", result.m_ps0.m_dCc) +
                                                        "とした時の鉄筋コンクリート橋脚のせん断耐力",
                                                    force)});
        } else {
            rows.push_back({"@RD[Ｐ][s]", WithUnit("鉄筋コンクリート橋脚のせん断耐力", force)});
        }
        // Pc appears in the formula line for mode 0 alone, so it is explained for that mode alone.
        if (mode == 0) rows.push_back({"@RD[Ｐ][c]", WithUnit("鉄筋コンクリート橋脚のひびわれ水平耐力", force)});
    } else {
        const std::string metre = UnitText(kMetreKind);
        rows.push_back({"@RD[Ｐ][u" + e + "]", WithUnit("鉄筋コンクリート橋脚の終局水平耐力", force)});
        rows.push_back({"@RD[Ｐ][y" + e + "]", WithUnit("鉄筋コンクリート橋脚の降伏水平耐力", force)});
        // Displacements and μmax are needed only when the ductility limit governs; otherwise the
        // formula divides by α and no displacement occurs in it.
        if (result.m_bMuaLimited != 0) {
            rows.push_back({"@RD[δ][u]", WithUnit("鉄筋コンクリート橋脚の終局変位", metre)});
            rows.push_back({"@RD[δ][y]", WithUnit("鉄筋コンクリート橋脚の降伏変位", metre)});
            if (eccentric)
                rows.push_back({"@RD[δ][0]", WithUnit("上部構造等の死荷重による偏心モーメントによる初期変位", metre)});
            rows.push_back({"@RD[μ][max]", "許容塑性率の上限値"});
        } else {
            rows.push_back({"α", "安全係数"});
        }
    }
    Legend(surface, q, rows);
    return Finish(surface, position, q);
}

// Interpolates on the straight line from yield to ultimate. With Py = 1000, Pu = 1200, δy = 0.02,
// δu = 0.10 and μ = 3, Pa = 1000 + 200/0.08 × 2 × 0.02 = 1100. It tests neither edition nor
// failure mode, so the caller has to keep it to the case whose formula is a figure.
int ColumnLevel2WriteUps::PrintHorizontalCapacityValues(graphics::DrawingSurface* surface, graphics::Point& position,
                                                        const CColumnEqDirectionInfo& direction,
                                                        const CColumnLevel2Result& result, int motionType,
                                                        int printMode) const {
    using C = FormulaCell;
    graphics::Point q = position;
    const std::string force = UnitText(kForceKind);
    // Indices 1 and 3 are the states of kYieldCapacity and kUltimateCapacity.
    const auto& yield = result.m_states[1];
    const auto& ultimate = result.m_states[3];
    const std::string py = Force(yield.m_dP);
    const std::string pu = Force(ultimate.m_dP);
    const std::string dy = Number("%20.5f", yield.m_dDelta);
    const std::string du = Number("%20.5f", ultimate.m_dDelta);
    const std::string mu = Number("%20.5f", result.m_dMua);
    // Set apart because the expression with the displacements fills its line; the form without
    // them has room for the result behind its fraction.
    const std::vector<C> total{C::Empty(C::Width::Symbol, 4), C::Equals(), C::Value(Force(result.m_dPa)), C::Unit(force)};
    if (result.m_bMuaLimited != 0) {
        const bool eccentric = result.m_bEccentricPresent != 0;
        // With an eccentric moment the yield capacity is derived first, as the next line starts
        // from it. If that nested write-up fails, this one stops with -1 before writing its own
        // lines.
        if (eccentric && Nested(surface, q,
                                PrintHorizontalCapacity(surface, q, direction, result, kYieldCapacity, motionType,
                                                        printMode, false)) < 0)
            return -1;
        std::vector<C> first{C::Symbol("@RD[Ｐ][a]"), C::Equals(), C::Centre(py + " +"),
                             C::Fraction(pu + " - " + py + "\n" + du + " - " + dy)};
        if (eccentric) {
            first.push_back(C::Centre("@MM[][*] ( " + mu + " - 1 )"));
            FormulaLine(surface, q, first, 2);
            // The initial displacement shortens the step beyond yield to (μ − 1)(δy − δ0): in the
            // example above δ0 = 0.005 gives 2 × 0.015 = 0.03 and Pa = 1075. The bracket goes on a
            // second line, set in by blanks. The sign is written separately, hence the absolute
            // value.
            const double d0 = result.m_dDelta0;
            FormulaLine(surface, q, {C::Empty(C::Width::Symbol, 4), C::Empty(C::Width::Equals),
                                     C::Empty(C::Width::Blanks, 35),
                                     C::Right("@MM[][*] ( " + dy + " " + MinusSign(d0) + " " +
                                              Number("%20.5f", std::fabs(d0)) + " )")});
        } else {
            first.push_back(C::Right("@MM[][*] ( " + mu + " - 1 ) @MM[][*] " + dy));
            FormulaLine(surface, q, first, 2);
        }
        FormulaLine(surface, q, total);
        return Finish(surface, position, q);
    }
    // Without the ductility limit, Pa is Py plus the reserve up to Pu divided by 1.5: 1000 +
    // 200/1.5 = 1133.3. The 1.5 is fixed in this text and not read from the result, so it has to
    // agree with the factor the calculation uses.
    FormulaLine(surface, q, {C::Symbol("@RD[Ｐ][a]"), C::Equals(), C::Centre(py + " +"),
                             C::Fraction(pu + " - " + py + "\n" + Number("%10.3f", 1.5)), C::Equals(),
                             C::Value(Force(result.m_dPa)), C::Unit(force)}, 2);
    return Finish(surface, position, q);
}

// Closes the judgement by setting kh·W against Pa, for instance 0.45 × 6000 = 2700 ≦ 2900.
int ColumnLevel2WriteUps::PrintSafetyJudgement(graphics::DrawingSurface* surface, graphics::Point& position,
                                               const CPierColumnInfo& column, const CColumnLevel2Result& result) const {
    using C = FormulaCell;
    graphics::Point q = position;
    const std::string force = UnitText(kForceKind);
    // The verdict is the one stored by the check, not a comparison of the printed figures, so two
    // values that look equal after rounding can still be marked OUT.
    const bool ok = result.m_bCapacityOk != 0;
    const char* label = g_CodeEdition == 4                  ? "@RD[ｋ][hc]･Ｗ"
                        : column.m_eqBasic.m_bIsolation != 0 ? "@RD[ｋ][hem]･Ｗ"
                                                             : "@RD[ｋ][he]･Ｗ";
    Text(surface, q, "安全性の判定", 2);
    FormulaLine(surface, q, {C::Symbol(label, 7), C::Equals(),
                             C::Centre(Number(kCoefficient, result.m_dKhUsed) + kTimes + Force(result.m_dW)),
                             C::Equals(), C::Value(Force(result.m_dKhW)), C::Unit(force), C::Centre(ok ? "≦" : "＞"),
                             C::Left("@RD[Ｐ][a]"), C::Equals(), C::Value(Force(result.m_dPa)), C::Like(5, force),
                             C::Centre(std::string("･･･ ") + (ok ? "OK" : "OUT"))});
    return Finish(surface, position, q);
}

}  // namespace pier
