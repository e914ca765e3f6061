#pragma once
// The stirrup step of the pier's footing shear checks: the shared step (common/ui/dialogs/footing)
// under the pier's names.

#include "common/ui/dialogs/footing/stirrup_confirmation.h"
#include "pier/calc/footing/footing_check_dialogs.h"

namespace pier {

using ::ConfirmFootingShearStirrups;
using ::ConfirmFootingStirrups;

}  // namespace pier
