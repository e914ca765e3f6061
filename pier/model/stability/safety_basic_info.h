#pragma once
// The stability summary is shared with the abutment program (common/model/stability); the pier's
// code names it in its namespace as before.

#include "common/model/stability/safety_basic_info.h"

namespace pier {
using ::CTarvoSafetyBasicInfo;
}  // namespace pier
