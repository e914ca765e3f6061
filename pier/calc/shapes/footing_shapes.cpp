// The footing as solids: the body between level 0 and its (raised) top profile cut into horizontal
// layers at the profile's levels, and the void under its bottom step.

#include "pier/calc/calc_rounding.h"
#include "pier/calc/shapes/body_shapes.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/calc/shapes/solid_primitives.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>

namespace pier::calc {

namespace footing_shapes_detail {

// Thickness of the footing at x by the profile (one-step footings without their second rise); at a
// vertical step face the lower level.
double ProfileThickness(const FootingProfile& p, double x) {
    if (x <= p.topFlat1) return p.t0;
    if (x < p.topFlat1 + p.topSlope1) return p.t0 + (x - p.topFlat1) * p.topRise1 / p.topSlope1;
    const double second = p.topFlat1 + p.topSlope1 + p.topFlat2;
    if (x <= second) return p.t0 + p.topRise1;
    if (x < second + p.topSlope2) return p.t0 + p.topRise1 + (x - second) * p.topRise2 / p.topSlope2;
    return p.t0 + p.topRise1 + p.topRise2;
}

// X of every slot 0 when the direction runs across the step; the length of every slot the width.
void FinishAcrossAndWidth(CTarvoPCalc& model, int direction, double width) {
    const bool across = !IsStepDirection(model, direction);
    for (CForceTotal& solid : model.GetShapeTable()) {
        if (across) solid.m_dX = 0.0;
        solid.m_dDimensions[2] = width;
    }
}

}  // namespace footing_shapes_detail

using namespace footing_shapes_detail;

double GetTopProfilePosition(const CTarvoPCalc& model, double level) {
    const FootingProfile p = ReadFootingProfile(model);
    if (level <= p.t0) return 0.0;
    if (level <= p.t0 + p.topRise1) return p.topFlat1 + p.topSlope1 * (level - p.t0) / p.topRise1;
    if (level <= p.t0 + p.topRise1 + p.topRise2)
        return p.topFlat1 + p.topSlope1 + p.topFlat2 + (level - p.t0 - p.topRise1) * p.topSlope2 / p.topRise2;
    return p.length;
}

int BuildFootingShapes(CTarvoPCalc& model, int direction, int firstSlot, double reference, double topLevel,
                       double raise, double fromPosition, double toPosition) {
    int slot = firstSlot;
    if (firstSlot < 1) {
        ResetShapes(model);
        slot = 0;
    }
    const int first = slot;
    const FootingProfile p = ReadFootingProfile(model);
    const double top = topLevel < 0.0 ? raise + p.thickness : topLevel;
    if (top < 0.0001) return slot;
    const double to = (toPosition < 0.0 || toPosition > p.length) ? p.length : toPosition;
    const double from = fromPosition < 0.0 ? 0.0 : fromPosition;
    if (!(to > 0.0001 && to > from)) return slot;
    const double ref = reference < 0.0 ? 0.0 : reference;
    const auto leverX = [&](double x) { return RoundLength(ref > from ? ref - x : x - ref); };
    const auto put = [&](int kind, double h, double b, double x, double y) {
        h = RoundLength(h);
        b = RoundLength(b);
        if (h * b > 0.0) slot = PutShape(model, slot, MakeSolid(kind, h, b, p.width, 0.0, 0.0, leverX(x), RoundLength(y)));
    };

    // Up to the surface level at `from` the section is full: one box from level 0.
    const double surfaceAtFrom = raise + ProfileThickness(p, from);
    const double base = std::min(surfaceAtFrom, top);
    put(ShapeKind::Box, base, to - from, (from + to) / 2.0, base / 2.0);

    // Each rise of the profile adds a layer: a wedge under its slope and a box beyond the slope.
    struct Rise {
        double level;  // where the rise starts
        double height;
        double start;  // where its slope starts
        double length;
    };
    const Rise rises[] = {{raise + p.t0, p.topRise1, p.topFlat1, p.topSlope1},
                          {raise + p.t0 + p.topRise1, p.topRise2, p.topFlat1 + p.topSlope1 + p.topFlat2, p.topSlope2}};
    for (const Rise& rise : rises) {
        if (rise.height <= 0.0) continue;
        const double lower = std::max(rise.level, surfaceAtFrom);
        const double upper = std::min(rise.level + rise.height, top);
        if (upper <= lower) continue;
        const auto position = [&](double y) { return rise.start + (y - rise.level) * rise.length / rise.height; };
        const double xl = std::max(from, position(lower));
        const double xu = position(upper);
        if (xl >= to) continue;
        if (to < xu) {
            // `to` cuts the slope: the wedge follows the slope's gradient up to there.
            const double b = to - xl;
            const double h = rise.level + (to - rise.start) * rise.height / rise.length - lower;
            put(ShapeKind::Wedge, h, b, xl + 2.0 * b / 3.0, lower + h / 3.0);
        } else {
            const double b = xu - xl;
            put(ShapeKind::Wedge, upper - lower, b, xl + 2.0 * b / 3.0, lower + (upper - lower) / 3.0);
            put(ShapeKind::Box, upper - lower, to - xu, (xu + to) / 2.0, (lower + upper) / 2.0);
        }
    }

    const bool across = !IsStepDirection(model, direction);
    auto& table = model.GetShapeTable();
    for (int i = first; i < slot; ++i) {
        if (across) table[static_cast<std::size_t>(i)].m_dX = 0.0;
        table[static_cast<std::size_t>(i)].m_dDimensions[2] = p.width;
    }
    return slot;
}

void BuildFootingStepVoidShapes(CTarvoPCalc& model, int direction, int fromToe, double voidHeight,
                                double voidLength) {
    ResetShapes(model);
    const FootingProfile p = ReadFootingProfile(model);
    const double height = voidHeight < 0.0 ? p.underRise1 + p.underRise2 : voidHeight;
    const double length = voidLength < 0.0 ? p.length : voidLength;
    if (height > 0.0 && length > 0.0) {
        const double t = p.length - p.underSlope1 - p.underFlat1 - p.underSlope2 - p.underFlat2;
        int slot = 0;
        // One step of the underside: its slope of length u rising by h, starting at `start`, over
        // the stretch m of the void length beyond that start, raised by `base`.
        const auto step = [&](double h, double stepHeight, double u, double start, double m, double base) {
            if (h <= 0.0 || m <= 0.0) return;
            const double used = std::min(h, stepHeight);
            const double v = used * u / h;
            double wedgeB, wedgeH;
            if (m > v) {
                wedgeB = v;
                wedgeH = used;
            } else {
                wedgeB = m;
                wedgeH = u == 0.0 ? 0.0 : h * m / u;
            }
            if (wedgeB * wedgeH > 0.0) {
                const double x = fromToe != 0 ? RoundLength(2.0 * wedgeB / 3.0 + start) : RoundLength(m - 2.0 * wedgeB / 3.0);
                slot = PutShape(model, slot,
                                MakeSolid(ShapeKind::Wedge, wedgeH, wedgeB, p.width, 0.0, 0.0, x,
                                          RoundLength(wedgeH / 3.0 + base)));
            }
            if (m > v) {
                const double b = m - v;
                const double x = fromToe != 0 ? RoundLength(length - b / 2.0) : RoundLength(b / 2.0);
                slot = PutShape(model, slot,
                                MakeSolid(ShapeKind::Box, used, b, p.width, 0.0, 0.0, x, RoundLength(used / 2.0 + base)));
            }
        };
        if (length > t) {
            step(p.underRise1, height, p.underSlope1, t, length - t, 0.0);
            const double second = t + p.underSlope1 + p.underFlat1;
            if (p.twoSteps && height > p.underRise1)
                step(p.underRise2, height - p.underRise1, p.underSlope2, second, length - second, p.underRise1);
        }
    }
    FinishAcrossAndWidth(model, direction, p.width);
}

void BuildOverhangStepVoidShapes(CTarvoPCalc& model, int direction, int aboutOrigin, double voidHeight,
                                 double from) {
    ResetShapes(model);
    const FootingProfile p = ReadFootingProfile(model);
    const double full = p.underRise1 + p.underRise2;
    const double height = (voidHeight < 0.0 || voidHeight > full) ? full : voidHeight;
    const double start = from < 0.0 ? 0.0 : from;
    if (height > 0.0 && start < p.length) {
        const double origin = aboutOrigin != 0 ? 0.0 : start;
        const double pd = p.length - p.underFlat2 - p.underSlope2 - p.underFlat1 - p.underSlope1;
        int slot = 0;
        // One rise of the underside from `base` by h over the slope [s0, s0 + u], flat up to `end`.
        const auto piece = [&](double base, double h, double s0, double u, double end) {
            const double b0 = std::max(start, s0);
            if (b0 >= end) return;
            const double top = std::min(base + h, height);
            if (top <= 0.0) return;
            // Level of the underside at b0 and where the slope reaches the cut height.
            double atStart = base, reach = s0;
            if (h > 0.0) {
                atStart = u > 0.0 ? base + std::min(h, (b0 - s0) * h / u) : base + h;
                reach = s0 + u * (top - base) / h;
            }
            atStart = std::min(atStart, top);
            const double b1 = std::clamp(reach, b0, end);
            slot = AddStepVoidParts(model, slot, origin, top, atStart, 0.0, b0, b1, end);
        };
        piece(0.0, p.underRise1, pd, p.underSlope1, pd + p.underSlope1 + p.underFlat1);
        if (p.twoSteps) piece(p.underRise1, p.underRise2, pd + p.underSlope1 + p.underFlat1, p.underSlope2, p.length);
    }
    FinishAcrossAndWidth(model, direction, p.width);
}

int AddStepVoidParts(CTarvoPCalc& model, int firstSlot, double origin, double a0, double a1, double a2, double b0,
                     double b1, double b2) {
    int slot = firstSlot;
    const double width = model.GetFootingShapeRecord().m_dWidth;
    const auto add = [&](int kind, double h, double b, double x, double y) {
        h = RoundLength(h);
        b = RoundLength(b);
        if (h * b > 0.0) slot = PutShape(model, slot, MakeSolid(kind, h, b, width, 0.0, 0.0, x, y, 0));
    };
    double h = RoundLength(a1 - a2), b = RoundLength(b2 - b0);
    add(ShapeKind::Box, h, b, RoundLength(b / 2.0 + b0 - origin), RoundLength(h / 2.0 + a2));
    h = RoundLength(a0 - a1);
    b = RoundLength(b1 - b0);
    add(ShapeKind::Wedge, h, b, RoundLength(2.0 * b / 3.0 + b0 - origin), RoundLength(h / 3.0 + a1));
    b = RoundLength(b2 - b1);
    add(ShapeKind::Box, h, b, RoundLength(b / 2.0 + b1 - origin), RoundLength(h / 2.0 + a1));
    return slot;
}

}  // namespace pier::calc
