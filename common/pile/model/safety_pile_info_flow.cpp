// The lateral flow of the ground as the level-1 analysis of the model takes it: whether it is
// considered, for which direction and case it applies, and the forces and row results it needs.

#include "common/model/units.h"
#include "common/pile/analysis/flow/lateral_flow_preparation.h"
#include "common/pile/model/safety_pile_info.h"
#include "common/pile/results/safety_pile_result.h"
#include "platform/core/message_service.h"

std::int32_t CSafetyPileInfo::IsLateralFlowConsidered(std::int32_t* messageShown) const {
    if (messageShown != nullptr) *messageShown = 0;
    switch (m_lateralFlowMode) {
        case 2: return 1;
        case 1:
            if (IsLateralMovementDone() != 0) return m_lateralFlow.m_nResult;
            if (messageShown != nullptr) {
                *messageShown = 1;
                platform::ShowMessage("側方移動の検討を行っていません");
            }
            return 0;
        default: return 0;
    }
}

std::int32_t CSafetyPileInfo::UsesLateralFlow(int direction, const CSafetyResultBase* result) const {
    if (direction != 0 || IsLateralFlowConsidered(nullptr) == 0) return 0;
    // A seismic case takes the lateral flow only when the data say so.
    if (result != nullptr && result->GetInertiaDirection() != 0 && m_lateralFlow.m_nSeismicCaseSetting == 0) return 0;
    return 1;
}

int CSafetyPileInfo::PrepareLateralFlow() {
    pile_analysis::SizeLateralFlowForces(m_lateralFlow, m_arrangement);
    if (m_lateralFlow.ResetGroups(m_arrangement.GetRowCount(0)) == 0) return 0;
    if (m_lateralFlowMode == 1 && m_lateralFlow.m_nForcesEntered == 0)
        pile_analysis::DeriveLateralFlowPressures(m_lateralFlow, m_arrangement, IsSI());
    return pile_analysis::LinkLateralFlowForces(m_lateralFlow, m_arrangement);
}

int CSafetyPileInfo::PrepareLateralFlowRows(CSafetyPileResult& result, int direction, int firstCondition,
                                            int lastCondition) const {
    return pile_analysis::PrepareRowResults(result, m_arrangement, m_lateralFlow, direction,
                                            UsesLateralFlow(direction, &result) != 0, firstCondition, lastCondition);
}
