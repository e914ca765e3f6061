#pragma once
// What a form's display routine shows, shared by both programs (common/ui/forms/form_display.h),
// under the names the pier's forms use.

#include "common/ui/forms/form_display.h"
#include "pier/ui/forms/grid_cells.h"

namespace pier::ui {

using forms::FormDisplay;

}  // namespace pier::ui
