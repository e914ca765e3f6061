// The abutment's program-option and page-setup sheets answer the opener seam under their class
// names (../program_options_command.h and ../page_format_command.h have the keys and the blocks),
// and so does the print order dialog ("CPrintOrderDlg" 378), whose block is the model root.

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/chapters/report_tables.h"
#include "abutment/ui/sheets/options/program_options_command.h"
#include "abutment/ui/sheets/options/view/page_format_sheet.h"
#include "common/ui/dialogs/print_order/view/print_order_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/option_sheets/view/program_options_sheet.h"

namespace abutment::ui {

namespace {

ZW_REGISTER_DIALOG(kProgramOptionsSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ProgramOptionsBlock* options = block.As<ProgramOptionsBlock>();
    if (options == nullptr) return forms::kIdCancel;
    RunProgramOptionsSheet(parent, options->values, options->apply, kAbutmentProgramOptionsLayout);
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kPageFormatSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    PageFormatBlock* format = block.As<PageFormatBlock>();
    if (format == nullptr) return forms::kIdCancel;
    return RunPrintPageFormatSheet(parent, *format) == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

std::string ShortChapterName(int chapter) { return GetReportChapterName(chapter, 0); }

// The dialog works on a copy of the model's print order; OK puts the copy back.
ZW_REGISTER_DIALOG("CPrintOrderDlg", [](wxWindow* parent, int, forms::DialogBlock block) {
    CTarvoACalc* model = block.As<CTarvoACalc>();
    if (model == nullptr) return forms::kIdCancel;
    PrintOrder order = model->GetPrintOrder();
    if (RunPrintOrderDialog(parent, order, &ShortChapterName) != wxID_OK) return forms::kIdCancel;
    model->GetPrintOrder() = order;
    return forms::kIdOk;
});

}  // namespace

}  // namespace abutment::ui
