/*
 * Shows pile reactions in one or two pages, each with a button and a grid that both open a dialog
 * for the current row. The first page builds its controls at once, while the second may put this
 * off until it is activated or its controls are asked for. Refreshing therefore has to cope with a
 * page that has no grid yet: it does nothing, and the page reads its presenter when the controls
 * are made.
 */
#include "common/ui/option_sheets/stability/view/pile_react_sheet.h"

#include "common/ui/option_sheets/stability/view/stability_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>

CPPagePileReact::CPPagePileReact(sheets::Sheet& sheet, PileReactPagePresenter& presenter,
                                 const PileReactPagePresenter::RowDialog& rowDialog, bool makeControls)
    : sheets::PropertyPage(sheet, presenter.Direction(), presenter), m_presenter(presenter), m_rowDialog(rowDialog) {
    if (makeControls) MakeControls();
}

void CPPagePileReact::MakeControls() {
    const int gap = ConvertDialogToPixels(wxSize(4, 0)).x;
    auto* page = new wxBoxSizer(wxVERTICAL);
    m_button = new wxButton(this, m_presenter.Table().buttonId, U(m_presenter.ButtonCaption()));
    page->Add(m_button, 0, wxLEFT | wxTOP, 2 * gap);
    m_grid = stability_view::NewGrid(this, m_presenter.Table().gridId);
    m_grid->SetMinSize(wxSize(-1, ConvertDialogToPixels(wxSize(0, 100)).y));
    page->Add(m_grid, 1, wxEXPAND | wxALL, 2 * gap);
    SetSizer(page);
    m_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunRowDialog(); });
    // The clicked cell is ignored, since RunRowDialog takes the row from the grid cursor, the same
    // as for the button.
    m_grid->OnDoubleClick([this](int, int) { RunRowDialog(); });
}

// The rows are written straight away, because AfterOpen may already have passed without a grid to
// fill. A second call does nothing.
void CPPagePileReact::MakeControlsNow() {
    if (HasControls()) return;
    MakeControls();
    RefreshGrid();
}

void CPPagePileReact::OnSetActive() {
    MakeIfStillInFront([this] { return HasControls(); }, [this] { MakeControlsNow(); });
}

void CPPagePileReact::AfterOpen() { RefreshGrid(); }

void CPPagePileReact::RefreshGrid() {
    if (!HasControls()) return;
    // On GTK a button given its caption again shows it blank until it is next laid out: an unchanged
    // caption is not set again.
    const wxString caption = U(m_presenter.ButtonCaption());
    if (m_button->GetLabel() != caption) m_button->SetLabel(caption);
    // Read before ShowGrid rewrites the grid, so that the layout can keep this row current.
    const int row = m_grid->GetGridCursorRow();
    stability_view::ShowGrid(*m_grid, m_presenter.Layout(row));
    Layout();
}

void CPPagePileReact::RunRowDialog() {
    // The grid's current row; none when the grid holds no case.
    const int row = m_presenter.RecordCount() > 0 ? m_grid->GetGridCursorRow() : -1;
    m_presenter.RunRowDialog(row, m_rowDialog);
}

// Any page count is brought to 1 or 2: 0 gives 1 and 3 gives 2.
CPSheetPileReact::CPSheetPileReact(wxWindow* parent, const PileReactPageTable& table, int pageCount,
                                   LaterPages later)
    : sheets::EmbeddedSheet(parent), m_presenter(table), m_pageCount(pageCount > 1 ? 2 : 1) {
    for (int direction = 0; direction < m_pageCount; ++direction) {
        const bool makeControls = direction == 0 || later == LaterPages::MadeNow;
        // The page keeps a reference to m_rowDialog, so a dialog given later through SetRowDialog
        // reaches pages that already exist.
        AddPage(new CPPagePileReact(*this, m_presenter.Page(direction), m_rowDialog, makeControls),
                U(PileReactSheetPresenter::TabCaption(direction)));
    }
}

void CPSheetPileReact::RefreshGrids() {
    for (int direction = 0; direction < m_pageCount; ++direction) ReactPage(direction).RefreshGrid();
}
