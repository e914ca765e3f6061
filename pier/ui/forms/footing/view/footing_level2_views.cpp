#include "pier/ui/forms/footing/view/footing_level2_views.h"

#include "pier/ui/forms/view/form_registry.h"

namespace pier::ui {

CFDataFootingEqInfoView::CFDataFootingEqInfoView(wxWindow* parent, FormContext& context)
    : EmbeddingFormView(parent, m_form, CFDataFootingEqInfo::kSheetPlaceholder), m_form(context) {
    LayOutSheetUnderButton(*this, CFDataFootingEqInfo::kSheetPlaceholder, 300, 190, CFDataFootingEqInfo::kSettingsButton);
    BindButton(CFDataFootingEqInfo::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataFootingEqInfo::kFormId, CFDataFootingEqInfoView);
ZW_REGISTER_FORM(CFDataFootingLV2FoundReact::kFormId, CFDataFootingLV2FoundReactView);
ZW_REGISTER_FORM(CFDataFootingLV2FoundReactH14::kFormId, CFDataFootingLV2FoundReactH14View);

}  // namespace pier::ui
