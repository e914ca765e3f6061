// The surcharge soil (上載土) on the abutment's footing cut into blocks: its gross region from the
// lowest underside up to its surface, the footing's part of that region, and its part over the
// footprint of the wall and the backfill, for a surface of constant slope ("一定勾配") or a layer
// of constant height ("一定高さ") on the footing top.

#include "abutment/model/tolerances.h"
#include "abutment/calc/blocks/soil_blocks.h"

#include "abutment/calc/blocks/block_records.h"
#include "abutment/calc/blocks/body_blocks.h"
#include "abutment/calc/blocks/soil_block_support.h"
#include "common/model/geometry/angles.h"
#include "common/model/text/calc_rounding.h"

#include <algorithm>
#include <cmath>

namespace abutment::calc {

namespace surcharge_local {

using soil_detail::kTolerance;

// Every function here that chooses a builder by m_nShape compares it with the last two values
// only, so any other number behaves like kNoSurcharge: the records are cleared and the force list
// stays empty.
enum SurchargeShape : std::int32_t { kNoSurcharge = 0, kConstantSlope = 1, kConstantHeight = 2 };

// Rise per unit of length along the step, from an angle held in degrees. Callers divide by it, so
// they test it for being positive first; a level surface gives 0.
double SurfaceSlope(const CTarvoACalc& model) {
    return std::tan(model.GetSoilBlock().m_dThetaD * kRadiansPerDegree);
}

// The footing top at a start of a range (the higher level at a vertical step) or at its end.
double TopAtStart(const CTarvoACalc& model, double x) {
    return model.GetFootingDepthAt(x, 0);
}
double TopAtEnd(const CTarvoACalc& model, double x) {
    return model.GetFootingDepthAt(x, 1);
}

double SurchargeKh(const CTarvoACalc& model, int direction) {
    return soil_detail::SoilSeismicCoefficient(model, CTarvoACalc::kPairSurchargeSoil, direction);
}

// Writes a block into record index when its section has an area: the next free record.
int PutKept(CTarvoACalc& model, int index, int type, double a, double b, double c, double x, double y,
            int deducted = 0) {
    // An unchanged index lets the next block take this slot, so the kept records stay contiguous.
    // Written as a negation, the test also drops a block whose product is not a number.
    if (!(a * b * c > 0.0)) return index;
    CForceTotal block = MakeBlock(type, a, b, c, x, y);
    block.m_bDeducted = deducted;
    return PutBodyBlock(model, index, block);
}

// The footprint of the wall and the backfill: along the step [e0, e1], across it the depth and the
// lever value h (the footprint's centre across the step).
struct Footprint {
    double e0 = 0.0;
    double e1 = 0.0;
    double depth = 0.0;
    double h = 0.0;
    double start = 0.0;  // from the wall centre to the section (p, or the back face)
};

// Resolves the footprint into the step's own axes. With whole set it covers the wall and the
// backfill together; otherwise it covers only what lies between the section at p and the back
// edge. Which of the wall's two plan sizes becomes the extent and which the depth depends on v.t.
Footprint FootprintOf(const CTarvoACalc& model, const soil_detail::StepView& v, int whole, int d, double p) {
    Footprint f;
    const double bw = v.wall.m_dBW;
    const double lw = v.wall.m_dLW;
    // A negative p stands for the back face, half a wall thickness from the wall centre: with bw =
    // 2.0, p = -1 gives start = 1.0, while p = 0.3 is kept as it is.
    f.start = p >= -kTolerance ? p : bw / 2.0;
    // From p (or the back face) to the back edge, along the bridge axis.
    const double toBackEdge = model.GetWallToEdgeDistance(v.backSection, p);
    // The step runs along the wall's length here, so lw gives the extent and the depth is measured
    // along the bridge axis.
    if (v.t == 1) {
        f.e0 = v.wallCentre - lw / 2.0;
        f.e1 = v.wallCentre + lw / 2.0;
        if (whole != 0) {
            const double x0 = v.offsets[0];
            // The depth equals the distance between front and back below, and h is their midpoint,
            // both from the footing centre. With startSide, bw = 2, width = 6 and x0 = 0.5, front
            // is 1.5 and back -3, so the depth is 4.5 and h is -0.75.
            f.depth = (bw + v.width) / 2.0 + (v.startSide ? x0 : -x0);
            const double front = v.startSide ? x0 + bw / 2.0 : x0 - bw / 2.0;
            const double back = v.startSide ? -v.width / 2.0 : v.width / 2.0;
            f.h = (front + back) / 2.0;
        } else {
            // For a part footprint the lever starts at the section, so it is simply half the
            // depth.
            f.depth = toBackEdge;
            f.h = calc_rounding::RoundLength(f.depth / 2.0);
        }
        return f;
    }
    const double wallCentre = v.wallCentre;
    f.depth = lw;
    // The backfill lies towards coordinate 0, so the footprint begins at the footing's low end and
    // ends at the wall's far face or at the section. The other branch mirrors this from the high
    // end.
    if (v.backSide) {
        f.e0 = 0.0;
        f.e1 = whole != 0 ? wallCentre + bw / 2.0 : toBackEdge;
        // For the whole footprint the second form is the distance of its centre from the wall
        // centre: with bw = 2 and e1 = 5 the wall centre is at 4 and the footprint's centre at
        // 2.5, which gives -1.5.
        f.h = d == 1 ? -v.offsets[1] : (bw - f.e1) / 2.0;
    } else {
        f.e0 = whole != 0 ? wallCentre - bw / 2.0 : v.length - toBackEdge;
        f.e1 = v.length;
        f.h = d == 1 ? -v.offsets[1] : (v.length - f.e0 - bw) / 2.0;
    }
    return f;
}

bool IsEmpty(const Footprint& f) {
    return f.e1 - f.e0 <= kTolerance || f.depth <= kTolerance;
}

}  // namespace surcharge_local

// Cuts the region between level 0 and the surface over one segment into at most three blocks: a
// rectangle up to the surface height at the start, a triangle under the rising surface, and a
// rectangle where topLimit cuts the surface off. For c = 0, e = 8, heights 1 and 3 and a limit of
// 2, these are 1 x 8, a triangle 1 x 4 and 1 x 4, 14 in area.
int AddSurchargeSlopeBlocks(CTarvoACalc& model, int block, double xReference, double xStart, double xEnd,
                            double topLimit) {
    using soil_detail::kTolerance;
    const double c = xStart;
    const double e = xEnd;
    const double g = model.GetSurchargeSurfaceHeight(c);
    const double m = model.GetSurchargeSurfaceHeight(e);
    double z = topLimit;
    // A negative limit means no limit, and one above the surface at the end is lowered to it, so z
    // does not exceed m from here on.
    if (z < 0.0 || m < z) z = m;
    if (z <= 0.0) return block;

    const int first = block;
    int n = block;
    // The depth is the footing's width across the step, as the sums over the full width take it.
    const double depth = model.GetFootingShapeRecord().m_dWidth;
    {
        const double a = calc_rounding::RoundLength(std::min(z, g));
        const double b = calc_rounding::RoundLength(e - c);
        n = surcharge_local::PutKept(model, n, BlockType::Rectangle, a, b, depth, calc_rounding::RoundLength(calc_rounding::RoundLength(b / 2.0 + c)),
                                     calc_rounding::RoundLength(calc_rounding::RoundLength(a / 2.0)));
    }
    // Needed only when the level passes the surface height at the start; otherwise the first
    // rectangle already fills the region.
    if (z > g) {
        double w = m - g;
        double reach = e;
        const double slope = surcharge_local::SurfaceSlope(model);
        // The level cuts the surface before the segment ends. reach is where the surface meets it:
        // with g = 1, z = 2 and a slope of 0.25 that is 4 beyond c. The minimum keeps it inside
        // the segment if the heights and the angle disagree slightly.
        if (m - z > kTolerance) {
            w = z - g;
            if (slope > 0.0) reach = std::min(e, c + (z - g) / slope);
        }
        const double a = calc_rounding::RoundLength(w);
        const double b = calc_rounding::RoundLength(reach - c);
        n = surcharge_local::PutKept(model, n, BlockType::Triangle, a, b, depth, calc_rounding::RoundLength(calc_rounding::RoundLength(c + b * 2.0 / 3.0)),
                                     calc_rounding::RoundLength(calc_rounding::RoundLength(w / 3.0 + g)));
        // From the cut to the segment's end the top is flat at z, so the same height w continues
        // as a rectangle.
        if (e - reach > kTolerance) {
            const double br = calc_rounding::RoundLength(e - reach);
            n = surcharge_local::PutKept(model, n, BlockType::Rectangle, a, br, depth, calc_rounding::RoundLength(calc_rounding::RoundLength(e - br / 2.0)),
                                         calc_rounding::RoundLength(calc_rounding::RoundLength(w / 2.0 + g)));
        }
    }
    auto& blocks = model.GetBodyBlocks();
    // Only the records added by this call are shifted; those of earlier segments already have
    // their levers.
    for (int i = first; i < n && i < kBodyBlockCount; ++i) {
        double& x = blocks[static_cast<std::size_t>(i)].m_dX;
        // Levers count positive away from the reference on whichever side the segment starts. With
        // a reference of 5, a block at 3 in a segment starting at 2 gets 2, and a block at 7 in a
        // segment starting at 6 also gets 2. A zero or negative reference leaves coordinates from
        // the low end.
        if (xReference > c) {
            x = calc_rounding::RoundLength(xReference - x);
        } else if (xReference > 0.0) {
            x = calc_rounding::RoundLength(x - xReference);
        }
    }
    return n;
}

// Rebuilds the outline before reading its segments and clears the records before filling them, so
// the result does not depend on an earlier builder. Returns the number of records in use.
int BuildSurchargeSlopeBlocks(CTarvoACalc& model, int direction, double xReference, double topLimit, double xStart,
                              double xEnd) {
    const int d = direction != 0 ? 1 : 0;
    model.BuildSoilOutline();
    ClearBodyBlocks(model);
    const int t = model.GetStepDirection();
    const double length = model.GetFootingShapeRecord().m_dLength;
    // A range along the step has no meaning for the direction across it, so the whole length is
    // taken; the -1 turns into the full length below.
    if (d != t) {
        xStart = 0.0;
        xEnd = -1.0;
    } else if (xStart < 0.0) {
        xStart = 0.0;
    }
    const double xe = xEnd >= 0.0 && xEnd <= length ? xEnd : length;
    int n = 0;
    for (const SoilSegment& segment : model.GetSoilSegments()) {
        if (segment.m_nFlag != 1) continue;
        // The strict comparisons leave out a segment that only touches the range at one point,
        // which would give blocks of no width.
        if (segment.m_dXStart < xe && segment.m_dXEnd > xStart) {
            n = AddSurchargeSlopeBlocks(model, n, xReference, std::max(segment.m_dXStart, xStart),
                                        std::min(segment.m_dXEnd, xe), topLimit);
        }
    }
    // Across the step the blocks carry no lever of their own, so the positions along the step must
    // not remain in them.
    if (d != t) {
        for (CForceTotal& block : model.GetBodyBlocks()) block.m_dX = 0.0;
    }
    return n;
}

// The negative reference and range ask for the whole footing with levers from its low end. The
// forces are then summed from the records just built, so nothing may rebuild them in between.
void CalcSurchargeGrossForces(CTarvoACalc& model, int direction, double unitWeight, double level, CForceList& out) {
    out.Clear();
    const SoilOnFootingBlock& soilBlock = model.GetSoilBlock();
    if (soilBlock.m_nShape == surcharge_local::kConstantSlope) {
        BuildSurchargeSlopeBlocks(model, direction, -1.0, level, -1.0, -1.0);
    } else if (soilBlock.m_nShape == surcharge_local::kConstantHeight) {
        BuildFootingTopBlocks(model, direction, 0, 0.0, level, soilBlock.m_dHd, 0.0, -1.0);
    } else {
        // The records belong to the model and would otherwise still hold the blocks of an earlier
        // calculation.
        ClearBodyBlocks(model);
        return;
    }
    SumBodyBlocksFullDepth(model, unitWeight, surcharge_local::SurchargeKh(model, direction), out);
}

// Works like the gross sum but passes a layer height of 0 to the footing builder, so the same
// level and seismic coefficient apply to the footing's share alone.
void CalcSurchargeFootingPart(CTarvoACalc& model, int direction, double unitWeight, double level, CForceList& out) {
    out.Clear();
    // No block of an earlier builder may be summed when no segment adds one.
    ClearBodyBlocks(model);
    const SoilOnFootingBlock& soilBlock = model.GetSoilBlock();
    if (soilBlock.m_nShape == surcharge_local::kConstantSlope) {
        model.BuildSoilOutline();
        int n = 0;
        for (const SoilSegment& segment : model.GetSoilSegments()) {
            if (segment.m_nFlag != 1) continue;
            // The returned index goes into the next call, so the segments append to one list and
            // are summed once after the loop.
            n = BuildFootingTopBlocks(model, direction, n, 0.0, level, 0.0, calc_rounding::RoundLength(segment.m_dXStart),
                                      calc_rounding::RoundLength(segment.m_dXEnd));
        }
    } else if (soilBlock.m_nShape == surcharge_local::kConstantHeight) {
        BuildFootingTopBlocks(model, direction, 0, 0.0, level, 0.0, 0.0, -1.0);
    } else {
        return;
    }
    SumBodyBlocksFullDepth(model, unitWeight, surcharge_local::SurchargeKh(model, direction), out);
}

// Works by excess and deduction: the space from the footing top up to the flat level z is built as
// if it were a wall, then the triangle between the sloping surface and z is marked as deducted.
// This way the wall builder handles the footing's rises and the surface needs only one extra
// block.
int AddSurchargeOverWallBlocks(CTarvoACalc& model, int direction, int block, double lever, double depth,
                               double topLimit, double xStart, double xEnd) {
    using soil_detail::kTolerance;
    const int d = direction != 0 ? 1 : 0;
    const bool alongStep = d == model.GetStepDirection();
    const double x0 = xStart;
    double x1 = xEnd;
    const double g = model.GetSurchargeSurfaceHeight(x0);
    const double atEnd = model.GetSurchargeSurfaceHeight(x1);
    double z = topLimit;
    if (z < 0.0 || z > atEnd) z = atEnd;
    // A level that does not clear the footing top at the start leaves no soil to build, and the
    // caller's index goes back unchanged.
    if (z - surcharge_local::TopAtStart(model, x0) < kTolerance) return block;

    const int n = BuildWallOnFootingBlocks(model, d, block, z, x0, x1, depth);
    // The wall builder answers -1 when the footing is unusable or the level leaves no room. That
    // must not reach the caller as an index.
    if (n < 0) return block;
    auto& blocks = model.GetBodyBlocks();
    for (int i = std::max(block, 0); i < n && i < kBodyBlockCount; ++i) {
        double& x = blocks[static_cast<std::size_t>(i)].m_dX;
        // The wall builder gives levers from the middle of [x0, x1]. For x0 = 1, x1 = 5 and a
        // first block 2 wide it gives -1, and adding the middle, 3, places the block at 2 from the
        // low end.
        x = alongStep ? calc_rounding::RoundLength(calc_rounding::RoundLength(x + (x0 + x1) / 2.0)) : calc_rounding::RoundLength(lever);
    }

    // The soil above the rising surface, deducted.
    const double rise = z - g;
    const double slope = surcharge_local::SurfaceSlope(model);
    // The deducted triangle ends where the surface reaches z: with x0 = 1, g = 3, z = 4 and a
    // slope of 0.5 this is at 3. A level or nearly level surface skips the division and keeps the
    // segment's end.
    if (model.GetSoilBlock().m_dThetaD > tolerance::kAngle && slope > 0.0) {
        const double reach = x0 + rise / slope;
        if (reach <= x1) x1 = reach;
    }
    if (rise > kTolerance) {
        const double a = calc_rounding::RoundLength(rise);
        const double b = calc_rounding::RoundLength(x1 - x0);
        // The right angle sits at the start and at the top, so the centroid is a third of the
        // width from x0 and a third of the height below z.
        const double x = alongStep ? calc_rounding::RoundLength(calc_rounding::RoundLength(b / 3.0 + x0)) : calc_rounding::RoundLength(lever);
        return surcharge_local::PutKept(model, n, BlockType::Triangle, a, b, depth, x, calc_rounding::RoundLength(calc_rounding::RoundLength(z - a / 3.0)), 1);
    }
    return n;
}

// Clips each flagged segment to the footprint and appends its blocks. The level is first limited
// by the surface at the footprint's end and then again for each segment by the surface at its own
// end.
int BuildSurchargeOverWallBlocks(CTarvoACalc& model, int fullWidth, int direction, double position, double topLimit) {
    using soil_detail::kTolerance;
    const int d = direction != 0 ? 1 : 0;
    model.BuildSoilOutline();
    ClearBodyBlocks(model);
    const soil_detail::StepView v = soil_detail::ViewAlongStep(model);
    const surcharge_local::Footprint f = surcharge_local::FootprintOf(model, v, fullWidth, d, position);
    if (surcharge_local::IsEmpty(f)) return 0;

    double z = topLimit;
    const double atEnd = model.GetSurchargeSurfaceHeight(f.e1);
    if (z < 0.0 || z > atEnd) z = atEnd;
    int n = 0;
    for (const SoilSegment& segment : model.GetSoilSegments()) {
        if (segment.m_nFlag != 1) continue;
        const double c = segment.m_dXStart;
        const double e = segment.m_dXEnd;
        if (f.e1 - c > kTolerance && e - f.e0 > kTolerance) {
            n = AddSurchargeOverWallBlocks(model, d, n, f.h, f.depth, z, std::max(c, f.e0), std::min(e, f.e1));
        }
    }
    // Measured from the section in its own direction.
    if (fullWidth == 0 && v.t == 0 && d == v.t) {
        // The blocks hold coordinates from the low end, while a part footprint needs distances
        // from its section. The section is at e1 when the backfill is on the low side and at e0
        // otherwise: with e1 = 3, a block at 1 gets a lever of 2. Empty records are skipped so
        // that they do not pick up a lever.
        for (CForceTotal& block : model.GetBodyBlocks()) {
            if (block.m_nShapeKind == BlockType::Empty) continue;
            block.m_dX = v.backSide ? calc_rounding::RoundLength(f.e1 - block.m_dX) : calc_rounding::RoundLength(block.m_dX - f.e0);
        }
    }
    return n;
}

// Builds the layer over one step of the footing top: a flat at baseLevel up to slopeStart, then a
// slope climbing rise over slopeWidth. The layer is hs thick, is cut at level and is clipped to
// [xStart, xEnd]. The soil beyond the slope is left to the caller.
int AddSurchargeHeightBlocks(CTarvoACalc& model, int block, double xReference, double depth, double slopeStart,
                             double baseLevel, double slopeWidth, double rise, double level, double xStart,
                             double leverOrigin, double xEnd) {
    const double hs = model.GetSoilBlock().m_dHd;
    const double s = slopeStart;
    const double e = baseLevel;
    const double w = slopeWidth;
    const double g = rise;
    const double z = level;
    const double u0 = xStart;
    const double u1 = xEnd;
    int n = block;
    // A block with its centroid at (cx, cy).
    const auto put = [&](int type, double a, double b, double cx, double cy) {
        // The builder passes the footprint's start as leverOrigin and the wall centre's distance
        // from it as xReference, so the stored lever is measured from the wall centre.
        n = surcharge_local::PutKept(model, n, type, a, b, depth, calc_rounding::RoundLength(calc_rounding::RoundLength(cx - leverOrigin - xReference)),
                                     calc_rounding::RoundLength(calc_rounding::RoundLength(cy)));
    };
    // When the layer's top over the flat already reaches the level, it does so over the whole
    // slope too, and the slope needs no search for a crossing.
    const bool cut = e + hs >= z;

    // The flat part before the slope.
    if (u0 < s) {
        const double right = std::min(u1, s);
        const double a = cut ? calc_rounding::RoundLength(z - e) : hs;
        put(BlockType::Rectangle, a, right - u0, (u0 + right) / 2.0, e + a / 2.0);
    }
    if (!(u1 > s)) return n;
    const double s1 = std::max(s, u0);
    // A range that starts partway up the slope takes the footing top there as its base instead of
    // the flat's level.
    const double e1 = u0 <= s ? e : surcharge_local::TopAtStart(model, s1);
    if (cut) {
        // The level cuts the layer: the soil between the slope and the level.
        const bool beyond = u1 > s + w;
        // Soil over a slope splits into a triangle up to the slope's upper level and a rectangle
        // from there to z. With s = 2, w = 2, g = 1, e = 1 and z = 2.5, the triangle is 1 x 2 with
        // its centroid at 2.67 and level 1.67, and the rectangle is 0.5 x 2 centred at level 2.25.
        if (w * g > 0.0) {
            const double o = beyond ? s + w : u1;
            const double top = beyond ? std::min(z, e + g) : surcharge_local::TopAtEnd(model, u1);
            const double a = calc_rounding::RoundLength(top - e1);
            const double b = o - s1;
            put(BlockType::Triangle, a, b, s1 + b / 3.0, e1 + 2.0 * a / 3.0);
        }
        // Tested apart from the triangle, because a slope without a rise still has soil above its
        // width. A level no higher than bottom gives no positive height, and PutKept drops the
        // block.
        if (w > 0.0) {
            const double o = beyond ? s + w : u1;
            const double bottom = beyond ? e + g : surcharge_local::TopAtEnd(model, u1);
            const double a = calc_rounding::RoundLength(z - bottom);
            const double b = o - s1;
            put(BlockType::Rectangle, a, b, s1 + b / 2.0, bottom + a / 2.0);
        }
    } else if (w > 0.0) {
        // The layer follows the slope until its top reaches the level.
        const double reachLevel = GetFootingXAtLevel(model, z - hs);
        double slopeEnd = s + w;
        // The full thickness holds until the footing top reaches z - hs, the slope ends or the
        // range ends, whichever comes first.
        double j = std::min({reachLevel, slopeEnd, u1});
        if (j > s1) {
            // The parallelogram's area is hs times b and its centroid lies halfway along. With hs
            // = 1, b = 2, g / w = 0.5 and e1 = 1, the centroid level is (1 + 1) / 2 + 1 = 2.
            const double b = j - s1;
            // The sloped layer taken as a rectangle of the same area.
            put(BlockType::Rectangle, hs, b, s1 + b / 2.0, (hs + b * g / w) / 2.0 + e1);
        } else {
            // The crossing lies before this part, so the cut shape below starts at s1.
            j = s1;
        }
        // Past the crossing the level limits the soil, which again splits into a triangle over the
        // slope and a rectangle above it. If the range ends on the slope, its end replaces the
        // slope's end and top.
        if (reachLevel < slopeEnd && reachLevel < u1) {
            const double low = surcharge_local::TopAtStart(model, j);
            double top = e + g;
            if (u1 < slopeEnd) {
                top = surcharge_local::TopAtEnd(model, u1);
                slopeEnd = u1;
            }
            const double b = slopeEnd - j;
            if (g > 0.0) {
                const double a = calc_rounding::RoundLength(top - low);
                put(BlockType::Triangle, a, b, j + b / 3.0, low + 2.0 * a / 3.0);
            }
            if (top < z) {
                const double a = calc_rounding::RoundLength(z - top);
                put(BlockType::Rectangle, a, b, j + b / 2.0, top + a / 2.0);
            }
        }
    }
    return n;
}

// Walks the footing top from the low end, one call for each rise and one block beyond the last,
// then converts all levers together. Returns 0 with the records cleared when there is nothing to
// build.
int BuildSurchargeHeightBlocks(CTarvoACalc& model, int fullWidth, int direction, double position, double topLimit) {
    const int d = direction != 0 ? 1 : 0;
    ClearBodyBlocks(model);
    const soil_detail::StepView v = soil_detail::ViewAlongStep(model);
    const CTarvoFootingShape& shape = model.GetFootingShapeRecord();
    const double hs = model.GetSoilBlock().m_dHd;
    double z = topLimit;
    if (z < 0.0 || z > shape.m_dThickness + hs) z = shape.m_dThickness + hs;

    surcharge_local::Footprint f = surcharge_local::FootprintOf(model, v, fullWidth, d, position);
    if (surcharge_local::IsEmpty(f)) return 0;
    if (surcharge_local::TopAtStart(model, f.e0) >= z) return 0;
    // Past the point where the footing top climbs to z there is no soil under the level, so the
    // footprint is trimmed there.
    f.e1 = std::min(f.e1, GetFootingXAtLevel(model, z));

    namespace P = StepProfile;
    const StepProfileValues& top = shape.m_dTop;
    const double xr = v.wallCentre - f.e0;
    int n = 0;
    double lastEnd = top[P::B1] + top[P::S1];
    double lastTop = top[P::H1] + top[P::H2];
    if (f.e0 < lastEnd) {
        n = AddSurchargeHeightBlocks(model, n, xr, f.depth, top[P::B1], top[P::H1], top[P::S1], top[P::H2], z, f.e0,
                                     f.e0, f.e1);
    }
    if (model.GetStepCountOption() == 1) {
        const double s2 = lastEnd + top[P::B2];
        const double end2 = s2 + top[P::S2];
        if (f.e0 < end2 && f.e1 > lastEnd) {
            // Starts no earlier than the end of the first rise, so the flat between the rises is
            // not counted twice.
            n = AddSurchargeHeightBlocks(model, n, xr, f.depth, s2, lastTop, top[P::S2], top[P::H3], z,
                                         std::max(f.e0, lastEnd), f.e0, f.e1);
        }
        lastEnd = end2;
        lastTop += top[P::H3];
    }
    // Beyond the last rise: from its top up to the level.
    {
        const double start = std::max(f.e0, lastEnd);
        const double a = calc_rounding::RoundLength(z - lastTop);
        const double b = calc_rounding::RoundLength(f.e1 - start);
        // Both sizes are tested separately, since a level below the last top and a footprint
        // ending before it make both negative, and their product would pass PutKept's test.
        if (a > 0.0 && b > 0.0) {
            n = surcharge_local::PutKept(model, n, BlockType::Rectangle, a, b, f.depth,
                                         calc_rounding::RoundLength(calc_rounding::RoundLength(start - f.e0 + b / 2.0 - xr)),
                                         calc_rounding::RoundLength(calc_rounding::RoundLength(lastTop + a / 2.0)));
        }
    }

    // Levers: from the low end (or the footing centre across the step), or from the section.
    for (CForceTotal& block : model.GetBodyBlocks()) {
        if (block.m_nShapeKind == BlockType::Empty) continue;
        double& x = block.m_dX;
        // Up to here the levers run from the wall centre. For a part footprint along the bridge
        // axis the sign is turned towards the backfill and the section's distance taken off: with
        // backSide, start = 1.0 and x = -2.5, the lever is 1.5.
        if (v.t == 1) {
            if (fullWidth != 0) {
                x = d == 1 ? calc_rounding::RoundLength(calc_rounding::RoundLength(x + v.wallCentre)) : calc_rounding::RoundLength(calc_rounding::RoundLength(f.h));
            } else {
                x = calc_rounding::RoundLength(f.depth / 2.0);
            }
        } else if (fullWidth != 0) {
            x = d == 1 ? calc_rounding::RoundLength(-v.offsets[1]) : calc_rounding::RoundLength(calc_rounding::RoundLength(x + v.wallCentre));
        } else {
            x = calc_rounding::RoundLength(calc_rounding::RoundLength(-f.start + (v.backSide ? -x : x)));
        }
    }
    return n;
}

// withInertia chooses two things at once: the footprint, whole or only behind the section, and
// whether the seismic coefficient applies. Without it the horizontal coefficient is 0.
void CalcSurchargeSoilForce(CTarvoACalc& model, int withInertia, int direction, double position, double unitWeight,
                            double topLimit, CForceList& out) {
    out.Clear();
    const SoilOnFootingBlock& soilBlock = model.GetSoilBlock();
    if (soilBlock.m_nShape == surcharge_local::kConstantSlope) {
        BuildSurchargeOverWallBlocks(model, withInertia, direction, position, topLimit);
    } else if (soilBlock.m_nShape == surcharge_local::kConstantHeight && soilBlock.m_dHd > 0.0) {
        BuildSurchargeHeightBlocks(model, withInertia, direction, position, topLimit);
    } else {
        ClearBodyBlocks(model);
        return;
    }
    const double kh = withInertia != 0 ? surcharge_local::SurchargeKh(model, direction) : 0.0;
    SumBodyBlocks(model, unitWeight, kh, out);
}

// Selects the side of position to build: from it to the footing's end, where -1 stands for the
// full length, or from the low end up to it. zeroOffset independently moves the lever origin from
// position to the low end. Building starts at record 0.
int BuildFootingBlocksForSoil(CTarvoACalc& model, int direction, int fromPosition, int zeroOffset, double level,
                              double position) {
    const double hs = model.GetSoilBlock().m_dHd;
    const double start = fromPosition != 0 ? position : 0.0;
    const double end = fromPosition != 0 ? -1.0 : position;
    const double reference = zeroOffset != 0 ? 0.0 : position;
    return BuildFootingTopBlocks(model, direction, 0, reference, level, hs, start, end);
}

}  // namespace abutment::calc
