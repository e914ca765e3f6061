/*
 * Lays out the controls of the ground-data forms and passes display data to them. Construction
 * builds the values, the settings button and a placeholder from the variant that the form reports;
 * the first display then creates the two-page sheet and places it at that placeholder. After a
 * display, the form's record for each direction goes to the page of that direction. The form
 * object belongs to the derived view and is reached here through a reference, so it has to be
 * constructed before the shared base.
 */
#include "pier/ui/forms/stability/view/ground_views.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "common/model/text/name_tables.h"
#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"

namespace pier::ui {

namespace {

using G = CFDataSafeGraundBase;

// Rows of name, symbol, value and unit; a unit of the stress kind is a caption control. The names
// and symbols stand apart, so that a symbol never wraps onto a line of its own.
class GroundRows {
public:
    // Four columns, with gaps of 6 across and 3 down. The object is only a builder: the sizer it
    // allocates must be added to another sizer, which then owns it and keeps it after the builder
    // goes out of scope.
    explicit GroundRows(wxWindow* parent) : m_parent(parent), m_sizer(new wxFlexGridSizer(4, wxSize(6, 3))) {}
    struct Label {
        const char* text;
        int id = wxID_ANY;
    };
    // Fills exactly four cells. The grid takes its cells in order, so a missing one would shift
    // the rows after it; a value without a unit therefore passes an empty text, as tanφB does.
    void Add(Label name, Label symbol, int valueId, Label unit) {
        AddLabels(name, symbol, valueId);
        m_sizer->Add(MakeLabel(m_parent, unit.text, unit.id), 0, wxALIGN_CENTER_VERTICAL);
    }
    // The same four cells, but the caption is created without text, under an id through which it
    // can be filled later. It takes the parent's font to match the labels beside it.
    void AddStress(Label name, Label symbol, int valueId, int unitId) {
        AddLabels(name, symbol, valueId);
        auto* caption = new CMarkupStatic(m_parent, unitId);
        caption->TakeFontOf(*m_parent);
        m_sizer->Add(caption, 0, wxALIGN_CENTER_VERTICAL);
    }
    wxFlexGridSizer* Sizer() const { return m_sizer; }

private:
    void AddLabels(Label name, Label symbol, int valueId) {
        m_sizer->Add(MakeLabel(m_parent, name.text, name.id), 0, wxALIGN_CENTER_VERTICAL);
        m_sizer->Add(MakeLabel(m_parent, symbol.text, symbol.id), 0, wxALIGN_CENTER_VERTICAL);
        m_sizer->Add(MakeField(m_parent, valueId, 40), 0, wxALIGN_CENTER_VERTICAL);
    }

    wxWindow* m_parent;
    wxFlexGridSizer* m_sizer;
};

}  // namespace

// Creates no controls itself; the derived constructor calls Build for that.
GroundDataView::GroundDataView(wxWindow* parent, CFDataSafeGraundBase& form) : FormView(parent, form), m_ground(form) {
    // Some twenty labels and fields and a sheet of two pages; every value, the pages' too, is read
    // from the model at each display.
    KeepBetweenClicks();
}

// Null until OnFirstDisplay has made the sheet, so callers have to check the result.
wxNotebook* GroundDataView::Sheet() const { return m_sheet != nullptr ? m_sheet->GetBookCtrl() : nullptr; }

void GroundDataView::Build() {
    const G::Variant& kind = m_ground.Kind();
    // The values over the direction sheet, the extra values beside them, the button beside the
    // sheet.
    auto* values = new wxBoxSizer(wxHORIZONTAL);
    GroundRows top(this);
    top.Add({"支持地盤の内部摩擦角"}, {"φ"}, G::kPhi, {"度"});
    top.AddStress({"支持地盤の粘着力"}, {"Ｃ"}, G::kC, G::kCUnit);
    top.Add({"地盤と基礎底面の摩擦係数"}, {"tanφB"}, G::kTanPhiB, {""});
    top.AddStress({"基礎底面の粘着力"}, {"ＣB"}, G::kCB, G::kCBUnit);
    values->Add(top.Sizer(), 0, wxRIGHT, DialogUnitsX(10));
    // A variant with neither kind of extras gets no second block, and the top rows stand alone.
    if (kind.extras == G::Extras::Slope377) {
        GroundRows extra(this);
        extra.Add({"寸法効果の係数"}, {"λ"}, CFDataSafeGraund3::kLambda, {""});
        extra.Add({"寸法効果の係数"}, {"μ"}, G::kMu, {""});
        // Name and symbol carry ids here, unlike the Ｃo row of the other variant, so that they can
        // be addressed as controls.
        extra.AddStress({"基礎の粘着力の基準値", CFDataSafeGraund3::kCoLabel}, {"Ｃo", CFDataSafeGraund3::kCoSymbol},
                        G::kCo, G::kCoUnit);
        extra.Add({"基礎幅の基準値"}, {"Ｂo"}, G::kBo, {"m"});
        values->Add(extra.Sizer());
    } else if (kind.extras == G::Extras::SizeEffect638) {
        GroundRows extra(this);
        extra.Add({"寸法効果の係数"}, {"λ"}, CFDataSafeGraund4::kLambda, {""});
        extra.Add({"寸法効果の係数"}, {"υ"}, CFDataSafeGraund4::kNu, {""});
        extra.Add({"寸法効果の係数"}, {"μ"}, G::kMu, {""});
        extra.AddStress({"基礎の粘着力の基準値"}, {"Ｃo"}, G::kCo, G::kCoUnit);
        extra.AddStress({"上載荷重の基準値"}, {"ｑo"}, CFDataSafeGraund4::kQo, CFDataSafeGraund4::kQoUnit);
        extra.Add({"基礎幅の基準値"}, {"Ｂo"}, G::kBo, {"m"});
        values->Add(extra.Sizer());
    }
    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    // The height goes with the rows that OnFirstDisplay puts on a page: 58 for two rows, 86 for
    // the four of a slope form.
    lower->Add(MakePlaceholder(this, G::kSheetPlaceholder, 170, kind.slopePages ? 86 : 58), 0);
    lower->Add(MakeSettingsButton(this, kind.settingsButton), 0, wxALIGN_BOTTOM | wxLEFT, DialogUnitsX(10));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(values, 0, wxALL, DialogUnitsX(5));
    column->Add(lower, 0, wxLEFT | wxRIGHT | wxBOTTOM, DialogUnitsX(5));
    SetSizer(column);
    BindButton(kind.settingsButton, [this] { m_ground.OnSettings(); });
}

// Needs the placeholder from Build. Both pages use the same control ids, so only the parent panel
// tells the two h1 fields apart.
void GroundDataView::OnFirstDisplay() {
    const bool slope = m_ground.Kind().slopePages;
    m_sheet = new DisplaySheet(this);
    for (int direction = 0; direction < 2; ++direction) {
        wxPanel* page = m_sheet->NewPage(GetDirectionName(direction, 1));
        GroundRows rows(page);
        rows.Add({"上載土への根入れ深さ"}, {"ｈ1"}, G::kH1, {"m"});
        rows.Add({"支持地盤への根入れ深さ"}, {"ｈ2"}, G::kH2, {"m"});
        if (slope) {
            // The name and the unit have ids besides the field's, so the whole row can be
            // addressed, not just its value.
            rows.Add({"斜面の傾斜角", G::kBetaLabels[0]}, {"β"}, G::kBeta, {"度", G::kBetaLabels[1]});
            rows.Add({"斜面上の前面余裕幅", G::kBLabels[0]}, {"ｂ"}, G::kB, {"m", G::kBLabels[1]});
        }
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(rows.Sizer(), 0, wxALL, 6);
        page->SetSizer(sizer);
        // The same mapping as in Page(): 0 gives the first panel, any other direction the second.
        m_pages[direction != 0 ? 1 : 0] = page;
        sheets::SetPageCaption(*m_sheet, direction, GetDirectionName(direction, 1));
    }
    m_sheet->PlaceIn(*this, G::kSheetPlaceholder);
}

void GroundDataView::OnDisplayApplied() {
    // Without a sheet the page pointers are still null, and the loop below would dereference them.
    if (m_sheet == nullptr) return;
    // Each record is applied within its own panel, because an id such as kH1 occurs on both.
    for (int direction = 0; direction < 2; ++direction) ApplyDisplayTo(m_ground.Page(direction), *Page(direction));
}

// FormFirst stands before GroundDataView in the base list, so m_form is already constructed when
// its reference is passed on. With the bases swapped, the view would receive a form that does not
// exist yet, and Build reads the variant through it.
CFDataSafeGraundView::CFDataSafeGraundView(wxWindow* parent, FormContext& context)
    : FormFirst(context), GroundDataView(parent, m_form) {
    Build();
}
CFDataSafeGraund2View::CFDataSafeGraund2View(wxWindow* parent, FormContext& context)
    : FormFirst(context), GroundDataView(parent, m_form) {
    Build();
}
CFDataSafeGraund3View::CFDataSafeGraund3View(wxWindow* parent, FormContext& context)
    : FormFirst(context), GroundDataView(parent, m_form) {
    Build();
}
CFDataSafeGraund4View::CFDataSafeGraund4View(wxWindow* parent, FormContext& context)
    : FormFirst(context), GroundDataView(parent, m_form) {
    Build();
}

ZW_REGISTER_FORM(CFDataSafeGraund::kFormId, CFDataSafeGraundView);
ZW_REGISTER_FORM(CFDataSafeGraund2::kFormId, CFDataSafeGraund2View);
ZW_REGISTER_FORM(CFDataSafeGraund3::kFormId, CFDataSafeGraund3View);
ZW_REGISTER_FORM(CFDataSafeGraund4::kFormId, CFDataSafeGraund4View);

}  // namespace pier::ui
