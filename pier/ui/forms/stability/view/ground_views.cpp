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

// Rows of label, value and unit; a unit of the stress kind is a caption control.
class GroundRows {
public:
    explicit GroundRows(wxWindow* parent) : m_parent(parent), m_sizer(new wxFlexGridSizer(3, wxSize(8, 3))) {}
    void Add(const char* label, int valueId, const char* unit, int labelId = wxID_ANY, int unitId = wxID_ANY) {
        m_sizer->Add(MakeLabel(m_parent, label, labelId), 0, wxALIGN_CENTER_VERTICAL);
        m_sizer->Add(MakeField(m_parent, valueId, 48), 0, wxALIGN_CENTER_VERTICAL);
        m_sizer->Add(MakeLabel(m_parent, unit, unitId), 0, wxALIGN_CENTER_VERTICAL);
    }
    // symbol: a label of its own after the row's label (disabled with it), or null.
    void AddStress(const char* label, int valueId, int unitId, int labelId = wxID_ANY, const char* symbol = nullptr,
                   int symbolId = wxID_ANY) {
        auto* name = new wxBoxSizer(wxHORIZONTAL);
        name->Add(MakeLabel(m_parent, label, labelId), 0, wxALIGN_CENTER_VERTICAL);
        if (symbol != nullptr) name->Add(MakeLabel(m_parent, symbol, symbolId), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
        m_sizer->Add(name, 0, wxALIGN_CENTER_VERTICAL);
        m_sizer->Add(MakeField(m_parent, valueId, 48), 0, wxALIGN_CENTER_VERTICAL);
        auto* caption = new CMarkupStatic(m_parent, unitId);
        caption->TakeFontOf(*m_parent);
        m_sizer->Add(caption, 0, wxALIGN_CENTER_VERTICAL);
    }
    wxFlexGridSizer* Sizer() const { return m_sizer; }

private:
    wxWindow* m_parent;
    wxFlexGridSizer* m_sizer;
};

}  // namespace

GroundDataView::GroundDataView(wxWindow* parent, CFDataSafeGraundBase& form) : FormView(parent, form), m_ground(form) {}

wxNotebook* GroundDataView::Sheet() const { return m_sheet != nullptr ? m_sheet->GetBookCtrl() : nullptr; }

void GroundDataView::Build() {
    const G::Variant& kind = m_ground.Kind();
    auto* content = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    GroundRows top(this);
    top.Add("支持地盤の内部摩擦角 φ", G::kPhi, "度");
    top.AddStress("支持地盤の粘着力 Ｃ", G::kC, G::kCUnit);
    top.Add("地盤と基礎底面の摩擦係数 tanφB", G::kTanPhiB, "");
    top.AddStress("基礎底面の粘着力 ＣB", G::kCB, G::kCBUnit);
    columns->Add(top.Sizer(), 0, wxRIGHT, DialogUnitsX(8));
    if (kind.extras == G::Extras::Slope377) {
        GroundRows extra(this);
        extra.Add("基礎の寸法効果の程度を表す係数 λ", CFDataSafeGraund3::kLambda, "");
        extra.Add("基礎の寸法効果の程度を表す係数 μ", G::kMu, "");
        extra.AddStress("基礎の粘着力の基準値", G::kCo, G::kCoUnit, CFDataSafeGraund3::kCoLabel, "Ｃo",
                        CFDataSafeGraund3::kCoSymbol);
        extra.Add("基礎幅の補正の基準値 Ｂo", G::kBo, "m");
        columns->Add(extra.Sizer());
    } else if (kind.extras == G::Extras::SizeEffect638) {
        GroundRows extra(this);
        extra.Add("寸法効果の係数 λ", CFDataSafeGraund4::kLambda, "");
        extra.Add("寸法効果の係数 υ", CFDataSafeGraund4::kNu, "");
        extra.Add("寸法効果の係数 μ", G::kMu, "");
        extra.AddStress("基礎の粘着力の基準値 Ｃo", G::kCo, G::kCoUnit);
        extra.AddStress("上載荷重の基準値 ｑo", CFDataSafeGraund4::kQo, CFDataSafeGraund4::kQoUnit);
        extra.Add("基礎幅の補正の基準値 Ｂo", G::kBo, "m");
        columns->Add(extra.Sizer());
    }
    content->Add(columns, 0, wxBOTTOM, DialogUnitsX(6));
    content->Add(MakePlaceholder(this, G::kSheetPlaceholder, 200, kind.slopePages ? 78 : 50), 0);
    LayOutOverButton(*this, content, kind.settingsButton, DialogUnitsX(7));
    BindButton(kind.settingsButton, [this] { m_ground.OnSettings(); });
}

void GroundDataView::OnFirstDisplay() {
    const bool slope = m_ground.Kind().slopePages;
    m_sheet = new DisplaySheet(this);
    for (int direction = 0; direction < 2; ++direction) {
        wxPanel* page = m_sheet->NewPage(GetDirectionName(direction, 1));
        GroundRows rows(page);
        rows.Add("上載土への根入れ深さ ｈ1", G::kH1, "m");
        rows.Add("支持地盤への根入れ深さ ｈ2", G::kH2, "m");
        if (slope) {
            rows.Add("斜面の傾斜角 β", G::kBeta, "度", G::kBetaLabels[0], G::kBetaLabels[1]);
            rows.Add("斜面上の前面余裕幅 ｂ", G::kB, "m", G::kBLabels[0], G::kBLabels[1]);
        }
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(rows.Sizer(), 0, wxALL, 6);
        page->SetSizer(sizer);
        m_pages[direction != 0 ? 1 : 0] = page;
        sheets::SetPageCaption(*m_sheet, direction, GetDirectionName(direction, 1));
    }
    m_sheet->PlaceIn(*this, G::kSheetPlaceholder);
}

void GroundDataView::OnDisplayApplied() {
    if (m_sheet == nullptr) return;
    for (int direction = 0; direction < 2; ++direction) ApplyDisplayTo(m_ground.Page(direction), *Page(direction));
}

CFDataSafeGraundView::CFDataSafeGraundView(wxWindow* parent, FormContext& context)
    : GroundDataView(parent, m_form), m_form(context) {
    Build();
}
CFDataSafeGraund2View::CFDataSafeGraund2View(wxWindow* parent, FormContext& context)
    : GroundDataView(parent, m_form), m_form(context) {
    Build();
}
CFDataSafeGraund3View::CFDataSafeGraund3View(wxWindow* parent, FormContext& context)
    : GroundDataView(parent, m_form), m_form(context) {
    Build();
}
CFDataSafeGraund4View::CFDataSafeGraund4View(wxWindow* parent, FormContext& context)
    : GroundDataView(parent, m_form), m_form(context) {
    Build();
}

ZW_REGISTER_FORM(CFDataSafeGraund::kFormId, CFDataSafeGraundView);
ZW_REGISTER_FORM(CFDataSafeGraund2::kFormId, CFDataSafeGraund2View);
ZW_REGISTER_FORM(CFDataSafeGraund3::kFormId, CFDataSafeGraund3View);
ZW_REGISTER_FORM(CFDataSafeGraund4::kFormId, CFDataSafeGraund4View);

}  // namespace pier::ui
