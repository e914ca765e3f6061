/*
 * Lets the user assign loads to load cases: two case pages sit in an embedded sheet beside a grid
 * with the assignments of the selected case. A cursor move on the active page, or a change of
 * page, refills that grid. Add, Modify and Delete go to the presenter with the current page, case
 * row and assignment row, and its outcome is then redrawn. Add and Modify also receive a selector
 * that opens the dialog for choosing a load. Flags hold back grid notifications while code is
 * filling the grids.
 */
#include "common/ui/dialogs/loads/view/assign_anyload_dlgs.h"

#include "common/model/text/name_tables.h"
#include "common/ui/dialogs/loads/anyload_ids.h"
#include "common/ui/dialogs/loads/view/load_grid.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace load_dialogs {

// The dialog works on the caller's presenter itself, with no copy between. A choice made before
// Cancel therefore remains in it, and only the return value tells whether it was confirmed.
bool DialogAnyloadSelector::Select(SelectAnyloadPresenter& choice) {
    CSelectAnyloadDlg dialog(parent_, choice);
    return dialog.ShowModal() == wxID_OK;
}

// ---- a case page ----

CDataAssignAnyloadPG1::CDataAssignAnyloadPG1(sheets::Sheet& sheet, int index, AssignAnyloadPresenter& presenter)
    : sheets::PropertyPage(sheet, index), m_presenter(presenter) {
    const AssignAnyloadIds& ids = AnyloadIdsOf(presenter.AbutmentWords()).assign;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* count = new wxBoxSizer(wxHORIZONTAL);
    count->Add(new wxStaticText(this, wxID_ANY, U("荷重ケース数")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    m_count = new wxStaticText(this, ids.caseCount, "0", wxDefaultPosition,
                               platform::DialogSizeToPixels(*this, 24, 10), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    count->Add(m_count, 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(count, 0, wxALL, 5);
    m_grid = NewListGrid(this, ids.caseGrid, 140, 120);
    column->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    SetSizer(column);
    // m_filled stops cursor moves caused by filling the grid from being passed on as the user's,
    // and the callback is tested because it may not have been set.
    m_grid->OnCurrentCellChanged([this](int row, int) {
        if (m_filled && m_caseChanged) m_caseChanged(row);
    });
}

// ShowLayout can move the cursor, so m_filled is off until grid and count agree again. With
// keepRow the caller asks for the current row to be kept.
void CDataAssignAnyloadPG1::Refill(bool keepRow) {
    m_filled = false;
    ShowLayout(*m_grid, m_presenter.CaseLayout(PageIndex()), keepRow);
    m_count->SetLabel(U(m_presenter.CaseCountText(PageIndex())));
    m_filled = true;
}

// Changing the page moves no grid cursor, so the row is reported here as well; otherwise the
// assignments of the other page's case would stay on view.
void CDataAssignAnyloadPG1::OnSetActive() {
    if (m_filled && m_caseChanged) m_caseChanged(m_grid->GetGridCursorRow());
}

CDataAssignAnyloadPropSheet::CDataAssignAnyloadPropSheet(wxWindow* parent, AssignAnyloadPresenter& presenter)
    : sheets::EmbeddedSheet(parent) {
    // The page index is also the direction: it selects the caption here and the presenter's page
    // inside CDataAssignAnyloadPG1.
    for (int i = 0; i < 2; ++i) AddPage(new CDataAssignAnyloadPG1(*this, i, presenter), U(GetDirectionName(i, 1)));
}

// ---- 320 ----

CAssignAnyloadDlg::CAssignAnyloadDlg(wxWindow* parent, int abutmentWords)
    : PresenterFirst(abutmentWords), fields::FieldDialog(parent, U(AssignAnyloadPresenter::kCaption), m_presenter.Fields()),
      m_selector(std::make_unique<DialogAnyloadSelector>(this)) {
    const AssignAnyloadIds& ids = AnyloadIdsOf(abutmentWords).assign;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    // An empty text that only reserves room: the sizer lays it out, and the sheet is later placed
    // over it by its id.
    auto* frame = new wxStaticText(this, ids.sheetFrame, wxString());
    frame->SetMinSize(platform::DialogSizeToPixels(*this, 160, 150));
    body->Add(frame, 0, wxEXPAND | wxRIGHT, 7);
    m_assign = NewListGrid(this, ids.assignGrid, 170, 150);
    body->Add(m_assign, 1, wxEXPAND);
    column->Add(body, 1, wxEXPAND | wxALL, 7);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ids.add, U("追加(&A)")), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, ids.modify, U("修正(&E)")), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, ids.remove, U("削除(&D)")), 0, wxRIGHT, 4);
    buttons->AddStretchSpacer();
    buttons->Add(fields::NewOkCancelRow(this));
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    SetSizerAndFit(column);
    // The frame has its place and size before the sheet takes them.
    Layout();

    m_sheet = new CDataAssignAnyloadPropSheet(this, m_presenter);
    for (int i = 0; i < 2; ++i) {
        m_sheet->CasePage(i).SetHost([this, i](int caseRow) {
            // A page's notes count only while the dialog is laid out and the page is the active one.
            if (!m_busy && ActivePage() == i) FillAssignments(caseRow);
        });
    }
    sheets::AttachSheetAsChild(*this, *m_sheet);
    sheets::PlaceSheetOverControl(*this, *m_sheet, ids.sheetFrame);
    Fit();

    // The page and both cursor rows are read at the moment of the click, and the same page goes to
    // Apply, so the result is shown where the operation took place.
    const auto act = [this](auto operation) {
        const int page = ActivePage();
        Apply(page, operation(page, CaseRow(page), m_assign->GetGridCursorRow()));
    };
    Bind(wxEVT_BUTTON, [this, act](wxCommandEvent&) {
        act([this](int p, int c, int a) { return m_presenter.Add(p, c, a, *m_selector); });
    }, ids.add);
    Bind(wxEVT_BUTTON, [this, act](wxCommandEvent&) {
        act([this](int p, int c, int a) { return m_presenter.Modify(p, c, a, *m_selector); });
    }, ids.modify);
    Bind(wxEVT_BUTTON, [this, act](wxCommandEvent&) {
        act([this](int p, int c, int a) { return m_presenter.Delete(p, c, a); });
    }, ids.remove);
    m_assign->OnDoubleClick([this, act](int, int) {
        act([this](int p, int c, int a) { return m_presenter.Modify(p, c, a, *m_selector); });
    });
    m_assign->OnCurrentCellChanged([this](int row, int) { UpdateDeleteButton(row); });
}

// Any answer other than 1 counts as page 0, so the result is a valid page index even if the sheet
// reports no page.
int CAssignAnyloadDlg::ActivePage() const { return m_sheet->ActivePage() == 1 ? 1 : 0; }

int CAssignAnyloadDlg::CaseRow(int page) const { return m_sheet->CasePage(page).Grid().GetGridCursorRow(); }

// While m_busy is set, the pages' notes do not reach FillAssignments. The assignment grid is then
// filled once, after both pages have their cases.
bool CAssignAnyloadDlg::TransferDataToWindow() {
    m_busy = true;
    for (int i = 0; i < 2; ++i) m_sheet->CasePage(i).Refill(false);
    m_busy = false;
    FillAssignments();
    OpenFields();
    m_sheet->CasePage(ActivePage()).Grid().SetFocus();
    return true;
}

// A negative caseRow means the cursor row of the active page, and a negative row leaves the cursor
// where ShowLayout put it. FillAssignments(-1, 2) shows the current case and selects its row 2.
void CAssignAnyloadDlg::FillAssignments(int caseRow, int row) {
    const int page = ActivePage();
    if (caseRow < 0) caseRow = CaseRow(page);
    m_filling = true;
    ShowLayout(*m_assign, m_presenter.AssignLayout(page, caseRow));
    if (row >= 0) SelectRow(*m_assign, row);
    m_filling = false;
    // Stored only after filling: until then a cursor move would be judged against the case shown
    // before, which is why m_filling silences UpdateDeleteButton. The button is then set once for
    // the final row.
    m_shownCaseRow = caseRow;
    UpdateDeleteButton(m_assign->GetGridCursorRow());
}

void CAssignAnyloadDlg::UpdateDeleteButton(int row) {
    if (m_filling) return;
    FindWindow(AnyloadIdsOf(m_presenter.AbutmentWords()).assign.remove)->Enable(m_presenter.HoldsAssignment(ActivePage(), m_shownCaseRow, row));
}

void CAssignAnyloadDlg::Apply(int page, const AssignAnyloadPresenter::Outcome& outcome) {
    if (!outcome.changed) return;
    // The case's count, then its assignments from the row changed.
    m_busy = true;
    // Keeping the case row matters, because FillAssignments reads it back from this grid through
    // its -1.
    m_sheet->CasePage(page).Refill(true);
    m_busy = false;
    FillAssignments(-1, outcome.assignRow);
    m_assign->SetFocus();
}

// ---- 323 ----

CSelectAnyloadDlg::CSelectAnyloadDlg(wxWindow* parent, SelectAnyloadPresenter& presenter)
    : wxDialog(parent, wxID_ANY, U(SelectAnyloadPresenter::kCaption)), m_presenter(presenter) {
    const SelectAnyloadIds& ids = AnyloadIdsOf(presenter.AbutmentWords()).select;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    m_grid = NewListGrid(this, ids.grid, 130, 120);
    body->Add(m_grid, 0, wxEXPAND | wxRIGHT, 7);
    auto* right = new wxBoxSizer(wxVERTICAL);
    m_description = new wxTextCtrl(this, ids.description, wxString(), wxDefaultPosition,
                                   platform::DialogSizeToPixels(*this, 200, 90), wxTE_MULTILINE | wxTE_READONLY);
    right->Add(m_description, 1, wxEXPAND | wxBOTTOM, 7);
    auto* target = new wxBoxSizer(wxHORIZONTAL);
    target->Add(new wxStaticText(this, wxID_ANY, U("計算範囲(&R)")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    m_target = new wxChoice(this, ids.target);
    for (const std::string& item : m_presenter.TargetItems()) m_target->Append(U(item));
    target->Add(m_target, 0, wxALIGN_CENTRE_VERTICAL);
    right->Add(target, 0);
    body->Add(right, 1, wxEXPAND);
    column->Add(body, 1, wxEXPAND | wxALL, 7);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);

    m_target->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { m_presenter.SelectTarget(event.GetSelection()); });
    // Rows reached while the grid is being filled are ignored; later moves update the presenter
    // before the description and target are redrawn from it.
    m_grid->OnCurrentCellChanged([this](int row, int) {
        if (!m_filled) return;
        m_presenter.OnRowChanged(row);
        ShowChoice();
    });
    // Closes as OK without a transfer step, since the presenter already holds the row and target
    // chosen.
    m_grid->OnDoubleClick([this](int, int) { EndModal(wxID_OK); });
}

bool CSelectAnyloadDlg::TransferDataToWindow() {
    SetTitle(U(m_presenter.Caption()));
    m_filled = false;
    ShowLayout(*m_grid, m_presenter.BuildLayout());
    // The callback is still blocked by m_filled, so the first row is reported by hand; ShowChoice
    // needs it to have a description and target to show.
    m_presenter.OnRowChanged(m_grid->GetGridCursorRow(), true);
    ShowChoice();
    m_filled = true;
    m_grid->SetFocus();
    return true;
}

// Neither ChangeValue nor SetSelection sends an event, so showing the target does not come back as
// SelectTarget.
void CSelectAnyloadDlg::ShowChoice() {
    m_description->ChangeValue(U(m_presenter.Description()));
    m_target->SetSelection(m_presenter.TargetSelection());
}

}  // namespace load_dialogs
