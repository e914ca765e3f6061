// The main-bar displays "軸方向主鉄筋の配筋" answer the opener seam under their class names:
//   - a check section of the column (MainBarSectionBlock, from the column's bending check): the
//     dialog of the section's shape, 737, 758, 760 or 764;
//   - a bending position of the footing (its MainBarArrangeBlock, "CMainBarArrangeDlg" only): 737
//     on the position's rectangle (face 0's H, B and d).
// Nothing comes back; a block without a section answers Cancel.

#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/rc_position.h"
#include "pier/ui/dialogs/column/column_check_blocks.h"
#include "pier/ui/dialogs/main_bar_display/view/main_bar_arrange_dlgs.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/footing/footing_position_host.h"

#include <string_view>

namespace pier {

namespace {

int ShowColumnSection(wxWindow* parent, const forms::DialogBlock& block) {
    const MainBarSectionBlock* data = block.As<MainBarSectionBlock>();
    if (data == nullptr || data->section == nullptr) return forms::kIdCancel;
    return RunMainBarArrangeDialog(parent, *data->section) ? forms::kIdOk : forms::kIdCancel;
}

int ShowFootingPosition(wxWindow* parent, const forms::DialogBlock& block) {
    const MainBarArrangeBlock* data = block.As<MainBarArrangeBlock>();
    if (data == nullptr || data->position == nullptr) return forms::kIdCancel;
    CRcBentStArrInfo* bars = const_cast<CRcPosition*>(data->position)->GetBentBarArrangement();
    if (bars == nullptr || bars->GetSection() == nullptr) return forms::kIdCancel;
    CMainBarArrangeDlg dialog(parent);
    dialog.m_pSection = bars->GetSection();
    dialog.ShowModal();
    return forms::kIdOk;
}

int RunMainBarArrange(wxWindow* parent, int, forms::DialogBlock block) {
    if (block.As<MainBarArrangeBlock>() != nullptr) return ShowFootingPosition(parent, block);
    return ShowColumnSection(parent, block);
}

int RunShapeDisplay(wxWindow* parent, int, forms::DialogBlock block) { return ShowColumnSection(parent, block); }

// The footing's key and the column's name one dialog.
static_assert(std::string_view(kMainBarArrangeDialog) == kMainBarArrange737Dialog.className);
ZW_REGISTER_DIALOG(kMainBarArrangeDialog, RunMainBarArrange);
ZW_REGISTER_DIALOG(kMainBarArrange758Dialog.className, RunShapeDisplay);
ZW_REGISTER_DIALOG(kMainBarArrange760Dialog.className, RunShapeDisplay);
ZW_REGISTER_DIALOG(kMainBarArrange764Dialog.className, RunShapeDisplay);

}  // namespace

}  // namespace pier
