// The abutment's stability sheets as its forms open them through their dialog opener (forms/
// form_opener.h), each on the copy of the direct-foundation record its opener passes
// (stability_openers.h):
//   "CPSheetSafeAllow" 142   the shared allowable-values sheet "許容値": page k shows value k of the
//                            ordinary and the seismic situation; the bearing and step-face pages
//                            follow the record's two checks; the unit system is the program's;
//                            the pictures are the abutment's (326, 327, 329, 328, 330).
// The sheet writes only the ten allowable values into the copy; the opener takes them back.
//   "CPSheetSafeOption" 141  the shared option sheet "ｵﾌﾟｼｮﾝ" on the abutment's pages and ids
//                            (AbutmentSafeOptionWords), on the copy of the record and the step
//                            position of SafeOptionSheetBlock.
//   "CGroundDataDlg" 334, "CGroundData373Dlg" 340, "CGroundData377Dlg" 344, "CGroundData638Dlg" 638
//                            the shared "地盤ﾃﾞｰﾀ" dialogs on the abutment's ids, on the block the
//                            opener fills (GroundBlockOf); the stresses in the program's unit system.

#include "abutment/ui/dialogs/stability/stability_openers.h"
#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/ui/dialogs/ground/view/ground_data_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/option_sheets/stability/view/safe_allow_sheet.h"
#include "common/ui/option_sheets/stability/view/safe_option_sheet.h"

namespace abutment::ui {

// A named namespace: the registrations' names are made from their line numbers, and a unity build
// puts several runner files into one translation unit.
namespace abutment_stability_runners {

ZW_REGISTER_DIALOG(kSafeAllowSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    CTarvoSafetyDirectInfo* record = block.As<CTarvoSafetyDirectInfo>();
    if (record == nullptr) return forms::kIdCancel;
    const int answer = RunSafeAllowSheet(parent, g_UnitSystem, record->m_ordinaryAllow, record->m_seismicAllow,
                                         record->m_bBearingCapacityCheck, record->m_bStepSurfaceCheck,
                                         kAbutmentSafeAllowPictures);
    return answer == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

ZW_REGISTER_DIALOG(kSafeOptionSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    SafeOptionSheetBlock* sheet = block.As<SafeOptionSheetBlock>();
    if (sheet == nullptr) return forms::kIdCancel;
    const int answer = RunSafeOptionSheet(parent, AbutmentSafeOptionWords(), sheet->options, sheet->stepPosition);
    return answer == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

forms::DialogRunner GroundDataRunner(ground_dialogs::GroundDataPresenter::Variant variant) {
    return [variant](wxWindow* parent, int, forms::DialogBlock block) {
        auto* ground = block.As<ground_dialogs::GroundDataBlock>();
        if (ground == nullptr) return forms::kIdCancel;
        return ground_dialogs::RunGroundDataDialog(parent, variant, ground_dialogs::kAbutmentGroundDataIds, *ground,
                                                   g_UnitSystem)
                   ? forms::kIdOk
                   : forms::kIdCancel;
    };
}

using GroundVariant = ground_dialogs::GroundDataPresenter::Variant;
ZW_REGISTER_DIALOG(kGroundDataDialog.className, GroundDataRunner(GroundVariant::Plain367));
ZW_REGISTER_DIALOG(kGroundData373Dialog.className, GroundDataRunner(GroundVariant::Slope373));
ZW_REGISTER_DIALOG(kGroundData377Dialog.className, GroundDataRunner(GroundVariant::Reference377));
ZW_REGISTER_DIALOG(kGroundData638Dialog.className, GroundDataRunner(GroundVariant::SizeEffect638));

}  // namespace abutment_stability_runners

}  // namespace abutment::ui
