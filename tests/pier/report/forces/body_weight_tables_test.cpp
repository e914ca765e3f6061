// The body-part and self-weight force tables: the volumes they print checked against the solids'
// geometry worked by hand (the fixture piers, and one solid of every kind), and their layouts.

#include "pier/report/forces/forces_test.h"

#include "common/model/forces/force_list.h"
#include "common/model/text/text_format.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/calc/shapes/solid_primitives.h"

#include <cmath>
#include <numbers>

namespace report_test {
namespace {

using report_fixtures::Fixture;
using graphics::DrawingSurface;
using graphics::Point;

constexpr double kGamma = 24.5;

double Printed(const std::string& text) { return std::stod(text); }

class BodyWeightTablesTest : public ForcesTest {
protected:
    int Volumes(const std::string& title, double gamma, int layout) {
        return Draw([&](DrawingSurface* s, Point& p) { return forces.bodies.PrintBodyVolumeTable(s, p, title, gamma, layout); });
    }
    int Forces(double kh, int mode) {
        return Draw([&](DrawingSurface* s, Point& p) { return forces.bodies.PrintBodyWeightForceTable(s, p, kh, mode); });
    }
    // The printed V of every body row of the only table.
    std::vector<double> PrintedV() {
        const DumpedTable& t = dump.Only();
        std::vector<double> v;
        for (int r = 1; r + 1 < t.rows; ++r) v.push_back(Printed(t.Text(r, t.columns - 1)));
        return v;
    }
};

// The fixture pier by hand (README of tests/fixtures/report): beam H1 1.0 × B1 2.5 × L1 10, under
// it a 1.0 high obelisk from 2.5 × 10 to 2.0 × 4; column 2 × 3 standing 6 m on the footing
// (levels 1.5 to 7.5); footing 8 × 6: 1.0 thick, a 0.5 × 1.0 triangle on the slope, 0.5 over the
// last 5 m; the void under the step 0.5 × 2 × 6. Volumes × 24.5 kN/m³, or 2.45 tf/m³ on the
// gravitational pier.
TEST_F(BodyWeightTablesTest, TheFixturePiersPrintTheVolumesOfTheirSolids) {
    const double box = 1.0 * 2.5 * 10.0;                                            // 25
    const double obelisk = 1.0 / 6.0 * (2 * 2.5 * 10 + 2.5 * 4.0 + 2.0 * 10 + 2 * 2.0 * 4.0);  // 16
    const double column = 6.0 * 2.0 * 3.0;                                          // 36
    const std::vector<double> footing = {1.0 * 8.0 * 6.0, 0.5 * 0.5 * 1.0 * 6.0, 0.5 * 5.0 * 6.0};  // 48, 1.5, 15
    const double hollow = 0.5 * 2.0 * 6.0;                                          // 6
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::DirectGravity2}) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        Open(fixture);
        const double half = fixture == Fixture::DirectSi4 ? 0.05 : 0.005;  // the printed decimals
        const double gamma = fixture == Fixture::DirectSi4 ? kGamma : kGamma / 10.0;
        for (int d = 0; d < 2; ++d) {
            CForceList part;
            Model().CalcBeamWeightForces(d, part, 0, 0.0);
            Volumes("梁部", gamma, pier::BodyWeightTables::kColumnParts);
            std::vector<double> v = PrintedV();
            ASSERT_EQ(v.size(), 2u);
            EXPECT_NEAR(v[0], box * gamma, half);
            EXPECT_NEAR(v[1], obelisk * gamma, half);
            Model().CalcColumnWeightForces(d, part, 0, 0.0);
            Volumes("柱部", gamma, pier::BodyWeightTables::kColumnParts);
            v = PrintedV();
            ASSERT_EQ(v.size(), 1u);
            EXPECT_NEAR(v[0], column * gamma, half);
            Model().CalcFootingWeightForces(d, part);
            Volumes("底版部", gamma, pier::BodyWeightTables::kRectangularParts);
            v = PrintedV();
            ASSERT_EQ(v.size(), 3u);
            for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(v[i], footing[i] * gamma, half) << i;
            EXPECT_NEAR(Printed(dump.Only().Text(4, 5)), (48.0 + 1.5 + 15.0) * gamma, 3 * half);
            Model().CalcFootingVoidWeightForces(d, part);
            Volumes("控除部", gamma, pier::BodyWeightTables::kRectangularParts);
            v = PrintedV();
            ASSERT_EQ(v.size(), 1u);
            EXPECT_NEAR(v[0], hollow * gamma, half);
        }
    }
}

// The circular segment between chords at half-angles φ1 < φ2 (area R²·(g(φ2) − g(φ1)), g(φ) =
// φ − sin φ cos φ), and the band under a sloping top by Simpson's rule over the chord coordinate u:
// height H + tan α·(u − R cos φ1) on a strip 2√(R² − u²) wide, from u = R cos φ2 to R cos φ1.
double SegmentArea(double r, double phi1, double phi2) {
    const auto g = [](double phi) { return phi - std::sin(phi) * std::cos(phi); };
    return r * r * (g(phi2) - g(phi1));
}

double SlopedBandVolume(double h, double r, double phi1, double tanAlpha, double phi2) {
    const double a = r * std::cos(phi2), b = r * std::cos(phi1);
    const int n = 20000;
    const auto f = [&](double u) { return (h + tanAlpha * (u - b)) * 2.0 * std::sqrt(std::max(0.0, r * r - u * u)); };
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i) sum += f(a + (b - a) * i / n) * (i % 2 != 0 ? 4.0 : 2.0);
    return sum * (b - a) / n / 3.0;
}

TEST_F(BodyWeightTablesTest, EveryKindOfSolidPrintsTheVolumeOfItsGeometry) {
    Open(Fixture::DirectSi4);
    namespace K = pier::ShapeKind;
    using pier::calc::MakeSolid;
    pier::CTarvoPCalc& model = Model();
    pier::calc::ResetShapes(model);
    const double pi = std::numbers::pi;
    struct Solid {
        CForceTotal record;
        double volume;  // by hand
        int symbol;
    };
    const std::vector<Solid> solids = {
        {MakeSolid(K::Box, 2.0, 1.5, 3.0, 0, 0, 1.0, 1.0), 2.0 * 1.5 * 3.0, 0},
        {MakeSolid(K::Wedge, 1.2, 2.0, 3.0, 0, 0, 1.0, 1.0), 0.5 * 1.2 * 2.0 * 3.0, 1},
        {MakeSolid(K::Prismoid, 1.5, 2.0, 3.0, 3.0, 4.0, 1.0, 1.0),
         1.5 / 6.0 * (2 * 2.0 * 3.0 + 2.0 * 4.0 + 3.0 * 3.0 + 2 * 3.0 * 4.0), 3},
        // A cylinder is the segment from φ1 = 0 to φ2 = π: πR²·H.
        {MakeSolid(K::Cylinder, 4.0, 0.75, 0, 0, 0, 0.0, 2.0), SegmentArea(0.75, 0.0, pi) * 4.0, 4},
        {MakeSolid(K::ConeFrustum, 3.0, 0.5, 0, 0.8, 0, 0.0, 1.5), pi / 3.0 * 3.0 * (0.25 + 0.5 * 0.8 + 0.64), 6},
        {MakeSolid(K::SlopedBand, 2.0, 1.0, 0.6, 0.3, 2.2, 0.0, 1.0), SlopedBandVolume(2.0, 1.0, 0.6, 0.3, 2.2), 5},
        {MakeSolid(K::CircleBand, 2.0, 1.0, 0.5, 0.0, 2.0, 0.0, 1.0), SegmentArea(1.0, 0.5, 2.0) * 2.0, 7},
        {MakeSolid(K::Box, 1.0, 1.0, 2.0, 0, 0, 1.5, 0.5, 1), -2.0, 0},
    };
    for (std::size_t i = 0; i < solids.size(); ++i) pier::calc::PutShape(model, static_cast<int>(i), solids[i].record);
    CForceList sum;
    pier::calc::SumShapeForces(model, kGamma, 0.2, sum);

    ASSERT_EQ(Volumes("柱部", kGamma, pier::BodyWeightTables::kCircularParts), 2 * L() + 10 * Row12());
    const DumpedTable& t = dump.Only();
    ASSERT_EQ(t.columns, 8);
    EXPECT_EQ(t.RowText(0), "No | 形状 | H(m) | R(m) | tanα | φ1(度) | φ2(度) | V(kN)");
    double total = 0.0;
    for (std::size_t i = 0; i < solids.size(); ++i) {
        SCOPED_TRACE(i);
        const int r = static_cast<int>(i) + 1;
        EXPECT_NEAR(Printed(t.Text(r, 7)), solids[i].volume * kGamma, 0.05);
        EXPECT_EQ(t.Cell(r, 1).m_nSymbol, solids[i].symbol);
        EXPECT_NE(t.Flags(r, 1) & cell::kSymbol, 0);
        total += Printed(t.Text(r, 7));
    }
    // The deducted box is printed negative and lowers the total.
    EXPECT_EQ(t.Text(8, 7), "-49.0");
    EXPECT_EQ(t.RowText(9), "合　計 |  |  |  |  |  |  | " + FormatNumber("%.1f", total));
    EXPECT_EQ(t.Flags(9, 0), 0x112);
    EXPECT_EQ(t.Flags(9, 5), 0x112);
    EXPECT_EQ(t.Flags(9, 6), 0x12);
    // A cylinder: no tan α, the whole circle from 0 to 180 degrees; a frustum: no R nor tan α, its
    // two radii unconverted in the angle columns; the bands' angles in degrees.
    EXPECT_EQ(t.RowText(4), "4 |  | 4.000 | 0.750 | - | 0.000 | 180.000 | 173.2");
    EXPECT_EQ(t.RowText(5), "5 |  | 3.000 | - | - | 0.500 | 0.800 | 99.3");
    EXPECT_EQ(t.Text(6, 4), "0.300");
    EXPECT_EQ(t.Text(6, 5), "34.377");   // 0.6 rad
    EXPECT_EQ(t.Text(6, 6), "126.051");  // 2.2 rad
    EXPECT_EQ(t.Text(7, 5), "28.648");
    EXPECT_EQ(t.Text(7, 6), "114.592");
    EXPECT_EQ(t.Flags(4, 4), 0x12);

    // Column parts: B2 and L2 only for the obelisk.
    Volumes("", kGamma, pier::BodyWeightTables::kColumnParts);
    const DumpedTable& c = dump.Only();
    EXPECT_EQ(dump.Lines().size(), 1u);  // no title line
    EXPECT_EQ(c.RowText(0), "No | 形状 | H(m) | B1(m) | L1(m) | B2(m) | L2(m) | V(kN)");
    EXPECT_EQ(c.RowText(1).substr(0, 32), "1 |  | 2.000 | 1.500 | 3.000 | -");
    EXPECT_EQ(c.RowText(3), "3 |  | 1.500 | 2.000 | 3.000 | 3.000 | 4.000 | 324.6");

    // The forces: the deducted solid's V, H, Mx, My negated, its X and Y as stored.
    ASSERT_EQ(Forces(0.2, pier::BodyWeightTables::kCombined), L() + 10 * Row12());
    const DumpedTable& f = dump.Only();
    EXPECT_EQ(f.RowText(8), "8 | -49.0 | 1.500 | -73.5 | -9.8 | 0.500 | -4.9");
    EXPECT_EQ(f.Text(9, 1), FormatNumber("%.1f", total));
}

// A round column of diameter 2 set 1.5 m towards the toe (its centre 2.5 m from the toe) stands
// over the slope of the footing top (level 1.0 up to x = 2, rising to 1.5 at x = 3) up to the beam
// underside at 7.5: its volume by Simpson's rule over x of (7.5 - top(x)) on a chord 2√(1 - (x -
// 2.5)²) wide. The builder cuts it into a band on the flat, an oblique band over the slope and the
// bands above; their printed weights add up to that volume × γ.
TEST_F(BodyWeightTablesTest, ARoundColumnOverTheFootingSlopeWeighsItsVolume) {
    Open(Fixture::DirectSi4);
    pier::CTarvoBodyOption body;
    Model().GetBodyOption(body);
    body.m_nColumnShape = 1;
    Model().SetBodyOption(body);
    Model().SetColumnCenterPosition({-1.5, 0.0});
    const auto top = [](double x) { return x < 2.0 ? 1.0 : x < 3.0 ? 1.0 + 0.5 * (x - 2.0) : 1.5; };
    const auto f = [&](double x) { return (7.5 - top(x)) * 2.0 * std::sqrt(std::max(0.0, 1.0 - (x - 2.5) * (x - 2.5))); };
    const int n = 40000;
    double integral = f(1.5) + f(3.5);
    for (int i = 1; i < n; ++i) integral += f(1.5 + 2.0 * i / n) * (i % 2 != 0 ? 4.0 : 2.0);
    const double volume = integral * 2.0 / n / 3.0;

    CForceList part;
    Model().CalcColumnWeightForces(0, part, 0, 0.0);
    Volumes("柱部", kGamma, pier::BodyWeightTables::kCircularParts);
    const DumpedTable& t = dump.Only();
    const std::vector<double> v = PrintedV();
    ASSERT_GE(v.size(), 2u);
    bool oblique = false;
    for (int r = 1; r + 1 < t.rows; ++r) oblique = oblique || t.Cell(r, 1).m_nSymbol == 5;
    EXPECT_TRUE(oblique) << dump.Text();
    EXPECT_NEAR(Printed(t.Text(t.rows - 1, 7)), volume * kGamma, 0.05 * static_cast<double>(v.size()));
}

TEST_F(BodyWeightTablesTest, WithoutAListedSolidNothingIsPrinted) {
    Open(Fixture::DirectSi4);
    pier::calc::ResetShapes(Model());
    // A solid of no weight is not listed either.
    pier::calc::PutShape(Model(), 0, pier::calc::MakeSolid(pier::ShapeKind::Box, 0.0, 1.0, 1.0, 0, 0, 0, 0));
    for (int layout = 0; layout < 3; ++layout) {
        EXPECT_EQ(Measure([&](DrawingSurface* s, Point& p) { return forces.bodies.PrintBodyVolumeTable(s, p, "梁部", 24.5, layout); }), 0);
        EXPECT_EQ(Volumes("梁部", 24.5, layout), 0);
        EXPECT_EQ(Moved(), 0);
        EXPECT_TRUE(bench.surface.DrawingCalls().empty());
    }
    for (int mode = 0; mode < 3; ++mode) {
        EXPECT_EQ(Forces(0.2, mode), 0);
        EXPECT_TRUE(dump.Text().empty());
        EXPECT_TRUE(bench.surface.DrawingCalls().empty());
    }
}

TEST_F(BodyWeightTablesTest, TheModesAndTheUnitSystemsChooseColumnsHeadsAndDecimals) {
    struct Case {
        Fixture fixture;
        const char* force;
        const char* moment;
        const char* firstV;  // 48 m³ of footing × γ
        double gamma;
        const char* gammaText;
    };
    for (const Case& c : {Case{Fixture::DirectSi4, "kN", "kN･m", "1176.0", 24.5, "24.5"},
                          Case{Fixture::DirectGravity2, "tf", "tf･m", "117.60", 2.45, "2.45"}}) {
        SCOPED_TRACE(c.force);
        Open(c.fixture);
        CForceList part;
        Model().CalcFootingWeightForces(0, part);
        // Vertical: no formula line; its height has no extra line.
        EXPECT_EQ(Forces(0.2, 0), 5 * Row12());
        EXPECT_TRUE(dump.Lines().empty());
        const DumpedTable& v = dump.Only();
        EXPECT_EQ(v.RowText(0), std::string("No | V(") + c.force + ") | X(m) | Mx(" + c.moment + ")");
        EXPECT_EQ(v.Text(1, 1), c.firstV);
        EXPECT_EQ(v.Text(4, 0), "計");
        EXPECT_EQ(v.Text(4, 2), "-");
        EXPECT_EQ(v.widths[1], v.widths[3]);  // forces and moments share one width
        // Seismic and combined: one formula line with kH.
        EXPECT_EQ(Forces(0.2, 1), L() + 5 * Row12());
        ASSERT_EQ(dump.Lines().size(), 1u);
        EXPECT_EQ(dump.Lines()[0].text, "(H=V･@RD[ｋ][H] , @RD[ｋ][H]=0.20)");
        EXPECT_EQ(dump.Only().RowText(0),
                  std::string("No | V(") + c.force + ") | H(" + c.force + ") | Y(m) | My(" + c.moment + ")");
        EXPECT_EQ(Forces(0.25, 7), L() + 5 * Row12());
        EXPECT_EQ(dump.Lines()[0].text, "(H=V･@RD[ｋ][H] , @RD[ｋ][H]=0.25)");
        EXPECT_EQ(dump.Only().columns, 7);
        EXPECT_EQ(Moved(), L() + 5 * Row12());
        // The volume table's unit-weight line.
        Volumes("底版部", c.gamma, 0);
        EXPECT_EQ(dump.Lines()[1].text, std::string("単位重量γ= ") + c.gammaText + " " + c.force + "/@RU[m][3]");
        EXPECT_EQ(dump.Only().Text(0, 5), std::string("V(") + c.force + ")");
    }
}

}  // namespace
}  // namespace report_test
