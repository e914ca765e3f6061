/*
 * Lays out the footing dialog from the presenter's table and rows and keeps the totals and the
 * explanation in step with the fields. The presenter supplies the finished texts, and ShowTotals
 * copies them into the controls, both through AfterOpen and whenever the presenter reports a
 * change. The presenter is held by reference, so it must live as long as the dialog.
 */
#include "common/ui/dialogs/structure/view/footing_dimension_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/dialogs/structure/view/dimension_controls.h"
#include "common/ui/dialogs/structure/view/picture_panel.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace structure_dialogs {

using F = FootingDimensionPresenter;

namespace {
// A read-only total with its label and unit.
void AddTotal(wxWindow* parent, wxFlexGridSizer* grid, int id, const char* label) {
    // Each call adds exactly three cells, label, edit and unit, which fill one row of the
    // three-column grid; a cell more or less would shift the rows after it.
    grid->Add(new wxStaticText(parent, wxID_ANY, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
    wxTextCtrl* edit = fields::NewNumberEdit(parent, id);
    // This blocks typing only; ShowTotals can still set the text.
    edit->SetEditable(false);
    grid->Add(edit, 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(new wxStaticText(parent, wxID_ANY, "m"), 0, wxALIGN_CENTRE_VERTICAL);
}
}  // namespace

FootingDimensionDlg::FootingDimensionDlg(wxWindow* parent, FootingDimensionPresenter& presenter)
    : fields::FieldDialog(parent, U(F::kCaption), presenter.Fields()), m_footing(presenter) {
    const FootingDimensionTable& table = presenter.Table();
    const bool twoSteps = presenter.IsTwoSteps();
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    // The drawing function and the step count are copied into the lambda, so the picture keeps the
    // variant that was current when the dialog was built.
    top->Add(new PicturePanel(this, wxID_ANY, F::kPictureWidth, F::kPictureHeight,
                              [draw = table.drawPicture, twoSteps](graphics::DrawingSurface& surface) {
                                  if (draw != nullptr) draw(surface, twoSteps);
                              }),
             0, wxALL, 7);
    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(NewExplanationBox(this, 6, table.explanation), 1, wxEXPAND);
    auto* totals = new wxFlexGridSizer(3, wxSize(4, 4));
    AddTotal(this, totals, table.totalHeight, "全高");
    AddTotal(this, totals, table.totalLength, "全幅");
    side->Add(totals, 0, wxTOP, 6);
    top->Add(side, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 7);

    // The top's fields, the underside's, then LF with its note.
    std::vector<DimensionField> upper, lower, width;
    // Groups below 3 go to the top face, 3 to 5 to the underside and the rest to the width row: a
    // row of group 4 fails the first test, passes the second and lands in lower. The order of the
    // rows within each list is kept.
    for (const DimensionField& row : m_footing.Rows()) (row.group < 3 ? upper : row.group < 6 ? lower : width).push_back(row);
    auto* faces = new wxBoxSizer(wxVERTICAL);
    auto* upperBox = new wxStaticBoxSizer(wxVERTICAL, this, U("上面"));
    upperBox->Add(NewDimensionGroups(this, upper), 0, wxALL, 4);
    faces->Add(upperBox, 0, wxEXPAND | wxBOTTOM, 6);
    auto* lowerBox = new wxStaticBoxSizer(wxVERTICAL, this, U("下面"));
    // NewDimensionGroups arranges Tab only among the edits of one call, so the order of the three
    // calls carries Tab from the top face to the underside and then to the width.
    lowerBox->Add(NewDimensionGroups(this, lower), 0, wxALL, 4);
    faces->Add(lowerBox, 0, wxEXPAND);
    auto* widthRow = new wxBoxSizer(wxHORIZONTAL);
    widthRow->Add(NewDimensionGroups(this, width), 0, wxALIGN_CENTRE_VERTICAL);
    widthRow->Add(new wxStaticText(this, wxID_ANY, U(F::kWidthNote)), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 8);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxEXPAND);
    column->Add(faces, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    column->Add(widthRow, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizerAndFit(column);
    // The listener is set last, once the controls that ShowTotals looks up exist.
    m_footing.SetChangedListener([this] { ShowTotals(); });
}

bool FootingDimensionDlg::TransferDataToWindow() {
    OpenFields();
    return true;
}

void FootingDimensionDlg::ShowTotals() {
    // The ids are the ones AddTotal was given, which is what the casts rely on. ChangeValue sends
    // no text event, so writing a total is not taken for input.
    static_cast<wxTextCtrl*>(FindWindow(m_footing.Table().totalHeight))->ChangeValue(U(m_footing.TotalHeightText()));
    static_cast<wxTextCtrl*>(FindWindow(m_footing.Table().totalLength))->ChangeValue(U(m_footing.TotalLengthText()));
    ShowExplanation(*this, m_footing.ExplanationText(), m_footing.Table().explanation);
}

}  // namespace structure_dialogs
