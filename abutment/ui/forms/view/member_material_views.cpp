// The views of the material forms of the parapet, the wall and the footing: the concrete's, the
// steel bars' and the section constants' rows under the settings button, one view class per form.

#include <wx/sizer.h>

#include "abutment/ui/forms/member_material_forms.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "abutment/ui/forms/view/row_form_views.h"
#include "common/ui/markup_static.h"

namespace abutment::ui {

namespace {

using M = CMemberMaterialForm;

// Takes the dialog kind but no member, so the parapet, wall and footing views of a kind share the
// same rows and control ids. An id has its meaning only within one kind: 1565 is the τa1 stress in
// the concrete rows and the general-member stress in the steel bar rows, so rows must not be moved
// between cases by id.
wxSizer* MaterialRows(wxWindow* parent, MaterialDialog dialog) {
    auto* rows = new wxBoxSizer(wxVERTICAL);
    switch (dialog) {
    case MaterialDialog::Concrete:
        // The units are left blank because one caption beside the button serves all of these rows.
        // The τc row gives its label an id, so that the form can reach the label as well as the
        // value.
        rows->Add(MakeRowGroup(parent, nullptr,
                               {{"ｺﾝｸﾘｰﾄの設計基準強度σck", M::kDesignStrength},
                                {"曲げ圧縮応力度", 1563},
                                {"軸圧縮応力度", 1564},
                                {"ｺﾝｸﾘｰﾄのみで負担(τa1)", 1565},
                                {"地震の影響考慮時(τc)", M::kTauC, "", wxID_ANY, M::kTauCCaption},
                                {"斜引張鉄筋と協同して負担(τa2)", 1567},
                                {"押抜きせん断応力度(τa3)", 1568},
                                {"付着応力度 丸鋼", 1569},
                                {"付着応力度 異形棒鋼", 1570}}));
        break;
    case MaterialDialog::SteelBar:
        // The grade is a text: the trailing arguments make its field 50 dialog units wide and
        // left-aligned, while the stresses keep the numeric default of 44.
        rows->Add(MakeRowGroup(parent, nullptr,
                               {{"鉄筋の種類", M::kSteelGrade, "", wxID_ANY, wxID_ANY, false, 50, true},
                                {"一般の部材", 1565},
                                {"水中に設ける部材", 1563},
                                {"荷重の組合せに衝突、地震の影響を含む", 1583},
                                {"鉄筋の重ね継手、定着長を算出する場合", 1564},
                                {"圧縮応力度", 1566},
                                {"降伏応力度", 1567}}));
        break;
    case MaterialDialog::SectionConstant:
        // Ec and Es have units with their own ids, built as markup captions, so their texts come
        // from the form by id and the empty unit strings are not used. The other two rows get a
        // blank third cell.
        rows->Add(MakeRowGroup(parent, nullptr,
                               {{"弾性係数比 Ec/Es", M::kModularRatio},
                                {"ｺﾝｸﾘｰﾄの弾性係数 Ec", M::kEc, "", M::kEcUnit, wxID_ANY, true},
                                {"鉄筋の弾性係数 Es", M::kEs, "", M::kEsUnit, wxID_ANY, true},
                                {"ｺﾝｸﾘｰﾄの終局ひずみ εcu", M::kUltimateStrain}}));
        break;
    }
    return rows;
}

}  // namespace

// Both parameters are compile-time values: they go through the base to the form's constructor, and
// Dialog also picks the rows, so form and rows cannot disagree on the kind.
template <MaterialMember Member, MaterialDialog Dialog>
class CMaterialView : public CRowsFormView<CMemberMaterialForm, &CMemberMaterialForm::OnSettings> {
public:
    CMaterialView(wxWindow* parent, FormContext& context)
        : CRowsFormView(parent, context, Member, Dialog) {
        // "(単位：N/mm2)" beside the button over the stresses.
        CMarkupStatic* unit = nullptr;
        // The section constants mix plain ratios with moduli that carry their own units, so no
        // common caption fits; unit then stays null and nothing is put beside the button.
        if (Dialog != MaterialDialog::SectionConstant) {
            unit = new CMarkupStatic(this, CMemberMaterialForm::kUnitCaption);
            unit->TakeFontOf(*this);
        }
        // The rows are created as children of this view first; Place then lays them out and binds
        // the button to OnSettings.
        Place(MaterialRows(this, Dialog), CMemberMaterialForm::kSettingsButton, "設定(&S)", unit);
        // Every word, value and enable state comes from the model at each display.
        KeepBetweenClicks();
    }
};

using MM = MaterialMember;
using MD = MaterialDialog;
// Each pairing gets a plain class name because the comma in a template argument list would split
// it into separate macro arguments at registration. The using declaration inherits the (parent,
// context) constructor.
class CFDataParapetConcreteView : public CMaterialView<MM::Parapet, MD::Concrete> { using CMaterialView::CMaterialView; };
class CFDataParapetSteelBarView : public CMaterialView<MM::Parapet, MD::SteelBar> { using CMaterialView::CMaterialView; };
class CFDataParapetMaterialView : public CMaterialView<MM::Parapet, MD::SectionConstant> { using CMaterialView::CMaterialView; };
class CFDataWallConcreteView : public CMaterialView<MM::Wall, MD::Concrete> { using CMaterialView::CMaterialView; };
class CFDataWallSteelBarView : public CMaterialView<MM::Wall, MD::SteelBar> { using CMaterialView::CMaterialView; };
class CFDataWallMaterialView : public CMaterialView<MM::Wall, MD::SectionConstant> { using CMaterialView::CMaterialView; };
class CFDataFootingConcreteView : public CMaterialView<MM::Footing, MD::Concrete> { using CMaterialView::CMaterialView; };
class CFDataFootingSteelBarView : public CMaterialView<MM::Footing, MD::SteelBar> { using CMaterialView::CMaterialView; };
class CFDataFootingMaterialView : public CMaterialView<MM::Footing, MD::SectionConstant> { using CMaterialView::CMaterialView; };

// The numbers are form ids and do not follow one order of kinds: for the wall 554 is concrete, 555
// the section constants and 556 the steel bars. Keep each number with its class.
ZW_REGISTER_FORM(559, CFDataParapetConcreteView);
ZW_REGISTER_FORM(557, CFDataParapetSteelBarView);
ZW_REGISTER_FORM(558, CFDataParapetMaterialView);
ZW_REGISTER_FORM(554, CFDataWallConcreteView);
ZW_REGISTER_FORM(556, CFDataWallSteelBarView);
ZW_REGISTER_FORM(555, CFDataWallMaterialView);
ZW_REGISTER_FORM(359, CFDataFootingConcreteView);
ZW_REGISTER_FORM(360, CFDataFootingSteelBarView);
ZW_REGISTER_FORM(361, CFDataFootingMaterialView);

}  // namespace abutment::ui
