#pragma once
// What the abutment's earth-pressure forms hand to the dialogs and sheets they open: each takes a
// working copy of one earth-pressure record (behind the abutment or behind the footing step, of the
// parapet, the wall or the footing, at level 1 or 2) with the values that decide its layout.

#include "abutment/model/footing/horizont_endurance.h"
#include "common/model/soil/earth_press_info.h"
#include "common/ui/forms/form_opener.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace abutment::ui {

// Member kinds of the earth-pressure dialogs (not the calculation's numbering).
inline constexpr std::int32_t kEpMemberWall = 0;
inline constexpr std::int32_t kEpMemberParapet = 1;
inline constexpr std::int32_t kEpMemberFooting = 3;  // the footing and the stability

// "土圧の設定".
inline constexpr forms::DialogKey kAbutStepEarthPressDialog{"CStepEarthPressDlg", 214};
struct AbutStepEarthPressBlock {
    CEarthPressInfo record;
    std::int32_t memberKind = kEpMemberFooting;
    std::int32_t abutmentBack = 0;        // 1 behind the abutment, 0 behind the step
    std::int32_t level2 = 0;
    std::int32_t handlingSelectable = 1;  // 0: the step lies on the abutment's own side
    std::array<std::int32_t, 2> stateFlags{1, 1};  // the force table's first and second state
    std::int32_t stepDirection = 0;       // the body option, for the sheets' pictures
    std::int32_t abutmentSide = 0;
    double defaultAlpha = 0.0;            // degrees
    double referenceHeight = 0.0;         // m
};

// "土圧力の設定": the entered forces.
inline constexpr forms::DialogKey kAbutEarthPressForceDialog{"CEarthPressForceDlg", 644};
struct AbutEarthPressForceBlock {
    CEarthPressInfo record;
    std::int32_t memberKind = kEpMemberFooting;
    std::int32_t abutmentBack = 0;
    std::int32_t level2 = 0;
    std::array<std::int32_t, 2> stateFlags{1, 1};
    std::int32_t loadWidth = 0;  // 0 "竪壁幅", 1 "底版幅"
    std::int32_t editable = 1;
};

// "土圧係数の設定": the entered coefficients, [0] ordinary, [1] seismic.
inline constexpr forms::DialogKey kAbutEpCoefDialog{"CAbutEpCoefDlg", 498};
struct AbutEpCoefBlock {
    std::int32_t loadWidth = -1;
    std::array<double, 2> kh{};
    std::array<double, 2> kv{};
    std::int32_t editable = 1;
};

// The coefficient sheets: behind the abutment (and the wall) at level 1 and 2, behind the step at
// level 1 and 2, and the parapet's.
inline constexpr forms::DialogKey kAbutColumnEpSheet{"CPSheetColumnEpInfoCalcKA", 128};
inline constexpr forms::DialogKey kAbutColumnLv2EpSheet{"CPSheetColumnLV2EpInfoCalcKA", 128};
inline constexpr forms::DialogKey kAbutTarvoEpSheet{"CPSheetTarvoEpInfoCalcKA", 129};
inline constexpr forms::DialogKey kAbutSafetyLv2EpSheet{"CPSheetSafetyLV2EpInfoCalcKA", 129};
inline constexpr forms::DialogKey kAbutParapetEpSheet{"CPSheetEpInfoCalcKA", 151};
struct AbutEpSheetBlock {
    CEarthPressInfo record;
    std::int32_t memberKind = kEpMemberFooting;
    std::int32_t editable = 1;
    std::int32_t stepDirection = 0;
    std::int32_t abutmentSide = 0;
    std::int32_t pictureVariant = 0;  // the parapet's picture
    double defaultAlpha = 0.0;
    double referenceHeight = 0.0;
    std::int32_t loadWidth = -1;      // the common page's radio, passed in and read back
    std::int32_t khShown = 1;         // 0: kH shows asterisks
};

// "ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀの設定".
inline constexpr forms::DialogKey kFootingLevel2DataDialog{"CFootingLevel2DataDlg", 467};
struct FootingLevel2DataBlock {
    abutment::CHorizontEnduranceData data;  // of the bridge-axis direction
    std::int32_t khcGOpen = 0;              // the footing option "土圧による作用力の取扱" is 3
    std::vector<std::string> caseNames;     // the bridge-axis load cases, in order
};

}  // namespace abutment::ui
