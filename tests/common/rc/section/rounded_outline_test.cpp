// The closed forms behind the oval and rounded-rectangle sections, each against a plain numerical
// quadrature of the same shape: the outline's area, second moment and compressed-zone moments, and
// the bar law integrated along a line and along an arc.

#include "common/rc/level2/level2_bar_integrals.h"
#include "common/rc/section/rounded_outline.h"

#include <gtest/gtest.h>

#include <numbers>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {


// Width of the outline at depth y, from its description: straight sides b, corner arcs of radius R.
double WidthFromGeometry(double b, double h, double R, double y) {
    if (y < 0.0 || y > h) return 0.0;
    double u = 0.0;
    if (y < R) u = R - y;
    if (y > h - R) u = y - (h - R);
    return b - 2.0 * R + 2.0 * std::sqrt(std::max(R * R - u * u, 0.0));
}

// Midpoint rule with n strips.
double Quadrature(const std::function<double(double)>& f, double a, double b, int n = 400000) {
    const double dy = (b - a) / n;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += f(a + (i + 0.5) * dy);
    return sum * dy;
}

struct OutlineCase {
    const char* what;
    double b, h, R;
};

class OutlineClosedForms : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineClosedForms, AgreeWithQuadrature) {
    const OutlineCase& c = GetParam();
    const RoundedOutline outline{c.b, c.h, c.R};
    ASSERT_TRUE(outline.IsValid());
    auto width = [&](double y) { return WidthFromGeometry(c.b, c.h, c.R, y); };
    const double area = Quadrature(width, 0.0, c.h);
    const double inertia = Quadrature([&](double y) { return width(y) * (y - c.h / 2) * (y - c.h / 2); }, 0.0, c.h);
    // The library's π is 3.141592653589796: a relative difference of 1e-15 only.
    EXPECT_NEAR(outline.Area(), area, 1e-7 * area);
    EXPECT_NEAR(outline.Inertia(), inertia, 1e-7 * inertia);
    for (double t : {0.0, 0.1 * c.R, 0.5 * c.R, c.R, 0.37 * c.h, 0.5 * c.h, c.h - c.R, c.h - 0.3 * c.R, c.h, 1.2 * c.h}) {
        const double end = std::clamp(t, 0.0, c.h);
        const ZoneMoments m = outline.MomentsTo(t);
        const double scale = std::max(area * c.h * c.h, 1.0);
        EXPECT_NEAR(m.m0, Quadrature(width, 0.0, end), 1e-7 * area) << "t = " << t;
        EXPECT_NEAR(m.m1, Quadrature([&](double y) { return width(y) * y; }, 0.0, end), 1e-7 * scale / c.h) << t;
        EXPECT_NEAR(m.m2, Quadrature([&](double y) { return width(y) * y * y; }, 0.0, end), 1e-7 * scale) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OutlineClosedForms,
    ::testing::Values(OutlineCase{"wide oval", 2500.0, 1000.0, 500.0}, OutlineCase{"tall oval", 800.0, 2000.0, 400.0},
                      OutlineCase{"rounded rectangle", 1200.0, 900.0, 150.0},
                      OutlineCase{"rectangle", 1200.0, 900.0, 0.0}, OutlineCase{"circle", 180.0, 180.0, 90.0}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(RoundedSectionGeometry, HollowIsTakenOutAtItsOwnDepths) {
    // Wide oval 2500 × 1000 with a 1500 × 400 oval hollow: the hollow spans the depths 300 to 700.
    const RoundedSectionGeometry g{{2500.0, 1000.0, 500.0}, {1500.0, 400.0, 200.0}};
    ASSERT_TRUE(g.IsValid());
    auto concrete = [](double y) {
        return WidthFromGeometry(2500.0, 1000.0, 500.0, y) - WidthFromGeometry(1500.0, 400.0, 200.0, y - 300.0);
    };
    // The width jumps at the hollow's edges: the quadrature runs on either side of them.
    auto acrossEdges = [&](const std::function<double(double)>& f, double t) {
        double sum = 0.0, from = 0.0;
        for (double edge : {300.0, 700.0, t}) {
            const double to = std::min(edge, t);
            if (to > from) sum += Quadrature(f, from, to);
            from = std::max(from, to);
        }
        return sum;
    };
    for (double t : {250.0, 300.0, 420.0, 500.0, 690.0, 1000.0}) {
        const ZoneMoments m = g.ConcreteMomentsTo(t);
        EXPECT_NEAR(m.m0, acrossEdges(concrete, t), 1e-3) << t;
        EXPECT_NEAR(m.m1, acrossEdges([&](double y) { return concrete(y) * y; }, t), 1.0) << t;
        EXPECT_NEAR(m.m2, acrossEdges([&](double y) { return concrete(y) * y * y; }, t), 1e3) << t;
    }
    double outer = 0.0, hollow = 0.0;
    g.WidthAt(300.0 + 200.0, outer, hollow);
    EXPECT_DOUBLE_EQ(outer, 2500.0);
    EXPECT_DOUBLE_EQ(hollow, 1500.0);
    g.WidthAt(250.0, outer, hollow);
    EXPECT_EQ(hollow, 0.0);
}

TEST(RoundedSectionGeometry, RadiusLargerThanHalfASideIsNoOutline) {
    EXPECT_FALSE((RoundedOutline{800.0, 1000.0, 500.0}.IsValid()));
    EXPECT_FALSE((RoundedOutline{800.0, 0.0, 0.0}.IsValid()));
    EXPECT_FALSE((RoundedSectionGeometry{{1000.0, 1000.0, 100.0}, {1200.0, 500.0, 0.0}}.IsValid()));
    // A hollow without a width is no hollow, whatever its radius.
    EXPECT_TRUE((RoundedSectionGeometry{{1000.0, 1000.0, 100.0}, {0.0, 500.0, 50.0}}.IsValid()));
}

// The bar law of the level-2 calculation, written from its description.
double LawStress(double y, double x, double delta, double fy) {
    if (y <= x - delta) return fy;
    if (y >= x + delta) return -fy;
    return fy * (x - y) / delta;
}

struct LawCase {
    double x, delta;
};

class BarLawIntegrals : public ::testing::TestWithParam<LawCase> {};

TEST_P(BarLawIntegrals, AlongADepthAgreeWithQuadrature) {
    const double x = GetParam().x, delta = GetParam().delta;  // captured below: no structured binding
    const double fy = 345.0, arm = 600.0, y0 = 150.0, y1 = 1050.0;
    const BarLawIntegral r = IntegrateBarLawAlongDepth(y0, y1, x, delta, fy, arm);
    const double force = Quadrature([&](double y) { return LawStress(y, x, delta, fy); }, y0, y1);
    const double moment = Quadrature([&](double y) { return LawStress(y, x, delta, fy) * (arm - y); }, y0, y1);
    EXPECT_NEAR(r.force, force, 1e-5 * fy * (y1 - y0));
    EXPECT_NEAR(r.moment, moment, 1e-5 * fy * (y1 - y0) * arm);
}

TEST_P(BarLawIntegrals, AlongArcsAgreeWithQuadrature) {
    const double x = GetParam().x, delta = GetParam().delta;  // captured below: no structured binding
    const double fy = 345.0, arm = 600.0;
    // Upper arcs about the depth 400 and lower ones about 800, radius 330 (cover 70 of R = 400).
    struct Arc {
        double centre, t0, t1;
    };
    for (const Arc& arc : {Arc{400.0, 0.0, std::numbers::pi / 2}, Arc{800.0, std::numbers::pi / 2, std::numbers::pi}, Arc{600.0, 0.0, std::numbers::pi}}) {
        const double rho = 330.0;
        const BarLawIntegral r = IntegrateBarLawAlongArc(arc.centre, rho, arc.t0, arc.t1, x, delta, fy, arm);
        auto y = [&](double t) { return arc.centre - rho * std::cos(t); };
        const double force = Quadrature([&](double t) { return LawStress(y(t), x, delta, fy); }, arc.t0, arc.t1);
        const double moment =
            Quadrature([&](double t) { return LawStress(y(t), x, delta, fy) * (arm - y(t)); }, arc.t0, arc.t1);
        // The quadrature of a law without elastic band errs by a strip at its jump.
        EXPECT_NEAR(r.force, force, 1e-5 * fy) << arc.centre;
        EXPECT_NEAR(r.moment, moment, 1e-5 * fy * arm) << arc.centre;
    }
}

INSTANTIATE_TEST_SUITE_P(StrainStates, BarLawIntegrals,
                         ::testing::Values(LawCase{-50.0, 20.0},      // all in tension
                                           LawCase{2000.0, 30.0},     // all in compression
                                           LawCase{500.0, 40.0},      // yielded both ways, elastic between
                                           LawCase{300.0, 2000.0},    // elastic throughout
                                           LawCase{640.0, 0.0},       // no elastic band
                                           LawCase{90.0, 150.0}));    // elastic band across the upper end

}  // namespace
