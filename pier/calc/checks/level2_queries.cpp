#include "pier/calc/checks/level2_queries.h"

#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

namespace {

constexpr int kFirstLevel2Edition = 3;
constexpr int kNewestEdition = 4;
constexpr int kSeparateLevel2EarthPressure = 3;

// The reaction rows of the first result, -1 when the direction has none.
int FirstReactionRows(CTarvoPCalc& model, int direction, int level1) {
    if (level1 != 0) {
        if (model.GetSafetyResultCount(direction) == 0) return -1;
        CTarvoSafetyBase* result = model.GetSafetyResult(direction, 0);
        CPileReactRoot* rows = result != nullptr ? result->GetPileReactRoot() : nullptr;
        return rows != nullptr ? rows->GetRowCount() : -2;
    }
    if (model.GetEqCaseRoot().GetCaseCount(direction) == 0) return -1;
    CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(direction, 0);
    CPileReactRoot* rows = eqCase != nullptr ? eqCase->GetPileReactRoot() : nullptr;
    return rows != nullptr ? rows->GetRowCount() : -2;
}

}  // namespace

int NeedsFootingLevel2Check(const CTarvoPCalc& model, int flag, int* asksInput) {
    if (asksInput != nullptr) *asksInput = 0;
    if (g_CodeEdition < kFirstLevel2Edition) return 0;
    const CFootingOption options = FootingOptionsOf(model);
    if (flag == 0 && options.Get(kFootColumnLevel2Data) != 0) return 0;
    const bool khcComputed = flag == 0 && options.Get(kFootKhcInput) == 0;
    if (model.GetFoundationType() != 0) {
        // The separate level-2 data need the footing's k_hcG only when their coefficients are
        // computed from it (input method 0); entered pressures or coefficients do not.
        const CEarthPressInfo* level2Record = model.GetStepEarthPressRecord(1);
        if (options.Get(kFootLevel2EarthPressure) != kSeparateLevel2EarthPressure ||
            (level2Record != nullptr && level2Record->m_nInputMethod != 0) || khcComputed)
            return options.Get(kFootDeadAnyloads) != 0 ? 1 : 0;
    } else if ((g_CodeEdition < kNewestEdition && options.Get(kFootHgFormula) == 0) || khcComputed) {
        return 1;
    }
    if (asksInput != nullptr) *asksInput = 1;
    return 1;
}

int NeedsLevel2SeismicInput(const CTarvoPCalc& model, int direction) {
    if (g_CodeEdition < kFirstLevel2Edition) return 0;
    const CPierColumnInfo& column = model.GetColumnInfo();
    if (column.NeedsLevel2SeismicInput(direction) != 0) return 1;
    const CFootingOption options = FootingOptionsOf(model);
    const bool columnKhcEntered = column.m_eqBasic.m_nKhcFGMode != 0;
    if (model.GetFoundationType() != 0 || options.Get(kFootHgFormula) == 0 ||
        (columnKhcEntered && (options.Get(kFootColumnLevel2Data) != 0 || options.Get(kFootKhcInput) != 0)))
        return 0;
    return 1;
}

int UsesLevel2EarthPressData(const CTarvoPCalc& model) {
    return FootingOptionsOf(model).Get(kFootLevel2EarthPressure) == kSeparateLevel2EarthPressure ? 1 : 0;
}

int IsPileReactionLayoutCurrent(CTarvoPCalc& model, int level1) {
    if (model.GetFoundationType() == 0) return 0;
    for (int direction = 0; direction < 2; ++direction) {
        const int rows = FirstReactionRows(model, direction, level1);
        if (rows == -1) continue;
        if (rows != model.GetPileArrangement().GetRowCount(direction)) return 0;
    }
    return 1;
}

}  // namespace pier::calc
