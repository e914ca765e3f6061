#include "common/ui/dialogs/changed_cases/view/changed_case_list_dlg.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CChangedCaseListDlg::CChangedCaseListDlg(wxWindow* parent, ChangedCaseTable table)
    : wxDialog(parent, wxID_ANY, U("計算対象/せん断ｽﾊﾟﾝの変更があった計算ｹｰｽ"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_table(std::move(table)) {
    m_grid = new platform::FlexGrid(this, m_table.gridId);
    FillGrid();
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, U("再計算実行"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")), 0, wxALL, 5);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_grid, 1, wxALL | wxEXPAND, 5);
    top->Add(new wxStaticText(this, wxID_ANY, U("○･･･非対象から計算対象に変更/×･･･計算対象から非対象に変更")), 0,
             wxLEFT | wxRIGHT, 10);
    top->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 5);
    SetSizerAndFit(top);
}

void CChangedCaseListDlg::FillGrid() {
    using T = ChangedCaseTable;
    platform::FlexGrid& grid = *m_grid;
    const int cols = m_table.Cols();
    const int cases = static_cast<int>(m_table.rows.size());
    grid.SetRedraw(false);
    grid.SetCols(cols);
    grid.SetRows(cases + T::kHeadRows);
    grid.SetFixedRows(T::kHeadRows);
    grid.SetFixedCols(T::kHeadCols);
    for (int col = 0; col < cols; ++col) grid.SetColWidthTwips(col, m_table.widthsTwips[static_cast<std::size_t>(col)]);
    for (int col = 0; col <= 4 && col < cols; ++col) grid.SetMergeCol(col, true);
    for (int row = 0; row < T::kHeadRows; ++row) grid.SetMergeRow(row, true);
    // Only the headings merge: equal case numbers of neighbouring cases stay apart.
    grid.SetMergeFixedOnly(true);
    for (int col = 0; col < cols; ++col) {
        const auto c = static_cast<std::size_t>(col);
        grid.SetTextMatrix(0, col, c < m_table.topHeads.size() ? m_table.topHeads[c] : std::string());
        grid.SetTextMatrix(1, col, c < m_table.subHeads.size() ? m_table.subHeads[c] : std::string());
    }
    for (int r = 0; r < cases; ++r) {
        const std::vector<std::string>& texts = m_table.rows[static_cast<std::size_t>(r)];
        for (int col = 0; col < cols && col < static_cast<int>(texts.size()); ++col)
            grid.SetTextMatrix(r + T::kHeadRows, col, texts[static_cast<std::size_t>(col)]);
    }
    for (int r = 0; r < grid.Rows(); ++r)
        for (int col = 0; col < cols; ++col) grid.SetCellAlign(r, col, platform::FlexAlignment::CenterCenter);
    grid.SetRedraw(true);
    if (cases > 0) grid.SetGridCursor(T::kHeadRows, 4);
}

bool ConfirmChangedCases(wxWindow* parent, ChangedCaseTable table) {
    CChangedCaseListDlg dialog(parent, std::move(table));
    return dialog.ShowModal() == wxID_OK;
}
