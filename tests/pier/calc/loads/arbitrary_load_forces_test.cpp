// Arbitrary loads of a case on the small pier of pier_fixture.h (column centre 4.0 from the toe,
// footing top 1.5), worked by hand.

#include "common/model/forces/force_table.h"
#include "common/model/loads/anyload_info.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/calc/loads/distributed_loads.h"
#include "pier/calc/pier_fixture.h"

#include <gtest/gtest.h>

#include <numbers>

namespace pier::calc {
namespace {

CAnyloadInfo Load(std::int32_t form, double value, double x, double y) {
    CAnyloadInfo load;
    load.m_nLoadForm = form;
    load.m_dValues[0] = value;
    load.m_dValues[3] = x;
    load.m_dValues[4] = y;
    return load;
}

class SmallPierLoads : public ::testing::Test {
protected:
    void SetUp() override {
        pier_calc_test::ShapeSmallPier(model);
        model.AddCalcCase(0, pier_calc_test::MakeCase(CaseInertiaDirection::Both, 0.0, 0.0, 0.0));
    }
    // Adds the load and assigns it to the bridge-axis case 0.
    void Assign(const CAnyloadInfo& load, std::int32_t target = AnyloadTarget::All) {
        model.AddAnyload(load);
        int count = 0;
        CAnyloadInfo any;
        while (model.GetAnyload(any, count)) ++count;
        CAssignAnyloadInfo slot;
        slot.m_nLoadNumber = count - 1;
        slot.m_nTarget = target;
        CTarvoCalcCaseBase* loadCase = model.GetCalcCase(0, 0);
        loadCase->InsertAssignedAnyload(loadCase->GetAssignCount(), slot);
    }
    CForceList Collect(int inertia, int buoyancy, CForceTableRoot* table = nullptr) {
        CForceList out;
        last = CollectArbitraryLoadForces(model, table, 0, 0, inertia, buoyancy, out, 0.0, AnyloadCalcTarget::Stability, 0);
        return out;
    }
    CTarvoPCalc model;
    int last = 0;
};

TEST_F(SmallPierLoads, AVerticalLoadAtTheColumnCentreActsAtTheColumnsPlace) {
    Assign(Load(AnyloadForm::VerticalConcentrated, 100.0, 0.0, 0.0));
    CForceTableRoot table;
    const CForceList out = Collect(1, 0, &table);
    EXPECT_EQ(last, 1);
    EXPECT_DOUBLE_EQ(out.m_dV, 100.0);
    EXPECT_DOUBLE_EQ(out.m_dMx, 400.0);  // 100 · 4.0
    ASSERT_EQ(table.GetAnyloadCount(), 1u);
    EXPECT_EQ(table.GetAnyloadEntry(0)->m_nComponentMask, AnyloadKindBits::Vertical);
}

TEST_F(SmallPierLoads, AHorizontalLoadFollowingTheInertiaTurnsInTheRightHandResult) {
    CAnyloadInfo load = Load(AnyloadForm::HorizontalConcentrated, 50.0, 0.0, 2.0);
    load.m_nDirectionRule = 1;
    Assign(load);
    // 2.0 above the footing top, 3.5 above the underside.
    CForceList out = Collect(1, 0);
    EXPECT_DOUBLE_EQ(out.m_dH, 50.0);
    EXPECT_DOUBLE_EQ(out.m_dMy, 175.0);
    out = Collect(2, 0);
    EXPECT_DOUBLE_EQ(out.m_dH, -50.0);
    EXPECT_DOUBLE_EQ(out.m_dMy, -175.0);
}

TEST_F(SmallPierLoads, TheWaterRuleChoosesTheBuoyancyResults) {
    CAnyloadInfo load = Load(AnyloadForm::VerticalConcentrated, 10.0, 0.0, 0.0);
    load.m_nWaterCondition = 1;  // 浮力考慮時に載荷
    Assign(load);
    EXPECT_EQ(Collect(1, 0).m_dV, 0.0);
    EXPECT_EQ(Collect(1, 1).m_dV, 10.0);
}

TEST_F(SmallPierLoads, DeadLoadsOfTheCaseAndOfTheDirectionMakeTheDeadLoadForces) {
    CAnyloadInfo dead = Load(AnyloadForm::VerticalConcentrated, 30.0, 1.0, 0.0);
    dead.m_nLoadingState = 3;  // 死荷重
    Assign(dead);
    Assign(Load(AnyloadForm::VerticalConcentrated, 70.0, 0.0, 0.0));  // 任意に載荷
    CAnyloadInfo axis = Load(AnyloadForm::VerticalConcentrated, 5.0, 0.0, 0.0);
    axis.m_nLoadingState = 1;  // 橋軸方向死荷重: every case of the bridge axis, unassigned
    model.AddAnyload(axis);

    CForceList all = Collect(1, 0);
    EXPECT_DOUBLE_EQ(all.m_dV, 105.0);
    EXPECT_EQ(last, 3);
    CForceList deadOnly;
    ASSERT_EQ(CollectDeadLoadArbitraryForces(model, 0, 0, AnyloadCalcTarget::Stability, deadOnly, nullptr, 0.0, 0), 1);
    EXPECT_DOUBLE_EQ(deadOnly.m_dV, 35.0);
    EXPECT_DOUBLE_EQ(deadOnly.m_dMx, 30.0 * 1.0 + 35.0 * 4.0);
    EXPECT_DOUBLE_EQ(all.m_dVs, 35.0);  // the dead-load share kept apart
    int directionDead = 0;
    EXPECT_EQ(CountCaseAnyloads(model, 0, 0, directionDead, 0), 3);
    EXPECT_EQ(directionDead, 1);
    EXPECT_EQ(FindDirectionDeadLoad(model, 0, 0, 0), 2);
    EXPECT_EQ(FindDirectionDeadLoad(model, 1, 0, 0), -1);
    EXPECT_EQ(FindAssignedArbitraryLoad(model, 0, 1, 0), 1);
}

// The list of a direction's loads names each load once: its dead load, then every load assigned to
// some case, however many cases take it. Load 1 in both cases and load 2 in the second: four
// assignments and the dead load make five, but the list has three positions, each a load of its own.
TEST_F(SmallPierLoads, TheDirectionsListNamesALoadOfTwoCasesOnce) {
    CAnyloadInfo axis = Load(AnyloadForm::VerticalConcentrated, 5.0, 0.0, 0.0);
    axis.m_nLoadingState = 1;  // 橋軸方向死荷重
    model.AddAnyload(axis);
    Assign(Load(AnyloadForm::VerticalConcentrated, 70.0, 0.0, 0.0));
    model.AddCalcCase(0, pier_calc_test::MakeCase(CaseInertiaDirection::Both, 0.0, 0.0, 0.0));
    model.AddAnyload(Load(AnyloadForm::VerticalConcentrated, 20.0, 0.0, 0.0));
    CTarvoCalcCaseBase* second = model.GetCalcCase(0, 1);
    for (int n : {1, 2}) {
        CAssignAnyloadInfo slot;
        slot.m_nLoadNumber = n;
        slot.m_nTarget = AnyloadTarget::All;
        second->InsertAssignedAnyload(second->GetAssignCount(), slot);
    }

    int directionDead = 0;
    EXPECT_EQ(CountCaseAnyloads(model, 0, -1, directionDead, 0), 4);  // 1 + 1 + 2 assignments
    int group = 0;
    ASSERT_EQ(CountDirectionListLoads(model, 0, 0, group), 3);
    EXPECT_EQ(group, 1);
    EXPECT_EQ(FindDirectionListLoad(model, 0, 0, group, 0), 0);
    EXPECT_EQ(FindDirectionListLoad(model, 0, 1, group, 0), 1);
    EXPECT_EQ(FindDirectionListLoad(model, 0, 2, group, 0), 2);
    EXPECT_EQ(FindDirectionListLoad(model, 0, 3, group, 0), -1);
    // The other direction has no case: no list, whatever its loads.
    EXPECT_EQ(CountDirectionListLoads(model, 1, 0, group), 0);
    EXPECT_EQ(group, 0);
}

TEST_F(SmallPierLoads, AMissingCaseIsReported) {
    CForceList out;
    EXPECT_EQ(CollectArbitraryLoadForces(model, nullptr, 0, 3, 0, 0, out, 0.0, 0, 0), -1);
    EXPECT_EQ(CollectDeadLoadArbitraryForces(model, 0, 3, 0, out, nullptr, 0.0, 0), 0);
}

TEST_F(SmallPierLoads, ATrapezoidOnTheColumnActsAtItsCentroid) {
    CAnyloadInfo load;
    load.m_nLoadForm = AnyloadForm::HorizontalOnColumn;
    load.m_dValues[1] = 10.0;  // at Y1 = 0, the footing top
    load.m_dValues[2] = 20.0;  // at Y2 = 3
    load.m_dValues[3] = 0.0;
    load.m_dValues[4] = 3.0;
    Assign(load);
    // R = (10 + 20)·3/2 = 45 at 3·(10 + 40)/(3·30) = 1.667 above the footing top: 3.167 above the
    // underside.
    const CForceList out = Collect(1, 0);
    EXPECT_DOUBLE_EQ(out.m_dH, 45.0);
    EXPECT_DOUBLE_EQ(out.m_dMy, 142.5);  // 45 · 3.167 = 142.515
}

TEST_F(SmallPierLoads, AUniformLoadOnTheFootingLessTheColumnFootprint) {
    CAnyloadInfo load;
    load.m_nLoadForm = AnyloadForm::VerticalOnFooting;
    load.m_dValues[1] = load.m_dValues[2] = 10.0;
    load.m_dValues[3] = -6.0;  // beyond the toe edge at -4: clipped
    load.m_dValues[4] = 4.0;
    // The footing 8 × 6 at 10 kN/m² less the column's 2 × 3: 480 - 60, centred on the column.
    ForcePair f = CalcFootingDistributedLoad(model, 0, load, 1.0);
    EXPECT_DOUBLE_EQ(f.v, 420.0);
    EXPECT_DOUBLE_EQ(f.mx, 0.0);
    load.m_nOnColumnPart = 1;
    EXPECT_DOUBLE_EQ(CalcFootingDistributedLoad(model, 0, load, 1.0).v, 480.0);
}

TEST_F(SmallPierLoads, ClippingToTheFootingKeepsTheIntensityAtTheEdge) {
    // The footing spans -4 .. 4 about the column centre.
    LinearLoad outside{-6.0, 1.0, 5.0, 5.0};
    EXPECT_EQ(ClipLoadToFooting(model, 0, outside), 0);
    LinearLoad crossing{-5.0, 6.0, 0.0, 12.0};  // 2 per metre
    ASSERT_EQ(ClipLoadToFooting(model, 0, crossing), 1);
    EXPECT_DOUBLE_EQ(crossing.x1, -4.0);
    EXPECT_DOUBLE_EQ(crossing.q1, 2.0);
    EXPECT_DOUBLE_EQ(crossing.l, 5.0);
    EXPECT_DOUBLE_EQ(crossing.q2, 12.0);
}

TEST_F(SmallPierLoads, ALoadVaryingOverARoundColumnsFootprint) {
    // q = 10 + 5x over the whole circle of radius 1 about its centre: the linear part cancels,
    // V = π·1²·10 = 31.4; Mx = ∫x·q dA = 5·π·1⁴/4 = 3.9.
    model.GetStructPierRecord().m_nColumnShape = 1;
    const ForcePair f = CalcColumnFootprintLoad(model, 0, LinearLoad{-1.0, 2.0, 5.0, 15.0});
    EXPECT_DOUBLE_EQ(f.v, 31.4);
    EXPECT_DOUBLE_EQ(f.mx, 3.9);
    EXPECT_NEAR(std::numbers::pi * 10.0, 31.4, 0.05);
}

}  // namespace
}  // namespace pier::calc
