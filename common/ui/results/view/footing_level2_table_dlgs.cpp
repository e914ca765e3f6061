#include "common/ui/results/view/footing_level2_table_dlgs.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>

namespace results {

namespace {

// The case columns as wide as their values need at the screen's font (equal values of neighbouring
// cases are no merged headings: each needs its own room). The verdict row, merged, does not count.
void WidenCaseColumns(ResultGridDlg& dialog) {
    constexpr int kPadding = 10;
    platform::FlexGrid& grid = dialog.Grid();
    wxClientDC dc(grid.GetGridWindow());
    dc.SetFont(grid.GetDefaultCellFont());
    bool widened = false;
    for (int col = 3; col < grid.Cols(); ++col) {
        int needed = grid.GetColSize(col);
        for (int row = 3; row + 1 < grid.Rows(); ++row)
            needed = std::max(needed, dc.GetTextExtent(grid.GetCellValue(row, col)).x + kPadding);
        if (needed != grid.GetColSize(col)) {
            grid.SetColSize(col, needed);
            widened = true;
        }
    }
    if (!widened) return;
    grid.SetMinSize(grid.GetBestSize());
    dialog.GetSizer()->SetSizeHints(&dialog);
}

void CaptionCloseButton(wxDialog& dialog) {
    if (wxWindow* button = dialog.FindWindow(wxID_OK)) button->SetLabel(U("閉じる"));
}

}  // namespace

CShearCapacityTableDlg::CShearCapacityTableDlg(wxWindow* parent, const Level2TableIds& ids)
    : ResultGridDlg(parent, ids.shearTemplate, ShearCapacityTablePresenter::kCaption, ids.gridId) {
    CaptionCloseButton(*this);
}

bool CShearCapacityTableDlg::TransferDataToWindow() {
    ResultGridDlg::TransferDataToWindow();
    WidenCaseColumns(*this);
    return true;
}

CMomentCheckTableDlg::CMomentCheckTableDlg(wxWindow* parent, const Level2TableIds& ids)
    : ResultGridDlg(parent, ids.momentTemplate, MomentCheckTablePresenter::kCaption, ids.gridId) {
    CaptionCloseButton(*this);
}

bool CMomentCheckTableDlg::TransferDataToWindow() {
    ResultGridDlg::TransferDataToWindow();
    WidenCaseColumns(*this);
    return true;
}

}  // namespace results
