#pragma once
// The footing's excavation, which the abutment digs alike (common/model/geometry/excavation.h), under
// the names the pier's quantities use.

#include "common/model/geometry/excavation.h"

namespace pier::calc {

using ::CalcExcavation;
using ::ExcavationFooting;
using ::ExcavationLine;
using ::ExcavationResult;
using ::ExcavationTrench;
using ::kExcavationCutsFooting;
using ::kExcavationSlopeTooSteep;
using ::kGroundLineCutsFooting;

}  // namespace pier::calc
