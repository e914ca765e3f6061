// The abutment's stability sheets answer the dialog opener under their class names, on the blocks of
// ../stability_sheets.h, with the abutment's ids and least rows:
//   "CPSheetNcNqNr" 145          BearingFactorSheetBlock
//   "CPSheetDispSafeResult" 146  the model (the sheet is filled here, and not shown when a result or
//                                a case cannot be read) or a filled StabilityResultBlock

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/sheets/stability/stability_sheets.h"
#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/option_sheets/stability/view/bearing_factor_sheet.h"
#include "common/ui/results/stability/view/safe_result_sheets.h"

namespace abutment::ui {

// A named namespace: the registrations' names are made from their line numbers, and a unity build
// puts several runner files into one translation unit.
namespace abutment_result_sheet_runners {

int AnswerOf(int result) { return result == wxID_OK ? forms::kIdOk : forms::kIdCancel; }

ZW_REGISTER_DIALOG(kBearingFactorSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    BearingFactorSheetBlock* factors = block.As<BearingFactorSheetBlock>();
    if (factors == nullptr) return forms::kIdCancel;
    return AnswerOf(RunBearingFactorSheet(parent, *factors, kAbutmentBearingFactorPage));
});

ZW_REGISTER_DIALOG(kStabilityResultSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    if (StabilityResultBlock* results = block.As<StabilityResultBlock>())
        return AnswerOf(RunSafeResultSheet(parent, *results, g_UnitSystem, kAbutmentSafeResultList));
    CTarvoACalc* model = block.As<CTarvoACalc>();
    if (model == nullptr) return forms::kIdCancel;
    StabilityResultBlock results;
    if (!FillStabilityResultBlock(*model, results)) return forms::kIdCancel;
    return AnswerOf(RunSafeResultSheet(parent, results, g_UnitSystem, kAbutmentSafeResultList));
});

}  // namespace abutment_result_sheet_runners

}  // namespace abutment::ui
