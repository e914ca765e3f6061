#include "common/rc/design/rc_shear_arrange_design.h"

#include "common/model/forces/force_list.h"
#include "common/model/units.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/rc_result_root.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/rc_stress_check_values.h"
#include "common/rc/section/section_formulas.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/checked_integer.h"

#include <cmath>
#include <climits>
#include <memory>
#include <optional>

namespace {

// Stirrup spacings offered, cm.
constexpr double kSpacingTable[] = {10.0, 12.5, 15.0, 20.0, 25.0, 30.0, 50.0};


// |M/S|; none when the shear is too small to give a span.
std::optional<double> SpanRatio(double M, double S) {
    if (!(std::fabs(S) > 0.0001)) return std::nullopt;
    return std::fabs(M / S);
}

// Bars needed for an area: the next whole bar once the area exceeds a whole count by more than
// 0.0001 of a bar, at least one. None when the bar has no area or the count is beyond counting.
std::optional<int> BarsNeeded(double area, double barArea) {
    if (!(barArea > 0.0)) return std::nullopt;
    const double q = area / barArea;
    if (!std::isfinite(q) || q >= INT_MAX) return std::nullopt;
    int n = platform::FloorToInteger<int>(q);
    if (q - n > 0.0001) ++n;
    return n < 1 ? 1 : n;
}

}  // namespace

int CRcShearArrangeDesign::PrepareCandidates(CRcChoiceList& table) {
    BuildSpacingList();
    return BuildCandidates(table);
}

void CRcShearArrangeDesign::BuildSpacingList() {
    const double scale = IsSI() ? 10.0 : 1.0;
    const double limit = m_data.m_dSpacingLimit;
    bool placed = false;
    int count = 0;
    m_nCurrentSpacing = kNoSpacingLimit;
    m_dSpacings.fill(0.0);
    for (double cm : kSpacingTable) {
        const double d = cm * scale;
        if (limit > 0.0 && !placed && (limit < d || std::fabs(limit - d) <= 0.1)) {
            // The limit takes the place of the first spacing it does not exceed.
            placed = true;
            m_nCurrentSpacing = count;
            m_dSpacings[static_cast<std::size_t>(count++)] = limit;
            if (std::fabs(limit - d) > 0.1) m_dSpacings[static_cast<std::size_t>(count++)] = d;
        } else {
            m_dSpacings[static_cast<std::size_t>(count++)] = d;
        }
    }
    if (limit > 0.0 && !placed) {
        m_nCurrentSpacing = count;
        m_dSpacings[static_cast<std::size_t>(count++)] = limit;
    }
    m_nSpacingCount = count;
}

int CRcShearArrangeDesign::BuildCandidates(CRcChoiceList& table) {
    table.DeleteAll();
    if (m_pMember == nullptr) return 0;
    if (m_data.m_dMaxRequiredArea < 0.0) m_data.m_dMaxRequiredArea = 0.0;
    if (m_data.m_dMaxMinimumArea < 0.0) m_data.m_dMaxMinimumArea = 0.0;
    if (m_data.m_dUnreadDouble < 0.0) m_data.m_dUnreadDouble = 0.0;

    const std::string& grade = m_pMember->m_material.m_strSteelGrade;
    m_nCurrentBar = -1;
    CSteelBar bar;
    for (int s = 0; s < m_nSpacingCount; ++s) {
        auto bars = std::make_unique<CRcObjectList>();
        m_nBarCount = 0;
        for (int i = 0; SteelBarTableGetBar(grade, i, bar) != 0; ++i) {
            auto candidate = std::make_unique<CRcShearCandidate>();
            candidate->m_nBarIndex = i;
            candidate->m_dBarArea = bar.m_dArea;
            bars->AddTail(std::move(candidate));
            ++m_nBarCount;
            if (bar.m_strName == m_data.m_strStirrupBar) m_nCurrentBar = i;
        }
        table.AddTail(std::move(bars));
    }
    if (m_nBarCount == 0) return 0;  // no grade, or a grade without bars
    return CalcCandidateCounts(table);
}

int CRcShearArrangeDesign::CalcCandidateCounts(CRcChoiceList& table) {
    const double theta = m_data.m_dTheta * kRcPi / 180.0;
    const double spread = std::sin(theta) + std::cos(theta);
    // An angle that leaves no share of the bars across the crack gives no area by force.
    if (!(spread > 0.0)) return 0;
    for (int s = 0; s < m_nSpacingCount; ++s) {
        const double spacing = m_dSpacings[static_cast<std::size_t>(s)];
        const double byForce = m_data.m_dMaxRequiredArea * spacing / spread;
        const double minimum = m_data.m_dMaxMinimumArea * spacing * std::sin(theta);
        const double required = byForce >= minimum ? byForce : minimum;
        for (int b = 0; b < m_nBarCount; ++b) {
            auto* candidate = dynamic_cast<CRcShearCandidate*>(table.GetAt2(s, b));
            if (candidate == nullptr) return 0;
            const std::optional<int> bars = BarsNeeded(required, candidate->m_dBarArea);
            if (!bars) return 0;
            candidate->m_nBars = *bars;
            candidate->m_dAreaByForce = byForce;
            candidate->m_dMinimumArea = minimum;
            candidate->m_dRequiredArea = required;
            candidate->m_dProvidedArea = *bars * candidate->m_dBarArea;
        }
    }
    return 1;
}

int CRcShearArrangeDesign::ApplyCandidate(const CRcChoiceList& table, int spacing, int bar) {
    const auto* candidate = dynamic_cast<const CRcShearCandidate*>(table.GetAt2(spacing, bar));
    CRcShearStArrInfo* arrangement = m_data.m_pArrangement;
    if (candidate == nullptr || arrangement == nullptr || m_pMember == nullptr || spacing >= m_nSpacingCount)
        return 0;
    CSteelBar steel;
    if (SteelBarTableGetBar(m_pMember->m_material.m_strSteelGrade, candidate->m_nBarIndex, steel) == 0) return 0;
    arrangement->m_nRequiredIndices = m_data.m_nRequiredIndices;
    arrangement->m_nMinimumIndices = m_data.m_nMinimumIndices;
    arrangement->m_nOption = m_data.m_nShearSpan;
    arrangement->m_dStoredValue = 0.0;
    arrangement->m_dTheta = m_data.m_dTheta;
    arrangement->m_strBarName = steel.m_strName;
    arrangement->m_dBarArea = steel.m_dArea;
    arrangement->m_dSpacing = m_dSpacings[static_cast<std::size_t>(spacing)];
    arrangement->m_dAreaByForce = candidate->m_dAreaByForce;
    arrangement->m_dMinimumArea = candidate->m_dMinimumArea;
    arrangement->m_dRequiredArea = candidate->m_dRequiredArea;
    arrangement->m_dAw = candidate->m_dProvidedArea;
    arrangement->m_nSets = candidate->m_nBars;
    return 1;
}

int CRcShearArrangeDesign::CheckCases(CRcResultRootBase* results) {
    if (m_pMember == nullptr) return 0;
    CRcBase* section = m_data.m_pArrangement != nullptr ? m_data.m_pArrangement->GetSection() : nullptr;
    if (section == nullptr) return 0;
    CRcStressAnswerInfo stress;
    if (section->CalcSectionProperties(*m_pMember, &stress) == 0) return 0;
    CRcStressCheckValues values;
    stress.GetCheckValues(values);
    const double ratio = section->GetUnitWidthRatio();
    const double k = IsSI() ? 1000.0 : 100.0;  // m to mm or cm
    if (m_pCaseForces == nullptr) return 1;

    for (int i = 0; i < static_cast<int>(m_pCaseForces->GetCount()); ++i) {
        const CForceList* forces = m_pCaseForces->GetAt(i);
        const CForceList* sign = m_pSignForces != nullptr ? m_pSignForces->GetAt(i) : nullptr;
        const bool hasPosition =
            m_pPositionForces != nullptr && static_cast<std::size_t>(i) < m_pPositionForces->size();
        if (forces == nullptr || sign == nullptr || !hasPosition) return 0;
        if (!PassesSignFilter(m_nSignFilter, sign->m_dMx)) continue;
        const CRcShearSpanForces& position = (*m_pPositionForces)[static_cast<std::size_t>(i)];

        if (m_data.m_nSpanPerCase != 0) {
            const double S = m_nShearSelector == 1 ? position.m_dShear : forces->m_dHs;
            const double M = m_nMomentSelector == 1 ? position.m_dFirstMoment : position.m_dSecondMoment;
            // A span needs a shear to divide by; without one the case has no span (-1).
            std::optional<double> span;
            if (std::fabs(S) > 0.0001) {
                const std::optional<double> atPosition = SpanRatio(M, position.m_dShear);
                if (g_CodeEdition <= 3) {
                    span = atPosition;
                } else if (m_nShearSelector == 1 || (m_nSpanCapFlag != 0 && !(m_dSpanCap > 0.0))) {
                    if (atPosition) span = *atPosition + m_dSpanOffset;
                } else if (const std::optional<double> critical =
                               SpanRatio(position.m_dCriticalMoment, position.m_dCriticalShear)) {
                    span = *critical + m_dSpanOffset;
                    if (m_nSpanCapFlag != 0 && *span > m_dSpanCap) span = m_dSpanCap;
                }
            }
            m_data.m_dA = span ? k * *span : -1.0;
        }

        CRcShearAnswerInfo working;
        CRcShearAnswerInfo* answer =
            results != nullptr ? dynamic_cast<CRcShearAnswerInfo*>(results->GetResult(i, 1)) : &working;
        if (answer == nullptr) return 0;
        answer->SetInertiaDirection(forces->m_nInertiaDirection);
        m_data.m_nCurrentIndices[2] = i;
        m_data.m_dM = forces->m_dMx * ratio;
        m_data.m_dN = forces->m_dV * ratio;
        m_data.m_dS = forces->m_dH * ratio;
        m_data.m_dAllowFactor = forces->m_dCaseFactor;
        m_data.m_dSigmaSa = forces->m_dValue1;
        if (m_data.CalcShearRebar(*m_pMember, &values, answer, 0) == 0) return 0;
    }
    return 1;
}
