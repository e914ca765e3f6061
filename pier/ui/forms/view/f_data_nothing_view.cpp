/*
 * Registers CFDataNothingView as the view for the form id kNothingFormId.
 */
#include "pier/ui/forms/view/f_data_nothing_view.h"

#include "pier/ui/forms/view/form_registry.h"

namespace pier::ui {

ZW_REGISTER_FORM(kNothingFormId, CFDataNothingView);

}  // namespace pier::ui
