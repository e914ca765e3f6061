/*
 * Runs the load-case list: a sheet with one page per direction, and buttons that add, modify or
 * delete a case. A button passes the active page and its current row to the list logic; the
 * outcome says whether the page must be filled again and which row becomes current. Pages report
 * selection and open requests through the callbacks given to SetHost, and the dialog enables its
 * buttons accordingly. A page's m_filled flag silences these reports while its rows are being
 * rebuilt, so whoever refills a page updates the buttons afterwards.
 */
#include "common/ui/dialogs/loads/view/case_list_dlg.h"

#include "common/model/text/name_tables.h"
#include "common/ui/dialogs/loads/view/calc_case_item_dlg.h"
#include "common/ui/dialogs/loads/view/load_grid.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace load_dialogs {

// The edited values are written to the case only after OK; Cancel returns false before CopyOut.
bool DialogCaseItemEditor::EditCase(CTarvoCalcCaseBase& calcCase, int page, int mode) {
    CCalcCaseItemDlg dialog(parent_, variant_);
    dialog.Presenter().CopyIn(calcCase, mode, page);
    if (dialog.ShowModal() != wxID_OK) return false;
    dialog.Presenter().CopyOut(calcCase);
    return true;
}

// ---- the list dialog ----

CaseListDialog::CaseListDialog(wxWindow* parent, CaseListLogic::NewCase newCase, const CaseItemVariant& variant,
                               const CaseListIds& ids)
    : PresenterFirst(std::move(newCase), ListRules{}, ids.headerRows),
      fields::FieldDialog(parent, U(kCaption), m_presenter.Fields()), m_ids(ids),
      m_editor(std::make_unique<DialogCaseItemEditor>(this, variant)) {}

void CaseListDialog::LayOut(sheets::EmbeddedSheet& sheet, int sheetWidth, int sheetHeight) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    // An empty text that only reserves room, its size given in dialog units. The sheet is not in
    // the sizer but is laid over this control by its id.
    auto* frame = new wxStaticText(this, m_ids.frame, wxString());
    frame->SetMinSize(platform::DialogSizeToPixels(*this, sheetWidth, sheetHeight));
    column->Add(frame, 1, wxEXPAND | wxALL, 7);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, m_ids.add, U("追加(&A)...")), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, m_ids.modify, U("修正(&E)...")), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, m_ids.remove, U("削除(&D)")), 0, wxRIGHT, 4);
    buttons->AddStretchSpacer();
    buttons->Add(fields::NewOkCancelRow(this));
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    SetSizerAndFit(column);
    // The frame has its place and size before the sheet takes them.
    Layout();
    sheets::AttachSheetAsChild(*this, sheet);
    sheets::PlaceSheetOverControl(*this, sheet, m_ids.frame);
    Fit();

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The page is read once, so the outcome is applied to the same page the case was added to.
        const int page = ActivePage();
        Apply(page, m_presenter.Add(page, CurrentRow(page), *m_editor));
    }, m_ids.add);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOpenCase(); }, m_ids.modify);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        const int page = ActivePage();
        Apply(page, m_presenter.Delete(page, CurrentRow(page)));
    }, m_ids.remove);
}

void CaseListDialog::OnOpenCase() {
    const int page = ActivePage();
    Apply(page, m_presenter.Modify(page, CurrentRow(page), *m_editor));
}

// A refill does not report the row it makes current, so the buttons are updated here in any case;
// after deleting the last case they would otherwise stay as they were.
void CaseListDialog::Apply(int page, const CaseListLogic::Outcome& outcome) {
    if (outcome.changed) RefillPage(page, outcome.currentRow);
    UpdateButtons();
}

void CaseListDialog::OnCaseSelected(bool holdsCase) {
    // Without this setting Modify and Delete keep their state whatever row is current.
    if (!m_ids.buttonsFollowCase) return;
    FindWindow(m_ids.modify)->Enable(holdsCase);
    FindWindow(m_ids.remove)->Enable(holdsCase);
}

void CaseListDialog::UpdateButtons() {
    const int page = ActivePage();
    // A negative page counts as holding no case, and the row is then not asked for.
    OnCaseSelected(page >= 0 && m_presenter.HoldsCase(page, CurrentRow(page)));
}

// ---- a direction page ----

CDataCalcCasePG1::CDataCalcCasePG1(sheets::Sheet& sheet, int index, CalcCasePage& logic)
    : sheets::PropertyPage(sheet, index), m_logic(logic) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* count = new wxBoxSizer(wxHORIZONTAL);
    count->Add(new wxStaticText(this, wxID_ANY, U("荷重ケース数")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    m_count = new wxStaticText(this, logic.Ids().count, "0", wxDefaultPosition,
                               platform::DialogSizeToPixels(*this, 24, 10), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    count->Add(m_count, 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(count, 0, wxALL, 5);
    m_grid = NewListGrid(this, logic.Ids().grid, 240, 110);
    column->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    SetSizer(column);

    // Filling the grid may also move the current cell; m_filled keeps those moves from reaching
    // the host.
    m_grid->OnCurrentCellChanged([this](int row, int) {
        if (m_filled) TellSelection(row);
    });
    const auto open = [this](int, int) {
        if (m_logic.IsExternal() || !m_openCase) return;
        // Cell changes while the host edits the case are not reported. The flag is raised again
        // afterwards because after a cancelled edit no Refill runs to do it.
        m_filled = false;
        m_openCase();
        m_filled = true;
    };
    m_grid->OnDoubleClick(open);
    m_grid->OnEnterKey(open);
}

void CDataCalcCasePG1::SetHost(std::function<void(bool)> caseSelected, std::function<void()> openCase) {
    m_caseSelected = std::move(caseSelected);
    m_openCase = std::move(openCase);
}

// The rows are laid out before one is selected, since the wanted row may exist only in the new
// layout. A row of -1 skips the selection and keeps what ShowLayout made current.
void CDataCalcCasePG1::Refill(int row) {
    m_filled = false;
    ShowLayout(*m_grid, m_logic.BuildLayout());
    if (row >= 0) SelectRow(*m_grid, row);
    m_count->SetLabel(U(m_logic.CountText()));
    m_filled = true;
}

void CDataCalcCasePG1::TellSelection(int row) {
    if (m_caseSelected && !m_logic.IsExternal()) m_caseSelected(m_logic.HoldsCase(row));
}

// Both pages share the dialog's buttons, so the page coming to the front reports its own current
// row. Before its first Refill it stays silent.
void CDataCalcCasePG1::OnSetActive() {
    if (m_filled) TellSelection(m_grid->GetGridCursorRow());
}

CDataCalcCasePropSheet::CDataCalcCasePropSheet(wxWindow* parent, std::array<CalcCasePage, 2>& pages)
    : sheets::EmbeddedSheet(parent) {
    for (int i = 0; i < 2; ++i) {
        // The page keeps a reference to its element of the array, which must therefore outlive the
        // sheet. CasePage casts without a check, so no other page type may be added here.
        AddPage(new CDataCalcCasePG1(*this, i, pages[static_cast<std::size_t>(i)]), U(GetDirectionName(i, 1)));
    }
}

// ---- 266 ----

CCalcCaseListDlg::CCalcCaseListDlg(wxWindow* parent, CaseListLogic::NewCase newCase, const CaseItemVariant& variant,
                                   const CaseListIds& ids)
    : CaseListDialog(parent, std::move(newCase), variant, ids), m_pages{CalcCasePage(0, ids), CalcCasePage(1, ids)} {
    // Done in the body because the base class, and the logic with it, is constructed before
    // m_pages.
    Logic().SetLists(m_pages[0].Cases(), m_pages[1].Cases());
    m_sheet = new CDataCalcCasePropSheet(this, m_pages);
    for (int i = 0; i < 2; ++i) {
        sheets::SetPageCaption(*m_sheet, i, GetDirectionName(i, 1));
        m_sheet->CasePage(i).SetHost([this](bool holds) { OnCaseSelected(holds); }, [this] { OnOpenCase(); });
    }
    LayOut(*m_sheet, 300, 150);
}

bool CCalcCaseListDlg::TransferDataToWindow() {
    // The opener puts the cases in after construction, so this is the first time the pages can
    // show them.
    for (int i = 0; i < 2; ++i) m_sheet->CasePage(i).Refill(-1);
    OpenFields();
    UpdateButtons();
    m_sheet->CasePage(ActivePage()).Grid().SetFocus();
    return true;
}

// Anything other than 1, a negative answer included, counts as page 0, so the result can always
// index the two pages.
int CCalcCaseListDlg::ActivePage() const { return m_sheet->ActivePage() == 1 ? 1 : 0; }

int CCalcCaseListDlg::CurrentRow(int page) const { return m_sheet->CasePage(page).Grid().GetGridCursorRow(); }

void CCalcCaseListDlg::RefillPage(int page, int row) { m_sheet->CasePage(page).Refill(row); }

}  // namespace load_dialogs
