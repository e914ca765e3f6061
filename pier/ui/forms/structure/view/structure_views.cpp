/*
 * Builds the wxWidgets controls of the shape and dimension forms and ties each settings button to
 * its form's OnSettings. Two view templates do the work, and per-form specializations of LayoutOf
 * and AddRows supply what differs: picture, captions, control ids and grouping. The controls start
 * without values; the form's Display fills them later by control id, so the ids used here must
 * match those the form writes to. After a display, the dimension view also hides group boxes that
 * have no visible row left.
 */
#include "pier/ui/forms/structure/view/structure_views.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

namespace {

// What each shape form lays out beside its picture: the picture's size and the word fields.
struct ShapeLayout {
    int picture;
    wxSize size;  // pixels: the bitmap's
    // Caption first, then the id of the field that the form's Display fills. The fields are
    // stacked in this order.
    std::vector<std::pair<const char*, int>> words;
};

// Declared without a general body, so a form type that has no specialization fails to build
// instead of getting an empty layout. AddRows below works the same way.
template <class TForm>
ShapeLayout LayoutOf();
template <>
ShapeLayout LayoutOf<CFDataBodyDirect>() {
    return {CFDataBodyDirect::kPicture, {131, 107}, {{"段差の方向", CFDataBodyDirect::kDirectionText}}};
}
template <>
ShapeLayout LayoutOf<CFDataBfBeamForm>() {
    return {CFDataBfBeamForm::kPicture,
            {107, 129},
            {{"梁天端の形状", CFDataBfBeamForm::kTopShapeText}, {"左右の対称性", CFDataBfBeamForm::kSymmetryText}}};
}
template <>
ShapeLayout LayoutOf<CFDataBfColumnForm>() {
    return {CFDataBfColumnForm::kPicture,
            {119, 156},
            {{"柱の断面形状", CFDataBfColumnForm::kSectionText}, {"柱の内部", CFDataBfColumnForm::kHollowText}}};
}
template <>
ShapeLayout LayoutOf<CFDataTarvoForm>() {
    return {CFDataTarvoForm::kPicture, {87, 82}, {{"段差の形状", CFDataTarvoForm::kStepCountText}}};
}

// The rows of a dimension form, in columns; labels that the display sets start empty.
template <class TForm>
void AddRows(wxWindow& form, wxSizer& sizer);

// Adds one titled box with a row of label, value and unit for each of the count entries from rows
// on. The caller must keep rows and count inside the table, as nothing is checked here. With
// trimmed set, the values are left-aligned, otherwise right-aligned.
void AddColumn(wxWindow& form, wxSizer& sizer, const DimensionRow* rows, std::size_t count, const char* title,
               bool trimmed) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, &form, U(title));
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 3));
    for (std::size_t i = 0; i < count; ++i) {
        // The controls are children of the static box, not of the form. OnDisplayApplied relies on
        // this when it looks through a box's children for visible rows.
        grid->Add(MakeLabel(box->GetStaticBox(), "", rows[i].label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(MakeField(box->GetStaticBox(), rows[i].value, 38, !trimmed));
        grid->Add(MakeLabel(box->GetStaticBox(), "m", rows[i].unit), 0, wxALIGN_CENTER_VERTICAL);
    }
    box->Add(grid, 0, wxALL, 4);
    sizer.Add(box, 0, wxALL, 4);
}

// Cuts the table into three boxes of four rows, side by side: entries 0 to 3, 4 to 7 and 8 to 11.
// The titles hold only while the table keeps that order, so a row inserted in the middle would
// move later ones under the wrong title.
void AddBeamColumnRows(wxWindow& form, wxSizer& sizer, bool trimmed) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    AddColumn(form, *row, &kBeamColumnRows[0], 4, "高さ", trimmed);
    AddColumn(form, *row, &kBeamColumnRows[4], 4, "橋軸方向", trimmed);
    AddColumn(form, *row, &kBeamColumnRows[8], 4, "橋軸直角方向", trimmed);
    sizer.Add(row);
}

template <>
void AddRows<CFDataBodyStructPos>(wxWindow& form, wxSizer& sizer) {
    FieldRows rows(&form, 50);
    rows.Add("底版中心～柱中心 Ｘ", CFDataBodyStructPos::kX, "m");
    rows.Add("底版中心～柱中心 Ｙ", CFDataBodyStructPos::kY, "m");
    sizer.Add(rows.Sizer(), 0, wxALL, 4);
}
template <>
void AddRows<CFDataBodyStructColumn>(wxWindow& form, wxSizer& sizer) {
    AddBeamColumnRows(form, sizer, false);
}
template <>
void AddRows<CFDataStructColumn2>(wxWindow& form, wxSizer& sizer) {
    AddBeamColumnRows(form, sizer, true);
    auto* hollow = new wxBoxSizer(wxHORIZONTAL);
    // The ten hollow rows split unevenly, 4 + 3 + 3, so the boxes start at entries 0, 4 and 7. A
    // change of one count has to move the starts after it.
    AddColumn(form, *hollow, &kHollowRows[0], 4, "[中空部]", true);
    AddColumn(form, *hollow, &kHollowRows[4], 3, "橋軸方向", true);
    AddColumn(form, *hollow, &kHollowRows[7], 3, "橋軸直角方向", true);
    sizer.Add(hollow);
}

template <std::size_t N>
void AddFootingRows(wxWindow& form, wxSizer& sizer, const std::array<FootingField, N>& fields, bool trimmed) {
    // Six grid columns hold two fields of label, value and "m" per line, filled from left to
    // right; five fields would take three lines. The right border of 12 after the unit separates
    // the two halves.
    auto* grid = new wxFlexGridSizer(6, wxSize(6, 3));
    for (const FootingField& field : fields) {
        grid->Add(MakeLabel(&form, field.label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(MakeField(&form, field.control, 45, !trimmed));
        grid->Add(MakeLabel(&form, "m"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    }
    sizer.Add(grid, 0, wxALL, 4);
}
template <>
void AddRows<CFDataBodyStructFooting>(wxWindow& form, wxSizer& sizer) {
    AddFootingRows(form, sizer, CFDataBodyStructFooting::Fields(), false);
}
template <>
void AddRows<CFDataStructFooting2>(wxWindow& form, wxSizer& sizer) {
    AddFootingRows(form, sizer, CFDataStructFooting2::Fields(), true);
}

}  // namespace

// FormFirst is the first base, so m_form is already constructed when FormView receives it. With
// the bases swapped, FormView would be handed an object whose lifetime has not begun.
template <class TForm>
ShapeFormView<TForm>::ShapeFormView(wxWindow* parent, FormContext& context) : platform::FormFirst<TForm>(context), FormView(parent, m_form) {
    const ShapeLayout layout = LayoutOf<TForm>();
    const int margin = DialogUnitsX(7);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new ShapePicture(this, layout.picture, layout.size), 0, wxALL, margin);
    auto* words = new wxBoxSizer(wxVERTICAL);
    for (const auto& [label, id] : layout.words) {
        words->Add(MakeLabel(this, label), 0, wxTOP, 4);
        // The fields hold words, not numbers, and are therefore left-aligned.
        words->Add(MakeField(this, id, 80, false), 0, wxBOTTOM, 4);
    }
    words->Add(MakeSettingsButton(this, TForm::kSettingsButton), 0, wxTOP, margin);
    row->Add(words, 0, wxTOP | wxRIGHT, margin);
    SetSizer(row);
    BindButton(TForm::kSettingsButton, [this] { m_form.OnSettings(); });
}

template <class TForm>
DimensionFormView<TForm>::DimensionFormView(wxWindow* parent, FormContext& context)
    : platform::FormFirst<TForm>(context), FormView(parent, m_form) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The rows are added before the button, which puts the button below them whatever number of
    // rows the form has.
    AddRows<TForm>(*this, *column);
    column->Add(MakeSettingsButton(this, TForm::kSettingsButton), 0, wxALL, DialogUnitsX(7));
    SetSizer(column);
    BindButton(TForm::kSettingsButton, [this] { m_form.OnSettings(); });
    // Each display writes every row's value and shows or hides every row (and their boxes after it).
    KeepBetweenClicks();
}

// Looks only at static boxes that are direct children of the view, so a form whose rows lie
// directly on the panel passes through unchanged.
template <class TForm>
void DimensionFormView<TForm>::OnDisplayApplied() {
    for (wxWindow* child : GetChildren()) {
        auto* box = dynamic_cast<wxStaticBox*>(child);
        if (box == nullptr || box->GetChildren().empty()) continue;
        bool anyShown = false;
        // IsShown gives the row's own flag, regardless of whether its box is hidden. A box hidden
        // earlier therefore comes back as soon as one of its rows is shown again.
        for (const wxWindow* row : box->GetChildren()) anyShown = anyShown || row->IsShown();
        box->Show(anyShown);
    }
}

// The template bodies are in this source file, so each form type needs an explicit instantiation
// here for other source files to link to its view.
template class ShapeFormView<CFDataBodyDirect>;
template class ShapeFormView<CFDataBfBeamForm>;
template class ShapeFormView<CFDataBfColumnForm>;
template class ShapeFormView<CFDataTarvoForm>;
template class DimensionFormView<CFDataBodyStructPos>;
template class DimensionFormView<CFDataBodyStructColumn>;
template class DimensionFormView<CFDataStructColumn2>;
template class DimensionFormView<CFDataBodyStructFooting>;
template class DimensionFormView<CFDataStructFooting2>;

// An id that is not registered opens the empty form, so a new view needs its line here besides its
// instantiation above.
ZW_REGISTER_FORM(CFDataBodyDirect::kFormId, CFDataBodyDirectView);
ZW_REGISTER_FORM(CFDataBfBeamForm::kFormId, CFDataBfBeamFormView);
ZW_REGISTER_FORM(CFDataBfColumnForm::kFormId, CFDataBfColumnFormView);
ZW_REGISTER_FORM(CFDataTarvoForm::kFormId, CFDataTarvoFormView);
ZW_REGISTER_FORM(CFDataBodyStructPos::kFormId, CFDataBodyStructPosView);
ZW_REGISTER_FORM(CFDataBodyStructColumn::kFormId, CFDataBodyStructColumnView);
ZW_REGISTER_FORM(CFDataStructColumn2::kFormId, CFDataStructColumn2View);
ZW_REGISTER_FORM(CFDataBodyStructFooting::kFormId, CFDataBodyStructFootingView);
ZW_REGISTER_FORM(CFDataStructFooting2::kFormId, CFDataStructFooting2View);

}  // namespace pier::ui
