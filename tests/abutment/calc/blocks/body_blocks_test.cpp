// The abutment body's block builders on the small abutments: every block and the summed V, H, Mv, Mh
// against tools/abutment_calc/body_blocks.py, which writes the blocks down from the drawing of each
// section, checks them against the exact area of the region and prints the sums held here.

#include "abutment/calc/blocks/block_records.h"
#include "abutment/calc/blocks/body_blocks.h"
#include "abutment/calc/support/small_abutments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace abutment::calc {
namespace {

using test::MakeSmallAbutment;
using test::SmallAbutmentOptions;

constexpr int R = BlockType::Rectangle;
constexpr int T = BlockType::Triangle;

struct Block {
    int type;
    double a, b, c, x, y;
};
struct Sums {
    double V, H, Mv, Mh;
};

// The non-empty records in order.
std::vector<CForceTotal> BuiltBlocks(const CTarvoACalc& model) {
    std::vector<CForceTotal> out;
    for (const CForceTotal& block : model.GetBodyBlocks())
        if (block.m_nShapeKind != BlockType::Empty) out.push_back(block);
    return out;
}

void ExpectBlocks(const CTarvoACalc& model, const std::vector<Block>& expected, const std::string& what) {
    const std::vector<CForceTotal> built = BuiltBlocks(model);
    ASSERT_EQ(built.size(), expected.size()) << what;
    for (std::size_t i = 0; i < built.size(); ++i) {
        const CForceTotal& got = built[i];
        const Block& want = expected[i];
        const std::string at = what + ", block " + std::to_string(i);
        EXPECT_EQ(got.m_nShapeKind, want.type) << at;
        EXPECT_NEAR(got.m_dDimensions[BlockDim::A], want.a, 1e-9) << at;
        EXPECT_NEAR(got.m_dDimensions[BlockDim::B], want.b, 1e-9) << at;
        EXPECT_NEAR(got.m_dDimensions[BlockDim::C], want.c, 1e-9) << at;
        EXPECT_NEAR(got.m_dX, want.x, 1e-9) << at;
        EXPECT_NEAR(got.m_dY, want.y, 1e-9) << at;
    }
}

void ExpectSums(const CForceList& out, const Sums& want, const std::string& what) {
    EXPECT_NEAR(out.m_dV, want.V, 1e-6) << what;
    EXPECT_NEAR(out.m_dH, want.H, 1e-6) << what;
    EXPECT_NEAR(out.m_dMx, want.Mv, 1e-6) << what;
    EXPECT_NEAR(out.m_dMy, want.Mh, 1e-6) << what;
}

SmallAbutmentOptions Options(int steps, int side, bool varying, int stepPosition) {
    SmallAbutmentOptions o;
    o.steps = steps;
    o.side = side;
    o.varyingWall = varying;
    o.stepPosition = stepPosition;
    return o;
}

struct BuildCase {
    const char* name;
    SmallAbutmentOptions options;
    std::function<void(CTarvoACalc&)> build;
    std::vector<Block> blocks;
    Sums sums;  // γ 24.5, kh 0.2
};

std::vector<BuildCase> BuildCases() {
    const auto wall = [](int d, double limit) {
        return [d, limit](CTarvoACalc& m) { BuildWallBlocks(m, d, limit, 0.0, 0); };
    };
    const auto top = [](int d, double r, double cap, double raise, double a, double b) {
        return [=](CTarvoACalc& m) { BuildFootingTopBlocks(m, d, 0, r, cap, raise, a, b); };
    };
    const auto under = [](int d) { return [d](CTarvoACalc& m) { BuildStepUndersideBlocks(m, d, 1, -1.0, -1.0); }; };
    const auto fill = [](int fromEnd, double z, double p) {
        return [=](CTarvoACalc& m) { BuildStepFillBlocks(m, 0, fromEnd, z, p); };
    };
    const std::vector<Block> w1 = {{R, 0.3, 0.6, 4.0, 1.7, 1.15},
                                   {T, 0.3, 0.6, 4.0, 2.2, 1.2},
                                   {R, 4.5, 1.2, 4.0, 2.0, 3.55},
                                   {R, 1.2, 0.4, 4.0, 1.6, 6.4}};
    std::vector<Block> w1d1 = w1;
    for (Block& b : w1d1) b.x = -0.5;
    const std::vector<Block> w3 = {{R, 0.25, 0.5, 4.0, 1.75, 1.125}, {T, 0.25, 0.5, 4.0, 2.167, 1.167},
                                   {R, 4.55, 1.0, 4.0, 2.0, 3.525},  {T, 1.0, 0.2, 4.0, 1.433, 3.667},
                                   {R, 1.8, 0.2, 4.0, 1.4, 4.9},     {R, 1.2, 0.4, 4.0, 1.5, 6.4}};
    std::vector<Block> w3d1 = w3;
    for (Block& b : w3d1) b.x = -0.5;
    return {
        {"W1 one step along, start side, direction 0", Options(1, 0, false, 0), wall(0, -1.0), w1,
         {602.6, 120.5, 1182.9, 442.0}},
        {"W1 direction 1: every lever -Y", Options(1, 0, false, 0), wall(1, -1.0), w1d1,
         {602.6, 120.5, -301.3, 442.0}},
        {"W2 on the flat, end side, step toward the end", Options(1, 1, false, 2), wall(0, -1.0),
         {{R, 4.3, 1.2, 4.0, 4.0, 3.65}, {R, 1.2, 0.4, 4.0, 3.6, 6.4}},
         {552.7, 110.5, 2192.0, 429.2}},
        {"W3 varying wall", Options(1, 0, true, 0), wall(0, -1.0), w3, {556.4, 111.4, 1060.4, 420.9}},
        {"W3 varying wall, direction 1", Options(1, 0, true, 0), wall(1, -1.0), w3d1,
         {556.4, 111.4, -278.4, 420.9}},
        {"W4 varying wall cut at 3.5: narrower taper, no parapet", Options(1, 0, true, 0), wall(0, 3.5),
         {{R, 0.25, 0.5, 4.0, 1.75, 1.125},
          {T, 0.25, 0.5, 4.0, 2.167, 1.167},
          {R, 2.25, 1.0, 4.0, 2.0, 2.375},
          {T, 0.5, 0.1, 4.0, 1.467, 3.333}},
         {241.4, 48.3, 479.4, 110.6}},
        {"W5 step across the axis, direction 1", Options(1, 0, false, 1), wall(1, -1.0),
         {{R, 0.5, 1.5, 1.2, 1.25, 1.25},
          {T, 0.5, 1.0, 1.2, 2.333, 1.333},
          {R, 4.3, 4.0, 1.2, 2.5, 3.65},
          {R, 1.2, 0.4, 4.0, 2.5, 6.4}},
         {582.2, 116.4, 1426.7, 436.7}},
        {"W5 step across the axis, direction 0", Options(1, 0, false, 1), wall(0, -1.0),
         {{R, 0.5, 1.5, 1.2, -1.0, 1.25},
          {T, 0.5, 1.0, 1.2, -1.0, 1.333},
          {R, 4.3, 4.0, 1.2, -1.0, 3.65},
          {R, 1.2, 0.4, 4.0, -1.4, 6.4}},
         {582.2, 116.4, -601.0, 436.7}},
        {"W6 two steps across, direction 1", Options(2, 0, false, 1), wall(1, -1.0),
         {{R, 0.5, 1.5, 1.2, 1.25, 1.25},
          {T, 0.5, 1.0, 1.2, 2.333, 1.333},
          {R, 0.4, 3.5, 1.2, 2.25, 1.7},
          {T, 0.4, 0.5, 1.2, 4.167, 1.767},
          {R, 3.9, 4.0, 1.2, 2.5, 3.85},
          {R, 1.2, 0.4, 4.0, 2.5, 6.4}},
         {579.2, 115.8, 1413.7, 435.7}},
        {"F1 footing top, one step", Options(1, 0, false, 0), top(0, 0.0, -1.0, 0.0, 0.0, -1.0),
         {{R, 1.0, 6.0, 7.0, 3.0, 0.5}, {T, 0.5, 1.0, 7.0, 2.667, 1.167}, {R, 0.5, 3.0, 7.0, 4.5, 1.25}},
         {1329.2, 265.9, 4359.3, 177.3}},
        {"F2 footing top, two steps", Options(2, 0, false, 0), top(0, 0.0, -1.0, 0.0, 0.0, -1.0),
         {{R, 1.0, 6.0, 7.0, 3.0, 0.5},
          {T, 0.5, 1.0, 7.0, 2.667, 1.167},
          {R, 0.5, 3.0, 7.0, 4.5, 1.25},
          {T, 0.4, 0.5, 7.0, 4.333, 1.633},
          {R, 0.4, 1.5, 7.0, 5.25, 1.7}},
         {1449.3, 289.9, 4974.0, 217.9}},
        {"F3 footing top from 2.5 on the slope", Options(1, 0, false, 0), top(0, 2.5, -1.0, 0.0, 2.5, -1.0),
         {{R, 1.25, 3.5, 7.0, 1.75, 0.625}, {T, 0.25, 0.5, 7.0, 0.333, 1.333}, {R, 0.25, 3.0, 7.0, 2.0, 1.375}},
         {889.6, 177.9, 1573.8, 131.9}},
        {"F4 footing top capped at 1.2, levers back from 4.0", Options(1, 0, false, 0),
         top(0, 4.0, 1.2, 0.0, 0.0, 4.0),
         {{R, 1.0, 4.0, 7.0, 2.0, 0.5}, {T, 0.2, 0.4, 7.0, 1.733, 1.067}, {R, 0.2, 1.6, 7.0, 0.8, 1.1}},
         {747.8, 149.6, 1427.9, 82.2}},
        {"F5 footing top ending on the slope", Options(1, 0, false, 0), top(0, 0.0, -1.0, 0.0, 0.0, 2.5),
         {{R, 1.0, 2.5, 7.0, 1.25, 0.5}, {T, 0.25, 0.5, 7.0, 2.333, 1.083}},
         {439.5, 87.9, 561.0, 45.2}},
        {"D1 under the step, one step", Options(1, 0, false, 0), under(0),
         {{T, 0.5, 0.5, 7.0, 4.833, 0.167}, {R, 0.5, 1.0, 7.0, 5.5, 0.25}},
         {107.2, 21.5, 575.3, 5.0}},
        {"D2 under the steps, two steps", Options(2, 0, false, 0), under(0),
         {{T, 0.4, 0.4, 7.0, 4.267, 0.133},
          {R, 0.4, 1.6, 7.0, 5.2, 0.2},
          {T, 0.3, 0.3, 7.0, 5.2, 0.5},
          {R, 0.3, 0.7, 7.0, 5.65, 0.55}},
         {167.2, 33.4, 872.9, 9.6}},
        {"S1 fill of the whole step is the deduction", Options(1, 0, false, 0), fill(1, -1.0, 0.0),
         {{T, 0.5, 0.5, 7.0, 4.833, 0.167}, {R, 0.5, 1.0, 7.0, 5.5, 0.25}},
         {107.2, 21.5, 575.3, 5.0}},
        {"S2 fill from 4.75 on the slope up to 0.4", Options(1, 0, false, 0), fill(0, 0.4, 4.75),
         {{R, 0.25, 1.25, 7.0, 0.625, 0.125}, {T, 0.15, 0.15, 7.0, 0.1, 0.3}, {R, 0.15, 1.1, 7.0, 0.7, 0.325}},
         {83.8, 16.8, 53.5, 3.3}},
        {"S3 fill from 5.1 on the second slope", Options(2, 0, false, 0), fill(1, -1.0, 5.1),
         {{R, 0.5, 0.9, 7.0, 5.55, 0.25}, {T, 0.2, 0.2, 7.0, 5.233, 0.567}, {R, 0.2, 0.7, 7.0, 5.65, 0.6}},
         {104.6, 20.9, 581.9, 7.2}},
        {"S4 fill up to 0.6 over both steps", Options(2, 0, false, 0), fill(1, 0.6, 0.0),
         {{T, 0.4, 0.4, 7.0, 4.267, 0.133},
          {R, 0.4, 1.6, 7.0, 5.2, 0.2},
          {T, 0.2, 0.2, 7.0, 5.133, 0.467},
          {R, 0.2, 0.8, 7.0, 5.6, 0.5}},
         {154.3, 30.9, 800.4, 7.9}},
    };
}

TEST(AbutmentBodyBlocks, EachBuilderCutsTheSmallAbutmentsIntoTheHandWorkedBlocks) {
    for (const BuildCase& c : BuildCases()) {
        auto model = MakeSmallAbutment(c.options);
        c.build(*model);
        ExpectBlocks(*model, c.blocks, c.name);
        CForceList out;
        SumBodyBlocks(*model, 24.5, 0.2, out);
        ExpectSums(out, c.sums, c.name);
    }
}

TEST(AbutmentBodyBlocks, TheBuildersDependOnlyOnTheirInputs) {
    // Each builder after every other one gives what it gives on a fresh model.
    const std::vector<BuildCase> cases = BuildCases();
    for (const BuildCase& first : cases) {
        for (const BuildCase& then : cases) {
            if (then.options.steps != first.options.steps || then.options.stepPosition != first.options.stepPosition ||
                then.options.side != first.options.side || then.options.varyingWall != first.options.varyingWall)
                continue;
            auto model = MakeSmallAbutment(first.options);
            first.build(*model);
            then.build(*model);
            ExpectBlocks(*model, then.blocks, std::string(then.name) + " after " + first.name);
        }
    }
}

TEST(AbutmentBodyBlocks, TheBodyWeightsSumTheWallAndTheFootingLessItsDeduction) {
    auto model = MakeSmallAbutment(Options(1, 0, false, 0));
    CForceList wall, footing, body;
    CalcWallWeightForces(*model, 0, wall, 0.0, 0);
    ExpectSums(wall, {602.6, 120.5, 1182.9, 442.0}, "wall part");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(model->GetBodyBlocks()[static_cast<std::size_t>(i)].m_nAttribute, 1) << i;
    CalcFootingWeightForces(*model, 0, footing);
    ExpectSums(footing, {1222.0, 244.4, 3784.0, 172.3}, "footing less deduction");
    CalcBodyWeightForces(*model, 0, body);
    ExpectSums(body, {1824.6, 364.9, 4966.9, 614.3}, "body");
    EXPECT_NEAR(body.m_dVs, body.m_dV, 1e-9);
    EXPECT_NEAR(body.m_dMs, body.m_dMx, 1e-9);

    auto twoSteps = MakeSmallAbutment(Options(2, 0, false, 0));
    CalcFootingWeightForces(*twoSteps, 0, footing);
    ExpectSums(footing, {1282.1, 256.5, 4101.1, 208.3}, "two-step footing less deduction");
}

TEST(AbutmentBodyBlocks, AWallNotAboveTheFootingTopKeepsOnlyItsParapet) {
    // H 2.0: the wall's top C - HP = 0.8 lies below the footing top 1.0 at its start; the parapet
    // 1.2 high stands from 0.8 to 2.0 (centroid 1.4), 0.4 behind the wall centre 2.0.
    for (bool varying : {false, true}) {
        auto model = MakeSmallAbutment(Options(1, 0, varying, 0));
        CTarvoStructWall wall;
        model->GetStructWall(wall);
        wall.m_dH = 2.0;
        model->SetStructWall(wall);
        model->UpdateFootingShape();
        const int count = BuildWallBlocks(*model, 0, -1.0, 0.0, 0);
        const double parapetX = varying ? 1.5 : 1.6;
        ExpectBlocks(*model, {{R, 1.2, 0.4, 4.0, parapetX, 1.4}}, varying ? "varying" : "constant");
        EXPECT_EQ(count, 1);
        // A limit below the parapet leaves nothing.
        BuildWallBlocks(*model, 0, 0.5, 0.0, 0);
        EXPECT_TRUE(BuiltBlocks(*model).empty());
    }
}

TEST(AbutmentBodyBlocks, AStepFillOfNoHeightOrBeyondTheHighEndIsEmpty) {
    auto model = MakeSmallAbutment(Options(2, 0, false, 0));
    const struct {
        double z, p;
    } cases[] = {{0.0, 0.0}, {0.3, 6.0}, {0.3, 7.5}};
    for (const auto& c : cases) {
        BuildStepFillBlocks(*model, 0, 1, -1.0, 0.0);  // leaves blocks behind
        BuildStepFillBlocks(*model, 0, 1, c.z, c.p);
        EXPECT_TRUE(BuiltBlocks(*model).empty()) << c.z << " " << c.p;
    }
    // Across the step the blocks stand at the footing centre.
    BuildStepFillBlocks(*model, 1, 1, -1.0, 0.0);
    for (const CForceTotal& b : BuiltBlocks(*model)) EXPECT_EQ(b.m_dX, 0.0);
}

TEST(AbutmentBodyBlocks, TheWallDesignTakesTheWallAboveItsBaseWithLeversFromItsCentre) {
    // Constant wall on the one-step footing: its base stands at the footing top under its near face,
    // 1.0, so Hw = 6.0 and the wall below the seat is 4.8 high from the base (centroid 2.4); the
    // parapet's lever is -(BS + BP/2 - BW/2) = -0.4 whatever the side.
    for (int side : {0, 1}) {
        auto model = MakeSmallAbutment(Options(1, side, false, 0));
        BuildWallBlocks(*model, 0, -1.0, 1.0, 1);
        const std::vector<CForceTotal> built = BuiltBlocks(*model);
        ASSERT_EQ(built.size(), 2u);
        EXPECT_NEAR(built[0].m_dDimensions[BlockDim::A], 4.8, 1e-9);
        EXPECT_NEAR(built[0].m_dY, 2.4, 1e-9);
        EXPECT_EQ(built[0].m_dX, 0.0);
        EXPECT_NEAR(built[1].m_dX, -0.4, 1e-9);
    }
}

TEST(AbutmentBodyBlocks, TheWallDesignOfASectionThroughTheTaperTakesOnlyWhatStandsAboveIt) {
    // Varying wall on the one-step footing, its base at 1.0: BW 1.0, the taper BT 0.2 from 2.0 to 3.0
    // above the base, the upper part 1.2 wide to 4.8, the parapet 0.4 wide to 6.0, LW 4.0. A section
    // 2.5 above the base (level 3.5): integrated numerically over the height, the wall above it holds
    // 12.86 m³, Σ V·y = 18.2474 about the section and Σ V·x = -1.9973 (x = -offset off the centre).
    auto model = MakeSmallAbutment(Options(1, 0, true, 0));
    BuildWallBlocks(*model, 0, -1.0, 3.5, 1);
    double volume = 0.0, vy = 0.0, vx = 0.0;
    for (const CForceTotal& b : BuiltBlocks(*model)) {
        const double v = b.m_dDimensions[BlockDim::A] * b.m_dDimensions[BlockDim::B] * b.m_dDimensions[BlockDim::C] *
                         (b.m_nShapeKind == BlockType::Triangle ? 0.5 : 1.0);
        volume += v;
        vy += v * b.m_dY;
        vx += v * b.m_dX;
    }
    EXPECT_NEAR(volume, 12.86, 1e-6);
    EXPECT_NEAR(vy, 18.2474, 2e-3);  // the block levers are rounded to the millimetre
    EXPECT_NEAR(vx, -1.9973, 2e-3);
    // At the wall base the whole taper stands above the section, its levers from the base.
    BuildWallBlocks(*model, 0, -1.0, 1.0, 1);
    double whole = 0.0, wholeY = 0.0;
    for (const CForceTotal& b : BuiltBlocks(*model)) {
        const double v = b.m_dDimensions[BlockDim::A] * b.m_dDimensions[BlockDim::B] * b.m_dDimensions[BlockDim::C] *
                         (b.m_nShapeKind == BlockType::Triangle ? 0.5 : 1.0);
        whole += v;
        wholeY += v * b.m_dY;
    }
    // 4.8 x 1.0 + 0.1 + 1.8 x 0.2 + 1.2 x 0.4 = 5.74 m² over 4.0; Σ A·y = 11.52 + 0.1·2.667 + 0.36·3.9 + 0.48·5.4.
    EXPECT_NEAR(whole, 22.96, 1e-6);
    EXPECT_NEAR(wholeY, 4.0 * (11.52 + 0.1 * 2.667 + 0.36 * 3.9 + 0.48 * 5.4), 2e-3);
}

// Profiles with a zero or a negative rise or slope: the top's h1 or w1, the underside's d1, g1, d2
// or g2. The builders never give a value that is not finite; a negative dimension gives no blocks.
TEST(AbutmentBodyBlocks, ProfilesWithZeroOrNegativeRisesNeverGiveNonFiniteBlocks) {
    namespace P = StepProfile;
    struct Case {
        const char* what;
        int profile;  // 0 top, 1 underside
        int index;
        double value;
        bool empty;
    };
    const Case cases[] = {
        {"top h1 0 over a slope", 0, P::H2, 0.0, false}, {"top w1 0, a vertical rise", 0, P::S1, 0.0, false},
        {"underside d1 0", 1, P::H1, 0.0, false},        {"underside g1 0", 1, P::S1, 0.0, false},
        {"underside d2 0", 1, P::H2, 0.0, false},        {"underside g2 0", 1, P::S2, 0.0, false},
        {"second top rise 0", 0, P::H3, 0.0, false},     {"second top slope 0", 0, P::S2, 0.0, false},
        {"negative top rise", 0, P::H2, -0.5, true},     {"negative underside slope", 1, P::S1, -0.5, true},
    };
    for (const Case& c : cases) {
        auto model = MakeSmallAbutment(Options(2, 0, true, 0));
        CTarvoFootingShape shape = test::SmallFootingShape(2);
        (c.profile == 0 ? shape.m_dTop : shape.m_dBottom)[static_cast<std::size_t>(c.index)] = c.value;
        model->SetFootingShape(shape);
        const std::function<void()> builders[] = {
            [&] { BuildWallBlocks(*model, 0, -1.0, 0.0, 0); },
            [&] { BuildWallBlocks(*model, 0, 1.2, 0.0, 0); },
            [&] { BuildFootingTopBlocks(*model, 0, 0, 0.0, -1.0, 0.0, 0.0, -1.0); },
            [&] { BuildFootingTopBlocks(*model, 0, 0, 2.5, 1.7, 0.0, 2.5, 4.2); },
            [&] { BuildStepUndersideBlocks(*model, 0, 0, -1.0, 4.2); },
            [&] { BuildStepUndersideBlocks(*model, 0, 1, 0.5, -1.0); },
        };
        for (const auto& build : builders) {
            build();
            CForceList out;
            SumBodyBlocks(*model, 24.5, 0.2, out);
            for (const CForceTotal& b : model->GetBodyBlocks()) {
                for (double v : {b.m_dDimensions[0], b.m_dDimensions[1], b.m_dDimensions[2], b.m_dV, b.m_dH, b.m_dX,
                                 b.m_dY, b.m_dMx, b.m_dMy})
                    EXPECT_TRUE(std::isfinite(v)) << c.what;
            }
            EXPECT_TRUE(std::isfinite(out.m_dV) && std::isfinite(out.m_dMx) && std::isfinite(out.m_dMy)) << c.what;
            if (c.empty) {
                EXPECT_TRUE(BuiltBlocks(*model).empty()) << c.what;
            }
        }
        for (double z : {-1.0, 0.2, 0.4, 0.55, 0.7})
            for (double p : {0.0, 3.9, 4.0, 4.2, 4.4, 5.0, 5.15, 5.3, 5.9}) {
                BuildStepFillBlocks(*model, 0, 0, z, p);
                for (const CForceTotal& b : model->GetBodyBlocks())
                    EXPECT_TRUE(std::isfinite(b.m_dX) && std::isfinite(b.m_dDimensions[0]) &&
                                std::isfinite(b.m_dDimensions[1]))
                        << c.what << " z " << z << " p " << p;
                if (c.empty) {
                    EXPECT_TRUE(BuiltBlocks(*model).empty()) << c.what;
                }
            }
    }
}

TEST(AbutmentBodyBlocks, AVerticalRiseWeighsTheFootingsWholeSection) {
    // One step rising vertically at x 2.0 (w1 0, x2 4.0): 1.0 × 6.0 + 0.5 × 4.0 = 8.0 m² over 7.0,
    // 56 m³ × 24.5 = 1372.0; the empty triangle of the rise is not kept.
    namespace P = StepProfile;
    auto model = MakeSmallAbutment(Options(1, 0, false, 0));
    CTarvoFootingShape shape = test::SmallFootingShape(1);
    shape.m_dTop[P::S1] = 0.0;
    shape.m_dTop[P::B2] = 4.0;
    model->SetFootingShape(shape);
    CForceList out;
    CalcFootingPartWeight(*model, 0, out);
    EXPECT_NEAR(out.m_dV, 1372.0, 1e-9);
    EXPECT_EQ(CountBodyBlocks(*model), 2);
    EXPECT_NEAR(GetFootingXAtLevel(*model, 1.2), 2.0, 1e-12);
}

TEST(AbutmentBodyBlocks, TheFootingTopLevelGivesItsPosition) {
    auto model = MakeSmallAbutment(Options(2, 0, false, 0));
    const struct {
        double z, x;
    } cases[] = {{0.5, 0.0}, {1.0, 0.0}, {1.25, 2.5}, {1.5, 3.0}, {1.7, 4.25}, {1.9, 4.5}, {2.5, 6.0}};
    for (const auto& c : cases) EXPECT_NEAR(GetFootingXAtLevel(*model, c.z), c.x, 1e-12) << c.z;
}

}  // namespace
}  // namespace abutment::calc
