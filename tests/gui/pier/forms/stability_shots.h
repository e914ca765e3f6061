#pragma once
// Pictures of the stability sheets: with ZW_SHOTS set, of every window named; with ZW_SHOT_ONLY as
// well, only of the one named (the harness reads the screen rightly for the first picture of a run).

#include <cstdlib>
#include <string>

#include "gui/common/user_actions.h"

namespace formtest {

inline void StabilityShot(wxWindow& window, const char* name) {
    const char* only = std::getenv("ZW_SHOT_ONLY");
    if (only == nullptr || std::string(only) == name) guitest::SaveShot(window, name);
}

}  // namespace formtest
