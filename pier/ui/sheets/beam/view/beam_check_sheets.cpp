/*
 * Builds the cap beam's check sheet, one page per side, and opens the result windows those pages
 * ask for. A page shows a drawing of its side and, for two directions, a run button, a verdict and
 * a bars button. Clicks go to the page's BeamCheckPageLogic, and after a run or a change of the
 * corbel box the page reads the new state back through ShowStatus. BeamCheckWindowsView fills the
 * result windows with pointers to the caller's data and shows them modally, so that data has to
 * stay alive until the call returns.
 */
#include "pier/ui/sheets/beam/view/beam_check_sheets.h"

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/ui/dialogs/shear/view/shear_stirrup_dlg.h"
#include "common/ui/dialogs/shear/view/stirrup_select_dlg.h"
#include "common/ui/dialogs/shear/view/stirrup_view_dlg.h"
#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "common/ui/results/view/bending_result_sheets.h"
#include "common/ui/results/view/steel_arrange_sheet.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "common/ui/sheets/view/verdict_label.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/ui/dialogs/footing/stirrup_confirmation.h"
#include "pier/ui/results/beam/view/beam_shear_table_dlgs.h"
#include "pier/ui/results/beam/view/shear_position_select_dlg.h"
#include "pier/ui/results/member/view/beam_result_sheets.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>

namespace pier {

namespace check_sheets {

using P = BeamCheckPageLogic;

// Direction 0 is the vertical one and any other value the horizontal one, the same split as
// CPPageBeamCheck::Index makes.
const char* RunCaption(int direction) { return direction == 0 ? "鉛直方向..." : "水平方向..."; }

// The main bars of one face (the one-face display of the beam's bending section).
class CMainBarArrangeSheet : public results::ResultSheet {
public:
    static constexpr int kWidth = 430;
    // Borrows the caption of CPSheetDispSteelArrange but carries a single page, whereas
    // ShowFacePairBars fills two pages of that other sheet.
    explicit CMainBarArrangeSheet(wxWindow* parent) : results::ResultSheet(parent, CPSheetDispSteelArrange::kCaption) {
        page_ = &AddResultPage<CPPageDispSteelArrange>("配筋", 0);
        FinishResultSheet(0, kWidth, nullptr);
    }
    CPPageDispSteelArrange& FacePage() const { return *page_; }

private:
    CPPageDispSteelArrange* page_ = nullptr;  // owned by the tab control
};

// Stores the addresses of the root, the names and the member in the pages, so all three must
// outlive the sheet's ShowModal. singleFace reaches the moment page as m_nNoCompressionBars = 1,
// and the member goes to the Asmin page alone.
void FillBending(CPPageDispMomentResult& moment, CPPageDispAsminResult& asmin, const CRcMember& member,
                 const CPierBeamMomentRoot& root, const std::vector<std::string>& names, bool singleFace) {
    moment.m_pResultRoot = &root;
    moment.m_pCaseNames = &names;
    moment.m_nNoCompressionBars = singleFace ? 1 : 0;
    asmin.m_pResultRoot = &root;
    asmin.m_pCaseNames = &names;
    asmin.m_pMember = &member;
}

}  // namespace check_sheets


// ---- a side's page ----

CPPageBeamCheck::CPPageBeamCheck(sheets::Sheet& sheet, int index, BeamCheckPageLogic& logic)
    : sheets::PropertyPage(sheet, index, logic), m_logic(logic) {
    using namespace check_sheets;
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The callback asks the logic for SideView() whenever it runs instead of keeping a picture, so
    // a Refresh of the panel is enough to bring the drawing up to date.
    m_figure = new figureframe::FigureFramePanel(
        this, P::kFrame, ConvertDialogToPixels(wxSize(250, 100)),
        [this](graphics::DrawingSurface& surface, int width, int height) {
            DrawBeamSideView(surface, m_logic.SideView(), width, height);
        });
    column->Add(m_figure, 1, wxEXPAND | wxALL, 6);
    // On a shear page m_corbel stays null, and AfterOpen relies on that to tell the two kinds of
    // page apart.
    if (!logic.IsShearPage()) {
        m_corbel = new wxCheckBox(this, P::kCorbel, U(BeamMomentCheckPage::kCorbelCaption));
        m_corbel->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnCorbel(); });
        column->Add(m_corbel, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
    }
    // Three columns: run button, verdict, bars button. Column 1, the verdict, takes the spare
    // width.
    auto* rows = new wxFlexGridSizer(3, 6, 8);
    rows->AddGrowableCol(1);
    for (int direction = 0; direction < 2; ++direction) {
        const std::size_t d = Index(direction);
        m_run[d] = new wxButton(this, P::RunButton(direction), U(RunCaption(direction)));
        m_verdict[d] = new VerdictLabel(this, P::ResultStatic(direction), "-");
        m_verdict[d]->SetWindowStyle(m_verdict[d]->GetWindowStyle() | wxBORDER_SUNKEN);
        m_verdict[d]->SetMinSize(ConvertDialogToPixels(wxSize(60, 12)));
        m_bars[d] = new wxButton(this, P::BarsButton(direction), U(P::kBarsCaption));
        rows->Add(m_run[d], 0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(m_verdict[d], 1, wxEXPAND | wxALIGN_CENTRE_VERTICAL);
        rows->Add(m_bars[d], 0, wxALIGN_CENTRE_VERTICAL);
        // direction is captured by value because the loop variable is gone by the time a button is
        // clicked. The run goes through OnRun, which refreshes the page, while the bars button
        // calls the logic directly and leaves the verdicts as they stand.
        m_run[d]->Bind(wxEVT_BUTTON, [this, direction](wxCommandEvent&) { OnRun(direction); });
        m_bars[d]->Bind(wxEVT_BUTTON, [this, direction](wxCommandEvent&) { m_logic.OnBars(direction); });
    }
    column->Add(rows, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(column);
}

// The logic's data arrives through the presenter's CopyIn, after the constructor has built the
// controls, so the corbel box and the statuses are filled here and not there.
void CPPageBeamCheck::AfterOpen() {
    if (m_corbel != nullptr) {
        // The cast holds because the box was created for a page whose logic is not a shear page.
        // Code that creates m_corbel under another condition would break it, here and in OnCorbel.
        auto& moment = static_cast<BeamMomentCheckPage&>(m_logic);
        m_corbel->Show(moment.ShowsCorbelBox());
        m_corbel->SetValue(moment.CorbelBox());
    }
    ShowStatus();
}

// Reads both directions again whichever one changed, so an action in one direction that alters the
// other's verdict or buttons shows at once. The figure is redrawn for the same reason.
void CPPageBeamCheck::ShowStatus() {
    for (int direction = 0; direction < 2; ++direction) {
        const BeamCheckPageLogic::Status status = m_logic.StatusOf(direction);
        const std::size_t d = Index(direction);
        m_run[d]->Enable(status.runEnabled);
        m_verdict[d]->SetLabel(U(status.text));
        m_bars[d]->Enable(status.barsEnabled);
    }
    m_figure->Refresh();
}

void CPPageBeamCheck::OnRun(int direction) {
    // The status is read after the logic has returned; read earlier, it would still give the state
    // before the run.
    m_logic.OnRun(direction);
    ShowStatus();
}

void CPPageBeamCheck::OnCorbel() {
    // The tick goes into the logic first, since ShowStatus takes the buttons, the verdicts and the
    // drawing from there.
    static_cast<BeamMomentCheckPage&>(m_logic).SetCorbelBox(m_corbel->GetValue());
    ShowStatus();
}

// ---- the sheet ----

CPSheetBeamCheck::CPSheetBeamCheck(wxWindow* parent, bool shear)
    : sheets::PropertySheet(parent, U(shear ? BeamCheckSheetPresenter::kShearCaption
                                            : BeamCheckSheetPresenter::kMomentCaption)),
      m_presenter(shear) {
    for (int side = 0; side < 2; ++side) {
        // The page keeps a reference to the presenter's logic for this side, which exists already
        // because m_presenter is built in the initialiser list. The side number also serves as
        // page index, so page 0 is side 0.
        m_pages[static_cast<std::size_t>(side)] = new CPPageBeamCheck(*this, side, m_presenter.Page(side));
        AddPage(m_pages[static_cast<std::size_t>(side)], U(GetBeamOptionName(side)));
    }
    sheets::SetupPropertySheet(*this, BeamCheckSheetPresenter::kWidth, true, true, false);
}

// ---- the windows ----

void BeamCheckWindowsView::ShowMomentResults(const MomentResults& request) {
    using namespace check_sheets;
    // A request without a beam or case names, or one whose side and direction have no moment root,
    // opens nothing and reports nothing to the caller.
    if (request.beam == nullptr || request.caseNames == nullptr) return;
    const CPierBeamInfo& beam = *request.beam;
    const CPierBeamMomentRoot* root = beam.GetMomentRoot(request.side, request.direction);
    if (root == nullptr) return;
    const std::vector<std::string>& names = *request.caseNames;
    switch (request.sheet) {
    case MomentSheet::AsminLevel2Beam: {
        CPSheetDispAsminLevel2Beam sheet(m_parent);
        // The single-face display is fixed here; request.singleFace counts in the AsminBeam case
        // alone.
        FillBending(sheet.MomentPage(), sheet.AsminPage(), beam.m_member, *root, names, true);
        sheet.Level2Page().m_pPosition = root;
        // The Level 2 titles come from the beam's yield data, not from request.caseNames, which
        // serves the other two pages.
        for (const std::string& title : beam.m_yieldInfo.m_strCaseName) sheet.Level2Page().m_caseNames.push_back(title);
        sheet.ShowModal();
        return;
    }
    case MomentSheet::CorbelType1:
    case MomentSheet::CorbelType2: {
        // Both corbel sheets are handled through their common base, which gives access to the
        // corbel and Asmin pages. The moment page is reached through the type 2 class, so it has
        // to be filled before the pointer moves into the base pointer and `two` becomes empty.
        std::unique_ptr<CPSheetDispCorbelResultBase> sheet;
        if (request.sheet == MomentSheet::CorbelType1) {
            sheet = std::make_unique<CPSheetDispCorbelResultType1>(m_parent);
        } else {
            auto two = std::make_unique<CPSheetDispCorbelResultType2>(m_parent);
            FillBending(two->MomentPage(), two->AsminPage(), beam.m_member, *root, names, true);
            sheet = std::move(two);
        }
        sheet->CorbelPage().m_pResultRoot = root;
        sheet->CorbelPage().m_pCaseNames = &names;
        // Any nonzero rule is reduced to 1: a rule of 0 gives 0, a rule of 1 or 2 gives 1.
        sheet->CorbelPage().m_nLeverArmByHeight = beam.m_nCorbelRule != 0 ? 1 : 0;
        // For type 1 this is where the Asmin page gets its data. For type 2 it stores the same
        // three pointers that FillBending has already set.
        sheet->AsminPage().m_pResultRoot = root;
        sheet->AsminPage().m_pCaseNames = &names;
        sheet->AsminPage().m_pMember = &beam.m_member;
        sheet->ShowModal();
        return;
    }
    case MomentSheet::AsminBeam: {
        CPSheetDispAsminBeam sheet(m_parent);
        FillBending(sheet.MomentPage(), sheet.AsminPage(), beam.m_member, *root, names, request.singleFace);
        sheet.ShowModal();
        return;
    }
    }
}

void BeamCheckWindowsView::ShowMainBars(const CRcBase& section) {
    check_sheets::CMainBarArrangeSheet sheet(m_parent);
    // The page points at the caller's section, which must stay valid until the modal sheet has
    // closed.
    sheet.FacePage().m_pSection = &section;
    sheet.ShowModal();
}

void BeamCheckWindowsView::ShowFacePairBars(const CRcBase& section) {
    CPSheetDispSteelArrange sheet(m_parent);
    // Both pages get the same section; they differ by their face number, not by their data.
    for (int face = 0; face < 2; ++face) sheet.FacePage(face).m_pSection = &section;
    sheet.ShowModal();
}

int BeamCheckWindowsView::ConfirmStirrups(calc::StirrupChoice& choice, bool& arranged) {
    // Both dialogs are created up front, but ConfirmFootingShearStirrups decides through the two
    // callbacks whether and when either is shown; a callback gives true for OK. The selection is a
    // child of the requirement dialog and is declared after it, so it is destroyed first.
    CShearStirrupDlg requirement(m_parent);
    CStirrupSelectDlg selection(&requirement);
    const int answer = ConfirmFootingShearStirrups(
        choice, requirement.Presenter(), selection.Presenter(), g_UnitSystem,
        [&requirement] { return requirement.ShowModal() == wxID_OK; },
        [&selection] { return selection.ShowModal() == wxID_OK; });
    // arranged is written for every answer: with answer 1 it follows the presenter, and with any
    // other answer it becomes false even if the dialog had bars arranged.
    arranged = answer == 1 && requirement.Presenter().Arranged();
    return answer;
}

int BeamCheckWindowsView::SelectShearPosition(const CPierBeamShearRoot& root) {
    CShearPositionSelectDlg dialog(m_parent);
    dialog.Presenter().CopyIn(root, 0);
    // -1 stands for a dialog left without OK, so a caller has to test for it before using the
    // result as a position.
    if (dialog.ShowModal() != wxID_OK) return -1;
    return dialog.Presenter().Selection();
}

void BeamCheckWindowsView::ShowShearResults(const ShearResults& request) {
    if (request.position == nullptr || request.beam == nullptr) return;
    const CPierBeamShearPosition& position = *request.position;
    // Serves both table dialogs through their common base. request.deepBeam is used here and has
    // no effect on the two horizontal sheets.
    const auto fillTable = [&](CBeamShearTableDlgBase& dialog) {
        dialog.m_nDeepBeam = request.deepBeam;
        dialog.m_pPosition = &position;
        dialog.m_nLoadState = -1;
        dialog.m_pCaseNames = request.caseNames;
        dialog.ShowModal();
    };
    // Generic because the two horizontal sheets are passed as their own types; a sheet fits if it
    // has a ShearPage and a Level2Page with these fields. The Level 2 titles again come from the
    // beam's yield data.
    const auto fillSheet = [&](auto& sheet) {
        sheet.ShearPage().m_pPosition = &position;
        sheet.ShearPage().m_pCaseNames = request.caseNames;
        sheet.Level2Page().m_pPosition = &position;
        for (const std::string& title : request.beam->m_yieldInfo.m_strCaseName)
            sheet.Level2Page().m_caseNames.push_back(title);
        sheet.ShowModal();
    };
    switch (request.table) {
    case ShearTable::Table739: {
        CBeamShearTableDlg dialog(m_parent);
        fillTable(dialog);
        return;
    }
    case ShearTable::Table749: {
        CBeamShearTableReducedDlg dialog(m_parent);
        fillTable(dialog);
        return;
    }
    case ShearTable::Horizontal: {
        CPSheetDispBeamShearHorizont sheet(m_parent);
        fillSheet(sheet);
        return;
    }
    case ShearTable::HorizontalH8: {
        CPSheetDispBeamShearHorizontH8 sheet(m_parent);
        fillSheet(sheet);
        return;
    }
    }
}

void BeamCheckWindowsView::ShowStirrups(const CRcShearStArrInfo& stirrups) {
    CStirrupViewDlg dialog(m_parent);
    // The presenter takes the stirrups and the program's current unit system before the dialog
    // opens.
    dialog.Presenter().Show(stirrups, g_UnitSystem);
    dialog.ShowModal();
}

}  // namespace pier
