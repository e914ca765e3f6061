#pragma once
// Shared with the abutment program (common/pile/stability/eq_case_info.h); the pier's code
// names it in its namespace as before.

#include "common/pile/stability/eq_case_info.h"

namespace pier {
using ::CEqCaseInfoV2;
using ::CEqCaseInfo;
}  // namespace pier
