/*
 * Builds the dimension dialog from the presenter's rows and later fits it to the column at hand.
 * The constructor makes the hollow button and the rows whether or not they apply, so AfterOpen
 * only has to relabel, show or hide them. Changes in the presenter come back through a listener
 * that renews the explanation text, and the hollow button runs a nested dialog whose result
 * returns to the presenter on OK.
 */
#include "pier/ui/dialogs/structure/view/column_dimension_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "pier/ui/dialogs/structure/pictures/pier_elevation_picture.h"
#include "pier/ui/dialogs/structure/view/dimension_controls.h"
#include "pier/ui/dialogs/structure/view/hollow_dimension_dlg.h"
#include "pier/ui/dialogs/structure/view/picture_panel.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace pier::ui {

using P = ColumnDimensionPresenter;

CColumnDimensionDlg::CColumnDimensionDlg(wxWindow* parent, ColumnDimensionVariant variant)
    : PresenterFirst(variant), fields::FieldDialog(parent, U(P::kCaption), m_presenter.Fields()) {
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    // The callback works out the elevation from the presenter at each paint, so a Refresh is
    // enough to show new dimensions.
    m_picture = new PicturePanel(this, P::kIdPicture, P::kPictureWidth, P::kPictureHeight,
                                 [this](graphics::DrawingSurface& surface) {
                                     pictures::DrawPierElevation(surface, pictures::ElevationOf(m_presenter));
                                 });
    top->Add(m_picture, 0, wxALL, 7);
    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(NewExplanationBox(this, 6), 1, wxEXPAND);
    side->Add(new wxButton(this, P::kIdHollow, U("中空部(&V)...")), 0, wxTOP | wxALIGN_RIGHT, 6);
    top->Add(side, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 7);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxEXPAND);
    column->Add(NewDimensionGroups(this, m_presenter.Rows()), 0, wxLEFT | wxRIGHT, 10);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizerAndFit(column);
    Bind(wxEVT_BUTTON, &CColumnDimensionDlg::OnHollow, this, P::kIdHollow);
    m_presenter.SetChangedListener([this] { ShowExplanation(*this, m_presenter.ExplanationText()); });
}

bool CColumnDimensionDlg::TransferDataToWindow() {
    OpenFields();
    return true;
}

void CColumnDimensionDlg::AfterOpen() {
    // The variant's shape: "D" for a circular column, whose L3 follows it and is not shown.
    for (const DimensionField& row : m_presenter.Rows()) {
        if (row.id == P::kIdB3) FindWindow(P::kIdB3Label)->SetLabel(U(row.label));
        if (row.id == P::kIdL3) ShowField(*this, row, m_presenter.ShowsL3());
    }
    FindWindow(P::kIdHollow)->Show(m_presenter.ShowsHollowButton());
    ShowExplanation(*this, m_presenter.ExplanationText());
    m_picture->Refresh();
    // Showing or hiding a window does not move its neighbours; the sizers have to run again to
    // close or open the gap.
    Layout();
}

void CColumnDimensionDlg::OnHollow(wxCommandEvent&) {
    CHollowDimensionDlg hollow(this);
    // The nested presenter gets the circle flag as a number, 1 for a circular column and 0
    // otherwise, and must have its data before the dialog runs.
    hollow.Presenter().CopyIn(m_presenter.HollowTopShape(), m_presenter.IsCircle() ? 1 : 0, m_presenter.Hollow());
    // An empty m_runHollow tests as false and leads to ShowModal; a runner that is set must
    // likewise return wxID_OK for its edits to be taken.
    const int result = m_runHollow ? m_runHollow(hollow) : hollow.ShowModal();
    if (result == wxID_OK) m_presenter.AcceptHollow(hollow.Presenter().Result());
}

}  // namespace pier::ui
