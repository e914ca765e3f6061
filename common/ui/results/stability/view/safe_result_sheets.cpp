/*
 * Puts the stability results on the screen in two forms, each with one page per direction (0 and
 * 1). The modal list sheet owns the presenter and lends each page its part; RunSafeResultSheet
 * copies the results in before ShowModal, and a page draws its count and grid from its part in
 * AfterOpen. The embedded summary keeps a presenter in each page instead: the sheet sets the
 * inputs first, then each page writes the texts into controls it finds by the ids of the table.
 */
#include "common/ui/results/stability/view/safe_result_sheets.h"

#include "common/model/text/name_tables.h"
#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/option_sheets/stability/view/stability_grid.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// ---- the result list ----

CPPageDispSafeResult::CPPageDispSafeResult(sheets::Sheet& sheet, int index, SafeResultListPresenter& presenter)
    : sheets::PropertyPage(sheet, index, presenter), m_presenter(presenter) {
    const int gap = ConvertDialogToPixels(wxSize(4, 0)).x;
    auto* page = new wxBoxSizer(wxVERTICAL);
    auto* count = new wxBoxSizer(wxHORIZONTAL);
    count->Add(new wxStaticText(this, wxID_ANY, U(SafeResultListPresenter::kCountLabel)), 0, wxRIGHT, gap);
    // Empty until AfterOpen, which finds it again by countId; the text depends on results that are
    // copied in after the page is made.
    count->Add(new wxStaticText(this, presenter.Table().countId, wxString()), 0);
    page->Add(count, 0, wxLEFT | wxTOP, 2 * gap);
    m_grid = stability_view::NewGrid(this, presenter.Table().gridId);
    m_grid->SetMinSize(wxSize(-1, ConvertDialogToPixels(wxSize(0, 150)).y));
    page->Add(m_grid, 1, wxEXPAND | wxALL, 2 * gap);
    SetSizer(page);
    // Both callbacks capture the page, whose child the grid is. The second one redraws the whole
    // grid from the presenter's layout.
    editgrid::BindGridLogic(
        *m_grid, presenter, [this] { return WhereIsFocus(); },
        [this] { stability_view::ShowGrid(*m_grid, m_presenter.Layout()); });
}

void CPPageDispSafeResult::AfterOpen() {
    FindWindow(m_presenter.Table().countId)->SetLabel(U(m_presenter.CountText()));
    stability_view::ShowGrid(*m_grid, m_presenter.Layout());
    m_grid->SetEditable(true);
    // The count was laid out as an empty text, so the page has to be laid out again to give the
    // new text its width.
    Layout();
}

CPSheetDispSafeResult::CPSheetDispSafeResult(wxWindow* parent, int firstPage, const SafeResultListTable& table)
    : sheets::PropertySheet(parent, U(table.caption)), m_presenter(table) {
    // The order matters: ResultPage(d) takes page d for direction d and casts it without a check,
    // so no page of another kind may come among these two. The pages keep references into
    // m_presenter, which is why it is constructed before them.
    for (int direction = 0; direction < 2; ++direction) {
        AddPage(new CPPageDispSafeResult(*this, direction, m_presenter.Page(direction)), U(GetDirectionName(direction, 1)));
    }
    // Just 1 changes the page; other values leave the sheet on the one it starts with.
    if (firstPage == 1) ActivatePage(1);
    sheets::SetupPropertySheet(*this, SafeResultListSheetPresenter::kWidth, true, true, false);
    // OK first ends a choice still open in a grid.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        // Both grids are committed, not only that of the page in front. Skip then lets the click
        // go on to the sheet's own OK handling; without it this handler would swallow the click
        // and the sheet would stay open.
        for (int direction = 0; direction < 2; ++direction) ResultPage(direction).Grid().CommitEdit();
        event.Skip();
    }, wxID_OK);
}

int RunSafeResultSheet(wxWindow* parent, const StabilityResultBlock& block, std::int32_t unitSystem,
                       const SafeResultListTable& table) {
    CPSheetDispSafeResult sheet(parent, 0, table);
    for (int d = 0; d < 2; ++d) {
        const StabilityResultPage& page = block.pages[static_cast<std::size_t>(d)];
        sheets::SetPageCaption(sheet, d, page.caption);
        // The bearing setting is the block's and so the same for both directions, while results,
        // cases and stepped face are each page's own.
        sheet.Presenter().Page(d).CopyIn(page.results, {page.cases.begin(), page.cases.end()}, block.ultimateBearing,
                                         page.steppedFace, unitSystem);
    }
    return sheet.ShowModal();
}

// ---- the summary ----

CPPageSafeResult::CPPageSafeResult(sheets::Sheet& sheet, int index, const SafeResultSummaryTable& table)
    : sheets::PropertyPage(sheet, index), m_table(table) {
    const int gap = ConvertDialogToPixels(wxSize(4, 0)).x;
    const wxSize edit = ConvertDialogToPixels(wxSize(30, 12));
    auto* page = new wxBoxSizer(wxVERTICAL);
    // One line of two cells, label and read-only value, to match the two columns of the sizers it
    // is used with.
    auto addLine = [&](wxSizer& rows, wxWindow* parent, int labelId, const char* label, int id) {
        rows.Add(new wxStaticText(parent, labelId, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
        auto* value = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, edit, wxTE_READONLY | wxTE_RIGHT);
        rows.Add(value, 0, wxALIGN_CENTRE_VERTICAL);
    };
    auto* cases = new wxFlexGridSizer(2, 0, 3 * gap);
    addLine(*cases, this, wxID_ANY, SafeResultSummaryPresenter::kCaseCountLabel, table.caseCountId);
    page->Add(cases, 0, wxLEFT | wxTOP, gap);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, U(SafeResultSummaryPresenter::kFailedHeading));
    auto* rows = new wxFlexGridSizer(2, 0, 3 * gap);
    for (std::size_t i = 0; i < table.failedIds.size(); ++i) {
        // A negative id in the table marks a label that needs no id of its own.
        const int labelId = table.labelIds[i] >= 0 ? table.labelIds[i] : wxID_ANY;
        // The controls are children of the static box, not of the page; FindWindow on the page
        // still reaches them, as it searches the descendants too.
        addLine(*rows, box->GetStaticBox(), labelId, SafeResultSummaryPresenter::kCheckLabels[i], table.failedIds[i]);
    }
    // Room under the last line: without it the stepped-face count sits on the group's bottom edge.
    box->Add(rows, 0, wxLEFT | wxRIGHT | wxBOTTOM, gap);
    page->Add(box, 0, wxALL, gap);
    SetSizer(page);
}

void CPPageSafeResult::ShowResults() {
    const SafeResultSummaryPresenter::Shown shown = m_presenter.ShowResults();
    // texts[0] is the number of cases, so the checks are shifted by one: check 3 reads texts[4].
    // ChangeValue sets a text without sending a change event.
    for (std::size_t i = 0; i < m_table.failedIds.size(); ++i)
        static_cast<wxTextCtrl*>(FindWindow(m_table.failedIds[i]))->ChangeValue(U(shown.texts[i + 1]));
    static_cast<wxTextCtrl*>(FindWindow(m_table.caseCountId))->ChangeValue(U(shown.texts[0]));
    // Label and value are greyed together. Entries 3 and 4 therefore need real label ids in the
    // table, as the windows found are used directly.
    for (int id : {m_table.failedIds[3], m_table.labelIds[3]})
        FindWindow(id)->Enable(shown.bearingEnabled);
    for (int id : {m_table.failedIds[4], m_table.labelIds[4]})
        FindWindow(id)->Enable(shown.stepFaceEnabled);
}

CFPSheetSafeResult::CFPSheetSafeResult(wxWindow* parent, const SafeResultSummaryTable& table)
    : sheets::EmbeddedSheet(parent) {
    for (int direction = 0; direction < 2; ++direction) {
        AddPage(new CPPageSafeResult(*this, direction, table), U(GetDirectionName(direction, 1)));
    }
}

void CFPSheetSafeResult::ShowResults(const std::array<SafeResultSummaryPresenter::Inputs, 2>& inputs) {
    for (int direction = 0; direction < 2; ++direction) SummaryPage(direction).Presenter().SetInputs(inputs[static_cast<std::size_t>(direction)]);
    for (int direction = 0; direction < 2; ++direction) SummaryPage(direction).ShowResults();
}
