#pragma once
// The calculations of the pier post their progress on the framework's channel.

#include "platform/core/progress/calc_progress.h"

namespace pier::calc {
using platform::CalcProgress;
using platform::CalcProgressCounts;
}  // namespace pier::calc
