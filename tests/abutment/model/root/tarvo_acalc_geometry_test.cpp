// The abutment model's footing, step and wall geometry and the outline of the soil on the footing,
// against values worked from the profiles by hand.

#include "abutment/model/root/tarvo_acalc.h"

#include "common/model/geometry/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace abutment {
namespace {

namespace P = StepProfile;

// One step with a vertical rise: HA1 1.0, HA2 0.5 at BA1 3.0, then BA2 5.0; 8.0 long, 1.5 high,
// LF 6.0. Its corners: (0, 1.0), (3, 1.0), (3, 1.5), (8, 1.5).
CTarvoFootingShape VerticalStep() {
    CTarvoFootingShape shape;
    shape.m_dWidth = 6.0;
    shape.m_dTop[P::H1] = 1.0;
    shape.m_dTop[P::H2] = 0.5;
    shape.m_dTop[P::B1] = 3.0;
    shape.m_dTop[P::B2] = 5.0;
    return shape;
}

// One step rising over a slope: HA1 1.0, HA2 0.5 over SA1 slopeLength after BA1 3.0, then BA2 to
// a total of 8.0.
CTarvoFootingShape SlopedStep(double slopeLength) {
    CTarvoFootingShape shape = VerticalStep();
    shape.m_dTop[P::S1] = slopeLength;
    shape.m_dTop[P::B2] = 5.0 - slopeLength;
    return shape;
}

// Two steps: HA1 1.0, HA2 0.5 over SA1 1.0 after BA1 2.0, BA2 2.0, HA3 0.4 vertical at x = 5.0,
// BA3 3.0; 8.0 long, 1.9 high.
CTarvoFootingShape TwoSteps() {
    CTarvoFootingShape shape;
    shape.m_dWidth = 6.0;
    shape.m_dTop = {1.0, 0.5, 0.4, 2.0, 2.0, 3.0, 1.0, 0.0};
    return shape;
}

void SetStep(CTarvoACalc& model, std::int32_t position, std::int32_t count) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    options.m_nStepPosition = position;
    options.m_nStepCount = count;
    model.SetBodyOption(options);
}

struct Shaped {
    CTarvoACalc model;
    Shaped(const CTarvoFootingShape& shape, std::int32_t position = 0, std::int32_t count = 0) {
        SetStep(model, position, count);
        model.SetFootingShape(shape);
    }
};

TEST(AbutmentFootingGeometry, TheUpperFaceAtAPositionFollowsTheProfile) {
    struct Case {
        const char* what;
        CTarvoFootingShape shape;
        std::int32_t steps;
        double x;
        int edgeFlag;
        double expected;
    };
    const Case cases[] = {
        {"vertical rise, higher side", VerticalStep(), 0, 3.0, 0, 1.5},
        {"vertical rise, lower side", VerticalStep(), 0, 3.0, 1, 1.0},
        {"before the rise", VerticalStep(), 0, 2.0, 0, 1.0},
        {"below the origin", VerticalStep(), 0, -2.0, 0, 1.0},
        {"after the rise", VerticalStep(), 0, 5.0, 1, 1.5},
        {"beyond the far edge", VerticalStep(), 0, 20.0, 1, 1.5},
        {"sloped rise at its foot, flag 0", SlopedStep(1.0), 0, 3.0, 0, 1.0},
        {"sloped rise at its foot, flag 1", SlopedStep(1.0), 0, 3.0, 1, 1.0},
        {"half way up the slope", SlopedStep(1.0), 0, 3.5, 0, 1.25},
        {"two steps, on the first slope", TwoSteps(), 1, 2.5, 0, 1.25},
        {"two steps, second rise higher side", TwoSteps(), 1, 5.0, 0, 1.9},
        {"two steps, second rise lower side", TwoSteps(), 1, 5.0, 1, 1.5},
        {"two steps, between the steps", TwoSteps(), 1, 4.0, 0, 1.5},
        {"two steps, beyond the far edge", TwoSteps(), 1, 100.0, 0, 1.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shaped s(c.shape, 0, c.steps);
        EXPECT_DOUBLE_EQ(s.model.GetFootingDepthAt(c.x, c.edgeFlag), c.expected);
    }
}

TEST(AbutmentFootingGeometry, TheUndersideRisesOnlyInItsLastStretches) {
    // One step: HB1 0.5 over SB1 1.0, then BB1 2.0, ending at 8.0: the rise starts at 5.0.
    CTarvoFootingShape one = VerticalStep();
    one.m_dBottom[P::H1] = 0.5;
    one.m_dBottom[P::S1] = 1.0;
    one.m_dBottom[P::B1] = 2.0;
    // Two steps: HB1 0.5 over SB1 1.0, BB1 1.0, HB2 0.3 over SB2 1.0, BB2 1.0: starts at 4.0.
    CTarvoFootingShape two = TwoSteps();
    two.m_dBottom = {0.5, 0.3, 0.0, 1.0, 1.0, 0.0, 1.0, 1.0};
    struct Case {
        const CTarvoFootingShape& shape;
        std::int32_t steps;
        double x;
        double expected;
    };
    const Case cases[] = {
        {one, 0, 4.0, 0.0}, {one, 0, 5.5, 0.25}, {one, 0, 6.5, 0.5}, {one, 0, 8.0, 0.5},
        {two, 1, 3.9, 0.0}, {two, 1, 4.5, 0.25}, {two, 1, 5.5, 0.5}, {two, 1, 6.5, 0.65}, {two, 1, 7.5, 0.8},
        {VerticalStep(), 0, 0.0, 0.0}, {VerticalStep(), 0, 4.0, 0.0}, {VerticalStep(), 0, 8.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Shaped s(c.shape, 0, c.steps);
        EXPECT_NEAR(s.model.GetStepHeightAt(c.x), c.expected, 1e-12);
    }
}

TEST(AbutmentFootingGeometry, AOneStepFootingDropsItsSecondStepAndTheRowsSpanTheSummedPlan) {
    CTarvoFootingShape shape = VerticalStep();
    shape.m_dTop[P::H3] = 0.7;
    shape.m_dTop[P::B3] = 2.0;
    shape.m_dTop[P::S2] = 1.0;
    shape.m_dBottom = {0.2, 0.3, 9.0, 1.0, 1.0, 9.0, 1.0, 1.0};
    shape.m_dLength = 0.0;  // stale totals, as a form hands them in
    shape.m_dThickness = 0.0;
    for (const auto& [position, along, across] : {std::tuple{0, 8.0, 6.0}, std::tuple{1, 6.0, 8.0}}) {
        SCOPED_TRACE(position);
        Shaped s(shape, position, 0);
        CTarvoFootingShape out;
        s.model.GetFootingShape(out);
        EXPECT_EQ(out.m_dTop, (StepProfileValues{1.0, 0.5, 0.0, 3.0, 5.0, 0.0, 0.0, 0.0}));
        // HB2, BB2 and SB2 go; the two spare values stay as entered.
        EXPECT_EQ(out.m_dBottom, (StepProfileValues{0.2, 0.0, 9.0, 1.0, 0.0, 9.0, 1.0, 0.0}));
        EXPECT_DOUBLE_EQ(out.m_dLength, 8.0);
        EXPECT_DOUBLE_EQ(out.m_dThickness, 1.5);
        EXPECT_DOUBLE_EQ(s.model.GetPileArrangement().GetAxisLength(0), along);
        EXPECT_DOUBLE_EQ(s.model.GetPileArrangement().GetAxisLength(1), across);
    }
}

TEST(AbutmentFootingGeometry, TheStepOptionGivesDirectionSignAndLengths) {
    // Footing 8.0 along the step, LF 6.0 across it.
    struct Case {
        std::int32_t option;
        int direction;
        double sign0;
        double sign1;
    };
    const Case cases[] = {{0, 0, 1.0, 1.0}, {1, 1, 1.0, 1.0}, {2, 0, -1.0, 1.0},
                          {3, 1, 1.0, -1.0}, {7, 1, 1.0, 1.0}, {-1, 1, 1.0, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        Shaped s(VerticalStep(), c.option);
        EXPECT_EQ(s.model.GetStepDirection(), c.direction);
        EXPECT_EQ(s.model.GetStepSign(0), c.sign0);
        EXPECT_EQ(s.model.GetStepSign(1), c.sign1);
        EXPECT_EQ(s.model.GetStepSign(5), c.sign1);  // any other direction is the one across
        EXPECT_DOUBLE_EQ(s.model.GetFootingLength(c.direction), 8.0);
        EXPECT_DOUBLE_EQ(s.model.GetFootingLength(1 - c.direction), 6.0);
    }
}

// Wall H 6.0, varying thickness: BW 2.0, LW 3.0, BS 1.5, BP 0.8; offsets X -0.5, Y 0.4.
CTarvoStructWall SixMetreWall() {
    CTarvoStructWall wall;
    wall.m_dH = 6.0;
    wall.m_dBW = 2.0;
    wall.m_dLW = 3.0;
    wall.m_dBS = 1.5;
    wall.m_dBP = 0.8;
    return wall;
}

void PlaceWall(CTarvoACalc& model, std::int32_t heightOption) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    options.m_nWallThickness = 1;
    model.SetBodyOption(options);
    model.GetWallInfo().m_nCalcRange = heightOption;
    model.SetStructWall(SixMetreWall());
    model.SetWallOffsets({-0.5, 0.4});
}

TEST(AbutmentFootingGeometry, TheWallHeightIsTakenOnTheFootingTopWhereTheOptionSays) {
    // Footing SlopedStep(1.0): top 1.0 up to 3.0, 1.5 from 4.0, 8.0 long, 1.5 high; HW = 6 - 1.5.
    // Step option 0: wall centre at 4 - 0.5 = 3.5, faces 1.0 either side (BW / 2).
    // Step option 2: from the end edge, 4 + 0.5 = 4.5. Step option 1: 4 - 0.4 = 3.6, faces 1.5 (LW / 2).
    struct Case {
        std::int32_t stepOption;
        std::int32_t heightOption;
        double footingTop;
    };
    const Case cases[] = {
        {0, 0, 1.25},  // 1.0 + 0.5 · 0.5
        {0, 1, 1.0},   // at 2.5
        {0, 2, 1.5},   // at 4.5
        {2, 0, 1.5},   // at 4.5
        {2, 1, 1.25},  // at 3.5
        {1, 0, 1.3},   // at 3.6: 1.0 + 0.6 · 0.5
        {1, 1, 1.0},   // at 2.1
        {1, 2, 1.5},   // at 5.1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stepOption << "/" << c.heightOption);
        Shaped s(SlopedStep(1.0), c.stepOption);
        PlaceWall(s.model, c.heightOption);
        CTarvoStructWall wall;
        s.model.GetStructWall(wall);
        EXPECT_DOUBLE_EQ(wall.m_dFootingTopLevel, c.footingTop);
        EXPECT_DOUBLE_EQ(wall.m_dHw, 6.0 - c.footingTop);
        EXPECT_DOUBLE_EQ(wall.m_dHW, 4.5);
        EXPECT_NEAR(wall.m_dThicknessDifference, 0.3, 1e-12);  // BS + BP - BW
        EXPECT_DOUBLE_EQ(wall.m_dBW, 2.0);
    }
}

TEST(AbutmentFootingGeometry, AnEnteredWallHeightSurvivesEveryUpdate) {
    Shaped s(SlopedStep(1.0));
    PlaceWall(s.model, 3);
    CTarvoStructWall wall;
    s.model.GetStructWall(wall);
    wall.m_dHw = 4.2;
    s.model.SetStructWall(wall);
    s.model.SetFootingShape(TwoSteps());
    s.model.SetWallOffsets({0.7, 0.0});
    SetStep(s.model, 2, 1);
    s.model.GetStructWall(wall);
    EXPECT_EQ(wall.m_dHw, 4.2);
    EXPECT_DOUBLE_EQ(wall.m_dFootingTopLevel, 1.8);
}

TEST(AbutmentFootingGeometry, SettingTheWallAloneLeavesItsDerivedValuesUntilTheNextUpdate) {
    Shaped s(SlopedStep(1.0));
    PlaceWall(s.model, 1);
    CTarvoStructWall wall;
    s.model.GetStructWall(wall);
    wall.m_dH = 7.0;
    wall.m_dH1 = 1.0;
    wall.m_dH2 = 2.0;
    s.model.SetStructWall(wall);
    s.model.GetStructWall(wall);
    EXPECT_DOUBLE_EQ(wall.m_dHW, 4.5);
    EXPECT_DOUBLE_EQ(wall.m_dHw, 5.0);
    // A constant thickness then takes BW = BS + BP and drops the thickness change.
    CTarvoBodyOption options;
    s.model.GetBodyOption(options);
    options.m_nWallThickness = 0;
    s.model.SetBodyOption(options);
    s.model.GetStructWall(wall);
    EXPECT_DOUBLE_EQ(wall.m_dHW, 5.5);
    EXPECT_DOUBLE_EQ(wall.m_dBW, 2.3);
    EXPECT_EQ(wall.m_dThicknessDifference, 0.0);
    EXPECT_EQ(wall.m_dH1, 0.0);
    EXPECT_EQ(wall.m_dH2, 0.0);
    // Highest part: the footing top at 4 - 0.5 - 1.15 = 2.35, on the first flat.
    EXPECT_DOUBLE_EQ(wall.m_dHw, 6.0);
}

TEST(AbutmentFootingGeometry, OverhangsAndEdgeDistancesAreMeasuredFromTheWall) {
    // Plan 8.0 along the bridge axis, 6.0 across (step option 0); wall BW 2.0, LW 3.0 at X -0.5, Y 0.4.
    Shaped s(VerticalStep());
    PlaceWall(s.model, 1);
    EXPECT_DOUBLE_EQ(s.model.GetFootingOverhang(0), 2.5);  // 4 - 0.5 - 1
    EXPECT_DOUBLE_EQ(s.model.GetFootingOverhang(1), 1.1);  // 3 - 0.4 - 1.5
    EXPECT_DOUBLE_EQ(s.model.GetFootingOverhang(2), 3.5);  // 4 + 0.5 - 1
    EXPECT_DOUBLE_EQ(s.model.GetFootingOverhang(3), 1.9);  // 3 + 0.4 - 1.5
    EXPECT_DOUBLE_EQ(s.model.GetFootingOverhang(9), 2.5);  // another side: the start side
    EXPECT_DOUBLE_EQ(s.model.GetWallToEdgeDistance(0, -1.0), 2.5);  // 3.5 less BW / 2
    EXPECT_DOUBLE_EQ(s.model.GetWallToEdgeDistance(1, 0.3), 4.2);   // 4.5 - 0.3
    EXPECT_DOUBLE_EQ(s.model.GetWallToEdgeDistance(1, -1.0), 3.5);
    EXPECT_DOUBLE_EQ(s.model.GetWallToEdgeDistance(2, -1.0), 1.1);  // 2.6 less LW / 2
    EXPECT_DOUBLE_EQ(s.model.GetWallToEdgeDistance(3, 0.0), 3.4);
    EXPECT_DOUBLE_EQ(s.model.GetWallToEdgeDistance(7, 0.0), 3.5);   // another section: A-A
    EXPECT_DOUBLE_EQ(s.model.GetWallCentreOffset(0), 3.5);          // 8 / 2 - 0.5
    EXPECT_DOUBLE_EQ(s.model.GetWallCentreOffset(1), -0.4);         // across: -Y
    // Stepping across the bridge axis the plan turns: 6.0 along, 8.0 across.
    SetStep(s.model, 1, 0);
    EXPECT_DOUBLE_EQ(s.model.GetFootingOverhang(2), 2.5);  // 3 + 0.5 - 1
    EXPECT_DOUBLE_EQ(s.model.GetFootingOverhang(1), 2.1);  // 4 - 0.4 - 1.5
    EXPECT_DOUBLE_EQ(s.model.GetWallCentreOffset(0), -0.5);
    EXPECT_DOUBLE_EQ(s.model.GetWallCentreOffset(1), 3.6);  // 8 / 2 - 0.4
    SetStep(s.model, 3, 0);
    EXPECT_DOUBLE_EQ(s.model.GetWallCentreOffset(1), -4.4);  // -8 / 2 - 0.4
}

TEST(AbutmentFootingGeometry, OptionIntsOutsideTheirRangesTakeTheFallbacks) {
    // As a damaged document could hold them: step count 5 is two steps, step position 9 steps
    // across the bridge axis, wall-height option 9 keeps the wall height as entered, soil range 7
    // considers what reaches the far edge.
    Shaped s(TwoSteps(), 9, 5);
    EXPECT_EQ(s.model.GetStepCountOption(), 1);
    EXPECT_DOUBLE_EQ(s.model.GetFootingDepthAt(5.0, 0), 1.9);
    EXPECT_EQ(s.model.GetStepDirection(), 1);
    PlaceWall(s.model, 9);
    CTarvoStructWall wall;
    s.model.GetStructWall(wall);
    EXPECT_EQ(wall.m_dHw, 0.0);
    EXPECT_EQ(wall.m_dFootingTopLevel, 6.0);
    SoilOnFootingBlock soil;
    s.model.GetSoilOnFooting(soil);
    soil.m_dHd = 2.5;
    soil.m_nRange = 7;
    s.model.SetSoilOnFooting(soil);
    s.model.BuildSoilOutline();
    CTarvoACalc::SoilOutline outline;
    s.model.GetSoilOutline(outline);
    EXPECT_EQ(outline.m_segments[0].m_nFlag, 1);
    EXPECT_EQ(outline.m_segments[0].m_dXEnd, 8.0);
}

// --- The soil on the footing and its outline ---

double DegreesOfSlope(double tangent) { return std::atan(tangent) / kRadiansPerDegree; }

void SetSoil(CTarvoACalc& model, double hd, double thetaD, std::int32_t range) {
    SoilOnFootingBlock soil;
    model.GetSoilOnFooting(soil);
    soil.m_nShape = 1;
    soil.m_dHd = hd;
    soil.m_dThetaD = thetaD;
    soil.m_nRange = range;
    model.SetSoilOnFooting(soil);
    model.SetSoilOutlineMode(0);
}

void ExpectSegment(const SoilSegment& segment, std::int32_t flag, double x1, double y1, double x2, double y2) {
    EXPECT_EQ(segment.m_nFlag, flag);
    EXPECT_NEAR(segment.m_dXStart, x1, 1e-9);
    EXPECT_NEAR(segment.m_dYStart, y1, 1e-9);
    EXPECT_NEAR(segment.m_dXEnd, x2, 1e-9);
    EXPECT_NEAR(segment.m_dYEnd, y2, 1e-9);
}

CTarvoACalc::SoilOutline Outline(CTarvoACalc& model) {
    model.BuildSoilOutline();
    CTarvoACalc::SoilOutline outline;
    model.GetSoilOutline(outline);
    EXPECT_EQ(outline.m_nValid, 1);
    return outline;
}

TEST(AbutmentSoilOutline, NoSoilAndFullCover) {
    // The wall centre at 4.0 on VerticalStep(): a level surface at 0 buries nothing; at 2.0 it
    // covers the whole footing, one segment from (0, 2) to (8, 2), considered whatever the range.
    for (std::int32_t range : {0, 1, 2}) {
        SCOPED_TRACE(range);
        Shaped s(VerticalStep());
        SetSoil(s.model, 0.0, 0.0, range);
        for (const SoilSegment& segment : Outline(s.model).m_segments) ExpectSegment(segment, 0, 0, 0, 0, 0);
        SetSoil(s.model, 2.0, 0.0, range);
        const CTarvoACalc::SoilOutline outline = Outline(s.model);
        ExpectSegment(outline.m_segments[0], 1, 0.0, 2.0, 8.0, 2.0);
        for (int i = 1; i < 4; ++i) ExpectSegment(outline.m_segments[i], 0, 0, 0, 0, 0);
    }
}

TEST(AbutmentSoilOutline, SegmentsStartingBeyondTheOriginAreConsideredByRange) {
    // Surface 1.2 at the wall centre (4.0), rising 1 in 10: S(x) = 0.8 + 0.1 x. On VerticalStep()
    // it rises above the first flat (1.0) at 2.0 and ends at the vertical rise (3.0, 1.1); it rises
    // above the upper flat (1.5) at 7.0 and reaches the far edge at (8.0, 1.6).
    struct Case {
        std::int32_t range;
        std::int32_t first;   // ends before the far edge: only "全て考慮"
        std::int32_t second;  // reaches the far edge: not "つま先側考慮"
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{2, 1, 1}}) {
        SCOPED_TRACE(c.range);
        Shaped s(VerticalStep());
        SetSoil(s.model, 1.2, DegreesOfSlope(0.1), c.range);
        const CTarvoACalc::SoilOutline outline = Outline(s.model);
        ExpectSegment(outline.m_segments[0], c.first, 2.0, 1.0, 3.0, 1.1);
        ExpectSegment(outline.m_segments[1], c.second, 7.0, 1.5, 8.0, 1.6);
        ExpectSegment(outline.m_segments[2], 0, 0, 0, 0, 0);
        ExpectSegment(outline.m_segments[3], 0, 0, 0, 0, 0);
    }
}

TEST(AbutmentSoilOutline, ASecondBuildWithoutAResetChangesNothing) {
    Shaped s(VerticalStep());
    SetSoil(s.model, 1.2, DegreesOfSlope(0.1), 2);
    const CTarvoACalc::SoilOutline first = Outline(s.model);
    SoilOnFootingBlock soil;
    s.model.GetSoilOnFooting(soil);
    soil.m_dHd = 3.0;
    s.model.SetSoilOnFooting(soil);  // keeps the outline valid
    EXPECT_EQ(Outline(s.model).m_segments, first.m_segments);
    EXPECT_DOUBLE_EQ(s.model.GetSurchargeSurfaceHeight(4.0), 3.0);
    s.model.SetSoilOutlineMode(0);
    EXPECT_NE(Outline(s.model).m_segments, first.m_segments);
}

TEST(AbutmentSoilOutline, ASurfaceFallingBelowTheFootingEndsWhereItMeetsTheUpperFace) {
    // SlopedStep(2.0): corners (0, 1.0), (3, 1.0), (5, 1.5), (8, 1.5); wall centre 4.0.
    Shaped s(SlopedStep(2.0));
    // First a rising surface S = 0.8 + 0.1 x: above the first flat from 2.0; it leaves the slope
    // (y = 1.0 + 0.25 (x - 3)) at x = 0.55 / 0.15 = 3.6667; above the upper flat from 7.0.
    SetSoil(s.model, 1.2, DegreesOfSlope(0.1), 2);
    CTarvoACalc::SoilOutline outline = Outline(s.model);
    ExpectSegment(outline.m_segments[0], 1, 2.0, 1.0, 0.55 / 0.15, 0.8 + 0.055 / 0.15);
    ExpectSegment(outline.m_segments[1], 1, 7.0, 1.5, 8.0, 1.6);
    // Then a falling one, S = 2.1 - 0.1 x: over the whole footing from the origin to the upper
    // flat, below it from 6.0 on. The segment ends at (6.0, 1.5); nothing of the outline before stays.
    SetSoil(s.model, 1.7, -DegreesOfSlope(0.1), 2);
    outline = Outline(s.model);
    ExpectSegment(outline.m_segments[0], 1, 0.0, 2.1, 6.0, 1.5);
    for (int i = 1; i < 4; ++i) ExpectSegment(outline.m_segments[i], 0, 0, 0, 0, 0);
}

TEST(AbutmentSoilOutline, TheSurfaceIsMeasuredFromTheWallCentreOnTheProfile) {
    // Stepping at the end side the profile runs from the end edge: with X 0.5 the wall centre lies
    // 4 - 0.5 = 3.5 from it.
    Shaped s(VerticalStep(), 2);
    s.model.SetWallOffsets({0.5, 0.0});
    SetSoil(s.model, 1.2, DegreesOfSlope(0.1), 2);
    EXPECT_DOUBLE_EQ(s.model.GetSurchargeSurfaceHeight(3.5), 1.2);
    EXPECT_NEAR(s.model.GetSurchargeSurfaceHeight(0.0), 0.85, 1e-12);
}

}  // namespace
}  // namespace abutment
