#pragma once
// What the step earth-pressure form hands to the dialogs and sheets it opens. Each takes a copy of
// the earth-pressure record behind the step; only the settings dialog's copy comes back.

#include <array>
#include <cstdint>

#include "common/model/soil/earth_press_info.h"
#include "common/ui/forms/form_opener.h"

namespace pier::ui {

// "土圧の設定".
inline constexpr forms::DialogKey kStepEarthPressDialog{"CStepEarthPressDlg", 214};
struct StepEarthPressBlock {
    CEarthPressInfo record;
    std::int32_t kind = 3;                 // member kind: 0 column, 3 stability and footing
    double surchargeHeight = 0.0;          // m
    double surchargeSlope = 0.0;           // degrees, for the coefficient sheets
    double referenceHeight = 0.0;          // m
    std::int32_t level = 0;                // 0 level 1, 1 level 2
    std::array<std::int32_t, 2> typeFlags{1, 1};   // ground motion type I, type II
    std::array<std::int32_t, 2> waterFlags{1, 1};  // buoyancy ignored, buoyancy considered
};

// "土圧力の設定", shown read-only from the form's "詳細...": the column's (with the height of the
// pressure's top) and the stability and footing's.
inline constexpr forms::DialogKey kEarthPressForceHeightDialog{"CEarthPressForceHeightDlg", 808};
inline constexpr forms::DialogKey kEarthPressForceDialog{"CEarthPressForceDlg", 644};
struct EarthPressForceBlock {
    CEarthPressInfo record;
    std::int32_t kind = 3;
    std::int32_t level = 0;
    std::array<std::int32_t, 2> caseFlags{1, 1};  // the two case columns in use
    std::int32_t editable = 0;
};

// "段差背面土圧の設定" (caption string 142): the coefficient sheets of the column at level 1 and
// level 2 and of stability and footing at level 1 and level 2, shown read-only.
inline constexpr forms::DialogKey kColumnEpSheet{"CPSheetColumnEpInfoCalcKA", 142};
inline constexpr forms::DialogKey kColumnLv2EpSheet{"CPSheetColumnLV2EpInfoCalcKA", 142};
inline constexpr forms::DialogKey kTarvoEpSheet{"CPSheetTarvoEpInfoCalcKA", 142};
inline constexpr forms::DialogKey kSafetyLv2EpSheet{"CPSheetSafetyLV2EpInfoCalcKA", 142};
struct EpCoefficientSheetBlock {
    CEarthPressInfo record;
    double surchargeHeight = 0.0;
    std::int32_t kind = 3;
    double referenceHeight = 0.0;
    std::array<std::int32_t, 2> modes{0, 0};
    std::int32_t editable = 0;
};

}  // namespace pier::ui
