/*
 * Builds the windows of two cap-beam sheets: the load-case list embedded in a host dialog, and the
 * property sheet that leads to the bearing reactions of a case. The windows lay out controls and
 * pass events on, while contents and decisions come from the page logic and presenters. The host
 * reaches the embedded sheet through BeamCaseSheetPort, whose factory is registered during static
 * initialisation. In the property sheet, button, double click and Enter all end in the presenter's
 * OpenCase, which is given a runner for the reaction sheet.
 */
#include "pier/ui/sheets/beam/view/beam_case_sheets.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/loads/view/load_grid.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/ui/sheets/beam/view/shoe_sheets.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace pier {

// ---- 荷重ｹｰｽの設定 ----

CPPageBeamCalcCase::CPPageBeamCalcCase(sheets::Sheet& sheet, BeamCaseListPage& logic)
    : sheets::PropertyPage(sheet, logic.Kind()), m_logic(logic) {
    // The controls have this page as parent, and SetSizer hands over the outer sizer with the
    // nested one, so wxWidgets deletes them all and nothing is freed here.
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* count = new wxBoxSizer(wxHORIZONTAL);
    count->Add(new wxStaticText(this, BeamCaseListPage::kCountLabel, U("荷重ケース数")), 0,
               wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    m_count = new wxStaticText(this, BeamCaseListPage::kCount, "0");
    count->Add(m_count, 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(count, 0, wxALL, 5);
    m_grid = load_dialogs::NewListGrid(this, BeamCaseListPage::kGrid, 220, 110);
    column->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    SetSizer(column);
    m_grid->OnCurrentCellChanged([this](int row, int) {
        // FillCaseGrid switches m_notify off while it rebuilds the grid, so cursor moves it causes
        // are not reported as a choice of the user.
        if (m_notify && m_caseSelected) m_caseSelected(m_logic.HoldsCase(row));
    });
    const auto open = [this](int, int) {
        // Double click and Enter share this handler. It does nothing if the logic opens no case or
        // SetHost has not supplied a callback yet.
        if (!m_logic.OpensCase() || !m_openCase) return;
        m_notify = false;
        m_openCase();
        m_notify = true;
    };
    m_grid->OnDoubleClick(open);
    m_grid->OnEnterKey(open);
}

void CPPageBeamCalcCase::FillCaseGrid(int, int, int row) {
    // The rows are few: the whole grid is shown again, whichever rows changed.
    m_notify = false;
    load_dialogs::ShowLayout(*m_grid, m_logic.BuildLayout(), row < 0);
    // Selecting has to follow ShowLayout, which puts the new rows in place. A negative row means
    // that no row is selected here.
    if (row >= 0) load_dialogs::SelectRow(*m_grid, row);
    m_count->SetLabel(m_logic.CountText());
    m_notify = true;
}

void CPPageBeamCalcCase::SetHost(std::function<void()> openCase, std::function<void(bool)> caseSelected) {
    m_openCase = std::move(openCase);
    m_caseSelected = std::move(caseSelected);
}

CPSheetBeamCalcCase::CPSheetBeamCalcCase(wxWindow* parent) : sheets::EmbeddedSheet(parent) {
    for (int kind = 0; kind < 2; ++kind) {
        // The parent window owns the pages; m_pages only points to them. The kind is both the
        // index in m_pages and the order of adding, so page 0 shows kind 0.
        m_pages[static_cast<std::size_t>(kind)] = new CPPageBeamCalcCase(*this, PageLogic(kind));
        AddPage(m_pages[static_cast<std::size_t>(kind)], U(GetBeamLoadDirectionName(kind)));
    }
}

namespace {

// The load-case dialog's view of the sheet.
class BeamCalcCaseSheetPort : public BeamCaseSheetPort {
public:
    // Created with the host as parent, so the host destroys the sheet. The port keeps a plain
    // pointer and must not be used once the host window is gone.
    explicit BeamCalcCaseSheetPort(wxWindow& host) : sheet_(new CPSheetBeamCalcCase(&host)) {}
    sheets::EmbeddedSheet& Sheet() override { return *sheet_; }
    CCalcCaseRootBase& Cases(int page) override { return sheet_->PageLogic(page).OwnCases(); }
    int CurrentRow(int page) const override { return sheet_->CasePage(page).Grid().GetGridCursorRow(); }
    void FillCaseGrid(int page, int first, int last, int row) override {
        sheet_->CasePage(page).FillCaseGrid(first, last, row);
    }
    void SetHost(std::function<void()> openCase, std::function<void(bool)> caseSelected) override {
        // The callbacks are copied, not moved, because both pages need them; a move would leave
        // the second page with empty ones.
        for (int page = 0; page < 2; ++page) sheet_->CasePage(page).SetHost(openCase, caseSelected);
    }

private:
    CPSheetBeamCalcCase* sheet_;  // owned by the host window
};

}  // namespace

// Runs during static initialisation through the constant below, before any window exists. It
// therefore only hands over a function, and the sheet is created when that function is called with
// a host.
void InstallBeamCaseSheet() {
    SetBeamCaseSheetFactory([](wxWindow& host) { return std::make_unique<BeamCalcCaseSheetPort>(host); });
}

namespace {
// The program's load-case dialog embeds the cap-beam case sheet from the start.
[[maybe_unused]] const bool kBeamCaseSheetInstalled = (InstallBeamCaseSheet(), true);
}  // namespace

// ---- 支承反力の設定 ----

CPPageBeamSuperloadCase::CPPageBeamSuperloadCase(sheets::Sheet& sheet, BeamSuperloadCasePagePresenter& presenter,
                                                 BeamSuperloadCasePagePresenter::ReactionSheetRunner runner)
    : sheets::PropertyPage(sheet, presenter.Kind(), presenter), m_presenter(presenter), m_runner(std::move(runner)) {
    using P = BeamSuperloadCasePagePresenter;
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_grid = load_dialogs::NewListGrid(this, P::kGrid, 170, 110);
    column->Add(m_grid, 1, wxEXPAND | wxALL, 5);
    auto* button = new wxButton(this, P::kShowButton, U("表示"));
    column->Add(button, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    SetSizer(column);
    button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenCurrent(); });
    m_grid->OnDoubleClick([this](int, int) { OpenCurrent(); });
    // Enter opens the case of the row, as a double click does (it closed the sheet).
    m_grid->OnEnterKey([this](int, int) { OpenCurrent(); });
    m_grid->OnCurrentCellChanged([this](int, int) { UpdateButton(); });
}

// The grid is filled before UpdateButton, which reads the cursor row from it. The caption set in
// the constructor is replaced by the presenter's.
void CPPageBeamSuperloadCase::AfterOpen() {
    FindWindow(BeamSuperloadCasePagePresenter::kShowButton)->SetLabel(U(m_presenter.ButtonCaption()));
    load_dialogs::ShowLayout(*m_grid, m_presenter.BuildLayout());
    UpdateButton();
}

void CPPageBeamSuperloadCase::UpdateButton() {
    // Whether the button can be used depends on the current row, so this runs after filling and at
    // each move of the cursor.
    FindWindow(BeamSuperloadCasePagePresenter::kShowButton)->Enable(m_presenter.ShowsCase(m_grid->GetGridCursorRow()));
}

void CPPageBeamSuperloadCase::OpenCurrent() {
    // The runner goes along with the row, so the presenter can have the reaction sheet shown
    // without knowing its window class.
    m_presenter.OpenCase(m_grid->GetGridCursorRow(), m_runner);
}

CPSheetBeamSuperloadCase::CPSheetBeamSuperloadCase(wxWindow* parent,
                                                   BeamSuperloadCasePagePresenter::ReactionSheetRunner runner)
    : sheets::PropertySheet(parent, U(BeamSuperloadCaseSheetPresenter::kCaption)) {
    // A caller may supply its own runner, and then no reaction window is opened from here. The
    // default one opens the sheet over this window and returns true only for OK. It captures this,
    // which holds because the pages keeping it are children of this sheet.
    if (!runner) {
        runner = [this](CBeamCalcCaseInfo& clone, int kind, bool editable) {
            return RunShoeSuperloadSheet(this, clone, kind, editable) == wxID_OK;
        };
    }
    for (int kind = 0; kind < 2; ++kind) {
        // Each page takes its own copy of the runner but only a reference to its presenter, which
        // belongs to m_presenter. That object has to stay in place while the pages live.
        m_pages[static_cast<std::size_t>(kind)] = new CPPageBeamSuperloadCase(*this, m_presenter.Page(kind), runner);
        AddPage(m_pages[static_cast<std::size_t>(kind)], U(GetBeamLoadDirectionName(kind)));
    }
    // Comes after the loop, so both pages are already in the sheet when it is set up.
    sheets::SetupPropertySheet(*this, BeamSuperloadCaseSheetPresenter::kWidth, true, true, false);
}

}  // namespace pier
