#pragma once
// The words in which the stability form, its option dialog and the stability report show the
// options of the direct-foundation checks. Each returns a constant text; an index outside its table
// gives an empty text. Those the abutment words alike are shared
// (common/calc/bearing/stability_option_names.h).

#include "common/calc/bearing/stability_option_names.h"

namespace pier::calc {

using ::FootingShapeName;
using ::GetBearingWidthModeName;
using ::GetFactorModeName;
using ::GetGroundTypeName;
using ::GetIgnoreConsiderModeName;
using ::SlopeSideName;

// Method of the ultimate bearing stress: the road-bridge code, then the four NEXCO manuals.
const char* BearingStandardName(int index);
// Factor graphs on a slope: β = 0 graphs of the NEXCO manual, or the road-bridge code's graphs.
const char* GetBearingGraphName(int index);

}  // namespace pier::calc
