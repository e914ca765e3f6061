#pragma once
// The pier's words of the stability option sheet: the slope sides by the footing's step position and
// the methods of the ultimate bearing capacity, from the pier's own tables.

#include "common/ui/option_sheets/stability/safe_option_presenter.h"

namespace pier::ui {

const SafeOptionWords& PierSafeOptionWords();

}  // namespace pier::ui
