#pragma once
// The summary grid of a form, shared by both programs (common/ui/forms/grid_cells.h), under the
// names the pier's forms use.

#include "common/ui/forms/grid_cells.h"

namespace pier::ui {

using forms::GridCell;
using forms::GridCells;
using forms::kAlignCentre;
using forms::kAlignLeft;
using forms::kAlignRight;
using forms::kGridDefaultColour;
using forms::kGridRed;
using forms::kGridWhite;

}  // namespace pier::ui
