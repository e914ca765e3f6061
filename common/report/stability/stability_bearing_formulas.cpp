/*
 * Turns the bearing-capacity values held in a found result into printed rows: the allowable
 * capacity with its check, the symbol list, the slope items and the ultimate intensity with its
 * formula. Each print method takes a start y, adds up the heights its rows return and gives back
 * the total, so that blocks can be stacked one under another. The method number and the slope flag
 * choose the texts and the stored value shown. The two methods that show the safety factor look up
 * the load case first and return -1 when there is none.
 */
#include "common/report/stability/stability_bearing_formulas.h"

#include "common/model/loads/calc_case_base.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"

#include <vector>

namespace report {

namespace {

// In millimetres. Both rows of the ultimate intensity start here, while the allowable capacity
// rows start at 8 mm.
constexpr double kFormulaXMm = 11.0;

// A fraction cell (two lines with the bar between).
StabilityWriteUp::Cell Over(const char* text) { return {text, StabilityWriteUp::kFraction}; }

}  // namespace

// Finds the load case by direction and the result's case index, then takes n from the seismic set
// when the stability situation is nonzero and from the ordinary set when it is 0. On false n keeps
// what the caller put in, so callers test the return value before using it.
bool StabilityBearingFormulas::SafetyFactor(int direction, const CTarvoSafetyFoundResult& result, double& n) const {
    const CTarvoCalcCaseBase* loadCase = Source().FindCalcCase(direction, result.GetCaseIndex());
    if (loadCase == nullptr) return false;
    const CTarvoSafetyDirectInfo& direct = Source().DirectInfo();
    n = (loadCase->m_nStabilitySituation != 0 ? direct.m_seismicAllow : direct.m_ordinaryAllow).m_dFq;
    return true;
}

// Methods below 4 take two rows, the formula and the same expression in numbers. From method 4 on,
// an empty pitch and two more rows follow, leading back from R_u' to R_u and from R_u to area
// times intensity. The height returned includes that pitch.
int StabilityBearingFormulas::PrintAllowableBearingRows(graphics::DrawingSurface* surface, int y, int direction,
                                                        const CTarvoSafetyFoundResult& result, int method,
                                                        bool slope) const {
    double n = 0.0;
    // Comes before the first row, so that a missing load case leaves the surface untouched.
    if (!SafetyFactor(direction, result, n)) return -1;
    const CTarvoSafetyDirectInfo& direct = Source().DirectInfo();
    const DirectCheckRecord& check = result.m_checkRecord;
    const int x = Mm(8.0);
    // Widths of the label and "=" columns, shared by every row of this block so that the equals
    // signs line up. The font metrics are read only when there is a surface; a measuring call uses
    // 0 for the label.
    const std::vector<int> widths{surface ? Page().Metrics().blankWidth * 4 + Mm(2.0) : 0, ColumnWidth(surface, {"="})};
    const std::string force = UnitText(kUnitForce);
    std::string formula;
    // Method 4 and above is tested before the slope flag, so on a slope it still shows R_u' here,
    // and q_f appears only in the R_u row further down.
    if (method >= 4)
        formula = " 1/n ･ @RD[R][u]'";
    else if (slope)
        formula = "1/n ･ A' ･ @RD[q][f]";
    else if (Source().BearingUsesH14(method) != 0)
        formula = "1/n ･ @RD[A][e] ･ @RD[q][d]";
    else
        formula = "1/n ･ A' ･ @RD[q][d]";
    // The verdict is the stored flag, not a new comparison of the printed figures. Sign and word
    // both follow from it, so "≧" goes with OK and "＜" with OUT even where rounding makes the two
    // numbers look equal.
    const bool ok = check.m_bBearingOK != 0;
    // With n 3.0, R_u' 900.0, Q_a 300.0, V 250.0 and the flag set, this reads 1/3.0 times 900.0 =
    // 300.0 ≧ V = 250.0, then OK. The strings behind the c_str() calls are temporaries that live
    // until the end of this statement, so they can't be split off as bare pointers.
    const std::string line = report::FormatText(
        " 1/ %s @MM[][*] %s = %s %s %s V = %s %s ･･･ %s", Number("%5.1f", n).c_str(), Force(check.m_dRuDash).c_str(),
        Force(check.m_dQa).c_str(), force.c_str(), ok ? "≧" : "＜", Force(result.m_caseRecord.m_dV).c_str(),
        force.c_str(), ok ? "OK" : "OUT");
    const int top = y;
    y += FormulaRow(surface, x, y, {{method < 4 ? "@RD[Q][a]" : "@RD[R][a]", kLeft}, {"="}, {formula, kLeft}}, 1, widths);
    y += FormulaRow(surface, x, y, {{""}, {"="}, {line, kLeft}}, 1, widths);
    if (method >= 4) {
        y += Pitch();
        y += FormulaRow(surface, x, y,
                        {{"@RD[R][u]'", kLeft},
                         {"="},
                         {report::FormatText(" 1/γ ･ @RD[R][u] = 1/ %s @MM[][*] %s = %s %s",
                                             Number("%10.1f", direct.m_dGamma).c_str(), Force(check.m_dRu).c_str(),
                                             Force(check.m_dRuDash).c_str(), force.c_str()),
                          kLeft}},
                        1, widths);
        y += FormulaRow(surface, x, y,
                        {{"@RD[R][u]", kLeft},
                         {"="},
                         {report::FormatText(" %s = %s @MM[][*] %s = %s %s", slope ? "A' ･ @RD[q][f]" : "A' ･ @RD[q][d]",
                                             Number("%10.4f", check.m_dBearingArea).c_str(),
                                             Number(IsSi() ? "%10.2f" : "%10.3f", check.m_dQf).c_str(),
                                             Force(check.m_dRu).c_str(), force.c_str()),
                          kLeft}},
                        1, widths);
    }
    return y - top;
}

// The number of rows varies: n, the area and the intensity make three, method 4 and above adds
// three, and a slope adds one because the description of q_f runs over two rows. Method 4 on a
// slope thus takes seven.
int StabilityBearingFormulas::PrintBearingSymbolList(graphics::DrawingSurface* surface, int y, int direction,
                                                     const CTarvoSafetyFoundResult& result, int method,
                                                     bool slope) const {
    double n = 0.0;
    if (!SafetyFactor(direction, result, n)) return -1;
    const int top = y;
    y += PrintBearingItemRow(surface, y, "n", "極限支持力の安全率", Number("%10.1f", n));
    if (method >= 4) {
        y += PrintBearingItemRow(surface, y, "@RD[R][u]'", "地盤の鉛直方向極限支持力", {}, {}, kUnitForce);
        y += PrintBearingItemRow(surface, y, "@RD[R][u]", "地盤の極限支持力", {}, {}, kUnitForce);
        y += PrintBearingItemRow(surface, y, "γ", "支持力推定上の補正係数",
                                 Number("%10.1f", Source().DirectInfo().m_dGamma));
    }
    y += PrintBearingItemRow(surface, y, Source().BearingUsesH14(method) != 0 ? "@RD[A][e]" : "A'", "有効載荷面積",
                             Number("%10.4f", result.m_checkRecord.m_dBearingArea), {}, kUnitArea);
    if (slope) {
        y += PrintBearingItemRow(surface, y, "@RD[q][f]", "荷重の偏心傾斜および斜面上の基礎で天端余裕幅を", {});
        // An empty symbol leaves out the colon too, which makes this row a continuation of the
        // description above. The unit is given once, on this last row.
        y += PrintBearingItemRow(surface, y, {}, "考慮した地盤の極限支持力度", {}, {}, kUnitPressure);
    } else {
        y += PrintBearingItemRow(surface, y, "@RD[q][d]", "荷重の偏心傾斜を考慮した地盤の極限支持力度", {}, {}, kUnitPressure);
    }
    return y - top;
}

// Both calls give three rows, since in each of them one symbol takes two.
int StabilityBearingFormulas::PrintSlopeBearingItems(graphics::DrawingSurface* surface, int y, int direction,
                                                     const CTarvoSafetyFoundResult& result, bool second) const {
    const int top = y;
    if (!second) {
        y += PrintBearingItemRow(surface, y, "@RD[q][d]", "水平地盤における極限支持力度", {}, {}, kUnitPressure);
        y += PrintBearingItemRow(surface, y, "@RD[q][bo]", "斜面上の基礎において荷重端が法肩にある状態(b=0)", {});
        y += PrintBearingItemRow(surface, y, {}, "での極限支持力度", {}, {}, kUnitPressure);
        return y - top;
    }
    y += PrintBearingItemRow(surface, y, "R", "水平地盤におけるすべり面縁端と荷重端との比", {});
    y += PrintBearingItemRow(surface, y, {}, {}, Number("%10.4f", result.m_checkRecord.m_dR));
    // Direction 0 reads slope entry 0 and any other direction entry 1.
    y += PrintBearingItemRow(surface, y, "b", "斜面上の前面余裕幅",
                             Length(Source().DirectInfo().m_slopes[direction != 0 ? 1 : 0].m_dB), {}, kUnitLength);
    return y - top;
}

// Picks a formula and prints the value belonging to it underneath. The order of the tests matters:
// interpolation comes first whatever the method, then the slope forms of methods 1 to 4, and what
// is left, such as method 0 on a slope, falls through to the level-ground formulas and q_d.
int StabilityBearingFormulas::PrintUltimateBearingRows(graphics::DrawingSurface* surface, int y,
                                                       const CTarvoSafetyFoundResult& result, int method, bool slope,
                                                       bool interpolate) const {
    const DirectCheckRecord& check = result.m_checkRecord;
    std::vector<Cell> formula;
    double value = check.m_dQd;
    // The line break separates numerator and denominator. Fractions like this are why the formula
    // row is given two lines and the value row one.
    const Cell half = Over("1\n2");
    if (slope && interpolate) {
        // The expression runs between two limits: with b = 0 the first term vanishes and q_f is
        // q_bo, and with b/B' equal to R it is q_d.
        formula = {{"@RD[q][f]", kLeft}, {"="}, Over("@RD[q][d] - @RD[q][bo]\nR"), {"･"}, Over("b\nB'"), {"+"},
                   {"@RD[q][bo]"}};
        value = check.m_dQf;
    } else if (slope && method == 1) {
        formula = {{"@RD[q][bo]", kLeft}, {"="}, {"α･ｃ･@RD[N][c]"}, {"+"}, half, {"･γ･β･B'･@RD[N][r]", kLeft}};
        value = check.m_dQbo;
    } else if (slope && method >= 2 && method <= 4) {
        formula = {{"@RD[q][bo]", kLeft}, {"="}, {"η･{α･ｃ･@RD[N][c]･(@RU[Ｃ][*])@RU[][λ]"}, {"+"}, half,
                   {"･η･β･γ･B'･@RD[N][r]･(@RU[B][*])@RU[][μ]}"}};
        value = check.m_dQbo;
    } else if (method == 0 && Source().BearingUsesH14(method) != 0) {
        formula = {{"@RD[q][d]", kLeft}, {"="}, {"α･κ･ｃ･@RD[N][c]･@RD[S][c] + κ･ｑ･@RD[N][q]･@RD[S][q]"}, {"+"}, half,
                   {"･γ･β･@RD[B][e]･@RD[N][r]･@RD[S][r]"}};
    } else if (method == 0) {
        formula = {{"@RD[q][d]", kLeft}, {"="}, {"α･κ･ｃ･@RD[N][c] + κ･ｑ･@RD[N][q]"}, {"+"}, half, {"･γ･β･B'･@RD[N][r]"}};
    } else if (method == 1) {
        formula = {{"@RD[q][d]", kLeft}, {"="}, {"α･ｃ･@RD[N][c]"}, {"+"}, half, {"･γ･β･B'･@RD[N][r]"}};
    } else if (method >= 2 && method <= 4) {
        formula = {{"@RD[q][d]", kLeft}, {"="}, {"α･ｃ･@RD[N][c]･(@RU[Ｃ][*])@RU[][λ]"}, {"+"},
                   {"@RD[P][o]･@RD[N][q]･(@RU[Ｃ][*])@RU[][λ]"}, {"+"}, half, {"･β･γ･B'･@RD[N][r]･(@RU[B][*])@RU[][μ]"}};
    } else {
        // A method outside 0 to 4 gets eight empty cells in place of a formula, and the row below
        // still shows q_d.
        formula.assign(8, Cell{""});
    }
    const int x = Mm(kFormulaXMm);
    const int top = y;
    std::vector<int> used;
    y += FormulaRow(surface, x, y, formula, 2, {}, &used);
    // The first two widths used by the formula row are passed to the value row, so that its "="
    // stands under the one above. If fewer than two came back, the value row gets no preset
    // widths.
    const std::vector<int> leading = used.size() >= 2 ? std::vector<int>{used[0], used[1]} : std::vector<int>{};
    y += FormulaRow(surface, x, y, {{""}, {"="}, {Intensity(value), kRight}, {UnitText(kUnitPressure), kLeft}}, 1, leading);
    return y - top;
}

}  // namespace report
