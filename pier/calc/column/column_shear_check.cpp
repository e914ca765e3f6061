#include "pier/calc/column/column_shear_check.h"

#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/units.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "common/rc/check/rc_stress_check_values.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/section/rc_base.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pier::calc {

namespace column_shear {

constexpr double kTolerance = 0.0001;
// Intermediate positions every metre are laid out up to this column height at most.
constexpr double kMaxColumnHeight = 1000.0;

}  // namespace column_shear

ColumnShearCheck::ColumnShearCheck(const CTarvoStructPier& pier, CPierColumnInfo& column, ColumnCaseForces& forces,
                                   int foundationType)
    : pier_(pier), column_(column), forces_(forces), foundationType_(foundationType) {}

int ColumnShearCheck::LayoutShearPositions(int direction, int caseNumber) {
    using namespace ColumnKind;
    CColumnShearCaseInfo* shearCase = column_.GetShearCase(direction, caseNumber);
    if (shearCase == nullptr) return 0;
    const double Hc = forces_.ColumnHeight();
    if (!(Hc >= 0.0) || Hc > column_shear::kMaxColumnHeight) return 0;
    shearCase->DeleteAllPositions();
    bool placed = true;
    auto add = [&](double z, std::int32_t kinds) { placed = placed && shearCase->AddShearPosition(z, kinds) != 0; };

    const bool hollow = pier_.m_bHollow != 0 && pier_.m_dHV > 0.0;
    const double lower = pier_.m_dHollowBottom;
    const double top = lower + pier_.m_dHV;
    add(0.0, hollow && lower <= 0.0 ? (kBase | kHollowBottomHollow) : kBase);
    add(Hc, kTop);
    if (hollow && lower < Hc) {
        if (lower > 0.0) {
            add(lower, kHollowBottomSolid);
            add(lower, kHollowBottomHollow);
        }
        if (top < Hc) {
            add(top, kHollowTopHollow);
            add(top, kHollowTopSolid);
        }
        add(lower + pier_.m_dHVB, kDivision);
        add(top - pier_.m_dHVA, kDivision);
    }
    for (std::size_t i = 1; i < column_.GetSectionCount(); ++i) {
        const CColumnMomentRoot* section = column_.GetSection(static_cast<int>(i), 1);
        if (section == nullptr || !section->HasKind(ColumnSectionKind::kChangeSection)) continue;
        add(section->GetStartHeight(), kChangeBelow);
        add(section->GetStartHeight(), kChangeAbove);
    }
    for (int i = 1; i < column_.GetTieCount(direction); ++i) {
        const double z = CPierColumnInfo::TieHeight(*column_.GetTie(direction, i));
        add(z, kTieBelow);
        add(z, kTieAbove);
    }
    for (const double z : forces_.AnyloadHeights(direction, shearCase->m_nCaseIndex, shearCase->m_nBuoyancy)) {
        if (z < -column_shear::kTolerance || z > Hc + column_shear::kTolerance) continue;
        add(z, kAnyloadBelow);
        add(z, kAnyloadAbove);
    }
    for (int metre = 1; metre < Hc; ++metre) add(static_cast<double>(metre), kDivision);
    if (!placed) return 0;
    return column_.NumberShearPositions(direction, caseNumber);
}

int CalcColumnShear(const CPierColumnInfo& column, ColumnCaseForces& forces, int foundationType, CRcBase& section,
                    int direction, const CRcShearStArrInfo* hoops, double referenceDepth, CRcColumnShearResult& result) {
    const CRcMember& member = column.m_member;
    const double S = result.GetShear();
    const int face = direction == 0 ? (S >= 0.0 ? kFaceUpper : kFaceLower) : (S >= 0.0 ? kFaceRight : kFaceLeft);

    CRcStressAnswerInfo gross;
    gross.m_dAxialForce = result.m_dAxialForce;
    if (section.CalcSectionProperties(member, &gross) == 0) return 0;
    CRcStressCheckValues values;
    gross.GetCheckValues(values);

    CRcShearRebarData data;
    data.ResetResults();
    data.m_nHollowRule = column.m_nHollowShearWidth;
    data.m_nAxialCorrection = column.m_bAxialCorrection;
    data.m_nTauA2Factor = IsNewerEdition() ? 0 : 1;
    data.m_nLeverLimit = column.IsLaterStandard();
    data.m_dSmallerDimension = std::min(values.m_dB, values.m_dH);
    data.m_dMainBarDiameter = section.GetMaxBarDiameter(member.m_material.m_strSteelGrade);
    if (!(data.m_dMainBarDiameter > 0.0)) return 0;
    // The bars beyond the neutral axis or beyond the centroid, by the column's option.
    data.m_dTensionReferenceDepth = column.m_nTensionRebarRule == 0 ? referenceDepth : gross.m_dY;
    data.m_dAs = section.GetTensionRebarArea(direction, 0, 1, data.m_dTensionReferenceDepth, S >= 0.0 ? 1.0 : -1.0);
    if (!(data.m_dAs >= 0.0)) return 0;
    data.m_dCover = section.GetFaceBarCentroid(face);
    data.m_dA = forces.PierHeight() * LengthPerMetre();
    data.m_nCurrentIndices = {result.GetCaseIndex(), direction, 0};
    data.m_nCallerInt = foundationType;
    data.m_dM = result.GetMoment();
    data.m_dN = result.m_dAxialForce;
    data.m_dS = S;
    if (const CTarvoCalcCaseBase* c = forces.Case(direction, result.GetCaseIndex())) data.m_dAllowFactor = c->m_dIncreaseFactor;
    CForceList caseForces;
    caseForces.m_nInertiaDirection = result.GetInertiaDirection();
    caseForces.m_dCaseFactor = data.m_dAllowFactor;
    double sigmaCa = 0.0, sigmaCaN = 0.0, sigmaSaC = 0.0;
    member.GetAllowableStresses(caseForces, sigmaCa, sigmaCaN, data.m_dSigmaSa, sigmaSaC);

    // The ties of the zone as diagonal bars, or none, on a copy of the section.
    CRcShearStArrInfo bars;
    if (hoops != nullptr) bars.CopyArrangementValues(*hoops);
    bars.SetSection(section.Clone());
    data.m_pArrangement = &bars;
    return data.CalcShearRebar(member, &values, &result, hoops != nullptr ? 1 : 0);
}

int ColumnShearCheck::CalcColumnShearAt(int direction, CRcBase& section, const CRcShearStArrInfo* hoops,
                                        CColumnShearInfo& position) {
    return CalcColumnShear(column_, forces_, foundationType_, section, direction, hoops, position.m_result.GetSignValue(),
                           position.m_result);
}

int ColumnShearCheck::CalcColumnShearCase(int direction, int caseNumber, int& needsBars) {
    using namespace ColumnKind;
    CColumnShearCaseInfo* shearCase = column_.GetShearCase(direction, caseNumber);
    if (shearCase == nullptr || LayoutShearPositions(direction, caseNumber) == 0) return 0;
    int failing = 0;
    for (std::size_t i = 0; i < shearCase->GetCount(); ++i) {
        CColumnShearInfo* position = shearCase->GetPosition(static_cast<std::ptrdiff_t>(i));
        if (position == nullptr) return 0;
        CRcColumnShearResult& result = position->m_result;
        result.RemoveAll();
        CForceList F;
        F.m_nDirection = direction;
        F.m_nCaseIndex = shearCase->m_nCaseIndex;
        F.m_nInertiaDirection = shearCase->m_nInertiaDirection;
        F.m_nBuoyancy = shearCase->m_nBuoyancy;
        result.SetCaseIndex(F.m_nCaseIndex);
        result.SetInertiaDirection(F.m_nInertiaDirection);
        result.SetBuoyancy(F.m_nBuoyancy);
        if (GetColumnDesignForce(forces_, column_, position->m_nSectionIndex, F, position->m_dHeight,
                                 position->Has(kAnyloadAbove) ? 1 : 0, &result) == 0)
            return 0;

        const CColumnMomentRoot* check = column_.GetSection(position->m_nSectionIndex, 1);
        if (check == nullptr || check->GetSection() == nullptr) return 0;
        std::unique_ptr<CRcBase> section = pier_.CreateColumnSection(position->m_dHeight, position->m_nRegion);
        if (section == nullptr) return 0;
        section->CopyBarLayout(check->GetSection());

        CRcSectionCalc calc;
        calc.m_pSection = section.get();
        calc.m_nDirection = direction;
        calc.m_dM = F.m_dM;
        calc.m_dN = F.m_dV;
        section->SetDirection(direction);
        CRcColumnMomentResult stresses;
        stresses.SetMoment(F.m_dM);
        stresses.m_dAxialForce = F.m_dV;
        if (calc.CalcStresses(column_.m_member, &stresses) == 0) return 0;

        result.SetMoment(F.m_dM);
        result.m_dAxialForce = F.m_dV;
        result.SetShear(F.m_dH);
        // The neutral axis of the case, from which the tension bars may be counted.
        result.SetSignValue(stresses.m_dX);
        if (CalcColumnShearAt(direction, *section, column_.GetTie(direction, position->m_nTieZone), *position) == 0)
            return 0;

        bool pass = true;
        result.m_nTauA1Ok = result.m_dTauM <= result.m_dTauA1 ? 1 : 0;
        if (result.m_nTauA1Ok == 0) {
            needsBars = 1;
            if (result.m_dAwn > result.m_dAw) pass = false;
        }
        result.m_nTauA2Ok = result.m_dTauM <= result.m_dTauA2 ? 1 : 0;
        if (result.m_nTauA2Ok == 0) pass = false;
        result.m_nJudgement = pass ? 1 : 0;
        result.SetCalculated(1);
        if (!pass && position->m_nPositionNumber >= 0) ++failing;
    }
    shearCase->m_nShearCaseWord = failing;
    return 1;
}

int ColumnShearCheck::GetColumnBaseShear(int direction, int caseNumber, double& S) const {
    const CColumnShearCaseInfo* shearCase = column_.GetShearCase(direction, caseNumber);
    if (shearCase == nullptr) return 0;
    const CColumnMomentRoot* base = column_.GetSection(0, 1);
    if (base == nullptr) return 0;
    for (std::size_t i = 0; i < base->GetResultCount(direction); ++i) {
        const CRcResultBase* result = base->GetResult(direction, static_cast<std::ptrdiff_t>(i), 1);
        if (result == nullptr || result->GetCaseIndex() != shearCase->m_nCaseIndex ||
            result->GetInertiaDirection() != shearCase->m_nInertiaDirection ||
            result->GetBuoyancy() != shearCase->m_nBuoyancy)
            continue;
        S = result->GetShear();
        return 1;
    }
    return 0;
}

int ColumnShearCheck::FindGoverningColumnShearCases(int direction) {
    for (int group = 0; group < 2; ++group) {
        CColumnSrListRoot* record = column_.GetGoverningShear(direction, group);
        if (record == nullptr) return 0;
        record->m_nShearCase = -1;
        record->m_nResultFlag = 0;
        double best = -1.0;
        int needsBars = 0;
        for (std::size_t i = 0; i < column_.GetShearCaseCount(direction); ++i) {
            const int caseNumber = static_cast<int>(i);
            double S = 0.0;
            if (GetColumnBaseShear(direction, caseNumber, S) == 0) return 0;
            if (group == 0 ? S > 0.0 : S < 0.0) continue;
            if (CalcColumnShearCase(direction, caseNumber, needsBars) == 0) return 0;
            const CColumnShearCaseInfo& shearCase = *column_.GetShearCase(direction, caseNumber);
            double capacity = 0.0, shear = 0.0;
            const double ratio = GetColumnShearCaseMaxRatio(shearCase, capacity, shear);
            if (!(ratio > best)) continue;
            best = ratio;
            record->m_nShearCase = caseNumber;
            record->m_nCaseIndex = shearCase.m_nCaseIndex;
            record->m_nInertiaDirection = shearCase.m_nInertiaDirection;
            record->m_nBuoyancy = shearCase.m_nBuoyancy;
            record->m_dGoverningValue = capacity;
            record->m_dSecondValue = std::max(capacity, shear);
        }
        record->m_nResultFlag = needsBars;
    }
    column_.SetShearDone(1);
    return 1;
}

double GetColumnShearCaseMaxRatio(const CColumnShearCaseInfo& shearCase, double& maxCapacity, double& maxShear) {
    double ratio = -1.0;
    maxCapacity = -100.0;
    maxShear = -100.0;
    for (std::size_t i = 0; i < shearCase.GetCount(); ++i) {
        const CColumnShearInfo* position = shearCase.GetPosition(static_cast<std::ptrdiff_t>(i));
        if (position == nullptr) return -1.0;
        const double capacity = position->m_result.m_dCapacityTotal;
        const double shear = std::fabs(position->m_result.GetShear());
        // A position without capacity governs whatever its shear.
        const double r = capacity > 0.0 ? shear / capacity : std::numeric_limits<double>::max();
        ratio = std::max(ratio, r);
        maxCapacity = std::max(maxCapacity, capacity);
        maxShear = std::max(maxShear, shear);
    }
    return ratio;
}

}  // namespace pier::calc
