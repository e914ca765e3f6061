// The earth pressure on the abutment back and the step back: the diagrams of one face and the
// backs of the small abutments against tools/abutment_calc/earth_pressure.py, the step faces of a
// footing stepping across the bridge axis, the step back with the water below, above and within
// its face, the entered pressures, the passive limitation, and the decision table of the
// active/passive rules.

#include "abutment/calc/earth/back_earth_pressure.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/earth/step_face_segments.h"
#include "abutment/calc/support/small_abutments.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/earth_pressure_diagram.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace abutment::calc::back_pressure_tests {
namespace {

using test::EditionGuard;
using test::MakeSmallAbutment;

struct Forces {
    double V, H, Mv, Mh;
};

void ExpectForces(const CForceList& out, const Forces& e) {
    EXPECT_NEAR(out.m_dV, e.V, 1e-9) << "the vertical force V (its sign: active down, passive up)";
    EXPECT_NEAR(out.m_dH, e.H, 1e-9) << "the horizontal force H (its sign follows the abutment's side)";
    EXPECT_NEAR(out.m_dMx, e.Mv, 1e-9) << "the moment of V (its lever, its sign)";
    EXPECT_NEAR(out.m_dMy, e.Mh, 1e-9) << "the moment of H (its height, its sign)";
}

TEST(EpTrapezoid, ActsAtTheCentroidOfItsPart) {
    // Uniform: half the height; a triangle with zero top: a third; a trapezoid by its centroid.
    const EpTrapezoidPart uniform = CalcEpTrapezoidPart(10.0, 10.0, 4.0, 0.0);
    EXPECT_DOUBLE_EQ(uniform.force, 40.0);
    EXPECT_DOUBLE_EQ(uniform.level, 2.0);
    const EpTrapezoidPart triangle = CalcEpTrapezoidPart(0.0, 10.0, 3.0, 1.0);
    EXPECT_DOUBLE_EQ(triangle.force, 15.0);
    EXPECT_DOUBLE_EQ(triangle.level, 2.0);
    const EpTrapezoidPart trapezoid = CalcEpTrapezoidPart(10.0, 20.0, 3.0, 0.5);
    EXPECT_DOUBLE_EQ(trapezoid.force, 45.0);
    EXPECT_DOUBLE_EQ(trapezoid.level, 1.833);
    // No pressure: the lower edge, nothing divided by zero.
    EXPECT_DOUBLE_EQ(CalcEpTrapezoidPart(0.0, 0.0, 3.0, 0.5).level, 0.5);
}

EpFace Face(double k, double c, double q, double h, double zw, double delta, double b, double x) {
    EpFace f;
    f.k = k;
    f.gamma = 18.0;
    f.gammaSub = 9.0;
    f.c = c;
    f.q = q;
    f.h = h;
    f.zw = zw;
    f.delta = delta;
    f.b = b;
    f.x = x;
    return f;
}

struct DiagramCase {
    const char* name;
    EpFace face;
    double z0;  // -1: not asked
    Forces forces;
};

std::ostream& operator<<(std::ostream& os, const DiagramCase& c) { return os << c.name; }

class EpBlockPressure : public ::testing::TestWithParam<DiagramCase> {};

TEST_P(EpBlockPressure, IntegratesTheDiagramAsWorkedByHand) {
    ASSERT_TRUE(IsSI());
    const DiagramCase& c = GetParam();
    CForceList out;
    AddEpBlockPressure(c.face, out);
    ExpectForces(out, c.forces);
    if (c.z0 >= 0.0) {
        double z0 = -1.0;
        ASSERT_TRUE(EpZeroPressureDepth(c.face, z0));
        EXPECT_DOUBLE_EQ(z0, c.z0);
    }
}

// Cases A, B and C of the script.
INSTANTIATE_TEST_SUITE_P(
    Table, EpBlockPressure,
    ::testing::Values(
        // Cohesion: the pressure starts at z0 = (2c√K − Kq)/(γK) = 1.473 and acts at a third.
        DiagramCase{"cohesion", Face(0.3, 10.0, 10.0, 5.0, -1.0, 0.0, 1.0, 0.0), 1.473, {0.0, 33.6, 0.0, 39.5}},
        // Water within the face: two trapezoids, γ′ below the water level; δ 15°, b 4, x 2.
        DiagramCase{"water", Face(0.3, 0.0, 10.0, 5.0, 2.0, 15.0, 4.0, 2.0), 0.0, {79.8, 297.9, 159.6, 565.6}},
        // No pressure down to the water level: it starts at 3.056 with γ′ below.
        DiagramCase{"below water", Face(0.3, 10.0, 0.0, 5.0, 4.0, 0.0, 1.0, 0.0), 3.056, {0.0, 5.1, 0.0, 3.3}},
        // Pressure starting below the face, zero coefficient, zero width: nothing.
        DiagramCase{"z0 below the face", Face(0.3, 40.0, 0.0, 5.0, -1.0, 0.0, 1.0, 0.0), -1.0, {0, 0, 0, 0}},
        DiagramCase{"zero coefficient", Face(0.0, 10.0, 10.0, 5.0, -1.0, 0.0, 1.0, 0.0), -1.0, {0, 0, 0, 0}},
        DiagramCase{"zero width", Face(0.3, 0.0, 10.0, 5.0, -1.0, 0.0, 0.0, 0.0), -1.0, {0, 0, 0, 0}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(EpBlockPressure, ZeroCoefficientGivesNoZeroPressureDepth) {
    double z0 = 0.0;
    EXPECT_FALSE(EpZeroPressureDepth(Face(0.0, 10.0, 10.0, 5.0, -1.0, 0.0, 1.0, 0.0), z0));
    EpFace noWeight = Face(0.3, 10.0, 10.0, 5.0, -1.0, 0.0, 1.0, 0.0);
    noWeight.gamma = 0.0;
    EXPECT_FALSE(EpZeroPressureDepth(noWeight, z0));
}

TEST(EpDiagramReport, NamesTheKindAndTheIntensitiesAtTopWaterAndBottom) {
    struct Row {
        const char* name;
        EpFace face;
        int kind;
        double start, water, pTop, pWater, pBottom;
    };
    EpFace sloped = Face(0.3, 0.0, 10.0, 3.0, -1.0, 0.0, 2.0, 0.0);
    sloped.slope = 1.0;
    EpFace slopedWet = sloped;
    slopedWet.zw = 0.5;
    // Cases A, B, C, H, F and G of the script; D-like entered coefficients are a trapezoid (2).
    for (const Row& row : {
             Row{"cohesion: a triangle from z0", Face(0.3, 10.0, 10.0, 5.0, -1.0, 0.0, 1.0, 0.0), 1, 1.473, -1.0, 0.0,
                 0.0, 19.05},
             Row{"water within: two trapezoids", Face(0.3, 0.0, 10.0, 5.0, 2.0, 15.0, 4.0, 2.0), 4, 0.0, 3.0, 3.0, 19.2,
                 24.6},
             Row{"below the water: a triangle", Face(0.3, 10.0, 0.0, 5.0, 4.0, 0.0, 1.0, 0.0), 1, 3.056, -1.0, 0.0, 0.0,
                 5.25},
             Row{"z0 above the water", Face(0.3, 10.0, 0.0, 5.0, 2.0, 0.0, 1.0, 0.0), 3, 2.029, 3.0, 0.0, 5.24, 10.64},
             Row{"no water: a trapezoid", Face(0.3, 0.0, 10.0, 5.0, -1.0, 0.0, 1.0, 0.0), 2, 0.0, -1.0, 3.0, 0.0, 30.0},
             Row{"nothing", Face(0.3, 0.0, 10.0, 5.0, -1.0, 0.0, 0.0, 0.0), 0, 0.0, -1.0, 0.0, 0.0, 0.0},
             Row{"sloped, one layer", sloped, 2, 2.0, -1.0, 13.8, 0.0, 19.2},
             Row{"sloped, two layers", slopedWet, 4, 2.0, 2.5, 13.8, 16.5, 17.85},
         }) {
        SCOPED_TRACE(row.name);
        EpDiagramReport report;
        report.kind = -1;
        CForceList out;
        if (row.face.slope > 0.0) AddEpLayerPressure(row.face, out, &report);
        else AddEpBlockPressure(row.face, out, &report);
        EXPECT_EQ(report.kind, row.kind);
        EXPECT_NEAR(report.startDepth, row.start, 1e-9);
        EXPECT_NEAR(report.waterDepth, row.water, 1e-9);
        EXPECT_NEAR(report.pTop, row.pTop, 1e-9);
        EXPECT_NEAR(report.pWater, row.pWater, 1e-9);
        EXPECT_NEAR(report.pBottom, row.pBottom, 1e-9);
        EXPECT_EQ(report.parts.size(), static_cast<std::size_t>(row.kind >= 3 ? 2 : (row.kind == 0 ? 0 : 1)));
    }
}

TEST(EpBlockPressureSplit, EnteredCoefficientsStartAtTheTop) {
    // Case D: Kh 0.3, Kv 0.1, q 10, h 5, b 2, x 3; the cohesion is not used.
    EpFace face = Face(0.0, 25.0, 10.0, 5.0, -1.0, 0.0, 2.0, 3.0);
    face.kh = 0.3;
    face.kv = 0.1;
    CForceList out;
    AddEpBlockForces(face, out, 1);
    ExpectForces(out, {55.0, 165.0, 165.0, 300.0});
}

TEST(SteppedEpBlock, IntegratesTheNarrowingSlopedPart) {
    // Cases F and G of the script: K 0.3, q 10, h 3 whose lowest 1.0 narrows from b 2 to 0.
    EpFace face = Face(0.3, 0.0, 10.0, 3.0, -1.0, 0.0, 2.0, 0.0);
    face.slope = 1.0;
    CForceList dry;
    AddSteppedEpBlock(face, dry, 0);
    ExpectForces(dry, {0.0, 15.6, 0.0, 10.1});
    face.zw = 0.5;  // the water level within the sloped part, where the width is 1.0
    CForceList wet;
    AddSteppedEpBlock(face, wet, 0);
    ExpectForces(wet, {0.0, 15.5, 0.0, 10.1});
    // No slope height: nothing to narrow, nothing divided by zero.
    face.slope = 0.0;
    CForceList none;
    AddSteppedEpBlock(face, none, 0);
    ExpectForces(none, {0, 0, 0, 0});
}

TEST(EpTrapezoidResultant, UniformAndTriangularLayers) {
    EpFace face;
    face.x = 2.0;
    CForceList out;
    // A uniform layer acts at half its height; a width narrowing to 0 at its bottom at two thirds.
    EXPECT_DOUBLE_EQ(EpTrapezoidResultant(face, {1.0, 2.0, 3.0, 3.0, 10.0, 10.0}, out, 1, 0), 60.0);
    EXPECT_DOUBLE_EQ(out.m_dMy, 120.0);
    CForceList narrowing;
    EXPECT_DOUBLE_EQ(EpTrapezoidResultant(face, {0.0, 3.0, 2.0, 0.0, 10.0, 10.0}, narrowing, 1, 0), 30.0);
    EXPECT_DOUBLE_EQ(narrowing.m_dMy, 60.0);
    CForceList vertical;
    EpTrapezoidResultant(face, {0.0, 3.0, 2.0, 0.0, 10.0, 10.0}, vertical, 1, 1);
    ExpectForces(vertical, {30.0, 0.0, 60.0, 0.0});
}

// --- The backs of the small abutments ---

TEST(BackEarthPressure, Level1TakesTheOrdinaryWaterFlagInSeismicCasesToo) {
    // Case E of the script: the start-side abutment stepping toward its back (the pressure runs down
    // to the underside over the wall height 7.0), b = LW 4.0, entered Kh 0.3, a seismic case
    // without seismic surcharge; the start side turns H and Mh negative.
    auto model = MakeSmallAbutment({1, 0, false, 0});
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
    model->GetUnitWeights(weights);
    weights[CTarvoACalc::kWeightBackfill] = 18.0;
    weights[CTarvoACalc::kWeightBackfill + 1] = 9.0;
    model->SetUnitWeights(weights);
    CEarthPressInfo& record = *model->GetEarthPressRecord(0);
    record.m_nInputMethod = 2;
    record.m_dKH = {0.3, 0.3};
    record.m_dKV = {0.0, 0.0};
    record.m_dQSeismic = 0.0;
    record.m_bWaterOrdinary = 1;
    record.m_bWaterSeismic = 0;
    CForceList level1;
    CalcBackEarthPressure(*model, 0, 1, 1, 3, 1, 3.0, level1, 1, 0, 1);
    ExpectForces(level1, {0.0, -480.6, 0.0, -1186.1});
    // Level 2 (the level-1 record, option 0) asks the seismic flag, which is off: no water.
    CForceList level2;
    CalcBackEarthPressure(*model, 0, 1, 1, 3, 0, 3.0, level2, 1, 0, 1);
    ExpectForces(level2, {0.0, -529.2, 0.0, -1234.6});
}

TEST(EnteredEarthPressure, IsTheEnteredForceTimesTheLoadingWidth) {
    auto model = MakeSmallAbutment({1, 0, false, 0});
    CEarthPressInfo& back = *model->GetEarthPressRecord(0);
    back.m_nInputMethod = 1;
    back.m_input[1].m_dPv[1] = 5.0;
    back.m_input[1].m_dPh[1] = 20.0;
    back.m_input[1].m_dY[1] = 2.5;
    CForceList out;
    // Abutment back: b = LW 4.0 -> V 20, H 80, Mh 80·2.5 = 200, whatever the water level. The step
    // lies under the back (start side, "起点方向"): V acts at the footing's low end, lever 0, as the
    // computed pressure's does; a start-side abutment turns H and Mh (the backfill pushes it toward
    // the end).
    CalcBackEarthPressure(*model, 0, 1, 1, 3, 1, 3.0, out, 1, 0, 1);
    ExpectForces(out, {20.0, -80.0, 0.0, -200.0});
    // Passive with entered pressures keeps the entered forces.
    CalcBackEarthPressure(*model, 1, 1, 1, 3, 1, 3.0, out, 1, 0, 1);
    ExpectForces(out, {20.0, -80.0, 0.0, -200.0});
    // The mirror, an end-side abutment stepping toward the end: the step under its back again, H and
    // Mh as entered; the end side turns Mv, which is 0 at that lever.
    auto mirror = MakeSmallAbutment({1, 1, false, 2});
    mirror->GetEarthPressRecord(0)->CopyFrom(back);
    CalcBackEarthPressure(*mirror, 0, 1, 1, 3, 1, 3.0, out, 1, 0, 1);
    ExpectForces(out, {20.0, 80.0, 0.0, 200.0});
    // Step at the front (start side, "終点方向"): the back lies at the far end, lever B = 6.0.
    auto front = MakeSmallAbutment({1, 0, false, 2});
    front->GetEarthPressRecord(0)->CopyFrom(back);
    CalcBackEarthPressure(*front, 0, 1, 1, 3, 1, 3.0, out, 1, 0, 1);
    ExpectForces(out, {20.0, -80.0, 120.0, -200.0});

    CEarthPressInfo& step = *model->GetEarthPressRecord(1);
    step.m_nInputMethod = 1;
    step.m_input[0].m_dPv[0] = 1.0;
    step.m_input[0].m_dPh[0] = 3.0;
    step.m_input[0].m_dY[0] = 0.4;
    // Step back: b = the footing width 7.0, lever B = 6.0.
    CalcBackEarthPressure(*model, 0, 0, 0, 3, 1, -1.0, out, 0, 0, 1);
    ExpectForces(out, {7.0, 21.0, 42.0, 8.4});
    // A point of action below the reference level: nothing.
    step.m_input[0].m_dY[0] = -0.1;
    CalcBackEarthPressure(*model, 0, 0, 0, 3, 1, -1.0, out, 0, 0, 1);
    ExpectForces(out, {0, 0, 0, 0});
}

// --- Step faces of the abutment back over a footing stepping across the bridge axis ---

struct FaceCase {
    const char* name;
    int steps, stepPosition, widthRule;
    std::vector<StepFaceSegment> faces;  // kind, length, bottom, depth, slope height (lever 3.5)
};

std::ostream& operator<<(std::ostream& os, const FaceCase& c) { return os << c.name; }

class StepFaces : public ::testing::TestWithParam<FaceCase> {};

TEST_P(StepFaces, CoverTheWallOverTheSteppedUnderside) {
    const FaceCase& c = GetParam();
    auto model = MakeSmallAbutment({c.steps, 0, false, c.stepPosition});
    model->GetEarthPressRecord(0)->m_nLoadWidthRule = c.widthRule;
    ASSERT_EQ(GetStepEarthPressSegmentCount(*model, 3, 1), static_cast<int>(c.faces.size()));
    for (std::size_t i = 0; i < c.faces.size(); ++i) {
        StepFaceSegment face;
        EXPECT_EQ(GetStepEarthPressSegment(*model, 3, 1, static_cast<int>(i), face), static_cast<int>(i));
        const StepFaceSegment& e = c.faces[i];
        EXPECT_EQ(face.kind, e.kind) << "face " << i;
        EXPECT_NEAR(face.length, e.length, 1e-9) << "face " << i;
        EXPECT_NEAR(face.bottom, e.bottom, 1e-9) << "face " << i;
        EXPECT_NEAR(face.depth, e.depth, 1e-9) << "face " << i;
        EXPECT_NEAR(face.slope, e.slope, 1e-9) << "face " << i;
        EXPECT_NEAR(face.lever, 3.5, 1e-9) << "face " << i;
    }
    // Past the last face: an empty face.
    StepFaceSegment beyond{1, 9.0, 9.0, 9.0, 9.0, 9.0};
    EXPECT_EQ(GetStepEarthPressSegment(*model, 3, 1, static_cast<int>(c.faces.size()), beyond),
              static_cast<int>(c.faces.size()));
    EXPECT_EQ(beyond.length, 0.0);
}

// "Step faces" of tools/abutment_calc/earth_pressure.py: the wall spans 0.5 .. 4.5 to the left and
// 1.5 .. 5.5 to the right; the one-step underside rises 0.5 over 4.5 .. 5.0, the two-step one 0.4
// over 4.0 .. 4.4 and 0.3 over 5.0 .. 5.3.
INSTANTIATE_TEST_SUITE_P(
    Table, StepFaces,
    ::testing::Values(
        FaceCase{"one step right", 1, 3, 0, {{0, 3.0, 0.0, 7.0, 0.0}, {1, 0.5, 0.0, 7.0, 0.5}, {0, 1.0, 0.5, 6.5, 0.0}}},
        // The wall ends where the rise begins: the rise and the flat after it lie outside it.
        FaceCase{"one step left", 1, 1, 0, {{0, 4.0, 0.0, 7.0, 0.0}}},
        FaceCase{"two steps right", 2, 3, 0,
                 {{0, 2.5, 0.0, 7.0, 0.0}, {1, 0.4, 0.0, 7.0, 0.4}, {0, 1.0, 0.4, 6.6, 0.0}, {1, 0.3, 0.4, 6.6, 0.3},
                  {0, 0.5, 0.7, 6.3, 0.0}}},
        // The wall ends on the first upper flat: the second rise and flat are empty.
        FaceCase{"two steps left", 2, 1, 0, {{0, 3.5, 0.0, 7.0, 0.0}, {1, 0.4, 0.0, 7.0, 0.4}, {0, 0.5, 0.4, 6.6, 0.0}}},
        // The footing width: the profile itself, the upper flat over the rise as well.
        FaceCase{"one step full width", 1, 1, 1,
                 {{0, 4.5, 0.0, 7.0, 0.0}, {1, 0.5, 0.0, 7.0, 0.5}, {0, 1.5, 0.5, 6.5, 0.0}}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(StepBackBlockGeometry, ClipsARiseTheWallStartsOnAndEmptiesAPartBeyondIt) {
    // Wall 1.5 .. 5.5 over a rise of 0.5 from t0 1.2 to 1.7: the rise from 1.5 (its bottom 0.3, its
    // slope height 0.2 over 0.2) and the upper flat from 1.5 to 5.5 at 0.5 (the script's last row).
    auto model = MakeSmallAbutment({1, 0, false, 3});
    StepFaceSegment rise;
    SetStepBackBlockGeometry(*model, 0, rise, 1.2, 1);
    EXPECT_EQ(rise.kind, 1);
    EXPECT_NEAR(rise.length, 0.2, 1e-9);
    EXPECT_NEAR(rise.bottom, 0.3, 1e-9);
    EXPECT_NEAR(rise.slope, 0.2, 1e-9);
    StepFaceSegment flat;
    SetStepBackBlockGeometry(*model, 1, flat, 1.2, 0);
    EXPECT_NEAR(flat.length, 4.0, 1e-9);
    EXPECT_NEAR(flat.bottom, 0.5, 1e-9);
    // A third flat on a one-step footing lies beyond the footing end (6.0) and the wall (4.5, to the
    // left): a negative length, emptied.
    auto left = MakeSmallAbutment({1, 0, false, 1});
    StepFaceSegment beyond{0, 9.0, 9.0, 9.0, 9.0, 9.0};
    SetStepBackBlockGeometry(*left, 2, beyond, 4.5, 0);
    EXPECT_EQ(beyond.length, 0.0);
    EXPECT_EQ(beyond.bottom, 0.0);
    EXPECT_EQ(beyond.slope, 0.0);
}

// φ 30°, soil-on-soil wall friction, level ground, no cohesion: at level 1 K 0.297 and δ 30° in the
// ordinary situation, K 0.452 and δ 15° in the seismic one (kh 0.2).
void SetComputedSoil(CEarthPressInfo& record) {
    record.m_nInputMethod = 0;
    record.m_nWallFrictionRule = 0;
    record.m_dPhi = 30.0;
    record.m_dC = 0.0;
    record.m_dAlpha = 0.0;
    record.m_dTheta = 0.0;
    record.m_dKh = {0.2, 0.0};
    record.m_dK = {};
}

void SetSoilWeights(CTarvoACalc& model) {
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
    model.GetUnitWeights(weights);
    weights[CTarvoACalc::kWeightBackfill] = 18.0;
    weights[CTarvoACalc::kWeightBackfill + 1] = 9.0;
    weights[CTarvoACalc::kWeightStepBackSoil] = 18.0;
    weights[CTarvoACalc::kWeightStepBackSoil + 1] = 9.0;
    model.SetUnitWeights(weights);
}

TEST(BackEarthPressure, OverTheStepFacesOfAFootingSteppingAcross) {
    // "Back over the step faces" of the script: one step to the right, K 0.297, δ 30°, no surcharge
    // (the case takes no overload), no water; the faces 3.0 wide flat, 0.5 wide rise, 1.0 wide flat;
    // the start side turns H and Mh negative.
    auto model = MakeSmallAbutment({1, 0, false, 3});
    EditionGuard edition(3);
    SetSoilWeights(*model);
    SetComputedSoil(*model->GetEarthPressRecord(0));
    CForceList out;
    CalcBackEarthPressure(*model, 0, 0, 0, 3, 1, -1.0, out, 1, 0, 0);
    ExpectForces(out, {255.3, -442.0, 893.1, -1056.1});
    // The rise alone, through the one-face routine: a slope.
    CForceList rise;
    EXPECT_EQ(CalcWallEarthPressure(*model, 0, 0, 0, 1, 3, 1, -1.0, rise, kEpBothPasses, 1,
                                    model->GetEarthPressRecord(0)),
              1);
    ExpectForces(rise, {2.3, 3.9, 7.9, 1.3});
    EXPECT_DOUBLE_EQ(GetKeptLoadingWidth(*model->GetEarthPressRecord(0)), 4.0);
}

// The ordinary face computes its coefficient without seismic angle, but the record keeps the
// backfill's kh 0.2: the report prints it, and the record's next refresh computes the seismic
// passive coefficient with it. By Mononobe-Okabe, φ 30°, δ 0 (soil on concrete, seismic), θ0 =
// atan 0.2 = 11.31°: KEP = cos²(30 − 11.31)/(cos 11.31 · cos(−11.31) · (1 − √(sin 30 · sin 18.69 /
// cos 11.31))²) = 0.8971 / (0.9615 · (1 − 0.4043)²) = 2.629; with the slot left at 0 it would be
// Coulomb's KP = (1 + sin 30)/(1 − sin 30) = 3.000.
TEST(BackEarthPressure, AnOrdinaryFaceLeavesTheRecordItsSeismicCoefficient) {
    auto model = MakeSmallAbutment({1, 0, false, 0});
    EditionGuard edition(3);
    SetSoilWeights(*model);
    CEarthPressInfo& record = *model->GetEarthPressRecord(0);
    SetComputedSoil(record);
    record.m_nWallFrictionRule = 1;
    for (const int seismic : {1, 0}) {
        CForceList out;
        CalcBackEarthPressure(*model, 0, seismic, 0, 3, 1, -1.0, out, 1, 0, 1);
        EXPECT_DOUBLE_EQ(record.m_dKh[0], 0.2) << "after the face of seismic " << seismic;
    }
    ASSERT_EQ(record.CalcCoefficient(1, 1, 0, 1, 1), 1);
    EXPECT_NEAR(record.GetCoefficient(CEarthPressInfo::kKEP, 0), 2.629, 1e-9);
}

// The abutment back of the stability (start side, one step toward the start or the end) with
// entered coefficients kh 0.3, kv 0.1, backfill γ 18, no surcharge, no water, loading width 4.0, wall
// Entered coefficients Kh 0.3, Kv 0.1, γ 18, no surcharge, over the wall's LW 4.0. The step under the
// back ("起点方向" for the start side): the face runs 7.0 down to the footing underside. The step at
// the front ("終点方向"): the back stands on the raised heel, HB1 0.5 above the underside, as a
// computed pressure's face does: h = 6.5, bottom level 0.5. The backfill rises at the back by the
// heel's overhang m = 1.4 times tan α: at α 20° 1.4·0.36397 = 0.510 (m·sin α would give 0.479).
//   h 7.0:   kh·γ·h = 37.80, kv·γ·h = 12.60; H = ½·37.80·7·4 = 529.2, V = 176.4, Mh = 529.2·2.333 = 1234.6
//   h 7.51:  40.55, 13.52; H 609.1, V 203.1 (50.77·4 = 203.08), Mh 152.27·2.503·4 = 1524.5
//   h 6.5:   35.10, 11.70; P = 114.08 and 38.03 per metre: H 456.3, V 152.1, y 0.5 + 6.5/3 = 2.667,
//            Mh 114.08·2.667·4 = 1217.0, Mv 6·38.03·4 = 912.7
//   h 7.01:  37.85, 12.62; P = 132.66 and 44.23: H 530.6, V 176.9, y 0.5 + 7.01/3 = 2.837,
//            Mh 132.66·2.837·4 = 1505.4, Mv 6·44.23·4 = 1061.5
// H and Mh negative on the start side. The vertical component acts on the back face: lever 0 from
// the back edge when the step lies under the back, the footing length 6.0 otherwise. Passive, the
// vertical component and its moment turn over; H and Mh keep their direction.
TEST(BackEarthPressure, TheStabilityBackByHandOverStepPositionSlopeAndState) {
    const struct {
        const char* name;
        int stepPosition;
        double alpha;
        int state;
        Forces forces;
    } cases[] = {
        {"step under the back, level backfill, active", 0, 0.0, 0, {176.4, -529.2, 0.0, -1234.6}},
        {"step under the back, level backfill, passive", 0, 0.0, 1, {-176.4, -529.2, 0.0, -1234.6}},
        {"step at the front, level backfill, active", 2, 0.0, 0, {152.1, -456.3, 912.7, -1217.0}},
        {"step at the front, level backfill, passive", 2, 0.0, 1, {-152.1, -456.3, -912.7, -1217.0}},
        {"step at the front, backfill at 20 degrees, active", 2, 20.0, 0, {176.9, -530.6, 1061.5, -1505.4}},
        {"step under the back, backfill at 20 degrees, active", 0, 20.0, 0, {203.1, -609.1, 0.0, -1524.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment({1, 0, false, c.stepPosition});
        CEarthPressInfo& record = *model->GetEarthPressRecord(0);
        record.m_nInputMethod = 2;
        record.m_dKH = {0.3, 0.5};
        record.m_dKV = {0.1, 0.2};
        record.m_dQ = record.m_dQSeismic = 0.0;
        record.m_bWaterOrdinary = record.m_bWaterSeismic = 0;
        record.m_nLoadWidthRule = 0;
        record.m_dAlpha = c.alpha;
        EXPECT_NEAR(GetBackfillRiseAt(*model, c.alpha), c.alpha > 0.0 ? 0.510 : 0.0, 1e-9)
            << "the backfill's rise over the heel is not m·tan α";
        CForceList out;
        CalcBackEarthPressure(*model, c.state, 0, 0, 3, 1, -1.0, out, 1, 0, 0);
        EXPECT_NEAR(out.m_dV, c.forces.V, 1e-9) << "vertical component: its sign (active down, passive up), or h without the backfill's rise";
        EXPECT_NEAR(out.m_dH, c.forces.H, 1e-9)
            << "horizontal component: h without the sloped backfill's rise, or not ending at the raised heel as a computed face does";
        EXPECT_NEAR(out.m_dMx, c.forces.Mv, 1e-9) << "moment of the vertical component (its lever by the step position)";
        EXPECT_NEAR(out.m_dMy, c.forces.Mh, 1e-9);
    }
}

// --- The step back ---

struct StepBackCase {
    const char* name;
    int level1;
    int seismic;  // at level 2 the motion type (0 type I, 1 type II)
    double waterLevel;
    Forces forces;
};

std::ostream& operator<<(std::ostream& os, const StepBackCase& c) { return os << c.name; }

class StepBackEarthPressure : public ::testing::TestWithParam<StepBackCase> {};

TEST_P(StepBackEarthPressure, TakesTheWaterLevelAsWorkedByHand) {
    // The step back of a start-side abutment stepping toward its back: the face Ho 0.5 .. 2.0 over
    // the footing width 7.0, lever B 6.0, the record's own surcharge q 10 (seismic 0). Level 2 with
    // the separate level-2 records ("別途ﾚﾍﾞﾙ2用の土圧ﾃﾞｰﾀを用いる"): khcG 0.12 for type I, 0.24 for
    // type II, each motion type its own coefficient.
    const StepBackCase& c = GetParam();
    auto model = MakeSmallAbutment({1, 0, false, 0});
    EditionGuard edition(3);
    SetSoilWeights(*model);
    model->GetFootingOptionRecord().Set(kFootLevel2EarthPressure, kSeparateLevel2EarthPress);
    auto& level2 = model->GetHorizontEnduranceInfo().m_data[0];
    level2.SetValue(CHorizontEnduranceData::kKhcGRow, 0, 0.12);
    level2.SetValue(CHorizontEnduranceData::kKhcGRow, 1, 0.24);
    CEarthPressInfo& record = *model->GetEarthPressRecord(c.level1 != 0 ? 1 : 3);
    SetComputedSoil(record);
    record.m_dQ = 10.0;
    record.m_dQSeismic = 0.0;
    record.m_bWaterOrdinary = 1;
    record.m_blocks[0].m_dValue2 = 0.5;
    record.m_dH = 1.5;
    CForceList out;
    CalcBackEarthPressure(*model, 0, c.seismic, 0, 3, c.level1, c.waterLevel, out, 0, 0, 1);
    ExpectForces(out, c.forces);
    EXPECT_DOUBLE_EQ(GetKeptLoadingWidth(record), 7.0);
}

// "Step back" rows of the script.
INSTANTIATE_TEST_SUITE_P(
    Table, StepBackEarthPressure,
    ::testing::Values(StepBackCase{"water below the face", 1, 0, 0.3, {36.6, 63.5, 219.9, 70.2}},
                      StepBackCase{"water above the face", 1, 0, 3.0, {26.1, 45.2, 156.7, 52.0}},
                      StepBackCase{"water within the face", 1, 0, 1.2, {34.4, 59.5, 206.2, 67.4}},
                      StepBackCase{"seismic without water", 1, 1, -1.0, {16.6, 61.9, 99.5, 61.9}},
                      StepBackCase{"level 2 type I", 0, 0, -1.0, {14.1, 52.5, 84.4, 52.5}},
                      StepBackCase{"level 2 type II", 0, 1, -1.0, {18.0, 67.3, 108.3, 67.3}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(WallEarthPressure, EnteredCoefficientsTakeThePassesOfTheComponent) {
    // "Step back entered" of the script: Kh 0.3, Kv 0.1 over the face 0.5 .. 2.5, no surcharge.
    auto model = MakeSmallAbutment({1, 0, false, 0});
    SetSoilWeights(*model);
    CEarthPressInfo& record = *model->GetEarthPressRecord(1);
    record.m_nInputMethod = 2;
    record.m_dKH = {0.3, 0.3};
    record.m_dKV = {0.1, 0.1};
    record.m_bWaterOrdinary = 0;
    record.m_blocks[0].m_dValue2 = 0.5;
    record.m_dH = 2.0;
    const struct {
        int component;
        Forces forces;
    } rows[] = {{kEpBothPasses, {25.2, 75.6, 151.2, 88.2}},
                {kEpHorizontalPass, {0.0, 75.6, 0.0, 88.2}},
                {1, {25.2, 0.0, 151.2, 0.0}}};
    for (const auto& row : rows) {
        CForceList out;
        EXPECT_EQ(CalcWallEarthPressure(*model, 0, 0, 0, -1, 3, 1, -1.0, out, row.component, 1, nullptr), 0);
        SCOPED_TRACE(row.component);
        ExpectForces(out, row.forces);
    }
}

TEST(WallEarthPressure, KeepsTheCoefficientOfAnEarlierCaseOfTheRun) {
    auto model = MakeSmallAbutment({1, 0, false, 0});
    EditionGuard edition(3);
    SetSoilWeights(*model);
    CEarthPressInfo& record = *model->GetEarthPressRecord(1);
    SetComputedSoil(record);
    record.m_dH = 1.5;
    record.m_dK[CEarthPressInfo::kKA][0] = 0.4;
    CForceList out;
    // No earlier case of (active, ordinary, dry): recomputed.
    CalcWallEarthPressure(*model, 0, 0, 0, -1, 3, 1, -1.0, out, kEpBothPasses, 1, nullptr);
    EXPECT_NEAR(record.GetCoefficient(CEarthPressInfo::kKA, 0), 0.297, 1e-9);
    // With one, the coefficient stands; at level 2 it is always recomputed.
    record.m_dK[CEarthPressInfo::kKA][0] = 0.4;
    model->GetEarthPressTables().stepBack[0][0][0] = 1;
    CalcWallEarthPressure(*model, 0, 0, 0, -1, 3, 1, -1.0, out, kEpBothPasses, 1, nullptr);
    EXPECT_NEAR(record.GetCoefficient(CEarthPressInfo::kKA, 0), 0.4, 1e-9);
}

TEST(WallEarthPressure, Level2OnARecordOfLevel1TakesKhcGAndLeavesTheRecordItsOwn) {
    // Without separate level-2 records the abutment back's level-2 face reads the level-1 record:
    // type II computes K 0.492 from khcG 0.24 (the script), and the record keeps its kh 0.2.
    auto model = MakeSmallAbutment({1, 0, false, 0});
    EditionGuard edition(3);
    SetSoilWeights(*model);
    model->GetHorizontEnduranceInfo().m_data[0].SetValue(CHorizontEnduranceData::kKhcGRow, 1, 0.24);
    CEarthPressInfo& back = *model->GetEarthPressRecord(0);
    SetComputedSoil(back);
    CForceList out;
    CalcWallEarthPressure(*model, 0, 1, 0, -1, 3, 0, -1.0, out, kEpBothPasses, 1, &back);
    EXPECT_NEAR(back.GetCoefficient(CEarthPressInfo::kKEA, 0), 0.492, 1e-9);
    EXPECT_DOUBLE_EQ(back.m_dKh[0], 0.2);
    EXPECT_GT(out.m_dH, 0.0);
}

// --- Passive limitation ---

TEST(LimitPassiveEarthPressure, ScalesSoTheResistedForceJustReachesZero) {
    struct Row {
        const char* name;
        double givenMoment, pressureMoment, givenV, givenH, pressureV, pressureH;
        int withH;
        double factor;
    };
    const PassiveLimitRule abutment{0.0001, true};
    for (const Row& row : {
             Row{"moment", 100.0, -160.0, 0.0, 0.0, 10.0, 10.0, 1, 0.625},
             Row{"vertical", 0.0, 0.0, 50.0, 0.0, -200.0, 0.0, 1, 0.25},
             Row{"horizontal", 0.0, 0.0, 0.0, 30.0, 0.0, -40.0, 1, 0.75},
             Row{"horizontal unchecked", 0.0, 0.0, 0.0, 30.0, 0.0, -40.0, 0, 1.0},
             Row{"nothing to limit", 100.0, 50.0, 10.0, 10.0, 5.0, 5.0, 1, 1.0},
         }) {
        CForceList pressure;
        pressure.m_dV = row.pressureV;
        pressure.m_dH = row.pressureH;
        pressure.m_dMx = 8.0;
        pressure.m_dMy = 40.0;
        CForceList given;
        given.m_dV = row.givenV;
        given.m_dH = row.givenH;
        const double f = LimitPassiveEarthPressure(1.0, row.givenMoment, row.pressureMoment, pressure, given,
                                                   row.withH, abutment);
        EXPECT_DOUBLE_EQ(f, row.factor) << row.name;
        EXPECT_NEAR(pressure.m_dMy, RoundDesignValue(40.0 * row.factor, 1), 1e-9) << row.name;
        EXPECT_NEAR(pressure.m_dH, row.withH != 0 ? RoundDesignValue(row.pressureH * row.factor, 1) : row.pressureH,
                    1e-9)
            << row.name;
    }
}

// --- Which pressure acts, and how ---

// Entered pressures, so that the lists are known: the abutment back V 0, H 10 × LW 4.0 = 40 at 2.0
// (Mh 80); the step back H 5 × 7.0 = 35 at 1.0 (Mh 35). Given forces V 0, H 0 and the moment M.
struct DecisionCase {
    const char* name;
    int side;          // 0 start-side abutment, 1 end-side
    int stepPosition;  // 0 起点方向, 1 左側方向, 2 終点方向, 3 右側方向
    int direction;
    int ru, rs;
    double m;
    EarthPressDecision expected;  // back present, its state, step present, its state
    double backH;      // H of the abutment-back list afterwards (a limited passive pressure shrinks)
};

std::ostream& operator<<(std::ostream& os, const DecisionCase& c) { return os << c.name; }

class EarthPressureTerms : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(EarthPressureTerms, FollowTheActivePassiveRules) {
    const DecisionCase& c = GetParam();
    auto model = MakeSmallAbutment({1, c.side, false, c.stepPosition});
    CEarthPressInfo& back = *model->GetEarthPressRecord(0);
    back.m_nInputMethod = 1;
    back.m_nActivePassiveRule = c.ru;
    back.m_input[0].m_dPh[0] = 10.0;
    back.m_input[0].m_dY[0] = 2.0;
    CEarthPressInfo& step = *model->GetEarthPressRecord(1);
    step.m_nInputMethod = 1;
    step.m_nActivePassiveRule = c.rs;
    step.m_input[0].m_dPh[0] = 5.0;
    step.m_input[0].m_dY[0] = 1.0;
    CForceList given;
    given.m_dMy = c.m;
    CForceList u;
    CForceList s;
    const EarthPressDecision d = CalcEarthPressureTerms(*model, c.direction, 0, 0, 3, 1, -1.0, given, u, &s, 0, 1);
    EXPECT_EQ(d.abutmentPresent, c.expected.abutmentPresent);
    EXPECT_EQ(d.abutmentState, c.expected.abutmentState);
    EXPECT_EQ(d.stepPresent, c.expected.stepPresent);
    EXPECT_EQ(d.stepState, c.expected.stepState);
    EXPECT_NEAR(u.m_dH, c.backH, 1e-9);
}

// Hand values: Mo = M (V 0). The entered back takes the side's signs: a start-side abutment H −40,
// Mh −80 (Um = −80), an end-side one H 40, Mh 80 (Um = 80). Sm = s·35 (s +1 for options 0 and 1,
// −1 for 2 and 3). The back and the step push the abutment opposite ways: the step face lies at the
// front of the footing when the step lies on the back side.
INSTANTIATE_TEST_SUITE_P(
    Table, EarthPressureTerms,
    ::testing::Values(
        // Both backs along the axis (start side, step toward the start, s +1): W = Q = −45 + M.
        DecisionCase{"both always", 0, 0, 0, 1, 0, -200.0, {1, 0, 1, 0}, -40.0},
        DecisionCase{"both active only Q<=0 back", 0, 0, 0, 2, 0, -200.0, {1, 0, 0, 0}, -40.0},
        DecisionCase{"both active only Q>0 step", 0, 0, 0, 2, 0, 100.0, {0, 0, 1, 0}, -40.0},
        // RU 3: R = |−80 + M|, S0 = |M|, T = |M + 35|.
        DecisionCase{"both larger moment back", 0, 0, 0, 3, 0, 0.0, {1, 0, 0, 0}, -40.0},
        DecisionCase{"both larger moment step", 0, 0, 0, 3, 0, 200.0, {0, 0, 1, 0}, -40.0},
        // RU 0, start side: W = 55 > 0 turns the back passive; the moment Sm + Mo = 135 stays on its
        // side, the horizontal force limits it: the step's s·35 against the back's −40, f = 35/40.
        DecisionCase{"both decide back passive", 0, 0, 0, 0, 0, 100.0, {1, 1, 1, 0}, -35.0},
        // W = −245 <= 0 turns the step passive; the back stays active.
        DecisionCase{"both decide step passive", 0, 0, 0, 0, 0, -200.0, {1, 0, 1, 1}, -40.0},
        // End side stepping toward the end (s −1): W = 45 + M; W >= 0 turns the step passive.
        DecisionCase{"end side decide step passive", 1, 2, 0, 0, 0, 0.0, {1, 0, 1, 1}, 40.0},
        // W = −55 < 0 turns the back passive, limited by the horizontal force: the given H with the
        // step back's s·35 = −35 against the back's 40, f = 35/40.
        DecisionCase{"end side decide back passive", 1, 2, 0, 0, 0, -100.0, {1, 1, 1, 0}, 35.0},
        // Step across, left (s +1), the step direction: C = 35 + M, active when C >= 0.
        DecisionCase{"across step active", 0, 1, 1, 1, 2, 0.0, {0, 0, 1, 0}, 0.0},
        DecisionCase{"across step dropped", 0, 1, 1, 1, 2, -100.0, {0, 0, 0, 0}, 0.0},
        DecisionCase{"across step passive", 0, 1, 1, 1, 0, -100.0, {0, 0, 1, 1}, 0.0},
        DecisionCase{"across step larger moment", 0, 1, 1, 1, 3, 0.0, {0, 0, 1, 0}, 0.0},
        DecisionCase{"across step larger moment none", 0, 1, 1, 1, 3, -100.0, {0, 0, 0, 0}, 0.0},
        // Right (s −1): C = −35 + M, active when C <= 0.
        DecisionCase{"across right active", 0, 3, 1, 1, 2, 0.0, {0, 0, 1, 0}, 0.0},
        DecisionCase{"across right dropped", 0, 3, 1, 1, 2, 100.0, {0, 0, 0, 0}, 0.0},
        // Step across, the bridge axis: D = Mh + M (−80 + M on the start side, 80 + M on the end
        // side), active when D <= 0 for a start-side abutment, D >= 0 for an end-side one.
        DecisionCase{"across axis active", 0, 1, 0, 2, 1, -200.0, {1, 0, 0, 0}, -40.0},
        DecisionCase{"across axis dropped", 0, 1, 0, 2, 1, 200.0, {0, 0, 0, 0}, -40.0},
        DecisionCase{"across axis passive", 0, 1, 0, 0, 1, 200.0, {1, 1, 0, 0}, -40.0},
        DecisionCase{"across axis end side active", 1, 1, 0, 2, 1, 0.0, {1, 0, 0, 0}, 40.0},
        // No step pressure (start side, step toward the end, s −1): D = Um + Mo = −80 + M.
        DecisionCase{"no step pressure active", 0, 2, 0, 2, 1, -200.0, {1, 0, 0, 0}, -40.0},
        DecisionCase{"no step pressure dropped", 0, 2, 0, 2, 1, 200.0, {0, 0, 0, 0}, -40.0},
        DecisionCase{"no step pressure larger moment", 0, 2, 0, 3, 1, 0.0, {1, 0, 0, 0}, -40.0},
        // Passive where D = 120 > 0; an entered pressure is the same force either way, so nothing
        // it resists turns round and it stands whole.
        DecisionCase{"no step pressure passive", 0, 2, 0, 0, 1, 200.0, {1, 1, 0, 0}, -40.0},
        // Across the step direction in direction 1: nothing acts.
        DecisionCase{"direction across the step", 0, 0, 1, 1, 1, 0.0, {0, 0, 0, 0}, 0.0}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ' || ch == '<' || ch == '=' || ch == '>') ch = '_';
        return name;
    });

// The level-2 footing of a start-side abutment whose step lies under its back (起点方向, s +1),
// without level-2 records of its own: the abutment back alone decides, its lever 0. Entered pv 10,
// ph 10 kN/m at 2.0 over LW 4.0: V 40 at the low end (Mv 0), H −40, Mh −80 (start side). The moment
// its element adds about the centre of the 6.0 m footing is Mv + Mh + s·V·B/2 = 0 − 80 + 40·3.0 = +40;
// with the others' M, D = 40 + M, active when D <= 0. "主働土圧時のみ考慮する" keeps it only then.
// Decided by Mh − s·V·B/2 + M = −200 + M (the lever-B form), it stayed in where it turns the
// abutment toward its backfill (M 0 and 100) and the footing took a pressure that does not act.
TEST(EarthPressureDecision, TheLevel2BackOverTheStepDecidesByTheMomentItAddsAboutTheCentre) {
    const struct {
        double m;
        int present;
    } rows[] = {{-100.0, 1}, {-40.0, 1}, {0.0, 0}, {100.0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "M " << row.m);
        auto model = MakeSmallAbutment({1, 0, false, 0});
        model->GetFootingOptionRecord().Set(kFootLevel2EarthPressure, 0);
        ASSERT_FALSE(UsesStepEarthPressure(*model, 0));
        CEarthPressInfo& back = *model->GetEarthPressRecord(0);
        back.m_nInputMethod = 1;
        back.m_nActivePassiveRule = 2;
        back.m_input[0].m_dPv[0] = 10.0;
        back.m_input[0].m_dPh[0] = 10.0;
        back.m_input[0].m_dY[0] = 2.0;
        CForceList given;
        given.m_dMy = row.m;
        CForceList u;
        const EarthPressDecision d = CalcEarthPressureTerms(*model, 0, 0, 0, EarthPressMember::Footing, 0, -1.0,
                                                            given, u, nullptr, 0, 1);
        ASSERT_NEAR(u.m_dV, 40.0, 1e-9);
        ASSERT_NEAR(u.m_dMx, 0.0, 1e-9) << "the back's V acts at the low end over a step under the back";
        ASSERT_NEAR(u.m_dMy, -80.0, 1e-9);
        EXPECT_EQ(d.abutmentPresent, row.present)
            << "the back's pressure is decided by another moment than the one it adds about the footing centre "
               "(Mv + Mh + s·V·B/2 = +40, D = 40 + M)";
    }
}

// The wall's decision: its back pressure (entered, 10 kN/m² over the loading width 4.0: H 40, its
// moment 40 about the wall base) turns passive when the wall's own moment M pushes the wall into the
// backfill, that is when D = Mh − Mv + M = 40 + M < 0; with "主働のみ" it is then left out.
TEST(WallEarthPressureDecision, TurnsTheBackPressurePassiveWhenTheWallsMomentPushesIntoTheBackfill) {
    const struct {
        const char* name;
        int rule;
        double m;
        int present, state;
    } cases[] = {
        {"decide, D = 140", 0, 100.0, 1, 0},
        {"decide, D = 40", 0, 0.0, 1, 0},
        {"decide, D = 0", 0, -40.0, 1, 0},
        {"decide, D = -10", 0, -50.0, 1, 1},
        {"active only, D = 40", 2, 0.0, 1, 0},
        {"active only, D = -10", 2, -50.0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment({1, 0, false, 0});
        CEarthPressInfo& record = GetEarthPressInfo(*model, EarthPressMember::Wall, 1, 1);
        record.m_nInputMethod = 1;
        record.m_nActivePassiveRule = c.rule;
        record.m_input[0].m_dPh[0] = 10.0;
        record.m_input[0].m_dY[0] = 2.0;
        CForceList given;
        given.m_dMy = c.m;
        CForceList back;
        const EarthPressDecision d =
            CalcEarthPressureTerms(*model, 0, 0, 0, EarthPressMember::Wall, 1, -1.0, given, back, nullptr, 0, 1);
        EXPECT_NEAR(back.m_dMy - back.m_dMx, 40.0, 1e-9);
        EXPECT_EQ(d.abutmentPresent, c.present) << "the wall's active/passive test";
        EXPECT_EQ(d.abutmentState, c.state) << "the wall's active/passive test: passive only for D < 0";
    }
}

// The wall's decision under an inclined pressure, entered as the wall's force dialog stores it: ph
// 10 and pv 5 kN/m² at Y 2.0 over the loading width LW 4.0 (the small abutment's wall, BW 1.2, base
// at the footing top 1.0):
//   Ph = 10 × 4.0 = 40 kN, Mh = 40 × (2.0 − 1.0) = 40 kN·m; Pv = 5 × 4.0 = 20 kN,
//   Mv = 20 × BW/2 = 20 × 0.6 = 12 kN·m;  D = Mh − Mv + M = 28 + M.
// Where |28 + M| and |52 + M| lie on either side of the rule's limit, the decision flips when the
// vertical component's moment is added instead of taken off.
TEST(WallEarthPressureDecision, TakesTheVerticalComponentsMomentOffTheHorizontalOne) {
    const struct {
        const char* name;
        int rule;
        double m;
        int present, state;
    } cases[] = {
        // D = 28 − 40 = −12 < 0: passive (with Mv added, 52 − 40 = +12 would keep it active).
        {"decide, D = 28 - 40 = -12: passive", 0, -40.0, 1, 1},
        // D = 28 − 28 = 0: active.
        {"decide, D = 28 - 28 = 0: active", 0, -28.0, 1, 0},
        // "主働土圧時のみ考慮する": D = 28 − 30 = −2 < 0 leaves it out (with Mv added, +22 would keep it).
        {"active only, D = 28 - 30 = -2: left out", 2, -30.0, 0, 0},
        // "合計ﾓｰﾒﾝﾄが大となる場合": |D| = |28 − 25| = 3 ≤ |M| = 25: left out (with Mv added, 27 > 25).
        {"larger moment, |D| = 3 <= 25: left out", 3, -25.0, 0, 0},
        // |D| = |28 − 10| = 18 > 10: it acts.
        {"larger moment, |D| = 18 > 10: acts", 3, -10.0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment({1, 0, false, 0});
        CEarthPressInfo& record = GetEarthPressInfo(*model, EarthPressMember::Wall, 1, 1);
        record.m_nInputMethod = 1;
        record.m_nActivePassiveRule = c.rule;
        record.m_input[0].m_dPh[0] = 10.0;
        record.m_input[0].m_dPv[0] = 5.0;
        record.m_input[0].m_dY[0] = 2.0;
        CForceList given;
        given.m_dMy = c.m;
        CForceList back;
        const EarthPressDecision d =
            CalcEarthPressureTerms(*model, 0, 0, 0, EarthPressMember::Wall, 1, -1.0, given, back, nullptr, 0, 1);
        if (c.state == 0 && c.present == 1) {
            EXPECT_NEAR(back.m_dMy, 40.0, 1e-9) << "Mh";
            EXPECT_NEAR(back.m_dMx, 12.0, 1e-9) << "Mv = Pv·BW/2";
        }
        EXPECT_EQ(d.abutmentPresent, c.present)
            << "the wall's earth pressure acting: D = Mh − Mv + M takes the vertical component's moment off";
        EXPECT_EQ(d.abutmentState, c.state)
            << "the wall's active/passive decision: passive only for D = Mh − Mv + M < 0";
    }
}

}  // namespace
}  // namespace abutment::calc::back_pressure_tests
