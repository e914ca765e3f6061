#pragma once
// The abutment's stability sheets as its stability run, its stability calculation form and its main
// window open them. The modal sheets open through the dialog opener (common/ui/forms/form_opener.h)
// by class name and caption id, on the blocks below; the summary is a child of its form:
//
//   sheet                        opened by                                block
//   "CPSheetNcNqNr" 145          the stability run of a direct foundation,  BearingFactorSheetBlock
//     "支持力係数の設定"           between the action forces and the checks,  (ConfirmBearingFactors
//                                when the factors are entered              fills it, opens the sheet
//                                                                          and takes the factors back)
//   "CPSheetDispSafeResult" 146  the main window's command 32788            the model (CTarvoACalc),
//     "安定計算結果/印刷指定"                                                 or a StabilityResultBlock
//                                                                          filled by
//                                                                          FillStabilityResultBlock
//   CFPSheetSafeResult           the stability calculation form, embedded  ShowResults with
//     "安定計算結果"               (kAbutmentSafeResultSummary)              SafeResultSummaryInputs
//                                                                          of both directions
//
// Both modal sheets answer Cancel, unshown, for a block of any other type. The result sheet writes the
// print setting (0 none, 1 summary, 2 detailed) of every case into the model's results on OK; the
// command then marks the document modified.

#include "common/ui/forms/form_opener.h"
#include "common/ui/option_sheets/stability/bearing_factor_presenter.h"
#include "common/ui/results/stability/safe_result_list.h"
#include "common/ui/results/stability/safe_result_summary.h"

#include <cstdint>

namespace abutment {
class CTarvoACalc;
}

namespace abutment::ui {

inline constexpr forms::DialogKey kBearingFactorSheet{"CPSheetNcNqNr", 145};
inline constexpr forms::DialogKey kStabilityResultSheet{"CPSheetDispSafeResult", 146};

// The stability results' bits (0x200, 0x400), which a stability run that ends early leaves cleared.
inline constexpr std::int32_t kStabilityResultBits = 0x600;
inline constexpr const char* kStabilityFailedMessage = "安定計算に失敗しました";

// Per direction: the caption "橋軸方向" or "橋軸直角方向", φ of the direct-foundation data, whether the
// slope factors apply in the direction (calc::UsesSlopeBearing), copies of the direction's results in
// order and of its load cases. False when a result is missing or not a direct foundation's, or a
// result's load case does not exist.
bool FillBearingFactorBlock(const CTarvoACalc& model, BearingFactorSheetBlock& block);
// After OK: each result copy into the model's result of its index.
void TakeBackBearingFactors(const BearingFactorSheetBlock& block, CTarvoACalc& model);

enum class FactorOutcome {
    Entered,  // OK: the factors are in the results, the run goes on with the checks
    Stopped,  // the user cancelled: the run ends without the checks
    Failed,   // a result or load case could not be read: kStabilityFailedMessage was shown
};
// The step of the stability run that shows "支持力係数の設定". Unless the factors were entered, the
// stability bits are cleared: the results hold new forces that no check has seen.
FactorOutcome ConfirmBearingFactors(forms::FormOpener& opener, CTarvoACalc& model);

// The command 32788's block: the ultimate-bearing check of the options; per direction its caption,
// the stepped-rock flag (the option "段切り岩盤面の照査を行う" in the direction of the footing's step:
// step position 0 or 2 the bridge axis, 1 or 3 across it), the model's results and load cases.
// False (the sheet is not shown) when a result or a load case is missing.
bool FillStabilityResultBlock(CTarvoACalc& model, StabilityResultBlock& block);

// What the summary page of a direction shows: whether the stability results are valid, the two
// checks in force, the case count and the fail counts of the direction's stability summary.
SafeResultSummaryPresenter::Inputs SafeResultSummaryInputs(const CTarvoACalc& model, int direction);

}  // namespace abutment::ui
