// The backfill (裏込め土) behind the abutment's wall: the soil over the heel from the footing top up
// to the wall top, less the widened top of a wall of varying thickness where it overhangs the heel,
// with the wedge under a rising backfill surface or less the soil above a falling one.

#include "abutment/calc/blocks/soil_blocks.h"

#include "abutment/calc/blocks/block_records.h"
#include "abutment/calc/blocks/body_blocks.h"
#include "abutment/calc/blocks/soil_block_support.h"
#include "common/model/geometry/angles.h"
#include "common/model/text/calc_rounding.h"

#include <algorithm>
#include <cmath>

namespace abutment::calc {

namespace backfill_local {

using soil_detail::kTolerance;

// The backfill region: along the step [xf, xl] with the depth across it, and along the bridge
// axis from the back face: the start of the region delta and the heel length G.
struct BackfillRegion {
    double xf = 0.0;
    double xl = 0.0;
    double depth = 0.0;
    double start = 0.0;  // from the wall centre to the start of the region (p, or BW/2)
    double delta = 0.0;
    double heel = 0.0;
};

BackfillRegion RegionOf(const CTarvoACalc& model, const soil_detail::StepView& v, double position) {
    BackfillRegion r;
    const bool hasPosition = position >= 0.0;
    r.start = hasPosition ? position : v.wall.m_dBW / 2.0;
    r.heel = model.GetWallToEdgeDistance(v.backSection, -1.0);
    r.delta = hasPosition ? r.heel - model.GetWallToEdgeDistance(v.backSection, position) : 0.0;
    if (v.t == 1) {
        r.xf = v.wallCentre - v.wall.m_dLW / 2.0;
        r.xl = v.wallCentre + v.wall.m_dLW / 2.0;
        r.depth = v.width / 2.0 + (v.startSide ? v.offsets[0] : -v.offsets[0]) - r.start;
    } else {
        const double p = BodyCentreOnProfile(v.length, v.st, v.offsets[0]);
        if (v.backSide) {
            r.xf = 0.0;
            r.xl = p - r.start;
        } else {
            r.xf = p + r.start;
            r.xl = v.length;
        }
        r.depth = v.wall.m_dLW;
    }
    return r;
}

// A block of the backfill with its lever x still measured as its builder left it.
int PutSoilBlock(CTarvoACalc& model, int index, int type, double a, double b, double c, double x, double y, int marker,
                 int deducted) {
    if (!(a * b > 0.0)) return index;
    CForceTotal block = MakeBlock(type, a, b, c, x, y, marker);
    block.m_bDeducted = deducted;
    return PutBodyBlock(model, index, block);
}

}  // namespace backfill_local

int BuildBackfillBlocks(CTarvoACalc& model, int sectionMode, int direction, double position, double topLimit) {
    using soil_detail::kTolerance;
    const int d = direction != 0 ? 1 : 0;
    const soil_detail::StepView v = soil_detail::ViewAlongStep(model);
    const double sd = model.GetStepSign(d);
    const double backSign = v.startSide ? -1.0 : 1.0;  // toward the back along the bridge axis
    const CTarvoStructWall& w = v.wall;
    const backfill_local::BackfillRegion r = backfill_local::RegionOf(model, v, position);

    const bool levelGiven = topLimit >= 0.0;
    double z = topLimit;
    if (z < 0.0 || z > w.m_dH) z = w.m_dH;

    // A position at or beyond the back edge leaves no region.
    if (r.xl - r.xf <= kTolerance || r.depth <= kTolerance || r.heel - r.delta <= kTolerance) {
        ClearBodyBlocks(model);
        return 0;
    }
    int n = BuildWallOnFootingBlocks(model, d, 0, z, r.xf, r.xl, r.depth);
    if (n < 0) {
        ClearBodyBlocks(model);
        return 0;
    }

    // The widened top of a wall of varying thickness over the region, deducted.
    double bt = w.m_dThicknessDifference;
    if (model.GetBodyOptionRecord().m_nWallThickness == 0 && bt != 0.0) {
        CTarvoStructWall constant = w;
        constant.m_dThicknessDifference = 0.0;
        model.SetStructWall(constant);
        bt = 0.0;
    }
    const auto wallLever = [&](double xo) { return d == 1 ? 0.0 : calc_rounding::RoundLength(calc_rounding::RoundLength(xo) * sd) * backSign; };
    // (A region starting inside the wall, delta < 0, deducts no more than the wall's own taper.)
    if (bt > kTolerance && bt - r.delta > kTolerance) {
        const double overhang = bt - r.delta;
        const double taperTop = w.m_dH - w.m_dH1;
        const double hh = w.m_dH2 > kTolerance ? calc_rounding::RoundLength(w.m_dH2 * overhang / bt) : 0.0;
        if (taperTop - hh < z) {
            const double lw = w.m_dLW;
            if (z > taperTop) {
                n = backfill_local::PutSoilBlock(model, n, BlockType::Triangle, hh, overhang, lw,
                                                 wallLever(w.m_dBW / 2.0 + overhang / 3.0 + r.delta),
                                                 calc_rounding::RoundLength(calc_rounding::RoundLength(taperTop - hh / 3.0)), 1, 1);
                const double a = z - taperTop;
                n = backfill_local::PutSoilBlock(model, n, BlockType::Rectangle, a, overhang, lw,
                                                 wallLever((w.m_dBW + overhang) / 2.0 + r.delta),
                                                 calc_rounding::RoundLength(calc_rounding::RoundLength(taperTop + a / 2.0)), 1, 1);
            } else {
                const double a = hh + (z - taperTop);
                const double b = w.m_dH2 > kTolerance ? calc_rounding::RoundLength(bt * a / w.m_dH2) : 0.0;
                n = backfill_local::PutSoilBlock(model, n, BlockType::Triangle, a, b, lw,
                                                 wallLever(b / 3.0 + w.m_dBW / 2.0 + r.delta),
                                                 calc_rounding::RoundLength(calc_rounding::RoundLength(z - a / 3.0)), 1, 1);
            }
        }
    }

    // The backfill surface, rising from the wall top (at bt from the back face) to the heel edge.
    const double alpha = model.GetSoilBlock().m_dAlpha;
    const double tau = std::tan(alpha * kRadiansPerDegree);
    const double heelLevel = (r.heel - bt) * tau + w.m_dH;
    const double centre = (r.delta + r.heel) / 2.0;
    // From the centre of the region to a centroid u from the back face, turned into direction d.
    const auto surfaceLever = [&](double u) { return d == 1 ? 0.0 : (u - centre) * sd * backSign; };
    const double lw = w.m_dLW;
    const double reach = r.heel - r.delta;
    if (std::isfinite(tau) && alpha > 0.0 && !levelGiven) {
        if (bt < r.delta) {
            const double h = tau * (r.delta - bt);
            const double a = heelLevel - w.m_dH - h;
            n = backfill_local::PutSoilBlock(model, n, BlockType::Triangle, a, reach, lw,
                                             surfaceLever(r.delta + reach * 2.0 / 3.0),
                                             calc_rounding::RoundLength(calc_rounding::RoundLength(heelLevel - a * 2.0 / 3.0)), 0, 0);
            n = backfill_local::PutSoilBlock(model, n, BlockType::Rectangle, h, reach, lw, 0.0,
                                             calc_rounding::RoundLength(calc_rounding::RoundLength(w.m_dH + h / 2.0)), 0, 0);
        } else {
            const double a = heelLevel - w.m_dH;
            const double b = r.heel - bt;
            n = backfill_local::PutSoilBlock(model, n, BlockType::Triangle, a, b, lw, surfaceLever(bt + b * 2.0 / 3.0),
                                             calc_rounding::RoundLength(calc_rounding::RoundLength(w.m_dH + a / 3.0)), 0, 0);
        }
    } else if (std::isfinite(tau) && alpha < 0.0 && tau < 0.0 && z > heelLevel) {
        const double top = std::min(w.m_dH, z);
        const double atStart = w.m_dH + tau * (r.delta - bt);
        if (atStart >= top) {
            const double a = top - heelLevel;
            const double b = -a / tau;
            n = backfill_local::PutSoilBlock(model, n, BlockType::Triangle, a, b, lw, surfaceLever(r.heel - b / 3.0),
                                             calc_rounding::RoundLength(calc_rounding::RoundLength(top - a / 3.0)), 0, 1);
        } else {
            const double a = atStart - heelLevel;
            n = backfill_local::PutSoilBlock(model, n, BlockType::Triangle, a, reach, lw,
                                             surfaceLever(r.delta + reach * 2.0 / 3.0),
                                             calc_rounding::RoundLength(calc_rounding::RoundLength(atStart - a / 3.0)), 0, 1);
            const double ar = top - atStart;
            n = backfill_local::PutSoilBlock(model, n, BlockType::Rectangle, ar, reach, lw, 0.0,
                                             calc_rounding::RoundLength(calc_rounding::RoundLength(atStart + ar / 2.0)), 0, 1);
        }
    }

    // Levers into direction d, or from the section.
    auto& blocks = model.GetBodyBlocks();
    const double regionCentre = (r.xf + r.xl) / 2.0;
    for (CForceTotal& block : blocks) {
        if (block.m_nShapeKind == BlockType::Empty) continue;
        const bool marked = block.m_nAttribute == 1;
        double& x = block.m_dX;
        if (sectionMode != 0) {
            if (marked) {
                x = calc_rounding::RoundLength(std::fabs(x) - r.start);
            } else if (v.t == 1) {
                x = calc_rounding::RoundLength(x * backSign + calc_rounding::RoundLength(r.depth / 2.0));
            } else {
                x = calc_rounding::RoundLength(x * (v.backSide ? -1.0 : 1.0) + (r.xl - r.xf) / 2.0);
            }
        } else if (d == v.t) {
            // The region's centre seen from the wall centre (none across the step: the region spans
            // the wall's width).
            const double x1 = x + v.length / 2.0 + v.st * model.GetWallOffset(d);
            x = marked ? calc_rounding::RoundLength(x1) : calc_rounding::RoundLength(x1 + (v.t == 1 ? 0.0 : regionCentre - v.wallCentre));
        } else if (d == 0) {
            // Across the step the region lies behind the wall, its centre start + depth / 2 off the
            // wall centre toward the back.
            x = marked ? calc_rounding::RoundLength(x + v.offsets[0]) : calc_rounding::RoundLength(x + v.offsets[0] + backSign * (r.start + r.depth / 2.0));
        } else {
            x = calc_rounding::RoundLength(x - v.offsets[1]);
        }
    }
    return n;
}

void CalcBackfillForces(CTarvoACalc& model, int direction, CForceList& out) {
    BuildBackfillBlocks(model, 0, direction, -1.0, -1.0);
    SumBodyBlocks(model, soil_detail::SoilUnitWeight(model, CTarvoACalc::kWeightBackfill),
                  soil_detail::SoilSeismicCoefficient(model, CTarvoACalc::kPairBackfill, direction), out);
}

}  // namespace abutment::calc
