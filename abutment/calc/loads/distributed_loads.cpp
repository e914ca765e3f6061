/*
 * Reduces linearly varying loads to the stretch that matters and turns them into a vertical force
 * and a moment. A footing load is scaled, clipped to the footing and summed over its full width;
 * then the share on the wall and heel is taken off unless the load acts there too. The clipping
 * functions change their arguments in place, so later steps work on the clipped load.
 */
#include "abutment/calc/loads/distributed_loads.h"

#include "abutment/model/tolerances.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/loads/anyload_info.h"

#include <cmath>

namespace abutment::calc {

namespace distributed_detail {

// The stretch of the footing under the wall and the heel behind it, in the load's coordinate, and
// the width it covers across that direction.
struct WallPart {
    double from;
    double to;
    double width;
};

WallPart WallAndHeel(const CTarvoACalc& model, int direction) {
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    const bool endSide = model.GetBodyOptionRecord().m_nAbutmentSide == 1;
    const double halfAlong = model.GetFootingLength(0) / 2.0;
    const double offset = model.GetWallOffset(0);
    // For a footing 6 long, offset 0.5 and wall 1 thick, the start side gives -3.5 to 0.5 and the
    // end side -0.5 to 2.5.
    if (direction == 0) {
        // The back lies toward the start for a start-side abutment, toward the end otherwise.
        if (endSide) return {-wall.m_dBW / 2.0, halfAlong - offset, wall.m_dLW};
        return {-(offset + halfAlong), wall.m_dBW / 2.0, wall.m_dLW};
    }
    // Equals the length of the stretch along the axis, 4 and 3 in the same two cases; both
    // branches must change together.
    const double width = halfAlong + (endSide ? -offset : offset) + wall.m_dBW / 2.0;
    return {-wall.m_dLW / 2.0, wall.m_dLW / 2.0, width};
}

}  // namespace distributed_detail

using namespace distributed_detail;

int ClipLoadToFooting(const CTarvoACalc& model, int direction, double& start, double& length, double& q1, double& q2) {
    const double l = model.GetFootingLength(direction);
    const double o = model.GetWallOffset(direction);
    LinearLoad load{start, length, q1, q2};
    // The wall centre is the origin, so the footing's centre lies at -o. The results are copied
    // back even when nothing is kept; callers must test the return value.
    const int kept = ClipLinearLoad(load, -(o + l / 2.0), l / 2.0 - o);
    start = load.x1;
    length = load.l;
    q1 = load.q1;
    q2 = load.q2;
    return kept;
}

int ClipLoadAboveFooting(const CTarvoACalc& model, double& start, double& length, double& value, double& endValue,
                         double level) {
    LinearLoad load{start, length, value, endValue};
    // Changes the origin from the underside to the footing top: level 2.0 with thickness 1.5 clips
    // at 0.5.
    const int kept = ClipLinearLoadFrom(load, level - model.GetFootingShapeRecord().m_dThickness);
    start = load.x1;
    length = load.l;
    value = load.q1;
    endValue = load.q2;
    return kept;
}

void CalcDistributedLoadOnWallPart(const CTarvoACalc& model, int direction, double start, double length, double q1,
                                   double q2, double& outV, double& outM) {
    const WallPart part = WallAndHeel(model, direction);
    const ForcePair f = LinearLoadPartForce(LinearLoad{start, length, q1, q2}, part.from, part.to, part.width);
    outV = f.v;
    outM = f.mx;
}

void CalcFootingDistributedLoad(const CTarvoACalc& model, int direction, const CAnyloadInfo& load, double factor,
                                double& outV, double& outM) {
    outV = 0.0;
    outM = 0.0;
    // Form 5: W1, W2 at X1, X2.
    LinearLoad l{load.m_dValues[3], load.m_dValues[4] - load.m_dValues[3], load.m_dValues[1] * factor,
                 load.m_dValues[2] * factor};
    // One end with enough intensity is sufficient, so a triangular load passes. The test sees the
    // intensities after the factor.
    if (!(l.l > tolerance::kLength) || !(std::fabs(l.q1) >= tolerance::kLoad || std::fabs(l.q2) >= tolerance::kLoad)) return;
    if (ClipLoadToFooting(model, direction, l.x1, l.l, l.q1, l.q2) == 0) return;
    ForcePair f = LinearLoadForce(l, model.GetFootingLength(direction == 0 ? 1 : 0));
    // A uniform 10 over 6 m of a footing 8 wide gives 480; a wall part 4 m long and 7 wide takes
    // 280, leaving 200.
    if (load.m_nOnColumnPart == 0) {
        double v = 0.0, m = 0.0;
        CalcDistributedLoadOnWallPart(model, direction, l.x1, l.l, l.q1, l.q2, v, m);
        f.v -= v;
        f.mx -= m;
    }
    outV = f.v;
    outM = f.mx;
}

}  // namespace abutment::calc
