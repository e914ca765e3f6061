// The allowable ductility factor, the equivalent natural period and the design (or equivalent)
// horizontal seismic coefficient of a level-2 result block.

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
constexpr int kEnteredCoefficient = 1;
constexpr int kZoneCoefficient = 3;

// The two constants above are the settings that replace the calculation; any other value means the
// coefficient is computed. Direction 0 reads m_nKhcInputAxis and all others read m_nKhcInputPerp.
int CoefficientMode(const CPierColumnInfo& column, int direction) {
    return direction == 0 ? column.m_eqBasic.m_nKhcInputAxis : column.m_eqBasic.m_nKhcInputPerp;
}
// Used for entered and 0.4·cZ coefficients. Before edition 4 such a value is named as the
// equivalent coefficient khe, because the items that would derive khe from khc are not shown for
// it.
std::string CoefficientName() { return g_CodeEdition == 4 ? "設計水平震度" : "等価水平震度"; }
std::string CoefficientSymbol() { return g_CodeEdition == 4 ? "@RD[ｋ][hc]" : "@RD[ｋ][he]"; }
}  // namespace

// Only failure mode 0 gets a formula; the other modes are settled by one sentence giving 1.0. The
// formula is 1 + (δu - δy) / (α·δy), or 1 + (δu - δy) / (α·(δy - δ0)) with an eccentric moment.
// The figure, the legend and the line of values each follow the eccentric flag and have to be
// changed together.
int ColumnLevel2WriteUps::PrintAllowableDuctility(graphics::DrawingSurface* surface, graphics::Point& position,
                                                  const CColumnLevel2Result& result, bool isolated,
                                                  int printMode) const {
    using C = FormulaCell;
    graphics::Point q = position;
    const bool e3 = g_CodeEdition >= 3;
    std::string name = FailureModeName(result.m_nFailureMode, 1);
    if (!e3) name += "が先行する";
    // Leaves before any figure or legend, so those modes print a single sentence in every print
    // mode.
    if (result.m_nFailureMode != 0) {
        Text(surface, q, name + "と判定された場合の許容塑性率は 1.0 とする。", 1, true);
        return Finish(surface, position, q);
    }
    Text(surface, q, name + "と判定された場合の許容塑性率は、", 1, true);
    Text(surface, q, "次式によって算出する。", 2, true);
    const bool eccentric = result.m_bEccentricPresent != 0;
    // The figure depends on two things, eccentricity and whether the edition is 3 or later, which
    // gives four files. The symbol in the line of values changes with the edition too, from μ to
    // μa.
    const char* figure = eccentric ? (e3 ? "ExpLevel2MyuA2.wmf" : "ExpLevel2MyuA2H2.wmf")
                                   : (e3 ? "ExpLevel2MyuA1.wmf" : "ExpLevel2MyuA1H2.wmf");
    if (!Figure(surface, q, 60.0, 11.0, figure)) return -1;
    const std::string unit = DisplacementUnit();
    if (printMode != 1) {
        Down(q, 1);
        std::vector<LegendRow> rows{{"@RD[δ][u]", WithUnit("鉄筋コンクリート橋脚の終局変位", unit)},
                                    {"@RD[δ][y]", WithUnit("鉄筋コンクリート橋脚の降伏変位", unit)}};
        if (eccentric) {
            rows.push_back({"@RD[δ][0]", "上部構造等の死荷重による偏心モーメントによって"});
            // The empty symbol and the true flag make this row the second half of the δ0
            // description above it, so the two must stay adjacent.
            rows.push_back({"", WithUnit("上部構造の慣性力作用位置に生じる初期変位", unit), true});
        }
        // Isolation changes only this explanation of α. The number printed in the formula is the
        // stored m_dAlpha in either case.
        rows.push_back({"α", isolated ? "安全係数 (免震設計を行う場合は、@RD[α][m]=2･αとする)" : "安全係数"});
        Legend(surface, q, rows);
        Down(q, 1);
    }
    const std::string du = Displacement(result.m_states[3].m_dDelta);
    // From edition 3 the yield displacement is state 2, the value PrintYieldQuantity derives as
    // δy. Earlier editions skip that derivation and take state 1 directly. Using the wrong state
    // would make the printed fraction disagree with the stored result.
    const std::string dy = Displacement(result.m_states[e3 ? 2 : 1].m_dDelta);
    const std::string alpha = Number("%10.3f", result.m_dAlpha);
    std::vector<C> cells{C::Symbol(e3 ? "@RD[μ][a]" : "μ"), C::Equals(), C::Centre("1 +")};
    // With δu = 0.30, δy = 0.05 and α = 1.5 the plain form gives 1 + 0.25 / 0.075 = 4.333. An
    // initial displacement of 0.01 shortens the denominator to 1.5 × 0.04 = 0.06 and gives 5.167.
    // δ0 is printed as operator and magnitude, since it may be negative.
    if (eccentric) {
        const double d0 = result.m_dDelta0;
        cells.push_back({du + " - " + dy + "\n" + alpha + " @MM[][*] ( " + dy + " " + MinusSign(d0) + " " +
                             Displacement(std::fabs(d0)) + " )",
                         kFormulaFraction, C::Width::Measured});
    } else {
        cells.push_back(C::Fraction(du + " - " + dy + "\n" + alpha + " @MM[][*] " + dy));
    }
    cells.push_back(C::Equals());
    cells.push_back(C::Right(Number("%20.5f", result.m_dMuaComputed)));
    // The adopted value appears only when the limit took effect; otherwise the computed value ends
    // the line and is itself the result.
    if (result.m_bMuaLimited != 0) {
        cells.push_back(C::Centre("→"));
        cells.push_back(C::Right(Number("%20.1f", result.m_dMua)));
        cells.push_back(C::Left("(採用値)"));
    }
    FormulaLine(surface, q, cells, 2);
    return Finish(surface, position, q);
}

// Only the number is shown, as an entered coefficient has no derivation. The column parameter is
// unnamed because nothing is read from it; the signature matches PrintZoneSeismicCoefficient, so
// callers can treat both alike.
int ColumnLevel2WriteUps::PrintInputSeismicCoefficient(graphics::DrawingSurface* surface, graphics::Point& position,
                                                       const CPierColumnInfo&, const CColumnLevel2Result& result) const {
    using C = FormulaCell;
    graphics::Point q = position;
    Text(surface, q, CoefficientName() + "は、入力値を用いる。", 2, true);
    FormulaLine(surface, q, {C::Symbol(CoefficientSymbol()), C::Equals(), C::Right(Number("%10.2f", result.m_dKhUsed))});
    return Finish(surface, position, q);
}

// The product is written out but not recalculated: a zone factor of 0.85 shows as 0.4 × 0.85, and
// the result printed after it is the stored m_dKhUsed, which should read 0.34.
int ColumnLevel2WriteUps::PrintZoneSeismicCoefficient(graphics::DrawingSurface* surface, graphics::Point& position,
                                                      const CPierColumnInfo& column,
                                                      const CColumnLevel2Result& result) const {
    using C = FormulaCell;
    graphics::Point q = position;
    Text(surface, q, CoefficientName() + "は、0.4･@RD[ｃ][Z] を用いる。", 2, true);
    FormulaLine(surface, q, {C::Symbol(CoefficientSymbol()), C::Equals(),
                             C::Left(" 0.4 @MM[][*] " + Number("%10.2f", column.m_eqBasic.m_dZoneFactor)), C::Equals(),
                             C::Right(Number("%10.2f", result.m_dKhUsed))});
    return Finish(surface, position, q);
}

int ColumnLevel2WriteUps::PrintEquivalentPeriodFormula(graphics::DrawingSurface* surface, graphics::Point& position,
                                                       int direction, const CPierColumnInfo& column,
                                                       const CColumnLevel2Result& result) const {
    // The settings are tested before the heading and the figure, so a coefficient that was not
    // computed never gets a period formula above it. PrintDesignSeismicCoefficient starts with the
    // same two tests.
    const int mode = CoefficientMode(column, direction);
    if (mode == kEnteredCoefficient) return PrintInputSeismicCoefficient(surface, position, column, result);
    if (mode == kZoneCoefficient) return PrintZoneSeismicCoefficient(surface, position, column, result);
    graphics::Point q = position;
    Text(surface, q, "等価固有周期は、次式によって算出する。", 2);
    if (!Figure(surface, q, 100.0, 35.0, result.m_bEccentricPresent != 0 ? "ExpLevel2TEQ2.wmf" : "ExpLevel2TEQ1.wmf"))
        return -1;
    return Finish(surface, position, q);
}

int ColumnLevel2WriteUps::PrintEquivalentPeriodLegend(graphics::DrawingSurface* surface, graphics::Point& position,
                                                      const CColumnLevel2Result& result) const {
    graphics::Point q = position;
    const std::string force = UnitText(kForceKind);
    std::vector<LegendRow> rows{
        {"@RD[Ｔ][EQ]", "対象とする１基の鉄筋コンクリート橋脚と、それが支持している"},
        {"", WithUnit("上部構造部分を１つの構造系と考えた場合の等価固有周期", UnitText(kSecondKind)), true},
        {"@RD[Ｗ][T]", WithUnit("等価固有周期の算出に用いる等価重量", force)},
        {"@RD[Ｗ][U]", WithUnit("鉄筋コンクリート橋脚が支持している上部構造部分の重量", force)},
        {"@RD[Ｗ][P]", WithUnit("鉄筋コンクリート橋脚躯体の重量", force)},
        {"@RD[Ｋ][y]", WithUnit("鉄筋コンクリート橋脚の降伏剛性", UnitText(kStiffnessKind))},
        {"@RD[Ｐ][y]", WithUnit("鉄筋コンクリート橋脚の降伏水平耐力", force)},
        {"@RD[δ][y]", WithUnit("鉄筋コンクリート橋脚の降伏変位", UnitText(kMetreKind))}};
    // The δ0 row is added under the same condition that selects the second figure in
    // PrintEquivalentPeriodFormula and extends the fraction for Ky in PrintEquivalentPeriodValues.
    if (result.m_bEccentricPresent != 0)
        rows.push_back({"@RD[δ][0]", WithUnit("上部構造等の死荷重による偏心モーメントによる初期変位", UnitText(kMetreKind))});
    Legend(surface, q, rows);
    return Finish(surface, position, q);
}

// Four lines build on each other: Ky = Py / (δy - δ0), WT = WU + 0.3 WP, δ = WT / Ky, T = 2.01·√δ.
// With WU = 6000, WP = 2000 and Ky = 66000 this gives WT = 6600, δ = 0.1 m and T = 0.6356 s. The
// results come from stored fields and the period from the caller, so all of them must belong to
// the same case.
int ColumnLevel2WriteUps::PrintEquivalentPeriodValues(graphics::DrawingSurface* surface, graphics::Point& position,
                                                      const CColumnEqDirectionInfo& direction,
                                                      const CColumnLevel2Result& result, double period,
                                                      int motionType) const {
    using C = FormulaCell;
    graphics::Point q = position;
    // Chooses which of the two stored weights WU and WT is printed; any motion type other than 1
    // takes the first. WP has a single value for both.
    const std::size_t t = motionType == 1 ? 1 : 0;
    const char* stiffness = IsSi() ? "%20.2f" : "%20.3f";
    // The text is kept because Ky appears twice, as the result of the first line and as the
    // denominator of the third. Sharing it keeps both at the same rounding.
    const std::string ky = Number(stiffness, result.m_dKy);
    const std::string force = UnitText(kForceKind);
    const auto& yield = result.m_states[1];
    std::string fraction = Force(yield.m_dP) + "\n" + Number("%20.5f", yield.m_dDelta);
    // Without an eccentric moment the denominator is δy alone. Lengths stay in metres throughout
    // this item, because the factor 2.01 in the last line goes with δ in metres.
    if (result.m_bEccentricPresent != 0)
        fraction += std::string(" ") + MinusSign(result.m_dDelta0) + " " + Number("%20.5f", std::fabs(result.m_dDelta0));
    FormulaLine(surface, q, {C::Symbol("@RD[Ｋ][y]"), C::Equals(), C::Fraction(fraction), C::Equals(), C::Value(ky),
                             C::Unit(UnitText(kStiffnessKind))}, 2);
    Down(q, 1);
    FormulaLine(surface, q, {C::Symbol("@RD[Ｗ][T]"), C::Equals(),
                             C::Left(" " + Force(direction.m_dWU[t]) + " + 0.3 @MM[][*] " + Force(direction.m_dWP)),
                             C::Equals(), C::Value(Force(direction.m_dWT[t])), C::Unit(force)});
    Down(q, 1);
    FormulaLine(surface, q, {C::Symbol("δ"), C::Equals(), C::Fraction(Force(direction.m_dWT[t]) + "\n" + ky),
                             C::Equals(), C::Value(Number("%20.5f", result.m_dWtOverKy)), C::Unit(UnitText(kMetreKind))},
                2);
    Down(q, 1);
    FormulaLine(surface, q, {C::Symbol("@RD[Ｔ][EQ]"), C::Equals(),
                             C::Left(" 2.01 @MM[][*] " + Number("%20.5f", result.m_dWtOverKy) + "@RU[][1/2]"),
                             C::Equals(), C::Value(Number("%10.4f", period)), C::Unit(UnitText(kSecondKind))});
    return Finish(surface, position, q);
}

// After the entered and 0.4·cZ cases the edition decides the layout. Edition 4 prints the formula
// and its legend and stops. Earlier editions add a line of values, with two factors in edition 3
// and four before it.
int ColumnLevel2WriteUps::PrintDesignSeismicCoefficient(graphics::DrawingSurface* surface, graphics::Point& position,
                                                        int direction, const CPierColumnInfo& column,
                                                        const CColumnLevel2Result& result, int printMode) const {
    using C = FormulaCell;
    const int mode = CoefficientMode(column, direction);
    if (mode == kEnteredCoefficient) return PrintInputSeismicCoefficient(surface, position, column, result);
    if (mode == kZoneCoefficient) return PrintZoneSeismicCoefficient(surface, position, column, result);
    graphics::Point q = position;
    const CColumnEqBasicInfo& basic = column.m_eqBasic;
    // Built ahead of the edition test because both legends explain cZ with the same zone name.
    const std::string zone = std::string("地域別補正係数(地域区分 ") + SeismicZoneName(basic.m_nZone) + ")";
    if (g_CodeEdition == 4) {
        const bool isolated = basic.m_bIsolation != 0;
        Text(surface, q, "レベル２地震時の設計水平震度は、次式によって算出する。", 2);
        if (!Figure(surface, q, 60.0, 17.0, isolated ? "ExpLevel2Khc2.wmf" : "ExpLevel2Khc1.wmf")) return -1;
        if (printMode != 1) {
            Down(q, 1);
            std::vector<LegendRow> rows{{"@RD[ｋ][hc]", "レベル２地震時の設計水平震度"},
                                        {"@RD[ｋ][hc0]", "レベル２地震時の設計水平震度の標準値"},
                                        {"@RD[ｃ][S]", "構造物特性補正係数"},
                                        {"@RD[ｃ][Z]", zone}};
            if (isolated) {
                const CColumnEqDirectionInfo* dir = column.GetLevel2Direction(direction);
                // The damping constant is only quoted in the legend text. A missing direction
                // gives 0.0 there instead of a null access; PrintItem has already turned that case
                // away with -1.
                const double h = dir != nullptr ? dir->m_dDamping : 0.0;
                rows.push_back({"@RD[ｃ][E]", "免震橋の減衰定数ｈに基づく補正係数(ｈ=" + Number("%10.3f", h) + ")"});
                rows.push_back({"@RD[μ][m]", "免震橋の橋脚の許容塑性率"});
            } else {
                rows.push_back({"@RD[μ][a]", "完全弾塑性型の復元特性を有する構造物系の許容塑性率"});
            }
            Legend(surface, q, rows);
        }
        return Finish(surface, position, q);
    }
    const bool h8 = g_CodeEdition == 3;
    Text(surface, q, "地震時保有水平耐力法に用いる設計水平震度は、次式によって算出する。", 2);
    if (!Figure(surface, q, 60.0, 11.0, h8 ? "ExpLevel2KhcH8A.wmf" : "ExpLevel2Khc3.wmf")) return -1;
    if (printMode != 1) {
        Down(q, 1);
        std::vector<LegendRow> rows{{"@RD[ｋ][hc]", "地震時保有水平耐力法に用いる設計水平震度"},
                                    {"@RD[ｋ][hc0]", "地震時保有水平耐力法に用いる設計水平震度の標準値"},
                                    {"@RD[ｃ][Z]", zone}};
        // The importance and ground factors exist only before edition 3. The condition has to
        // match the one that builds the line of values below, or the legend would explain factors
        // that are not multiplied.
        if (!h8) {
            rows.push_back({"@RD[ｃ][I]", std::string("重要度別補正係数(重要度の区分 ") +
                                              ImportanceClassName(basic.m_nImportance) + ")"});
            rows.push_back({"@RD[ｃ][R]", std::string("振動特性別補正係数(地盤種別 ") +
                                              GroundTypeName(basic.m_nGroundType) + ")"});
        }
        Legend(surface, q, rows);
    }
    Down(q, 1);
    const std::string x = " @MM[][*] ";
    const std::string cz = Number("%10.2f", basic.m_dZoneFactor);
    const std::string khc0 = Number("%10.2f", result.m_dKhc0);
    // Edition 3 multiplies cZ and khc0, for example 0.70 × 1.50 = 1.05. Before it the order is cZ,
    // cI, cR, khc0, as in the legend. m_dKhc0OrCr holds the ground factor cR here, while the
    // residual displacement item prints the same field as its own correction factor.
    const std::string values = h8 ? " " + cz + x + khc0
                                  : " " + cz + x + Number("%10.2f", basic.m_dImportanceFactor) + x +
                                        Number("%10.2f", result.m_dKhc0OrCr) + x + khc0;
    // The product and the adopted value are both printed even when they are equal, unlike the
    // allowable ductility, which shows a second value only if it was limited.
    FormulaLine(surface, q, {C::Symbol("@RD[ｋ][hc]"), C::Equals(), C::Left(values), C::Equals(),
                             C::Value(Number("%10.2f", result.m_dKhc)), C::Centre("→"),
                             C::Right(Number("%10.2f", result.m_dKhcBounded)), C::Left("(採用値)")});
    return Finish(surface, position, q);
}

}  // namespace pier
