#pragma once
// The stirrup step of a footing shear check: the check run has built its stirrup design; the
// stirrup requirement dialog (the pier's 427, the abutment's 409) shows what the governing position needs, and the user either goes
// on without stirrups ("配筋しない": the position's provided area becomes 0) or picks and decides
// them in the stirrup selection dialog, which works on a copy of the check position's stirrups, so
// that only OK of the decision writes them into the position. Without a candidate table (no bars in
// the grade, say) the selection is not shown.

#include "common/calc/footing/footing_check_dialogs.h"

#include <cstdint>
#include <functional>

class ShearStirrupPresenter;
class StirrupSelectPresenter;

// The selection step: runSelection runs the selection dialog on the prepared presenter; true when
// it ended with OK. Returns 1 on OK with the chosen stirrups in choice.stirrups, 0 otherwise.
int ConfirmFootingStirrups(StirrupChoice& choice, StirrupSelectPresenter& selection, std::int32_t unitSystem,
                           const std::function<bool()>& runSelection);

// The whole step: the requirement presenter takes the choice (title, the position's distance from
// the column (wall) face, θ of the design, the required area), its arrangement runs the selection step;
// runRequirement runs the requirement dialog on it, true when it ended with OK. Returns 1 on OK (the chosen
// stirrups, or none), 0 on Cancel.
int ConfirmFootingShearStirrups(StirrupChoice& choice, ShearStirrupPresenter& requirement,
                                StirrupSelectPresenter& selection, std::int32_t unitSystem,
                                const std::function<bool()>& runRequirement, const std::function<bool()>& runSelection);
