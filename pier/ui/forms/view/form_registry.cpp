/*
 * Sets up the one registry of pier form views, with the form map's check and the empty form as
 * fallback.
 */
#include "pier/ui/forms/view/form_registry.h"

#include "pier/ui/forms/view/dummy_frame_view.h"
#include "pier/ui/frame/form_map.h"

namespace pier::ui {

namespace {
FormView* CreatePierDummyFrame(wxWindow* parent, FormContext& context) { return new CDummyFrameView(parent, context); }
}  // namespace

FormRegistry::FormRegistry() : forms::FormRegistry<FormContext>(&IsMappedForm, &CreatePierDummyFrame) {}

FormRegistry& FormRegistry::Instance() {
    // Constructed on first use, so registrations from other source files do not depend on
    // initialization order.
    static FormRegistry registry;
    return registry;
}

}  // namespace pier::ui
