/*
 * Edits the layers of one face through a layer count with a spin, a grid of layers and a strip
 * drawing. The presenter holds the data: the grid is refilled from it, and the strip reads its
 * Setup and Result at each paint. A new layer count or a layer accepted in its own dialog
 * therefore ends with a refresh of the strip.
 */
#include "common/ui/dialogs/rebar_detail/view/rebar_face_dlg.h"

#include "common/ui/dialogs/rebar_detail/rebar_strip_figure.h"
#include "common/ui/dialogs/rebar_detail/view/lometric_picture.h"
#include "common/ui/dialogs/rebar_detail/view/rebar_layer_dlg.h"
#include "common/ui/dialogs/rebar_detail/view/spin_number.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace rebardetail {

using Face = RebarFacePresenter;

// The grid's description is passed as a function, so each call asks the presenter anew and sees
// the layers as they are then.
CRebarFaceDlg::CRebarFaceDlg(wxWindow* parent, RebarFacePresenter& presenter)
    : CStyledGridDlg(parent, U(presenter.Caption()), presenter, [&presenter] { return presenter.Grid(); }),
      m_presenter(presenter) {
    m_presenter.SetLayerRunner([this](RebarLayerPresenter& layer) {
        CRebarLayerDlg dialog(this, layer);
        return dialog.ShowModal() == wxID_OK;
    });
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* count = new wxBoxSizer(wxHORIZONTAL);
    count->Add(new wxStaticText(this, wxID_ANY, U("段数(&N)")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    // The spin holds the count within 0 to 5, and the edit beside it is read-only, so OnSpin gets
    // no position outside that range.
    count->Add(NewSpinNumber(this, Face::kIdLayerCount, Face::kIdLayerSpin, 20, 0, 5), 0, wxALIGN_CENTRE_VERTICAL);
    FindWindow(Face::kIdLayerSpin)->Bind(wxEVT_SPIN, &CRebarFaceDlg::OnSpin, this);
    column->Add(count, 0, wxALL, 10);

    platform::FlexGrid* grid = NewGrid(this, presenter.Setup().program->grid);
    // Only the row matters here, as it names the layer. When OpenLayer returns false, the grid and
    // the strip are left as they are.
    grid->OnCellButton([this](int row, int) {
        if (!m_presenter.OpenLayer(row)) return;
        RefreshGrid();
        GridChanged();
    });
    column->Add(grid, 0, wxLEFT | wxRIGHT, 10);

    m_strip = new LoMetricPicture(
        this, Face::kIdStrip, platform::DialogSizeToPixels(*this, 240, 70),
        [this](graphics::DrawingSurface& surface, int width, int height) {
            DrawFaceStrip(surface, width, height, m_presenter.Setup(), m_presenter.Result());
        },
        1);
    column->Add(m_strip, 0, wxEXPAND | wxALL, 10);
    column->Add(new wxStaticText(this, wxID_ANY, U(Face::kNoteCount)), 0, wxLEFT | wxRIGHT, 10);
    column->Add(new wxStaticText(this, wxID_ANY, U(Face::kNoteCover)), 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    // The window is not fitted yet: TransferDataToWindow does that once the grid has been filled
    // and its height is known.
    SetSizer(column);
}

bool CRebarFaceDlg::TransferDataToWindow() {
    const bool editable = m_presenter.Setup().editable;
    FindWindow(wxID_OK)->Enable(editable);
    if (!editable) FindWindow(wxID_CANCEL)->SetLabel(U(Face::kCloseLabel));
    FindWindow(Face::kIdLayerSpin)->Enable(m_presenter.CanChangeLayerCount());
    ShowLayerCount();
    // Filling comes before sizing, since ShowWholeGrid and Fit depend on the rows that the grid
    // has by then.
    RefreshGrid(1, Face::kColCover);
    ShowWholeGrid();
    OpenFields();
    Fit();
    Layout();
    Grid().SetFocus();
    return true;
}

void CRebarFaceDlg::ShowLayerCount() {
    ShowSpinNumber(*this, Face::kIdLayerCount, Face::kIdLayerSpin, m_presenter.LayerCount());
}

void CRebarFaceDlg::GridChanged() { m_strip->Refresh(); }

void CRebarFaceDlg::OnSpin(wxSpinEvent& event) {
    // An open cell edit is committed first, while the row it was typed into still exists; a
    // smaller layer count could remove that row.
    if (!Grid().CommitEdit()) return;
    m_presenter.SetLayerCount(event.GetPosition());
    // The count is read back from the presenter, not taken from the event, so the edit and the
    // spin show what the presenter kept.
    ShowLayerCount();
    RefreshGrid(1, Face::kColCover);
    ShowWholeGrid();
    Fit();
    Layout();
    m_strip->Refresh();
}

}  // namespace rebardetail
