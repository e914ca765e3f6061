// The views of the footing's material forms (387, 388, 389): the members' material form views.

#include "pier/ui/forms/footing/footing_material_forms.h"
#include "pier/ui/forms/materials/view/material_views.h"
#include "pier/ui/forms/view/form_registry.h"

namespace pier::ui {

using CFDataFootingConcreteView = CMaterialFormView<CFDataFootingConcrete>;
using CFDataFootingSteelBarView = CMaterialFormView<CFDataFootingSteelBar>;
using CFDataFootingMaterialView = CMaterialFormView<CFDataFootingMaterial>;

ZW_REGISTER_FORM(CFDataFootingConcrete::kFormId, CFDataFootingConcreteView);
ZW_REGISTER_FORM(CFDataFootingSteelBar::kFormId, CFDataFootingSteelBarView);
ZW_REGISTER_FORM(CFDataFootingMaterial::kFormId, CFDataFootingMaterialView);

}  // namespace pier::ui
