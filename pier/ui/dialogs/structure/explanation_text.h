#pragma once
// The explanation box is shared with the abutment's dimension dialogs; the pier's code names it in
// its namespace as before.

#include "common/ui/dialogs/structure/explanation_text.h"

namespace pier::ui {
using structure_dialogs::JoinExplanation;
}  // namespace pier::ui
