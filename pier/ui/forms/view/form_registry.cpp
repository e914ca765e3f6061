#include "pier/ui/forms/view/form_registry.h"

#include "pier/ui/forms/view/dummy_frame_view.h"
#include "pier/ui/frame/form_map.h"

namespace pier::ui {

namespace {
FormView* CreateDummyFrame(wxWindow* parent, FormContext& context) { return new CDummyFrameView(parent, context); }
}  // namespace

FormRegistry& FormRegistry::Instance() {
    static FormRegistry registry;
    return registry;
}

bool FormRegistry::Register(int formId, FormFactory factory) {
    if (!IsMappedForm(formId) || formId >= kIds || factory == nullptr || m_factories[formId] != nullptr) return false;
    m_factories[formId] = factory;
    return true;
}

FormFactory FormRegistry::Find(int formId) const {
    return HasView(formId) ? m_factories[formId] : &CreateDummyFrame;
}

FormFactory FormRegistry::Override(int formId, FormFactory factory) {
    if (formId < 0 || formId >= kIds) return nullptr;
    FormFactory previous = m_factories[formId];
    m_factories[formId] = factory;
    return previous;
}

bool FormRegistry::HasView(int formId) const { return formId >= 0 && formId < kIds && m_factories[formId] != nullptr; }

}  // namespace pier::ui
