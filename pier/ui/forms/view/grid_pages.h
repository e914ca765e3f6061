#pragma once
// The grid pages of a display-only sheet (common/ui/forms/view/grid_pages.h).

#include "common/ui/forms/view/grid_pages.h"
#include "pier/ui/forms/form_display.h"

namespace pier::ui {

using forms::GridPages;

}  // namespace pier::ui
