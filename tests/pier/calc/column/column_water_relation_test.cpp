// How the column's cases meet the water, and which arbitrary loads act on the column.

#include "pier/calc/column/column_water_relation.h"

#include "common/model/loads/anyload_info.h"
#include "common/model/soil/water_level_info.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace column_water_relation_test {

CAnyloadInfo Load(std::int32_t form, std::int32_t water, double value) {
    CAnyloadInfo load;
    load.m_nLoadForm = form;
    load.m_nWaterCondition = water;
    load.m_dValues = {value, value, value, 0.0, 0.0, 0.0};
    return load;
}

std::unique_ptr<CTarvoCalcCaseInfo> Case(CaseInertiaDirection inertia, std::initializer_list<std::int32_t> loads) {
    auto c = std::make_unique<CTarvoCalcCaseInfo>();
    c->m_inertiaDirection = inertia;
    std::ptrdiff_t i = 0;
    for (std::int32_t number : loads) {
        CAssignAnyloadInfo a;
        a.m_nLoadNumber = number;
        c->SetAssignedAnyload(i++, a);
    }
    c->SetAssignCount(static_cast<std::int32_t>(loads.size()));
    return c;
}

// Ordinary cases: one with a load only with buoyancy (in water), one only without (in air): both,
// code 2. Seismic cases: only the in-water load, code 1, unless the seismic record ignores the water
// (code 0) or keeps no case without buoyancy (code 1 whatever the loads). Direction 1 has no loads:
// 0, until the column's earth pressure behind the step counts in water.
TEST(ColumnWaterRelation, CodesPerDirectionAndWaterLevel) {
    CTarvoPCalc model;
    model.AddAnyload(Load(AnyloadForm::VerticalConcentrated, 1, 10.0));  // 0: with buoyancy
    model.AddAnyload(Load(AnyloadForm::VerticalConcentrated, 2, 10.0));  // 1: without
    model.AddAnyload(Load(AnyloadForm::VerticalOnFooting, 2, 10.0));     // 2: on the footing, passed over
    model.AddAnyload(Load(AnyloadForm::VerticalConcentrated, 2, -1.0));  // 3: a negative value, passed over
    model.AddCalcCase(0, Case(CaseInertiaDirection::None, {0}));
    model.AddCalcCase(0, Case(CaseInertiaDirection::None, {1, 2}));
    model.AddCalcCase(0, Case(CaseInertiaDirection::Both, {0, 2, 3}));
    model.AddCalcCase(1, Case(CaseInertiaDirection::Both, {}));
    CWaterLevelInfo ordinary, seismic;
    ordinary.m_nBuoyancy = 1;
    seismic.m_nBuoyancy = 1;
    CPierColumnInfo column;
    column.m_bEarthPressForce = 0;
    ASSERT_EQ(CheckColumnWaterRelation(model, {&ordinary, &seismic}, column), 1);
    EXPECT_EQ(column.m_nSpare[0], (std::array<std::int32_t, 2>{2, 1}));
    EXPECT_EQ(column.m_nSpare[1], (std::array<std::int32_t, 2>{0, 0}));

    column.m_bEarthPressForce = 1;
    column.m_earthPress.m_bWaterSeismic = 1;
    seismic.m_nCalcWithoutBuoyancy = 0;
    ASSERT_EQ(CheckColumnWaterRelation(model, {&ordinary, &seismic}, column), 1);
    EXPECT_EQ(column.m_nSpare[0], (std::array<std::int32_t, 2>{2, 1}));
    EXPECT_EQ(column.m_nSpare[1], (std::array<std::int32_t, 2>{1, 1}));  // the pressure in water
    seismic.m_nBuoyancy = 0;
    ASSERT_EQ(CheckColumnWaterRelation(model, {&ordinary, &seismic}, column), 1);
    EXPECT_EQ(column.m_nSpare[0][1], 0);

    model.AddCalcCase(0, Case(CaseInertiaDirection::None, {9}));  // a load that does not exist
    EXPECT_EQ(CheckColumnWaterRelation(model, {&ordinary, &seismic}, column), 0);
}

TEST(ColumnWaterRelation, ArbitraryLoadsOnTheColumn) {
    CAnyloadInfo load = Load(AnyloadForm::VerticalConcentrated, 0, 10.0);
    load.m_nLoadingState = 1;
    const double base = 2.0, top = 12.0;
    EXPECT_EQ(IsAnyloadOnColumn(load, AnyloadTarget::All, 0, 1, 0, 5.0, base, top), 1);
    EXPECT_EQ(IsAnyloadOnColumn(load, AnyloadTarget::ColumnOnly, 0, 1, 0, 12.0001, base, top), 1);
    EXPECT_EQ(IsAnyloadOnColumn(load, AnyloadTarget::All, 0, 1, 0, 12.0002, base, top), 0);
    EXPECT_EQ(IsAnyloadOnColumn(load, AnyloadTarget::All, 0, 1, 0, 1.9, base, top), 0);
    EXPECT_EQ(IsAnyloadOnColumn(load, AnyloadTarget::FootingOnly, 0, 1, 0, 5.0, base, top), 0);
    load.m_nLoadForm = AnyloadForm::HorizontalConcentrated;
    EXPECT_EQ(IsAnyloadOnColumn(load, AnyloadTarget::All, 0, 1, 0, 5.0, base, top), 0);
    EXPECT_EQ(IsAnyloadOnColumn(load, AnyloadTarget::All, 0, 1, 1, 5.0, base, top), 1);
    // An assigned load: a dead load always; else its water condition must fit the buoyancy.
    load.m_nLoadingState = 0;
    EXPECT_EQ(IsAnyloadOnColumn(load, AnyloadTarget::All, 0, 1, 1, 5.0, base, top), 0);
    load.m_nWaterCondition = 2;
    EXPECT_EQ(IsAnyloadOnColumn(load, AnyloadTarget::All, 1, 0, 1, 5.0, base, top), 0);
    EXPECT_EQ(IsAnyloadOnColumn(load, AnyloadTarget::All, 0, 0, 1, 5.0, base, top), 1);
    load.m_nLoadingState = 3;
    EXPECT_EQ(IsAnyloadOnColumn(load, AnyloadTarget::All, 1, 0, 1, 5.0, base, top), 1);
}

}  // namespace column_water_relation_test
}  // namespace pier::calc
