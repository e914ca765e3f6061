#include "pier/calc/column/column_water_relation.h"

#include "common/model/loads/anyload_info.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/soil/water_level_info.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

int IsAnyloadOnColumn(const CAnyloadInfo& load, int mode, int withBuoyancy, int modelLoad, int allForms, double level,
                      double baseLevel, double topLevel) {
    if (mode != AnyloadTarget::All && mode != AnyloadTarget::ColumnOnly) return 0;
    const int form = load.m_nLoadForm;
    const bool concentrated = form == AnyloadForm::VerticalConcentrated || form == AnyloadForm::ConcentratedMoment ||
                              (allForms != 0 && form == AnyloadForm::HorizontalConcentrated);
    if (!concentrated) return 0;
    if (modelLoad != 0) {
        if (load.m_nLoadingState != 1) return 0;
    } else if (load.m_nLoadingState != 3 && load.m_nWaterCondition == (withBuoyancy != 0 ? 2 : 1)) {
        return 0;
    }
    return level >= baseLevel && level <= topLevel + 0.0001 ? 1 : 0;
}

int CheckColumnWaterRelation(const CTarvoPCalc& model, const std::array<const CWaterLevelInfo*, 2>& water,
                             CPierColumnInfo& column) {
    for (int d = 0; d < 2; ++d) {
        std::array<int, 2> code{};
        std::array<bool, 2> open{};
        std::array<bool, 2> inWater{};
        std::array<bool, 2> inAir{};
        for (int w = 0; w < 2; ++w) {
            const CWaterLevelInfo* record = water[static_cast<std::size_t>(w)];
            const bool considers = record != nullptr && record->m_nBuoyancy != 0;
            const bool alsoWithout = considers && record->m_nCalcWithoutBuoyancy != 0;
            code[static_cast<std::size_t>(w)] = considers ? 1 : 0;
            open[static_cast<std::size_t>(w)] = alsoWithout;
        }
        for (std::size_t i = 0; i < model.GetCalcCaseCount(d); ++i) {
            const CTarvoCalcCaseBase* c = model.GetCalcCase(d, static_cast<std::ptrdiff_t>(i));
            if (c == nullptr || c->GetColumnTarget() == 0) continue;
            const auto w = static_cast<std::size_t>(c->m_inertiaDirection != CaseInertiaDirection::None ? 1 : 0);
            if (!open[w]) continue;
            for (std::int32_t k = 0; k < c->GetAssignCount(); ++k) {
                CAssignAnyloadInfo assignment;
                const std::int32_t number = c->GetAssignedAnyload(k, assignment);
                CAnyloadInfo load;
                if (number < 0 || !model.GetAnyload(load, number)) return 0;
                const int condition = load.m_nWaterCondition;
                if (load.m_nLoadForm == AnyloadForm::VerticalOnFooting || condition == 0) continue;
                const bool onColumn = load.m_nLoadForm == AnyloadForm::HorizontalOnColumn ||
                                      load.m_nLoadForm == AnyloadForm::VerticalOnColumn;
                const double value = load.m_dValues[onColumn ? 1 : 2];
                if (!(load.m_nLoadForm > 4 || value >= -0.0001)) continue;
                if (condition == 1) inWater[w] = true;
                if (condition == 2) inAir[w] = true;
            }
        }
        const std::array<std::int32_t, 2> earthWater{column.m_earthPress.m_bWaterOrdinary, column.m_earthPress.m_bWaterSeismic};
        for (std::size_t w = 0; w < 2; ++w) {
            if (!open[w]) continue;
            if (column.m_bEarthPressForce != 0 && earthWater[w] != 0) inWater[w] = true;
            code[w] = !inWater[w] ? 0 : inAir[w] ? 2 : 1;
        }
        column.m_nSpare[static_cast<std::size_t>(d)] = code;
    }
    return 1;
}

}  // namespace pier::calc
