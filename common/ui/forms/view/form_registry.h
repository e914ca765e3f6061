#pragma once
// The views of a program's forms by their form ids (CMainFrame::GetFormClass). Each program keeps
// one registry over its own FormContext, which says which ids are its forms and which view the
// empty form CDummyFrame has, and defines ZW_REGISTER_FORM on it (pier/ui/forms/view/form_registry.h,
// abutment/ui/forms/view/form_registry.h). Each form's view registers its factory in its own source,
// when the program starts:
//
//     ZW_REGISTER_FORM(497, CFDataNothingView);
//
// Only the ids the program accepts can be registered; every other id, and an accepted id whose view
// has not registered, gives the empty form.

class wxWindow;

namespace forms {

class FormView;

template <class Context>
class FormRegistry {
public:
    // Creates the form's view as a child of `parent`, on the context.
    using Factory = FormView* (*)(wxWindow* parent, Context& context);
    static constexpr int kIds = 1000;  // the form ids lie below this

    // `accepts`: whether an id is one of the program's forms; `dummy`: the empty form's view.
    FormRegistry(bool (*accepts)(int formId), Factory dummy) : m_accepts(accepts), m_dummy(dummy) {}
    FormRegistry(const FormRegistry&) = delete;
    FormRegistry& operator=(const FormRegistry&) = delete;

    // False, and nothing registered, for an id the program does not accept or an id already
    // registered.
    bool Register(int formId, Factory factory) {
        if (formId < 0 || formId >= kIds || !m_accepts(formId) || factory == nullptr || m_factories[formId] != nullptr)
            return false;
        m_factories[formId] = factory;
        return true;
    }
    // The view's factory of the id; the empty form's for any id without one.
    Factory Find(int formId) const { return HasView(formId) ? m_factories[formId] : m_dummy; }
    bool HasView(int formId) const { return formId >= 0 && formId < kIds && m_factories[formId] != nullptr; }
    // Tests: puts a factory in place of the id's (null: none) and returns the one it replaces.
    Factory Override(int formId, Factory factory) {
        if (formId < 0 || formId >= kIds) return nullptr;
        Factory previous = m_factories[formId];
        m_factories[formId] = factory;
        return previous;
    }

private:
    bool (*m_accepts)(int formId);
    Factory m_dummy;
    Factory m_factories[kIds] = {};
};

}  // namespace forms

// The view class's factory in `registry` (a program's FormRegistry) under the id; the program's own
// ZW_REGISTER_FORM passes its registry.
#define ZW_REGISTER_FORM_IN(registry, formId, ViewClass)                                                     \
    static const bool zwFormRegistered_##ViewClass = (registry).Register(                                    \
        formId, [](::wxWindow* parent, auto& context) -> ::forms::FormView* { return new ViewClass(parent, context); })
