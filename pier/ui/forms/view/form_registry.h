#pragma once
// The views of the forms by their form ids (CMainFrame::GetFormClass). Each form's view registers
// its factory in its own source, when the program starts:
//
//     ZW_REGISTER_FORM(497, CFDataNothingView);
//
// Only the 76 ids of the form map (../../frame/form_map.h) can be registered; every other id, and an
// id of the map whose view has not registered, gives the empty form CDummyFrame.

class wxWindow;

namespace pier::ui {

class FormContext;
class FormView;

// Creates the form's view as a child of `parent`, on the context.
using FormFactory = FormView* (*)(wxWindow* parent, FormContext& context);

class FormRegistry {
public:
    static FormRegistry& Instance();

    // False, and nothing registered, for an id outside the form map or an id already registered.
    bool Register(int formId, FormFactory factory);
    // The view's factory of the id; CDummyFrame's for any id without one.
    FormFactory Find(int formId) const;
    bool HasView(int formId) const;
    // Tests: puts a factory in place of the id's (null: none) and returns the one it replaces.
    FormFactory Override(int formId, FormFactory factory);

private:
    FormRegistry() = default;
    static constexpr int kIds = 1000;  // the form ids lie below this
    FormFactory m_factories[kIds] = {};
};

}  // namespace pier::ui

#define ZW_REGISTER_FORM(formId, ViewClass)                                                                   \
    static const bool zwFormRegistered_##ViewClass = ::pier::ui::FormRegistry::Instance().Register(             \
        formId, [](::wxWindow* parent, ::pier::ui::FormContext& context) -> ::pier::ui::FormView* {              \
            return new ViewClass(parent, context);                                                           \
        })
