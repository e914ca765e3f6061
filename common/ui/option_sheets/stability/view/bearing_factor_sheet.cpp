/*
 * Runs a modal sheet with one grid of bearing factors for each of two directions and hands the
 * results back to the caller's block. The opener copies the block's data into the page presenters
 * before the sheet is shown; each page then draws its label and grid from its presenter when it
 * opens. The grid logic works on that same presenter, so the block stays unchanged while the sheet
 * is up and takes the results only after OK.
 */
#include "common/ui/option_sheets/stability/view/bearing_factor_sheet.h"

#include "common/model/text/name_tables.h"
#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/option_sheets/stability/view/stability_grid.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

CPPageNcNqNr::CPPageNcNqNr(sheets::Sheet& sheet, BearingFactorPagePresenter& presenter)
    : sheets::PropertyPage(sheet, presenter.Direction(), presenter), m_presenter(presenter) {
    const int gap = ConvertDialogToPixels(wxSize(4, 0)).x;
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(new wxStaticText(this, presenter.Table().labelId, wxString()), 0, wxLEFT | wxRIGHT | wxTOP, 2 * gap);
    m_grid = stability_view::NewGrid(this, presenter.Table().gridId);
    m_grid->SetMinSize(wxSize(-1, ConvertDialogToPixels(wxSize(0, 150)).y));
    page->Add(m_grid, 1, wxEXPAND | wxALL, 2 * gap);
    SetSizer(page);
    // The redraw callback asks the presenter for a fresh layout each time, so the grid follows
    // whatever the last edit changed.
    editgrid::BindGridLogic(
        *m_grid, presenter, [this] { return WhereIsFocus(); },
        [this] { stability_view::ShowGrid(*m_grid, m_presenter.Layout()); });
}

// The constructor runs before CopyIn, so it leaves the label empty; the text and the rows can be
// written only here.
void CPPageNcNqNr::AfterOpen() {
    FindWindow(m_presenter.Table().labelId)->SetLabel(U(m_presenter.LabelText()));
    const editgrid::StyledLayout layout = m_presenter.Layout();
    stability_view::ShowGrid(*m_grid, layout);
    m_grid->SetEditable(true);
    Layout();
}

CPSheetNcNqNr::CPSheetNcNqNr(wxWindow* parent, const BearingFactorPageTable& table)
    : sheets::PropertySheet(parent, U(BearingFactorSheetPresenter::kCaption)), m_presenter(table) {
    for (int direction = 0; direction < 2; ++direction) {
        AddPage(new CPPageNcNqNr(*this, m_presenter.Page(direction)), U(GetDirectionName(direction, 1)));
    }
    sheets::SetupPropertySheet(*this, BearingFactorSheetPresenter::kWidth, true, true, false);
    // OK first ends an edit still open in a grid; a refused value keeps the sheet open.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        // Without Skip the event ends here, and the sheet's own OK handling does not run.
        if (CommitGridEdit()) event.Skip();
    }, wxID_OK);
}

// Stops at the first refusal: if page 0 refuses its value, page 1 is not asked.
bool CPSheetNcNqNr::CommitGridEdit() {
    for (int direction = 0; direction < 2; ++direction) {
        if (!FactorPage(direction).Grid().CommitEdit()) return false;
    }
    return true;
}

int RunBearingFactorSheet(wxWindow* parent, BearingFactorSheetBlock& block, const BearingFactorPageTable& table) {
    CPSheetNcNqNr sheet(parent, table);
    // This must come before ShowModal, because the pages read their presenters on opening.
    for (int d = 0; d < 2; ++d) {
        BearingFactorSheetBlock::Page& page = block.pages[static_cast<std::size_t>(d)];
        sheets::SetPageCaption(sheet, d, page.caption);
        sheet.Presenter().Page(d).CopyIn(page.phi, page.slopeFactors, page.results, page.cases);
    }
    const int answer = sheet.ShowModal();
    if (answer != wxID_OK) return answer;
    // Only the results go back. The presenters can give them up because the sheet ends with this
    // function.
    for (int d = 0; d < 2; ++d)
        block.pages[static_cast<std::size_t>(d)].results = std::move(sheet.Presenter().Page(d).GetResults());
    return answer;
}
