#pragma once
// The stability calculation form as both programs lay it out: the button "計算実行" at (7, 7), 50 × 14
// dialog units, over the place of the result summary "安定計算結果" (a hidden placeholder at (7, 28),
// 176 × 144), the form at least 190 × 180; at its first display the summary sheet is made over the
// placeholder, its pages captioned by direction. Only the ids and what the button runs differ.

#include "common/ui/results/stability/safe_result_summary.h"

class CFPSheetSafeResult;
class wxWindow;

namespace forms {

// The button and the placeholder on `form`, and its least size. The caller binds the button.
void LayOutSafeCalcForm(wxWindow& form, int calculateButton, int sheetPlaceholder);

// The summary sheet on `form` over the placeholder, with the control ids of `table`.
CFPSheetSafeResult* EmbedSafeResultSummary(wxWindow& form, int sheetPlaceholder, const SafeResultSummaryTable& table);

}  // namespace forms
