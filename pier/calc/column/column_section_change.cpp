/*
 * Finds where a column's main bars may be reduced, and the moments that go with each height.
 * CalcColumnSectionChange sets the reduced section that the helpers share, then walks the changing
 * faces twice; the second walk needs the first, because it starts from the largest height found
 * over the faces. The searches sample the forces at trial heights, compute the section's capacity,
 * stress or shear there, and narrow the range until it settles. The edition decides whether
 * resisting or yield moments are compared. A height below 0 means failure, while 0.0 is a valid
 * result at the base.
 */
#include "pier/calc/column/column_section_change.h"

#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/materials/layout_bar_diameter.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/level2/rc_level2_calc.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/section/rc_base.h"
#include "pier/calc/column/column_shear_check.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>

namespace pier::calc {

namespace section_change {

// Serves as the margin for equal heights and also for shear stresses against their limit, so
// changing it moves both kinds of search.
constexpr double kTolerance = 0.0001;
constexpr int kSamples = 11;
// Slot of a bending list's values that keeps the motion type of its base yield moment.
constexpr int kBaseYieldMotionType = 4;

bool Rectangular(const CRcBase& section) { return section.HasFourFaces() != 0; }

// The design forces of the list's case at z.
int ListForces(ColumnCaseForces& forces, const CPierColumnInfo& column, const CColumnMrListRoot& list, int direction,
               double z, int anyloadFlag, CForceList& F) {
    // Starts from a blank record so that no output of an earlier height is carried over. The null
    // table below keeps trial heights from leaving components anywhere.
    F = CForceList{};
    F.m_nDirection = direction;
    F.m_nCaseIndex = list.m_nCaseIndex;
    F.m_nInertiaDirection = list.m_nInertiaDirection;
    F.m_nBuoyancy = list.m_nBuoyancy;
    return GetColumnDesignForce(forces, column, -1, F, z, anyloadFlag, nullptr);
}

// The height of an existing position within 0.0001, else z rounded up to the millimetre.
double SnapToPosition(const CColumnMrListRoot& list, double z, double tolerance) {
    // Landing on a listed height keeps a result exactly on a position: with one at 3.0, a z of
    // 3.00005 gives 3.0, while 3.0012 with no position near goes up to 3.002.
    for (std::size_t i = 0; i < list.GetCount(); ++i) {
        const double h = list.GetAt(static_cast<std::ptrdiff_t>(i))->m_dHeight;
        if (std::fabs(h - z) < kTolerance) return h;
    }
    return RoundUpToMillimetre(z, tolerance);
}

}  // namespace section_change

ColumnSectionChange::ColumnSectionChange(const CTarvoStructPier& pier, CPierColumnInfo& column, ColumnCaseForces& forces)
    : pier_(pier), column_(column), forces_(forces) {}

// Side 0 is the upper or right face with −1, side 1 the lower or left face with +1. The sign goes
// into CalcRebarSums, so face and sign must stay paired.
void ColumnSectionChange::GetColumnFaceAndSign(int direction, int side, int& face, double& sign) {
    if (direction == 0)
        face = side == 0 ? kFaceUpper : kFaceLower;
    else
        face = side == 0 ? kFaceRight : kFaceLeft;
    sign = side == 1 ? 1.0 : -1.0;
}

double ColumnSectionChange::CalcLapLength(const CRcBase& previous, const CRcBase& reduced, int face) const {
    const std::string& grade = column_.m_member.m_material.m_strSteelGrade;
    // The thicker bar of the two sections governs, whichever side of the change it is on: 32 below
    // and 25 above gives the lap length for 32.
    const double larger = std::max(previous.GetMaxBarDiameter(grade, face), reduced.GetMaxBarDiameter(grade, face));
    return LapLengthOfBars(column_.m_member.m_dLapLength, larger);
}

// Bars come from the reduced section and the outline from the pier at height z, so a column of
// varying shape is checked with its size there. Working on a clone keeps trial heights from
// altering the reduced section. Null when no reduced section is set or no outline can be made.
std::unique_ptr<CRcBase> ColumnSectionChange::ReducedSectionAt(double z, int solidSide) const {
    if (reduced_ == nullptr) return nullptr;
    // Both ends count as hollow within the tolerance, so a hollow from 2.0 to 6.0 includes z = 2.0
    // and z = 6.0. solidSide overrides this for the position that stands for the solid part at the
    // same height.
    const bool hollow = solidSide == 0 && column_.m_bHollow != 0 && z - column_.m_dHollowBottom >= -section_change::kTolerance &&
                        z - column_.m_dHollowTop <= section_change::kTolerance;
    std::unique_ptr<CRcBase> outline = pier_.CreateColumnSection(z, hollow ? 1 : 0);
    std::unique_ptr<CRcBase> section = reduced_->Clone();
    if (outline == nullptr || section == nullptr) return nullptr;
    section->CopyShapeValues(outline.get(), 0);
    section->SetHollowFlag(outline->IsHollow());
    return section;
}

// A tie range holds from its own height up to the next, so the entries must be in ascending order.
// With ranges at 0, 3.0 and 6.0, z = 4.0 gives the second, z = 2.99995 already counts as 3.0, and
// z = 7.0 gives the last. Null means that there are no ranges.
CRcShearConfinedArrInfo* ColumnSectionChange::TiesAt(int direction, double z) const {
    const int count = column_.GetTieCount(direction);
    if (count <= 0) return nullptr;
    for (int i = 1; i < count; ++i) {
        const double h = CPierColumnInfo::TieHeight(*column_.GetTie(direction, i));
        if (std::fabs(h - z) < section_change::kTolerance) return column_.GetTie(direction, i);
        if (h > z) return column_.GetTie(direction, i - 1);
    }
    return column_.GetTie(direction, count - 1);
}

// Answers three questions. Yield mode returns the yield moment under N with the ties at z and does
// not use M; Stress mode returns the steel stress under M and N; otherwise the result is the
// resisting moment for the allowable stresses. Yield mode also changes the section's direction and
// bar sums, so callers pass a clone.
int ColumnSectionChange::CapacityOfSection(CRcBase& section, int direction, int side, SampleMode mode, double z,
                                           double M, double N, int motionType, double& value) {
    const CRcMember& member = column_.m_member;
    if (mode == SampleMode::Yield) {
        CRcShearConfinedArrInfo* ties = TiesAt(direction, z);
        if (ties == nullptr) {
            platform::ShowMessage(kNoTiesForYield);
            return 0;
        }
        int face = 0;
        double sign = 1.0;
        GetColumnFaceAndSign(direction, side, face, sign);
        section.SetDirection(direction);
        section.CalcRebarSums(member, sign);
        CRcLevel2Calc calc;
        calc.m_pSection = &section;
        calc.m_nShapeKind = section.GetShapeKind();
        calc.m_nFace = face;
        calc.m_nEarthquakeType = motionType;
        calc.m_dN = N;
        calc.m_pTies = ties;
        CRcSegmentStressData data;
        CRcSegmentAnswerInfo answer;
        if (calc.CalcSegment(column_.m_segment, data, answer, 1) == 0) return 0;
        value = answer.m_dM;
        return 1;
    }
    CRcSectionCalc calc;
    calc.m_pSection = &section;
    calc.m_nDirection = direction;
    calc.m_dN = N;
    calc.m_dM = M;
    CRcColumnMomentResult answer;
    answer.SetMoment(M);
    answer.m_dAxialForce = N;
    if (mode == SampleMode::Stress) {
        if (calc.CalcStresses(member, &answer) == 0) return 0;
        value = answer.m_dSigmaS;
        return 1;
    }
    // The allowable stresses are read from the column's own list, not from the copy a search works
    // on.
    const CColumnMrListRoot& list = column_.m_momentPositions[static_cast<std::size_t>(direction)][static_cast<std::size_t>(side)];
    calc.m_dSigmaSa = list.m_dValues[CColumnMrListRoot::kSigmaSa];
    calc.m_dSigmaCa = list.m_dValues[CColumnMrListRoot::kSigmaCa];
    calc.m_dSigmaSaC = list.m_dValues[CColumnMrListRoot::kSigmaSaC];
    const std::int32_t symmetric = direction == 0 ? column_.m_bSymmetricAxis : column_.m_bSymmetricPerp;
    const int faceMode = !section_change::Rectangular(section) || symmetric != 0 ? 0 : (side == 1 ? 1 : 2);
    if (calc.CalcResistingMoment(member, &answer, faceMode) == 0) return 0;
    value = std::fabs(calc.m_dM);
    return 1;
}

int ColumnSectionChange::SampleColumnMoments(const CColumnMrListRoot& list, int direction, double from, double to,
                                             SampleMode mode, std::vector<Sample>& samples) {
    samples.assign(section_change::kSamples, Sample{});
    for (int k = 0; k < section_change::kSamples; ++k) {
        Sample& s = samples[static_cast<std::size_t>(k)];
        // The lower end itself is not sampled, and the last sample lies one step beyond the upper
        // end. From 2.0 to 4.0 the heights are 2.2, 2.4 and so on to 4.0, then 4.2.
        s.z = from + (to - from) * (k + 1) / 10.0;
        CForceList F;
        if (section_change::ListForces(forces_, column_, list, direction, s.z, 1, F) == 0) return 0;
        s.designMoment = F.m_dM;
        // Yield moments go with the dead loads' axial force, the other two modes with the full
        // vertical force of the case.
        s.axial = mode == SampleMode::Yield ? F.m_dVs : F.m_dV;
    }
    return 1;
}

int ColumnSectionChange::CalcSampleCapacities(std::vector<Sample>& samples, int direction, int side, SampleMode mode,
                                              int motionType) {
    for (Sample& s : samples) {
        std::unique_ptr<CRcBase> section = ReducedSectionAt(s.z, 0);
        if (section == nullptr) return 0;
        double value = 0.0;
        if (CapacityOfSection(*section, direction, side, mode, s.z, s.designMoment, s.axial, motionType, value) == 0)
            return 0;
        (mode == SampleMode::Stress ? s.steelStress : s.capacity) = value;
    }
    return 1;
}

int ColumnSectionChange::SampleBetween(const CColumnMrListRoot& list, int direction, int side, double from, double to,
                                       SampleMode mode, int motionType, std::vector<Sample>& samples) {
    return SampleColumnMoments(list, direction, from, to, mode, samples) != 0 &&
                   CalcSampleCapacities(samples, direction, side, mode, motionType) != 0
               ? 1
               : 0;
}

// Rebuilds the list of heights where the outline, the bars, the ties or a load may jump. Such a
// height is entered twice, once for each side, so that both states are checked. The arbitrary-load
// heights must already be in the list, as BuildColumnAnyloadPositions stores them.
int ColumnSectionChange::BuildChangeCheckPositions(CColumnMrListRoot& list, int direction) {
    using namespace ColumnKind;
    list.DeleteAllPositions();
    bool placed = true;
    auto add = [&](double z, std::int32_t kinds) { placed = placed && list.AddMomentPosition(0, z, kinds, 0) != 0; };
    const double Hc = ColumnHeight();
    add(0.0, kBase);
    if (column_.m_bHollow != 0 && column_.m_dHollowBottom + column_.m_dHollowTop > 0.0) {
        add(column_.m_dHollowBottom, kHollowBottomSolid);
        add(column_.m_dHollowBottom, kHollowBottomHollow);
        add(column_.m_dHollowTop, kHollowTopHollow);
        add(column_.m_dHollowTop, kHollowTopSolid);
    }
    add(Hc, kTop);
    const bool newer = IsNewerEdition();
    // Older editions, and sections without four faces, get no positions for changes of the bars,
    // so their section index stays 0.
    if (newer && reduced_ != nullptr && section_change::Rectangular(*reduced_)) {
        for (int i = 1; i < column_.GetCheckSectionCount(0); ++i) {
            const double z = column_.GetSection(i, 0)->GetStartHeight();
            add(z, kChangeBelow);
            add(z, kChangeAbove);
        }
    }
    if (newer && column_.UsesLateralTies() != 0) {
        for (int i = 1; i < column_.GetTieCount(direction); ++i) {
            const double z = CPierColumnInfo::TieHeight(*column_.GetTie(direction, i));
            add(z, kTieBelow);
            add(z, kTieAbove);
        }
    }
    for (std::size_t i = 0; i < list.GetAnyloadCount(); ++i) {
        const double z = list.GetAnyloadHeight(static_cast<std::ptrdiff_t>(i))->m_dHeight;
        add(z, kAnyloadBelow);
        add(z, kAnyloadAbove);
    }
    if (!placed) return 0;
    // Section index up the list, the hollow part, the tie zones.
    std::int32_t section = 0, region = 0;
    // The walk relies on the list running upward with the lower side of each pair first. A change
    // at 3.0 leaves its lower entry at section 0 and gives its upper entry section 1. The region
    // is 1 between the two hollow entries, both included.
    for (std::size_t i = 0; i < list.GetCount(); ++i) {
        CColumnPositionBase& p = *list.GetAt(static_cast<std::ptrdiff_t>(i));
        if (p.Has(kChangeAbove)) ++section;
        if (p.Has(kHollowBottomHollow)) region = 1;
        if (p.Has(kHollowTopSolid)) region = 0;
        p.m_nSectionIndex = section;
        p.m_nRegion = region;
    }
    list.AssignTieZones(column_.GetTieCount(direction));
    return 1;
}

int ColumnSectionChange::CalcPositionCapacities(CColumnMrListRoot& list, int direction, int side, SampleMode mode,
                                                int motionType) {
    using namespace ColumnKind;
    for (std::size_t i = 0; i < list.GetCount(); ++i) {
        CColumnMrInfo& p = *list.GetPosition(static_cast<std::ptrdiff_t>(i));
        CForceList F;
        // The entry marked kAnyloadBelow leaves out the arbitrary loads acting at its height and
        // the other entries count them, so a pair at one height can carry two different moments.
        if (section_change::ListForces(forces_, column_, list, direction, p.m_dHeight, p.Has(kAnyloadBelow) ? 0 : 1, F) == 0)
            return 0;
        std::unique_ptr<CRcBase> section = ReducedSectionAt(p.m_dHeight, p.Has(kHollowBottomSolid | kHollowTopSolid) ? 1 : 0);
        if (section == nullptr) return 0;
        double value = 0.0;
        if (CapacityOfSection(*section, direction, side, mode, p.m_dHeight, F.m_dM,
                              mode == SampleMode::Yield ? F.m_dVs : F.m_dV, motionType, value) == 0)
            return 0;
        p.m_dCapacityMoment = value;
        p.m_dDesignMoment = F.m_dM;
    }
    return 1;
}

double ColumnSectionChange::FindCapacityCrossing(CColumnMrListRoot& list, int direction, int side, SampleMode mode,
                                                 int motionType) {
    using namespace ColumnKind;
    // Down from the top to the first position whose design moment exceeds its capacity.
    std::ptrdiff_t failing = -1;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(list.GetCount()) - 1; i >= 0; --i) {
        const CColumnMrInfo& p = *list.GetPosition(i);
        if (std::fabs(p.m_dDesignMoment) > std::fabs(p.m_dCapacityMoment)) {
            failing = i;
            break;
        }
    }
    if (failing < 0) return 0.0;
    const CColumnMrInfo& low = *list.GetPosition(failing);
    // Even the top fails, so there is no room for a change. The user is told, but the top height
    // is returned rather than −1, and the calculation goes on with it.
    if (low.Has(kTop)) {
        platform::ShowMessage(IsNewerEdition() ? kChangeYieldTooSmall : kChangeResistingTooSmall);
        return low.m_dHeight;
    }
    const CColumnMrInfo* above = list.GetPosition(failing + 1);
    // The next entry is the upper side of a jump in bars or loads, so the crossing lies at the
    // jump and no refinement is needed. Other pairs at one height end at the width test below.
    if (above == nullptr || above->Has(kChangeAbove | kAnyloadAbove)) return low.m_dHeight;

    double from = low.m_dHeight, to = above->m_dHeight;
    std::vector<Sample> samples;
    // Each round keeps one tenth of the range. From 2.0 to 4.0 with the crossing at 3.1, the
    // sample at 3.0 fails and 3.2 passes, so the next round runs from 3.0 to 3.2.
    for (int round = 0; round < kMaxRefinements; ++round) {
        if (to - from < section_change::kTolerance) return from;
        if (SampleBetween(list, direction, side, from, to, mode, motionType, samples) == 0) return -1.0;
        double below = from;
        bool narrowed = false;
        for (const Sample& s : samples) {
            if (std::fabs(s.capacity) < std::fabs(s.designMoment)) {
                below = s.z;
                continue;
            }
            if (std::fabs(std::fabs(s.capacity) - std::fabs(s.designMoment)) <= 0.01) return s.z;
            // Once the step is below 0.001 the passing sample is taken. A range of 2.0 has steps
            // of 0.2, 0.02, 0.002 and 0.0002, so it ends in the fourth round at the latest.
            if (s.z - below < 0.001) return s.z;
            from = below;
            to = s.z;
            narrowed = true;
            break;
        }
        // No sample passed, so the upper end, which has already been found sufficient, is the
        // answer.
        if (!narrowed) return to;
    }
    platform::ShowMessage(kChangeSearchUnsettled);
    return -1.0;
}

double ColumnSectionChange::FindTheoreticalCutoff(CColumnMrListRoot& list, int direction, int side, int motionType) {
    if (BuildChangeCheckPositions(list, direction) == 0) return -1.0;
    const bool newer = IsNewerEdition();
    const SampleMode mode = newer ? SampleMode::Yield : SampleMode::Resisting;
    if (CalcPositionCapacities(list, direction, side, mode, motionType) == 0) {
        platform::ShowMessage(newer ? kYieldMomentFailed : kResistingMomentFailed);
        return -1.0;
    }
    const double ho = FindCapacityCrossing(list, direction, side, mode, motionType);
    if (ho < 0.0) return ho;
    return section_change::SnapToPosition(list, ho, 0.00001);
}

// Searches upward from the given start for the height where the reduced section's steel stress has
// dropped to sigma, and relies on the stress falling with height. A stress that stays above sigma
// up to the column top gives −1 without a message.
double ColumnSectionChange::FindSteelStressHeight(CColumnMrListRoot& list, int direction, int side, double from,
                                                  double sigma) {
    if (list.m_nFace == -1) return from;
    double low = from, high = ColumnHeight();
    std::vector<Sample> samples;
    for (int round = 0; round < kMaxRefinements; ++round) {
        if (SampleBetween(list, direction, side, low, high, SampleMode::Stress, 0, samples) == 0) return -1.0;
        double below = low;
        bool bracketed = false;
        for (const Sample& s : samples) {
            // The eleventh sample can lie above the column: for a range of 0 to 10 it is at 11.0
            // and is ignored.
            if (s.z > ColumnHeight() + section_change::kTolerance) break;
            if (std::fabs(s.steelStress - sigma) <= 0.001) return RoundUpToMillimetre(s.z, 0.000001);
            if (s.steelStress > sigma) {
                below = s.z;
                continue;
            }
            if (s.z - below <= 0.001) return RoundUpToMillimetre(s.z, 0.000001);
            low = below;
            high = s.z;
            bracketed = true;
            break;
        }
        if (!bracketed) return -1.0;
    }
    platform::ShowMessage(kChangeSearchUnsettled);
    return -1.0;
}

// Despite the name, the return value is the mean shear stress at z. The limit comes back
// separately as two thirds of the allowable stress that second selects, so 0.24 gives 0.16.
// Callers treat a negative return as failure; limit is then unchanged.
double ColumnSectionChange::CalcShearRatioAt(CColumnMrListRoot& list, int direction, int side, double z, int second,
                                             double& limit) {
    CForceList F;
    if (section_change::ListForces(forces_, column_, list, direction, z, 1, F) == 0) return -1.0;
    std::unique_ptr<CRcBase> section = ReducedSectionAt(z, 0);
    if (section == nullptr) return -1.0;
    CRcColumnShearResult result;
    result.SetCaseIndex(list.m_nCaseIndex);
    result.SetInertiaDirection(list.m_nInertiaDirection);
    result.SetMoment(F.m_dM);
    result.m_dAxialForce = F.m_dV;
    result.SetShear(F.m_dH);
    section->SetDirection(direction);
    section->CalcRebarSums(column_.m_member, side == 0 ? -100.0 : 100.0);
    if (CalcColumnShear(column_, forces_, 0, *section, direction, nullptr, 0.0, result) == 0) return -1.0;
    limit = 2.0 / 3.0 * (second != 0 ? result.m_dTauA2 : result.m_dTauA1);
    return result.m_dTauM;
}

// Halves the range between low, where the limit is exceeded, and the column top. The top is tested
// first: if the limit is exceeded there too, atTop is set and the top is returned.
double ColumnSectionChange::BisectShearHeight(CColumnMrListRoot& list, int direction, int side, double low, int second,
                                              bool& atTop) {
    atTop = false;
    double high = ColumnHeight();
    double limit = 0.0;
    double tau = CalcShearRatioAt(list, direction, side, high, second, limit);
    if (tau < 0.0) return -1.0;
    if (tau - limit > section_change::kTolerance) {
        atTop = true;
        return high;
    }
    double mid = (low + high) / 2.0;
    for (int round = 0; round < kMaxRefinements; ++round) {
        tau = CalcShearRatioAt(list, direction, side, mid, second, limit);
        if (tau < 0.0) return -1.0;
        if (std::fabs(tau - limit) < section_change::kTolerance) return mid;
        // Too much stress means that the height sought is further up: between 2 and 10 the first
        // trial is 6, and if it exceeds the limit the next is 8.
        if (tau > limit)
            low = mid;
        else
            high = mid;
        const double next = (low + high) / 2.0;
        // Ends when two trials lie less than 0.001 apart, even if the stress is not yet within the
        // tolerance of the limit.
        if (std::fabs(next - mid) < 0.001) return next;
        mid = next;
    }
    platform::ShowMessage(kChangeSearchUnsettled);
    return -1.0;
}

// Moves up from the given height until the shear limit is met. If the stress one lap length higher
// is again too large, the search starts once more from there: z = 4.0 with a lap of 1.2 is tested
// at 5.2 and, if needed, resumes at 5.2.
double ColumnSectionChange::FindShearLimitHeight(CColumnMrListRoot& list, int direction, int side, double from,
                                                 double la, int second) {
    double z = from;
    // The limit must hold at z and again a lap length above it.
    for (int pass = 0; pass < kMaxRefinements; ++pass) {
        double limit = 0.0;
        const double tau = CalcShearRatioAt(list, direction, side, z, second, limit);
        if (tau < 0.0) return -1.0;
        if (tau - limit > section_change::kTolerance) {
            bool atTop = false;
            z = BisectShearHeight(list, direction, side, z, second, atTop);
            if (z < 0.0) return -1.0;
            if (atTop) return RoundUpToMillimetre(z, 0.000001);
        }
        const double above = z + la;
        // The second pass returns here, so the lap test is made at most once and the result of the
        // second search stands.
        if (pass > 0 || la <= 0.0) return RoundUpToMillimetre(z, 0.000001);
        const double tauAbove = CalcShearRatioAt(list, direction, side, std::min(above, ColumnHeight()), second, limit);
        if (tauAbove < 0.0) return -1.0;
        if (!(tauAbove - limit > section_change::kTolerance)) return RoundUpToMillimetre(z, 0.000001);
        z = std::min(above, ColumnHeight());
    }
    return RoundUpToMillimetre(z, 0.000001);
}

// The height needed depends on the yield moment at that same height, so it is found by search.
// With h = 10, D = 2 and Myi at 0.8 of MyB, 10 · (1 − 0.4) + 2 = 8.0 is needed: a sample at 9.0 is
// high enough, one at 7.0 is not. MyB is a divisor and must not be 0.
double ColumnSectionChange::FindLevel2ChangePosition(CColumnMrListRoot& list, int direction, int side, double h,
                                                     double D, double MyB, double& Myi) {
    if (BuildChangeCheckPositions(list, direction) == 0 || !(MyB != 0.0)) return -1.0;
    // The anchorage needs h·(1 − Myi/(2·MyB)) + D above the base at a height whose yield moment is Myi.
    auto required = [&](const Sample& s) { return h * (1.0 - s.capacity / (2.0 * MyB)) + D; };
    double low = 0.0, high = ColumnHeight();
    std::vector<Sample> samples;
    for (int round = 0; round < kMaxRefinements; ++round) {
        if (SampleBetween(list, direction, side, low, high, SampleMode::Yield, 0, samples) == 0) return -1.0;
        double below = low;
        bool bracketed = false;
        for (const Sample& s : samples) {
            const double hi = required(s);
            // Set for each sample examined, so the caller receives the yield moment of the last
            // one, on which the result is based.
            Myi = s.capacity;
            if (std::fabs(hi - s.z) < section_change::kTolerance) return section_change::SnapToPosition(list, s.z, 0.000001);
            if (hi > s.z) {
                below = s.z;
                continue;
            }
            if (s.z - below < section_change::kTolerance) return section_change::SnapToPosition(list, s.z, 0.000001);
            low = below;
            high = s.z;
            bracketed = true;
            break;
        }
        if (!bracketed) return section_change::SnapToPosition(list, required(samples.back()), 0.000001);
    }
    platform::ShowMessage(kChangeSearchUnsettled);
    return -1.0;
}

// Uses the column's first level-2 section at the base, not the reduced section, because the result
// is the reference that the reduced yield moments are measured against. Fails when that section is
// missing.
int ColumnSectionChange::CalcBaseYieldMoment(CColumnMrListRoot& list, int direction, int side, int motionType,
                                             double& My) {
    CForceList F;
    if (section_change::ListForces(forces_, column_, list, direction, 0.0, 1, F) == 0) return 0;
    const CColumnSteelArrangeInfoLevel2* first = column_.GetLevel2Section(0);
    if (first == nullptr || first->GetSection() == nullptr) return 0;
    std::unique_ptr<CRcBase> section = first->GetSection()->Clone();
    if (section == nullptr) return 0;
    return CapacityOfSection(*section, direction, side, SampleMode::Yield, 0.0, F.m_dM, F.m_dVs, motionType, My);
}

// Fills the record's rows for one face, ending with the adopted position in row 10. The reduced
// section, the change number, the largest theoretical height and this face's own one must have
// been set before, as CalcColumnSectionChange does.
int ColumnSectionChange::CalcFaceChangePosition(int direction, int side, CColumnMrListRoot& list,
                                                CColumnChangeInfo& record) {
    const auto face = static_cast<std::size_t>(GetColumnFaceIndex(direction, side));
    record.m_nFaceActive[face] = 1;
    auto& rows = record.m_dValues;
    const CColumnMomentRoot* previous = column_.GetSection(std::max(record.m_nWord2 - 1, 0), 0);
    rows[3][face] = previous != nullptr && previous->GetSection() != nullptr
                        ? CalcLapLength(*previous->GetSection(), *reduced_, static_cast<int>(face))
                        : 0.0;
    const double la = rows[3][face];
    if (list.m_nFace == -1) return 1;
    const double u = LengthPerMetre();
    double adopted = 0.0;
    if (IsNewerEdition()) {
        // Row 0 still holds the height at which the outline is taken, so D has to be read before h
        // replaces it.
        const std::unique_ptr<CRcBase> shape = pier_.CreateColumnSection(std::max(rows[0][face], 0.0), 1);
        const double D = shape != nullptr ? std::min(shape->GetWidth(), shape->GetHeight()) / u : 0.0;
        const double h = column_.m_dExtraHeight[static_cast<std::size_t>(direction)] + forces_.PierHeight();
        rows[0][face] = h;
        rows[8][face] = D;
        double Myi = 0.0;
        adopted = FindLevel2ChangePosition(list, direction, side, h, D, list.m_dValues[CColumnMrListRoot::kBaseYieldMoment],
                                           Myi);
        if (adopted < 0.0) return 0;
        rows[1][face] = Myi;
        rows[10][face] = adopted;
        // Runs last because it reads the position just stored in row 10.
        return CalcChangeYieldMoments(direction, ColumnChangeArrangement{reduced_, record.m_nChangeType}, record);
    }
    const double sigmaSa = list.m_dValues[CColumnMrListRoot::kSigmaSa];
    // Taken over the changing faces, so that one face is not reduced below the theoretical height
    // of another.
    const double largest = record.m_dValue0;
    // With type 2 the lap length and the steel stress decide: a largest height of 3.0 and a lap of
    // 1.2 give 4.2, and if the stress condition asks for 4.6, 4.6 is adopted.
    if (record.m_nChangeType[face] == 2) {
        rows[2][face] = largest;
        rows[4][face] = largest + la;
        rows[5][face] = FindSteelStressHeight(list, direction, side, faceHo_[face],
                                              column_.m_member.m_dAllowReduction * sigmaSa);
        if (rows[5][face] < 0.0) return 0;
        adopted = std::max(rows[4][face], rows[5][face]);
    } else {
        // The other types also have to meet the shear limit, which can lift the starting point
        // before the lap is added.
        rows[1][face] = FindShearLimitHeight(list, direction, side, largest, la, 0);
        if (rows[1][face] < 0.0) return 0;
        rows[2][face] = std::max(largest, rows[1][face]);
        rows[4][face] = rows[2][face] + la;
        rows[5][face] = FindSteelStressHeight(list, direction, side, faceHo_[face], sigmaSa / 2.0);
        if (rows[5][face] < 0.0) return 0;
        adopted = std::max(rows[4][face], rows[5][face]);
        // The alternative uses the second shear limit and adds the effective depth to the lap.
        // With 3.0 + 2.1 + 1.2 = 6.3 against 6.8 the lower 6.3 is adopted, and the face's active
        // flag is cleared when the alternative governs.
        if (column_.m_nChangePositionRule == 1) {
            rows[6][face] = FindShearLimitHeight(list, direction, side, largest, la, 1);
            if (rows[6][face] < 0.0) return 0;
            rows[7][face] = std::max(largest, rows[6][face]);
            rows[8][face] = reduced_->GetEffectiveDepth(static_cast<int>(face)) / u;
            rows[9][face] = rows[7][face] + rows[8][face] + la;
            if (rows[9][face] < adopted) {
                adopted = rows[9][face];
                record.m_nFaceActive[face] = 0;
            }
        }
    }
    rows[10][face] = adopted;
    return 1;
}

// Works out change number n for both directions and both sides. Fails when no section is given,
// when no face changes, or when a search on a face fails; the record may then be partly filled.
int ColumnSectionChange::CalcColumnSectionChange(int n, const ColumnChangeArrangement& arrangement,
                                                 CColumnChangeInfo& record) {
    if (arrangement.section == nullptr) return 0;
    reduced_ = arrangement.section;
    record.m_nWord2 = n;
    record.m_dValue0 = -1.0;
    record.m_nChangeType = arrangement.changeType;
    std::array<std::array<CColumnMrListRoot, 2>, 2> lists;
    // The searches rebuild the position lists, so they run on copies and the column's own
    // positions stay intact.
    for (int d = 0; d < 2; ++d)
        for (int k = 0; k < 2; ++k) lists[d][k].CopyFrom(column_.m_momentPositions[d][k]);
    auto changes = [&](int d, int k) {
        const CColumnMrListRoot& list = lists[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)];
        return list.m_nFace != -1 && arrangement.changeType[static_cast<std::size_t>(GetColumnFaceIndex(d, k))] != 0;
    };
    const bool newer = IsNewerEdition();
    for (int d = 0; d < 2; ++d) {
        for (int k = 0; k < 2; ++k) {
            if (!changes(d, k)) continue;
            CColumnMrListRoot& list = lists[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)];
            const auto face = static_cast<std::size_t>(GetColumnFaceIndex(d, k));
            reduced_->SetDirection(d);
            reduced_->CalcRebarSums(column_.m_member, k == 0 ? -100.0 : 100.0);
            if (!newer) {
                const double ho = FindTheoreticalCutoff(list, d, k, 0);
                if (ho < 0.0) return 0;
                record.m_dValues[0][face] = ho;
                faceHo_[face] = ho;
                record.m_dValue0 = std::max(record.m_dValue0, ho);
                continue;
            }
            // The base yield moment does not depend on the change, so it is found with the first
            // one and stored in the column. Later changes read it through their copied lists, so
            // change 1 has to be calculated first.
            if (n == 1) {
                double My = 0.0;
                if (CalcBaseYieldMoment(list, d, k, 0, My) == 0) return 0;
                int type = 0;
                double MyII = 0.0;
                if (column_.UsesLateralTies() != 0) {
                    if (CalcBaseYieldMoment(list, d, k, 1, MyII) == 0) return 0;
                    // Of the two motion types the larger yield moment counts: 9000 and 9500 give
                    // 9500 and type 1, while equal values keep type 0.
                    if (MyII > My) {
                        My = MyII;
                        type = 1;
                    }
                }
                list.m_dValues[CColumnMrListRoot::kBaseYieldMoment] = My;
                list.m_dValues[section_change::kBaseYieldMotionType] = type;
                column_.m_momentPositions[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)].m_dValues
                    [CColumnMrListRoot::kBaseYieldMoment] = My;
            }
            record.m_dValues[2][face] = list.m_dValues[CColumnMrListRoot::kBaseYieldMoment];
            // Lifts the value off −1, which would mean that no face changes.
            record.m_dValue0 = 0.0;
        }
    }
    if (record.m_dValue0 < 0.0) return 0;

    record.m_nWord1 = 0;
    record.m_dValue1 = -1.0;
    for (int d = 0; d < 2; ++d) {
        for (int k = 0; k < 2; ++k) {
            if (!changes(d, k)) continue;
            if (CalcFaceChangePosition(d, k, lists[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)], record) == 0)
                return 0;
            const int face = GetColumnFaceIndex(d, k);
            const double adopted = record.m_dValues[10][static_cast<std::size_t>(face)];
            // The highest position governs, and on equal heights the face met first is kept.
            if (adopted > record.m_dValue1) {
                record.m_dValue1 = adopted;
                record.m_nWord1 = face;
            }
        }
    }
    return 1;
}

// Expands the direction's load cases into one force record for each inertia direction and buoyancy
// state, so a case with both of each gives four. Old contents are removed first, and a failure
// leaves the lists incomplete.
int ColumnSectionChange::CalcColumnCaseForces(CForceListRoot& forces, CColumnMomentRoot* results, int direction,
                                              double z) {
    forces.RemoveAll();
    if (results != nullptr) results->DeleteResults(direction);
    for (std::size_t i = 0; i < forces_.CaseCount(direction); ++i) {
        const CTarvoCalcCaseBase* c = forces_.Case(direction, static_cast<int>(i));
        if (c == nullptr) return 0;
        // A skipped case keeps its number, so the stored indices still point into the direction's
        // full list.
        if (c->GetColumnTarget() == 0) continue;
        std::vector<int> inertia;
        switch (c->m_inertiaDirection) {
        case CaseInertiaDirection::Both: inertia = {1, 2}; break;
        case CaseInertiaDirection::Left: inertia = {1}; break;
        case CaseInertiaDirection::Right: inertia = {2}; break;
        default: inertia = {0}; break;
        }
        // The column holds separate buoyancy choices for cases with and without inertia: code 0 is
        // flag 0 alone, 1 is flag 1 alone, any other value both.
        const std::int32_t code = column_.m_nSpare[static_cast<std::size_t>(direction)][inertia.front() != 0 ? 1 : 0];
        const std::vector<int> buoyancy = code == 0 ? std::vector<int>{0} : code == 1 ? std::vector<int>{1}
                                                                                      : std::vector<int>{0, 1};
        for (int j : inertia) {
            for (int b : buoyancy) {
                auto F = std::make_unique<CForceList>();
                F->m_nDirection = direction;
                F->m_nCaseIndex = static_cast<int>(i);
                F->m_nInertiaDirection = j;
                F->m_nBuoyancy = b;
                F->m_dCaseFactor = c->m_dIncreaseFactor;
                std::unique_ptr<CRcResultBase> result = results != nullptr ? results->CreateResult() : nullptr;
                if (result != nullptr) {
                    result->SetCaseIndex(F->m_nCaseIndex);
                    result->SetInertiaDirection(j);
                    result->SetBuoyancy(b);
                }
                // The result doubles as the force table and receives the components here, so it
                // must exist before the forces are asked for.
                if (GetColumnDesignForce(forces_, column_, 0, *F, z, 1, result.get()) == 0) return 0;
                // The bar design of the section reads a case's design moment from Mx, as every member
                // check's force list carries it.
                F->m_dMx = F->m_dM;
                if (result != nullptr) {
                    result->SetMoment(F->m_dM);
                    result->SetShear(F->m_dH);
                    result->m_dAxialForce = F->m_dV;
                    results->AddResult(direction, std::move(result));
                }
                forces.AddForceList(std::move(F));
            }
        }
    }
    return 1;
}

// Has to run before BuildChangeCheckPositions, which reads the heights stored here. The old
// heights are cleared even if the case is missing.
int ColumnSectionChange::BuildColumnAnyloadPositions(int direction, CColumnMrListRoot& list) {
    list.ClearAnyloadHeights();
    if (forces_.Case(direction, list.m_nCaseIndex) == nullptr) return 0;
    for (const double z : forces_.AnyloadHeights(direction, list.m_nCaseIndex, list.m_nBuoyancy))
        list.AddAnyloadHeight(z);
    return 1;
}

// Computes design moment and capacity at the positions of the column's own lists, for its existing
// sections rather than a reduced one. The positions are built first because they name the section
// that applies at each height.
int ColumnSectionChange::CalcColumnMomentCapacities() {
    using namespace ColumnKind;
    if (column_.BuildAllMomentPositions() == 0) return 0;
    const CColumnMomentRoot* first = column_.GetSection(0, 0);
    if (first == nullptr || first->GetSection() == nullptr) return 0;
    for (int d = 0; d < 2; ++d) {
        // Yield moments are used only where the newer edition applies and the direction has at
        // least two change sections; otherwise resisting moments are.
        const bool level2 = IsNewerEdition() && column_.CountChangeSections(d, 0) >= 2;
        for (int k = 0; k < 2; ++k) {
            CColumnMrListRoot& list = column_.m_momentPositions[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)];
            if (list.m_nFace == -1) continue;
            for (std::size_t i = 0; i < list.GetCount(); ++i) {
                CColumnMrInfo& p = *list.GetPosition(static_cast<std::ptrdiff_t>(i));
                CForceList F;
                if (section_change::ListForces(forces_, column_, list, d, p.m_dHeight, p.Has(kAnyloadBelow) ? 0 : 1, F) == 0)
                    return 0;
                const CColumnMomentRoot* check = column_.GetSection(p.m_nSectionIndex, 1);
                if (check == nullptr || check->GetSection() == nullptr) return 0;
                // ReducedSectionAt builds from this member, so the section in force is lent to it
                // for one position. It is cleared before the result is tested, so that a failed
                // capacity does not leave it set.
                reduced_ = check->GetSection();
                std::unique_ptr<CRcBase> section =
                    ReducedSectionAt(p.m_dHeight, p.Has(kHollowBottomSolid | kHollowTopSolid) ? 1 : 0);
                double value = 0.0;
                const int ok = section != nullptr
                                   ? CapacityOfSection(*section, d, k, level2 ? SampleMode::Yield : SampleMode::Resisting,
                                                       p.m_dHeight, F.m_dM, level2 ? F.m_dVs : F.m_dV, 0, value)
                                   : 0;
                reduced_ = nullptr;
                if (ok == 0) return 0;
                p.m_dCapacityMoment = value;
                p.m_dDesignMoment = F.m_dM;
            }
            list.UpdateExtremeMoments();
        }
    }
    return 1;
}

// Needs rows 0 and 5 filled, which for older editions hold the theoretical height and the steel
// stress height. The reduced section's stresses at the two heights become results 0 and 1 of the
// face.
int ColumnSectionChange::CalcChangeStresses(int direction, const ColumnChangeArrangement& arrangement,
                                            CColumnChangeInfo& record) {
    if (arrangement.section == nullptr) return 0;
    reduced_ = arrangement.section;
    for (int k = 0; k < 2; ++k) {
        CColumnMrListRoot& list = column_.m_momentPositions[static_cast<std::size_t>(direction)][static_cast<std::size_t>(k)];
        if (list.m_nFace == -1) continue;
        const auto face = static_cast<std::size_t>(GetColumnFaceIndex(direction, k));
        const double heights[2] = {record.m_dValues[0][face], record.m_dValues[5][face]};
        for (int which = 0; which < 2; ++which) {
            CForceList F;
            if (section_change::ListForces(forces_, column_, list, direction, heights[which], 1, F) == 0) return 0;
            std::unique_ptr<CRcBase> section = ReducedSectionAt(heights[which], 0);
            if (section == nullptr) return 0;
            CRcSectionCalc calc;
            calc.m_pSection = section.get();
            calc.m_nDirection = direction;
            calc.m_dM = F.m_dM;
            calc.m_dN = F.m_dV;
            CRcColumnMomentResult0& result = record.m_results[face][static_cast<std::size_t>(which)];
            result.SetMoment(F.m_dM);
            result.m_dAxialForce = F.m_dV;
            if (calc.CalcStresses(column_.m_member, &result) == 0) return 0;
        }
    }
    return 1;
}

// Computes the yield moment of the reduced section at the position in row 10. Each call covers
// both sides of the direction, so the answers are final only when row 10 holds the positions of
// both.
int ColumnSectionChange::CalcChangeYieldMoments(int direction, const ColumnChangeArrangement& arrangement,
                                                CColumnChangeInfo& record) {
    if (arrangement.section == nullptr) return 0;
    reduced_ = arrangement.section;
    for (int k = 0; k < 2; ++k) {
        const CColumnMrListRoot& list =
            column_.m_momentPositions[static_cast<std::size_t>(direction)][static_cast<std::size_t>(k)];
        const auto face = static_cast<std::size_t>(GetColumnFaceIndex(direction, k));
        if (list.m_nFace == -1 || arrangement.changeType[face] == 0) continue;
        const double z = record.m_dValues[10][face];
        CForceList F;
        if (section_change::ListForces(forces_, column_, list, direction, z, 1, F) == 0) return 0;
        std::unique_ptr<CRcBase> section = ReducedSectionAt(z, 0);
        if (section == nullptr) return 0;
        int level2Face = 0;
        double sign = 1.0;
        GetColumnFaceAndSign(direction, k, level2Face, sign);
        section->SetDirection(direction);
        section->CalcRebarSums(column_.m_member, sign);
        CRcLevel2Calc calc;
        calc.m_pSection = section.get();
        calc.m_nShapeKind = section->GetShapeKind();
        calc.m_nFace = level2Face;
        calc.m_dN = F.m_dVs;
        calc.m_pTies = column_.FindTieAbove(direction, z);
        if (calc.CalcSegment(column_.m_segment, record.m_stressData[face], record.m_answers[face], 1) == 0) return 0;
    }
    return 1;
}

// Takes the section as it stands at its own start height, without fitting the outline as
// ReducedSectionAt does. The answers are kept for each side, whereas both sides share the
// direction's stress data.
int ColumnSectionChange::CalcSectionYieldMoments(int direction, CColumnMomentRoot& section) {
    if ((direction != 0 && direction != 1) || section.GetSection() == nullptr) return 0;
    const auto d = static_cast<std::size_t>(direction);
    const double z = section.GetStartHeight();
    for (int k = 0; k < 2; ++k) {
        const CColumnMrListRoot& list = column_.m_momentPositions[d][static_cast<std::size_t>(k)];
        if (list.m_nFace == -1) continue;
        CForceList F;
        if (section_change::ListForces(forces_, column_, list, direction, z, 1, F) == 0) return 0;
        // Direction and bar sums are set for one side at a time, so each side gets a fresh clone
        // and the stored section stays as it was.
        std::unique_ptr<CRcBase> copy = section.GetSection()->Clone();
        if (copy == nullptr) return 0;
        int face = 0;
        double sign = 1.0;
        GetColumnFaceAndSign(direction, k, face, sign);
        copy->SetDirection(direction);
        copy->CalcRebarSums(column_.m_member, sign);
        CRcLevel2Calc calc;
        calc.m_pSection = copy.get();
        calc.m_nShapeKind = copy->GetShapeKind();
        calc.m_nFace = face;
        calc.m_dN = F.m_dVs;
        calc.m_pTies = column_.FindTieAbove(direction, z);
        if (calc.CalcSegment(column_.m_segment, section.m_stressData[d], section.m_answers[d][static_cast<std::size_t>(k)],
                             1) == 0)
            return 0;
    }
    return 1;
}

}  // namespace pier::calc
