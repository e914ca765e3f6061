#pragma once
// The stirrup step of a footing shear check: the check run has built its stirrup design; the user
// picks and decides the stirrups in the stirrup selection dialog, which works on a copy of the check
// position's stirrups, so that only OK of the decision writes them into the position. Without a
// candidate table (no bars in the grade, say) nothing is asked and the run is cancelled.

#include "pier/calc/footing/footing_check_dialogs.h"

#include <functional>

class StirrupSelectPresenter;

namespace pier {

// runSelection runs the selection dialog on the prepared presenter; true when it ended with OK.
// Returns 1 on OK with the chosen stirrups in choice.stirrups, 0 otherwise.
int ConfirmFootingStirrups(calc::StirrupChoice& choice, StirrupSelectPresenter& selection, std::int32_t unitSystem,
                           const std::function<bool()>& runSelection);

}  // namespace pier
