// The pile drawing lists of the small abutments: straight elements along the step, polygons whose
// top follows the stepped underside across it, and the rows' head levels. The outline points are
// worked from the pile's circle by tools/abutment_calc/pile_draw_outline.py.

#include "abutment/calc/sketch/pile_draw_build.h"

#include "abutment/calc/support/small_abutments.h"
#include "common/model/globals.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace abutment::calc {
namespace {

using test::MakeSmallAbutment;
using test::PlaceSmallPiles;

struct Xy {
    double x;
    double y;
};

void ExpectPoints(const CPileDrawElement& element, const std::vector<Xy>& expected) {
    ASSERT_EQ(element.GetPointCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(element.GetPoint(i).m_dX, expected[i].x, 5e-6);
        EXPECT_NEAR(element.GetPoint(i).m_dY, expected[i].y, 5e-6);
    }
}

struct PolygonCase {
    std::string name;
    int steps;
    double w;         // pile centre along the step profile
    double diameter;  // m
    std::vector<Xy> points;
};

// The step toward the end (option 2): the rows across the bridge axis cross the stepped underside.
// The rows along the axis stand at 3 − w and 2.0; across it at 0.5 (first pile: the row at 3 − w),
// 2.0 (only the pile of the row at 2.0, w = 1.0: flat at 0) and −2.0 (no pile: no element).
TEST(PileDrawBuild, RowsAcrossTheStepFollowTheUndersideOverThePileCircle) {
    const std::vector<PolygonCase> cases = {
        {"far side before the lower profile: flat top at 0", 1, 1.0, 1.0,
         {{0.0, 0.433013}, {0.0, 0.0}, {1.0, 0.0}, {1.0, 0.433013}}},
        {"centre on the slope, crossing it: 8-point arc from angle 0", 1, 4.6, 1.0,
         {{0.0, 0.433013}, {0.0, -0.1}, {0.023696, -0.252100}, {0.092538, -0.389783}, {0.2, -0.5}, {0.8, -0.5},
          {0.907462, -0.389783}, {0.976304, -0.252100}, {1.0, -0.1}, {1.0, 0.433013}}},
        {"centre on the slope, far side on it: 7-point arc to the quarter point", 1, 4.6, 0.6,
         {{0.2, 0.259808}, {0.2, -0.1}, {0.240192, -0.25}, {0.35, -0.359808}, {0.5, -0.4}, {0.65, -0.359808},
          {0.759808, -0.25}, {0.8, -0.1}, {0.8, 0.259808}}},
        {"flat top, then a 7-point arc from the start cut", 1, 4.3, 1.0,
         {{0.0, 0.433013}, {0.0, 0.0}, {0.041742, 0.0}, {0.150910, -0.157961}, {0.311560, -0.263131}, {0.5, -0.3},
          {0.688440, -0.263131}, {0.849090, -0.157961}, {0.958258, 0.0}, {1.0, 0.0}, {1.0, 0.433013}}},
        {"flat top, then an 8-point arc across the slope", 1, 4.2, 2.0,
         {{-0.5, 0.866025}, {-0.5, 0.0}, {-0.453939, 0.0}, {-0.371655, -0.190119}, {-0.251963, -0.359205},
          {-0.1, -0.5}, {1.1, -0.5}, {1.251963, -0.359205}, {1.371655, -0.190119}, {1.453939, 0.0}, {1.5, 0.0},
          {1.5, 0.866025}}},
        {"two steps: first slope crossed from angle 0, the second to the quarter point", 2, 4.2, 1.8,
         {{-0.4, 0.779423}, {-0.4, -0.2}, {-0.397490, -0.267165}, {-0.389975, -0.333956}, {-0.377496, -0.4},
          {0.087689, -0.4}, {0.219236, -0.455086}, {0.357833, -0.488701}, {0.5, -0.5}, {0.642167, -0.488701},
          {0.780764, -0.455086}, {0.912311, -0.4}, {1.377496, -0.4}, {1.389975, -0.333956}, {1.397490, -0.267165},
          {1.4, -0.2}, {1.4, 0.779423}}},
        {"two steps: flat between the slopes, then the second slope", 2, 4.6, 1.0,
         {{0.0, 0.433013}, {0.0, -0.4}, {0.2, -0.4}, {0.292019, -0.454691}, {0.393570, -0.488541}, {0.5, -0.5},
          {0.606430, -0.488541}, {0.707981, -0.454691}, {0.8, -0.4}, {1.0, -0.4}, {1.0, 0.433013}}},
        // The cut angles of a pile without width are undefined: its head is drawn flat at the level
        // under its centre (0.1 at w = 4.6 on the slope), nothing divides by its radius.
        {"diameter 0 on the slope: a flat top, no division by 0", 1, 4.6, 0.0,
         {{0.5, 0.0}, {0.5, -0.1}, {0.5, -0.1}, {0.5, 0.0}}},
    };
    for (const PolygonCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment({c.steps, 0, false, 2});
        PlaceSmallPiles(*model, {3.0 - c.w, 2.0}, {0.5, 2.0, -2.0}, {{0, 1}, {0, 2}, {1, 2}});
        ASSERT_EQ(BuildPileDrawElements(*model, c.diameter), 1);
        const CPileDrawElementRoot& root = model->GetPileDrawElementRoot(1);
        EXPECT_NEAR(root.m_dDiameterBySqrt3, c.diameter * std::sqrt(3.0) / 3.0, 1e-12);
        ASSERT_EQ(root.GetElementCount(), 2u);
        const CPileDrawElement& head = *root.GetElement(0);
        EXPECT_EQ(head.IsPolygon(), 1);
        EXPECT_DOUBLE_EQ(head.m_dRowPosition, 0.5);
        ExpectPoints(head, c.points);
        for (std::size_t i = 0; i < head.GetPointCount(); ++i) EXPECT_TRUE(std::isfinite(head.GetPoint(i).m_dY));
        const double r = c.diameter / 2.0;
        const double stub = c.diameter * std::sqrt(3.0) / 4.0;
        ExpectPoints(*root.GetElement(1), {{2.0 - r, stub}, {2.0 - r, 0.0}, {2.0 + r, 0.0}, {2.0 + r, stub}});
    }
}

// Step across the axis toward the left (option 1): the rows along the axis are the polygons, each
// drawn for the last row across the axis that holds a pile on it (1.6 → w = 3 + 1.6 = 4.6, the
// crossing case above); the rows across the axis lie along the step and are straight.
TEST(PileDrawBuild, RowsAlongTheAxisTakeTheLastCrossingPileWhenTheStepLiesAcross) {
    auto model = MakeSmallAbutment({1, 0, false, 1});
    PlaceSmallPiles(*model, {0.5}, {-2.0, 1.6});
    ASSERT_EQ(BuildPileDrawElements(*model, 1.0), 1);
    const CPileDrawElementRoot& along = model->GetPileDrawElementRoot(0);
    ASSERT_EQ(along.GetElementCount(), 1u);
    EXPECT_EQ(along.GetElement(0)->GetPointCount(), 10u);
    EXPECT_NEAR(along.GetElement(0)->GetPoint(1).m_dY, -0.1, 1e-9);  // L(4.6) at angle 0
    const CPileDrawElementRoot& across = model->GetPileDrawElementRoot(1);
    ASSERT_EQ(across.GetElementCount(), 2u);
    EXPECT_EQ(across.GetElement(1)->IsPolygon(), 0);
}

struct StraightCase {
    std::string name;
    int stepPosition;
    int direction;
    double diameter;
    std::vector<Xy> points;  // of the row at −1.6 (along) or 0.5 (across)
};

// Straight elements: along the step the pile's edges at the underside there (option 2 from the far
// end: u = 3 − x, the edge x − r at L(u + r)); across it, or with the step toward the start or
// the right, both edges at 0.
TEST(PileDrawBuild, StraightRowsCarryTheUndersideAtThePileEdges) {
    const std::vector<StraightCase> cases = {
        {"along the step from the far end: edges at L(5.1) = 0.5 and L(4.1) = 0", 2, 0, 1.0, {{-2.1, -0.5}, {-1.1, 0.0}}},
        {"along the step from the start: edges at L(0.9) = L(1.9) = 0", 0, 0, 1.0, {{-2.1, 0.0}, {-1.1, 0.0}}},
        {"step toward the start, across: level 0", 0, 1, 1.0, {{0.0, 0.0}, {1.0, 0.0}}},
        {"diameter 0: a zero-width element", 2, 0, 0.0, {{-1.6, -0.1}, {-1.6, -0.1}}},
    };
    for (const StraightCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment({1, 0, false, c.stepPosition});
        PlaceSmallPiles(*model, {-1.6, 2.0}, {0.5, 2.0});
        ASSERT_EQ(BuildPileDrawElements(*model, c.diameter), 1);
        const CPileDrawElementRoot& root = model->GetPileDrawElementRoot(c.direction);
        ASSERT_EQ(root.GetElementCount(), 2u);
        EXPECT_EQ(root.GetElement(0)->IsPolygon(), 0);
        ExpectPoints(*root.GetElement(0), c.points);
    }
}

// Head levels along the step (option 2, s = −1): the row at −1.6 stands at profile 3 + 1.6 = 4.6,
// rise 0.1; the row at 2.0 at 1.0, rise 0; the rows across get 0. A direct foundation leaves the
// lists and the levels alone.
TEST(PileDrawBuild, HeadLevelsFollowTheUndersideAndADirectFoundationKeepsEverything) {
    auto model = MakeSmallAbutment({1, 0, false, 2});
    PlaceSmallPiles(*model, {-1.6, 2.0}, {0.5, 2.0});
    model->GetPileArrangement().SetRowReduction(1, 0, 0.7);
    ASSERT_EQ(BuildPileDrawElements(*model, 1.0), 1);
    const CPileArrangement& piles = model->GetPileArrangement();
    EXPECT_DOUBLE_EQ(piles.GetRowReduction(0, 0), 0.1);
    EXPECT_DOUBLE_EQ(piles.GetRowReduction(0, 1), 0.0);
    EXPECT_EQ(piles.GetReductionsDiffer(0), 1);
    EXPECT_DOUBLE_EQ(piles.GetRowReduction(1, 0), 0.0);
    EXPECT_EQ(piles.GetReductionsDiffer(1), 0);

    model->SetFoundationType(0);
    model->GetPileArrangement().SetRowReduction(0, 1, 0.7);
    EXPECT_EQ(BuildPileDrawElements(*model, 2.0), 1);
    EXPECT_EQ(model->GetPileDrawElementRoot(0).GetElementCount(), 2u);
    EXPECT_DOUBLE_EQ(model->GetPileDrawElementRoot(0).m_dDiameter, 1.0);
    EXPECT_DOUBLE_EQ(model->GetPileArrangement().GetRowReduction(0, 1), 0.7);
}

}  // namespace
}  // namespace abutment::calc

namespace abutment::calc {
namespace {

// The document's steps after loading, with the pile drawing of this calculation (the diameter the
// pile data would give).
class PileDrawingAfterLoad : public PostLoadCalculations {
public:
    void RebuildSafetyCaseFlags(CTarvoACalc&) override {}
    void RefreshSafetyResultForces(CTarvoACalc&) override {}
    void BuildPileDrawElements(CTarvoACalc& model) override { calc::BuildPileDrawElements(model, 1.0); }
    void UpdateEarthPressCoefficients(CTarvoACalc&, int) override {}
};

// The drawing lists are never stored: loading a pile foundation rebuilds them and the head levels
// (the stored levels of the rows give way to the underside's).
TEST(PileDrawBuild, LoadingAPileFoundationRebuildsTheDrawingAndTheHeadLevels) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    auto stored = MakeSmallAbutment({1, 0, false, 2});
    PlaceSmallPiles(*stored, {-1.6, 2.0}, {0.5, 2.0});
    stored->GetPileArrangement().SetRowReduction(0, 0, 0.9);
    platform::Archive out;
    stored->Serialize(out);

    CTarvoACalc read;
    PileDrawingAfterLoad steps;
    read.SetPostLoadCalculations(&steps);
    platform::Archive in(out.Bytes());
    read.SetFileVersion(406);
    read.Serialize(in);
    ASSERT_EQ(read.GetPileDrawElementRoot(0).GetElementCount(), 2u);  // along the step: straight
    ASSERT_EQ(read.GetPileDrawElementRoot(1).GetElementCount(), 2u);  // across it: polygons
    EXPECT_EQ(read.GetPileDrawElementRoot(1).GetElement(0)->IsPolygon(), 1);
    EXPECT_DOUBLE_EQ(read.GetPileArrangement().GetRowReduction(0, 0), 0.1);
}

}  // namespace
}  // namespace abutment::calc
