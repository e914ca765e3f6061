#pragma once
// Distributed arbitrary loads on the footing: clipping a linearly varying load to the footing's
// extent or to the part above a level, the share that falls on the column's footprint, and the
// vertical force and moment of a vertical distributed load on the footing. Positions are measured
// from the column centre along the load's direction (along the height for loads on the column,
// from the footing top); intensities per metre of length and of width.

#include "common/model/loads/linear_load.h"

class CAnyloadInfo;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

using ::LinearLoad;  // common/model/loads/linear_load.h
using ::ForcePair;

// Clips the load in place to the footing; 1 when a positive length with a non-zero end remains.
int ClipLoadToFooting(const CTarvoPCalc& model, int direction, LinearLoad& load);
// Clips a load along the height to the part above `level` (a level above the underside); 1 when a
// positive length remains.
int ClipLoadToLevel(const CTarvoPCalc& model, LinearLoad& load, double level);

// The part of the load over the column's footprint: its vertical force and moment about the column
// centre.
ForcePair CalcColumnFootprintLoad(const CTarvoPCalc& model, int direction, const LinearLoad& load);
// A vertical distributed load on the footing ("鉛直分布(底版)") times factor: its force and moment
// about the column centre, less the footprint part unless the load acts over the column too.
ForcePair CalcFootingDistributedLoad(const CTarvoPCalc& model, int direction, const CAnyloadInfo& load, double factor);

}  // namespace pier::calc
