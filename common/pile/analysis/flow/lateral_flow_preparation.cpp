#include "common/pile/analysis/flow/lateral_flow_preparation.h"

#include "common/model/text/design_rounding.h"
#include "common/pile/arrangement/pile_arrangement.h"
#include "common/pile/flow/lateral_flow.h"
#include "common/pile/results/safety_pile_result.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace pile_analysis {

namespace {

constexpr double kEqualPressure = 0.0001;

bool SameForces(const CLateralFlowForce& a, const CLateralFlowForce& b) {
    return std::fabs(a.m_dTop - b.m_dTop) < kEqualPressure && std::fabs(a.m_dMiddle - b.m_dMiddle) < kEqualPressure &&
           std::fabs(a.m_dBottom - b.m_dBottom) < kEqualPressure;
}

// Whether a pile of row `row` of axis 0 meets force `force`: with one force for all piles every pile
// of the row does; otherwise the pile at the crossing with row `force` of axis 1.
bool PileMeetsForce(const CAbutLateralFlowInfo& flow, const CPileArrangement& arrangement, int row, int force) {
    if (flow.m_nSetting26 != 0) return arrangement.GetPileCountInRow(0, row) > 0;
    return arrangement.IsPilePresent(row, force) != 0;
}

}  // namespace

void SizeLateralFlowForces(CAbutLateralFlowInfo& flow, const CPileArrangement& arrangement) {
    const bool oneForAll = flow.m_nSetting26 != 0;
    const int n = oneForAll ? 1 : arrangement.GetRowCount(1);
    flow.SetForceCount(n);
    if (oneForAll) {
        if (CLateralFlowForce* force = flow.GetForce(0)) force->m_nPileCount = arrangement.m_nTotalPileCount;
        return;
    }
    for (int i = 0; i < n; ++i) {
        CLateralFlowForce* force = flow.GetForce(i);
        CPilePosition row;
        if (force == nullptr || arrangement.GetRow(1, i, row) == 0) continue;
        force->m_nPileCount = row.m_nPileCount;
        force->m_dPosition = row.m_dPosition;
    }
}

void DeriveLateralFlowPressures(CAbutLateralFlowInfo& flow, const CPileArrangement& arrangement, bool si) {
    const int pressureDigits = si ? 2 : 3;
    flow.m_dTopDepth = 0.0;
    flow.m_dUpperThickness = RoundDesignValue(flow.m_dLayerThickness * 0.5, 3);
    flow.m_dLowerThickness = flow.m_dLayerThickness - flow.m_dUpperThickness;
    flow.m_dPressureIntensity = flow.m_dValues8[2] * flow.m_dValue11 * 0.8;
    const double intensity = flow.m_dPressureIntensity;
    const double width = flow.m_dFootingWidth;
    const int count = static_cast<int>(flow.GetForceCount());
    for (int i = 0; i < count; ++i) {
        CLateralFlowForce* force = flow.GetForce(i);
        force->m_dTop = 0.0;
        force->m_dBottom = 0.0;
    }
    if (count == 1) {
        CLateralFlowForce* force = flow.GetForce(0);
        const double piles = arrangement.m_nTotalPileCount;
        force->m_dMiddle = piles > 0 ? RoundDesignValue(intensity * width / piles, pressureDigits) : 0.0;
        force->m_dLoadingWidth = width;
        return;
    }
    double w = -width / 2.0;
    for (int i = 0; i < count; ++i) {
        CLateralFlowForce* force = flow.GetForce(i);
        if (force->m_nPileCount <= 0) continue;
        int next = i + 1;
        while (next < count && flow.GetForce(next)->m_nPileCount <= 0) ++next;
        const double end =
            next < count ? 0.5 * (force->m_dPosition + flow.GetForce(next)->m_dPosition) : width / 2.0;
        force->m_dLoadingWidth = RoundDesignValue(end - w, 3);
        force->m_dMiddle = RoundDesignValue(force->m_dLoadingWidth * intensity / force->m_nPileCount, pressureDigits);
        w = end;
    }
}

int LinkLateralFlowForces(CAbutLateralFlowInfo& flow, const CPileArrangement& arrangement) {
    const int count = static_cast<int>(flow.GetForceCount());
    for (int i = 0; i < count; ++i) flow.GetForce(i)->UpdateResultant(flow.m_dUpperThickness, flow.m_dLowerThickness);
    for (int i = 0; i < count; ++i) {
        CLateralFlowForce* force = flow.GetForce(i);
        force->m_nSameAs = -1;
        if (count < 2) continue;
        for (int j = 0; j < i; ++j)
            if (SameForces(*flow.GetForce(j), *force)) {
                force->m_nSameAs = j;
                break;
            }
    }
    const int groups = static_cast<int>(flow.GetGroupCount());
    for (int g = 0; g < groups; ++g) {
        std::vector<int> entries;
        for (int j = 0; j < count; ++j) {
            if (flow.GetForce(j)->m_nSameAs != -1) continue;
            for (int k = j; k < count; ++k) {
                if (k != j && flow.GetForce(k)->m_nSameAs != j) continue;
                if (PileMeetsForce(flow, arrangement, g, k)) {
                    entries.push_back(k);
                    break;
                }
            }
        }
        CLateralFlowForceGroup* group = flow.GetGroup(g);
        if (group == nullptr || group->SetCount(static_cast<std::int32_t>(entries.size())) == 0) return 0;
        for (std::size_t e = 0; e < entries.size(); ++e) group->m_entries[e] = entries[e];
    }
    return 1;
}

int PrepareRowResults(CSafetyPileResult& result, const CPileArrangement& arrangement, const CAbutLateralFlowInfo& flow,
                      int direction, bool lateralFlow, int firstCondition, int lastCondition) {
    result.ClearRowResults();
    const int rows = arrangement.GetRowCount(direction);
    const int forces = static_cast<int>(flow.GetForceCount());
    for (int d = 0; d < rows; ++d) {
        const double position = arrangement.GetRowPosition(direction, d);
        const int rowPiles = arrangement.GetPileCountInRow(direction, d);
        if (!lateralFlow) {
            if (result.AddRowResults(d, -1, rowPiles, -1, firstCondition, lastCondition, position) == 0) return 0;
            continue;
        }
        for (int j = 0; j < forces; ++j) {
            if (flow.GetForce(j)->m_nSameAs != -1) continue;
            int piles = 0;
            int first = -1;
            for (int k = j; k < forces; ++k) {
                if (k != j && flow.GetForce(k)->m_nSameAs != j) continue;
                if (!PileMeetsForce(flow, arrangement, d, k)) continue;
                ++piles;
                if (first < 0) first = k;
            }
            if (forces == 1) piles = rowPiles;
            if (piles > 0 && result.AddRowResults(d, j, piles, first, firstCondition, lastCondition, position) == 0)
                return 0;
        }
    }
    return 1;
}

}  // namespace pile_analysis
