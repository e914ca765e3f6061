/*
 * Splits the section forces beyond a footing position into parts by calling the overhang and
 * pile-row calculations for one part at a time. The weight, soil and buoyancy functions are thin
 * calls that differ in the arguments they fix. Ground reactions are worked out width by width and
 * summed. The pile tables go through CaseEntries, which picks the reactions of the case and
 * collects the row entries that the single-entry, totals and count functions then read. No entries
 * are kept between calls, so asking for one entry computes the whole case again.
 */
#include "pier/calc/footing/footing_part_forces.h"

#include "common/model/stability/safety_direct_info.h"
#include "common/rc/positions/rc_position.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_section_data.h"
#include "pier/calc/footing/pile_row_reactions.h"
#include "pier/calc/footing/section_overhang.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <vector>

namespace pier::calc {

namespace footing_part_detail {

// The test is a negated >= so that a V that is not a number clears the list as well. A negative V
// also clears it: 0.0005 and -2.0 are both dropped, 0.001 is kept.
void ClearAbsent(CForceList& part) {
    if (!(part.m_dV >= 0.001)) part.Clear();
}

// Sections 0 and 1 belong to direction 0, the others to direction 1. The SectionRun constructor
// holds the same mapping, so the two must change together.
int SectionDirectionOf(int section) { return (section == 0 || section == 1) ? 0 : 1; }

// The entries of the case beyond the position with their sums; -1 when the reactions cannot be read.
int CaseEntries(CTarvoPCalc& model, int section, int caseIndex, double fromCentre, double depth, int level1,
                std::vector<PileRowEntry>& entries, CForceList& sum, PileRowSums& sums) {
    const CPileReactRoot* reactions = GetCasePileReactions(model, section, caseIndex, level1);
    if (reactions == nullptr) return -1;
    // The 0 stands where CalcFootingSectionForces passes its horizontalInSum option. The entries
    // are requested only here; the footing check takes the sums alone.
    return CalcPileRowSectionForces(model, section, *reactions, fromCentre, depth, sum, sums, level1, 0, &entries);
}

}  // namespace footing_part_detail

using namespace footing_part_detail;

void CalcFootingPartWeight(CTarvoPCalc& model, int section, double fromCentre, double heightLimit, double gamma,
                           CForceList& out) {
    CalcOverhangFootingForces(model, section, fromCentre, gamma, 0.0, out, heightLimit, 0.0);
}

void CalcFootingPartDeduction(CTarvoPCalc& model, int section, double fromCentre, double heightLimit, double gamma,
                              CForceList& out) {
    CalcOverhangVoidForces(model, section, fromCentre, gamma, 0.0, out, heightLimit);
}

void CalcSurchargeSoilWeight(CTarvoPCalc& model, int section, double fromCentre, double gamma, double heightLimit,
                             CForceList& out) {
    CalcOverhangSoilBlock(model, section, fromCentre, gamma, heightLimit, out);
    // Only the block is cleared when tiny. CalcSurchargeSoilDeduction returns its values as
    // computed, so a cleared block can still come with a small deduction.
    ClearAbsent(out);
}

void CalcSurchargeSoilDeduction(CTarvoPCalc& model, int section, double fromCentre, double gamma, double heightLimit,
                                CForceList& out) {
    CalcOverhangSoilFooting(model, section, fromCentre, gamma, heightLimit, out);
}

// Side 0 returns before the options are read, so neither option can switch the soil off there.
int SurchargeActsOnSide(const CTarvoPCalc& model, int side, int level1) {
    if (side == 0) return 1;
    CFootingOption options;
    model.GetFootingOption(options);
    return options.Get(level1 != 0 ? kFootLowerSurcharge : kFootLowerBarsSurcharge) != 0 ? 1 : 0;
}

void CalcSurchargeSoilBuoyancy(CTarvoPCalc& model, int section, int side, double fromCentre, double gamma, double hw,
                               CForceList& out, int level1) {
    CalcOverhangSoilForces(model, section, SurchargeActsOnSide(model, side, level1), fromCentre, out, gamma, hw);
}

bool HasTwoGroundReactionWidths(const CTarvoPCalc& model, int direction) {
    return !IsStepDirection(model, direction) && model.GetSafetyDirectInfo().m_bStepReactionCorrection != 0;
}

double GetGroundReactionWidth(const CTarvoPCalc& model, int direction, int first) {
    const double across = model.GetFootingLength(direction == 0 ? 1 : 0);
    if (!HasTwoGroundReactionWidths(model, direction)) return first != 0 ? across : 0.0;
    // Starting from the full length means that a tread left unset gives B1 the whole width and B2
    // zero.
    double lowest = across;
    GetHorizontalFace(model, 0, nullptr, &lowest);
    // The clamp keeps both widths from going negative when the face lies outside the footing. B2
    // is taken from the rounded B1, so the two printed widths still add up to the length across.
    const double b1 = RoundLength(std::clamp(lowest, 0.0, across));
    return first != 0 ? b1 : RoundLength(across - b1);
}

// Runs the overhang ground calculation once per width and adds V and Mx. The outputs are reset
// first, so the second set stays at zero with one width. The reaction counts as acting as soon as
// one width has a loaded length above 0, whatever its force.
bool CalcGroundReactionAtSection(CTarvoPCalc& model, int section, double fromCentre, const CTarvoSafetyBase& result,
                                 CForceList& out, GroundReactionValues& first, GroundReactionValues& second) {
    out.Clear();
    first = second = GroundReactionValues{};
    const int direction = SectionDirectionOf(section);
    const bool two = HasTwoGroundReactionWidths(model, direction);
    bool acts = false;
    for (int part = 0; part < (two ? 2 : 1); ++part) {
        GroundReactionValues& values = part == 0 ? first : second;
        CForceList one;
        OverhangPressure pressure;
        CalcOverhangGroundForces(model, section, fromCentre, result, one,
                                 GetGroundReactionWidth(model, direction, part == 0 ? 1 : 0), &pressure);
        acts = acts || pressure.length > 0.0;
        values = {pressure.q1, pressure.q2, pressure.length, pressure.lever, one.m_dV, one.m_dMx};
        out.m_dV += one.m_dV;
        out.m_dMx += one.m_dMx;
    }
    return acts;
}

// Level 1 searches the stability results by case index and level 2 asks the level-2 case root, so
// the same caseIndex means a different case at each level. The caller gets a pointer to the
// reactions held by the result and must not delete it.
const CPileReactRoot* GetCasePileReactions(CTarvoPCalc& model, int section, int caseIndex, int level1) {
    const int direction = SectionDirectionOf(section);
    if (level1 != 0) {
        const CTarvoSafetyBase* result = model.FindSafetyResult(direction, caseIndex);
        return result != nullptr ? result->GetPileReactRoot() : nullptr;
    }
    CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(direction, caseIndex);
    return eqCase != nullptr ? eqCase->GetPileReactRoot() : nullptr;
}

int CalcPileRowSectionForce(CTarvoPCalc& model, int section, int caseIndex, double fromCentre, double depth,
                            int entry, int part, CPileRowSectionForce& out, int level1) {
    out = CPileRowSectionForce{};
    std::vector<PileRowEntry> entries;
    CForceList sum;
    PileRowSums sums;
    if (CaseEntries(model, section, caseIndex, fromCentre, depth, level1, entries, sum, sums) < 0) return 0;
    // The entry is an index into the rows found beyond this position, not a pile row number; the
    // row number comes back in out.row. With 3 entries, 0 to 2 are valid and 3 returns 0 with out
    // at its defaults.
    if (entry < 0 || entry >= static_cast<int>(entries.size())) return 0;
    const PileRowEntry& e = entries[static_cast<std::size_t>(entry)];
    out.row = e.row;
    out.piles = e.piles;
    switch (part) {
    case 0: out.reaction = e.pv, out.force = e.v, out.distance = e.x, out.moment = e.mv; break;
    case 1: out.reaction = e.ph, out.force = e.h, out.distance = e.y, out.moment = e.mh; break;
    // Any part other than 0 or 1 lands here. Force and distance keep their 0 because a head moment
    // has no lever, and the moment is the sum over the piles of the entry.
    default: out.reaction = e.mt, out.moment = e.mtSum; break;
    }
    return 1;
}

int CalcPileReactionSectionTotals(CTarvoPCalc& model, int section, int caseIndex, double fromCentre, double depth,
                                  CForceList& out, int& firstRow, int level1, double& sumMx, double& sumMy,
                                  double& sumMt) {
    std::vector<PileRowEntry> entries;
    PileRowSums sums;
    const int piled = CaseEntries(model, section, caseIndex, fromCentre, depth, level1, entries, out, sums);
    firstRow = sums.firstRow;
    sumMx = sums.verticalMoment;
    sumMy = sums.horizontalMoment;
    sumMt = sums.headMoment;
    // The count comes from the entries, and a negative status is passed on as -1 so that
    // unreadable reactions differ from an empty overhang. In that case the sums copied above come
    // from a PileRowSums that no calculation has filled.
    return piled < 0 ? -1 : static_cast<int>(entries.size());
}

int GetFootingCheckPileRowCount(CTarvoPCalc& model, int kind, int section, int side, std::ptrdiff_t position,
                                int level1) {
    if (model.GetFoundationType() != 1) return 0;
    const CRcPosition* checkPosition = GetFootingCheckPosition(model, kind, section, side, position, level1);
    if (checkPosition == nullptr) return 0;
    const double fromCentre = checkPosition->m_dDistance;
    std::vector<PileRowEntry> entries;
    CForceList sum;
    PileRowSums sums;
    const double depth = GetPileMomentLevel(model, kind, section, side, position, level1);
    // Case 0 stands for the whole position. Unreadable reactions give 0 here, not -1, so this
    // count cannot tell them from a position without piles beyond it.
    if (CaseEntries(model, section, 0, fromCentre, depth, level1, entries, sum, sums) < 0) return 0;
    return static_cast<int>(entries.size());
}

int UsesCaseWisePileReactions(const CTarvoPCalc& model, int kind, int direction, int level1) {
    CFootingOption options;
    model.GetFootingOption(options);
    const bool allForces = CountsPileHeadForces(model, level1) != 0;
    // The shear option is looked at only for level 1. At level 2 this is therefore false, and
    // allForces alone decides for bending and shear alike.
    const bool verticalOnly = level1 != 0 && options.Get(kFootLevel1ShearForces) != 0;
    if (allForces && (kind == 0 || !verticalOnly)) return 1;
    return IsPileGridIrregular(model, direction, level1) != 0 && allForces ? 1 : 0;
}

double GetPileMomentLevel(const CTarvoPCalc& model, int kind, int section, int side, std::ptrdiff_t position,
                          int level1) {
    (void)kind;
    (void)position;
    // The level of -1.0 means none is given, so the level comes from the bending check at the
    // column face or from the mid-height there. The final 1 keeps the lookup silent. The result is
    // the same for all positions of a section and side.
    return GetMomentCollectLevel(model, section, side, -1.0, level1, 1);
}

}  // namespace pier::calc
