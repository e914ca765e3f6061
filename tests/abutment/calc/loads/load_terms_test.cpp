// The single force terms of the abutment's stability forces on small abutments: the overload behind
// the abutment and on the parapet top, the superstructure reactions, the distributed loads on the
// footing, the wall foot under water and the way the buoyancy and the net surcharge combine their
// block sums. Expected values from tools/abutment_calc/load_terms.py, worked apart from the code.

#include "abutment/calc/loads/buoyancy_forces.h"
#include "abutment/calc/loads/distributed_loads.h"
#include "abutment/calc/loads/model_distributed_terms.h"
#include "abutment/calc/loads/model_block_forces.h"
#include "abutment/calc/loads/overload_forces.h"
#include "abutment/calc/loads/superstructure_forces.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/soil/water_level_info.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace abutment::calc {
namespace {

namespace P = StepProfile;

// A small abutment made through the root's own setters.
struct AbutmentShape {
    int side = 0;         // 0 start side, 1 end side
    int stepOption = 0;   // 0 start, 1 left, 2 end, 3 right
    int varyingWall = 0;
    double length = 6.0;  // footing length in the step direction
    double width = 10.0;  // across it
    double toeHeight = 1.5, toeWidth = 6.0, rise = 0.0;  // the top profile: toe, then one rise
    double bw = 2.0;      // wall width along the bridge axis (a varying wall only)
    double x = 0.5, y = 0.2;
};

// Abutment A: start side, one flat step along the axis (6 x 10, 1.5 thick), constant wall H 8,
// HP 2, BP 0.5, BS 1.5 (BW 2), LW 10, offsets 0.5 and 0.2.
AbutmentShape AbutmentA() { return {}; }
// Abutment B: end side, the footing stepping across the axis to the left (12 across, 7 along),
// varying wall BW 1.6 (back overhang 0.4), offsets -0.3 and 0.4.
AbutmentShape AbutmentB() {
    AbutmentShape s;
    s.side = 1;
    s.stepOption = 1;
    s.varyingWall = 1;
    s.length = 12.0;
    s.toeWidth = 12.0;
    s.width = 7.0;
    s.bw = 1.6;
    s.x = -0.3;
    s.y = 0.4;
    return s;
}

void Shape(CTarvoACalc& model, const AbutmentShape& s) {
    CTarvoStructWall wall;
    wall.m_dH = 8.0;
    wall.m_dHP = 2.0;
    wall.m_dBP = 0.5;
    wall.m_dBS = 1.5;
    wall.m_dBW = s.bw;
    wall.m_dLW = 10.0;
    model.SetStructWall(wall);

    CTarvoBodyOption body;
    body.m_nStepPosition = s.stepOption;
    body.m_nAbutmentSide = s.side;
    body.m_nWallThickness = s.varyingWall;
    model.SetBodyOption(body);

    CTarvoFootingShape footing;
    footing.m_dWidth = s.width;
    footing.m_dTop[P::H1] = s.toeHeight;
    footing.m_dTop[P::B1] = s.toeWidth;
    footing.m_dTop[P::H2] = s.rise;
    footing.m_dTop[P::B2] = s.length - s.toeWidth;
    model.SetFootingShape(footing);
    model.SetWallOffsets({s.x, s.y});

    std::array<double, CTarvoACalc::kUnitWeightCount> weights{24.5, 24.5, 10.0, 20.0, 11.0, 18.0,
                                                               9.0,  19.0, 10.0, 18.0, 9.0};
    model.SetUnitWeights(weights);
}

COverloadInfo Overload(int parapetLoading = 0, int widthRule = 0, double width = 0.0, double start = 0.0) {
    COverloadInfo o;
    o.m_nParapetLoading = parapetLoading;
    o.m_nWidthRule = widthRule;
    o.m_dL = width;
    o.m_dX = start;
    o.m_dQ = 10.0;
    o.m_dQE = 5.0;
    return o;
}

// ---------------------------------------------------------------------------------------------
// Overload

struct OverloadCase {
    std::string name;
    AbutmentShape shape;
    COverloadInfo overload;
    int direction;
    int seismic;
    double length, v, lever, m;
};

TEST(AbutmentOverload, BehindTheAbutmentOnSmallAbutments) {
    AbutmentShape fromEnd = AbutmentA();
    fromEnd.stepOption = 2;
    const std::vector<OverloadCase> cases = {
        // heel 3 + 0.5 - 1 = 2.5; V = 2.5·10·10; lever 2.5/2 from the low (start) end
        {"A along", AbutmentA(), Overload(), 0, 0, 2.5, 250.0, 1.25, 312.5},
        {"A seismic", AbutmentA(), Overload(), 0, 1, 2.5, 125.0, 1.25, 156.3},
        // across: 0 - Y
        {"A across", AbutmentA(), Overload(), 1, 0, 2.5, 250.0, -0.2, -50.0},
        // the parapet top loaded too: + BP
        {"A with the parapet", AbutmentA(), Overload(1), 0, 0, 3.0, 300.0, 1.5, 450.0},
        // profile from the end edge: B - t/2
        {"A stepping from the end", fromEnd, Overload(), 0, 0, 2.5, 250.0, 4.75, 1187.5},
        // end side, varying wall: 3.5 + 0.3 - 0.8 - 0.4 + 0.5 = 3.1 over the entered 6 m
        {"B along", AbutmentB(), Overload(1, 1, 6.0, 1.0), 0, 0, 3.1, 186.0, 1.95, 362.7},
        // across, step to the left: 12/2 + (1.0 - 0.4)
        {"B across", AbutmentB(), Overload(1, 1, 6.0, 1.0), 1, 0, 3.1, 186.0, 6.6, 1227.6},
    };
    for (const OverloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTarvoACalc model;
        Shape(model, c.shape);
        model.SetOverload(c.overload);
        OverloadForceRecord r;
        CalcOverloadRecord(model, c.direction, c.seismic, r, 1);
        EXPECT_NEAR(r.length, c.length, 1e-9);
        EXPECT_DOUBLE_EQ(r.v, c.v);
        EXPECT_NEAR(r.lever, c.lever, 1e-9);
        EXPECT_DOUBLE_EQ(r.m, c.m);
        CForceList f;
        f.m_dH = 99.0;
        CalcOverloadForce(model, c.direction, c.seismic, f);
        EXPECT_DOUBLE_EQ(f.m_dV, c.v);
        EXPECT_DOUBLE_EQ(f.m_dMx, c.m);
        EXPECT_DOUBLE_EQ(f.m_dH, 0.0);
    }
}

TEST(AbutmentOverload, ForcesKeepTwoDecimalsInGravitationalUnits) {
    // 2.5·1.03·10 = 25.75 at 1.25: 32.1875 kept as 32.19; in SI units 25.8 and 32.25 -> 32.3.
    test_support::GlobalsScope globals;
    for (const auto& [units, m] : {std::pair{0, 32.19}, std::pair{1, 32.3}}) {
        CTarvoACalc model;  // its reset sets the units of the default options
        Shape(model, AbutmentA());
        g_UnitSystem = units;
        COverloadInfo overload = Overload();
        overload.m_dQ = 1.03;
        model.SetOverload(overload);
        OverloadForceRecord r;
        CalcBackOverload(model, 0, 0, r);
        EXPECT_DOUBLE_EQ(r.v, units == 0 ? 25.75 : 25.8);
        EXPECT_DOUBLE_EQ(r.m, m);
    }
}

TEST(AbutmentOverload, ABackOverhangWiderThanTheHeelLoadsNothing) {
    CTarvoACalc model;
    AbutmentShape s = AbutmentA();
    s.varyingWall = 1;
    s.bw = 1.0;   // back overhang 1.5 + 0.5 - 1.0 = 1.0
    s.x = -2.0;   // heel 3 - 2 - 0.5 = 0.5
    Shape(model, s);
    model.SetOverload(Overload());
    OverloadForceRecord r;
    CalcBackOverload(model, 0, 0, r);
    EXPECT_DOUBLE_EQ(r.length, 0.0);
    EXPECT_DOUBLE_EQ(r.v, 0.0);
    EXPECT_DOUBLE_EQ(r.m, 0.0);
}

TEST(AbutmentOverload, OnTheParapetTopOnlyWhenLoadedAndTakenByTheWallDesign) {
    CTarvoACalc model;
    Shape(model, AbutmentA());
    OverloadForceRecord r;
    // Parapet-top option 0: an empty record.
    model.SetOverload(Overload(0));
    CalcOverloadRecord(model, 0, 0, r, 0);
    EXPECT_DOUBLE_EQ(r.v, 0.0);
    EXPECT_DOUBLE_EQ(r.length, 0.0);
    EXPECT_DOUBLE_EQ(r.q, 0.0);

    // V = 10·10·0.5; lever 1.5 + 0.5 - 2/2 - 0.5/2 = 0.75.
    model.SetOverload(Overload(1));
    CalcOverloadRecord(model, 0, 0, r, 0);
    EXPECT_DOUBLE_EQ(r.v, 50.0);
    EXPECT_DOUBLE_EQ(r.length, 0.5);
    EXPECT_DOUBLE_EQ(r.width, 10.0);
    EXPECT_DOUBLE_EQ(r.lever, 0.75);
    EXPECT_DOUBLE_EQ(r.m, 37.5);

    model.GetWallInfo().m_nParapetOverload = 0;
    CalcParapetTopOverload(model, 0, r);
    EXPECT_DOUBLE_EQ(r.v, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Superstructure reactions

std::unique_ptr<CTarvoCalcCaseInfo> ReactionCase(CaseInertiaDirection inertia = CaseInertiaDirection::None) {
    auto c = std::make_unique<CTarvoCalcCaseInfo>();
    c->m_inertiaDirection = inertia;
    const double values[] = {1000.0, 200.0, 150.0, 50.0, 20.0, 30.0};  // VD VL H MD ML MH
    for (int i = 0; i < SuperloadQuantity::Count; ++i) c->m_superload.SetValue(i, values[i]);
    return c;
}

void SetMethod(CTarvoACalc& model, int atBearing) {
    CSuperloadMethod method;
    method.m_nInputMethod = atBearing != 0 ? CSuperloadMethod::kInputVXHY : CSuperloadMethod::kInputVHM;
    method.m_dX = 0.4;
    method.m_dY = 1.2;
    model.SetSuperloadMethod(method, 0);
}

struct ReactionCaseRow {
    std::string name;
    AbutmentShape shape;
    int atBearing;
    double level;
    int aboutCentre;
    double h, mh, mv, m, mvd, eccentricity;
};

TEST(AbutmentSuperstructure, ReactionsByMethodSideAndReferencePoint) {
    // Abutment A: seat 8 - 2 = 6 above the underside, wall centre 3 + 0.5 = 3.5 from the low end's
    // centre line; e = 0.4 + 2/2 - 1.5 = -0.1. Abutment B (end side): e = -(0.4 + 0.8 - 1.5) = 0.3.
    const std::vector<ReactionCaseRow> rows = {
        {"V-H-M at the wall", AbutmentA(), 0, 0.0, 0, -150.0, -930.0, -70.0, -70.0, -50.0, 0.0},
        {"V-H-M about the centre", AbutmentA(), 0, 0.0, 1, 150.0, 930.0, 70.0, -4130.0, -3450.0, 0.0},
        {"V-X-H-Y about the centre", AbutmentA(), 1, 0.0, 1, 150.0, 1080.0, 120.0, -4080.0, -3400.0, -0.1},
        {"V-X-H-Y at the wall, cut 2.5 up", AbutmentA(), 1, 2.5, 0, -150.0, -705.0, -120.0, -120.0, -100.0, -0.1},
        {"V-X-H-Y end side at the wall", AbutmentB(), 1, 0.0, 0, 150.0, 1080.0, -360.0, -360.0, -300.0, -0.3},
        // a negative level counts as 0
        {"V-H-M below the underside", AbutmentA(), 0, -1.0, 0, -150.0, -930.0, -70.0, -70.0, -50.0, 0.0},
    };
    for (const ReactionCaseRow& row : rows) {
        SCOPED_TRACE(row.name);
        CTarvoACalc model;
        Shape(model, row.shape);
        SetMethod(model, row.atBearing);
        model.GetCalcCases().AddCalcCase(0, ReactionCase());
        SuperstructureReaction r;
        ASSERT_EQ(CalcSuperstructureReaction(model, 0, 0, r, row.level, row.aboutCentre), 1);
        EXPECT_DOUBLE_EQ(r.v, 1200.0);
        EXPECT_DOUBLE_EQ(r.vd, 1000.0);
        EXPECT_DOUBLE_EQ(r.h, row.h) << "the bridge's horizontal force must be negated at the wall of a start-side "
                                        "abutment only, not about the footing centre nor on the end side";
        EXPECT_DOUBLE_EQ(r.mh, row.mh) << "the moment of the bridge's horizontal force takes the force's sense";
        EXPECT_DOUBLE_EQ(r.mv, row.mv);
        EXPECT_DOUBLE_EQ(r.m, row.m);
        EXPECT_DOUBLE_EQ(r.mvd, row.mvd);
        EXPECT_NEAR(r.eccentricity, row.eccentricity, 1e-12);
    }
}

TEST(AbutmentSuperstructure, ForceListReversesTheHorizontalPartsForTheSecondInertiaSense) {
    CTarvoACalc model;
    Shape(model, AbutmentA());
    SetMethod(model, 0);
    model.GetCalcCases().AddCalcCase(0, ReactionCase(CaseInertiaDirection::Both));
    model.GetCalcCases().AddCalcCase(0, ReactionCase(CaseInertiaDirection::Left));
    // Case 0 has inertia both ways, case 1 one way only.
    for (const auto& [caseIndex, inertia, sign] :
         {std::tuple{0, 1, 1.0}, std::tuple{0, 2, -1.0}, std::tuple{1, 2, 1.0}}) {
        SCOPED_TRACE(caseIndex * 10 + inertia);
        CForceList f;
        ASSERT_EQ(CalcSuperstructureForce(model, 0, caseIndex, inertia, f, 0.0, 1), 1);
        EXPECT_DOUBLE_EQ(f.m_dV, 1200.0);
        EXPECT_DOUBLE_EQ(f.m_dH, sign * 150.0);
        EXPECT_DOUBLE_EQ(f.m_dMx, -4130.0);
        EXPECT_DOUBLE_EQ(f.m_dMy, sign * 930.0);
        EXPECT_DOUBLE_EQ(f.m_dVs, 1000.0);
        EXPECT_DOUBLE_EQ(f.m_dMs, -3450.0);
    }
}

TEST(AbutmentSuperstructure, LiveLoadAlwaysLoadedMakesTheDeadLoadPartsTheTotals) {
    struct Row {
        int liveLoad;        // "上部工活荷重の取扱": 1 "常に載荷する"
        int overloadMethod;  // "過載荷重の載荷方法": 1 "常に考慮", which leaves the live load alone
        double vd, mvd;
    };
    // Dead load only: Vd 1000.0 and MVd -3450.0 (the dead-load test below); with the live load: V 1200.0, M -4130.0.
    for (const Row& row : {Row{1, 0, 1200.0, -4130.0}, Row{0, 1, 1000.0, -3450.0}}) {
        SCOPED_TRACE(testing::Message() << "live load " << row.liveLoad << " overload " << row.overloadMethod);
        CTarvoACalc model;
        Shape(model, AbutmentA());
        SetMethod(model, 0);
        model.GetCalcCases().AddCalcCase(0, ReactionCase());
        CTarvoSafetyDirectInfo direct;
        direct.m_nOption21 = row.liveLoad;
        direct.m_nLiveLoadRule = row.overloadMethod;
        model.SetSafetyDirectInfo(direct);
        SuperstructureReaction r;
        ASSERT_EQ(CalcSuperstructureReaction(model, 0, 0, r, 0.0, 1), 1);
        EXPECT_DOUBLE_EQ(r.v, 1200.0);
        EXPECT_DOUBLE_EQ(r.vd, row.vd);
        EXPECT_DOUBLE_EQ(r.mvd, row.mvd);
    }
}

TEST(AbutmentSuperstructure, DeadLoadAboutTheFootingCentre) {
    for (const auto& [atBearing, m] : {std::pair{0, -3450.0}, std::pair{1, -3400.0}}) {
        CTarvoACalc model;
        Shape(model, AbutmentA());
        SetMethod(model, atBearing);
        model.GetCalcCases().AddCalcCase(0, ReactionCase());
        CForceList f;
        CalcSuperstructureDeadLoad(model, 0, 0, f);
        EXPECT_DOUBLE_EQ(f.m_dV, 1000.0);
        EXPECT_DOUBLE_EQ(f.m_dMx, m);
        EXPECT_DOUBLE_EQ(f.m_dVs, 1000.0);
        EXPECT_DOUBLE_EQ(f.m_dMs, m);
    }
}

TEST(AbutmentSuperstructure, AMissingCaseGivesNothing) {
    CTarvoACalc model;
    Shape(model, AbutmentA());
    model.GetCalcCases().AddCalcCase(0, ReactionCase());
    SuperstructureReaction r;
    r.v = 5.0;
    EXPECT_EQ(CalcSuperstructureReaction(model, 0, 1, r, 0.0, 0), 0);
    EXPECT_EQ(CalcSuperstructureReaction(model, 1, 0, r, 0.0, 0), 0);
    EXPECT_EQ(CalcSuperstructureReaction(model, 0, -1, r, 0.0, 0), 0);
    EXPECT_DOUBLE_EQ(r.v, 0.0);
    CForceList f;
    f.m_dV = 7.0;
    EXPECT_EQ(CalcSuperstructureForce(model, 0, 3, 1, f, 0.0, 1), 0);
    EXPECT_DOUBLE_EQ(f.m_dV, 0.0);
    f.m_dV = 7.0;
    CalcSuperstructureDeadLoad(model, 0, 3, f);
    EXPECT_DOUBLE_EQ(f.m_dV, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Distributed loads on the footing

CAnyloadInfo FootingLoad(double x1, double x2, double w1, double w2, int onWallToo = 0) {
    CAnyloadInfo load;
    load.m_nLoadForm = AnyloadForm::VerticalOnFooting;
    load.m_dValues[1] = w1;
    load.m_dValues[2] = w2;
    load.m_dValues[3] = x1;
    load.m_dValues[4] = x2;
    load.m_nOnColumnPart = onWallToo;
    return load;
}

struct FootingLoadRow {
    std::string name;
    AbutmentShape shape;
    int direction;
    CAnyloadInfo load;
    double factor;
    double v, m;
};

TEST(AbutmentDistributedLoad, ForceOnTheFootingLessTheWallAndHeel) {
    const std::vector<FootingLoadRow> rows = {
        // A along: 10 at -1 to 20 at 2 over the width 10: 450, lever 0.667; the wall and heel
        // (-3.5 .. 1 over 10) take 266.7 at 0.083.
        {"A along", AbutmentA(), 0, FootingLoad(-1.0, 2.0, 10.0, 20.0), 1.0, 183.3, 278.1},
        {"A along, acting on the wall too", AbutmentA(), 0, FootingLoad(-1.0, 2.0, 10.0, 20.0, 1), 1.0, 450.0, 300.2},
        {"A along, half factor", AbutmentA(), 0, FootingLoad(-1.0, 2.0, 20.0, 40.0, 1), 0.5, 450.0, 300.2},
        // B across: the footing spans -5.6 .. 6.4, 7 along the axis; the wall's -5 .. 5 over
        // 3.5 + 0.3 + 0.8 = 4.6 takes 4 .. 5.
        {"B across", AbutmentB(), 1, FootingLoad(4.0, 6.0, 10.0, 30.0), 1.0, 211.0, 1132.4},
        {"entirely off the footing", AbutmentA(), 0, FootingLoad(3.0, 4.0, 10.0, 10.0), 1.0, 0.0, 0.0},
        {"no length", AbutmentA(), 0, FootingLoad(1.0, 1.0, 10.0, 10.0), 1.0, 0.0, 0.0},
        {"no intensity", AbutmentA(), 0, FootingLoad(-1.0, 1.0, 0.0, 0.00005), 1.0, 0.0, 0.0},
    };
    for (const FootingLoadRow& row : rows) {
        SCOPED_TRACE(row.name);
        CTarvoACalc model;
        Shape(model, row.shape);
        double v = -1.0, m = -1.0;
        CalcFootingDistributedLoad(model, row.direction, row.load, row.factor, v, m);
        EXPECT_NEAR(v, row.v, 1e-9);
        EXPECT_NEAR(m, row.m, 1e-9);
    }
}

// The arbitrary-load forces of a calculation reach the footing's distributed-load term of the
// model itself: the "A along" row above (183.3, worked by hand there) as a load of the stability.
TEST(AbutmentDistributedLoad, TheArbitraryLoadForcesTakeTheFootingTermOfTheModel) {
    CTarvoACalc model;
    Shape(model, AbutmentA());
    const ModelDistributedLoadTerms terms(model);
    const ArbitraryLoadForces forces(model, terms);
    CForceList out;
    ASSERT_EQ(forces.AddAnyloadForce(0, AnyloadCalcTarget::Stability, FootingLoad(-1.0, 2.0, 10.0, 20.0), out, 1.0,
                                     0.0, 0.0, {}, 0, 0),
              1);
    EXPECT_NEAR(out.m_dV, 183.3, 1e-9);
}

TEST(AbutmentDistributedLoad, ClippingKeepsTheInterpolatedIntensityAtTheFootingEdge) {
    CTarvoACalc model;
    Shape(model, AbutmentA());  // -3.5 .. 2.5 from the wall centre along the axis
    double start = -5.0, length = 3.0, q1 = 0.0, q2 = 30.0;
    ASSERT_EQ(ClipLoadToFooting(model, 0, start, length, q1, q2), 1);
    EXPECT_DOUBLE_EQ(start, -3.5);
    EXPECT_DOUBLE_EQ(length, 1.5);
    EXPECT_DOUBLE_EQ(q1, 15.0);
    EXPECT_DOUBLE_EQ(q2, 30.0);

    start = 2.0, length = 1.0, q1 = 10.0, q2 = 20.0;
    ASSERT_EQ(ClipLoadToFooting(model, 0, start, length, q1, q2), 1);
    EXPECT_DOUBLE_EQ(length, 0.5);
    EXPECT_DOUBLE_EQ(q2, 15.0);

    // Outside, or of no length: dropped, never a division by the length.
    start = 3.0, length = 1.0, q1 = 10.0, q2 = 10.0;
    EXPECT_EQ(ClipLoadToFooting(model, 0, start, length, q1, q2), 0);
    start = -6.0, length = 0.0, q1 = 10.0, q2 = 10.0;
    EXPECT_EQ(ClipLoadToFooting(model, 0, start, length, q1, q2), 0);
    EXPECT_TRUE(std::isfinite(q1) && std::isfinite(q2));
}

TEST(AbutmentDistributedLoad, ClippingAboveALevelOnTheHeight) {
    CTarvoACalc model;
    Shape(model, AbutmentA());  // footing 1.5 thick
    double start = 0.5, length = 2.0, value = 10.0, end = 20.0;
    // Level 2.5 above the underside is 1.0 above the footing top: 10 + 0.5·10/2.
    ASSERT_EQ(ClipLoadAboveFooting(model, start, length, value, end, 2.5), 1);
    EXPECT_DOUBLE_EQ(start, 1.0);
    EXPECT_DOUBLE_EQ(length, 1.5);
    EXPECT_DOUBLE_EQ(value, 12.5);
    EXPECT_DOUBLE_EQ(end, 20.0);

    start = 0.5, length = 2.0, value = 10.0, end = 20.0;
    EXPECT_EQ(ClipLoadAboveFooting(model, start, length, value, end, 5.0), 0);
    start = 0.5, length = 0.0, value = 10.0, end = 20.0;
    EXPECT_EQ(ClipLoadAboveFooting(model, start, length, value, end, 5.0), 0);
    EXPECT_DOUBLE_EQ(value, 10.0);
}

// ---------------------------------------------------------------------------------------------
// Water: the wall foot, the buoyancy and the net surcharge

TEST(AbutmentBuoyancy, WallFootSubmergedByTheFootingTopUnderItsNearFace) {
    // Top 1.0 over the first 2 m of the profile, 1.5 beyond. From the start edge the wall's near
    // face lies at 3 + 0.5 - 1 = 2.5 (top 1.5); from the end edge at 3 - 0.5 - 1 = 1.5 (top 1.0).
    struct Row {
        int stepOption;
        double hw;
        int submerged;
    };
    for (const Row& row : {Row{0, 1.2, 0}, Row{0, 1.6, 1}, Row{0, 1.5, 0}, Row{2, 1.2, 1}, Row{2, 1.0, 0}}) {
        SCOPED_TRACE(row.stepOption * 100 + row.hw * 10);
        CTarvoACalc model;
        AbutmentShape s = AbutmentA();
        s.stepOption = row.stepOption;
        s.toeHeight = 1.0;
        s.toeWidth = 2.0;
        s.rise = 0.5;
        Shape(model, s);
        EXPECT_EQ(IsWallFootSubmerged(model, row.hw), row.submerged);
    }
}

// Block sums as fixed amounts of soil or concrete per term: V = gamma × volume, moment V × lever;
// every call is logged with its level and unit weight.
class FixedBlocks : public BlockForceSource {
public:
    struct Call {
        std::string term;
        double level;
        double gamma;
    };
    struct Term {
        double volume;
        double lever;
        double h;  // H per unit weight
    };
    Term footingTop{4.0, 0.5, 0.0}, stepUnderside{1.0, 2.0, 0.0}, wall{2.0, -1.0, 0.0}, backfill{3.0, -2.0, 0.0};
    Term gross{5.0, 1.0, 0.1}, footingPart{1.0, 1.0, 0.0}, overWall{2.0, -1.0, 0.02};
    Term secondGross{3.0, 1.0, 0.1};  // the gross region up to the second level
    double secondLevel = 3.5;
    std::vector<Call> calls;

    void SumFootingTopBlocks(int, double level, double gamma, CForceList& out) override {
        Fill("footing top", footingTop, level, gamma, out);
    }
    void SumStepUndersideBlocks(int, double level, double gamma, CForceList& out) override {
        Fill("step underside", stepUnderside, level, gamma, out);
    }
    void SumWallBlocks(int, double level, double gamma, CForceList& out) override {
        Fill("wall", wall, level, gamma, out);
    }
    void SumBackfillBlocks(int, double level, double gamma, CForceList& out) override {
        Fill("backfill", backfill, level, gamma, out);
    }
    void SumSurchargeGross(int, double level, double gamma, CForceList& out) override {
        Fill("gross", level == secondLevel ? secondGross : gross, level, gamma, out);
    }
    void SumSurchargeFootingPart(int, double level, double gamma, CForceList& out) override {
        Fill("footing part", footingPart, level, gamma, out);
    }
    void SumSurchargeOverWallAndBackfill(int, double level, double gamma, CForceList& out) override {
        Fill("over wall", overWall, level, gamma, out);
    }

private:
    void Fill(const char* term, const Term& t, double level, double gamma, CForceList& out) {
        calls.push_back({term, level, gamma});
        out.Clear();
        out.m_dV = gamma * t.volume;
        out.m_dH = gamma * t.h;
        out.m_dMx = out.m_dV * t.lever;
    }
};

void SetSurcharge(CTarvoACalc& model, int shape, int inertia, double limit) {
    SoilOnFootingBlock soil;
    soil.m_nShape = shape;
    soil.m_nInertia = inertia;
    soil.m_dHdLimit = limit;
    model.SetSoilOnFooting(soil);
}

CWaterLevelInfo Water(int buoyancy, double hw) {
    CWaterLevelInfo w;
    w.m_nBuoyancy = buoyancy;
    w.m_dHw = hw;
    return w;
}

TEST(AbutmentBuoyancy, SumsTheSubmergedPartsWithTheirUnitWeights) {
    // Water 10; surcharge soil 18 - 9 = 9; backfill 19 - 10 = 9. Wall foot (top 1.5) below hw 2.
    // V = 10·4 - 10·1 + 9·(5 - 1 - 2) + 10·2 + 9·3 = 40 - 10 + 18 + 20 + 27 = 95;
    // M = 20 - 20 + 9·(5 - 1 + 2) + (-20) + (-54) = -20.
    CTarvoACalc model;
    Shape(model, AbutmentA());
    SetSurcharge(model, 2, 0, 0.0);
    FixedBlocks blocks;
    CForceList f;
    CalcBuoyancyForce(model, blocks, 0, Water(1, 2.0), f);
    EXPECT_NEAR(f.m_dV, 95.0, 1e-9);
    EXPECT_NEAR(f.m_dMx, -20.0, 1e-9);
    for (const FixedBlocks::Call& call : blocks.calls) {
        SCOPED_TRACE(call.term);
        EXPECT_DOUBLE_EQ(call.level, 2.0);
        const bool soil = call.term != "footing top" && call.term != "step underside" && call.term != "wall";
        EXPECT_DOUBLE_EQ(call.gamma, soil ? 9.0 : 10.0);
    }

    // The wall's foot above the water (hw 1.2 below the top 1.5) leaves the wall out; a part under
    // 0.001 (here the step underside) is dropped.
    blocks.stepUnderside.volume = 0.00005;
    blocks.calls.clear();
    CalcBuoyancyForce(model, blocks, 0, Water(1, 1.2), f);
    EXPECT_NEAR(f.m_dV, 40.0 + 18.0 + 27.0, 1e-9);
    for (const FixedBlocks::Call& call : blocks.calls) EXPECT_NE(call.term, "wall");
}

TEST(AbutmentBuoyancy, NoBuoyancyWithoutItsOptionOrAPositiveWaterHeight) {
    CTarvoACalc model;
    Shape(model, AbutmentA());
    SetSurcharge(model, 2, 0, 0.0);
    for (const CWaterLevelInfo& water : {Water(0, 2.0), Water(1, 0.0), Water(1, -1.0)}) {
        FixedBlocks blocks;
        CForceList f;
        f.m_dV = 3.0;
        f.m_dMx = 3.0;
        CalcBuoyancyForce(model, blocks, 0, water, f);
        EXPECT_DOUBLE_EQ(f.m_dV, 0.0);
        EXPECT_DOUBLE_EQ(f.m_dMx, 0.0);
        EXPECT_TRUE(blocks.calls.empty());
    }
}

TEST(AbutmentBuoyancy, OfAbutmentAFromItsOwnBlocks) {
    // Abutment A has a flat footing 6 x 10 x 1.5 with no underside steps, the wall 2 x 10 from the
    // footing top, the heel 0 .. 2.5 from the start edge, no surcharge soil; water 10, backfill
    // 19 - 10 = 9; levers from the low (start) end.
    // hw 1.0: the footing up to 1.0 alone: 6·1.0·10·10 = 600 at 3.0. The wall foot (1.5) and the
    // backfill lie above the water.
    // hw 3.0: footing 6·1.5·10·10 = 900 at 3.0; wall 2·1.5·10·10 = 300 at 3.5; backfill
    // 2.5·1.5·10·9 = 337.5 at 1.25 (moment 421.875, kept to 421.9).
    struct Row {
        double hw, v, m;
    };
    for (const Row& row : {Row{1.0, 600.0, 1800.0}, Row{3.0, 1537.5, 4171.9}}) {
        SCOPED_TRACE(row.hw);
        CTarvoACalc model;
        Shape(model, AbutmentA());
        ModelBlockForces blocks(model);
        CForceList f;
        CalcBuoyancyForce(model, blocks, 0, Water(1, row.hw), f);
        EXPECT_NEAR(f.m_dV, row.v, 1e-9);
        EXPECT_NEAR(f.m_dMx, row.m, 1e-9);
        EXPECT_DOUBLE_EQ(f.m_dH, 0.0);
    }
}

TEST(AbutmentSurcharge, NetWeightOfAbutmentAFromItsOwnBlocks) {
    // A constant height of 1.0 over abutment A's footing (top 1.5, 6 x 10), wet 18: gross
    // 6·2.5·10 = 150 m3 at 3.0, the footing's 90 at 3.0, over the wall and heel (0 .. 4.5, the
    // wall's front face at 3.5 + 1) 4.5·1.0·10 = 45 at 2.25: the toe's 15 m3 at 5.25 remain,
    // V = 270, M = 2700·3 - 1620·3 - 810·2.25 = 1417.5.
    CTarvoACalc model;
    Shape(model, AbutmentA());
    SoilOnFootingBlock soil;
    soil.m_nShape = 2;
    soil.m_dHd = 1.0;
    model.SetSoilOnFooting(soil);
    ModelBlockForces blocks(model);
    CForceList f;
    CalcSurchargeWeightForce(model, blocks, 0, f);
    EXPECT_NEAR(f.m_dV, 270.0, 1e-9);
    EXPECT_NEAR(f.m_dMx, 1417.5, 1e-9);
}

TEST(AbutmentSurcharge, NetWeightIsTheGrossRegionLessItsTwoParts) {
    CTarvoACalc model;
    Shape(model, AbutmentA());
    FixedBlocks blocks;
    CForceList f;

    // No surcharge soil: nothing, no blocks summed.
    SetSurcharge(model, 0, 1, 0.0);
    CalcSurchargeWeightForce(model, blocks, 0, f);
    EXPECT_DOUBLE_EQ(f.m_dV, 0.0);
    EXPECT_TRUE(blocks.calls.empty());

    // Wet 18: V = 18·(5 - 1 - 2) = 36, H = 18·(0.1 - 0.02) = 1.44, M = 18·(5 - 1 + 2) = 108;
    // inertia limited to Hd' 2 above the footing's 1.5: the second V and M up to 3.5 from the
    // gross region of 3: 18·(3 - 1 - 2) = 0 and 18·(3 - 1 + 2) = 72.
    SetSurcharge(model, 1, 2, 2.0);
    EXPECT_DOUBLE_EQ(GetSecondSoilTopLevel(model), 3.5);
    CalcSurchargeWeightForce(model, blocks, 0, f);
    EXPECT_NEAR(f.m_dV, 36.0, 1e-9);
    EXPECT_NEAR(f.m_dH, 1.44, 1e-9);
    EXPECT_NEAR(f.m_dMx, 108.0, 1e-9);
    EXPECT_NEAR(SecondSurchargeV(f), 0.0, 1e-9);
    EXPECT_NEAR(SecondSurchargeM(f), 72.0, 1e-9);
    ASSERT_EQ(blocks.calls.size(), 6u);
    EXPECT_DOUBLE_EQ(blocks.calls[0].level, -1.0);
    EXPECT_DOUBLE_EQ(blocks.calls[3].level, 3.5);

    // All inertia: the second level is no limit; under water (a positive level) no second sums.
    SetSurcharge(model, 1, 1, 2.0);
    EXPECT_DOUBLE_EQ(GetSecondSoilTopLevel(model), -1.0);
    blocks.calls.clear();
    CalcSurchargeBuoyancy(model, blocks, 0, Water(1, 2.0), f);
    EXPECT_NEAR(f.m_dV, 18.0, 1e-9);  // (18 - 9)·2
    EXPECT_DOUBLE_EQ(SecondSurchargeV(f), 0.0);
    EXPECT_EQ(blocks.calls.size(), 3u);
}

}  // namespace
}  // namespace abutment::calc
