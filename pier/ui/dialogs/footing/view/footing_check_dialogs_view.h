#pragma once
// The pier's footing check dialogs: the member-section dialogs 468/469, the stirrup requirement
// dialog 427 and the selection 428/429 on the pier's templates, behind the calculation's seam.

#include "pier/calc/footing/footing_check_dialogs.h"

namespace pier {

// Installs the program's footing check dialogs (once, at start-up).
void InstallFootingCheckDialogs();

}  // namespace pier
