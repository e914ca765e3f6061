// Which writer each item of a level-2 result block calls, and when the item is part of the block.

#include "common/model/globals.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/report/sections/level2/column_level2_writeups.h"

namespace pier {

namespace {

// The direction's level-2 coefficient setting: 1 entered, 3 0.4·cZ, otherwise computed.
bool CoefficientComputed(const CPierColumnInfo& column, int d) {
    // Zero selects m_nKhcInputAxis and every other d selects m_nKhcInputPerp. CoefficientMode in
    // level2_ductility_writeups.cpp repeats this mapping; if the two drift apart, formula items
    // could appear beside a coefficient that was simply entered.
    const int mode = d == 0 ? column.m_eqBasic.m_nKhcInputAxis : column.m_eqBasic.m_nKhcInputPerp;
    return mode != 1 && mode != 3;
}

const CColumnLevel2Result* BlockResult(const CPierColumnInfo& column, int d, int s, int t) {
    const CColumnEqDirectionInfo* direction = column.GetLevel2Direction(d);
    // The range test comes before the array access, which has no check of its own: s = 2 gives
    // nullptr and m_results is not touched. The pointer returned points into the direction object,
    // so the caller must not free it.
    if (direction == nullptr || s < 0 || s > 1 || t < 0 || t > 1) return nullptr;
    return &direction->m_results[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)];
}

}  // namespace

// Decides from stored data and g_CodeEdition alone, without drawing. The item numbers 8 to 35 are
// the same as in PrintItem, so a new item needs a case in both switches; a number missing here is
// never shown.
bool ColumnLevel2WriteUps::IsItemShown(const CPierColumnInfo& column, int d, int s, int t, int k, int printMode) const {
    const CColumnLevel2Result* r = BlockResult(column, d, s, t);
    if (r == nullptr || r->m_bPresent == 0) return false;
    const int e = g_CodeEdition;
    // Print mode 1 is the short form. It drops items 11, 12, 14, 18 and 28 here, and several
    // writers test the same value to leave out their legends.
    const bool detail = printMode != 1;
    const bool computed = CoefficientComputed(column, d);
    const bool isolated = column.m_eqBasic.m_bIsolation != 0;
    // The check has to be requested for the column and also carried out for this result; either
    // flag alone leaves items 31 to 35 out.
    const bool residual = e >= 3 && column.m_eqBasic.m_bResidualCheck != 0 && r->m_bResidualChecked != 0;
    switch (k) {
    case 8:
    case 9: return e >= 3;
    case 10: return true;
    case 11:
    case 12: return detail;
    case 13: return true;
    case 14: return detail;
    case 15:
    case 16: return true;
    case 17:
    // With an entered or 0.4·cZ coefficient there is no period to derive, so items 17 to 19 drop
    // out and item 20 alone states the coefficient.
    case 19: return e < 3 && computed;
    case 18: return detail && e < 3 && computed;
    case 20: return true;
    case 21: return e == 4 && computed;
    case 22:
    // Items 22 and 23 exclude item 24. In edition 3 with a computed coefficient, an isolated
    // bridge gets 22 and 23, any other bridge gets 24, and edition 4 gets 21 instead.
    case 23: return e < 4 && isolated && computed;
    case 24: return e < 4 && !isolated && computed;
    case 25:
    case 26:
    case 27: return true;
    case 28: return detail;
    case 29: return e < 3 && r->m_nFailureMode == 0;
    case 30: return true;
    case 31:
    case 32:
    case 33:
    case 34: return residual;
    // An elastic response has no residual displacement to judge. The limit is the one
    // PrintResidualDisplacementValues uses to stop before δR, so items 34 and 35 agree.
    case 35: return residual && r->m_dMuR > kElasticDuctilityLimit;
    default: return false;
    }
}

// Does not ask IsItemShown and does not look at m_bPresent, so the caller has to filter the items
// first. A missing result or an unknown k gives -1, the same value the writers return when a
// figure fails.
int ColumnLevel2WriteUps::PrintItem(graphics::DrawingSurface* surface, graphics::Point& position,
                                    const CPierColumnInfo& column, int d, int s, int t, int k, int printMode) const {
    const CColumnLevel2Result* found = BlockResult(column, d, s, t);
    const CColumnEqDirectionInfo* direction = column.GetLevel2Direction(d);
    if (found == nullptr || direction == nullptr) return -1;
    const CColumnLevel2Result& r = *found;
    const CColumnEqDirectionInfo& dir = *direction;
    const bool isolated = column.m_eqBasic.m_bIsolation != 0;
    switch (k) {
    case 8: return PrintYieldCurvatureDisplacement(surface, position, r);
    case 9: return PrintUltimateDisplacement(surface, position, dir, r, t, printMode);
    case 10: return PrintLoadDisplacementCurve(surface, position, r);
    case 11:
        return PrintConcreteShearSection(surface, position, r, column.m_bHollow != 0 && column.m_nHollowShearWidth == 1);
    case 12: return PrintRebarShearCapacity(surface, position, column.m_segment, r);
    case 13: return PrintShearCapacitySection(surface, position, r, printMode);
    case 14: return PrintShearCapacityLegend(surface, position, r);
    case 15: return PrintFailureMode(surface, position, dir, r, t, printMode);
    case 16: return PrintAllowableDuctility(surface, position, r, isolated, printMode);
    case 17: return PrintEquivalentPeriodFormula(surface, position, d, column, r);
    case 18: return PrintEquivalentPeriodLegend(surface, position, r);
    case 19: return PrintEquivalentPeriodValues(surface, position, dir, r, dir.m_dT[s == 1 ? 1 : 0], t);
    case 20: return PrintDesignSeismicCoefficient(surface, position, d, column, r, printMode);
    case 21: return PrintStructureFactor(surface, position, column, dir, r);
    case 22: return PrintIsolatedCoefficientFormula(surface, position, dir, r, printMode);
    case 23: return PrintIsolatedCoefficientValues(surface, position, dir, r);
    case 24: return PrintEquivalentCoefficient(surface, position, r, printMode);
    case 25: return PrintCapacityJudgementFormula(surface, position, column, r, printMode);
    case 26: return PrintEquivalentWeight(surface, position, column, dir, r, t, printMode);
    case 27: return PrintHorizontalCapacityFormula(surface, position, r);
    case 28: return PrintHorizontalCapacityLegend(surface, position, r);
    case 29: return PrintHorizontalCapacityValues(surface, position, dir, r, t, printMode);
    case 30: return PrintSafetyJudgement(surface, position, column, r);
    case 31: return PrintResidualJudgementFormula(surface, position, r, printMode);
    case 32: return PrintResidualDisplacementFormula(surface, position, r, printMode);
    case 33: return PrintResponseDuctilityFormula(surface, position, column, r, printMode);
    case 34: return PrintResidualDisplacementValues(surface, position, column, r);
    case 35: return PrintResidualDisplacementJudgement(surface, position, dir, r, t, printMode);
    default: return -1;
    }
}

}  // namespace pier
