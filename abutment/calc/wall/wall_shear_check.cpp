/*
 * Lays out the check positions of each wall shear case, fills in their forces, judges them and
 * picks the case that governs each face. UpdateWallShearRecords drives the chain: it prepares the
 * cases one by one, notes their wall-base moments and then hands them to UpdateWallShearGoverning.
 * That second pass calls the hook at each position, and the hook has to fill the answer before the
 * verdict is read from it. One index links a shear case, its wall-base result, its kept earth
 * pressure and its moment, so those lists must stay in the same order.
 */
#include "abutment/calc/wall/wall_shear_check.h"

#include "abutment/calc/wall/wall_section_change.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"

#include <algorithm>
#include <cstddef>

namespace abutment::calc {

// needRebar is raised here but never cleared, so one flag can run through many positions and the
// caller must zero it first. With τm 0.30, τa1 0.25 and τa2 1.90, Sh' 120 against Ss 150 passes
// with needRebar set, while Ss 100 fails. If τm is NaN, both comparisons are false and the
// position fails.
int EvaluateWallShearPosition(CRcBeamShearResult& answer, int& needRebar) {
    int passes = 1;
    if (answer.m_dTauA1 >= answer.m_dTauM) {
        answer.m_nTauA1Ok = 1;
    } else {
        answer.m_nTauA1Ok = 0;
        needRebar = 1;
        // The comparison is strict, so bars that carry exactly Sh' still pass. A failure does not
        // return early, because m_nTauA2Ok must be set as well.
        if (answer.m_dShPrime > answer.m_dSs) passes = 0;
    }
    if (answer.m_dTauA2 >= answer.m_dTauM) {
        answer.m_nTauA2Ok = 1;
    } else {
        answer.m_nTauA2Ok = 0;
        passes = 0;
    }
    // The position's "判定", which the result sheet and the report print.
    answer.m_nJudgement = passes;
    return passes;
}

int FillWallShearForces(CTarvoACalc& model, const WallForceTerms& terms, std::ptrdiff_t resultIndex,
                        CWallShearCaseInfo& shearCase, WallBaseEarthPressure* baseRecord) {
    const CWallMomentRoot* base = model.GetWallInfo().GetMomentRoot(0);
    // The positions of the case share one base result, so its absence fails the case before an
    // answer is touched.
    const CRcResultBase* baseResult = base != nullptr ? base->GetResult(resultIndex, 1) : nullptr;
    if (baseResult == nullptr) return 0;
    for (std::size_t i = 0; i < shearCase.GetCount(); ++i) {
        auto* position = dynamic_cast<CWallShearInfo*>(shearCase.GetPosition(static_cast<std::ptrdiff_t>(i)));
        if (position == nullptr) return 0;
        // A fresh list per position keeps the forces of one height out of the next. If a later
        // height fails, the positions before it already hold their new forces.
        CForceList total;
        total.m_nDirection = 0;
        total.m_nCaseIndex = shearCase.m_nCaseNumber;
        total.m_nInertiaDirection = shearCase.m_nInertiaDirection;
        total.m_nBuoyancy = shearCase.m_nBuoyancy;
        WallSectionRequest request;
        request.z = position->m_dHeight;
        request.sectionFlag = GetWallShearSectionFlag(*position);
        request.baseResult = baseResult;
        request.baseRecord = baseRecord;
        if (GetWallForceAtHeight(model, terms, request, total) == 0) return 0;
        CRcBeamShearResult& answer = position->m_result;
        answer.SetCaseIndex(shearCase.m_nCaseNumber);
        answer.SetInertiaDirection(shearCase.m_nInertiaDirection);
        answer.SetBuoyancy(shearCase.m_nBuoyancy);
        answer.m_dIncreaseFactor = total.m_dCaseFactor;
        answer.SetMoment(total.m_dM);
        // V of the force list is the axial force of the answer and H its shear; the hook later
        // reads its loads from these fields.
        answer.m_dAxialForce = total.m_dV;
        answer.SetShear(total.m_dH);
    }
    return 1;
}

int GetWallBaseMoment(const CAbutTWallInfo& wall, std::ptrdiff_t resultIndex, double& moment) {
    // Zeroed first so that a failure leaves a defined value. Since 0.0 is also a valid moment,
    // only the return value tells the two apart.
    moment = 0.0;
    const CWallMomentRoot* base = wall.GetMomentRoot(0);
    const CRcResultBase* result = base != nullptr ? base->GetResult(resultIndex, 1) : nullptr;
    if (result == nullptr) return 0;
    moment = result->GetMoment();
    return 1;
}

// The bits match 1 << face in UpdateWallShearGoverning: a moment of -12.5 gives 1, 40.0 gives 2
// and 0.0 gives 3. A NaN moment gives 0, so such a case would count for neither face.
int GetWallShearFaces(double baseMoment) {
    int faces = 0;
    if (baseMoment <= 0.0) faces |= 1;
    if (baseMoment >= 0.0) faces |= 2;
    return faces;
}

// The two positions at a load height share the same z, so this flag is what lets their forces
// differ by the load acting there.
int GetWallShearSectionFlag(const CWallPositionBase& position) {
    return position.Has(WallKind::kAnyloadAbove) ? 1 : 0;
}

std::vector<double> GetWallShearBarBoundaries(const CAbutTWallInfo& wall) {
    std::vector<double> boundaries;
    // Range 0 starts no boundary. With ranges starting at 0.0, 2.0 and 3.5 the result is 2.0 and
    // 3.5.
    for (std::size_t i = 1; i < wall.GetShearBarRangeCount(); ++i) {
        const CRcShearStArrInfo* range = wall.GetShearBarRange(static_cast<std::ptrdiff_t>(i));
        if (range != nullptr) boundaries.push_back(range->m_dStoredValue);
    }
    return boundaries;
}

int BuildWallShearPositions(const CAbutTWallInfo& wall, CWallShearCaseInfo& shearCase, double top,
                            const std::vector<double>& boundaries, const std::vector<double>& loadHeights) {
    using namespace WallKind;
    // Old positions go first, so building a case again does not pile up duplicates.
    shearCase.DeletePositions();
    // The base is added before the others because the shear hook takes the wall-base moment from
    // position 0.
    if (shearCase.AddShearPosition(0.0, kBase) == 0) return 0;
    if (shearCase.AddShearPosition(top, kTop) == 0) return 0;
    // Section 0 is the base, which already has its position, so the loop starts at 1.
    for (std::size_t i = 1; i < wall.GetSectionCount(); ++i) {
        const CWallMomentRoot* section = wall.GetMomentRoot(static_cast<std::ptrdiff_t>(i));
        if (section == nullptr) return 0;
        if (shearCase.AddShearPosition(section->GetHeight(), kChangeBelow) == 0) return 0;
        if (shearCase.AddShearPosition(section->GetHeight(), kChangeAbove) == 0) return 0;
    }
    for (const double height : boundaries) {
        if (shearCase.AddShearPosition(height, kBarRangeBelow) == 0) return 0;
        if (shearCase.AddShearPosition(height, kBarRangeAbove) == 0) return 0;
    }
    for (const double height : loadHeights) {
        if (shearCase.AddShearPosition(height, kAnyloadBelow) == 0) return 0;
        if (shearCase.AddShearPosition(height, kAnyloadAbove) == 0) return 0;
    }
    // Numbering comes last because it has to cover every position added above; the hook picks the
    // section and bar range from those numbers.
    return wall.NumberShearPositions(shearCase);
}

// The three maxima are independent and may come from different positions. Shears of 100 and 150
// against capacities of 250 and 200 give ratios 0.4 and 0.75, so the result is 0.75 with
// maxCapacity 250 and maxShear 150.
double GetWallShearMaxRatio(const CWallShearCaseInfo& shearCase, double& maxCapacity, double& maxShear) {
    maxCapacity = -100.0;
    maxShear = -100.0;
    double ratio = -1.0;
    for (std::size_t i = 0; i < shearCase.GetCount(); ++i) {
        const CRcBeamShearResult* answer = shearCase.GetShearResult(static_cast<std::ptrdiff_t>(i));
        if (answer == nullptr) return -1.0;
        const double capacity = answer->m_dCapacityTotal;
        const double shear = answer->GetShear();
        maxCapacity = std::max(maxCapacity, capacity);
        maxShear = std::max(maxShear, shear);
        // A position without capacity cannot govern by its ratio.
        if (capacity > 0.0) ratio = std::max(ratio, shear / capacity);
    }
    return ratio;
}

// A position that fails its verdict is only counted and the loop goes on, whereas a hook that
// cannot answer aborts the case. The return value therefore says that the check ran, not that the
// wall passed.
int CheckWallShearCase(CWallShearCaseInfo& shearCase, const WallShearAnswerHook& answer, int& needRebar) {
    int failures = 0;
    for (std::size_t i = 0; i < shearCase.GetCount(); ++i) {
        auto* position = dynamic_cast<CWallShearInfo*>(shearCase.GetPosition(static_cast<std::ptrdiff_t>(i)));
        if (position == nullptr || !answer || answer(shearCase, *position) == 0) return 0;
        if (EvaluateWallShearPosition(position->m_result, needRebar) == 0) ++failures;
    }
    // Written only after the last position, so an aborted check leaves the former count in place.
    shearCase.m_nWord3 = failures;
    return 1;
}

int UpdateWallShearGoverning(CAbutTWallInfo& wall, const std::vector<double>& baseMoments,
                             const WallShearAnswerHook& answer) {
    if (baseMoments.size() < wall.GetShearCaseCount()) return 0;
    for (int face = 0; face < 2; ++face) {
        CWallSrListRoot& record = wall.m_governingShear[static_cast<std::size_t>(face)];
        // The value -1 marks a face without a governing case and is what HasWallShearGoverningCase
        // tests. It must be reset here, or a face that no case reaches would keep the result of
        // the previous run.
        record.m_nCaseNumber = -1;
        record.m_nShearCase = -1;
        double best = -1.0;
        int needRebar = 0;
        for (std::size_t q = 0; q < wall.GetShearCaseCount(); ++q) {
            // A case with a base moment of exactly 0 is let through for both faces and is then
            // checked twice.
            if ((GetWallShearFaces(baseMoments[q]) & (1 << face)) == 0) continue;
            CWallShearCaseInfo* shearCase = wall.GetShearCase(static_cast<std::ptrdiff_t>(q));
            if (shearCase == nullptr) return 0;
            if (CheckWallShearCase(*shearCase, answer, needRebar) == 0) return 0;
            double capacity = 0.0;
            double shear = 0.0;
            const double ratio = GetWallShearMaxRatio(*shearCase, capacity, shear);
            // GetWallShearMaxRatio returns -1.0 when no position has capacity, which equals the
            // starting value, so such a case never governs. On a tie the earlier case stays:
            // ratios 0.7, 0.9, 0.9 select the second case.
            if (ratio > best) {
                best = ratio;
                record.m_nInertiaDirection = shearCase->m_nInertiaDirection;
                record.m_nBuoyancy = shearCase->m_nBuoyancy;
                record.m_nCaseNumber = shearCase->m_nCaseNumber;
                record.m_nShearCase = static_cast<std::int32_t>(q);
                record.m_dMaxCapacity = capacity;
                record.m_dDiagramMax = std::max(capacity, shear);
            }
        }
        // The flag gathers all cases of the face, so it can be 1 although the governing case
        // itself needs no shear bars.
        record.m_nChecked = needRebar;
    }
    // Reached only when both faces have been completed.
    wall.m_nShearDone = 1;
    return 1;
}

int UpdateWallShearRecords(CTarvoACalc& model, const WallForceTerms& terms,
                           std::vector<WallBaseEarthPressure>& baseRecords, const WallShearAnswerHook& answer) {
    CAbutTWallInfo& wall = model.GetWallInfo();
    wall.ClearShearCases();
    if (wall.BuildShearCases() == 0) return 0;
    const CTarvoStructWall& structure = model.GetStructWallRecord();
    const double top = structure.m_dHw - structure.m_dHP;
    // The range boundaries belong to the wall and serve all cases, while the load heights depend
    // on the case number and water flag and are collected inside the loop.
    const std::vector<double> boundaries = GetWallShearBarBoundaries(wall);
    std::vector<double> moments;
    for (std::size_t q = 0; q < wall.GetShearCaseCount(); ++q) {
        const auto index = static_cast<std::ptrdiff_t>(q);
        CWallShearCaseInfo* shearCase = wall.GetShearCase(index);
        if (shearCase == nullptr) return 0;
        std::vector<double> loads;
        if (CollectWallLoadHeights(model, shearCase->m_nCaseNumber, shearCase->m_nBuoyancy, 1, loads) == 0) return 0;
        if (BuildWallShearPositions(wall, *shearCase, top, boundaries, loads) == 0) return 0;
        // baseRecords may be shorter than the list of cases; a case beyond its end gets null
        // instead of an element out of range.
        WallBaseEarthPressure* kept = q < baseRecords.size() ? &baseRecords[q] : nullptr;
        if (FillWallShearForces(model, terms, index, *shearCase, kept) == 0) return 0;
        double moment = 0.0;
        if (GetWallBaseMoment(wall, index, moment) == 0) return 0;
        moments.push_back(moment);
    }
    return UpdateWallShearGoverning(wall, moments, answer);
}

// The face is tested before it becomes an array index, so any other number simply yields false.
bool HasWallShearGoverningCase(const CAbutTWallInfo& wall, int face) {
    if (face != 0 && face != 1) return false;
    return wall.m_governingShear[static_cast<std::size_t>(face)].m_nShearCase >= 0;
}

// One range is enough here, although GetWallShearBarBoundaries needs two before it returns a
// height.
bool HasWallShearBars(const CAbutTWallInfo& wall) {
    return wall.IsShearDone() != 0 && wall.GetShearBarRangeCount() > 0;
}

}  // namespace abutment::calc
