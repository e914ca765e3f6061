// The footing's blocks: the region under the footing top (raised by a constant height for the soil
// that follows it), and the space under the underside steps that the footing does not fill.

#include "abutment/calc/blocks/block_geometry.h"
#include "abutment/calc/blocks/block_records.h"
#include "abutment/calc/blocks/body_blocks.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/text/calc_rounding.h"

#include <algorithm>

namespace abutment::calc {

using namespace blocks_detail;

namespace {

constexpr double kTolerance = 0.0001;

// One block of the footing builders: height and width to 3 decimals (the width as given when
// roundWidth is false), the centroid's height from its base (a triangle's at a third) and its
// position (a rectangle's mid-width, a triangle's two thirds from its low end at start).
struct BlockPlacer {
    CTarvoACalc& model;
    double reference;
    bool measureBack;  // levers r − centroid instead of centroid − r
    int next;

    void Add(int type, double height, double width, double base, double start, bool roundHeightForLever = true,
             bool roundWidth = true) {
        const double a = calc_rounding::RoundLength(height);
        const double b = roundWidth ? calc_rounding::RoundLength(width) : width;
        if (!(a * b > 0.0)) return;
        const double h = roundHeightForLever ? a : height;
        const double y = calc_rounding::RoundLength(base + (type == BlockType::Triangle ? h / 3.0 : h / 2.0));
        const double centroid = start + (type == BlockType::Triangle ? b * 2.0 / 3.0 : b / 2.0);
        const double x = calc_rounding::RoundLength(measureBack ? reference - centroid : centroid - reference);
        next = PutBodyBlock(model, next, MakeBlock(type, a, b, 0.0, x, y));
    }
};

// The new blocks from index from: levers 0 outside the step direction, depth the footing width.
void FinishBlocks(CTarvoACalc& model, int from, int direction, const FootingProfile& f) {
    const bool inStep = (direction == 0 ? 0 : 1) == f.stepDirection;
    for (int i = std::max(from, 0); i < kBodyBlockCount; ++i) {
        CForceTotal& block = model.GetBodyBlocks()[static_cast<std::size_t>(i)];
        if (block.m_nShapeKind == BlockType::Empty) continue;
        if (!inStep) block.m_dX = 0.0;
        block.m_dDimensions[BlockDim::C] = f.width;
    }
}

// One rise of the footing top over [p, p + slope width) from base J: the lower rectangle L high
// from p to b, the triangle under the slope R high and the rectangle behind it. Returns false when
// the range ends on the slope (the triangle is then the last block).
bool AddRise(BlockPlacer& placer, double J, double L, double R, double p, double b, double slopeWidth, double rise,
             bool roundLowerWidth) {
    L = std::max(L, 0.0);
    R = std::max(R, 0.0);
    if (L > 0.0) placer.Add(BlockType::Rectangle, L, b - p, J, p, true, roundLowerWidth);
    double w = 0.0;
    if (R > 0.0) {
        // rise > 0.0001 here: the callers build a rise only when it has height.
        w = slopeWidth / rise * R;
        if (p + w - b > kTolerance) {
            w = b - p;
            const double h = slopeWidth <= kTolerance ? 0.0 : (b - p) / slopeWidth * rise;
            placer.Add(BlockType::Triangle, h, w, J + L, p);
            return false;
        }
        placer.Add(BlockType::Triangle, R, w, J + L, p);
    }
    if (R > 0.0) placer.Add(BlockType::Rectangle, R, b - (p + w), J + L, p + w);
    return true;
}

}  // namespace

int BuildFootingTopBlocks(CTarvoACalc& model, int direction, int firstBlock, double reference, double capLevel,
                          double raise, double start, double end) {
    int n = firstBlock;
    if (n < 1) {
        ClearBlocks(model);
        n = 0;
    }
    const FootingProfile f = ReadFootingProfile(model);
    if (!f.usable) return n;
    const double d = raise;
    double c = capLevel, a = start, b = end, r = reference;
    if (c < 0.0) c = d + f.thickness;
    if (c < kTolerance) return n;
    if (b < 0.0 || b > f.length) b = f.length;
    if (a < 0.0) a = 0.0;
    if (b <= kTolerance || b <= a) return n;
    if (r < 0.0) r = 0.0;

    // The profile in the builder's letters: toe T high h1, rises h2 over S1 then F1, h3 over S2.
    const double T = f.topFlat1, S1 = f.topSlope1, F1 = f.topFlat2, S2 = f.topSlope2;
    const double h1 = f.t0, h2 = f.topRise1, h3 = f.topRise2;
    const double Z = T + S1 + F1;
    BlockPlacer placer{model, r, a < r, n};

    // The toe slab over the whole range.
    double J = 0.0;
    if (T - a > kTolerance || h2 + h3 < kTolerance) {
        J = std::min(c, d + h1);
        placer.Add(BlockType::Rectangle, J, b - a, 0.0, a, false);
    }

    bool more = true;
    if (c - J >= kTolerance && b >= T + kTolerance && h2 > kTolerance && (Z - a > kTolerance || h3 < kTolerance)) {
        const double G = std::min(c, d + h1 + h2);
        if (a < T + kTolerance) {
            more = AddRise(placer, J, std::min(c, d + h1) - J, G - std::min(c, d + h1), T, b, S1, h2, false);
        } else if (a <= T + S1 - kTolerance) {
            const double L = std::min(c, TopLevelAt(model, a, 0) + d);
            more = AddRise(placer, J, L, G - L, a, b, S1, h2, false);
        } else {
            placer.Add(BlockType::Rectangle, G, b - a, 0.0, a);
        }
        J = d + h1 + h2;
    }

    if (more && f.twoSteps && c - J >= kTolerance && b >= Z + kTolerance && h3 > kTolerance) {
        const double U = std::min(c, d + h1 + h2 + h3);
        if (a < Z + kTolerance) {
            const double R = U - (d + h1 + h2);
            AddRise(placer, J, U - (R + J), R, Z, b, S2, h3, true);
        } else if (a <= Z + S2 - kTolerance) {
            const double L = std::min(c, TopLevelAt(model, a, 0) + d);
            AddRise(placer, J, L, U - L, a, b, S2, h3, true);
        } else {
            placer.Add(BlockType::Rectangle, U, b - a, 0.0, a);
        }
    }

    FinishBlocks(model, n, direction, f);
    return placer.next;
}

void BuildStepUndersideBlocks(CTarvoACalc& model, int direction, int farEnd, double heightCap, double end) {
    ClearBlocks(model);
    const FootingProfile f = ReadFootingProfile(model);
    if (!f.usable) return;
    const double s1 = f.underRise1, w1 = f.underSlope1, s2 = f.underRise2, w2 = f.underSlope2;
    double cap = heightCap < 0.0 ? s1 + s2 : heightCap;
    if (cap <= 0.0) return;
    double e = end < 0.0 ? f.length : std::min(end, f.length);
    if (e <= 0.0) return;
    const double L0 = f.length - w1 - f.underFlat1 - w2 - f.underFlat2;
    if (e <= L0) return;

    int n = 0;
    // A block of the underside steps, kept when it has height and width.
    const auto add = [&](int type, double h, double w, double base, double lever) {
        const double a = calc_rounding::RoundLength(h), b = calc_rounding::RoundLength(w);
        if (!(a * b > 0.0)) return;
        const double y = calc_rounding::RoundLength(base + (type == BlockType::Triangle ? h / 3.0 : h / 2.0));
        n = PutBodyBlock(model, n, MakeBlock(type, a, b, 0.0, calc_rounding::RoundLength(lever), y));
    };

    bool more = true;
    if (s1 > 0.0) {
        double h = std::min(s1, cap);
        double t = w1 / s1 * h;
        const double delta = e - L0;
        if (delta <= t) {
            t = delta;
            h = w1 > 0.0 ? delta / w1 * s1 : 0.0;
            more = false;
        }
        add(BlockType::Triangle, h, t, 0.0, farEnd == 0 ? delta - 2.0 * t / 3.0 : L0 + 2.0 * t / 3.0);
        if (more)
            add(BlockType::Rectangle, h, delta - t, 0.0, farEnd == 0 ? (delta - t) / 2.0 : e - (delta - t) / 2.0);
    }
    const double L1 = L0 + w1 + f.underFlat1;
    if (more && L1 < e && s1 < cap && f.twoSteps && s2 > kTolerance) {
        double h = std::min(cap - s1, s2);
        double t = w2 / s2 * h;
        const double delta = e - L1;
        bool rect = true;
        if (t >= delta) {
            t = delta;
            h = w2 > 0.0 ? delta / w2 * s2 : 0.0;
            rect = false;
        }
        add(BlockType::Triangle, h, t, s1, farEnd == 0 ? delta - 2.0 * t / 3.0 : L1 + 2.0 * t / 3.0);
        if (rect)
            add(BlockType::Rectangle, h, delta - t, s1, farEnd == 0 ? (delta - t) / 2.0 : e - (delta - t) / 2.0);
    }
    FinishBlocks(model, 0, direction, f);
}

}  // namespace abutment::calc
