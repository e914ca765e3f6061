/*
 * Builds the footing result sheet on the layout its level calls for, fills its hosting pages
 * through a factory and runs it modally. The runner registered under both class names unwraps the
 * dialog block and ends in the same function, so the level comes from the block's `level1` and not
 * from the name the sheet was opened under.
 */
#include "abutment/ui/sheets/footing/view/footing_result_sheets.h"

#include "abutment/ui/sheets/footing/view/footing_position_sheets.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace abutment::ui {

CPSheetDispFootingResult::CPSheetDispFootingResult(wxWindow* parent, FootingResultBlock& block,
                                                   forms::FormOpener* nested)
    : sheets::FootingResultSheet(parent, block.level1 != 0 ? kFootingResultLayout : kFootingLevel2ResultLayout) {
    // The factory keeps `block` by reference, so the block must outlive the sheet. It gives null
    // for a kind without a document or pages.
    AddHostPages([&block, nested](wxWindow& page, int kind) -> sheets::EmbeddedSheet* {
        FootingCheckSheetBlock& data = block.kinds[kind != 0 ? 1 : 0];
        if (data.document == nullptr || data.pages.empty()) return nullptr;
        return new CFootingPositionDisplay(&page, data, nested);
    });
    Finish();
}

CPSheetDispFootingResult::~CPSheetDispFootingResult() = default;

CFootingPositionDisplay* CPSheetDispFootingResult::Hosted(int kind) const {
    return dynamic_cast<CFootingPositionDisplay*>(HostPage(kind).Hosted());
}

int RunFootingResultSheet(wxWindow* parent, FootingResultBlock& block, forms::FormOpener* nested) {
    // Bending alone decides whether the sheet opens; shear may still lack a document.
    if (block.kinds[0].document == nullptr) return forms::kIdCancel;
    CPSheetDispFootingResult sheet(parent, block, nested);
    return sheet.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
}

namespace footing_result_runners {

int RunRegisteredResultSheet(wxWindow* parent, int, forms::DialogBlock block) {
    auto* data = block.As<FootingResultBlock>();
    return data != nullptr ? RunFootingResultSheet(parent, *data) : forms::kIdCancel;
}

ZW_REGISTER_DIALOG(kFootingResultSheet.className, RunRegisteredResultSheet);
ZW_REGISTER_DIALOG(kFootingLevel2ResultSheet.className, RunRegisteredResultSheet);

}  // namespace footing_result_runners

}  // namespace abutment::ui
