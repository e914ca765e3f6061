/*
 * Builds the hollow's dialog from its presenter's rows, then adapts labels and visible rows to the
 * column's shape in AfterOpen. The opener fills the presenter before the dialog runs, which is why
 * the shape is not consulted in the constructor. While the dialog is open, a listener keeps the
 * explanation box in step with the presenter.
 */
#include "pier/ui/dialogs/structure/view/hollow_dimension_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "pier/ui/dialogs/structure/pictures/pier_elevation_picture.h"
#include "pier/ui/dialogs/structure/view/dimension_controls.h"
#include "pier/ui/dialogs/structure/view/picture_panel.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace pier::ui {

using H = HollowDimensionPresenter;

CHollowDimensionDlg::CHollowDimensionDlg(wxWindow* parent)
    : fields::FieldDialog(parent, U(H::kCaption), m_presenter.Fields()) {
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    m_picture = new PicturePanel(this, H::kIdPicture, H::kPictureWidth, H::kPictureHeight,
                                 [this](graphics::DrawingSurface& surface) {
                                     pictures::DrawPierElevation(surface, pictures::ElevationOf(m_presenter));
                                 });
    top->Add(m_picture, 0, wxALL, 7);
    top->Add(NewExplanationBox(this, 6), 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 7);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxEXPAND);
    column->Add(NewDimensionGroups(this, m_presenter.Rows()), 0, wxLEFT | wxRIGHT, 10);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizerAndFit(column);
    m_presenter.SetChangedListener([this] { ShowExplanation(*this, m_presenter.ExplanationText()); });
}

bool CHollowDimensionDlg::TransferDataToWindow() {
    OpenFields();
    return true;
}

void CHollowDimensionDlg::AfterOpen() {
    // A circle: diameters along the bridge axis, no widths across it.
    for (const DimensionField& row : m_presenter.Rows()) {
        // Labels are found by a name made from the row id: id 12 gives "label12". Passing this as
        // the parent keeps the search inside the dialog; without it wxWidgets would search the
        // other top-level windows too, and the dialog that opened this one may still be up.
        if (row.group == 1) FindWindowByName(U("label" + std::to_string(row.id)), this)->SetLabel(U(row.label));
        // Only group 2 depends on ShowsAcross; rows of the other groups stay visible.
        if (row.group == 2) ShowField(*this, row, m_presenter.ShowsAcross());
    }
    ShowExplanation(*this, m_presenter.ExplanationText());
    m_picture->Refresh();
    Layout();
}

}  // namespace pier::ui
