#include "pier/ui/results/view/footing_level2_table_dlgs.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/shear/view/stirrup_view_dlg.h"
#include "pier/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/footing/footing_position_host.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>

namespace pier {

namespace {

void CaptionCloseButton(wxDialog& dialog) {
    if (wxWindow* button = dialog.FindWindow(wxID_OK)) button->SetLabel(U("閉じる"));
}

template <class Dialog>
int RunTable(wxWindow* parent, int, ui::DialogBlock block) {
    Level2TableBlock* data = block.As<Level2TableBlock>();
    if (data == nullptr) return ui::kIdCancel;
    Dialog dialog(parent);
    dialog.Presenter().CopyIn(*data);
    dialog.ShowModal();
    return ui::kIdOk;
}

int RunStirrupView(wxWindow* parent, int, ui::DialogBlock block) {
    StirrupViewBlock* data = block.As<StirrupViewBlock>();
    if (data == nullptr || data->arrangement == nullptr) return ui::kIdCancel;
    CStirrupViewDlg dialog(parent);
    dialog.Presenter().Show(*data->arrangement, g_UnitSystem);
    dialog.ShowModal();
    return ui::kIdOk;
}

ZW_REGISTER_DIALOG(kShearCapacityTableDialog, RunTable<CShearCapacityTableDlg>);
ZW_REGISTER_DIALOG(kMomentCheckTableDialog, RunTable<CMomentCheckTableDlg>);
ZW_REGISTER_DIALOG(kStirrupViewDialog, RunStirrupView);

}  // namespace

CShearCapacityTableDlg::CShearCapacityTableDlg(wxWindow* parent)
    : CResultGridDlg(parent, ShearCapacityTablePresenter::kTemplateId, ShearCapacityTablePresenter::kCaption) {
    KeepCaseCellsApart();
    CaptionCloseButton(*this);
}

CMomentCheckTableDlg::CMomentCheckTableDlg(wxWindow* parent)
    : CResultGridDlg(parent, MomentCheckTablePresenter::kTemplateId, MomentCheckTablePresenter::kCaption) {
    KeepCaseCellsApart();
    CaptionCloseButton(*this);
}

}  // namespace pier
