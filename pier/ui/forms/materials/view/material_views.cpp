/*
 * Builds the controls of the material forms, one layout per kind, shared by the cap beam and the
 * column. Nothing here reads a material: the link to the form logic is the control id, which
 * CMaterialForm::Display uses to write values, so an id here must match the form's tables. Some
 * ids are plain numbers taken from kConcreteKinds and kSteelKinds, and both places have to change
 * together.
 */
#include "pier/ui/forms/materials/view/material_views.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

#include "common/ui/markup_static.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"

namespace pier::ui {

namespace {

using MForm = CMaterialForm;
constexpr int kMaterialFieldWidth = 50;

// Rows of label and value (with an optional unit caption) in a group box.
wxStaticBoxSizer* MaterialGroup(wxWindow& view, const char* label, std::initializer_list<std::pair<const char*, int>> rows,
                        int labelIdOf = -1, int labelId = wxID_ANY) {
    // The rows are made as children of the static box, not of the view, as wxWidgets advises for
    // controls inside a wxStaticBoxSizer.
    wxStaticBoxSizer* box = MakeGroupBox(&view, wxID_ANY, label);
    FieldRows fields(box->GetStaticBox(), kMaterialFieldWidth);
    // Only the row whose value id equals labelIdOf gets a label id of its own; the default -1
    // matches none of the rows used here.
    for (const auto& [text, id] : rows) fields.Add(text, id, "", id == labelIdOf ? labelId : wxID_ANY);
    box->Add(fields.Sizer(), 0, wxALL, 4);
    return box;
}

void BuildConcrete(wxWindow& view, wxBoxSizer& column) {
    FieldRows strength(&view, kMaterialFieldWidth);
    strength.Add("ｺﾝｸﾘｰﾄの設計基準強度σck", MForm::kDesignStrength);
    column.Add(strength.Sizer(), 0, wxALL, 4);
    // 1870 and 1873 are the first two entries of kConcreteKinds, holding kinds 0 and 1.
    column.Add(MaterialGroup(view, "圧縮応力度", {{"曲げ圧縮応力度", 1870}, {"軸圧縮応力度", 1873}}), 0, wxALL | wxEXPAND, 4);
    // The τc label gets an id because the form disables it for early editions; the other labels
    // never change state and need none.
    column.Add(MaterialGroup(view, "せん断応力度",
                     {{"ｺﾝｸﾘｰﾄのみで負担(τa1)", 1876},
                      {"地震の影響考慮時(τc)", MForm::kTauC},
                      {"斜引張鉄筋と協同して負担(τa2)", 1883},
                      {"押抜きせん断応力度(τa3)", 1887}},
                     MForm::kTauC, MForm::kTauCLabel),
               0, wxALL | wxEXPAND, 4);
    column.Add(MaterialGroup(view, "付着応力度", {{"丸鋼", 1889}, {"異形棒鋼", 1891}}), 0, wxALL | wxEXPAND, 4);
}

void BuildSteelBar(wxWindow& view, wxBoxSizer& column) {
    FieldRows grade(&view, kMaterialFieldWidth);
    grade.AddWord("鉄筋の種類", MForm::kGrade, kMaterialFieldWidth);
    column.Add(grade.Sizer(), 0, wxALL, 4);
    wxStaticBoxSizer* tension = MakeGroupBox(&view, wxID_ANY, "引張応力度");
    // Nested in the tension box, so its parent is that box and its sizer is added to the tension
    // sizer.
    wxStaticBoxSizer* ordinary = MakeGroupBox(tension->GetStaticBox(), wxID_ANY, "荷重の組合せに衝突、地震の影響を含まない");
    FieldRows inner(ordinary->GetStaticBox(), kMaterialFieldWidth);
    // Rebar kinds 0 and 1 sit in the inner box, 2 and 3 below it in the outer one, and 4 and 5
    // outside both.
    inner.Add("一般の部材", 1878);
    inner.Add("水中に設ける部材", 1871);
    ordinary->Add(inner.Sizer(), 0, wxALL, 4);
    tension->Add(ordinary, 0, wxALL | wxEXPAND, 4);
    FieldRows outer(tension->GetStaticBox(), kMaterialFieldWidth);
    outer.Add("荷重の組合せに衝突、地震の影響を含む", 1908);
    outer.Add("鉄筋の重ね継手、定着長を算出する場合", 1875);
    tension->Add(outer.Sizer(), 0, wxALL, 4);
    column.Add(tension, 0, wxALL | wxEXPAND, 4);
    FieldRows others(&view, kMaterialFieldWidth);
    others.Add("圧縮応力度", 1881);
    others.Add("降伏応力度", 1885);
    column.Add(others.Sizer(), 0, wxALL, 4);
}

void BuildSectionConstant(wxWindow& view, wxBoxSizer& column) {
    // Three columns, filled left to right: label, value, unit.
    auto* rows = new wxFlexGridSizer(3, wxSize(8, 4));
    const struct {
        const char* label;
        int value, unit;
    } items[] = {{"弾性係数比 Ec/Es", MForm::kModularRatio, wxID_ANY},
                 {"ｺﾝｸﾘｰﾄの弾性係数 Ec", MForm::kConcreteModulus, MForm::kConcreteModulusUnit},
                 {"鉄筋の弾性係数 Es", MForm::kSteelModulus, MForm::kSteelModulusUnit},
                 {"ｺﾝｸﾘｰﾄの終局ひずみ εcu", MForm::kUltimateStrain, wxID_ANY}};
    for (const auto& item : items) {
        rows->Add(MakeLabel(&view, item.label), 0, wxALIGN_CENTER_VERTICAL);
        rows->Add(MakeField(&view, item.value, kMaterialFieldWidth), 0, wxALIGN_CENTER_VERTICAL);
        // A row without a unit still needs a third item; without the spacer the next row's label
        // would slip into the unit column.
        if (item.unit != wxID_ANY)
            rows->Add(MakeUnitCaption(view, item.unit), 0, wxALIGN_CENTER_VERTICAL);
        else
            rows->AddSpacer(0);
    }
    column.Add(rows, 0, wxALL, 4);
}

}  // namespace

void BuildMaterialForm(FormView& view, CMaterialForm::Kind kind) {
    wxWindow& content = *MakeScrolledContent(view);
    auto* column = new wxBoxSizer(wxVERTICAL);
    switch (kind) {
    case MForm::Kind::Concrete: BuildConcrete(content, *column); break;
    case MForm::Kind::SteelBar: BuildSteelBar(content, *column); break;
    case MForm::Kind::SectionConstant: BuildSectionConstant(content, *column); break;
    }
    // Section constants get no common caption, since their units differ by row and
    // BuildSectionConstant places them there.
    LayOutUnderButton(content, column, MForm::kSettingsButton,
                      kind == MForm::Kind::SectionConstant ? nullptr : MakeUnitCaption(content, MForm::kUnitCaption));
}

// Each id comes from the form's own alias, so a form renumbered in material_forms.h is registered
// under its new id without a change here.
ZW_REGISTER_FORM(CFDataBeamConcrete::kFormId, CFDataBeamConcreteView);
ZW_REGISTER_FORM(CFDataBeamSteelBar::kFormId, CFDataBeamSteelBarView);
ZW_REGISTER_FORM(CFDataBeamMaterial::kFormId, CFDataBeamMaterialView);
ZW_REGISTER_FORM(CFDataColumnConcrete::kFormId, CFDataColumnConcreteView);
ZW_REGISTER_FORM(CFDataColumnSteelBar::kFormId, CFDataColumnSteelBarView);
ZW_REGISTER_FORM(CFDataColumnMaterial::kFormId, CFDataColumnMaterialView);

}  // namespace pier::ui
