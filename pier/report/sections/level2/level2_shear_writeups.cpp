// The shear capacity of the column at level 2 (the shares of the concrete and the diagonal tension
// bars, their sum, and from H8 the capacity that judges the failure mode), its legend, and the
// judgement of the failure mode with the cracking and ultimate horizontal capacities.

#include "common/model/globals.h"
#include "common/rc/level2/level2_names.h"
#include "common/rc/level2/rc_segment_records.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/report/sections/level2/column_level2_writeups.h"
#include "pier/report/sections/level2/level2_writeup_terms.h"

#include <cmath>

namespace pier {

using namespace level2_terms;

namespace {
// Lies outside the unit kinds of level2_writeup_terms.h, which are all positive, so a legend row
// can say that its quantity has no unit.
constexpr int kNoUnit = -1;

bool NewerEdition() { return g_CodeEdition >= 3; }
// A nonzero g_UnitSystem takes the first format. Lengths are then in mm and need fewer decimals
// than in cm, while a stress in N/mm² is about a tenth of its kgf/cm² figure and gets one more.
const char* Si(const char* si, const char* other) { return g_UnitSystem != 0 ? si : other; }
}  // namespace

// Lays out on a copy of the position; the caller's own is passed on only to Finish, so a failing
// nested writer returns -1 with the caller's position as it was. The newer edition runs the same
// capacity writer twice, first on m_ps, then on m_ps0.
int ColumnLevel2WriteUps::PrintConcreteShearSection(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    const CColumnLevel2Result& result, bool hollow) const {
    graphics::Point q = position;
    Text(surface, q, "※せん断耐力の計算は、柱基部から " + Number("%10.3f", result.m_ps.m_dHeight) + " m の位置で行う。", 2);
    Text(surface, q, "ｺﾝｸﾘｰﾄが負担できるせん断耐力　@RD[Ｓ][c]", 2, true);
    if (Nested(surface, q, PrintConcreteShearCapacity(surface, q, result, false)) < 0) return -1;
    if (NewerEdition()) {
        Down(q, 1);
        Text(surface, q, "破壊形態判定用せん断耐力　@RD[Ｓ][c0]", 2, true);
        if (Nested(surface, q, PrintConcreteShearCapacity(surface, q, result, true)) < 0) return -1;
    }
    if (hollow) {
        Down(q, 1);
        Text(surface, q, "※中空部がある場合は、中空部断面積を ｂ･ｄ から控除する。", 1);
    }
    return Finish(surface, position, q);
}

// Prints the formula, the same formula in numbers, and the result. The result is the stored m_dSc,
// not a product formed here, so it can differ in the last digit from what the rounded factors on
// the page give.
int ColumnLevel2WriteUps::PrintConcreteShearCapacity(graphics::DrawingSurface* surface, graphics::Point& position,
                                                     const CColumnLevel2Result& result, bool judgement) const {
    using C = FormulaCell;
    graphics::Point q = position;
    const CColumnLV2ShearResult& r = judgement ? result.m_ps0 : result.m_ps;
    const std::string sub = judgement ? "c0" : "c";
    const std::string tau = Number(Si("%10.3f", "%10.2f"), r.m_dTauC);
    const std::string b = Number(Si("%10.1f", "%10.2f"), r.m_dB);
    const std::string d = Number(Si("%10.1f", "%10.2f"), r.m_dD);
    const std::string x = " @MM[][*] ";
    std::string formula, values;
    // The numbers must stand in the order of the formula's symbols. Dividing by 1000 turns N into
    // kN: with a stress of 0.35 N/mm², b = 2000 mm and d = 1800 mm the older formula gives 0.35 ×
    // 2000 × 1800 / 1000 = 1260 kN; the newer one multiplies this by its three factors.
    if (NewerEdition()) {
        formula = "@RD[Ｃ][c]･@RD[Ｃ][e]･@RD[Ｃ][pt]･@RD[τ][c]･ｂ･ｄ / 1000";
        values = " " + Number("%10.3f", r.m_dCc) + x + Number("%10.3f", r.m_dCe) + x + Number("%10.3f", r.m_dCpt) + x +
                 tau + x + b + x + d + " / 1000";
    } else {
        formula = "τ･ｂ･ｄ / 1000";
        values = " " + tau + x + b + x + d + " / 1000";
    }
    FormulaLine(surface, q, {C::Symbol("@RD[Ｓ][" + sub + "]"), C::Equals(), C::Left(formula)});
    FormulaLine(surface, q, {C::Empty(C::Width::Symbol, 4), C::Equals(), C::Left(values)});
    FormulaLine(surface, q, {C::Empty(C::Width::Symbol, 4), C::Equals(), C::ValueIn(Force(r.m_dSc), 9),
                             C::Unit(UnitText(kForceKind))});
    return Finish(surface, position, q);
}

int ColumnLevel2WriteUps::PrintRebarShearCapacity(graphics::DrawingSurface* surface, graphics::Point& position,
                                                  const CRcSegmentBase& segment,
                                                  const CColumnLevel2Result& result) const {
    using C = FormulaCell;
    graphics::Point q = position;
    const CColumnLV2ShearResult& r = result.m_ps;
    // Without bar area a note replaces the formula and counts as success. PrintShearCapacityLegend
    // drops the bar symbols on the same condition.
    if (r.m_dAw <= 0.0) {
        Text(surface, q, "※斜引張鉄筋は配置されていません。", 1);
        return Finish(surface, position, q);
    }
    Text(surface, q, "斜引張鉄筋が負担するせん断耐力　@RD[Ｓ][s]", 2, true);
    // A nonzero flag puts the pier height into the formula in place of d / 1.15, so the length and
    // the 1.15 in the denominator change together. The decision is read from the record, not made
    // here.
    const bool pierHeight = r.m_bDLimited != 0;
    const std::string x = " @MM[][*] ";
    const std::string aw = Number(Si("%10.1f", "%10.3f"), r.m_dAw);
    const std::string sy = Number(Si("%10.2f", "%10.1f"), segment.m_dSigmaSy);
    const char* length = Si("%10.1f", "%10.2f");
    const std::string theta = Number("%10.1f°", r.m_dTheta);
    const std::string a = Number(length, r.m_dA);
    std::string formula, values;
    if (pierHeight) {
        formula = "@RD[Ａ][w]･@RD[σ][sy]･@RD[ｈ][p]･(sinθ+cosθ)\nａ";
        values = aw + x + sy + x + Number(length, r.m_dLengthLimit) + x + "(sin" + theta + "+cos" + theta + ")\n" + a +
                 x + "1000";
    } else {
        // The newline parts numerator from denominator. The numbers also carry the 1000 that turns
        // N into kN: Aw = 1000 mm², σsy = 300 N/mm², d = 2300 mm, θ = 90° and a = 150 mm give 1000
        // × 300 × 2300 × (1 + 0) / (1.15 × 150 × 1000) = 4000 kN.
        formula = "@RD[Ａ][w]･@RD[σ][sy]･ｄ･(sinθ+cosθ)\n1.15･ａ";
        values = aw + x + sy + x + Number(length, r.m_dD) + x + "(sin" + theta + "+cos" + theta + ")\n1.15" + x + a +
                 x + "1000";
    }
    FormulaLine(surface, q, {C::Symbol("@RD[Ｓ][s]"), C::Equals(), C::Fraction(formula)}, 2);
    FormulaLine(surface, q, {C::Empty(C::Width::Symbol, 4), C::Equals(), C::Fraction(values)}, 2);
    FormulaLine(surface, q, {C::Empty(C::Width::Symbol, 4), C::Equals(), C::ValueIn(Force(r.m_dSs), 9),
                             C::Unit(UnitText(kForceKind))});
    return Finish(surface, position, q);
}

int ColumnLevel2WriteUps::PrintShearCapacitySection(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    const CColumnLevel2Result& result, int printMode) const {
    graphics::Point q = position;
    // Print mode 1 repeats the line on the checked height that PrintConcreteShearSection prints in
    // every case.
    if (printMode == 1)
        Text(surface, q, "※せん断耐力の計算は、柱基部から " + Number("%10.3f", result.m_ps.m_dHeight) + " m の位置で行う。", 2);
    Text(surface, q, "せん断耐力　@RD[Ｐ][s]", 2, true);
    if (Nested(surface, q, PrintShearCapacitySum(surface, q, result, false)) < 0) return -1;
    if (NewerEdition()) {
        Down(q, 1);
        Text(surface, q, "破壊形態判定用せん断耐力　@RD[Ｐ][s0]", 2, true);
        if (Nested(surface, q, PrintShearCapacitySum(surface, q, result, true)) < 0) return -1;
    }
    return Finish(surface, position, q);
}

// The total is the stored m_dPs, not a sum formed here: shares of 100.04 and 50.04 shown with one
// decimal would read 100.0 + 50.0 = 150.1, which is mere rounding.
int ColumnLevel2WriteUps::PrintShearCapacitySum(graphics::DrawingSurface* surface, graphics::Point& position,
                                                const CColumnLevel2Result& result, bool judgement) const {
    using C = FormulaCell;
    graphics::Point q = position;
    const CColumnLV2ShearResult& r = judgement ? result.m_ps0 : result.m_ps;
    FormulaLine(surface, q, {C::Symbol(judgement ? "@RD[Ｐ][s0]" : "@RD[Ｐ][s]"), C::Equals(),
                             C::Centre(judgement ? "@RD[Ｓ][c0] + @RD[Ｓ][s]" : "@RD[Ｓ][c] + @RD[Ｓ][s]"), C::Equals(),
                             C::Left(" " + Force(r.m_dSc) + " + " + Force(r.m_dSs)), C::Equals(),
                             C::ValueIn(Force(r.m_dPs), 9), C::Unit(UnitText(kForceKind))});
    return Finish(surface, position, q);
}

// Explains the symbols of the capacity formulas. Its conditions must match those of the writers
// above: the edition for the correction factors, the bar area for the bar symbols and the limit
// flag for the pier height.
int ColumnLevel2WriteUps::PrintShearCapacityLegend(graphics::DrawingSurface* surface, graphics::Point& position,
                                                   const CColumnLevel2Result& result) const {
    graphics::Point q = position;
    const CColumnLV2ShearResult& r = result.m_ps;
    const bool e3 = NewerEdition();
    const bool bars = r.m_dAw > 0.0;
    const bool pierHeight = r.m_bDLimited != 0;
    struct Row {
        const char* symbol;
        const char* caption;
        int unit;
        bool present;
        std::string extra;
    };
    const Row rows[] = {
        {"@RD[τ][c]", "ｺﾝｸﾘｰﾄが負担できる平均せん断応力度", kStressKind, true, {}},
        {"@RD[Ｃ][c]", "荷重の正負交番作用の影響に関する補正係数", kNoUnit, e3, {}},
        {"@RD[Ｃ][e]", "橋脚断面の有効高ｄに関する補正係数", kNoUnit, e3, {}},
        {"@RD[Ｃ][pt]", "引張主鉄筋比@RD[ｐ][t]に関する補正係数", kNoUnit, e3, {}},
        {"@RD[ｐ][t]", "図心位置よりも引張側にある引張主鉄筋比", kPercentKind, e3, "=" + Number("%10.3f", r.m_dPt) + " "},
        {"ｂ", "部材断面幅", kLengthKind, true, {}},
        {"ｄ", "部材断面の有効高", kLengthKind, true, {}},
        {"@RD[Ａ][w]", "間隔ａおよび角度θで配筋される斜引張鉄筋の断面積", kAreaKind, bars, {}},
        {"@RD[σ][sy]", "斜引張鉄筋の降伏強度", kStressKind, bars, {}},
        {"θ", "斜引張鉄筋と部材軸方向とのなす角", kDegreeKind, bars, {}},
        {"ａ", "斜引張鉄筋の部材軸方向の間隔", kLengthKind, bars, {}},
        {"@RD[ｈ][p]", "橋脚高", kLengthKind, pierHeight, {}},
    };
    std::vector<LegendRow> legend;
    for (const Row& row : rows) {
        if (!row.present) continue;
        // The test comes first so that -1 is not passed to UnitText.
        legend.push_back({row.symbol, row.unit == kNoUnit ? std::string(row.caption)
                                                         : std::string(row.caption) + " (" + row.extra +
                                                               UnitText(row.unit) + ")"});
    }
    Legend(surface, q, legend);
    return Finish(surface, position, q);
}

// States a judgement made beforehand: m_nFailureMode picks the relation, and no capacities are
// compared here. In the newer edition, with Ps = 5000 and Ps0 = 5600, Pu = 4800 belongs to mode 0,
// 5300 to mode 1 and 6000 to mode 2. The older edition tells only zero from nonzero.
int ColumnLevel2WriteUps::PrintFailureMode(graphics::DrawingSurface* surface, graphics::Point& position,
                                           const CColumnEqDirectionInfo& direction, const CColumnLevel2Result& result,
                                           int motionType, int printMode) const {
    using C = FormulaCell;
    graphics::Point q = position;
    const bool e3 = NewerEdition();
    const int mode = result.m_nFailureMode;
    // Rejected before anything is printed, so that the switch below can treat its default as mode
    // 2.
    if (e3 && (mode < 0 || mode > 2)) return -1;
    const std::string sfx = result.m_bEccentricPresent != 0 ? "E" : "";
    const std::string force = UnitText(kForceKind);
    Text(surface, q, "せん断耐力", 1, true);
    std::vector<C> cells{C::Symbol("@RD[Ｐ][s]"), C::Equals(), C::ValueIn(Force(result.m_ps.m_dPs), 9), C::Unit(force)};
    if (e3) {
        const std::string cc = "(@RD[Ｃ][c]=" + Number("%10.1f", result.m_ps.m_dCc) + ")";
        const std::string cc0 = "(@RD[Ｃ][c]=" + Number("%10.1f", result.m_ps0.m_dCc) + ")";
        // Like names the earlier cell each one follows by its index: 0 symbol, 1 equals, 2 value,
        // 3 unit, 4 bracket. A cell inserted among the first five would shift these numbers.
        cells.push_back(C::WiderOf(cc, cc0));
        cells.push_back(C::Like(0, "@RD[Ｐ][s0]", kFormulaLeft));
        cells.push_back(C::Like(1, "=", kFormulaCentre));
        cells.push_back(C::Like(2, Force(result.m_ps0.m_dPs), kFormulaRight));
        cells.push_back(C::Like(3, force, kFormulaLeft));
        cells.push_back(C::Like(4, cc0));
    }
    FormulaLine(surface, q, cells);
    Down(q, 1);
    // Mode 0 in the newer edition also needs the cracking capacity, for the check at the end. It
    // is printed with mode 1, hence without a legend, and the ultimate capacity's legend takes in
    // its symbol through the last argument.
    const bool cracking = e3 && mode == 0;
    if (cracking &&
        Nested(surface, q, PrintHorizontalCapacity(surface, q, direction, result, kCrackingCapacity, motionType, 1, false)) < 0)
        return -1;
    if (Nested(surface, q,
               PrintHorizontalCapacity(surface, q, direction, result, kUltimateCapacity, motionType, printMode, cracking)) < 0)
        return -1;
    const std::string pu = "@RD[Ｐ][u" + sfx + "]";
    if (!e3) {
        const std::string relation = pu + (mode != 0 ? " ＞ @RD[Ｐ][s]" : " ≦ @RD[Ｐ][s]");
        Text(surface, q, "∴" + relation + " より、" + FailureModeName(mode, 1) + " が先行すると判定される。", 1, true);
        return Finish(surface, position, q);
    }
    std::string relation;
    std::string note;
    switch (mode) {
    case 0: relation = pu + " ≦ @RD[Ｐ][s]"; note = " (偏心モーメントを考慮)"; break;
    case 1: relation = "@RD[Ｐ][s] ≦ " + pu + " ≦ @RD[Ｐ][s0]"; note = " (偏心モーメントを考慮)"; break;
    default: relation = "@RD[Ｐ][s0] ＜ " + pu; note = " (偏心モーメントを無視)"; break;
    }
    if (sfx.empty()) note.clear();
    Text(surface, q, "∴ " + relation + " より、", 1, true);
    Text(surface, q, std::string("　 ") + FailureModeName(mode, 1) + " と判定される。" + note, 1, true);
    // Only mode 0 goes on to set the ultimate against the cracking capacity, which was printed
    // above on the same condition. The outcome is again read from the record.
    if (mode == 0) {
        Down(q, 1);
        const std::string pc = "@RD[Ｐ][c" + sfx + "]";
        if (result.m_bPcBelowPu != 0) {
            Text(surface, q, "∴ " + pu + " ≧ " + pc + " より、", 1, true);
            Text(surface, q, "　 安全性を満足する。", 1, true);
        } else {
            Text(surface, q, "∴ " + pu + " ＜ " + pc + " より、", 1, true);
            Text(surface, q, "　 安全性を満足しない。", 1, true);
        }
    }
    return Finish(surface, position, q);
}

// Prints one horizontal capacity: a plain value, or with an eccentric moment the chain P − M0 / h
// = PE. Both end in the record's m_dP. A kind other than cracking or yield is treated as ultimate.
int ColumnLevel2WriteUps::PrintHorizontalCapacity(graphics::DrawingSurface* surface, graphics::Point& position,
                                                  const CColumnEqDirectionInfo& direction,
                                                  const CColumnLevel2Result& result, int kind, int motionType,
                                                  int printMode, bool withCracking) const {
    using C = FormulaCell;
    graphics::Point q = position;
    const char* sub = kind == kCrackingCapacity ? "c" : kind == kYieldCapacity ? "y" : "u";
    const char* caption = kind == kCrackingCapacity ? "ひびわれ水平耐力" : kind == kYieldCapacity ? "降伏水平耐力" : "終局水平耐力";
    // Cracking, yield and ultimate read records 0, 1 and 3; index 2 is passed over, so m_states
    // must hold at least four.
    const int state = kind == kCrackingCapacity ? 0 : kind == kYieldCapacity ? 1 : 3;
    const CColumnLV2MomentResult& record = result.m_states[static_cast<std::size_t>(state)];
    const double pe = record.m_dP;
    const std::string force = UnitText(kForceKind);
    const std::string s = sub;
    Text(surface, q, caption, 1, true);
    if (result.m_bEccentricPresent != 0) {
        // The terms the capacity was taken from at its governing point: M/y there, the eccentric
        // moment there (the entered Me with the dead load's moment) and the lever y, so that the
        // line's own figures give P_E. A record of an older file kept no M0: it follows from M and P_E.
        double h = record.m_dY;
        double p = record.m_dPWithoutMe;
        // For such an older record, M = 5300, PE = 1000 and h = 5 give M0 = 5300 − 1000 × 5 = 300,
        // and the line reads 1060 − 300 / 5 = 1000.
        double m0 = record.m_nVersion >= 1 ? record.m_dMe : record.m_dM - pe * h;
        // Without a usable lever, NaN included, the height and total moment come from the
        // direction, index 1 for motion type 1 and index 0 otherwise. P is then worked back from
        // the result so that the line still closes: PE = 1000, M0 = 300 and h = 6 give 1050 − 50 =
        // 1000. A zero height skips the division.
        if (!(h > 0.0)) {
            const std::size_t t = motionType == 1 ? 1 : 0;
            h = direction.m_dHeight[t];
            m0 = direction.m_dMeTotal[t];
            p = h != 0.0 ? pe + m0 / h : pe;
        }
        // The moment is printed as a magnitude and its sign goes into the MinusSign cell, so that
        // a negative moment does not put two signs side by side.
        FormulaLine(surface, q, {C::Symbol("@RD[Ｐ][" + s + "E]"), C::Equals(), C::Centre("@RD[Ｐ][" + s + "]"),
                                 C::Centre("-"), C::Fraction("@RD[Ｍ][0]\nｈ"), C::Equals(), C::Right(Force(p)),
                                 C::Centre(MinusSign(m0)),
                                 C::Fraction(Force(std::fabs(m0)) + "\n" + Number("%10.3f", h)), C::Equals(),
                                 C::Right(Force(pe)), C::Unit(force)}, 2);
        if (printMode != 1) {
            Down(q, 1);
            const std::string acting = "上部構造等の死荷重による偏心モーメントが作用する";
            std::vector<LegendRow> rows;
            if (withCracking) {
                rows.push_back({"@RD[Ｐ][cE]", acting});
                rows.push_back({"", WithUnit("鉄筋コンクリート橋脚のひびわれ水平耐力", force), true});
            }
            rows.push_back({"@RD[Ｐ][" + s + "E]", acting});
            rows.push_back({"", WithUnit(std::string("鉄筋コンクリート橋脚の") + caption, force), true});
            rows.push_back({"@RD[Ｍ][0]", WithUnit("上部構造等の死荷重による偏心モーメント", UnitText(kMomentKind))});
            rows.push_back({"ｈ", WithUnit("橋脚基部から上部構造の慣性力作用位置までの距離", UnitText(kMetreKind))});
            Legend(surface, q, rows);
        }
    } else {
        FormulaLine(surface, q, {C::Symbol("@RD[Ｐ][" + s + "]"), C::Equals(), C::ValueIn(Force(pe), 9), C::Unit(force)});
    }
    // The closing blank line belongs to this writer, so PrintFailureMode sets its text next
    // without a gap of its own.
    Down(q, 1);
    return Finish(surface, position, q);
}

}  // namespace pier
