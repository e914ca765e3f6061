#pragma once
// Shared with the abutment program (common/pile/stability/safety_lv2_results.h); the pier's code
// names it in its namespace as before.

#include "common/pile/stability/safety_lv2_results.h"

namespace pier {
using ::CTarvoSafetyLV2Base;
using ::CTarvoSafetyLV2FoundResult;
using ::CTarvoSafetyLV2PileResult;
}  // namespace pier
