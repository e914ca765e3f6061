#pragma once
// The stability data of a direct foundation are shared with the abutment program
// (common/model/stability); the pier's code names them in its namespace as before.

#include "common/model/stability/safety_direct_info.h"

namespace pier {
using ::CTarvoSafetyDirectAllow;
using ::CTarvoSafetyDirectInfo;
using ::CTarvoSafetySlopeBase;
using ::DefaultSizeEffectExponent;
using ::UnitFactorCmOrMm;
using ::UnitFactorOne;
}  // namespace pier
