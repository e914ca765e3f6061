/*
 * Turns arbitrary loads into vertical and horizontal force sums with their moments, plus the
 * dead-load share of each. AddAnyloadForce does the arithmetic for one load by its form;
 * AddCaseAnyload stands before it and decides whether a load of a case takes part and with which
 * sign. The two Collect methods clear the sums, run the direction's own dead loads first and then
 * the case's assignments through that filter, and finally move the summed moment to the reference
 * point. The single-load method skips the filter. The rest adapts the model to the shared counting
 * and lookup functions.
 */
#include "abutment/calc/loads/arbitrary_loads.h"

#include "abutment/model/tolerances.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_table.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/calc_rounding.h"
#include "common/model/units.h"

#include <cmath>

namespace abutment::calc {

// Named, not anonymous: the library builds its files together.
namespace anyterm {

// The values of a load by their meaning (the layout of CAnyloadInfo::m_dValues).
double Value(const CAnyloadInfo& load) { return load.m_dValues[0]; }       // P
double FirstIntensity(const CAnyloadInfo& load) { return load.m_dValues[1]; }   // q1
double SecondIntensity(const CAnyloadInfo& load) { return load.m_dValues[2]; }  // q2
double ConcentratedX(const CAnyloadInfo& load) { return load.m_dValues[3]; }    // X of forms 0 and 2
double ConcentratedY(const CAnyloadInfo& load) { return load.m_dValues[4]; }    // Y of forms 0, 1 and 2
// Slots 3 and 4 are shared: X and Y for a concentrated load, start and end for a distributed one.
// An accessor therefore gives a sensible value only after the form has been checked.
double DistributedStart(const CAnyloadInfo& load) { return load.m_dValues[3]; } // Y1 (X1 of form 5)
// Slot 4 holds the end, not the length: a run from 0.5 to 2.0 gives 1.5. A reversed run gives a
// negative length, which the callers' length tests turn away.
double DistributedLength(const CAnyloadInfo& load) { return load.m_dValues[4] - load.m_dValues[3]; }
double WallLoadX(const CAnyloadInfo& load) { return load.m_dValues[5]; }        // X of form 4

// Decides which dead-load fields a load feeds: horizontal forms the H and My shares, the others,
// the concentrated moment included, the V and Mx shares.
bool IsHorizontalForm(int form) {
    return form == AnyloadForm::HorizontalConcentrated || form == AnyloadForm::HorizontalOnColumn;
}

// Whether a load in direction d counts as dead load: kind 3 always, kind 2 across the bridge axis,
// kind 1 along it when it acts as the direction's own load.
bool IsDeadLoad(const CAnyloadInfo& load, int direction, int directionLoad) {
    switch (load.m_nLoadingState) {
    case AnyloadLoadingState::DeadLoad: return true;
    case AnyloadLoadingState::AcrossDeadLoad: return direction == 1;
    case AnyloadLoadingState::AxisDeadLoad: return direction == 0 && directionLoad != 0;
    default: return false;
    }
}

// Whether a table entry of a case's own load carries a dead-load share.
bool HasDeadLoadShare(const CForceList& l) { return std::fabs(l.m_dVs + l.m_dHs) + std::fabs(l.m_dMs) > 0.0; }

void Set(double* p, double value) {
    if (p != nullptr) *p = value;
}

// The load's sign (the horizontal loads' sense, or 1) and the levers' sign on the wall face.
struct WallFaceSigns {
    double load = 1.0;
    double lever = 1.0;
};

// A trapezoid on the wall face (vertical or horizontal), clipped to what stands above the level:
// its resultant and moment into the vertical (addV, addMv) or horizontal (addH, addMh) terms, with
// the lever and the height moment for the report. False when nothing of it acts: no length, wholly
// below the level, or both end intensities nothing.
bool WallFaceLoadTerms(const DistributedLoadTerms& distributed, const CAnyloadInfo& load, int form, double factor,
                       const WallFaceSigns& signs, double x0, double level, double t, const AnyloadOutputs& outputs,
                       double& addV, double& addH, double& addMv, double& addMh) {
    // Both are working copies that the clipping below shortens in place, so everything after it
    // refers to the part that remains above the level.
    double start = DistributedStart(load), length = DistributedLength(load);
    double p1 = factor * FirstIntensity(load) * signs.load, p2 = factor * SecondIntensity(load) * signs.load;
    // The start counts from the footing top but the level from the underside, hence level - t.
    // With t = 1.0 and level = 1.5 the limit is 0.5, so a load from 0 to 0.4 is dropped.
    if (!(length > tolerance::kLength) || !(start + length > level - t)) return false;
    if (!(std::fabs(p1) >= tolerance::kLoad || std::fabs(p2) >= tolerance::kLoad)) return false;
    if (distributed.ClipLoadAboveFooting(start, length, p1, p2, level) == 0 || !(length > 0.0)) return false;
    // The moments below are taken from this rounded resultant, so that force and moment agree. For
    // p1 = 10, p2 = 20 and length 3 it is 45.
    const double r = calc_rounding::RoundForce((p1 + p2) * length * 0.5);
    if (form == AnyloadForm::VerticalOnColumn) {
        addV = r;
        const double lever = (WallLoadX(load) - x0) * signs.lever;
        Set(outputs.lever, lever);
        addMv = calc_rounding::RoundForce(lever * r);
        if (p1 + p2 > 0.0) {
            // Height of the trapezoid's centroid above the level. With p1 = 10, p2 = 20, length 3
            // and start at the level: 50 / 30 * 3 / 3, about 1.67. The condition above keeps the
            // divisor from being zero.
            const double height = calc_rounding::RoundLength((p1 + 2.0 * p2) / (p1 + p2) * length / 3.0 + start - (level - t));
            Set(outputs.heightMoment, calc_rounding::RoundForce(height * r));
        }
    } else {
        addH = r;
        // The centroid of the trapezoid from its start; none when both ends vanish.
        if (std::fabs(p1 + p2) > tolerance::kFineLoad)
            addMh = calc_rounding::RoundForce(
                calc_rounding::RoundLength(start + length * (p1 + 2.0 * p2) / (3.0 * (p1 + p2)) - (level - t)) * r);
        else if (std::fabs(p1) > tolerance::kFineLoad)
            addMh = calc_rounding::RoundForce(calc_rounding::RoundLength(start + length / 2.0 - (level - t)) * r);
    }
    return true;
}

}  // namespace anyterm

// Works out one load into four local terms and adds them to out at the end, so a return of 0
// leaves out as it was. The mask is the exception: it is set from the form before any test. The
// caller clears out when it wants this load alone.
int ArbitraryLoadForces::AddAnyloadForce(int direction, int mode, const CAnyloadInfo& load, CForceList& out,
                                         double factor, double x0, double level, const AnyloadOutputs& outputs,
                                         int strictLevel, int directionLoad) const {
    const int form = load.m_nLoadForm;
    // The wall design looks at the wall from its front face: an end-side abutment turns the levers,
    // a start-side one the horizontal loads.
    double sh = 1.0, sx = 1.0;
    if (mode == AnyloadCalcTarget::Wall) {
        if (model_.GetBodyOptionRecord().m_nAbutmentSide == 1)
            sx = -1.0;
        else
            sh = -1.0;
    }
    // Stored heights count from the footing top and level from the underside; adding t brings both
    // to the same origin.
    const double t = model_.GetFootingShapeRecord().m_dThickness;
    if (outputs.mask != nullptr) *outputs.mask = AnyloadDisplayMask(form);
    // A damaged record's value that is not a number acts nowhere rather than spoil the sums.
    for (double value : load.m_dValues)
        if (!std::isfinite(value)) return 0;

    // A concentrated load acts at or above the level (strictly above with strictLevel).
    const double v = anyterm::ConcentratedY(load) + t - level;
    // For Y = 2.0, t = 1.0 and level 0 the height v is 3.0; with level 3.0 it is 0, and the load
    // then acts unless strictLevel is 1. Heights within the length tolerance count as being at the
    // level, so rounding noise does not drop a load.
    const bool concentratedActs = v >= -tolerance::kLength && !(strictLevel == 1 && std::fabs(v) < tolerance::kLength);

    double addV = 0.0, addH = 0.0, addMv = 0.0, addMh = 0.0;
    switch (form) {
    case AnyloadForm::VerticalConcentrated: {
        if (!concentratedActs) return 0;
        addV = factor * anyterm::Value(load);
        // X = 1.5 with x0 = 0.5 gives a lever of 1.0, and 100 downward a moment of +100; with the
        // levers turned for the wall it is -100.
        const double lever = (anyterm::ConcentratedX(load) - x0) * sx;
        anyterm::Set(outputs.lever, lever);
        addMv = calc_rounding::RoundForce(addV * lever);
        anyterm::Set(outputs.heightMoment, calc_rounding::RoundForce(v * addV));
        break;
    }
    case AnyloadForm::HorizontalConcentrated:
        if (!concentratedActs) return 0;
        // The sense is put into the force, so the moment taken from it below turns along with it
        // while the reported height v stays unsigned by it.
        addH = factor * anyterm::Value(load) * sh;
        anyterm::Set(outputs.lever, v);
        addMh = calc_rounding::RoundForce(v * addH);
        break;
    case AnyloadForm::ConcentratedMoment:
        if (!concentratedActs) return 0;
        // A stored moment is positive counterclockwise, whereas a downward load at positive X
        // turns clockwise and counts positive in this term, hence the minus. It adds no force; its
        // height merely decides whether it acts.
        addMv = -(calc_rounding::RoundForce(factor * anyterm::Value(load)) * sx);
        break;
    case AnyloadForm::VerticalOnFooting: {
        // No height test applies to a load lying on the footing; a run of zero or reversed length
        // is dropped.
        if (!(anyterm::DistributedLength(load) > tolerance::kLength)) return 0;
        distributed_.CalcFootingDistributedLoad(direction, load, factor, addV, addMv);
        break;
    }
    case AnyloadForm::HorizontalOnColumn:
    case AnyloadForm::VerticalOnColumn: {
        // A horizontal load turns its force, a vertical one its lever. Turning both for one load
        // would cancel the change in its moment.
        const anyterm::WallFaceSigns signs{form == AnyloadForm::HorizontalOnColumn ? sh : 1.0, sx};
        if (!anyterm::WallFaceLoadTerms(distributed_, load, form, factor, signs, x0, level, t, outputs, addV, addH,
                                        addMv, addMh))
            return 0;
        break;
    }
    default:
        return 0;
    }

    // Adds to what out already holds. Mx collects the moments of vertical loads and concentrated
    // moments, My those of horizontal loads.
    out.m_dV += addV;
    out.m_dH += addH;
    out.m_dMx += addMv;
    out.m_dMy += addMh;
    // The dead-load fields repeat the amounts just added, as a part of the totals and not in
    // addition to them. Ms takes the moment of either kind, Mxs and Mys keep them apart.
    if (anyterm::IsDeadLoad(load, direction, directionLoad)) {
        if (anyterm::IsHorizontalForm(form)) {
            out.m_dMs += addMh;
            out.m_dHs += addH;
            out.m_dMys += addMh;
        } else {
            out.m_dMs += addMv;
            out.m_dVs += addV;
            out.m_dMxs += addMv;
        }
    }
    return 1;
}

// Returns 0 both for a load that is filtered out here and for one that AddAnyloadForce finds not
// acting; callers cannot tell the two apart.
int ArbitraryLoadForces::AddCaseAnyload(int directionLoad, int mode, int target, int loadIndex, int direction,
                                        int inertiaIndex, int withBuoyancy, double level, CForceList& out,
                                        const AnyloadOutputs& outputs, int strictLevel) const {
    CAnyloadInfo load;
    if (model_.GetAnyload(load, loadIndex) == 0) return 0;
    if (IsArbitraryLoadForTarget(directionLoad, mode, load, target) == 0) return 0;
    double factor = 1.0;
    // Direction loads and dead loads pass over the water rule and the reversal, which is why the
    // callers may hand in zeros for inertia and buoyancy with them.
    if (directionLoad == 0 && load.m_nLoadingState != AnyloadLoadingState::DeadLoad) {
        if (load.m_nWaterCondition == AnyloadWaterRule::WithBuoyancy && withBuoyancy == 0) return 0;
        if (load.m_nWaterCondition == AnyloadWaterRule::WithoutBuoyancy && withBuoyancy != 0) return 0;
        // A load of 50 that follows the inertia enters as -50 for inertia direction 2; its moment
        // changes sign with it.
        if (load.m_nDirectionRule == 1 && inertiaIndex == 2) factor = -1.0;
    }
    return AddAnyloadForce(direction, mode, load, out, factor, 0.0, level, outputs, strictLevel, directionLoad);
}

int ArbitraryLoadForces::CollectCaseAnyloadForces(CForceTableRoot* table, int direction, int caseIndex,
                                                  int inertiaIndex, int withBuoyancy, CForceList& out, double level,
                                                  int mode, int strictLevel) const {
    // Emptied before the case is looked up, so that a missing case leaves no entries of an earlier
    // run behind.
    if (table != nullptr) table->DeleteAllAnyloads();
    out.Clear();
    const CTarvoCalcCaseBase* loadCase = model_.GetCalcCases().GetCalcCase(direction, caseIndex);
    if (loadCase == nullptr) return -1;

    int count = 0;
    // Each load is computed into its own fresh part, since the table needs its separate values and
    // lever; the part is then added to the sum. A load that does not act is neither recorded nor
    // counted, so a result of 0 is a valid case without acting loads.
    const auto add = [&](int directionLoad, int target, int loadIndex, int j, int buoyancy) {
        CForceList part;
        double lever = 0.0;
        int mask = 0;
        if (AddCaseAnyload(directionLoad, mode, target, loadIndex, direction, j, buoyancy, level, part,
                           {&lever, &mask, nullptr}, strictLevel) == 0)
            return;
        // Marks the entry as dead load. The moment is tested too because a concentrated moment has
        // a dead share without any force.
        const int flag = directionLoad != 0 || anyterm::HasDeadLoadShare(part) ? 1 : 0;
        if (table != nullptr) table->AddAnyloadEntry(loadIndex, mask, flag, part, lever);
        out.Add(part);
        ++count;
    };

    const int own = DirectionDeadLoadState(direction);
    CAnyloadInfo load;
    // Runs until the first index that cannot be fetched, which ends the list and is no error here.
    for (int i = 0; model_.GetAnyload(load, i) != 0; ++i)
        if (load.m_nLoadingState == own) add(1, 0, i, 0, 0);
    for (std::int32_t s = 0; s < loadCase->GetAssignCount(); ++s) {
        CAssignAnyloadInfo slot;
        const int number = loadCase->GetAssignedAnyload(s, slot);
        if (model_.GetAnyload(load, number) == 0) {
            // An assignment naming no load: the case cannot be evaluated.
            if (table != nullptr) table->DeleteAllAnyloads();
            out.Clear();
            return -1;
        }
        add(0, slot.m_nTarget, number, inertiaIndex, withBuoyancy);
    }
    // Moves the moment from the wall centre to the reference point once, on the summed V: offset
    // 1.2 and V = 100 add 120. The table entries were recorded earlier and keep their moments
    // about the wall centre.
    if (mode != AnyloadCalcTarget::Wall)
        out.m_dMx += calc_rounding::RoundForce(model_.GetWallCentreOffset(direction) * out.m_dV);
    return count;
}

// The sum is complete only when 1 is returned: a missing load or case ends the work midway, so out
// must not be read after 0.
int ArbitraryLoadForces::CollectDeadAnyloadForces(int direction, int caseIndex, int mode, CForceList& out,
                                                  CForceTableRoot* table, double level, int strictLevel) const {
    if (table != nullptr) table->DeleteAllAnyloads();
    out.Clear();
    const auto add = [&](int directionLoad, int target, int loadIndex) {
        CForceList part;
        double lever = 0.0;
        int mask = 0;
        // The two zeros are inertia direction and buoyancy; neither matters for the kinds of load
        // passed in here.
        if (AddCaseAnyload(directionLoad, mode, target, loadIndex, direction, 0, 0, level, part,
                           {&lever, &mask, nullptr}, strictLevel) == 0)
            return;
        if (table != nullptr) table->AddAnyloadEntry(loadIndex, mask, 1, part, lever);
        out.Add(part);
    };

    const int own = DirectionDeadLoadState(direction);
    CAnyloadInfo load;
    const int loads = static_cast<int>(model_.GetAnyloadCount());
    for (int i = 0; i < loads; ++i) {
        if (model_.GetAnyload(load, i) == 0) return 0;
        if (load.m_nLoadingState == own) add(1, 0, i);
    }
    const CTarvoCalcCaseBase* loadCase = model_.GetCalcCases().GetCalcCase(direction, caseIndex);
    if (loadCase == nullptr) return 0;
    for (std::int32_t s = 0; s < loadCase->GetAssignCount(); ++s) {
        CAssignAnyloadInfo slot;
        const int number = loadCase->GetAssignedAnyload(s, slot);
        if (model_.GetAnyload(load, number) == 0) return 0;
        // Assigned loads of other kinds are skipped, but each assignment must still name an
        // existing load.
        if (load.m_nLoadingState == AnyloadLoadingState::DeadLoad) add(0, slot.m_nTarget, number);
    }
    out.m_dMx += calc_rounding::RoundForce(model_.GetWallCentreOffset(direction) * out.m_dV);
    return 1;
}

// Goes straight to AddAnyloadForce, so target, water rule and inertia have no say. With
// directionLoad 0 a load of the along-axis dead kind shows no dead-load share here.
int ArbitraryLoadForces::CalcSingleAnyloadForce(int direction, const CAnyloadInfo& load, CForceList& out, int* mask,
                                                int atWallBase) const {
    out.Clear();
    double lever = 0.0;
    const int mode = atWallBase != 0 ? AnyloadCalcTarget::Wall : AnyloadCalcTarget::Stability;
    const double level = atWallBase != 0 ? model_.GetStructWallRecord().m_dFootingTopLevel : 0.0;
    const int acted = AddAnyloadForce(direction, mode, load, out, 1.0, 0.0, level, {&lever, mask, nullptr}, 0, 0);
    // Stays 0 when the load did not act or its form reports no lever, as for a concentrated moment
    // or a horizontal distributed load.
    out.m_dValue1 = lever;
    return acted;
}

bool AbutmentAnyloadCases::GetAnyload(CAnyloadInfo& out, int index) const {
    return model_.GetAnyload(out, index) != 0;
}

int AbutmentAnyloadCases::GetCaseCount(int direction) const {
    return model_.GetCalcCases().GetCalcCaseCount(direction);
}

const CTarvoCalcCaseBase* AbutmentAnyloadCases::GetCase(int direction, int index) const {
    return model_.GetCalcCases().GetCalcCase(direction, index);
}

void AbutmentAnyloadCases::GetCaseWaterLevel(const CTarvoCalcCaseBase& loadCase, CWaterLevelInfo& out) const {
    model_.GetWaterLevel(out, loadCase.m_inertiaDirection != CaseInertiaDirection::None ? 1 : 0);
}

int CountCaseAnyloads(const CTarvoACalc& model, int direction, int caseIndex, int& directionLoadCount, int target) {
    // The leading :: selects the shared function of the same name; the adapter is a temporary that
    // lasts for this call.
    return ::CountCaseAnyloads(AbutmentAnyloadCases(model), direction, caseIndex, directionLoadCount, target);
}

int FindDirectionAnyload(const CTarvoACalc& model, int direction, int index, int target) {
    return FindDirectionDeadLoadUnderTarget(AbutmentAnyloadCases(model), direction, index, target);
}

int FindCaseAnyload(const CTarvoACalc& model, int direction, int index, int target) {
    return FindCaseAnyloadApplication(AbutmentAnyloadCases(model), direction, index, target);
}

int CountDirectionListLoads(const CTarvoACalc& model, int direction, int target, int& groupCount) {
    return ::CountDirectionListLoads(AbutmentAnyloadCases(model), direction, target, groupCount);
}

}  // namespace abutment::calc
