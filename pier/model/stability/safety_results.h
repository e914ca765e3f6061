#pragma once
// The stability results are shared with the abutment program (common/pile/stability); the pier's
// code names them in its namespace as before.

#include "common/pile/stability/safety_results.h"

namespace pier {
using ::CTarvoSafetyBase;
using ::CTarvoSafetyFoundResult;
using ::CTarvoSafetyPileResult;
using ::GetFoundationTypeName;
}  // namespace pier
