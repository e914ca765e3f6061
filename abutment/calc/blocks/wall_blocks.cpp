// The wall's blocks: the wall standing on the footing top (over its rises), the taper of a wall of
// varying thickness and the parapet, with their levers in the direction asked.

#include "abutment/calc/blocks/block_geometry.h"
#include "abutment/calc/blocks/block_records.h"
#include "abutment/calc/blocks/body_blocks.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/text/calc_rounding.h"

#include <algorithm>

namespace abutment::calc {

using namespace blocks_detail;

namespace {

constexpr int kWallMarker = 1;

// Puts block at index when keep; returns the next free index.
int PutIf(CTarvoACalc& model, int index, const CForceTotal& block, bool keep) {
    return keep ? PutBodyBlock(model, index, block) : index;
}

}  // namespace

double GetFootingXAtLevel(const CTarvoACalc& model, double level) {
    const FootingProfile f = ReadFootingProfile(model);
    const double z = level;
    if (z <= f.t0) return 0.0;
    // Between t0 and t0 + topRise1 the rise is positive; a vertical rise answers its foot.
    if (z <= f.t0 + f.topRise1)
        return f.topRise1 > 0.0 ? f.topFlat1 + f.topSlope1 * (z - f.t0) / f.topRise1 : f.topFlat1;
    if (z > f.t0 + f.topRise1 + f.topRise2) return f.length;
    return f.topRise2 > 0.0 ? f.topFlat1 + f.topSlope1 + f.topFlat2 + (z - f.t0 - f.topRise1) * f.topSlope2 / f.topRise2
                            : f.topFlat1 + f.topSlope1 + f.topFlat2;
}

int AddWallSlopeBlocks(CTarvoACalc& model, int block, int direction, double wallWidth, double xStart, double xEnd,
                       double slopeBaseLevel, double slopeRise, double topLevel, double slopeStart,
                       double slopeWidth) {
    const CForceTotal* first = BlockAt(model, block);
    if (first == nullptr) return block;
    const double depth = first->m_dDimensions[BlockDim::C];
    const bool inStep = (direction == 0 ? 0 : 1) == model.GetStepDirection();
    const double e = wallWidth, xs = xStart, xe = xEnd, f = slopeBaseLevel, g = slopeRise, T = topLevel;
    const double l = slopeStart, E = slopeStart + slopeWidth;
    if (xs >= E || T <= f) return block;
    const double F = TopLevelAt(model, xe, 1);
    int i = block;

    // Before the slope: up to the slope's foot, or the whole wall when it ends before it.
    if (xs < l) {
        double b = 0.0, tt = 0.0;
        if (l < xe) {
            b = calc_rounding::RoundLength(l - xs);
            tt = std::min({T, F, f + g});
        } else {
            b = calc_rounding::RoundLength(xe - xs);
            tt = T;
        }
        const double a = calc_rounding::RoundLength(tt - f);
        const double x = inStep ? calc_rounding::RoundLength(calc_rounding::RoundLength((b - e) * 0.5)) : 0.0;
        const CForceTotal r = MakeBlock(BlockType::Rectangle, a, b, depth, x, calc_rounding::RoundLength(calc_rounding::RoundLength(a * 0.5 + f)));
        i = PutIf(model, i, r, depth * a * b > 0.0);
    }
    if (xe <= l) return i;

    // Between the slope and its upper level (the wall's end, or the slope's top).
    double a = 0.0, b = 0.0, x = 0.0, y = 0.0;
    if (l < xs) {
        const double K = TopLevelAt(model, xs, 0);
        double A = 0.0;
        if (xe >= E) {
            b = calc_rounding::RoundLength(E - xs);
            A = f + g;
        } else {
            b = calc_rounding::RoundLength(xe - xs);
            A = F;
        }
        a = calc_rounding::RoundLength(A - K);
        x = calc_rounding::RoundLength(calc_rounding::RoundLength(b / 3.0 - e / 2.0));
        y = calc_rounding::RoundLength(a * 2.0 / 3.0 + K);
    } else {
        if (xe >= E) {
            b = slopeWidth;
            a = g;
        } else {
            b = calc_rounding::RoundLength(xe - l);
            a = calc_rounding::RoundLength(F - f);
        }
        x = calc_rounding::RoundLength(calc_rounding::RoundLength(b / 3.0 + l - xs - e / 2.0));
        y = calc_rounding::RoundLength(a * 2.0 / 3.0 + f);
    }
    i = PutBodyBlock(model, i, MakeBlock(BlockType::Triangle, a, b, depth, inStep ? x : 0.0, y));

    // Above the footing top at the wall's end, the wall's full width.
    if (xe <= E && T > F) {
        const double ra = calc_rounding::RoundLength(T - F);
        const CForceTotal r = MakeBlock(BlockType::Rectangle, ra, e, depth, 0.0, calc_rounding::RoundLength(calc_rounding::RoundLength(ra * 0.5 + F)));
        i = PutIf(model, i, r, depth * ra * e > 0.0);
    }
    return i;
}

int BuildWallOnFootingBlocks(CTarvoACalc& model, int direction, int firstBlock, double topLevel, double xStart,
                             double xEnd, double depth) {
    if (firstBlock < 1) ClearBlocks(model);
    const int first = std::max(firstBlock, 0);
    const FootingProfile f = ReadFootingProfile(model);
    if (!f.usable) return -1;
    const double T = topLevel, xs = xStart, xe = xEnd;
    const double e = xe - xs;
    const double z0 = TopLevelAt(model, xs, 0);
    const double xeCut = std::min(GetFootingXAtLevel(model, T), xe);
    if (T <= z0 || xs >= xeCut) return -1;

    if (CForceTotal* b = BlockAt(model, first)) b->m_dDimensions[BlockDim::C] = depth;
    int n = AddWallSlopeBlocks(model, first, direction, e, xs, xeCut, f.t0, f.topRise1, T, f.topFlat1, f.topSlope1);
    double u = f.topFlat1 + f.topSlope1;
    if (xe <= u) return n;
    double lv = f.t0 + f.topRise1;
    if (f.twoSteps) {
        if (CForceTotal* b = BlockAt(model, n)) b->m_dDimensions[BlockDim::C] = depth;
        n = AddWallSlopeBlocks(model, n, direction, e, xs, xeCut, lv, f.topRise2, T, u + f.topFlat2, f.topSlope2);
        u += f.topFlat2 + f.topSlope2;
        if (xe <= u) return n;
        lv += f.topRise2;
    }
    if (lv < T && xe >= u) {
        const double a = T - lv, b = calc_rounding::RoundLength(e);
        const CForceTotal r = MakeBlock(BlockType::Rectangle, a, b, depth, 0.0, calc_rounding::RoundLength(calc_rounding::RoundLength(T - a * 0.5)));
        n = PutIf(model, n, r, a * b * depth > 0.0);
    }
    return n;
}

int BuildWallBlocks(CTarvoACalc& model, int direction, double topLimit, double bottomLevel, int wallDesign) {
    ClearBlocks(model);
    const FootingProfile f = ReadFootingProfile(model);
    if (!f.usable) return 0;
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    const int d = direction == 0 ? 0 : 1;
    const int t = f.stepDirection;
    const double st = f.stepSign;
    const double sd = model.GetStepSign(d);
    const double m = bottomLevel < 0.0 ? 0.0 : bottomLevel;
    const double e = t == 1 ? wall.m_dLW : wall.m_dBW;
    const double c = t == 1 ? wall.m_dBW : wall.m_dLW;
    const double ot = model.GetWallOffset(t);
    const double xs = f.length / 2.0 + st * ot - e / 2.0;
    const double xe = f.length / 2.0 + st * ot + e / 2.0;
    const double od = model.GetWallOffset(d);
    const double C = wallDesign != 0 ? wall.m_dHw : wall.m_dH;
    const double l = (topLimit < 0.0 || topLimit > C) ? C : topLimit;
    const double HP = wall.m_dHP, BP = wall.m_dBP, BS = wall.m_dBS, BW = wall.m_dBW, LW = wall.m_dLW;

    // The main wall.
    int n = 0;
    bool onFooting = true;
    if (wallDesign != 0) {
        const double D = std::min(C - HP, l);
        const double mb = m - wall.m_dFootingTopLevel;
        if (mb < D)
            n = PutBodyBlock(model, 0,
                             MakeBlock(BlockType::Rectangle, D - mb, BW, LW, 0.0, calc_rounding::RoundLength(calc_rounding::RoundLength((D - mb) * 0.5))));
    } else {
        n = BuildWallOnFootingBlocks(model, d, 0, std::min(C - HP, l), xs, xe, c);
        if (n < 0) {
            n = 0;
            onFooting = false;
        }
    }

    // Lever of the taper and the parapet from their offset xo off the wall centre.
    const auto lever = [&](double xo) {
        if (d == 1) return 0.0;
        if (wallDesign != 0) return -calc_rounding::RoundLength(xo);
        const double x = calc_rounding::RoundLength(calc_rounding::RoundLength(xo) * sd);
        return model.GetBodyOptionRecord().m_nAbutmentSide == 0 ? -x : x;
    };

    // The levels of the taper and the parapet are heights above the wall base. The stability measures
    // their levers from the level m it is given; the wall's own design from its section, mb above the
    // wall base, and takes only what stands above that section.
    const double base = wallDesign != 0 ? m - wall.m_dFootingTopLevel : m;
    const double cut = wallDesign != 0 ? base : -1.0e30;

    // The taper of a wall of varying thickness.
    const double BT = BP + BS - BW;
    if (onFooting && model.GetBodyOptionRecord().m_nWallThickness == 1 && BT > 0.0) {
        const double H1 = wall.m_dH1, H2 = wall.m_dH2;
        const double Hb = C - H1 - H2;
        if (cut > Hb && H2 > 0.0) {
            // A section through the taper: the part above it is a rectangle as wide as the taper at
            // the section and the triangle over it.
            const double hi = std::min(l, Hb + H2);
            if (hi > cut) {
                const double a = hi - cut;
                const double b0 = calc_rounding::RoundLength(BT * (cut - Hb) / H2);
                const double b1 = calc_rounding::RoundLength(BT * (hi - Hb) / H2);
                n = PutBodyBlock(model, n,
                                 MakeBlock(BlockType::Rectangle, a, b0, LW, lever(b0 / 2.0 + BW / 2.0),
                                           calc_rounding::RoundLength(a * 0.5)));
                if (b1 > b0)
                    n = PutBodyBlock(model, n,
                                     MakeBlock(BlockType::Triangle, a, b1 - b0, LW, lever(b0 + (b1 - b0) / 3.0 + BW / 2.0),
                                               calc_rounding::RoundLength(a * 2.0 / 3.0)));
            }
        } else if (l > Hb) {
            if (l <= Hb + H2) {
                const double a = l - Hb;
                const double b = calc_rounding::RoundLength(BT * (l - Hb) / H2);
                n = PutBodyBlock(model, n,
                                 MakeBlock(BlockType::Triangle, a, b, LW, lever(b / 3.0 + BW / 2.0),
                                           calc_rounding::RoundLength(calc_rounding::RoundLength(a * 2.0 / 3.0 + Hb) - base)));
            } else {
                n = PutBodyBlock(model, n,
                                 MakeBlock(BlockType::Triangle, H2, BT, LW, lever(BT / 3.0 + BW / 2.0),
                                           calc_rounding::RoundLength(calc_rounding::RoundLength(Hb + H2 * 2.0 / 3.0) - base)));
            }
        }
        // The full-width part above the taper, up to the parapet or the level limit.
        if (l > Hb + H2) {
            const double a = C - HP > l ? l - Hb - H2 : H1 - HP;
            const double from = std::max(Hb + H2, cut);
            const double above = a - (from - (Hb + H2));
            // A parapet as high as the upper part leaves no rectangle above the taper.
            if (above > 0.0)
                n = PutBodyBlock(model, n,
                                 MakeBlock(BlockType::Rectangle, above, BT, LW, lever((BW + BT) * 0.5),
                                           calc_rounding::RoundLength(calc_rounding::RoundLength(from + above * 0.5) - base)));
        }
    }

    // The parapet.
    if (HP > 0.0 && BP > 0.0 && l > C - HP) {
        const double T = std::min(C, l);
        const double a = std::min(HP + (T - C), T - cut);
        if (a > 0.0)
            n = PutBodyBlock(model, n,
                             MakeBlock(BlockType::Rectangle, a, BP, LW, lever(BS + BP / 2.0 - BW / 2.0),
                                       calc_rounding::RoundLength(calc_rounding::RoundLength(T - a * 0.5) - base)));
    }

    for (CForceTotal& block : model.GetBodyBlocks()) {
        if (block.m_nShapeKind == BlockType::Empty) continue;
        block.m_nAttribute = kWallMarker;
        if (wallDesign != 0) continue;
        // The levers into direction d: from the footing's low end in the step direction, from the
        // footing centre across it.
        if (d == t)
            block.m_dX = calc_rounding::RoundLength(calc_rounding::RoundLength(block.m_dX + f.length * 0.5 + od * st));
        else if (d == 1)
            block.m_dX = calc_rounding::RoundLength(od);
        else
            block.m_dX = calc_rounding::RoundLength(block.m_dX + od);
    }
    return n;
}

}  // namespace abutment::calc
