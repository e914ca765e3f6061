// The stability sheets answer the opener seam under their class names, each on the block its opener
// passes:
//   "CPSheetSafeAllow" 159       SafeAllowSheetBlock     (the allowable-values form, 332)
//   "CPSheetSafeOption" 156      SafeOptionSheetBlock    (the option form)
//   "CPSheetNcNqNr" 167          BearingFactorSheetBlock (the calculation form, between the action
//                                                         forces and the checks)
//   "CPSheetDispSafeResult" 170  StabilityResultBlock    (the main window's stability results)
// (pier/ui/forms/stability/stability_blocks.h, pier/ui/frame/menu_blocks.h).

#include "common/model/globals.h"
#include "common/ui/option_sheets/stability/view/bearing_factor_sheet.h"
#include "common/ui/option_sheets/stability/view/safe_allow_sheet.h"
#include "common/ui/option_sheets/stability/view/safe_option_sheet.h"
#include "common/ui/results/stability/view/safe_result_sheets.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/forms/stability/stability_blocks.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/frame/menu_blocks.h"
#include "pier/ui/sheets/stability/stability_sheet_words.h"

namespace pier::ui {

// A named namespace: the registrations' names are made from their line numbers, and a unity build
// puts several runner files into one translation unit.
namespace stability_runners {

int Answer(int result) { return result == wxID_OK ? forms::kIdOk : forms::kIdCancel; }

ZW_REGISTER_DIALOG(kSafeAllowSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    SafeAllowSheetBlock* values = block.As<SafeAllowSheetBlock>();
    if (values == nullptr) return forms::kIdCancel;
    return Answer(RunSafeAllowSheet(parent, values->unitSystem, values->ordinary, values->seismic, values->bearingCheck,
                                    values->stepFaceCheck, kPierSafeAllowPictures));
});

ZW_REGISTER_DIALOG(kSafeOptionSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    SafeOptionSheetBlock* options = block.As<SafeOptionSheetBlock>();
    if (options == nullptr) return forms::kIdCancel;
    return Answer(RunSafeOptionSheet(parent, PierSafeOptionWords(), options->options, options->stepPosition));
});

// The pages take their own copies of the form's; on OK the form's copies become the pages' results.
ZW_REGISTER_DIALOG(kBearingFactorSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    BearingFactorSheetBlock* factors = block.As<BearingFactorSheetBlock>();
    if (factors == nullptr) return forms::kIdCancel;
    return Answer(RunBearingFactorSheet(parent, *factors, kPierBearingFactorPage));
});

// The pages write the print settings into the model's results on OK; the command marks the document.
ZW_REGISTER_DIALOG("CPSheetDispSafeResult", [](wxWindow* parent, int, forms::DialogBlock block) {
    StabilityResultBlock* results = block.As<StabilityResultBlock>();
    if (results == nullptr) return forms::kIdCancel;
    return Answer(RunSafeResultSheet(parent, *results, g_UnitSystem, kPierSafeResultList));
});

}  // namespace stability_runners

}  // namespace pier::ui
