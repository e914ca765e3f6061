#pragma once
// The stability records of older documents are shared with the abutment program
// (common/pile/stability); the pier's code names them in its namespace as before.

#include "common/pile/stability/safety_old_records.h"

namespace pier {
using ::CTarvoSafeInfoOld;
using ::CTarvoSafetyInfo;
using ::CTarvoSafetyInfoV3;
using ::SerializeSafeInfoOldArray;
}  // namespace pier
