#pragma once
// The calculations of the pier run on the framework's worker.

#include "pier/calc/progress/calc_progress.h"
#include "platform/core/progress/calc_worker.h"

namespace pier::calc {
using platform::CalcProgressHost;
using platform::CalcWorker;
using platform::RunOnWorker;
}  // namespace pier::calc
