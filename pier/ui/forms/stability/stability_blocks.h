#pragma once
// What the stability forms of a direct foundation hand to the sheets and dialogs they open, by class name and template or caption id, and what they take back after OK.
// A sheet or dialog registers under its class name and takes its block as the type below
// (ZW_REGISTER_DIALOG, ../view/dialog_opener.h). Index 0 of every per-direction array is the bridge
// axis ("橋軸方向"), index 1 the direction across it ("橋軸直角方向").

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/model/loads/calc_case_root.h"
#include "common/ui/option_sheets/stability/bearing_factor_presenter.h"
#include "pier/model/stability/safety_direct_info.h"
#include "pier/model/stability/safety_results.h"
#include "common/ui/dialogs/ground/ground_data_block.h"
#include "common/ui/forms/form_opener.h"

namespace pier::ui {

// "支持力係数の設定" (CPSheetNcNqNr): opened by the stability calculation form between the action
// forces and the checks when the bearing-capacity factors are entered by the user, on the block both
// programs share (common/ui/option_sheets/stability/bearing_factor_presenter.h); the form copies
// each result copy back into the model's result of its index.
inline constexpr forms::DialogKey kBearingFactorSheet{"CPSheetNcNqNr", 167};
using ::BearingFactorSheetBlock;

// "許容値" (CPSheetSafeAllow): the unit system (1 SI), the allowable values of the ordinary and the
// seismic situation (page k shows value k of both), and the two switches that pages 4 and 5 show
// their values by. After OK the ten values come back; the switches and the unit system do not.
inline constexpr forms::DialogKey kSafeAllowSheet{"CPSheetSafeAllow", 159};
struct SafeAllowSheetBlock {
    std::int32_t unitSystem = 1;
    CTarvoSafetyDirectAllow ordinary;
    CTarvoSafetyDirectAllow seismic;
    std::int32_t bearingCheck = 1;   // "極限支持力度の照査を行う"
    std::int32_t stepFaceCheck = 0;  // "段切り岩盤面の照査を行う"
};

// "地盤ﾃﾞｰﾀ": the four ground-data dialogs, one per ground-data form.
//  - CGroundDataDlg (367) and CGroundData638Dlg (638) show h1 and h2 per direction;
//  - CGroundData373Dlg (373) and CGroundData377Dlg (377) also β and b with the slope flags;
//  - CGroundData377Dlg also λ, μ, Ｃo, Ｂo and whether Ｃo is editable;
//  - CGroundData638Dlg also λ, ν, μ, Ｃo, ｑo, Ｂo and the size-effect switch (no unit system).
// After OK the form takes back φ, Ｃ, tanφB, ＣB, the dialog's own extra values and each
// direction's values that the dialog shows.
inline constexpr forms::DialogKey kGroundDataDialog{"CGroundDataDlg", 367};
inline constexpr forms::DialogKey kGroundData373Dialog{"CGroundData373Dlg", 373};
inline constexpr forms::DialogKey kGroundData377Dialog{"CGroundData377Dlg", 377};
inline constexpr forms::DialogKey kGroundData638Dialog{"CGroundData638Dlg", 638};
using ::ground_dialogs::GroundDataBlock;  // common/ui/dialogs/ground/ground_data_block.h

// "安定計算ｵﾌﾟｼｮﾝ" (CPSheetSafeOption): a copy of the direct-foundation data, of which the sheet
// edits the options of the option form and γ, and the step position of the pier's body options
// (0 start, 1 left, 2 end, 3 right side), which chooses the words of the slope position. After OK
// the options and γ come back (CopySafeOptions); the step position does not.
inline constexpr forms::DialogKey kSafeOptionSheet{"CPSheetSafeOption", 156};
struct SafeOptionSheetBlock {
    CTarvoSafetyDirectInfo options;
    std::int32_t stepPosition = 0;
};
// The 21 options of the option form and γ from one record into another; nothing else.
void CopySafeOptions(const CTarvoSafetyDirectInfo& from, CTarvoSafetyDirectInfo& to);

// The pile-arrangement form opens "杭径/杭配置" through the dialog's own opener
// (pier/ui/dialogs/piles/pile_arrangement_opener.h).

}  // namespace pier::ui
