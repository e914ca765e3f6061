#pragma once
// The views of the abutment's forms by their form ids (common/ui/forms/view/form_registry.h), on the
// abutment's FormContext (../form_base.h). Every form id below 1000 but the empty form's (142) can
// be registered; an id whose view has not registered gives the empty form CDummyFrame.
//
//     ZW_REGISTER_FORM(497, CFDataNothingView);

#include "abutment/ui/forms/form_base.h"
#include "common/ui/forms/view/form_registry.h"

namespace abutment::ui {

using forms::FormView;
using FormFactory = forms::FormRegistry<FormContext>::Factory;

class FormRegistry : public forms::FormRegistry<FormContext> {
public:
    static FormRegistry& Instance();

private:
    FormRegistry();
};

}  // namespace abutment::ui

#define ZW_REGISTER_FORM(formId, ViewClass) ZW_REGISTER_FORM_IN(::abutment::ui::FormRegistry::Instance(), formId, ViewClass)
