// The excavation of the footing: slices under the ground line, checked against the integrals they
// stand for and against a pit worked by hand.

#include "pier/calc/quantities/excavation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pier::calc {
namespace excavation_test {

// A footing 10 m long and 6 m wide whose underside rises 1 m over the 2 m before its last 3 m;
// the column centre in the middle.
ExcavationFooting OneStepFooting() {
    ExcavationFooting f;
    f.L = 10.0;
    f.B = 6.0;
    f.b1 = 2.0;
    f.c1 = 3.0;
    f.g1 = 1.0;
    f.columnCentre = 5.0;
    return f;
}

// Two rises: 1 m over 2 m, flat 1 m, 0.5 m over 1 m, flat 2 m at the far end.
ExcavationFooting TwoStepFooting() {
    ExcavationFooting f = OneStepFooting();
    f.twoSteps = true;
    f.c1 = 1.0;
    f.b2 = 1.0;
    f.g2 = 0.5;
    f.c2 = 2.0;
    return f;
}

TEST(Excavation, UndersideFollowsTheSteps) {
    const ExcavationFooting one = OneStepFooting();
    const ExcavationFooting two = TwoStepFooting();
    const struct {
        double x, one, two;
    } cases[] = {{0.0, 0.0, 0.0}, {4.0, 0.0, 0.0}, {5.0, 0.0, 0.5}, {6.0, 0.5, 1.0}, {7.0, 1.0, 1.0},
                 {7.5, 1.0, 1.25}, {8.0, 1.0, 1.5}, {10.0, 1.0, 1.5}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(one.UndersideOffsetAt(c.x), c.one) << c.x;
        EXPECT_DOUBLE_EQ(two.UndersideOffsetAt(c.x), c.two) << c.x;
    }
}

// A riser without horizontal length has its full height where it stands: the ground line 0.9 above
// the lowest level meets a vertical 1 m riser there and is refused, as a sloping riser refuses it
// where the slope ends.
TEST(Excavation, AVerticalRiserStandsFullyRisen) {
    ExcavationFooting vertical = OneStepFooting();
    vertical.b1 = 0.0;
    vertical.c1 = 5.0;  // the riser at x = 5
    EXPECT_DOUBLE_EQ(vertical.UndersideOffsetAt(4.999), 0.0);
    EXPECT_DOUBLE_EQ(vertical.UndersideOffsetAt(5.0), 1.0);
    ExcavationFooting two = TwoStepFooting();
    two.b2 = 0.0;
    two.c2 = 3.0;  // the second riser at x = 7
    EXPECT_DOUBLE_EQ(two.UndersideOffsetAt(7.0), 1.5);
    const ExcavationLine below{0.0, 0.9, 0.0, 0.0};
    EXPECT_EQ(CalcExcavation(vertical, below, 0).value, -1.0);
    EXPECT_EQ(CalcExcavation(vertical, below, 1).value, -1.0);
    EXPECT_EQ(CalcExcavation(vertical, ExcavationLine{0.0, 1.1, 0.0, 0.0}, 0).value, 1.0);
}

// A slice's cross-section is a trapezoid d·(F + k·d) under depth d = a + t·x; Simpson's rule
// integrates that quadratic exactly.
TEST(Excavation, TrenchSliceIsTheIntegralOfItsSection) {
    const struct {
        double k, t, F, a, L;
    } cases[] = {{0.0, 0.0, 7.0, 3.0, 5.5}, {0.5, 0.1, 7.0, 2.0, 4.0}, {0.3, -0.4, 6.5, 2.5, 3.0}, {1.0, 0.2, 4.0, 0.0, 2.0}};
    for (const auto& c : cases) {
        const ExcavationTrench trench{c.k};
        auto section = [&](double x) {
            const double d = c.a + c.t * x;
            return d * (c.F + c.k * d);
        };
        const double exact = c.L / 6.0 * (section(0.0) + 4.0 * section(c.L / 2.0) + section(c.L));
        EXPECT_NEAR(trench.TrenchVolume(c.t, c.F, c.a, c.L), exact, 0.05 + 1e-9) << c.k << " " << c.t;
        EXPECT_EQ(trench.TrenchVolumeRelative(c.t + 0.3, c.F, c.a, c.L, 0.3), trench.TrenchVolume(c.t, c.F, c.a, c.L));
    }
}

// The end of a pit in level ground: the wall rises from the bottom at 1/k per metre outward and
// meets the ground at depth d after L = k·d. Its volume, ∫ over the triangle of the width F + 2k·ζ at
// height ζ: with F = 4, k = 0.5, d = 2: ∫₀¹ ∫_{2s}^{2} (4 + ζ) dζ ds = ∫₀¹ (10 − 8s − 2s²) ds = 16/3.
TEST(Excavation, EndWedgeIsTheCornerOfThePit) {
    const ExcavationTrench trench{0.5};
    EXPECT_DOUBLE_EQ(trench.EndWedgeVolume(4.0, 2.0, 1.0), 5.3);
}

// Level ground 3 m above the lowest level at the column centre, a margin of 0.5 m and vertical
// walls: the pit's long section is 16.5 m² up to the rise (−0.5 to 5 at depth 3), 5 m² under it
// (depth 3 to 2 over 2 m) and 7 m² beyond (3.5 m at depth 2), 28.5 m² times F = 7 m: 199.5 m³.
TEST(Excavation, LevelGroundByHand) {
    const ExcavationLine line{0.0, 3.0, 0.5, 0.0};
    const ExcavationResult result = CalcExcavation(OneStepFooting(), line, 1);
    EXPECT_DOUBLE_EQ(result.value, 199.5);
    EXPECT_EQ(result.message, nullptr);
}

// With sloped ground and sloped walls, the slices and both end wedges against a numerical integral
// of the pit: at each x the ground z_g = r + t·(x − xc) over the bottom (the underside, the lowest
// level before the footing and the highest beyond it) or, beyond the margins, over the end walls
// rising at 1/k; each height ζ above the bottom level of its end is F + 2k·ζ wide.
TEST(Excavation, SlopedGroundAgainstTheIntegralOfThePit) {
    for (const ExcavationFooting& f : {OneStepFooting(), TwoStepFooting()}) {
        const ExcavationLine line{6.0, 3.0, 0.5, 0.5};
        const double t = std::tan(6.0 * 0.01745329251994331), k = 0.5, w = 0.5;
        const double F = f.B + 2.0 * w;
        const double gEnd = f.UndersideOffsetAt(f.L);
        auto ground = [&](double x) { return line.depth + t * (x - f.columnCentre); };
        // The slice between the bottom and the ground at x, and the base of the side walls.
        auto column = [&](double x) {
            double bottom, base;
            if (x < -w) {
                bottom = (-w - x) / k;
                base = 0.0;
            } else if (x > f.L + w) {
                bottom = gEnd + (x - f.L - w) / k;
                base = gEnd;
            } else {
                bottom = f.UndersideOffsetAt(std::clamp(x, 0.0, f.L));
                base = bottom;
            }
            const double top = ground(x);
            if (top <= bottom) return 0.0;
            auto integral = [&](double z) { return F * z + k * (z - base) * (z - base); };
            return integral(top) - integral(bottom);
        };
        const int n = 200000;
        const double from = -w - 10.0, to = f.L + w + 10.0;
        double volume = 0.0;
        for (int i = 0; i < n; ++i) volume += column(from + (to - from) * (i + 0.5) / n);
        volume *= (to - from) / n;

        const ExcavationResult result = CalcExcavation(f, line, 1);
        EXPECT_NEAR(result.value, volume, 0.3) << f.twoSteps;  // six slices of at most 0.05 each
    }
}

// The check of the soil data's excavation line: a line below the footing's origin fails for a
// direct foundation in both modes, for a pile foundation only when quantities are asked for; a line
// below the end of a rise fails always.
TEST(Excavation, LineThatCutsTheUnderside) {
    ExcavationFooting direct = TwoStepFooting();
    ExcavationFooting piles = direct;
    piles.pileFoundation = true;
    const ExcavationLine belowOrigin{20.0, 1.7, 0.0, 0.0};  // v = 1.7 − 5·tan 20° = −0.12, above both rises
    const ExcavationLine belowFirstRise{0.0, 0.9, 0.0, 0.0};
    const ExcavationLine belowSecondRise{0.0, 1.2, 0.0, 0.0};
    const ExcavationLine clear{0.0, 2.0, 0.0, 0.0};
    const struct {
        const char* what;
        const ExcavationFooting* footing;
        const ExcavationLine* line;
        int mode;
        bool cuts;
    } cases[] = {
        {"origin, direct, check", &direct, &belowOrigin, 0, true},
        {"origin, piles, check", &piles, &belowOrigin, 0, false},
        {"origin, piles, quantity", &piles, &belowOrigin, 1, true},
        {"first rise", &direct, &belowFirstRise, 0, true},
        {"second rise", &piles, &belowSecondRise, 0, true},
        {"clear", &direct, &clear, 0, false},
    };
    for (const auto& c : cases) {
        const ExcavationResult result = CalcExcavation(*c.footing, *c.line, c.mode);
        if (c.cuts) {
            EXPECT_EQ(result.value, -1.0) << c.what;
            EXPECT_STREQ(result.message, kExcavationCutsFooting) << c.what;
        } else {
            EXPECT_GE(result.value, 0.0) << c.what;
        }
    }
    EXPECT_EQ(CalcExcavation(direct, clear, 0).value, 1.0);
}

// Ground rising as steeply as the walls (tan α = 1/k) would put the far end of the pit at infinity.
TEST(Excavation, GroundAsSteepAsTheWallsIsRefused) {
    const double angle = std::atan(2.0) / 0.01745329251994331;
    const ExcavationResult result = CalcExcavation(OneStepFooting(), ExcavationLine{angle, 12.0, 0.5, 0.5}, 1);
    EXPECT_EQ(result.value, -1.0);
    EXPECT_STREQ(result.message, kExcavationSlopeTooSteep);
}

// Level ground exactly at the lowest level with a margin: nothing to excavate before the rise, and
// no division by the zero slope.
TEST(Excavation, LevelGroundAtTheBottom) {
    const ExcavationResult result = CalcExcavation(OneStepFooting(), ExcavationLine{0.0, 0.0, 0.5, 0.0}, 0);
    EXPECT_EQ(result.value, -1.0);  // it runs below the first rise
    ExcavationFooting flat = OneStepFooting();
    flat.g1 = 0.0;
    const ExcavationResult volume = CalcExcavation(flat, ExcavationLine{0.0, 0.0, 0.5, 0.0}, 1);
    EXPECT_EQ(volume.value, 0.0);
}

}  // namespace excavation_test
}  // namespace pier::calc
