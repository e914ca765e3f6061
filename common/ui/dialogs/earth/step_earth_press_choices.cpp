#include "common/ui/dialogs/earth/step_earth_press_choices.h"

namespace earth_dialogs {

int StepEarthPressChoices::HandlingRadio() const {
    switch (record_.m_nActivePassiveRule) {
        case 0: return kJudgeId;
        case 1: return kActiveId;
        case 2: return kActiveOnlyId;
        default: return kLargerMomentId;
    }
}

bool StepEarthPressChoices::IsEnabled(int id) const {
    switch (id) {
        case kJudgeId:
        case kActiveOnlyId:
        case kLargerMomentId: return !Level2() && HandlingSelectable();
        // At level 2 the always-active radio stays, whoever holds the handling.
        case kActiveId: return Level2() || HandlingSelectable();
        case kWaterOrdinaryId: return !ForcesEntered() && !Level2();
        case kWaterSeismicId: return !ForcesEntered();
        default: return IsOwnEnabled(id);
    }
}

bool StepEarthPressChoices::IsWaterChecked(int id) const {
    if (id == kWaterOrdinaryId) return record_.m_bWaterOrdinary != 0;
    if (id == kWaterSeismicId) return record_.m_bWaterSeismic != 0;
    return false;
}

void StepEarthPressChoices::Click(int id, bool checked) {
    if (!IsEnabled(id)) return;
    CEarthPressInfo& r = record_;
    if (id >= kJudgeId && id <= kLargerMomentId) {
        if (checked) r.m_nActivePassiveRule = id - kJudgeId;
    } else if (id >= kComputedId && id < kComputedId + methods_) {
        if (checked) r.m_nInputMethod = id - kComputedId;
    } else if (id == kWaterOrdinaryId) {
        r.m_bWaterOrdinary = checked ? 1 : 0;
    } else if (id == kWaterSeismicId) {
        r.m_bWaterSeismic = checked ? 1 : 0;
    }
}

}  // namespace earth_dialogs
