#pragma once
// Distributed arbitrary loads on the abutment's footing: clipping a linearly varying load to the
// footing or to the part above a level, the part that lies on the wall and the backfill over the
// heel (which carry it to the footing themselves), and the vertical force and moment of a vertical
// distributed load on the footing ("鉛直分布(底版)"). Positions run from the wall centre along the
// load's direction (direction 0 along the bridge axis, any other across it), along the height from
// the footing top; intensities per metre of length and of width.

#include "common/model/loads/linear_load.h"

class CAnyloadInfo;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// Clips the load to the footing, which spans -(o + L/2) .. L/2 - o (L its length in the direction,
// o the wall offset of the direction); 1 when a positive length with a non-zero intensity remains.
int ClipLoadToFooting(const CTarvoACalc& model, int direction, double& start, double& length, double& q1, double& q2);
// Clips a load along the height to the part above `level` (measured from the underside); 1 when a
// positive length remains.
int ClipLoadAboveFooting(const CTarvoACalc& model, double& start, double& length, double& value, double& endValue,
                         double level);
// The part of a footing load on the wall and the heel behind it: its V and moment about the wall
// centre. Along the bridge axis it spans from the back edge of the footing to the wall's front
// face over the wall's width across; across the axis it spans the wall's width across over the
// same stretch along the axis.
void CalcDistributedLoadOnWallPart(const CTarvoACalc& model, int direction, double start, double length, double q1,
                                   double q2, double& outV, double& outM);
// A vertical distributed load on the footing times factor: V and its moment about the wall centre
// over the footing's width across the load's direction, less the part on the wall and heel unless
// the load acts there too (its footing-part flag). Zero for a load of no length, no intensity or
// entirely off the footing.
void CalcFootingDistributedLoad(const CTarvoACalc& model, int direction, const CAnyloadInfo& load, double factor,
                                double& outV, double& outM);

}  // namespace abutment::calc
