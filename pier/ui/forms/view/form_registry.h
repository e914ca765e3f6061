#pragma once
// The views of the pier's forms by their form ids (common/ui/forms/view/form_registry.h). Only the
// 76 ids of the form map (../../frame/form_map.h) can be registered; every other id, and an id of the
// map whose view has not registered, gives the empty form CDummyFrame (158).
//
//     ZW_REGISTER_FORM(497, CFDataNothingView);

#include "common/ui/forms/view/form_registry.h"
#include "pier/ui/forms/form_base.h"

namespace pier::ui {

using forms::FormView;
using FormFactory = forms::FormRegistry<FormContext>::Factory;

class FormRegistry : public forms::FormRegistry<FormContext> {
public:
    static FormRegistry& Instance();

private:
    FormRegistry();
};

}  // namespace pier::ui

#define ZW_REGISTER_FORM(formId, ViewClass) ZW_REGISTER_FORM_IN(::pier::ui::FormRegistry::Instance(), formId, ViewClass)
