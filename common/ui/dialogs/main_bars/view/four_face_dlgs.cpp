/*
 * Runs the selection and the decision of main bars on tabbed sheets with one page per face. The
 * presenters must be opened before ShowModal, because the sheets are made in TransferDataToWindow
 * from the presenter's page count. A page reports to its dialog, the dialog passes this to the
 * presenter, and the texts and button states are then read back from the presenter. The selection
 * hands its chosen cells to a modal decision dialog and lets its presenter judge how that dialog's
 * end affects its own.
 */
#include "common/ui/dialogs/main_bars/view/four_face_dlgs.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/main_bars/view/select_controls.h"
#include "common/ui/dialogs/rebar_detail/view/rebar_detail_dlg.h"
#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/sheets/rebar/view/steel_arrange_sheets.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// An empty static text that holds room for a sheet in the sizer layout. Its id is what PlaceSheet
// later uses to find the rectangle to cover; width and height are dialog units and act as the
// minimum.
wxWindow* NewSheetFrame(wxWindow* parent, int id, int width, int height) {
    auto* frame = new wxStaticText(parent, id, wxString());
    frame->SetMinSize(platform::DialogSizeToPixels(*parent, width, height));
    return frame;
}

// The sheet takes the frame's place once the frame has its size.
void PlaceSheet(wxWindow& host, sheets::EmbeddedSheet& sheet, int frame) {
    host.Fit();
    host.Layout();
    sheets::AttachSheetAsChild(host, sheet);
    sheets::PlaceSheetOverControl(host, sheet, frame);
}

}  // namespace

// ---- selection ----

CRebarSelectRectDlg::CRebarSelectRectDlg(wxWindow* parent, const MainBarProgram& program)
    : wxDialog(parent, wxID_ANY, U(kCaption)), m_program(program) {
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(NewSheetFrame(this, program.sheetFrame, 250, 150), 1, wxEXPAND | wxALL, 7);
    body->Add(mainbars_view::NewSelectionSide(this, program.ids.select, std::string(), m_toggle), 0, wxALL, 7);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body, 1, wxEXPAND);
    column->Add(mainbars_view::NewSelectionButtons(this), 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 5);
    SetSizer(column);
    // m_toggle is null until NewSelectionSide has filled it in, so this binding has to follow that
    // call.
    m_toggle->Bind(wxEVT_BUTTON, &CRebarSelectRectDlg::OnToggle, this);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GoOn(); }, wxID_OK);
}

bool CRebarSelectRectDlg::TransferDataToWindow() {
    const RebarSelectIds& ids = m_program.ids.select;
    for (const int unit : {ids.asnUnit, ids.asUnit}) shear_view::ShowText(*this, unit, m_presenter.Formats().areaMarkup);
    // The sheet is made here and not in the constructor, since the presenter is opened between the
    // two. The null test keeps a second transfer from making another sheet; the window belongs to
    // the dialog, which destroys it with its children.
    if (m_sheet == nullptr) {
        m_sheet = new CSteelSelectSheet(this, m_presenter.PageCount(), m_program.pages);
        for (int page = 0; page < m_presenter.PageCount(); ++page) {
            SteelSelectPageLogic& logic = m_sheet->SelectLogic(page);
            m_presenter.SetUpPage(page, logic);
            // Attached after SetUpPage, so that filling the page does not report back through this
            // dialog.
            logic.SetNotify([this](int tab, bool) { OnPageReport(tab); });
            sheets::SetPageCaption(*m_sheet, page, m_presenter.TabCaption(page));
        }
        PlaceSheet(*this, *m_sheet, m_program.sheetFrame);
    }
    m_toggle->SetLabel(U(m_presenter.ToggleCaption()));
    // A negative active page is raised to 0. On a sheet without pages OnPageReport then refuses 0
    // as well, because 0 >= PageCount().
    OnPageReport(std::max(m_sheet->ActivePage(), 0));
    Fit();
    Layout();
    return true;
}

// Takes the cell from the page's logic, not from the report, so it also serves the first display,
// when no page has reported. The areas shown belong to the page passed in last.
void CRebarSelectRectDlg::OnPageReport(int page) {
    if (m_sheet == nullptr || page < 0 || page >= m_sheet->PageCount()) return;
    const SteelSelectPageLogic& logic = m_sheet->SelectLogic(page);
    m_presenter.OnPageReport(page, logic.GetSelectedRow(), logic.GetSelectedCol());
    const RebarSelectIds& ids = m_program.ids.select;
    shear_view::ShowText(*this, ids.asn, m_presenter.AsnText());
    shear_view::ShowText(*this, ids.as, m_presenter.AsText());
}

void CRebarSelectRectDlg::OnToggle(wxCommandEvent&) {
    m_presenter.ToggleDisplay();
    // The active page is noted before the grids are filled again and activated afterwards, which
    // keeps the user on the same tab. The new mode must be in the pages' logic before FillBarGrids
    // runs.
    const int active = m_sheet->ActivePage();
    for (int page = 0; page < m_sheet->PageCount(); ++page) m_sheet->SelectLogic(page).m_nDisplayMode = m_presenter.DisplayMode();
    m_sheet->FillBarGrids();
    if (active >= 0) m_sheet->ActivatePage(active);
    m_toggle->SetLabel(U(m_presenter.ToggleCaption()));
}

// Collects the cells in page order, so chosen[2] belongs to page 2; the decision presenter
// receives no other page number with them.
void CRebarSelectRectDlg::GoOn() {
    std::vector<mainbars::ChosenCell> chosen;
    for (int page = 0; page < m_sheet->PageCount(); ++page) {
        const SteelSelectPageLogic& logic = m_sheet->SelectLogic(page);
        chosen.push_back({logic.GetSelectedRow(), logic.GetSelectedCol()});
    }
    CRebarDecideRectDlg decide(this, m_program);
    decide.Presenter().Open(m_presenter.Design(), chosen, g_UnitSystem);
    const int result = decide.ShowModal();
    // The result code alone is not enough, since the decision dialog ends with wxID_CANCEL both
    // from Back and from Cancel. The flag is read while the dialog object still exists.
    const auto next = m_presenter.DecisionEnded(result == wxID_OK, decide.Protocol().BackFlag());
    if (next == mainbars::FourFaceSelectPresenter::Next::Stay) return;
    fields::EndDialogWith(*this, next == mainbars::FourFaceSelectPresenter::Next::EndOk ? wxID_OK : wxID_CANCEL);
}

// ---- decision ----

namespace {

// A free function, because the ids are needed before the base class is constructed. It starts from
// the two-face ids, sets those without a control in this dialog to -1 and puts the sheet frame in
// the place of the grid. The base keeps its own copy of the result.
RebarDecideIds FourFaceDecideIds(const MainBarProgram& program) {
    RebarDecideIds ids = program.ids.decidePair;
    ids.mode = -1;
    ids.grid = program.sheetFrame;
    ids.grid2 = -1;
    ids.focus1 = -1;
    ids.focus2 = -1;
    return ids;
}

}  // namespace

CRebarDecideRectDlg::CRebarDecideRectDlg(wxWindow* parent, const MainBarProgram& program)
    : CRebarDecideBaseDlg(parent, FourFaceDecideIds(program), program) {
    auto* grids = new wxBoxSizer(wxVERTICAL);
    grids->Add(NewSheetFrame(this, program.sheetFrame, 230, 110), 1, wxEXPAND | wxBOTTOM, 4);
    auto* detail = new wxBoxSizer(wxHORIZONTAL);
    detail->Add(new wxButton(this, kFourFaceDetailButton, U("配筋詳細(&S)...")), 0, wxRIGHT, 4);
    detail->Add(new wxButton(this, kFourFaceDeleteDetailButton, U("詳細配筋削除(&R)")), 0);
    grids->Add(detail, 0, wxTOP, 2);
    // The null mode button leaves that place in the frame out. The buttons made above are bound on
    // the dialog, which works because button events travel up to the parent window.
    BuildFrame(grids, nullptr, {"※doは、ｺﾝｸﾘｰﾄ表面から鉄筋図心までの距離"});
    Bind(wxEVT_BUTTON, &CRebarDecideRectDlg::OnDetail, this, kFourFaceDetailButton);
    Bind(wxEVT_BUTTON, &CRebarDecideRectDlg::OnDeleteDetail, this, kFourFaceDeleteDetailButton);
}

// The sheet has to be in place before the base version runs, since that calls ShowValues and then
// fits the dialog to its contents.
bool CRebarDecideRectDlg::TransferDataToWindow() {
    if (m_sheet == nullptr) {
        m_sheet = new CSteelDecideSheet(this, m_presenter.PageCount(), Program().pages);
        for (int page = 0; page < m_presenter.PageCount(); ++page) {
            SteelDecidePageLogic& logic = m_sheet->DecideLogic(page);
            m_presenter.SetUpPage(page, logic);
            logic.SetNotify([this](int tab, bool changed) {
                // The presenter is told first, because ShowValues and UpdateOk read their state
                // from it.
                m_presenter.OnPageNotify(tab, changed);
                ShowValues();
                UpdateOk();
            });
            sheets::SetPageCaption(*m_sheet, page, m_presenter.TabCaption(page));
        }
        PlaceSheet(*this, *m_sheet, Program().sheetFrame);
        // The page in front is the active one.
        if (m_sheet->PageCount() > 0) m_presenter.OnPageNotify(std::max(m_sheet->ActivePage(), 0), false);
    }
    return CRebarDecideBaseDlg::TransferDataToWindow();
}

void CRebarDecideRectDlg::ShowValues() {
    ShowTotals(m_presenter.Texts(), m_presenter.SectionText());
    if (wxWindow* button = FindWindow(kFourFaceDetailButton)) button->Enable(m_presenter.DetailEnabled());
    if (wxWindow* button = FindWindow(kFourFaceDeleteDetailButton)) button->Enable(m_presenter.DeleteDetailEnabled());
}

// Gives false while there is no sheet, so a check or an OK cannot go through before the pages
// exist.
bool CRebarDecideRectDlg::ApplyPages() { return m_sheet != nullptr && m_sheet->ApplyPages(true); }

// The presenter gets the applying of the pages as a callback, so it decides when the edits are
// taken over during the check.
bool CRebarDecideRectDlg::RunCheck(mainbars::CheckResultViewer& viewer) {
    return m_presenter.Check(viewer, [this] { return ApplyPages(); });
}

// A page that refuses its contents makes this false; the base then neither accepts nor closes.
bool CRebarDecideRectDlg::BeforeOk() { return ApplyPages(); }

// Hands the presenter two steps: applying the pages, and running the detail dialog, which counts
// as confirmed only on wxID_OK. The program's ids are set before that dialog is constructed from
// the detail presenter. The values are shown again whichever way it ended.
void CRebarDecideRectDlg::OnDetail(wxCommandEvent&) {
    m_presenter.Detail([this] { return ApplyPages(); },
                       [this](rebardetail::RebarDetailPresenter& detail) {
                           detail.SetProgram(Program().detail);
                           rebardetail::CRebarDetailDlg dialog(this, detail);
                           return dialog.ShowModal() == wxID_OK;
                       });
    ShowValues();
    UpdateOk();
}

void CRebarDecideRectDlg::OnDeleteDetail(wxCommandEvent&) {
    m_presenter.DeleteDetail();
    ShowValues();
    UpdateOk();
}

// The dialog kind is not looked at, as the number of pages comes from the presenter opened on the
// design. The parameter is there to fit MainBarChooser::FourFaceSelection.
int RunFourFaceSelection(int, CRcArrangeDesign& design, const MainBarProgram& program) {
    CRebarSelectRectDlg dialog(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, program);
    dialog.Presenter().Open(&design, g_UnitSystem);
    return dialog.ShowModal() == wxID_OK ? 1 : 0;
}
