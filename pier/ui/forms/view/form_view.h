#pragma once
// The pier's forms show in the views both programs share (common/ui/forms/view/form_view.h), on the
// pier's FormContext (../form_base.h); they register with ZW_REGISTER_FORM (form_registry.h).

#include "common/ui/forms/view/form_view.h"
#include "pier/ui/forms/form_base.h"
#include "pier/ui/forms/form_display.h"
#include "pier/ui/frame/view/pane_view.h"

namespace pier::ui {

using forms::ApplyDisplayTo;
using forms::FormView;

}  // namespace pier::ui
