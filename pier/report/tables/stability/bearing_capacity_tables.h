#pragma once
// The ground data of the pier's direct foundation (the methods with the base shape and the footing
// dimensions, the soil constants with the size-effect factors, the unit weights with the supporting
// ground's seismic coefficients): the shared direct-foundation tables over the pier's model.

#include "pier/report/tables/stability/stability_tables.h"

namespace pier {

using BearingCapacityTables = StabilityTables;

}  // namespace pier
