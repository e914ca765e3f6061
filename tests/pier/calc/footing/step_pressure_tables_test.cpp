// The forces the level-1 footing checks need, and the tables of the cases that carry the earth
// pressure behind the footing step.

#include "pier/calc/footing/level2_cases.h"

#include "footing_fixture.h"
#include "common/model/forces/force_kind.h"
#include "common/rc/positions/rc_moment_results.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/calc/stability/stability_fixture.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/stability/safety_results.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>

namespace pier::calc {
namespace {

class FootingForcesPreparation : public ::testing::Test {
protected:
    void SetUp() override { pier_calc_test::PrepareStability(model); }
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    CTarvoPCalc model;
};

TEST_F(FootingForcesPreparation, PileFoundationFitsEveryCaseAndMarksTheForcesDone) {
    pier_footing_test::PlacePiles(model);  // 4 rows along the bridge axis, 3 across
    ASSERT_EQ(PrepareFootingForces(model), 1);
    EXPECT_NE(model.IsCalcDone(CalcBit::Stability, 0), 0);
    EXPECT_TRUE(messages.Shown().empty());
    // Case A (ordinary, dry) and case B (two inertia directions, dry and wet) along the axis.
    ASSERT_EQ(model.GetSafetyResultCount(0), 5);
    for (int i = 0; i < model.GetSafetyResultCount(0); ++i)
        EXPECT_EQ(model.GetSafetyResult(0, i)->GetPileReactRoot()->GetRowCount(), 4) << i;
    for (int i = 0; i < model.GetSafetyResultCount(1); ++i)
        EXPECT_EQ(model.GetSafetyResult(1, i)->GetPileReactRoot()->GetRowCount(), 3) << i;
}

TEST_F(FootingForcesPreparation, FailuresLeaveTheStatusAlone) {
    // A direct foundation has no pile tables to fit: 0 without a message.
    EXPECT_EQ(PrepareFootingForces(model), 0);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(model.IsCalcDone(CalcBit::Stability, 0), 0);

    // A case of the cross direction the stability calculation cannot take names that direction.
    pier_footing_test::PlacePiles(model);
    model.AddCalcCase(1, std::make_unique<CBeamCalcCaseInfo>());
    EXPECT_EQ(PrepareFootingForces(model), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "橋軸直角方向の作用力計算に失敗しました");
    EXPECT_EQ(model.IsCalcDone(CalcBit::Stability, 0), 0);
}

class StepPressureTables : public ::testing::Test {
protected:
    void SetUp() override {
        pier_footing_test::ShapeSteppedFooting(model);  // step at the start side: B-B carries it
        for (int d = 0; d < 2; ++d) model.AddCalcCase(d, std::make_unique<CTarvoCalcCaseInfo>());
    }
    // A stability result of load case 0 of the direction.
    CTarvoSafetyBase& AddResult(int direction, int inertia, int buoyancy, int pressureActs, int side) {
        CTarvoSafetyBase* result = model.GetSafetyResult(direction, model.GetSafetyResultCount(direction));
        result->SetCaseIndex(0);
        result->SetInertiaDirection(inertia);
        result->SetBuoyancy(buoyancy);
        result->m_caseRecord.m_nSeismicStepPressure = pressureActs;
        result->m_caseRecord.m_nStepPressureState = side;
        return *result;
    }
    void SetOption(FootingOptionId id, int value) { pier_footing_test::SetFootingOptionValue(model, id, value); }
    // An enabled position of a level-2 list of B-B with one result per (inertia, buoyancy, holds
    // the step earth pressure) given.
    void AddEqPosition(int shear, int side, std::initializer_list<std::array<int, 3>> results) {
        CCheckPositionRoot& root = *GetFootingCheckRoot(model, shear, 1, side, 0);
        root.m_nCalculated = 1;
        auto position = root.CreatePosition();
        position->SetEnabled(1, 0);
        for (const auto& [inertia, buoyancy, pressure] : results) {
            auto result = position->CreateResult();
            result->SetInertiaDirection(inertia);
            result->SetBuoyancy(buoyancy);
            if (pressure != 0) {
                auto element = std::make_unique<CForceTableElement>();
                element->m_nKind = ForceKind::StepEarthPressure;
                result->AddOrReplaceForce(std::move(element));
            }
            position->AddResult(std::move(result));
        }
        root.InsertPosition(std::move(position), -1);
    }
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
};

TEST_F(StepPressureTables, StabilityCasesByPressureSideSituationAndWater) {
    // The footing's record lets water act on the ordinary pressure only (a new document lets it
    // act on both).
    model.GetStepEarthPressRecord(0)->m_bWaterOrdinary = 1;
    model.GetStepEarthPressRecord(0)->m_bWaterSeismic = 0;
    AddResult(0, 0, 1, 1, 0);  // ordinary, wet, active side: [0][0][1]
    AddResult(1, 2, 1, 1, 1);  // seismic, wet but water not on the seismic pressure: [1][1][0]
    AddResult(0, 1, 0, 0, 0);  // no step earth pressure: nothing
    RebuildEarthPressureTables(model);

    struct Range {
        int i, j, k, expected;
    };
    const Range ranges[] = {{0, 0, 1, 1}, {0, 0, 0, 0}, {1, 1, 0, 1}, {1, 1, 1, 0},
                            {0, 1, -1, 0}, {-1, -1, 1, 1}, {1, -1, -1, 1}, {-1, 0, 0, 0}};
    for (const Range& r : ranges)
        EXPECT_EQ(HasStepEarthPressCases(model, r.i, r.j, r.k, 1), r.expected) << r.i << r.j << r.k;

    // The first set entry in (side, seismic, buoyancy) order is [0][0][1]: a heading before it or
    // at it is the first, any later one is not.
    const Range first[] = {{0, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}};
    for (const Range& r : first) EXPECT_EQ(IsFirstVariant(model, r.i, r.j, r.k), r.expected) << r.i << r.j << r.k;
    // An index out of range reads nothing beyond the table.
    EXPECT_EQ(IsFirstVariant(model, 2, 0, 0), 0);
    EXPECT_EQ(IsFirstVariant(model, 0, -1, 0), 0);

    ClearEarthPressureTable(model);
    EXPECT_EQ(HasStepEarthPressCases(model, -1, -1, -1, 1), 0);
}

TEST_F(StepPressureTables, TheColumnsHeadingIsFirstByItsOwnTable) {
    // The footing's table has its first entry at [0][0][0]; the column's, from its base section's
    // cases, at group 1 with inertia force and without buoyancy.
    AddResult(0, 0, 0, 1, 0);
    RebuildEarthPressureTables(model);
    CPierColumnInfo& column = model.GetColumnInfo();
    auto base = CPierColumnInfo::CreateSection(0);
    auto withPressure = std::make_unique<CRcColumnMomentResult>();
    withPressure->m_nInertiaDirection = 1;
    withPressure->SetAuxInt1(1);  // the step earth pressure acted
    withPressure->SetAuxInt2(1);  // group
    base->AddResult(0, std::move(withPressure));
    column.AddSection(std::move(base));
    column.SetMomentDone(1);
    column.RebuildCaseSummary();
    ASSERT_EQ(column.GetStepEarthPressFlag(1, 1, 0), 1);

    struct Range {
        int i, j, k, column, footing;
    };
    const Range ranges[] = {{0, 0, 0, 1, 1}, {0, 1, 1, 1, 0}, {1, 1, 0, 1, 0}, {1, 1, 1, 0, 0}, {2, 0, 0, 0, 0}};
    for (const Range& r : ranges) {
        EXPECT_EQ(IsFirstVariant(model, r.i, r.j, r.k, StepPressureMember::Column), r.column) << r.i << r.j << r.k;
        EXPECT_EQ(IsFirstVariant(model, r.i, r.j, r.k), r.footing) << r.i << r.j << r.k;
    }
}

TEST_F(StepPressureTables, ComputedDataKeepTheCasesBuoyancy) {
    // Entered pressures count as computed: the seismic wet case stays wet though the record lets no
    // water act on the seismic pressure.
    model.GetStepEarthPressRecord(0)->m_nInputMethod = 1;
    AddResult(1, 2, 1, 1, 1);
    RebuildEarthPressureTables(model);
    EXPECT_EQ(HasStepEarthPressCases(model, 1, 1, 1, 1), 1);
    EXPECT_EQ(HasStepEarthPressCases(model, 1, 1, 0, 1), 0);
}

TEST_F(StepPressureTables, AResultWithoutItsLoadCaseClearsTheTable) {
    AddResult(0, 0, 0, 1, 0);
    AddResult(1, 0, 0, 1, 1).SetCaseIndex(3);  // the direction has one case only
    RebuildEarthPressureTables(model);
    EXPECT_EQ(HasStepEarthPressCases(model, -1, -1, -1, 1), 0);
}

TEST_F(StepPressureTables, LevelTwoResultsOnTheStepSide) {
    SetOption(kFootLevel2EarthPressure, 1);
    SetOption(kFootTotalVEarthPressure, 1);
    AddEqPosition(0, 0, {{1, 1, 1}, {0, 0, 0}});
    AddEqPosition(1, 1, {{0, 1, 1}});
    RebuildEarthPressureTables(model);
    // Bending: inertia 1 with buoyancy holds the pressure; the dry inertia-0 result does not.
    // Shear of the lower side: inertia 0 with buoyancy.
    struct Range {
        int i, j, expected;
    };
    const Range ranges[] = {{1, 1, 1}, {0, 1, 1}, {0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {-1, -1, 1}};
    for (const Range& r : ranges) EXPECT_EQ(HasStepEarthPressCases(model, r.i, r.j, -1, 0), r.expected);

    // Without the total-vertical-force option the level-2 pressure is not considered at all.
    SetOption(kFootTotalVEarthPressure, 0);
    EXPECT_EQ(HasStepEarthPressCases(model, -1, -1, -1, 0), 0);
}

TEST_F(StepPressureTables, LevelTwoWalkOrder) {
    SetOption(kFootLevel2EarthPressure, 1);
    SetOption(kFootTotalVEarthPressure, 1);
    // A bending list that is off is passed over; its results are not counted.
    AddEqPosition(0, 0, {{1, 1, 1}});
    GetFootingCheckRoot(model, 0, 1, 0, 0)->m_nCalculated = 0;
    // The upper side's shear position has no results yet: the walk ends before the lower side.
    AddEqPosition(1, 0, {});
    AddEqPosition(0, 1, {{0, 0, 1}});
    RebuildEarthPressureTables(model);
    EXPECT_EQ(HasStepEarthPressCases(model, -1, -1, -1, 0), 0);
}

}  // namespace
}  // namespace pier::calc
