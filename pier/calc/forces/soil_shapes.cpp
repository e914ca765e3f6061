// The soil on the footing as solids: the block between level 0 and a sloping ground over each
// stretch of the footing top under the ground line, the footing inside those stretches, and the
// column inside the soil (constant slope, or constant height above the top profile).

#include "common/model/geometry/angles.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/forces/soil_forces.h"
#include "pier/calc/shapes/body_shapes.h"
#include "pier/calc/shapes/column_frame.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/calc/shapes/solid_primitives.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pier::calc {

namespace soil_shapes_detail {

double GroundTan(const CTarvoPCalc& model) {
    return std::tan(model.GetSoilData().m_dThetaD * kRadiansPerDegree);
}

// The surface stretches [x1, x2] of the soil that meet [from, to], with their ends rounded.
struct Stretch {
    double from;
    double to;
};

std::vector<Stretch> StretchesWithin(CTarvoPCalc& model, double from, double to) {
    // The positions have to be built before they are read below.
    model.BuildSoilPositions();
    std::vector<Stretch> result;
    const CTarvoSoilData& soil = model.GetSoilData();
    for (std::size_t i = 0; i < soil.GetPositionCount(); ++i) {
        const CTarvoSoilPositionInfo* position = soil.GetPosition(static_cast<std::ptrdiff_t>(i));
        if (position == nullptr) continue;
        const double s = RoundLength(position->m_dX1), e = RoundLength(position->m_dX2);
        // The comparisons are strict, so a stretch that only touches the range at one end is left
        // out. Stretches 0 to 2 and 5 to 8 within the range 1 to 6 give 1 to 2 and 5 to 6.
        if (s < to && from < e) result.push_back({RoundLength(std::max(from, s)), RoundLength(std::min(to, e))});
    }
    return result;
}

// Resets the table and builds over every stretch within [from, to] (defaults 0 and the footing
// length) with build(slot, stretch) returning the next slot.
template <class Build>
void BuildOverStretches(CTarvoPCalc& model, double from, double to, Build build) {
    const double length = model.GetFootingShapeRecord().m_dLength;
    // A negative end, as the callers' -1.0, means the full footing length, and an end past the
    // footing is cut back to it.
    if (to < 0.0 || to > length) to = length;
    if (from < 0.0) from = 0.0;
    const std::vector<Stretch> stretches = StretchesWithin(model, from, to);
    ResetShapes(model);
    int slot = 0;
    // Each build starts at the slot the previous one returned, so the stretches line up in the
    // table without overwriting each other.
    for (const Stretch& s : stretches) slot = build(slot, s);
}

void ZeroLeversAcross(CTarvoPCalc& model, int direction) {
    if (IsStepDirection(model, direction)) return;
    // This runs over the whole table, so it has to come after the last stretch has been built.
    for (CForceTotal& solid : model.GetShapeTable()) solid.m_dX = 0.0;
}

}  // namespace soil_shapes_detail

using namespace soil_shapes_detail;

// Splits the soil into a box up to the ground level at from, a wedge under the rising ground and,
// when top cuts the slope, a box beyond the cut. With from 2, to 8, ground 1 rising to 4 and no
// top given, the box is 6 by 1 centred at X 5, Y 0.5, and the wedge is 6 by 3 centred at X 6, Y 2.
int BuildSlopeSoilStretchShapes(CTarvoPCalc& model, int firstSlot, double reference, double from, double to,
                                double top) {
    int slot = firstSlot;
    const int first = slot;
    const double width = model.GetFootingShapeRecord().m_dWidth;
    const double gF = model.GetGroundLevelAt(from), gT = model.GetGroundLevelAt(to);
    // The ground at to serves as the highest of the stretch, so top never stands above the soil
    // there. A top at or below level 0 takes no slot.
    if (top < 0.0 || top > gT) top = gT;
    if (top <= 0.0) return slot;

    const double h = RoundLength(std::min(top, gF)), b = RoundLength(to - from);
    // Skipped when the ground at from is at level 0, where the soil consists of the wedge alone.
    if (b * h > 0.0)
        slot = PutShape(model, slot,
                        MakeSolid(ShapeKind::Box, h, b, width, 0.0, 0.0, RoundLength(b / 2.0 + from), RoundLength(h / 2.0)));
    if (top > gF) {
        // The ground rises within the stretch: a wedge up to where it reaches top, a box beyond.
        double end = to, height = gT - gF;
        // Only a top clearly below the ground at to cuts the slope. With the ground from 1 to 4
        // over 2 to 8 and top 2.5, the tangent is 0.5, the wedge ends at 2 + 1.5 / 0.5 = 5, and a
        // box 1.5 high fills 5 to 8. Without a cut the tangent is not divided by.
        if (gT - top > 0.0001) {
            end = from + (top - gF) / GroundTan(model);
            height = top - gF;
        }
        const double wedge = end - from;
        slot = PutShape(model, slot,
                        MakeSolid(ShapeKind::Wedge, height, wedge, width, 0.0, 0.0,
                                  RoundLength(from + 2.0 * wedge / 3.0), RoundLength(height / 3.0 + gF)));
        if (to - end > 0.0001) {
            const double rest = to - end;
            slot = PutShape(model, slot,
                            MakeSolid(ShapeKind::Box, height, rest, width, 0.0, 0.0, RoundLength(to - rest / 2.0),
                                      RoundLength(height / 2.0 + gF)));
        }
    }
    auto& table = model.GetShapeTable();
    // Only this stretch's slots are shifted, since those before firstSlot already have their final
    // levers.
    for (int i = first; i < slot; ++i) {
        CForceTotal& solid = table[static_cast<std::size_t>(i)];
        // The sign follows from where the stretch starts, not from the single solid. With
        // reference 5 and from 2 a solid at X 6 gets -1; with reference 3 and from 4 it gets 3. A
        // reference of 0 or below leaves X measured from the footing's start.
        if (reference > from)
            solid.m_dX = RoundLength(reference - solid.m_dX);
        else if (reference > 0.0)
            solid.m_dX = RoundLength(solid.m_dX - reference);
    }
    return slot;
}

void BuildSlopeSoilShapes(CTarvoPCalc& model, int direction, double reference, double top, double from, double to) {
    BuildOverStretches(model, from, to, [&](int slot, const Stretch& s) {
        return BuildSlopeSoilStretchShapes(model, slot, reference, s.from, s.to, top);
    });
    ZeroLeversAcross(model, direction);
}

void BuildFootingShapesUnderSoil(CTarvoPCalc& model, int direction, double reference, double top, double from,
                                 double to) {
    BuildOverStretches(model, from, to, [&](int slot, const Stretch& s) {
        // Uses the same stretches as the soil block, so that subtracting the footing from the
        // block covers equal lengths. The direction goes to the builder itself, and no levers are
        // zeroed afterwards.
        return BuildFootingShapes(model, direction, slot, reference, top, 0.0, s.from, s.to);
    });
}

// For each stretch under the column, builds the column slice up to a flat top and then adds a
// deducted solid for the corner that stands above the sloping ground.
void BuildColumnInSoilShapes(CTarvoPCalc& model, int direction, double top) {
    model.BuildSoilPositions();
    ResetShapes(model);
    const ColumnPlacement c = PlaceColumn(model);
    const double groundFar = model.GetGroundLevelAt(c.farFace);
    // The ground at the far face is the upper bound for the whole column; each stretch is limited
    // further by the ground at its own end.
    if (top < 0.0 || top > groundFar) top = groundFar;
    const double tanBeta = GroundTan(model);
    int slot = 0;
    const CTarvoSoilData& soil = model.GetSoilData();
    for (std::size_t i = 0; i < soil.GetPositionCount(); ++i) {
        const CTarvoSoilPositionInfo* position = soil.GetPosition(static_cast<std::ptrdiff_t>(i));
        if (position == nullptr) continue;
        if (!(position->m_dX1 < c.farFace - 0.0001 && position->m_dX2 > c.nearFace + 0.0001)) continue;
        const double a = std::max(position->m_dX1, c.nearFace), b = std::min(position->m_dX2, c.farFace);
        const double stretchTop = std::min(top, model.GetGroundLevelAt(b));
        // Nothing to build where the footing surface at the start of the slice already reaches the
        // top.
        if (stretchTop - model.GetFootingDepthAt(a, 0) < 0.0001) continue;
        slot = BuildColumnShapes(model, direction, slot, stretchTop, a, b, 0);
        const double groundA = model.GetGroundLevelAt(a);
        // When the ground at a already reaches the top, the whole slice is in the soil and nothing
        // is deducted.
        if (!(stretchTop > groundA + 0.0001)) continue;
        // The part of the column above the sloping ground is not in the soil.
        const double h = RoundLength(stretchTop - groundA);
        // The corner ends where the ground reaches the slice's top. With a 3, b 5, ground 2.0 at
        // a, tangent 0.5 and top 2.5, h is 0.5 and end is 4; from 4 to 5 the column is fully in
        // the soil. Level ground would divide by zero, so there the corner runs to b.
        const double end = tanBeta > 0.0 ? std::min(b, a + h / tanBeta) : b;
        CForceTotal deducted;
        if (c.round) {
            deducted = MakeSolid(ShapeKind::SlopedBand, h, RoundLength(c.bt / 2.0), c.Chord(a), tanBeta, c.Chord(end),
                                 0.0, groundA, 1);
            SlopedBandLevers(deducted);
        } else {
            // The wedge is thickest at a, so its centroid lies a third of its length from a and a
            // third of its height below the top. X counts from the column centre: with the near
            // face and a at 3, bs 2 and a wedge of 1, it is 1/3 - 1, about -0.667.
            const double wedge = RoundLength(end - a);
            deducted = MakeSolid(ShapeKind::Wedge, h, wedge, c.bt, 0.0, 0.0,
                                 RoundLength(wedge / 3.0 - c.bs / 2.0 + a - c.nearFace), RoundLength(stretchTop - h / 3.0), 1);
        }
        // Only the deducted solid is moved here. The slice came from BuildColumnShapes, which was
        // given the direction itself.
        const int before = slot;
        slot = PutShape(model, slot, deducted);
        MoveColumnLevers(model, direction, before, slot);
    }
}

void BuildColumnInLevelSoilShapes(CTarvoPCalc& model, int direction, double top) {
    ResetShapes(model);
    const CTarvoSoilData& soil = model.GetSoilData();
    const double hd = soil.m_dHd;
    // The table is reset before this return, so soil without height leaves no solids of an earlier
    // part behind.
    if (hd <= 0.0) return;
    const FootingProfile p = ReadFootingProfile(model);
    const ColumnPlacement c = PlaceColumn(model);
    // The default is the soil surface over the full footing thickness, the highest level the soil
    // reaches.
    if (top < 0.0) top = hd + p.thickness;

    // The segments of the top profile: a flat or a slope from x0 to x1, at level y0 at x0, rising k.
    struct ProfileSegment {
        double x0, x1, y0, k;
    };
    std::vector<ProfileSegment> segments;
    const auto addSegment = [&](double x0, double length, double y0, double rise) {
        // Segments without length are dropped, which also keeps the division by length from
        // failing. A rise of 0.5 over a length of 2 gives k 0.25.
        if (length > 0.0) segments.push_back({x0, x0 + length, y0, rise / length});
    };
    double x = 0.0;
    addSegment(x, p.topFlat1, p.t0, 0.0);
    x += p.topFlat1;
    addSegment(x, p.topSlope1, p.t0, p.topRise1);
    x += p.topSlope1;
    if (p.twoSteps) {
        addSegment(x, p.topFlat2, p.t0 + p.topRise1, 0.0);
        x += p.topFlat2;
        addSegment(x, p.topSlope2, p.t0 + p.topRise1, p.topRise2);
        x += p.topSlope2;
    }
    // The rest of the footing length is one flat at full thickness, and it drops out when the
    // slopes already reach the end.
    addSegment(x, p.length - x, p.thickness, 0.0);

    int slot = 0;
    const auto put = [&](const CForceTotal& solid) { slot = PutShape(model, slot, solid); };
    // The soil over [a, b] between the bottom line y0 + k(x - x0) and the same line raised by
    // thickness (a uniform band, possibly sheared).
    const auto uniform = [&](const ProfileSegment& segment, double a, double b, double thickness) {
        const double bottomA = segment.y0 + segment.k * (a - segment.x0);
        if (c.round) {
            CForceTotal band = MakeSolid(ShapeKind::CircleBand, thickness, c.radius, c.Chord(a), segment.k, c.Chord(b),
                                         0.0, bottomA);
            // A band without volume is left out before its levers are worked out.
            if (ShapeVolumeWeight(band, 1.0) <= 0.0) return;
            CircleBandLevers(band);
            put(band);
        } else {
            // A box of the same thickness and length stands in for the sheared band, with equal
            // volume and centroid. From 1 to 3 with y0 1 at x0 1, k 0.25 and thickness 0.8, the
            // centre is at X 2 and level 1 + 0.25 + 0.4 = 1.65.
            const double mid = (a + b) / 2.0;
            put(MakeSolid(ShapeKind::Box, thickness, b - a, c.bt, 0.0, 0.0, RoundLength(mid - c.centre),
                          RoundLength(segment.y0 + segment.k * (mid - segment.x0) + thickness / 2.0)));
        }
    };
    // The soil over [a, b] between the sloping bottom and the flat level top.
    const auto underTop = [&](const ProfileSegment& segment, double a, double b) {
        // Needs a rising segment whose bottom does not pass top before b; the caller ensures the
        // latter by ending the piece at bottomAtTop.
        const double bottomA = segment.y0 + segment.k * (a - segment.x0);
        const double bottomB = segment.y0 + segment.k * (b - segment.x0);
        if (c.round) {
            CForceTotal band = MakeSolid(ShapeKind::SlopedBand, top - bottomA, c.radius, c.Chord(a), segment.k,
                                         c.Chord(b), 0.0, bottomA);
            if (ShapeVolumeWeight(band, 1.0) <= 0.0) return;
            SlopedBandLevers(band);
            put(band);
        } else {
            // The part is a wedge up to the bottom level at b plus a box from there to top. With
            // bottoms 1.0 and 1.5, top 1.8 and length 2, the wedge is 0.5 high, centred 0.667 past
            // a at level 1.333, and the box is 0.3 high, centred at 1.65.
            const double length = b - a;
            const double rise = bottomB - bottomA;
            put(MakeSolid(ShapeKind::Wedge, rise, length, c.bt, 0.0, 0.0, RoundLength(a + length / 3.0 - c.centre),
                          RoundLength(bottomB - rise / 3.0)));
            if (top > bottomB)
                put(MakeSolid(ShapeKind::Box, top - bottomB, length, c.bt, 0.0, 0.0, RoundLength((a + b) / 2.0 - c.centre),
                              RoundLength((bottomB + top) / 2.0)));
        }
    };
    for (const ProfileSegment& segment : segments) {
        const double a = std::max(segment.x0, c.nearFace), b = std::min(segment.x1, c.farFace);
        if (b - a <= 0.0001) continue;
        // Flats are handled apart because the crossings below divide by k. The layer is hd thick
        // or less where top cuts it, and a flat at or above top gets nothing.
        if (segment.k == 0.0) {
            const double thickness = std::min(hd, top - segment.y0);
            if (thickness > 0.0) uniform(segment, a, b, thickness);
            continue;
        }
        // Where the raised line reaches the top, and where the bottom line does.
        const double raisedAtTop = segment.x0 + (top - hd - segment.y0) / segment.k;
        const double bottomAtTop = segment.x0 + (top - segment.y0) / segment.k;
        // Up to raisedAtTop the soil has its full height hd, and from there to bottomAtTop it is
        // cut by top. With x0 1, y0 1, k 0.25, hd 0.5 and top 1.6 the crossings are at 1.4 and
        // 3.4, so a column from 1 to 3 gets a uniform band over 1 to 1.4 and a cut part over 1.4
        // to 3.
        const double e1 = std::min(b, raisedAtTop);
        if (e1 > a) uniform(segment, a, e1, hd);
        const double s2 = std::max(a, raisedAtTop), e2 = std::min(b, bottomAtTop);
        if (e2 > s2) underTop(segment, s2, e2);
    }
    // All solids were placed relative to the column centre, so they are moved together once at the
    // end. Doing this inside the loop from slot 0 would move the earlier ones again.
    MoveColumnLevers(model, direction, 0, slot);
}

}  // namespace pier::calc
