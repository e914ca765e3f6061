/*
 * Edits the bars of one layer in a grid, with a button for bulk setting and, when the setup has
 * with736 on, a check box and two end ranges moved by spins. A change goes from the control to the
 * presenter and is then read back, so the controls show what the presenter kept. The range
 * controls are created only with with736, so code that uses them has to test it or allow for a
 * missing window. On opening, the grid is filled and its height settled before the window is
 * fitted.
 */
#include "common/ui/dialogs/rebar_detail/view/rebar_layer_dlg.h"

#include "common/ui/dialogs/rebar_detail/view/rebar_bulk_set_dlg.h"
#include "common/ui/dialogs/rebar_detail/view/spin_number.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace rebardetail {

using Layer = RebarLayerPresenter;

namespace {
// The controls that UpdateRangeControls enables and greys as one group. The check box is left out,
// because it must stay usable for switching the ranges on again.
constexpr int kRangeControls[] = {Layer::kIdStartGroup, Layer::kIdStartFrom, Layer::kIdStartNo, Layer::kIdStartEdit,
                                  Layer::kIdStartSpin,  Layer::kIdEndGroup,  Layer::kIdEndNo,   Layer::kIdEndEdit,
                                  Layer::kIdEndSpin,    Layer::kIdEndLimit};

}  // namespace

CRebarLayerDlg::CRebarLayerDlg(wxWindow* parent, RebarLayerPresenter& presenter)
    : CStyledGridDlg(parent, U(presenter.Caption()), presenter, [&presenter] { return presenter.Grid(); }),
      m_presenter(presenter) {
    // The presenter opens the bulk dialog through this runner, which is tied to this window as its
    // parent. True means that it was closed with OK.
    m_presenter.SetBulkRunner([this](RebarBulkSetPresenter& bulk) {
        CRebarBulkSetDlg dialog(this, bulk);
        return dialog.ShowModal() == wxID_OK;
    });
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxStaticText(this, Layer::kIdNumbering, U(presenter.NumberingText())), 1, wxALIGN_CENTRE_VERTICAL);
    auto* bulk = new wxButton(this, Layer::kIdBulkSet, U(Layer::kBulkSetLabel));
    bulk->Bind(wxEVT_BUTTON, &CRebarLayerDlg::OnBulkSet, this);
    top->Add(bulk, 0, wxLEFT, 10);
    column->Add(top, 0, wxEXPAND | wxALL, 10);
    column->Add(NewGrid(this, presenter.Setup().program->grid), 0, wxALIGN_CENTRE_HORIZONTAL | wxLEFT | wxRIGHT, 10);
    if (presenter.Setup().with736) column->Add(NewRangeControls(), 0, wxEXPAND | wxALL, 10);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxTOP | wxBOTTOM, 5);
    SetSizer(column);
}

wxSizer* CRebarLayerDlg::NewRangeControls() {
    auto* ranges = new wxBoxSizer(wxVERTICAL);
    auto* consider = new wxCheckBox(this, Layer::kIdConsider, U(Layer::kConsiderLabel));
    consider->Bind(wxEVT_CHECKBOX, &CRebarLayerDlg::OnConsider, this);
    ranges->Add(consider, 0, wxBOTTOM, 6);
    auto* groups = new wxBoxSizer(wxHORIZONTAL);

    auto* start = new wxStaticBoxSizer(new wxStaticBox(this, Layer::kIdStartGroup, U(m_presenter.StartGroupText())),
                                       wxHORIZONTAL);
    start->Add(new wxStaticText(this, Layer::kIdStartFrom, U("No.1 ～")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    start->Add(new wxStaticText(this, Layer::kIdStartNo, U("No.")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 2);
    // The upper limit is at least 1, so a layer without bars gives the range 1 to 1 and not 1 to
    // 0; 12 bars give 1 to 12. It is fixed when the control is made.
    start->Add(NewSpinNumber(this, Layer::kIdStartEdit, Layer::kIdStartSpin, 24, 1, std::max(m_presenter.BarCount(), 1)), 0, wxALIGN_CENTRE_VERTICAL);
    groups->Add(start, 1, wxRIGHT, 6);

    auto* end = new wxStaticBoxSizer(new wxStaticBox(this, Layer::kIdEndGroup, U(m_presenter.EndGroupText())),
                                     wxHORIZONTAL);
    end->Add(new wxStaticText(this, Layer::kIdEndNo, U("No.")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 2);
    end->Add(NewSpinNumber(this, Layer::kIdEndEdit, Layer::kIdEndSpin, 24, 1, std::max(m_presenter.BarCount(), 1)), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    end->Add(new wxStaticText(this, Layer::kIdEndLimit, U(m_presenter.EndLimitText())), 0, wxALIGN_CENTRE_VERTICAL);
    groups->Add(end, 1);
    ranges->Add(groups, 0, wxEXPAND);
    // NewSpinNumber returns only the row, so the spins are found by their ids. This has to come
    // after both rows have been created.
    for (const int id : {Layer::kIdStartSpin, Layer::kIdEndSpin}) FindWindow(id)->Bind(wxEVT_SPIN, &CRebarLayerDlg::OnSpin, this);
    return ranges;
}

bool CRebarLayerDlg::TransferDataToWindow() {
    RefreshGrid(1, Layer::kColCoordinate);
    // A layer of a usual number of bars shows whole; a longer one scrolls.
    ShowWholeGrid();
    const int highest = platform::DialogSizeToPixels(*this, 10, 200).y;
    // With a limit of 400 pixels, a grid that wants 650 gets a minimum height of 400 and 20 pixels
    // more width, since its scroll bar also needs room. A grid of exactly 400 is left alone.
    if (Grid().GetMinSize().y > highest) Grid().SetMinSize(wxSize(Grid().GetMinSize().x + 20, highest));
    OpenFields();
    const bool editable = m_presenter.IsEditable();
    FindWindow(wxID_OK)->Enable(editable);
    if (!editable) FindWindow(wxID_CANCEL)->SetLabel(U(Layer::kCloseLabel));
    FindWindow(Layer::kIdBulkSet)->Enable(editable);
    // The same condition as in the constructor: without it the check box does not exist, and the
    // pointer from FindWindow would be null.
    if (m_presenter.Setup().with736) {
        auto* consider = static_cast<wxCheckBox*>(FindWindow(Layer::kIdConsider));
        consider->SetValue(m_presenter.ConsidersOrthogonal());
        consider->Enable(editable);
        UpdateRangeControls();
    }
    // Fitting waits until the grid's minimum size is final; done earlier, the window would take
    // the height of the uncut grid.
    Fit();
    Layout();
    Grid().SetFocus();
    return true;
}

void CRebarLayerDlg::UpdateRangeControls() {
    const bool enabled = m_presenter.RangeControlsEnabled();
    for (const int id : kRangeControls) {
        // An id that has no window is passed over.
        if (wxWindow* control = FindWindow(id)) control->Enable(enabled);
    }
    // Both numbers are written again although only one spin has moved, so that any adjustment the
    // presenter makes to the other range shows as well.
    ShowSpinNumber(*this, Layer::kIdStartEdit, Layer::kIdStartSpin, m_presenter.StartRangeEnd());
    ShowSpinNumber(*this, Layer::kIdEndEdit, Layer::kIdEndSpin, m_presenter.EndRangeStart());
}

void CRebarLayerDlg::OnBulkSet(wxCommandEvent&) {
    // The open cell is committed first, so the bulk setting starts from what the user has typed; a
    // refused value stops it here.
    if (!Grid().CommitEdit()) return;
    if (m_presenter.OnBulkSet(Grid().GetGridCursorRow())) RefreshGrid();
}

void CRebarLayerDlg::OnConsider(wxCommandEvent& event) {
    // The presenter has to know the new state before UpdateRangeControls asks it whether the
    // ranges are enabled.
    m_presenter.SetConsidersOrthogonal(event.IsChecked());
    UpdateRangeControls();
}

void CRebarLayerDlg::OnSpin(wxSpinEvent& event) {
    // An id other than the start spin's is taken for the end spin's. That holds because only these
    // two are bound to this handler; a third would need its own branch.
    if (event.GetId() == Layer::kIdStartSpin)
        m_presenter.SetStartRangeEnd(event.GetPosition());
    else
        m_presenter.SetEndRangeStart(event.GetPosition());
    UpdateRangeControls();
}

}  // namespace rebardetail
