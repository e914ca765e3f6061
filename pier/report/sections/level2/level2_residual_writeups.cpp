// The residual displacement check after the earthquake (from H8, when the check is asked for): the
// judgement formula, δR, μR with its values and δR with its values, and δR ≦ δRa.

#include "common/model/globals.h"
#include "common/rc/level2/level2_names.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/report/sections/level2/column_level2_writeups.h"
#include "pier/report/sections/level2/level2_writeup_terms.h"

namespace pier {

using namespace level2_terms;

namespace {
// Residual items are shown from edition 3 on, so within this group false means edition 3. The test
// switches figures, symbols and factors together: edition 4 writes μr, edition 3 writes μR.
bool Newest() { return g_CodeEdition == 4; }
}  // namespace

// The result parameter is unnamed because only the general condition is printed; the numbers and
// the verdict follow in PrintResidualDisplacementJudgement.
int ColumnLevel2WriteUps::PrintResidualJudgementFormula(graphics::DrawingSurface* surface, graphics::Point& position,
                                                        const CColumnLevel2Result&, int printMode) const {
    graphics::Point q = position;
    Text(surface, q, "残留変位の判定は、次式によって行う。", 2);
    if (!Figure(surface, q, 100.0, 11.0, "ExpLevel2JudgeDeltaR.wmf")) return -1;
    if (printMode != 1) {
        Down(q, 1);
        const std::string unit = DisplacementUnit();
        Legend(surface, q, {{"@RD[δ][R]", WithUnit("橋脚の残留変位", unit)}, {"@RD[δ][Ra]", WithUnit("橋脚の許容残留変位", unit)}});
    }
    return Finish(surface, position, q);
}

// Gives the formula for δR ahead of the ductility it depends on. The legend symbol for the
// ductility follows the edition in the same way as the figure, so both must be changed together.
int ColumnLevel2WriteUps::PrintResidualDisplacementFormula(graphics::DrawingSurface* surface,
                                                           graphics::Point& position, const CColumnLevel2Result&,
                                                           int printMode) const {
    graphics::Point q = position;
    Text(surface, q, "橋脚の残留変位量　@RD[δ][R]", 2, true);
    if (!Figure(surface, q, 80.0, 6.0, Newest() ? "ExpLevel2DeltaRH14.wmf" : "ExpLevel2DeltaRH8.wmf")) return -1;
    if (printMode != 1) {
        Down(q, 1);
        Legend(surface, q,
               {{"@RD[ｃ][R]", "残留変位補正係数"},
                {"ｒ", "橋脚の降伏剛性に対する降伏後の二次剛性の比"},
                {"@RD[δ][y]", WithUnit("橋脚の降伏変位", DisplacementUnit())},
                {Newest() ? "@RD[μ][r]" : "@RD[μ][R]", "橋脚の最大応答塑性率"}});
    }
    return Finish(surface, position, q);
}

int ColumnLevel2WriteUps::PrintResponseDuctilityFormula(graphics::DrawingSurface* surface, graphics::Point& position,
                                                        const CPierColumnInfo& column, const CColumnLevel2Result&,
                                                        int printMode) const {
    graphics::Point q = position;
    Text(surface, q, Newest() ? "橋脚の最大応答塑性率　@RD[μ][r]" : "橋脚の応答塑性率　@RD[μ][R]", 2, true);
    if (!Figure(surface, q, 100.0, 14.0, Newest() ? "ExpLevel2MyuRH14.wmf" : "ExpLevel2MyuRH8.wmf")) return -1;
    if (printMode != 1) {
        Down(q, 1);
        const std::string force = UnitText(kForceKind);
        // The rows depend on which coefficient drives the response. Edition 4 starts from the
        // standard value khc0 and the zone factor, while edition 3 uses a finished design
        // coefficient, khcm for an isolated bridge and khc otherwise. W and Pa are common to all
        // three.
        std::vector<LegendRow> rows;
        if (Newest()) {
            rows.push_back({"@RD[ｋ][hc0]", "レベル２地震時の設計水平震度の標準値"});
            rows.push_back({"@RD[ｃ][Z]", std::string("地域別補正係数(地域区分 ") +
                                             SeismicZoneName(column.m_eqBasic.m_nZone) + ")"});
        } else if (column.m_eqBasic.m_bIsolation != 0) {
            rows.push_back({"@RD[ｋ][hcm]", "地震時保有水平耐力法に用いる免震橋の設計水平震度"});
        } else {
            rows.push_back({"@RD[ｋ][hc]", "地震時保有水平耐力法に用いる設計水平震度"});
        }
        rows.push_back({"Ｗ", WithUnit("地震時保有水平耐力法に用いる等価重量", force)});
        rows.push_back({"@RD[Ｐ][a]", WithUnit("鉄筋コンクリート橋脚の地震時保有水平耐力", force)});
        Legend(surface, q, rows);
    }
    return Finish(surface, position, q);
}

// Prints μ = ½·((k·W / Pa)² + 1) and then, for a response beyond the elastic range, δR = cR·(μ -
// 1)·(1 - r)·δy. With k = 1.5, W = 6000 and Pa = 3000 the ratio is 3 and μ is 5. With cR = 0.6, r
// = 0 and δy = 50 mm, δR is 0.6 × 4 × 50 = 120 mm.
int ColumnLevel2WriteUps::PrintResidualDisplacementValues(graphics::DrawingSurface* surface, graphics::Point& position,
                                                          const CPierColumnInfo& column,
                                                          const CColumnLevel2Result& result) const {
    using C = FormulaCell;
    graphics::Point q = position;
    const std::string mu = Newest() ? "@RD[μ][r]" : "@RD[μ][R]";
    const std::string w = Force(result.m_dW);
    const std::string pa = Force(result.m_dPa);
    std::string fraction;
    if (Newest()) {
        // Edition 4 shows the zone factor and khc0 as separate factors in the numerator. Edition 3
        // puts one coefficient there, because the zone factor is already contained in it.
        fraction = Number("%10.2f", column.m_eqBasic.m_dZoneFactor) + kTimes + Number("%10.2f", result.m_dKhc0) + kTimes +
                   w + "\n" + pa;
    } else {
        // μR was computed from the adopted khcm of an isolated bridge (for other bridges the same as khc).
        const bool isolated = column.m_eqBasic.m_bIsolation != 0;
        fraction = Number("%10.2f", isolated ? result.m_dKhDesign : result.m_dKhcBounded) + kTimes + w + "\n" + pa;
    }
    FormulaLine(surface, q, {C::Symbol(mu), C::Equals(), C::Fraction("1\n2"), C::Left("@MM[][*] {("),
                             C::Fraction(fraction), C::Left("@RU[)][2] + 1 }")}, 2);
    // Written as the negation of the test for item 35 in IsItemShown, so exactly one of the two
    // holds for each value. Even a result that is not a number counts as elastic here and leaves
    // item 35 out.
    const bool elastic = !(result.m_dMuR > kElasticDuctilityLimit);
    FormulaLine(surface, q, {C::Empty(C::Width::Symbol, 4), C::Equals(), C::Value(Number("%20.5f", result.m_dMuR)),
                             C::Centre(elastic ? "≦ 1" : "")});
    Down(q, 1);
    // The elastic case ends with a sentence and prints no δR: with μ at or below 1 the factor (μ -
    // 1) would be zero or negative.
    if (elastic) {
        Text(surface, q, std::string("応答塑性率@RD[μ][") + (Newest() ? "r" : "R") + "]が１以下であるので、橋脚の応答は弾性応答である。",
             1, true);
        return Finish(surface, position, q);
    }
    const std::string unit = DisplacementUnit();
    // Uses m_dMuRForDeltaR, a field separate from the m_dMuR printed above, so the two numbers
    // need not be the same. δy is state 2, the same yield point as in the allowable ductility from
    // edition 3.
    FormulaLine(surface, q, {C::Symbol("@RD[δ][R]"), C::Equals(),
                             C::Left(" " + Number("%10.1f", result.m_dKhc0OrCr) + kTimes + "( " +
                                     Number("%20.5f", result.m_dMuRForDeltaR) + " - 1 )" + kTimes + "( 1 - " +
                                     Number("%10.1f", result.m_dR) + " )" + kTimes +
                                     Displacement(result.m_states[2].m_dDelta))});
    FormulaLine(surface, q, {C::Empty(C::Width::Symbol, 4), C::Equals(), C::Value(Displacement(result.m_dDeltaR)),
                             C::Unit(unit)});
    return Finish(surface, position, q);
}

// Prints the allowable value, one hundredth of the height, and then the comparison. IsItemShown
// keeps this item out for an elastic response, because PrintResidualDisplacementValues has then
// shown no δR to compare.
int ColumnLevel2WriteUps::PrintResidualDisplacementJudgement(graphics::DrawingSurface* surface,
                                                             graphics::Point& position,
                                                             const CColumnEqDirectionInfo& direction,
                                                             const CColumnLevel2Result& result, int motionType,
                                                             int printMode) const {
    using C = FormulaCell;
    graphics::Point q = position;
    const std::string unit = DisplacementUnit();
    const double h = direction.m_dHeight[motionType == 1 ? 1 : 0];
    // The height is held in metres and has to appear in the unit of the result beside it. For h =
    // 10 m the SI form prints 10000 / 100, giving 100 mm; the other form prints 10.000 / 100,
    // giving 0.100 m.
    const std::string hText = IsSi() ? Number("%10.0f", h * 1000.0) : Number("%10.3f", h);
    Text(surface, q, "橋脚の許容残留変位　@RD[δ][Ra]", 2, true);
    FormulaLine(surface, q, {C::Symbol("@RD[δ][Ra]"), C::Equals(), C::Fraction("ｈ\n100"), C::Equals(),
                             C::Fraction(hText + "\n100"), C::Equals(), C::Value(Displacement(result.m_dDeltaRa)),
                             C::Unit(unit)}, 2);
    Down(q, 1);
    if (printMode != 1) {
        Legend(surface, q, {{"ｈ", WithUnit("橋脚下端から上部構造の慣性力作用位置までの高さ", unit)}});
        Down(q, 1);
    }
    // The verdict is the stored flag and is not worked out from the printed texts. Two values that
    // round to the same figure can therefore still show ＞ and OUT.
    const bool ok = result.m_bResidualOk != 0;
    Text(surface, q, "残留変位に対する判定", 2);
    // The comparison sign and the closing word both come from ok, so they cannot contradict each
    // other.
    FormulaLine(surface, q, {C::Symbol("@RD[δ][R]"), C::Equals(), C::Value(Displacement(result.m_dDeltaR)), C::Unit(unit),
                             C::Centre(ok ? "≦" : "＞"), C::Left("@RD[δ][Ra]"), C::Equals(),
                             C::Value(Displacement(result.m_dDeltaRa)), C::Like(3, unit), C::Centre(std::string("･･･ ") + (ok ? "OK" : "OUT"))});
    return Finish(surface, position, q);
}

}  // namespace pier
