/*
 * Lets the user pick a candidate cell and hands it to the decision dialog that fits the section.
 * The presenter must be opened before ShowModal, since the constructor only builds controls and
 * TransferDataToWindow fills them from it. Cell moves update the areas, while the next button, a
 * double click and Enter all end in GoOn. That runs the decision dialog modally over this one and
 * either returns to the grid or closes this dialog with the outcome.
 */
#include "common/ui/dialogs/main_bars/view/rebar_select_dlg.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/main_bars/view/main_bar_grid.h"
#include "common/ui/dialogs/main_bars/view/rebar_decide_dlg.h"
#include "common/ui/dialogs/main_bars/view/ring_decide_dlgs.h"
#include "common/ui/dialogs/main_bars/view/select_controls.h"
#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/window_placement.h"
#include "platform/ui/wx_text.h"

#include <memory>

#include <wx/button.h>
#include <wx/sizer.h>

namespace {

// The decision dialog of the chosen shape, run on the chosen candidate: its result and whether the
// user went back to the selection.
template <class Dialog>
int RunDecision(wxWindow* parent, const MainBarProgram& program, const mainbars::RebarSelectPresenter& select,
                bool& wentBack) {
    // A new dialog object is built for each run and opened on the current choice before it is
    // shown. The template relies on every Dialog type offering the same Presenter().Open and
    // Protocol().
    Dialog decide(parent, program);
    decide.Presenter().Open(select.Design(), select.ChosenBar(), select.ChosenGroup(), g_UnitSystem);
    const int result = decide.ShowModal();
    // OK gives false, and so does a cancel with the back flag set; only a non-OK result with the
    // flag clear counts as going back. The flag is read here because decide is destroyed on
    // return.
    wentBack = result != wxID_OK && !decide.Protocol().BackFlag();
    return result;
}

}  // namespace

CRebarSelectDlg::CRebarSelectDlg(wxWindow* parent, const MainBarProgram& program)
    : wxDialog(parent, wxID_ANY, U(kCaption)), m_program(program) {
    const RebarSelectIds& ids = program.ids.select;
    m_grid = new platform::FlexGrid(this, ids.grid);
    m_grid->SetEditable(false);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(m_grid, 1, wxEXPAND | wxALL, 7);
    body->Add(mainbars_view::NewSelectionSide(this, ids, std::string(), m_toggle), 0, wxALL, 7);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body, 1, wxEXPAND);
    column->Add(mainbars_view::NewSelectionButtons(this), 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 5);
    SetSizer(column);

    m_toggle->Bind(wxEVT_BUTTON, &CRebarSelectDlg::OnToggle, this);
    // This handler does not skip the event, so wxDialog's own handling of wxID_OK, which would
    // close the dialog, does not run.
    Bind(wxEVT_BUTTON, &CRebarSelectDlg::OnNext, this, wxID_OK);
    // The handler tests m_ready first, so events raised while the grid is being filled never reach
    // SelectCell. The areas are repainted only when SelectCell returns true.
    m_grid->OnCurrentCellChanged([this](int row, int col) {
        if (m_ready && m_presenter.SelectCell(row, col)) ShowAreas();
    });
    m_grid->OnDoubleClick([this](int row, int col) { OnCellActivated(row, col); });
    m_grid->OnEnterKey([this](int row, int col) { OnCellActivated(row, col); });
}

bool CRebarSelectDlg::TransferDataToWindow() {
    const RebarSelectIds& ids = m_program.ids.select;
    // The unit labels were created with empty markup, since the formats come from the presenter,
    // which is opened only after construction.
    for (const int unit : {ids.asnUnit, ids.asUnit}) shear_view::ShowText(*this, unit, m_presenter.Formats().areaMarkup);
    FillGrid();
    // Fitted to what it shows, and no smaller than that where the screen has the room.
    platform::KeepContentsAsLeastSize(*this);
    Layout();
    return true;
}

void CRebarSelectDlg::FillGrid() {
    // The grid's own events while the cells are written choose nothing.
    m_ready = false;
    mainbars_view::ShowGrid(*m_grid, m_presenter.BuildLayout());
    m_toggle->SetLabel(U(m_presenter.ToggleCaption()));
    m_ready = true;
    // Cell events were ignored during the fill, so the areas are brought up to date once here.
    ShowAreas();
}

void CRebarSelectDlg::ShowAreas() {
    shear_view::ShowText(*this, m_program.ids.select.asn, m_presenter.AsnText());
    shear_view::ShowText(*this, m_program.ids.select.as, m_presenter.AsText());
    // A candidate whose bars would lie closer than their diameter says so over the grid.
    if (m_presenter.Verdict().empty())
        m_grid->UnsetToolTip();
    else
        m_grid->SetToolTip(U(m_presenter.Verdict()));
}

void CRebarSelectDlg::OnToggle(wxCommandEvent&) {
    m_presenter.ToggleDisplay();
    FillGrid();
}

void CRebarSelectDlg::OnCellActivated(int row, int col) {
    // Activating a cell that holds no candidate does nothing, so the decision dialog is not
    // started from it.
    if (!m_presenter.IsCandidateCell(row, col)) return;
    // Chosen explicitly, so that GoOn works on the activated cell whether or not a cell-change
    // event came before.
    m_presenter.SelectCell(row, col);
    ShowAreas();
    GoOn();
}

void CRebarSelectDlg::OnNext(wxCommandEvent&) { GoOn(); }

void CRebarSelectDlg::GoOn() {
    bool wentBack = false;
    int result = wxID_CANCEL;
    switch (m_presenter.Decision()) {
    case mainbars::kDecideOval: result = RunDecision<CRebarDecide346Dlg>(this, m_program, m_presenter, wentBack); break;
    case mainbars::kDecideRounded: result = RunDecision<CRebarDecide347Dlg>(this, m_program, m_presenter, wentBack); break;
    default: result = RunDecision<CRebarDecideDlg>(this, m_program, m_presenter, wentBack); break;
    }
    if (wentBack) return;
    // Every result other than wxID_OK is reduced to wxID_CANCEL, so the opener has just two
    // outcomes to handle.
    fields::EndDialogWith(*this, result == wxID_OK ? wxID_OK : wxID_CANCEL);
}
