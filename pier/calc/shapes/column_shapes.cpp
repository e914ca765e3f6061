// The column as solids: standing on the stepped footing (cut along the footing's top profile into
// the parts over the flats and over the slopes), above a section level, and its hollow.

#include "pier/calc/calc_rounding.h"
#include "pier/calc/shapes/body_shapes.h"
#include "pier/calc/shapes/column_frame.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/calc/shapes/solid_primitives.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>

namespace pier::calc {

namespace column_shapes_detail {

// What the builders of one call share: the column's placement, the range [from, to] along the
// step direction, the top level and the next free slot.
struct ColumnFrame {
    CTarvoPCalc& model;
    ColumnPlacement place;
    int slot;
    double from;
    double to;
    double top;

    double Thickness(double x) const { return model.GetFootingDepthAt(x, 0); }
    void Put(const CForceTotal& solid) { slot = PutShape(model, slot, solid); }
    // A band of the round column between the positions a and b, h high above level y0.
    void PutBand(double a, double b, double h, double tanAlpha, double y0, int kind) {
        const double phi1 = place.Chord(a);
        double phi2 = place.Chord(b);
        if (kind == ShapeKind::SlopedBand && tanAlpha < 0.0) phi2 = phi1;
        CForceTotal band = MakeSolid(kind, h, place.radius, phi1, tanAlpha, phi2, 0.0, y0);
        if (ShapeVolumeWeight(band, 1.0) <= 0.0) return;
        if (kind == ShapeKind::SlopedBand)
            SlopedBandLevers(band);
        else
            CircleBandLevers(band);
        Put(band);
    }
};

// The column over one stretch of the top profile: the flat at level b0 ending at p0, then the
// slope of horizontal length sl rising by rise. X is set from the column centre.
void BuildStretch(ColumnFrame& f, double b0, double rise, double p0, double sl) {
    if (!(f.from < p0 + sl && f.top > b0)) return;
    const double slopeEnd = p0 + sl;
    if (f.from < p0) {
        const double upper = f.to > p0 ? std::min({f.Thickness(f.to), b0 + rise, f.top}) : f.top;
        const double end = std::min(p0, f.to);
        const double h = upper - b0;
        if (f.place.round) {
            if (h > 0.0) f.PutBand(f.from, end, h, 0.0, b0, ShapeKind::CircleBand);
        } else {
            const double b = end - f.from;
            if (h * b > 0.0)
                f.Put(MakeSolid(ShapeKind::Box, h, b, f.place.bt, 0.0, 0.0,
                                RoundLength(b / 2.0 - f.place.bs / 2.0 + (f.from - f.place.nearFace)), RoundLength(h / 2.0 + b0)));
        }
    }
    if (f.to > p0) {
        // The column's material above the slope, up to the slope's top or to the level at `to`.
        const double start = std::max(f.from, p0);
        const double lower = f.from >= p0 ? f.Thickness(f.from) : b0;
        const double end = std::min(f.to, slopeEnd);
        const double upper = f.to >= slopeEnd ? b0 + rise : f.Thickness(f.to);
        const double h = upper - lower;
        if (f.place.round) {
            f.PutBand(start, end, h, sl > 0.0 ? rise / sl : -1.0, lower, ShapeKind::SlopedBand);
        } else {
            const double b = end - start;
            if (h > 0.0 && b > 0.0)
                f.Put(MakeSolid(ShapeKind::Wedge, h, b, f.place.bt, 0.0, 0.0,
                                RoundLength(b / 3.0 + start - f.place.nearFace - f.place.bs / 2.0),
                                RoundLength(2.0 * h / 3.0 + lower)));
        }
    }
    // The column ends on the slope: the rest of it above the level there.
    if (f.to > p0 && f.to <= slopeEnd && f.top > f.Thickness(f.to)) {
        const double level = f.Thickness(f.to);
        const double h = f.top - level;
        if (f.place.round) {
            f.PutBand(f.from, f.to, h, 0.0, level, ShapeKind::CircleBand);
        } else {
            const double b = f.to - f.from;
            f.Put(MakeSolid(ShapeKind::Box, h, b, f.place.bt, 0.0, 0.0, RoundLength((f.from + f.to) / 2.0 - f.place.centre),
                            RoundLength(h / 2.0 + level)));
        }
    }
}

// The hollow's widths (along, across) at its two transitions.
struct HollowEnds {
    double b;
    double l;
};

// A frustum (round) or prismoid (rectangular) of height h from the upper widths to the lower ones,
// its upper end at level topOfPart above the cut.
int PutHollowTransition(CTarvoPCalc& model, int slot, bool round, double h, HollowEnds upper, HollowEnds lower,
                        double topOfPart, double cut) {
    CForceTotal solid = round ? MakeSolid(ShapeKind::ConeFrustum, h, RoundLength(upper.b / 2.0), 0.0,
                                          RoundLength(lower.b / 2.0), 0.0, 0.0, 0.0, 1)
                              : MakeSolid(ShapeKind::Prismoid, h, upper.b, upper.l, lower.b, lower.l, 0.0, 0.0, 1);
    if (ShapeVolumeWeight(solid, 1.0) <= 0.0) return slot;
    const double centroid = round ? ConeFrustumCentroidHeight(solid) : PrismoidCentroidHeight(solid);
    solid.m_dY = RoundLength(centroid + (topOfPart - h) - cut);
    return PutShape(model, slot, solid);
}

}  // namespace column_shapes_detail

using namespace column_shapes_detail;

int BuildColumnShapes(CTarvoPCalc& model, int direction, int firstSlot, double topLevel, double fromPosition,
                      double toPosition, int withHollow) {
    int slot = firstSlot;
    if (firstSlot <= 0) {
        ResetShapes(model);
        slot = 0;
    }
    const int first = slot;
    const FootingProfile p = ReadFootingProfile(model);
    ColumnFrame f{model, PlaceColumn(model), slot, 0.0, 0.0, 0.0};
    f.from = fromPosition >= 0.0 ? fromPosition : f.place.nearFace;
    f.to = toPosition >= 0.0 ? toPosition : f.place.farFace;
    // By default the column reaches the underside of the beam.
    f.top = topLevel >= 0.0 ? topLevel : model.GetStructPier().m_dColumnClearHeight + p.thickness;
    if (!(f.top > f.Thickness(f.from) && f.from < std::min(GetTopProfilePosition(model, f.top), f.to))) return slot;

    BuildStretch(f, p.t0, p.topRise1, p.topFlat1, p.topSlope1);
    bool above = false;
    double level = 0.0;
    if (p.topFlat1 + p.topSlope1 < f.to) {
        above = true;
        level = p.t0 + p.topRise1;
        if (p.twoSteps) {
            BuildStretch(f, level, p.topRise2, p.topFlat1 + p.topSlope1 + p.topFlat2, p.topSlope2);
            if (p.topFlat1 + p.topSlope1 + p.topFlat2 + p.topSlope2 >= f.to)
                above = false;
            else
                level = p.t0 + p.topRise1 + p.topRise2;
        }
    }
    if (above && f.top > level) {
        const double h = f.top - level;
        if (f.place.round) {
            f.PutBand(f.from, f.to, h, 0.0, level, ShapeKind::CircleBand);
        } else {
            f.Put(MakeSolid(ShapeKind::Box, h, f.to - f.from, f.place.bt, 0.0, 0.0,
                            RoundLength((f.from + f.to) / 2.0 - f.place.centre), RoundLength(f.top - h / 2.0)));
        }
    }
    slot = f.slot;
    if (withHollow != 0 && model.GetStructPier().m_bHollow != 0) slot = BuildHollowShapes(model, slot, 0.0);
    MoveColumnLevers(model, direction, first, slot);
    return slot;
}

int BuildColumnShapesAbove(CTarvoPCalc& model, int firstSlot, double cutLevel) {
    int slot = firstSlot;
    if (firstSlot <= 0) {
        ResetShapes(model);
        slot = 0;
    }
    const int first = slot;
    const CTarvoStructPier& pier = model.GetStructPier();
    const double underside = pier.m_dTotalHeight - (pier.m_dH1 + pier.m_dH2);
    if (!(cutLevel < underside)) return slot;
    const double h = underside - cutLevel;
    const CForceTotal solid = pier.m_nColumnShape == 1
                                  ? MakeSolid(ShapeKind::Cylinder, h, RoundLength(pier.m_dB3 / 2.0), 0.0, 0.0, 0.0,
                                              0.0, RoundLength(h / 2.0))
                                  : MakeSolid(ShapeKind::Box, h, pier.m_dB3, pier.m_dL3, 0.0, 0.0, 0.0,
                                              RoundLength(h / 2.0));
    slot = PutShape(model, slot, solid);
    if (pier.m_bHollow != 0) slot = BuildHollowShapes(model, slot, cutLevel);
    auto& table = model.GetShapeTable();
    for (int i = first; i < slot; ++i) table[static_cast<std::size_t>(i)].m_dX = 0.0;
    return slot;
}

int BuildHollowShapes(CTarvoPCalc& model, int firstSlot, double cutLevel) {
    int slot = firstSlot;
    if (firstSlot < 1) {
        ResetShapes(model);
        slot = 0;
    }
    const double cut = cutLevel < 0.0 ? 0.0 : cutLevel;
    const CTarvoStructPier& pier = model.GetStructPier();
    const bool round = pier.m_nColumnShape == 1;
    const double hollowTop = pier.m_dTotalHeight - pier.m_dYV;
    if (cut >= hollowTop) return slot;
    const double lt = pier.m_dHVA, lb = pier.m_dHVB;
    const HollowEnds topEnd{pier.m_dBVA, pier.m_dLVA};
    const HollowEnds largest{pier.m_dBV, pier.m_dLV};
    const HollowEnds bottomEnd{pier.m_dBVB, pier.m_dLVB};
    const auto between = [](HollowEnds a, HollowEnds b, double t) {
        return HollowEnds{a.b + t * (b.b - a.b), a.l + t * (b.l - a.l)};
    };

    // Upper transition, from the top-end widths to the largest ones.
    const double v = hollowTop - cut;
    const double hTop = std::min(v, lt);
    const HollowEnds lowerOfTop = v > lt ? largest : between(topEnd, largest, v / lt);
    slot = PutHollowTransition(model, slot, round, hTop, topEnd, lowerOfTop, hollowTop, cut);

    // Straight middle part.
    const double straightTop = hollowTop - lt;
    if (cut >= straightTop) return slot;
    const double straightLength = pier.m_dHV - lt - lb;
    const double hStraight = std::min(straightTop - cut, straightLength);
    if (hStraight > 0.0) {
        const CForceTotal solid =
            round ? MakeSolid(ShapeKind::Cylinder, hStraight, RoundLength(largest.b / 2.0), 0.0, 0.0, 0.0, 0.0,
                              RoundLength(straightTop - hStraight / 2.0 - cut), 1)
                  : MakeSolid(ShapeKind::Box, hStraight, largest.b, largest.l, 0.0, 0.0, 0.0,
                              RoundLength(straightTop - hStraight / 2.0 - cut), 1);
        slot = PutShape(model, slot, solid);
    }

    // Lower transition, from the largest widths to the bottom-end ones.
    const double bottomTop = straightTop - straightLength;
    if (cut >= bottomTop) return slot;
    const double hBottom = std::min(bottomTop - cut, lb);
    const HollowEnds lowerOfBottom = hBottom >= lb ? bottomEnd : between(largest, bottomEnd, hBottom / lb);
    return PutHollowTransition(model, slot, round, hBottom, largest, lowerOfBottom, bottomTop, cut);
}

}  // namespace pier::calc
