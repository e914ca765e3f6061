#pragma once
// A form's summary grid in its FlexGrid (common/ui/forms/view/grid_view.h).

#include "common/ui/forms/view/grid_view.h"
#include "pier/ui/forms/grid_cells.h"

namespace pier::ui {

using forms::ApplyGridCells;

}  // namespace pier::ui
