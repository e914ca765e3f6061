#pragma once
// The views of the material forms of the cap beam (659, 663, 660) and the column (664, 669, 665):
// the settings button at the top left, the unit caption at the top right, the values in rows and
// groups as the templates have them.

#include "pier/ui/forms/materials/material_forms.h"
#include "pier/ui/forms/view/form_view.h"

namespace pier::ui {

// The controls of a material form of the kind, made on the view.
void BuildMaterialForm(FormView& view, CMaterialForm::Kind kind);

template <class MaterialFormClass>
class CMaterialFormView : protected platform::FormFirst<MaterialFormClass>, public FormView {
protected:
    using platform::FormFirst<MaterialFormClass>::m_form;

public:
    CMaterialFormView(wxWindow* parent, FormContext& context) : platform::FormFirst<MaterialFormClass>(context), FormView(parent, m_form) {
        BuildMaterialForm(*this, m_form.GetKind());
        BindButton(CMaterialForm::kSettingsButton, [this] { m_form.OnSettings(); });
        // Every value, caption and enable state comes from the member's material at each display.
        KeepBetweenClicks();
    }
    MaterialFormClass& Logic() { return m_form; }
};

using CFDataBeamConcreteView = CMaterialFormView<CFDataBeamConcrete>;
using CFDataBeamSteelBarView = CMaterialFormView<CFDataBeamSteelBar>;
using CFDataBeamMaterialView = CMaterialFormView<CFDataBeamMaterial>;
using CFDataColumnConcreteView = CMaterialFormView<CFDataColumnConcrete>;
using CFDataColumnSteelBarView = CMaterialFormView<CFDataColumnSteelBar>;
using CFDataColumnMaterialView = CMaterialFormView<CFDataColumnMaterial>;

}  // namespace pier::ui
