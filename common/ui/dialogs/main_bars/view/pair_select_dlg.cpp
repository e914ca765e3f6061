/*
 * Offers the candidates of two sides in two read-only grids and passes one chosen cell per side to
 * the decision dialog. Moving in a grid or giving it the focus goes through OnSideCell, where the
 * presenter records the cell and the labels and areas follow. The presenter must be opened before
 * ShowModal, as the grids are first filled in TransferDataToWindow. Double click and Enter choose
 * a cell and go on in one step.
 */
#include "common/ui/dialogs/main_bars/view/pair_select_dlg.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/main_bars/view/main_bar_grid.h"
#include "common/ui/dialogs/main_bars/view/pair_decide_dlg.h"
#include "common/ui/dialogs/main_bars/view/select_controls.h"
#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/window_placement.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
const wxColour kActiveLabel(255, 255, 0);
}

CRebarSelect720Dlg::CRebarSelect720Dlg(wxWindow* parent, const MainBarProgram& program)
    : wxDialog(parent, wxID_ANY, U(kCaption)), m_program(program) {
    const PairSelectIds& ids = program.ids.pairSelect;
    auto* grids = new wxBoxSizer(wxVERTICAL);
    for (int side = 0; side < 2; ++side) {
        auto* label = new wxStaticText(this, side == 0 ? ids.label1 : ids.label2, wxString(), wxDefaultPosition,
                                       wxDefaultSize, wxST_NO_AUTORESIZE);
        auto* grid = new platform::FlexGrid(this, side == 0 ? ids.common.grid : ids.grid2);
        grid->SetEditable(false);
        // The callbacks are set before the grids have contents, so they can also run while
        // FillGrids writes them; its SetReady calls are there for that.
        grid->OnCurrentCellChanged([this, side](int row, int col) { OnSideCell(side, row, col); });
        grid->OnDoubleClick([this, side](int row, int col) { OnCellActivated(side, row, col); });
        grid->OnEnterKey([this, side](int row, int col) { OnCellActivated(side, row, col); });
        // A grid that takes the focus makes its side the active one (its focus command).
        grid->Bind(wxEVT_CHILD_FOCUS, [this, side, grid](wxChildFocusEvent& event) {
            event.Skip();
            // Focus alone does not change the current cell, so the grid's present cell is reported
            // as if the user had just moved to it.
            OnSideCell(side, grid->CurrentRow(), grid->CurrentCol());
        });
        grids->Add(label, 0, wxEXPAND | wxBOTTOM, 2);
        grids->Add(grid, 1, wxEXPAND | wxBOTTOM, 8);
        m_labels[static_cast<std::size_t>(side)] = label;
        m_grids[static_cast<std::size_t>(side)] = grid;
    }
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(grids, 1, wxEXPAND | wxALL, 7);
    body->Add(mainbars_view::NewSelectionSide(this, ids.common, std::string(), m_toggle), 0, wxALL, 7);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body, 1, wxEXPAND);
    column->Add(mainbars_view::NewSelectionButtons(this), 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 5);
    SetSizer(column);

    // NewSelectionSide creates the toggle button and fills in m_toggle, so it must have run before
    // this.
    m_toggle->Bind(wxEVT_BUTTON, &CRebarSelect720Dlg::OnToggle, this);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GoOn(); }, wxID_OK);
}

bool CRebarSelect720Dlg::TransferDataToWindow() {
    const RebarSelectIds& ids = m_program.ids.pairSelect.common;
    for (const int unit : {ids.asnUnit, ids.asUnit}) shear_view::ShowText(*this, unit, m_presenter.Formats().areaMarkup);
    FillGrids();
    // Fitted to what it shows, and no smaller than that where the screen has the room.
    platform::KeepContentsAsLeastSize(*this);
    Layout();
    return true;
}

// Not ready while the grids are rewritten, because a current cell set by the program is not a
// choice by the user. The presenter has to be ready again before the chosen cell is reported
// below.
void CRebarSelect720Dlg::FillGrids() {
    m_presenter.SetReady(false);
    for (int side = 0; side < 2; ++side) {
        mainbars_view::ShowGrid(Grid(side), m_presenter.BuildLayout(side));
    }
    m_toggle->SetLabel(U(m_presenter.ToggleCaption()));
    m_presenter.SetReady(true);
    // The active side's chosen candidate again (its areas).
    const int side = m_presenter.ActiveSide();
    // The chosen bar and group count from 0, while the grid has a heading row and column in front:
    // bar 0 and group 2 are cell (1, 3).
    m_presenter.OnCellChanged(side, m_presenter.Chosen(side).bar + 1, m_presenter.Chosen(side).group + 1);
    ShowLabels();
    ShowAreas();
}

void CRebarSelect720Dlg::ShowLabels() {
    for (int side = 0; side < 2; ++side) {
        wxStaticText& label = Label(side);
        label.SetLabel(U(m_presenter.SideLabel(side)));
        // wxNullColour gives the label its default background back when its side is no longer
        // active. The refresh is needed to make the colour change visible.
        label.SetBackgroundColour(m_presenter.ActiveSide() == side ? kActiveLabel : wxNullColour);
        label.Refresh();
    }
}

void CRebarSelect720Dlg::ShowAreas() {
    const RebarSelectIds& ids = m_program.ids.pairSelect.common;
    shear_view::ShowText(*this, ids.asn, m_presenter.AsnText());
    shear_view::ShowText(*this, ids.as, m_presenter.AsText());
}

void CRebarSelect720Dlg::OnSideCell(int side, int row, int col) {
    // The labels are written again only when the presenter returns true, the areas after every
    // report.
    if (m_presenter.OnCellChanged(side, row, col)) ShowLabels();
    ShowAreas();
}

void CRebarSelect720Dlg::OnCellActivated(int side, int row, int col) {
    // A double click or Enter can also fall on a heading, which must not start the decision. For a
    // candidate the cell is reported first, since GoOn takes its cells from the presenter and not
    // from the grid.
    if (!m_presenter.IsCandidateCell(side, row, col)) return;
    OnSideCell(side, row, col);
    GoOn();
}

// The grids are filled anew in the other display, and FillGrids then reports the active side's
// chosen candidate again.
void CRebarSelect720Dlg::OnToggle(wxCommandEvent&) {
    m_presenter.ToggleDisplay();
    FillGrids();
}

void CRebarSelect720Dlg::GoOn() {
    CRebarDecide721Dlg decide(this, m_program);
    // The cells are passed in face order, side 0 first, and the decision presenter must be open
    // before its dialog is shown.
    decide.Presenter().Open(m_presenter.Design(), {m_presenter.Chosen(0), m_presenter.Chosen(1)}, g_UnitSystem);
    const int result = decide.ShowModal();
    if (result != wxID_OK && !decide.Protocol().BackFlag()) return;  // back to the selection
    fields::EndDialogWith(*this, result == wxID_OK ? wxID_OK : wxID_CANCEL);
}
