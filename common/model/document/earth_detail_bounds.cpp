/*
 * Appends the values of two detail dialogs to the caller's list, each pair under its own
 * conditions, so a call may add none, two or four entries.
 */
#include "common/model/document/earth_detail_bounds.h"

#include "common/model/soil/earth_press_info.h"

namespace earth_detail_bounds {

namespace {

constexpr int kFrictionEntered = 2;  // "入力する"
constexpr int kOtherConditions = 1;  // "別条件で計算"
constexpr int kNewestEdition = 4;

}  // namespace

void AddDetailInputs(const CEarthPressInfo& record, bool parapet, int edition, const std::string& item,
                     std::vector<input_bounds::BoundedValue>& out) {
    if (!parapet && record.m_nActivePassiveRule == 0 && record.m_bPassiveLimit == 1) {
        out.push_back({item + " 受働土圧係数計算時の制限 δの上限", record.m_dDeltaLimit, kPassiveLimit, "度"});
        out.push_back({item + " 受働土圧係数計算時の制限 αの上限", record.m_dAlphaLimit, kPassiveLimit, "度"});
    }
    if (edition < kNewestEdition) return;
    // Either condition is enough: with an entered friction rule (2) both angles are added even
    // when the active method is not 1.
    if (record.m_nLevel2ActiveMethod != kOtherConditions && record.m_nWallFrictionRule != kFrictionEntered) return;
    out.push_back({item + " 地震時 φpeak", record.m_dPhiPeak, kPeakResidualAngle, "度"});
    out.push_back({item + " 地震時 φres", record.m_dPhiRes, kPeakResidualAngle, "度"});
}

}  // namespace earth_detail_bounds
