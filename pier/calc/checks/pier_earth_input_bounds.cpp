#include "pier/calc/checks/pier_earth_input_bounds.h"

#include "common/model/document/earth_coefficient_bounds.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

void ForEachStepRecord(const CTarvoPCalc& model, const std::function<void(const ComputedStepRecord&)>& visit) {
    const CEarthPressInfo* footingLevel1 = GetStepEarthPressInfo(model, StepPressureMember::Footing, 1);
    const struct {
        int member;
        int level1;
        const char* item;
    } records[] = {{StepPressureMember::Footing, 1, "段差背面土圧"},
                   {StepPressureMember::Column, 1, "柱の設計用段差背面土圧(ﾚﾍﾞﾙ1)"},
                   {StepPressureMember::Column, 0, "柱の設計用段差背面土圧(ﾚﾍﾞﾙ2)"},
                   {StepPressureMember::Footing, 0, "フーチングの設計用段差背面土圧(ﾚﾍﾞﾙ2)"}};
    for (const auto& r : records) {
        const CEarthPressInfo* record = GetStepEarthPressInfo(model, r.member, r.level1);
        if (record == nullptr) continue;
        // Without its own level-2 data the footing reads the level-1 record at level 2 as well.
        if (r.member == StepPressureMember::Footing && r.level1 == 0 && record == footingLevel1) continue;
        visit({*record, r.member == StepPressureMember::Column, r.level1 != 0, r.item});
    }
}

void ForEachComputedStepRecord(const CTarvoPCalc& model, const std::function<void(const ComputedStepRecord&)>& visit) {
    ForEachStepRecord(model, [&](const ComputedStepRecord& r) {
        if (r.record.m_nInputMethod == 0) visit(r);
    });
}

void AddComputedStepEarthPressures(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out) {
    using earth_coefficient_bounds::Page;
    ForEachComputedStepRecord(model, [&](const ComputedStepRecord& r) {
        earth_coefficient_bounds::AddComputedInputs(r.record, r.column ? Page::Column : Page::Step, r.name, g_UnitSystem,
                                                    out);
    });
}

}  // namespace pier::calc
