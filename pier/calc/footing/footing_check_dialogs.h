#pragma once
// The dialogs a footing check run of the pier opens (468, 469 and the stirrup dialog 427), through
// the seam both programs share.

#include "common/calc/footing/footing_check_dialogs.h"

namespace pier::calc {

using ::CheckSectionData;
using ::FootingCheckDialogs;
using ::GetFootingCheckDialogs;
using ::ScopedFootingCheckDialogs;
using ::SetFootingCheckDialogs;
using ::StirrupChoice;

}  // namespace pier::calc
