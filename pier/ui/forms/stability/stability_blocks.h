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
#include "pier/model/stability/safety_direct_info.h"
#include "pier/model/stability/safety_results.h"
#include "common/ui/forms/form_opener.h"
#include "common/ui/forms/stability/bearing_factor_block.h"

namespace pier::ui {

// "支持力係数の設定" (CPSheetNcNqNr): opened by the stability calculation form between the action
// forces and the checks when the bearing-capacity factors are entered by the user. Per direction
// page: its caption, the internal friction angle φ of the bearing ground (degrees), whether the
// slope factors Nc' and Nγ' apply, a copy of every stability result of the direction in case order
// and a copy of every load case of the direction. After OK the result copies carry the factors
// that the user entered (DirectCheckRecord::m_dNc, m_dNq, m_dNgamma, m_dNcSlope, m_dNgammaSlope);
// the form copies each result copy back into the model's result of its index.
inline constexpr forms::DialogKey kBearingFactorSheet{"CPSheetNcNqNr", 167};
using forms::BearingFactorSheetBlock;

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
struct GroundDataBlock {
    struct Direction {
        double h1 = 0.0;             // "上載土への根入れ深さ", m
        double h2 = 0.0;             // "支持地盤への根入れ深さ", m
        double beta = 0.0;           // "斜面の傾斜角", degrees
        double b = 0.0;              // "斜面上の前面余裕幅", m
        std::int32_t slope = 0;      // β and b apply on this page
    };
    std::int32_t unitSystem = 1;
    double phi = 30.0;               // "支持地盤の内部摩擦角", degrees
    double c = 0.0;                  // "支持地盤の粘着力"
    double tanPhiB = 0.6;            // "地盤と基礎底面の摩擦係数"
    double cB = 0.0;                 // "基礎底面の粘着力"
    double lambda = -0.3, nu = -0.3, mu = -0.3;  // size-effect exponents λ, ν (υ), μ
    double co = 1.0;                 // "基礎の粘着力の基準値" Ｃo
    double qo = 1.0;                 // ｑo
    double bo = 1.0;                 // Ｂo, m
    std::int32_t coEditable = 1;     // 377: Ｃo is not fixed by "C*,B*: 1.0に固定"
    std::int32_t sizeEffectEntered = 0;  // 638: 0 "-1/3とする", 1 "入力する"
    std::array<Direction, 2> directions;
};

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
