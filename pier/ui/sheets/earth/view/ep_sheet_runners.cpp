// The four earth-pressure coefficient sheets answer the opener seam under their class names, on an
// EpCoefficientSheetBlock (../ep_sheet_openers.h says what they take from it).

#include "common/ui/sheets/earth/view/ep_coefficient_sheets.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/earth/ep_sheet_openers.h"

namespace pier::ui {

namespace {

// Shared body of the four registrations. A block of another type gives a null pointer and ends as
// Cancel without opening a sheet. The record is passed from the block itself, while the inputs are
// worked out from it beforehand; any result other than wxID_OK counts as Cancel.
int RunSheet(EpSheetKind kind, wxWindow* parent, forms::DialogBlock block) {
    EpCoefficientSheetBlock* sheet = block.As<EpCoefficientSheetBlock>();
    if (sheet == nullptr) return forms::kIdCancel;
    return RunEpCoefficientSheet(parent, kind, sheet->record, EpSheetInputsOf(kind, *sheet)) == wxID_OK ? forms::kIdOk
                                                                                                      : forms::kIdCancel;
}

ZW_REGISTER_DIALOG(kColumnEpSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunSheet(EpSheetKind::ColumnLevel1, parent, block);
});
ZW_REGISTER_DIALOG(kColumnLv2EpSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunSheet(EpSheetKind::ColumnLevel2, parent, block);
});
// This kind shows kH even when the block's second mode is 0.
ZW_REGISTER_DIALOG(kTarvoEpSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunSheet(EpSheetKind::StepLevel1, parent, block);
});
// Unlike the level-1 step sheet, this one shows kH only when the second mode is not 0.
ZW_REGISTER_DIALOG(kSafetyLv2EpSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunSheet(EpSheetKind::StepLevel2, parent, block);
});

}  // namespace

}  // namespace pier::ui
