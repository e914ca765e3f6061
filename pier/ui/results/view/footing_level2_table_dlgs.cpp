/*
 * Runs the level-2 shear and moment tables and the stirrup display for the opener, and fits the
 * tables to their contents. A runner checks its block, fills the dialog's presenter and shows the
 * dialog modally. When the window is filled, the base class writes the grid first and the case
 * columns are then widened to the text found there.
 */
#include "pier/ui/results/view/footing_level2_table_dlgs.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/shear/view/stirrup_view_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/footing/footing_position_host.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>

namespace pier {

namespace {

// The case columns as wide as their values need at the screen's font (equal values of neighbouring
// cases are no merged headings: each needs its own room). The verdict row, merged, does not count.
void WidenCaseColumns(CResultGridDlg& dialog) {
    constexpr int kPadding = 10;
    platform::FlexGrid& grid = dialog.Grid();
    // Text is measured with the grid's default cell font on the cell window, so the widths match
    // what is drawn there.
    wxClientDC dc(grid.GetGridWindow());
    dc.SetFont(grid.GetDefaultCellFont());
    bool widened = false;
    for (int col = 3; col < grid.Cols(); ++col) {
        // Starting from the present width means that a column can grow but never shrink. With a
        // column of 80 pixels, a text of 73 needs 73 + 10 = 83 and widens it, while one of 60
        // leaves it at 80.
        int needed = grid.GetColSize(col);
        // The first three rows and the last one are left out: in a grid of ten rows, rows 3 to 8
        // are measured.
        for (int row = 3; row + 1 < grid.Rows(); ++row)
            needed = std::max(needed, dc.GetTextExtent(grid.GetCellValue(row, col)).x + kPadding);
        if (needed != grid.GetColSize(col)) {
            grid.SetColSize(col, needed);
            widened = true;
        }
    }
    if (!widened) return;
    // The grid's new minimum size has to be set before SetSizeHints, which derives the dialog's
    // size from it.
    grid.SetMinSize(grid.GetBestSize());
    dialog.GetSizer()->SetSizeHints(&dialog);
}

void CaptionCloseButton(wxDialog& dialog) {
    // Only the caption changes; the button keeps wxID_OK and its closing behaviour.
    if (wxWindow* button = dialog.FindWindow(wxID_OK)) button->SetLabel(U("閉じる"));
}

template <class Dialog>
int RunTable(wxWindow* parent, int, forms::DialogBlock block) {
    Level2TableBlock* data = block.As<Level2TableBlock>();
    if (data == nullptr) return forms::kIdCancel;
    Dialog dialog(parent);
    // The data must be in the presenter before ShowModal, because showing the dialog triggers the
    // transfer to the window.
    dialog.Presenter().CopyIn(*data);
    dialog.ShowModal();
    return forms::kIdOk;
}

int RunStirrupView(wxWindow* parent, int, forms::DialogBlock block) {
    StirrupViewBlock* data = block.As<StirrupViewBlock>();
    // Both the block and the arrangement it points to are needed, as the arrangement is
    // dereferenced below.
    if (data == nullptr || data->arrangement == nullptr) return forms::kIdCancel;
    CStirrupViewDlg dialog(parent);
    dialog.Presenter().Show(*data->arrangement, g_UnitSystem);
    dialog.ShowModal();
    return forms::kIdOk;
}

ZW_REGISTER_DIALOG(kShearCapacityTableDialog, RunTable<CShearCapacityTableDlg>);
ZW_REGISTER_DIALOG(kMomentCheckTableDialog, RunTable<CMomentCheckTableDlg>);
ZW_REGISTER_DIALOG(kStirrupViewDialog, RunStirrupView);

}  // namespace

CShearCapacityTableDlg::CShearCapacityTableDlg(wxWindow* parent)
    : CResultGridDlg(parent, ShearCapacityTablePresenter::kTemplateId, ShearCapacityTablePresenter::kCaption) {
    CaptionCloseButton(*this);
}

bool CShearCapacityTableDlg::TransferDataToWindow() {
    // The cells have to be filled first, since the widening measures their text.
    CResultGridDlg::TransferDataToWindow();
    WidenCaseColumns(*this);
    return true;
}

CMomentCheckTableDlg::CMomentCheckTableDlg(wxWindow* parent)
    : CResultGridDlg(parent, MomentCheckTablePresenter::kTemplateId, MomentCheckTablePresenter::kCaption) {
    CaptionCloseButton(*this);
}

bool CMomentCheckTableDlg::TransferDataToWindow() {
    CResultGridDlg::TransferDataToWindow();
    WidenCaseColumns(*this);
    return true;
}

}  // namespace pier
