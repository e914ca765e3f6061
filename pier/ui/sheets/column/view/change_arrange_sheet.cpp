/*
 * Draws one face per page as a layer grid with two totals below it, the figures taken from the
 * page's presenter. The grid logic is given a callback that redraws both grid and totals, so the
 * two are refreshed together and the window keeps no values of its own. The sheet builds one
 * window page for each presenter page and can either borrow the presenter or own it.
 */
#include "pier/ui/sheets/column/view/change_arrange_sheet.h"

#include "common/model/globals.h"
#include "common/model/text/unit_label.h"
#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/markup_static.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

namespace {

wxTextCtrl* ReadOnlyValue(wxWindow* parent, int id) {
    auto* edit = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY | wxTE_RIGHT);
    // The width follows the control's font: the extent of ten characters plus 20 pixels; -1 leaves
    // the height to wx.
    edit->SetInitialSize(wxSize(edit->GetTextExtent("000000.000").x + 20, -1));
    return edit;
}

}  // namespace

CPPageColumnChangeArrange::CPPageColumnChangeArrange(sheets::Sheet& sheet, ChangeArrangePage& presenter)
    : sheets::PropertyPage(sheet, presenter.PageIndex(), presenter), m_presenter(presenter) {
    using Pg = ChangeArrangePage;
    const int gap = ConvertDialogToPixels(wxSize(4, 0)).x;
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_grid = new platform::FlexGrid(this, Pg::kIdGrid);
    m_grid->SetMinSize(ConvertDialogToPixels(wxSize(150, 70)));
    column->Add(m_grid, 1, wxEXPAND | wxALL, 2 * gap);
    auto* totals = new wxFlexGridSizer(3, gap, gap);
    totals->Add(new wxStaticText(this, wxID_ANY, U("使用鉄筋量 As")), 0, wxALIGN_CENTRE_VERTICAL);
    totals->Add(ReadOnlyValue(this, Pg::kIdAs), 0, wxALIGN_CENTRE_VERTICAL);
    auto* unit = new CMarkupStatic(this, Pg::kIdAsUnit);
    unit->TakeFontOf(*this);
    unit->SetLabel(U(CUnitLabel(g_UnitSystem, 0).GetText(5)));
    totals->Add(unit, 0, wxALIGN_CENTRE_VERTICAL);
    totals->Add(new wxStaticText(this, wxID_ANY, U("鉄筋比       p")), 0, wxALIGN_CENTRE_VERTICAL);
    totals->Add(ReadOnlyValue(this, Pg::kIdRatio), 0, wxALIGN_CENTRE_VERTICAL);
    totals->Add(new wxStaticText(this, wxID_ANY, "%"), 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(totals, 0, wxLEFT | wxRIGHT | wxBOTTOM, 2 * gap);
    SetSizer(column);
    editgrid::BindGridLogic(
        *m_grid, presenter, [this] { return WhereIsFocus(); },
        [this] {
            ShowGrid();
            ShowTotals();
        });
    m_grid->OnEditorChange([this](int, int) { m_presenter.OnEditChanged(); });
}

void CPPageColumnChangeArrange::AfterOpen() {
    ShowGrid();
    ShowTotals();
    m_grid->SetEditable(!m_presenter.IsReadOnly());
    // This is the window's own layout, run again once the contents are in; m_presenter.Layout() is
    // the description of the grid.
    Layout();
}

void CPPageColumnChangeArrange::ShowGrid() {
    // The grid still holds the old row count here, so the comparison must come before the layout
    // is applied. With 8 rows before and after, the current cell is left alone; going from 8 to 9
    // takes the cell the presenter gives.
    editgrid::StyledLayout layout = m_presenter.Layout();
    // After an edit the current cell stays where the user left it.
    if (m_grid->Rows() == layout.rows) layout.currentRow = layout.currentCol = -1;
    editgrid::ApplyStyledLayout(*m_grid, layout);
}

void CPPageColumnChangeArrange::ShowTotals() {
    // ChangeValue sends no text event, unlike SetValue, so the refresh can't be taken for user
    // input.
    if (auto* as = dynamic_cast<wxTextCtrl*>(FindWindow(ChangeArrangePage::kIdAs))) as->ChangeValue(U(m_presenter.AsText()));
    if (auto* p = dynamic_cast<wxTextCtrl*>(FindWindow(ChangeArrangePage::kIdRatio))) p->ChangeValue(U(m_presenter.RatioText()));
}

CPSheetColumnChangeArrange::CPSheetColumnChangeArrange(wxWindow* parent, ChangeArrangeSheetPresenter& presenter)
    : sheets::EmbeddedSheet(parent), m_presenter(presenter) {
    for (int i = 0; i < presenter.PageCount(); ++i)
        AddPage(new CPPageColumnChangeArrange(*this, presenter.Page(i)), U(presenter.Tabs()[static_cast<std::size_t>(i)].caption));
}

CPSheetColumnChangeArrange::CPSheetColumnChangeArrange(wxWindow* parent,
                                                       std::unique_ptr<ChangeArrangeSheetPresenter> presenter)
    : CPSheetColumnChangeArrange(parent, *presenter) {
    // The delegated constructor has already bound m_presenter and the pages to the object; moving
    // the pointer changes its owner, not its address, so those references still hold.
    m_owned = std::move(presenter);
}

}  // namespace pier
