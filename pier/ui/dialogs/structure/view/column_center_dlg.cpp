/*
 * Builds a dialog from a plan picture, two number fields and an OK/Cancel row; the presenter
 * supplies the field table and the shape that the picture asks for at each paint.
 */
#include "pier/ui/dialogs/structure/view/column_center_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "pier/ui/dialogs/structure/pictures/column_plan_picture.h"
#include "pier/ui/dialogs/structure/view/picture_panel.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace pier::ui {

using C = ColumnCenterPresenter;

// PresenterFirst is the first base of the class, so m_presenter is already built when
// FieldDialog's constructor is handed m_presenter.Fields(); with the bases swapped, it would be
// used before its construction.
CColumnCenterDlg::CColumnCenterDlg(wxWindow* parent) : fields::FieldDialog(parent, U(C::kCaption), m_presenter.Fields()) {
    m_picture = new PicturePanel(this, C::kIdPicture, C::kPictureWidth, C::kPictureHeight,
                                 [this](graphics::DrawingSurface& surface) {
                                     pictures::DrawColumnPlan(surface, m_presenter.IsCircle());
                                 });
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 6));
    // Each pass adds label, edit and unit: exactly three items, which fill one row of the
    // three-column grid.
    for (const auto& [id, label] : {std::pair<int, const char*>{C::kIdX, C::kLabelX}, {C::kIdY, C::kLabelY}}) {
        grid->Add(new wxStaticText(this, wxID_ANY, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(fields::NewNumberEdit(this, id), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(new wxStaticText(this, wxID_ANY, "m"), 0, wxALIGN_CENTRE_VERTICAL);
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_picture, 0, wxALL, 7);
    column->Add(grid, 0, wxLEFT | wxRIGHT, 10);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizerAndFit(column);
}

bool CColumnCenterDlg::TransferDataToWindow() {
    OpenFields();
    m_picture->Refresh();
    return true;
}

}  // namespace pier::ui
