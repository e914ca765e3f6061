// Arbitrary loads of the abutment in its action forces, on a small abutment: footing 1.5 thick and
// 6.0 long along the bridge axis (stepping toward the start side), 8.0 wide, wall centre 0.5 toward
// the start from the footing centre (2.5 from the footing's start edge) and 0.4 to the left.

#include "abutment/calc/loads/arbitrary_loads.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_table.h"
#include "common/model/globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace abutment::calc {
namespace {

constexpr double kThickness = 1.5;

// The load terms' distributed-load operations as the footing and wall terms define them: the cut
// above a level with the intensity at the cut interpolated to 0.01, and a fixed footing load of
// V = 12, M = 3.6 per unit factor that records its calls.
class FakeDistributedTerms : public DistributedLoadTerms {
public:
    int ClipLoadAboveFooting(double& start, double& length, double& value, double& endValue,
                             double level) const override {
        const double d = level - kThickness;
        if (start < d) {
            value = std::round((value + (endValue - value) * (d - start) / length) * 100.0) / 100.0;
            length -= d - start;
            start = d;
        }
        return length > 0.0 ? 1 : 0;
    }
    void CalcFootingDistributedLoad(int, const CAnyloadInfo&, double factor, double& v, double& m) const override {
        ++footingCalls;
        v = 12.0 * factor;
        m = 3.6 * factor;
    }
    mutable int footingCalls = 0;
};

CAnyloadInfo Concentrated(std::int32_t form, double p, double x, double y) {
    CAnyloadInfo load;
    load.m_nLoadForm = form;
    load.m_dValues[0] = p;
    load.m_dValues[3] = x;
    load.m_dValues[4] = y;
    return load;
}

// A distributed load from y1 (x1 for form 5) to y2 with the intensities q1 and q2; x for form 4.
CAnyloadInfo Distributed(std::int32_t form, double q1, double q2, double y1, double y2, double x = 0.0) {
    CAnyloadInfo load;
    load.m_nLoadForm = form;
    load.m_dValues[1] = q1;
    load.m_dValues[2] = q2;
    load.m_dValues[3] = y1;
    load.m_dValues[4] = y2;
    load.m_dValues[5] = x;
    return load;
}

class SmallAbutmentLoads : public ::testing::Test {
protected:
    void SetUp() override {
        savedUnits = g_UnitSystem;
        g_UnitSystem = 1;  // SI: forces to 0.1
        CTarvoFootingShape shape;
        shape.m_dWidth = 8.0;
        shape.m_dTop[StepProfile::H1] = kThickness;
        shape.m_dTop[StepProfile::B1] = 6.0;
        model.SetFootingShape(shape);
        model.SetWallOffsets({-0.5, 0.4});
    }
    void TearDown() override { g_UnitSystem = savedUnits; }

    void SetSide(std::int32_t side) {
        CTarvoBodyOption options;
        model.GetBodyOption(options);
        options.m_nAbutmentSide = side;
        model.SetBodyOption(options);
    }
    CTarvoCalcCaseInfo& AddCase(int direction, CaseInertiaDirection inertia) {
        auto c = std::make_unique<CTarvoCalcCaseInfo>();
        c->m_inertiaDirection = inertia;
        CTarvoCalcCaseInfo& ref = *c;
        model.GetCalcCases().AddCalcCase(direction, std::move(c));
        return ref;
    }
    // Appends the load to the model; its number.
    int AddLoad(const CAnyloadInfo& load) {
        model.AddAnyload(load);
        return static_cast<int>(model.GetAnyloadCount()) - 1;
    }
    static void Assign(CTarvoCalcCaseInfo& loadCase, int number, std::int32_t target = AnyloadTarget::All) {
        CAssignAnyloadInfo slot;
        slot.m_nLoadNumber = number;
        slot.m_nTarget = target;
        loadCase.InsertAssignedAnyload(loadCase.GetAssignCount(), slot);
    }
    void SetWater(int which, std::int32_t buoyancy, std::int32_t withoutBuoyancy) {
        CWaterLevelInfo water;
        water.m_dHw = 2.0;
        water.m_nBuoyancy = buoyancy;
        water.m_nCalcWithoutBuoyancy = withoutBuoyancy;
        model.SetWaterLevel(water, which);
    }

    CTarvoACalc model;
    FakeDistributedTerms distributed;
    ArbitraryLoadForces forces{model, distributed};
    std::int32_t savedUnits = 0;
};

// Which loads act, and with which sign, by form, kind, loading condition, direction rule, target,
// calculation, level and strictLevel. Concentrated loads P = 10 at X = 1.0, Y = 2.0 (3.5 above the
// underside); the main component is V for the vertical forms, H for the horizontal ones, Mv for
// the moment (counterclockwise positive input: Mv = -P).
TEST_F(SmallAbutmentLoads, ALoadActsByItsKindConditionTargetAndLevel) {
    struct Case {
        const char* what;
        CAnyloadInfo load;
        int directionLoad;  // 1: acts as the direction's own dead load
        std::int32_t assignTarget;
        int mode;
        int inertia;  // 1 positive, 2 negative
        int buoyancy;
        double level;
        int strictLevel;
        int acts;
        double main;
    };
    const auto with = [](CAnyloadInfo load, std::int32_t kind, std::int32_t water, std::int32_t rule,
                         std::int32_t target = AnyloadTarget::All) {
        load.m_nLoadingState = kind;
        load.m_nWaterCondition = water;
        load.m_nDirectionRule = rule;
        load.m_nTarget = target;
        return load;
    };
    namespace Form = AnyloadForm;
    namespace Kind = AnyloadLoadingState;
    namespace Water = AnyloadWaterRule;
    constexpr int S = AnyloadCalcTarget::Stability, F = AnyloadCalcTarget::Footing, W = AnyloadCalcTarget::Wall;
    const CAnyloadInfo vertical = Concentrated(Form::VerticalConcentrated, 10.0, 1.0, 2.0);
    const CAnyloadInfo horizontal = Concentrated(Form::HorizontalConcentrated, 10.0, 0.0, 2.0);
    const CAnyloadInfo moment = Concentrated(Form::ConcentratedMoment, 10.0, 1.0, 2.0);
    const CAnyloadInfo onWall = Distributed(Form::VerticalOnColumn, 4.0, 4.0, 0.5, 2.5, 0.3);  // R = 8
    const CAnyloadInfo onFooting = Distributed(Form::VerticalOnFooting, 4.0, 4.0, -1.0, 1.0);
    const CAnyloadInfo lowBand = Distributed(Form::HorizontalOnColumn, 5.0, 5.0, 0.0, 1.0);  // R = 5

    const std::vector<Case> cases = {
        {"live vertical load", with(vertical, Kind::Assigned, Water::Always, 0), 0, 0, S, 1, 0, 0.0, 0, 1, 10.0},
        {"following the inertia, positive", with(horizontal, Kind::Assigned, Water::Always, 1), 0, 0, S, 1, 0, 0.0,
         0, 1, 10.0},
        {"following the inertia, negative: reversed", with(horizontal, Kind::Assigned, Water::Always, 1), 0, 0, S, 2,
         0, 0.0, 0, 1, -10.0},
        {"fixed direction, negative inertia", with(horizontal, Kind::Assigned, Water::Always, 0), 0, 0, S, 2, 0, 0.0,
         0, 1, 10.0},
        {"moment following the inertia, negative", with(moment, Kind::Assigned, Water::Always, 1), 0, 0, S, 2, 0, 0.0,
         0, 1, -10.0},
        {"死荷重 following the inertia keeps its sign", with(horizontal, Kind::DeadLoad, Water::Always, 1), 0, 0, S,
         2, 0, 0.0, 0, 1, 10.0},
        {"direction dead load keeps its sign", with(horizontal, Kind::AxisDeadLoad, Water::Always, 1), 1, 0, S, 2, 0,
         0.0, 0, 1, 10.0},
        {"浮力考慮時に載荷 without buoyancy", with(vertical, Kind::Assigned, Water::WithBuoyancy, 0), 0, 0, S, 1, 0,
         0.0, 0, 0, 0.0},
        {"浮力考慮時に載荷 with buoyancy", with(vertical, Kind::Assigned, Water::WithBuoyancy, 0), 0, 0, S, 1, 1, 0.0,
         0, 1, 10.0},
        {"浮力無視時に載荷 with buoyancy", with(vertical, Kind::Assigned, Water::WithoutBuoyancy, 0), 0, 0, S, 1, 1,
         0.0, 0, 0, 0.0},
        {"浮力無視時に載荷 without buoyancy", with(vertical, Kind::Assigned, Water::WithoutBuoyancy, 0), 0, 0, S, 1, 0,
         0.0, 0, 1, 10.0},
        {"死荷重 ignores the water rule", with(vertical, Kind::DeadLoad, Water::WithBuoyancy, 0), 0, 0, S, 1, 0, 0.0, 0,
         1, 10.0},
        {"direction dead load ignores the water rule", with(vertical, Kind::AxisDeadLoad, Water::WithBuoyancy, 0), 1,
         0, S, 1, 0, 0.0, 0, 1, 10.0},
        {"assigned to the stability", with(vertical, Kind::Assigned, Water::Always, 0), 0, AnyloadTarget::StabilityOnly,
         S, 1, 0, 0.0, 0, 1, 10.0},
        {"assigned to the footing design: not in the stability", with(vertical, Kind::Assigned, Water::Always, 0), 0,
         AnyloadTarget::FootingOnly, S, 1, 0, 0.0, 0, 0, 0.0},
        {"assigned to the wall design: not in the stability", with(vertical, Kind::Assigned, Water::Always, 0), 0,
         AnyloadTarget::ColumnOnly, S, 1, 0, 0.0, 0, 0, 0.0},
        {"a direction load takes its own target, not the assignment's",
         with(vertical, Kind::AxisDeadLoad, Water::Always, 0, AnyloadTarget::FootingOnly), 1, AnyloadTarget::All, S, 1,
         0, 0.0, 0, 0, 0.0},
        {"form 4 on the wall in the wall design", with(onWall, Kind::Assigned, Water::Always, 0), 0, 0, W, 1, 0, 0.0,
         0, 1, 8.0},
        {"form 4 on the wall not in the footing design", with(onWall, Kind::Assigned, Water::Always, 0), 0, 0, F, 1, 0,
         0.0, 0, 0, 0.0},
        {"form 5 on the footing in the footing design", with(onFooting, Kind::Assigned, Water::Always, 0), 0, 0, F, 1,
         0, 0.0, 0, 1, 12.0},
        {"form 5 on the footing not in the wall design", with(onFooting, Kind::Assigned, Water::Always, 0), 0, 0, W, 1,
         0, 0.0, 0, 0, 0.0},
        {"at the level", with(vertical, Kind::Assigned, Water::Always, 0), 0, 0, S, 1, 0, 3.5, 0, 1, 10.0},
        {"at the level, strictly above asked", with(vertical, Kind::Assigned, Water::Always, 0), 0, 0, S, 1, 0, 3.5, 1,
         0, 0.0},
        {"below the level", with(moment, Kind::Assigned, Water::Always, 0), 0, 0, S, 1, 0, 3.6, 0, 0, 0.0},
        {"a distributed load below the level", with(lowBand, Kind::Assigned, Water::Always, 0), 0, 0, S, 1, 0, 2.6, 0,
         0, 0.0},
        {"a distributed load reaching above the level", with(lowBand, Kind::Assigned, Water::Always, 0), 0, 0, S, 1, 0,
         2.4, 0, 1, 0.5},
        {"a value that is not a number", with(Distributed(Form::HorizontalOnColumn, NAN, 5.0, 0.0, 1.0),
                                              Kind::Assigned, Water::Always, 0), 0, 0, S, 1, 0, 0.0, 0, 0, 0.0},
        {"a position that is infinite", with(Concentrated(Form::VerticalConcentrated, 10.0, INFINITY, 2.0),
                                             Kind::Assigned, Water::Always, 0), 0, 0, S, 1, 0, 0.0, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int number = AddLoad(c.load);
        CForceList out;
        const int acted = forces.AddCaseAnyload(c.directionLoad, c.mode, c.assignTarget, number, 0, c.inertia,
                                                c.buoyancy, c.level, out, {}, c.strictLevel);
        EXPECT_EQ(acted, c.acts);
        double main = out.m_dV;
        if (c.load.m_nLoadForm == AnyloadForm::HorizontalConcentrated ||
            c.load.m_nLoadForm == AnyloadForm::HorizontalOnColumn)
            main = out.m_dH;
        if (c.load.m_nLoadForm == AnyloadForm::ConcentratedMoment) main = -out.m_dMx;
        EXPECT_DOUBLE_EQ(main, c.main);
    }
}

// One bridge-axis case with every kind of load; values from tools/abutment_calc/arbitrary_loads.py
// (loads A to F there). The moment is taken about the start edge of the footing, 2.5 from the wall
// centre.
class HandWorkedCase : public SmallAbutmentLoads {
protected:
    void SetUp() override {
        SmallAbutmentLoads::SetUp();
        CTarvoCalcCaseInfo& c = AddCase(0, CaseInertiaDirection::Both);
        Assign(c, AddLoad(Concentrated(AnyloadForm::VerticalConcentrated, 250.0, -0.8, 4.0)));  // A
        CAnyloadInfo b = Concentrated(AnyloadForm::HorizontalConcentrated, 35.0, 0.0, 6.2);
        b.m_nDirectionRule = 1;
        Assign(c, AddLoad(b));
        CAnyloadInfo moment = Concentrated(AnyloadForm::ConcentratedMoment, 40.0, 0.0, 0.0);
        moment.m_nLoadingState = AnyloadLoadingState::DeadLoad;
        Assign(c, AddLoad(moment));                                                              // C
        Assign(c, AddLoad(Distributed(AnyloadForm::HorizontalOnColumn, 6.0, 12.0, 1.0, 4.0)));  // D
        CAnyloadInfo e = Concentrated(AnyloadForm::VerticalConcentrated, 100.0, 0.6, 0.0);
        e.m_nLoadingState = AnyloadLoadingState::AxisDeadLoad;
        AddLoad(e);                                                                          // E, unassigned
        Assign(c, AddLoad(Distributed(AnyloadForm::VerticalOnColumn, 4.0, 10.0, 0.0, 2.0, 0.3)));  // F
    }
};

TEST_F(HandWorkedCase, TheCaseGivesTheLoadsForcesAboutTheReferencePoint) {
    CForceTableRoot table;
    CForceList out;
    ASSERT_EQ(forces.CollectCaseAnyloadForces(&table, 0, 0, 1, 0, out, 0.0, AnyloadCalcTarget::Stability, 0), 6);
    EXPECT_NEAR(out.m_dV, 364.0, 1e-9);
    EXPECT_NEAR(out.m_dH, 62.0, 1e-9);
    EXPECT_NEAR(out.m_dMx, 734.2, 1e-9);
    EXPECT_NEAR(out.m_dMy, 382.0, 1e-9);
    EXPECT_NEAR(out.m_dVs, 100.0, 1e-9);
    EXPECT_NEAR(out.m_dMxs, 20.0, 1e-9);
    EXPECT_NEAR(out.m_dMs, 20.0, 1e-9);
    EXPECT_NEAR(out.m_dHs, 0.0, 1e-9);

    // The direction's dead load first, then the assignments in their order.
    struct Entry {
        int load;
        int mask;
        int flag;
    };
    const Entry expected[] = {{4, 28, 1}, {0, 28, 0}, {1, 224, 0}, {2, 16, 1}, {3, 160, 0}, {5, 28, 0}};
    ASSERT_EQ(table.GetAnyloadCount(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const CForceTableAnyloadInfo* entry = table.GetAnyloadEntry(static_cast<std::ptrdiff_t>(i));
        EXPECT_EQ(entry->m_nLoadNumber, expected[i].load);
        EXPECT_EQ(entry->m_nComponentMask, expected[i].mask);
        EXPECT_EQ(entry->m_nFlag, expected[i].flag);
    }
    EXPECT_DOUBLE_EQ(table.GetAnyloadEntry(1)->m_dLever, -0.8);
    EXPECT_DOUBLE_EQ(table.GetAnyloadEntry(2)->m_dLever, 7.7);  // 6.2 + 1.5

    // The negative inertia direction turns B only.
    ASSERT_EQ(forces.CollectCaseAnyloadForces(&table, 0, 0, 2, 0, out, 0.0, AnyloadCalcTarget::Stability, 0), 6);
    EXPECT_NEAR(out.m_dH, -8.0, 1e-9);
    EXPECT_NEAR(out.m_dMy, -157.0, 1e-9);
    EXPECT_NEAR(out.m_dMx, 734.2, 1e-9);
    EXPECT_EQ(table.GetAnyloadCount(), 6u);  // emptied before, not appended to
}

TEST_F(HandWorkedCase, TheWallDesignKeepsTheMomentAboutTheWallCentre) {
    CForceList out;
    ASSERT_EQ(forces.CollectCaseAnyloadForces(nullptr, 0, 0, 1, 0, out, 0.0, AnyloadCalcTarget::Wall, 0), 6);
    // Start-side abutment: the horizontal loads turn toward the wall's front face.
    EXPECT_NEAR(out.m_dMx, -175.8, 1e-9);
    EXPECT_NEAR(out.m_dH, -62.0, 1e-9);
}

TEST_F(HandWorkedCase, TheDeadLoadTableTakesTheDirectionsAndTheCasesDeadLoads) {
    CForceTableRoot table;
    CForceList out;
    ASSERT_EQ(forces.CollectDeadAnyloadForces(0, 0, AnyloadCalcTarget::Stability, out, &table, 0.0, 0), 1);
    EXPECT_NEAR(out.m_dV, 100.0, 1e-9);
    EXPECT_NEAR(out.m_dMx, 270.0, 1e-9);  // 60 − 40 + 2.5 · 100
    ASSERT_EQ(table.GetAnyloadCount(), 2u);
    EXPECT_EQ(table.GetAnyloadEntry(0)->m_nLoadNumber, 4);
    EXPECT_EQ(table.GetAnyloadEntry(1)->m_nLoadNumber, 2);
    EXPECT_EQ(table.GetAnyloadEntry(1)->m_nFlag, 1);
}

TEST_F(HandWorkedCase, ADistributedLoadIsCutAtTheLevel) {
    // D above 3.5 (2.0 above the footing top): 8.0 at the cut, 12.0 at its end, 2.0 long.
    CForceList out;
    CAnyloadInfo d;
    ASSERT_EQ(model.GetAnyload(d, 3), 1);
    ASSERT_EQ(forces.AddAnyloadForce(0, AnyloadCalcTarget::Stability, d, out, 1.0, 0.0, 3.5, {}, 0, 0), 1);
    EXPECT_NEAR(out.m_dH, 20.0, 1e-9);
    EXPECT_NEAR(out.m_dMy, 21.3, 1e-9);
}

TEST_F(HandWorkedCase, AMissingCaseOrLoadFailsTheCollection) {
    CForceTableRoot table;
    CForceList out;
    EXPECT_EQ(forces.CollectCaseAnyloadForces(&table, 0, 1, 1, 0, out, 0.0, 0, 0), -1);
    EXPECT_EQ(forces.CollectCaseAnyloadForces(&table, 1, 0, 1, 0, out, 0.0, 0, 0), -1);
    EXPECT_EQ(forces.CollectDeadAnyloadForces(0, 1, 0, out, &table, 0.0, 0), 0);

    // An assignment naming a load past the list: no partial term is left behind.
    Assign(*model.GetCalcCases().GetCalcCase(0, 0), 17);
    EXPECT_EQ(forces.CollectCaseAnyloadForces(&table, 0, 0, 1, 0, out, 0.0, 0, 0), -1);
    EXPECT_EQ(out.m_dV, 0.0);
    EXPECT_EQ(table.GetAnyloadCount(), 0u);
    EXPECT_EQ(forces.CollectDeadAnyloadForces(0, 0, 0, out, &table, 0.0, 0), 0);
}

// In the wall design the levers run from the wall's front face: an end-side abutment turns the
// levers, a start-side one the horizontal loads. The level is the footing top under the wall.
TEST_F(SmallAbutmentLoads, TheWallViewTurnsLeversOrHorizontalLoadsBySide) {
    struct Case {
        const char* what;
        std::int32_t side;
        CAnyloadInfo load;
        double v, h, mv, mh, lever;
        int mask;
    };
    const CAnyloadInfo vertical = Concentrated(AnyloadForm::VerticalConcentrated, 10.0, 0.4, 2.0);
    const CAnyloadInfo horizontal = Concentrated(AnyloadForm::HorizontalConcentrated, 10.0, 0.0, 2.0);
    const CAnyloadInfo moment = Concentrated(AnyloadForm::ConcentratedMoment, 10.0, 0.0, 2.0);
    const std::vector<Case> cases = {
        {"start side, vertical", 0, vertical, 10.0, 0.0, 4.0, 0.0, 0.4, 28},
        {"end side, vertical", 1, vertical, 10.0, 0.0, -4.0, 0.0, -0.4, 28},
        {"start side, horizontal", 0, horizontal, 0.0, -10.0, 0.0, -20.0, 2.0, 224},
        {"end side, horizontal", 1, horizontal, 0.0, 10.0, 0.0, 20.0, 2.0, 224},
        {"start side, moment", 0, moment, 0.0, 0.0, -10.0, 0.0, 0.0, 16},
        {"end side, moment", 1, moment, 0.0, 0.0, 10.0, 0.0, 0.0, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSide(c.side);
        ASSERT_DOUBLE_EQ(model.GetStructWallRecord().m_dFootingTopLevel, kThickness);
        CForceList out;
        int mask = 0;
        ASSERT_EQ(forces.CalcSingleAnyloadForce(0, c.load, out, &mask, 1), 1);
        EXPECT_DOUBLE_EQ(out.m_dV, c.v);
        EXPECT_DOUBLE_EQ(out.m_dH, c.h);
        EXPECT_DOUBLE_EQ(out.m_dMx, c.mv);
        EXPECT_DOUBLE_EQ(out.m_dMy, c.mh);
        EXPECT_DOUBLE_EQ(out.m_dValue1, c.lever);
        EXPECT_EQ(mask, c.mask);
    }
    // About the footing underside instead: 3.5 above it, no turning.
    CForceList out;
    ASSERT_EQ(forces.CalcSingleAnyloadForce(0, horizontal, out, nullptr, 0), 1);
    EXPECT_DOUBLE_EQ(out.m_dMy, 35.0);
    EXPECT_DOUBLE_EQ(out.m_dValue1, 3.5);
}

// Counting for the report. Bridge-axis case 0 without and case 1 with inertia force: case 0 reads the
// ordinary water record (buoyancy, and the calculation without it asked too), case 1 the seismic
// one (buoyancy only), whatever their stability situation.
// Loads: 0 橋軸方向死荷重, 1 浮力考慮時に載荷 in both cases, 2 浮力無視時に載荷 in both cases, 3 always in
// both cases, 4 橋軸方向死荷重 for the footing design only, 5 assigned to case 0 for the footing design.
class CountedLoads : public SmallAbutmentLoads {
protected:
    void SetUp() override {
        SmallAbutmentLoads::SetUp();
        SetWater(0, 1, 1);
        SetWater(1, 1, 0);
        CTarvoCalcCaseInfo& ordinary = AddCase(0, CaseInertiaDirection::None);
        CTarvoCalcCaseInfo& seismic = AddCase(0, CaseInertiaDirection::Both);
        CAnyloadInfo dead = Concentrated(AnyloadForm::VerticalConcentrated, 1.0, 0.0, 0.0);
        dead.m_nLoadingState = AnyloadLoadingState::AxisDeadLoad;
        AddLoad(dead);
        for (std::int32_t water : {AnyloadWaterRule::WithBuoyancy, AnyloadWaterRule::WithoutBuoyancy,
                                   AnyloadWaterRule::Always}) {
            CAnyloadInfo load = Concentrated(AnyloadForm::VerticalConcentrated, 1.0, 0.0, 0.0);
            load.m_nWaterCondition = water;
            const int n = AddLoad(load);
            Assign(ordinary, n);
            Assign(seismic, n);
        }
        dead.m_nTarget = AnyloadTarget::FootingOnly;
        AddLoad(dead);
        Assign(ordinary, AddLoad(Concentrated(AnyloadForm::VerticalConcentrated, 1.0, 0.0, 0.0)),
               AnyloadTarget::FootingOnly);
    }
};

TEST_F(CountedLoads, EachCaseCountsTheLoadsItsWaterRecordAdmits) {
    struct Case {
        const char* what;
        int direction, caseIndex, target;
        int count, directionLoads;
    };
    const std::vector<Case> cases = {
        // 2 direction loads; 1 and 3 in both cases, 2 and 5 in case 0.
        {"all cases, any target", 0, -1, 0, 8, 2},
        {"both directions", -1, -1, 0, 8, 2},
        {"the ordinary case", 0, 0, 0, 6, 2},
        {"the seismic case", 0, 1, 0, 4, 2},
        {"the stability", 0, -1, 1, 6, 1},
        {"the footing design", 0, -1, 3, 8, 2},
        {"a direction without cases", 1, -1, 0, 0, 0},
        {"a missing case", 0, 2, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int directionLoads = -9;
        EXPECT_EQ(CountCaseAnyloads(model, c.direction, c.caseIndex, directionLoads, c.target), c.count);
        if (c.count >= 0) {
            EXPECT_EQ(directionLoads, c.directionLoads);
        }
    }
}

TEST_F(CountedLoads, TheListsNameTheLoadsInOrder) {
    // Applications: load 1 in cases 0 and 1; 2 in case 0; 3 in cases 0 and 1; 5 in case 0.
    const int applications[] = {1, 1, 2, 3, 3, 5, -1};
    for (int n = 0; n < static_cast<int>(std::size(applications)); ++n)
        EXPECT_EQ(FindCaseAnyload(model, 0, n, 0), applications[n]) << n;
    EXPECT_EQ(FindCaseAnyload(model, 0, 4, 1), 3);
    EXPECT_EQ(FindCaseAnyload(model, 0, 5, 1), -1);  // load 5 is the footing design's
    EXPECT_EQ(FindDirectionAnyload(model, 0, 0, 0), 0);
    EXPECT_EQ(FindDirectionAnyload(model, 0, 1, 0), 4);
    EXPECT_EQ(FindDirectionAnyload(model, 0, 1, 1), -1);
    EXPECT_EQ(FindDirectionAnyload(model, 0, 1, 3), 4);
    EXPECT_EQ(FindDirectionAnyload(model, 1, 0, 0), -1);

    // The direction's list names load 3 once although two cases apply it.
    int group = 0;
    EXPECT_EQ(CountDirectionListLoads(model, 0, 0, group), 6);
    EXPECT_EQ(group, 2);
    EXPECT_EQ(CountDirectionListLoads(model, 0, 1, group), 4);
    EXPECT_EQ(group, 1);
    EXPECT_EQ(CountDirectionListLoads(model, 1, 0, group), 0);
}

}  // namespace
}  // namespace abutment::calc
