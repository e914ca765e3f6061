/*
 * Sets up the one registry of the abutment's form views, giving the common registry a test for
 * form ids and a factory for the empty form. It also registers the view for items that do not
 * apply.
 */
#include "abutment/ui/forms/view/form_registry.h"

#include "abutment/ui/frame/input_dispatch.h"
#include "common/ui/forms/view/dummy_frame_view.h"
#include "common/ui/forms/view/f_data_nothing_view.h"

namespace abutment::ui {

namespace {

// Zero, negative ids and the empty form's own id are refused.
bool IsTamsoloForm(int formId) { return formId > 0 && formId != kTamsoloDummyFormId; }

FormView* CreateTamsoloDummyFrame(wxWindow* parent, FormContext& context) {
    return new forms::CDummyFrameView(parent, context, kTamsoloDummyFormId);
}

// The form of an input item that does not apply under the present conditions.
class CTamsoloNothingView : public forms::CFDataNothingView {
public:
    CTamsoloNothingView(wxWindow* parent, FormContext& context)
        : forms::CFDataNothingView(parent, context, kTamsoloNothingFormId) {}
};

}  // namespace

FormRegistry::FormRegistry() : forms::FormRegistry<FormContext>(&IsTamsoloForm, &CreateTamsoloDummyFrame) {}

FormRegistry& FormRegistry::Instance() {
    // Built at the first call, so registrations during static initialisation find it ready
    // whichever source file is initialised first.
    static FormRegistry registry;
    return registry;
}

ZW_REGISTER_FORM(kTamsoloNothingFormId, CTamsoloNothingView);

}  // namespace abutment::ui
