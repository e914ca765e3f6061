#pragma once
// Shared with the abutment program (common/pile/stability/eq_case_root.h); the pier's code
// names it in its namespace as before.

#include "common/pile/stability/eq_case_root.h"
#include "pier/model/stability/safety_lv2_results.h"

namespace pier {
using ::CEqCaseRoot;
}  // namespace pier
