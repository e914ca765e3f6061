#pragma once
// The bending checks of a footing check position as both design programs carry them out once the
// forces of every load case at the position are known: the bars chosen in the arrangement design on
// the position's section; at level 1 every case's stresses against its allowables, its required bars
// and the minimum-bar check; at level 2 every case's moment against the yield moment of the section
// and the bar ratio against half the balanced ratio; then the position's checked count, failed count
// and verdict.
// Lengths mm (SI) or cm, forces kN and kN·m or tf and tf·m.

#include "common/calc/footing/section_force_elements.h"
#include "common/model/forces/force_list.h"
#include "common/rc/positions/rc_position.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CRcBase;
class CRcBentStArrInfo;
class CRcEffectiveWidthInfo;
class CRcMember;

// The section forces of every case at a position: the tables for the results, the case sums (V, M
// about the section, the case's attributes) and the lists the RC design takes.
struct FootingCaseForces {
    SectionForceTables tables;
    CForceListRoot lists;
    CForceListRoot design;  // per case M times the section's factor, no axial force, no shear
};

// The design lists from the case sums. They act on the position's section in its own axes (height =
// the footing's thickness, width across the section): direction 0 whatever the section's direction,
// for the RC routines turn a rectangle to the direction of the forces they are given.
void BuildFootingDesignForces(FootingCaseForces& forces, double factor);

// Whether a case's moment puts the bars of the side in tension (side 0 the upper bars: M ≥ 0; side 1
// the lower: M ≤ 0).
inline bool FootingTensionOnSide(int side, double moment) { return side == 0 ? moment >= 0.0 : moment <= 0.0; }

// The arrangement design of a position's bars on its section of the position's height and the given
// width, titled title, for the face of the side (sign filter 1 upper, 2 lower); widthRule hands the
// design the effective-width record (null: the width stays). On a confirmed choice the position takes
// the chosen section's height, effective depth of the tension face and member width: 1. 0 when the
// user cancelled or the design failed ("荷重ｹｰｽが設定されていません" is the design's own message).
// With minimumBars (level 1) the decision's verdict takes the minimum-bar check of every case as the
// run makes it (FootingBarsFailBesidesStresses), so that bars it names satisfied are not then failed.
int ArrangeFootingPositionBars(CRcMember& member, CRcBentStArrInfo& bars, FootingCaseForces& forces,
                               const std::string& title, int side, CRcPosition& position, double width,
                               const CRcEffectiveWidthInfo* widthRule, bool minimumBars = false);

// "最小鉄筋量" when the bars of a section as shown fail the minimum-bar check of a case that puts the
// side in tension (each case evaluated as EvaluateFootingAllowableStresses does, on a copy of the
// section), else empty (also when a calculation fails: the run then says so).
extern const char* const kFootingMinimumBars;
std::string FootingBarsFailBesidesStresses(CRcMember& member, const FootingCaseForces& forces, int side,
                                           const CRcPosition& position, const CRcBase& shown);

// A fresh result of the position for case i carrying the case's force table and forces (the moment of
// the design list, the shear of the case sum); null when the position makes another kind.
template <class Result>
Result* AddFootingCaseResult(CRcPosition& position, const FootingCaseForces& forces, std::ptrdiff_t i) {
    std::unique_ptr<CRcResultBase> made = position.CreateResult();
    auto* result = dynamic_cast<Result*>(made.get());
    const CForceList* list = forces.design.GetAt(i);
    const CForceList* sums = forces.lists.GetAt(i);
    if (result == nullptr || list == nullptr || sums == nullptr) return nullptr;
    if (const CForceTableRoot* table = forces.tables.GetAt(static_cast<std::size_t>(i))) result->CForceTableRoot::CopyFrom(*table);
    result->SetCaseIndex(list->m_nCaseIndex);
    result->SetInertiaDirection(list->m_nInertiaDirection);
    result->SetBuoyancy(list->m_nBuoyancy);
    result->m_dIncreaseFactor = list->m_dCaseFactor;
    result->SetMoment(list->m_dMx);
    result->SetShear(sums->m_dV);
    position.AddResult(std::move(made));
    return result;
}

// The position's counts and verdict after its case loop: OK when no case failed.
void FinishFootingPosition(CRcPosition& position, std::int32_t checked, std::int32_t failed);

// Level 1 over the cases of the design lists, the position's results made anew: every case whose
// moment puts the side's bars in tension takes its allowable stresses; it passes when σc ≤ σca,
// σs ≤ σsa and the minimum bars are met; its required bars for the face go into its rebar record.
// 1, or 0 when a stress, required-bar or minimum-bar calculation fails (results partly made).
int EvaluateFootingAllowableStresses(CRcMember& member, CRcPosition& position, const FootingCaseForces& forces,
                                     int side);

// Level 2: one yield-moment result per case of the design lists, the position's results made anew
// (each with its case's force table, moment and shear). 1, or 0 when a result cannot be made.
int AddFootingYieldResults(CRcPosition& position, const FootingCaseForces& forces);

// The yield values of the position's first result given to every further result, each keeping its
// own case (its moment, case number and the other case items).
void SpreadFirstYieldResult(CRcPosition& position);

// Level 2 over the position's results: every case whose moment puts the side's bars in tension takes
// the bars' yield strength σsy (the member's bar allowable of kind 5) and εsy = σsy/Es, the yield
// state of the tension face (neutral axis, My) and its balanced bars; it passes when |M| ≤ My and the
// face's bar ratio does not exceed half the balanced ratio. The other cases stay not computed. 1, or
// 0 when a result is not a yield-moment result or the yield or balanced-bar calculation fails.
int EvaluateFootingYieldMoments(CRcMember& member, CRcPosition& position, int side);
