#include "pier/ui/dialogs/column/view/shear_bar_dlg.h"

#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "pier/ui/dialogs/column/view/hoop_tie_dlg.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace pier {

using ListIds = ShearBarListPresenter;

CShearBarDlg::CShearBarDlg(wxWindow* parent, bool withTies, std::int32_t unitSystem)
    : fields::FieldDialog(parent, U(ListIds::kEditCaption), m_presenter.Fields()),
      m_presenter(withTies, unitSystem),
      m_editor(std::make_unique<HoopEditorDialogs>(this, withTies, unitSystem)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_grid = new platform::FlexGrid(this, ListIds::kIdGrid);
    m_grid->SetMinSize(wxSize(withTies ? 700 : 420, 240));
    column->Add(m_grid, 1, wxEXPAND | wxALL, 7);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ListIds::kIdAdd, U("追加(&A)")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, ListIds::kIdModify, U("修正(&E)")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, ListIds::kIdDelete, U("削除(&D)")), 0, wxALL, 4);
    buttons->AddStretchSpacer();
    buttons->Add(shear_view::NewButtonRow(this));
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    SetSizerAndFit(column);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.Add(Selected(), *m_editor)); }, ListIds::kIdAdd);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.Modify(Selected(), *m_editor)); }, ListIds::kIdModify);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.Delete(Selected())); }, ListIds::kIdDelete);
    m_grid->OnCurrentCellChanged([this](int, int) { UpdateButtons(); });
    m_grid->OnDoubleClick([this](int row, int) {
        if (m_presenter.IsEditable()) Act(m_presenter.DoubleClick(m_presenter.RangeOfRow(row), *m_editor));
    });
    m_grid->OnEnterKey([this](int row, int) {
        if (m_presenter.IsEditable()) Act(m_presenter.DoubleClick(m_presenter.RangeOfRow(row), *m_editor));
    });
}

int CShearBarDlg::Selected() const { return m_presenter.RangeOfRow(m_grid->GetGridCursorRow()); }

bool CShearBarDlg::TransferDataToWindow() {
    SetTitle(U(m_presenter.Caption()));
    const int h = m_presenter.HeaderRows();
    m_grid->SetRedraw(false);
    m_grid->SetRows(m_presenter.Rows());
    m_grid->SetCols(m_presenter.Cols());
    m_grid->SetFixedRows(h);
    m_grid->SetFixedCols(1);
    m_grid->SetMergeFixedOnly(true);
    for (int col = 0; col < m_presenter.Cols(); ++col) {
        m_grid->SetColWidthTwips(col, m_presenter.ColWidthTwips(col));
        m_grid->SetMergeCol(col, true);
        for (int row = 0; row < h; ++row) {
            m_grid->SetTextMatrix(row, col, m_presenter.HeaderText(row, col));
            m_grid->SetCellAlign(row, col, platform::FlexAlignment::CenterCenter);
        }
    }
    for (int row = 0; row < h; ++row) m_grid->SetMergeRow(row, true);
    FillRows();
    m_grid->SetRedraw(true);
    if (m_grid->Rows() > h) m_grid->SetGridCursor(h, 1);

    if (!m_presenter.IsEditable()) {
        for (const int id : {int(ListIds::kIdAdd), int(ListIds::kIdModify), int(ListIds::kIdDelete)}) FindWindow(id)->Hide();
        FindWindow(wxID_OK)->Disable();
        FindWindow(wxID_CANCEL)->SetLabel(U("閉じる"));
    }
    OpenFields();
    UpdateButtons();
    Layout();
    return true;
}

void CShearBarDlg::FillRows() {
    const int h = m_presenter.HeaderRows();
    const int row = m_grid->GetGridCursorRow();
    const int col = m_grid->GetGridCursorCol();
    m_grid->SetRedraw(false);
    m_grid->SetRows(m_presenter.Rows());
    for (int r = h; r < m_presenter.Rows(); ++r) {
        for (int c = 0; c < m_presenter.Cols(); ++c) {
            m_grid->SetTextMatrix(r, c, m_presenter.CellText(r, c));
            m_grid->SetCellAlign(r, c, m_presenter.IsRightAligned(c) ? platform::FlexAlignment::RightCenter
                                                                     : platform::FlexAlignment::CenterCenter);
        }
    }
    m_grid->SetRedraw(true);
    if (row >= 0 && row < m_grid->Rows() && col >= 0) m_grid->SetGridCursor(row, col);
}

void CShearBarDlg::UpdateButtons() {
    if (!m_presenter.IsEditable()) return;
    const ShearBarListPresenter::ButtonStates states = m_presenter.StatesAt(Selected());
    FindWindow(ListIds::kIdAdd)->Enable(states.add);
    FindWindow(ListIds::kIdModify)->Enable(states.modify);
    FindWindow(ListIds::kIdDelete)->Enable(states.remove);
}

void CShearBarDlg::Act(bool changed) {
    if (changed) FillRows();
    UpdateButtons();
}

}  // namespace pier
