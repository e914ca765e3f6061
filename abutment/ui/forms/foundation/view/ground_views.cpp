/*
 * Builds the controls of the ground and pile-arrangement forms and carries over the values that
 * the forms do not write by control id. Layout gives each field the id its form uses, so single
 * values need no code here. The direction pages and pile grids work differently: the form keeps
 * their values, and OnDisplayApplied copies them after each display. The ground view makes its
 * sheet only at the first display, so its copying step does nothing before that. Both the layout
 * and the copying follow the form's Variant, and the two must agree on which fields exist.
 */
#include "abutment/ui/forms/foundation/view/ground_views.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "abutment/ui/forms/view/form_registry.h"
#include "common/ui/forms/view/form_controls.h"
#include "common/model/text/text_format.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "common/ui/forms/view/grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace abutment::ui {

namespace {

using G = CFDataSafeGraundBase;

// Looks the field up within the given page, because both direction pages use the same ids and a
// search from the whole view could end on the wrong one. An id that is absent or not a text
// control is passed over. ChangeValue, unlike SetValue, sends no text event, so filling a field
// does not look like typing.
void SetField(wxWindow& page, int id, const char* format, double value) {
    if (auto* field = dynamic_cast<wxTextCtrl*>(page.FindWindow(id)))
        field->ChangeValue(U(FormatNumberTrimmed(format, value)));
}

}  // namespace

// Keeps a reference to a form it does not own. CGroundView lists the form holder as its first
// base, so the form is already constructed here and is destroyed after this view.
CGroundFormView::CGroundFormView(wxWindow* parent, CFDataSafeGraundBase& form) : FormView(parent, form), m_ground(form) {
    // Some twenty labels and fields and a sheet of two pages; the pages are filled from the model at
    // every initial update, the rest at each display.
    KeepBetweenClicks();
}

// Called once from the constructor of CGroundView. It reads the form's Variant, so the form must
// exist by then.
void CGroundFormView::Build() {
    const G::Variant& kind = m_ground.Kind();
    const int* units = kind.unitCaptions.data();
    // The unit captions of the form, in the order its template lists them: c, cB, then the extras'.
    const int cUnit = kind.extras == G::Extras::SizeEffect637 ? 1515 : units[kind.extras == G::Extras::Reference343 ? 1 : 0];
    // The position of an id in the list depends on the form. For 343 the list {1525, 1516, 1515,
    // 0} starts with the unit of Co, so c takes index 1 (1516) and cB index 2 (1515). For 305 and
    // 337 the list {1516, 1515, 0, 0} gives the same two ids from indexes 0 and 1. Form 637 has
    // them the other way round, c 1515 and cB 1516, and names them directly.
    const int cbUnit = kind.extras == G::Extras::SizeEffect637 ? 1516 : units[kind.extras == G::Extras::Reference343 ? 2 : 1];
    // The values and the pages of both directions are taller than a small pane: they scroll. The
    // controls are made on the scrolled area (moving them there afterwards costs the toolkit a
    // new parent for each).
    wxWindow& area = *forms::MakeScrolledContent(*this);
    auto* values = new wxBoxSizer(wxHORIZONTAL);
    values->Add(MakeRowGroup(&area, nullptr,
                             {{"支持地盤の内部摩擦角 φ", G::kPhi, "度"},
                              {"支持地盤の粘着力 Ｃ", G::kC, "", cUnit, wxID_ANY, true},
                              {"地盤と基礎底面の摩擦係数 tanφB", G::kTanPhiB, ""},
                              {"基礎底面の粘着力 ＣB", G::kCB, "", cbUnit, wxID_ANY, true}}),
                0, wxRIGHT, DialogUnitsX(10));
    // Here the caption of Co carries its own id because the form disables it together with the
    // field when Co does not apply. In 637 Co is never disabled, so its caption needs none.
    if (kind.extras == G::Extras::Reference343) {
        values->Add(MakeRowGroup(&area, nullptr,
                                 {{"寸法効果の係数 λ", G::kLambda, ""},
                                  {"寸法効果の係数 μ", G::kMu, ""},
                                  {"基礎の粘着力の基準値 Ｃo", G::kCo, "", 1525, G::kCoCaption, true},
                                  {"基礎幅の基準値 Ｂo", G::kBo, "m"}}));
    } else if (kind.extras == G::Extras::SizeEffect637) {
        values->Add(MakeRowGroup(&area, nullptr,
                                 {{"寸法効果の係数 λ", G::kLambda, ""},
                                  {"寸法効果の係数 υ", G::kNu, ""},
                                  {"寸法効果の係数 μ", G::kMu, ""},
                                  {"基礎の粘着力の基準値 Ｃo", G::kCo, "", 1525, wxID_ANY, true},
                                  {"上載荷重の基準値 ｑo", G::kQo, "", 1530, wxID_ANY, true},
                                  {"基礎幅の基準値 Ｂo", G::kBo, "m"}}));
    }
    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    // The placeholder reserves the room the sheet takes at the first display: 86 high for pages of
    // four rows, 58 for pages of two.
    lower->Add(forms::MakePlaceholder(&area, G::kSheetPlaceholder, 190, kind.slopePages ? 86 : 58), 0);
    lower->Add(forms::MakeSettingsButton(&area, kind.settingsButton), 0, wxALIGN_BOTTOM | wxLEFT, DialogUnitsX(10));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(values, 0, wxALL, DialogUnitsX(5));
    column->Add(lower, 0, wxLEFT | wxRIGHT | wxBOTTOM, DialogUnitsX(5));
    area.SetSizer(column);
    BindButton(kind.settingsButton, [this] { m_ground.OnSettings(); });
}

// Makes the sheet and its two pages with empty fields. Until this has run, m_sheet is null and
// Page() returns null.
void CGroundFormView::OnFirstDisplay() {
    const bool slope = m_ground.Kind().slopePages;
    m_sheet = new forms::DisplaySheet(this);
    for (int direction = 0; direction < 2; ++direction) {
        // The pages' values come with the form's first display, after this.
        wxPanel* page = m_sheet->NewPage(direction == 0 ? "橋軸方向" : "橋軸直角方向");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        // β and b are created only for the forms with slope pages; OnDisplayApplied tests the same
        // flag before it fills them.
        if (slope) {
            sizer->Add(MakeRowGroup(page, nullptr,
                                    {{"斜面の傾斜角 β", kBeta, "度"},
                                     {"斜面上の前面余裕幅 ｂ", kB, "m"},
                                     {"上載土への根入れ深さ ｈ1", kH1, "m"},
                                     {"支持地盤への根入れ深さ ｈ2", kH2, "m"}}),
                       0, wxALL, 6);
        } else {
            sizer->Add(MakeRowGroup(page, nullptr,
                                    {{"上載土への根入れ深さ ｈ1", kH1, "m"}, {"支持地盤への根入れ深さ ｈ2", kH2, "m"}}),
                       0, wxALL, 6);
        }
        page->SetSizer(sizer);
        // Index 0 is the bridge axis, the same order as in the form's Page(), so values and
        // windows pair up by index.
        m_pages[static_cast<std::size_t>(direction)] = page;
        sheets::SetPageCaption(*m_sheet, direction, direction == 0 ? "橋軸方向" : "橋軸直角方向");
    }
    m_sheet->PlaceIn(*this, G::kSheetPlaceholder);
}

void CGroundFormView::OnDisplayApplied() {
    // A display may come before the sheet exists. Once m_sheet is set by OnFirstDisplay, both page
    // pointers are set as well, so this one test covers the dereferences below.
    if (m_sheet == nullptr) return;
    for (int direction = 0; direction < 2; ++direction) {
        const GroundPageValues& values = m_ground.Page(direction);
        wxWindow& page = *m_pages[static_cast<std::size_t>(direction)];
        SetField(page, kH1, "%10.3f", values.h1);
        SetField(page, kH2, "%10.3f", values.h2);
        if (!m_ground.Kind().slopePages) continue;
        SetField(page, kBeta, "%10.2f", values.beta);
        SetField(page, kB, "%10.3f", values.b);
        // Only the access changes: when the slope group does not apply, the fields are greyed but
        // still show the stored β and b. Enabling is repeated at each display because the step
        // direction or the option may have changed.
        for (int id : {kBeta, kB})
            if (wxWindow* field = page.FindWindow(id)) field->Enable(values.slopeGroup != 0);
    }
}

CFDataSafetyPileArrangementView::CFDataSafetyPileArrangementView(wxWindow* parent, FormContext& context)
    : CRowsFormView(parent, context) {
    using P = CFDataSafetyPileArrangement;
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(MakeRowGroup(this, nullptr,
                              {{"杭本数", P::kTotalCount, "本", wxID_ANY, wxID_ANY, false, 40},
                               {"名称", P::kTitle, "", wxID_ANY, wxID_ANY, false, 160, true},
                               {"杭径", P::kDiameter, "m", wxID_ANY, wxID_ANY, false, 40}}));
    auto* grids = new wxBoxSizer(wxHORIZONTAL);
    const char* captions[2] = {"橋軸方向杭座標/杭傾斜角", "直角方向杭座標/杭傾斜角"};
    // Captions, ids and m_grids share the axis index, 0 for the bridge axis; changing the order in
    // one of them would put piles under the wrong heading.
    const int ids[2] = {P::kAxisGrid, P::kAcrossGrid};
    for (int axis = 0; axis < 2; ++axis) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(forms::MakeLabel(this, captions[axis]));
        m_grids[static_cast<std::size_t>(axis)] = forms::MakeSummaryGrid(this, ids[axis], 130, 80);
        column->Add(m_grids[static_cast<std::size_t>(axis)], 1, wxEXPAND | wxTOP, 2);
        grids->Add(column, 1, wxEXPAND | wxRIGHT, 6);
    }
    content->Add(grids, 1, wxEXPAND | wxTOP, 6);
    Place(content, P::kSettingsButton);
    // Each display writes the count, the name, the diameter and every cell of both row grids (the
    // rows under the piles' rows blank) from the model.
    KeepBetweenClicks();
}

// The grids exist since the constructor, so no null test is needed here, unlike for the ground
// sheet.
void CFDataSafetyPileArrangementView::OnDisplayApplied() {
    for (int axis = 0; axis < 2; ++axis)
        forms::ApplyGridCells(m_form.RowGrid(axis), *m_grids[static_cast<std::size_t>(axis)]);
}

// Each id is taken from the form class itself, so the registered number and the one the form
// passes to its base cannot drift apart. A new ground form needs its own line here besides its
// form and view classes.
ZW_REGISTER_FORM(CFDataSafeGraund::kFormId, CFDataSafeGraundView);
ZW_REGISTER_FORM(CFDataSafeGraund2::kFormId, CFDataSafeGraund2View);
ZW_REGISTER_FORM(CFDataSafeGraund3::kFormId, CFDataSafeGraund3View);
ZW_REGISTER_FORM(CFDataSafeGraund4::kFormId, CFDataSafeGraund4View);
ZW_REGISTER_FORM(CFDataSafetyPileArrangement::kFormId, CFDataSafetyPileArrangementView);

}  // namespace abutment::ui
