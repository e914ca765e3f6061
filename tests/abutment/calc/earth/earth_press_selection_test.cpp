// The choice of the abutment's earth-pressure records, the step earth pressure's reach, the
// geometry of the abutment-back pressure, the coefficient refresh per level and motion type
// (against tools/abutment_calc/earth_pressure.py) and the case-kind and earth-pressure tables.

#include "abutment/calc/earth/case_queries.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/earth/earth_press_tables.h"

#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/loads/calc_case_info.h"
#include "common/model/forces/force_table.h"
#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/model/soil/earth_press_info.h"
#include "common/pile/stability/safety_results.h"
#include "common/rc/positions/rc_result_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace abutment::calc::earth_selection_tests {
namespace {

using test::EditionGuard;
using test::MakeSmallAbutment;
using test::SmallAbutmentOptions;

void SetLevel2Option(CTarvoACalc& model, int option) {
    model.GetFootingOptionRecord().Set(kFootLevel2EarthPressure, option);
}

// --- Record selection ---

struct SelectionCase {
    int member;
    int abutmentBack;
    int level1;
    int level2Option;
    const char* expected;  // "parapet", "wall backfill", "wall surcharge", "record N"
};

std::ostream& operator<<(std::ostream& os, const SelectionCase& c) {
    return os << "member " << c.member << " back " << c.abutmentBack << " level1 " << c.level1 << " option "
              << c.level2Option;
}

class EarthPressSelection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(EarthPressSelection, PicksTheRecordOfMemberSideAndLevel) {
    const SelectionCase& c = GetParam();
    auto model = MakeSmallAbutment({});
    SetLevel2Option(*model, c.level2Option);
    const CEarthPressInfo* chosen = &GetEarthPressInfo(*model, c.member, c.abutmentBack, c.level1);
    const std::string expected = c.expected;
    const CEarthPressInfo* want = nullptr;
    if (expected == "parapet") want = &model->GetParapetInfo().m_earthPressure;
    else if (expected == "wall backfill") want = &model->GetWallInfo().m_backfill;
    else if (expected == "wall surcharge") want = &model->GetWallInfo().m_surcharge;
    else want = model->GetEarthPressRecord(expected.back() - '0');
    EXPECT_EQ(chosen, want);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EarthPressSelection,
    ::testing::Values(SelectionCase{0, 1, 1, 0, "parapet"}, SelectionCase{0, 0, 0, 3, "parapet"},
                      SelectionCase{1, 1, 1, 3, "wall backfill"}, SelectionCase{1, 0, 0, 3, "wall surcharge"},
                      SelectionCase{3, 1, 1, 3, "record 0"}, SelectionCase{3, 0, 1, 3, "record 1"},
                      // Level 2 takes the separate records only with option 3.
                      SelectionCase{3, 1, 0, 3, "record 2"}, SelectionCase{3, 0, 0, 3, "record 3"},
                      SelectionCase{3, 1, 0, 1, "record 0"}, SelectionCase{3, 0, 0, 2, "record 1"},
                      SelectionCase{3, 1, 0, 0, "record 0"}, SelectionCase{2, 0, 0, 3, "record 3"}));

// --- Where the step earth pressure acts ---

struct StepReachCase {
    int stepPosition;  // 0 起点方向, 1 左側方向, 2 終点方向, 3 右側方向
    int side;          // 0 start-side abutment, 1 end-side
    bool level1;       // at level 1
    bool level2Sep;    // at level 2 with the separate level-2 records (option 3)
    bool level2Other;  // at level 2 with option 1
    bool backSide;     // IsStepOnBackSide
};

std::ostream& operator<<(std::ostream& os, const StepReachCase& c) {
    return os << "step " << c.stepPosition << " side " << c.side;
}

class StepEarthPressureReach : public ::testing::TestWithParam<StepReachCase> {};

TEST_P(StepEarthPressureReach, FollowsStepPositionAndAbutmentSide) {
    const StepReachCase& c = GetParam();
    auto model = MakeSmallAbutment({1, c.side, false, c.stepPosition});
    EXPECT_EQ(UsesStepEarthPressure(*model, 1), c.level1);
    EXPECT_EQ(model->IsStepOnBackSide(), c.backSide);
    SetLevel2Option(*model, 3);
    EXPECT_EQ(UsesStepEarthPressure(*model, 0), c.level2Sep);
    SetLevel2Option(*model, 1);
    EXPECT_EQ(UsesStepEarthPressure(*model, 0), c.level2Other);
}

INSTANTIATE_TEST_SUITE_P(Table, StepEarthPressureReach,
                         ::testing::Values(
                             // A step across the bridge axis: at level 1 whatever the side, never at level 2.
                             StepReachCase{1, 0, true, false, false, false}, StepReachCase{1, 1, true, false, false, false},
                             StepReachCase{3, 0, true, false, false, false}, StepReachCase{3, 1, true, false, false, false},
                             // Along the axis only on the abutment's back side.
                             StepReachCase{0, 0, true, true, false, true}, StepReachCase{2, 1, true, true, false, true},
                             // A start-side abutment stepping toward the end (and the mirror): none at all.
                             StepReachCase{2, 0, false, false, false, false},
                             StepReachCase{0, 1, false, false, false, false}));

// --- Where the abutment-back pressure ends and how wide it acts ---

struct BackGeometryCase {
    int steps;
    int side;
    int stepPosition;
    int member;
    int inputMethod;
    double stepBackHeight;
};

std::ostream& operator<<(std::ostream& os, const BackGeometryCase& c) {
    return os << c.steps << " steps, side " << c.side << ", step " << c.stepPosition << ", member " << c.member
              << ", method " << c.inputMethod;
}

class StepBackHeight : public ::testing::TestWithParam<BackGeometryCase> {};

TEST_P(StepBackHeight, IsTheUndersideRiseBelowAStepTowardTheFront) {
    const BackGeometryCase& c = GetParam();
    auto model = MakeSmallAbutment({c.steps, c.side, false, c.stepPosition});
    model->GetEarthPressRecord(0)->m_nInputMethod = c.inputMethod;
    EXPECT_DOUBLE_EQ(GetStepBackHeight(*model, c.member, 1), c.stepBackHeight)
        << "the abutment back does not end where the face of its input method ends";
}

// The small footings' undersides: one step HB1 0.5; two steps HB1 0.4 + HB2 0.3.
INSTANTIATE_TEST_SUITE_P(Table, StepBackHeight,
                         ::testing::Values(BackGeometryCase{1, 0, 2, 3, 0, 0.5}, BackGeometryCase{1, 1, 0, 3, 0, 0.5},
                                           BackGeometryCase{2, 0, 2, 3, 0, 0.7}, BackGeometryCase{2, 1, 0, 3, 0, 0.7},
                                           // Entered coefficients act over the same face.
                                           BackGeometryCase{1, 0, 2, 3, 2, 0.5}, BackGeometryCase{2, 1, 0, 3, 2, 0.7},
                                           // The step on the back side, across the axis, the wall,
                                           // entered pressures: the pressure runs down to the underside.
                                           BackGeometryCase{1, 0, 0, 3, 0, 0.0}, BackGeometryCase{1, 1, 2, 3, 0, 0.0},
                                           BackGeometryCase{1, 0, 1, 3, 0, 0.0}, BackGeometryCase{1, 0, 3, 3, 0, 0.0},
                                           BackGeometryCase{1, 0, 2, 1, 0, 0.0}, BackGeometryCase{1, 0, 2, 3, 1, 0.0}));

TEST(EarthPressWidth, IsTheWallWidthOrTheFootingWidthAcrossTheAxis) {
    struct Row {
        int stepPosition;
        int widthRule;
        double width;
    };
    // Wall LW 4.0; footing 6.0 along the step × 7.0 across it.
    for (const Row& row : {Row{0, 0, 4.0}, Row{0, 1, 7.0}, Row{2, 2, 7.0}, Row{1, 0, 4.0}, Row{1, 1, 6.0}}) {
        auto model = MakeSmallAbutment({1, 0, false, row.stepPosition});
        model->GetEarthPressRecord(0)->m_nLoadWidthRule = row.widthRule;
        EXPECT_DOUBLE_EQ(GetEarthPressWidth(*model, 3, 1), row.width) << "step " << row.stepPosition;
    }
}

TEST(BackfillSlopeRise, IsTheOverhangBeyondTheTaperTimesTheSlope) {
    // Start-side abutment stepping toward the start: the wall spans x 1.4 .. 2.6 (1.5 .. 2.5 when
    // varying), its back toward x = 0, so the back overhang is 1.4 (1.5), less the taper 0.2.
    struct Row {
        bool varying;
        double alpha;
        int onlySloped;
        double rise;
    };
    for (const Row& row : {Row{false, 0.0, 0, 0.0}, Row{false, 45.0, 1, 1.4}, Row{true, 45.0, 1, 1.3},
                           Row{false, -45.0, 1, 0.0}, Row{false, -45.0, 0, -1.4}}) {
        auto model = MakeSmallAbutment({1, 0, row.varying, 0});
        SoilOnFootingBlock soil;
        model->GetSoilOnFooting(soil);
        soil.m_dAlpha = row.alpha;
        model->SetSoilOnFooting(soil);
        EXPECT_NEAR(GetBackfillSlopeRise(*model, row.onlySloped), row.rise, 1e-9) << row.alpha;
    }
}

TEST(EarthPressHeight, FollowsTheMemberAndTheSurchargeShape) {
    auto model = MakeSmallAbutment({});
    EXPECT_DOUBLE_EQ(GetEarthPressHeight(*model, 0), 0.0);
    // The one-step footing: total height 1.5; no surcharge, then a constant height 2.0.
    EXPECT_DOUBLE_EQ(GetEarthPressHeight(*model, 3), 1.5);
    SoilOnFootingBlock soil;
    model->GetSoilOnFooting(soil);
    soil.m_nShape = 2;
    soil.m_dHd = 2.0;
    model->SetSoilOnFooting(soil);
    EXPECT_DOUBLE_EQ(GetEarthPressHeight(*model, 3), 3.5);
    const CTarvoStructWall& wall = model->GetStructWallRecord();
    EXPECT_DOUBLE_EQ(GetEarthPressHeight(*model, 1), wall.m_dH - wall.m_dFootingTopLevel);
}

TEST(EarthPressInputMax, IsTheHigherActingHeightOfTheSituation) {
    auto model = MakeSmallAbutment({});
    CEarthPressInfo& record = *model->GetEarthPressRecord(0);
    record.m_input[0].m_dY = {1.5, 2.5};
    record.m_input[1].m_dY = {3.0, 0.5};
    EXPECT_DOUBLE_EQ(GetEarthPressInputMax(*model, 0, 3, 1, nullptr), 2.5);
    EXPECT_DOUBLE_EQ(GetEarthPressInputMax(*model, 1, 3, 1, nullptr), 3.0);
}

TEST(EqEarthPressKh, ReadsKhcGOfDirectionAndMotionType) {
    auto model = MakeSmallAbutment({});
    auto& data = model->GetHorizontEnduranceInfo().m_data;
    data[0].SetValue(CHorizontEnduranceData::kKhcGRow, 0, 0.12);
    data[0].SetValue(CHorizontEnduranceData::kKhcGRow, 1, 0.24);
    data[1].SetValue(CHorizontEnduranceData::kKhcGRow, 0, 0.15);
    data[1].SetValue(CHorizontEnduranceData::kKhcGRow, 1, 0.30);
    EXPECT_DOUBLE_EQ(GetEqEarthPressKh(*model, 0, 0), 0.12);
    EXPECT_DOUBLE_EQ(GetEqEarthPressKh(*model, 0, 1), 0.24);
    EXPECT_DOUBLE_EQ(GetEqEarthPressKh(*model, 1, 0), 0.15);
    EXPECT_DOUBLE_EQ(GetEqEarthPressKh(*model, 1, 1), 0.30);
    EXPECT_DOUBLE_EQ(GetEqEarthPressKh(*model, 0, 2), 0.0);
}

// --- Coefficient refresh per level-2 option and motion type ---

// The backfill of tools/abutment_calc/earth_pressure.py: φ 30°, soil-on-soil wall friction, level
// ground; level-1 kh 0.2, level-2 khcG 0.12 (type I) and 0.24 (type II); γ 18, z 4.0.
void SetBackfill(CEarthPressInfo& record) {
    record.m_nInputMethod = 0;
    record.m_nWallFrictionRule = 0;
    record.m_dPhi = 30.0;
    record.m_dAlpha = 0.0;
    record.m_dTheta = 0.0;
    record.m_dKh = {0.2, 0.0};
    record.m_dK = {};
}

struct CoefficientCase {
    int option;      // "土圧による作用力の取扱"
    int motionType;  // 0 type I, 1 type II
    int record;      // the model's record that holds the result
    int slot;
    double active;   // K of (active, motion type) in that record and slot
    double passive;
    double pressure; // p = K·γ·z of the active K at z = 4.0
};

std::ostream& operator<<(std::ostream& os, const CoefficientCase& c) {
    return os << "option " << c.option << " type " << (c.motionType == 0 ? "I" : "II");
}

class Level2Coefficients : public ::testing::TestWithParam<CoefficientCase> {};

TEST_P(Level2Coefficients, EachMotionTypeReadsItsOwnPair) {
    const CoefficientCase& c = GetParam();
    auto model = MakeSmallAbutment({1, 0, false, 0});
    EditionGuard edition(3);  // the Mononobe-Okabe coefficients (after the model set its options)
    SetLevel2Option(*model, c.option);
    auto& data = model->GetHorizontEnduranceInfo().m_data[0];
    data.SetValue(CHorizontEnduranceData::kKhcGRow, 0, 0.12);
    data.SetValue(CHorizontEnduranceData::kKhcGRow, 1, 0.24);
    for (int i = 0; i < 4; ++i) SetBackfill(*model->GetEarthPressRecord(i));

    // The level-2 bending form's refresh: both backs, level 2.
    UpdateEarthPressCoefficients(*model, 1, 3, 0, nullptr);
    UpdateEarthPressCoefficients(*model, 0, 3, 0, nullptr);

    for (int index : {0, 2}) {
        const CEarthPressInfo& record = *model->GetEarthPressRecord(index);
        const bool holds = index == c.record;
        const double active = record.GetCoefficient(CEarthPressInfo::KindOf(0, c.motionType), c.slot);
        const double passive = record.GetCoefficient(CEarthPressInfo::KindOf(1, c.motionType), c.slot);
        EXPECT_NEAR(active, holds ? c.active : 0.0, 1e-9) << "record " << index;
        EXPECT_NEAR(passive, holds ? c.passive : 0.0, 1e-9) << "record " << index;
        if (holds) {
            EXPECT_NEAR(RoundDesignValue(active * 18.0 * 4.0, 2), c.pressure, 1e-9);
        }
    }
    // The step back (on the back side) takes the same pair with the separate level-2 records; with
    // another option level 2 has no step earth pressure and its record is left alone.
    const CEarthPressInfo& stepRecord = *model->GetEarthPressRecord(c.record + 1);
    EXPECT_NEAR(stepRecord.GetCoefficient(CEarthPressInfo::KindOf(0, c.motionType), c.slot),
                c.option == 3 ? c.active : 0.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Level2Coefficients,
    ::testing::Values(
        // Separate level-2 records: type I from khcG 0.12, type II from 0.24, in slot 1. (Computed as
        // level 1, type I would be the ordinary 0.297 of δ = φ without its khcG.) The passive wedge's
        // friction acts the other way (δ −15): KEP = cos²(30 − θ0) / (cos θ0 · cos(15 + θ0) ·
        // (1 − √(sin45 · sin(30 − θ0) / cos(15 + θ0)))²), θ0 6.843 → 4.477, θ0 13.496 → 3.949.
        CoefficientCase{3, 0, 2, 1, 0.383, 4.477, 27.58}, CoefficientCase{3, 1, 2, 1, 0.492, 3.949, 35.42},
        // Options 1 and 2 refresh the level-1 records: ordinary (δ = φ, no kh; passive δ −30:
        // KP = 0.75 / (cos30 · (1 − √(sin60 · sin30 / cos30))²) = 0.75 / (0.86603 · 0.29289²) = 10.095)
        // and level-1 seismic (kh 0.2; passive δ −15: 4.129).
        CoefficientCase{1, 0, 0, 0, 0.297, 10.095, 21.38}, CoefficientCase{1, 1, 0, 0, 0.452, 4.129, 32.54},
        CoefficientCase{2, 0, 0, 0, 0.297, 10.095, 21.38}, CoefficientCase{2, 1, 0, 0, 0.452, 4.129, 32.54}));

TEST(Level2Coefficients, OptionZeroLeavesEveryRecordAlone) {
    auto model = MakeSmallAbutment({1, 0, false, 0});
    EditionGuard edition(3);
    SetLevel2Option(*model, 0);
    for (int i = 0; i < 4; ++i) SetBackfill(*model->GetEarthPressRecord(i));
    UpdateEarthPressCoefficients(*model, 1, 3, 0, nullptr);
    for (int i = 0; i < 4; ++i)
        for (int kind = 0; kind < 4; ++kind)
            for (int slot = 0; slot < 2; ++slot)
                EXPECT_EQ(model->GetEarthPressRecord(i)->GetCoefficient(kind, slot), 0.0) << i << kind << slot;
}

TEST(Level2Coefficients, StepBackWithoutStepPressureIsNotTouched) {
    // A start-side abutment stepping toward the end has no step earth pressure.
    auto model = MakeSmallAbutment({1, 0, false, 2});
    EditionGuard edition(3);
    SetLevel2Option(*model, 3);
    for (int i = 0; i < 4; ++i) SetBackfill(*model->GetEarthPressRecord(i));
    UpdateEarthPressCoefficients(*model, 0, 3, 1, nullptr);
    UpdateEarthPressCoefficients(*model, 0, 3, 0, nullptr);
    EXPECT_EQ(model->GetEarthPressRecord(1)->GetCoefficient(0, 0), 0.0);
    EXPECT_EQ(model->GetEarthPressRecord(3)->GetCoefficient(0, 1), 0.0);
    // The abutment back still refreshes at level 1 (the stability calculation's call).
    UpdateEarthPressCoefficients(*model, 1, 3, 1, nullptr);
    EXPECT_NEAR(model->GetEarthPressRecord(0)->GetCoefficient(CEarthPressInfo::kKA, 0), 0.297, 1e-9);
    EXPECT_EQ(model->GetWallInfo().m_backfill.GetCoefficient(CEarthPressInfo::kKA, 0), 0.0);
}

// --- Case-kind and earth-pressure tables ---

// Appends a load case of the situation to direction and a stability result of it.
CTarvoSafetyBase& AddResult(CTarvoACalc& model, int direction, int seismic, int buoyancy) {
    auto calcCase = std::make_unique<CTarvoCalcCaseInfo>();
    calcCase->m_nStabilitySituation = seismic;
    model.GetCalcCases().AddCalcCase(direction, std::move(calcCase));
    const int count = model.GetSafetyResultCount(direction);
    CTarvoSafetyBase* result = model.GetSafetyResult(direction, count);
    result->SetCaseIndex(model.GetCalcCases().GetCalcCaseCount(direction) - 1);
    result->SetBuoyancy(buoyancy);
    return *result;
}

using Table = EarthPressCaseTables::Table;

int CountSet(const Table& table) {
    int n = 0;
    for (const auto& a : table)
        for (const auto& b : a)
            for (int v : b) n += v != 0 ? 1 : 0;
    return n;
}

TEST(CaseKindTable, MarksEachResultKindAndAnswersTheQueries) {
    auto model = MakeSmallAbutment({1, 0, false, 1});  // step across the axis: step direction 1
    AddResult(*model, 0, 0, 0);
    AddResult(*model, 0, 1, 1);
    AddResult(*model, 1, 1, 0);
    ASSERT_EQ(BuildCaseKindTable(*model), 1);
    const Table& kinds = model->GetEarthPressTables().caseKind;
    EXPECT_EQ(kinds[0][0][0], 1);
    EXPECT_EQ(kinds[0][1][1], 1);
    EXPECT_EQ(kinds[1][1][0], 1);
    EXPECT_EQ(CountSet(kinds), 3);

    EXPECT_TRUE(HasBuoyancyCase(*model, 0));
    EXPECT_FALSE(HasBuoyancyCase(*model, 1));
    EXPECT_TRUE(AnyFlagInTable(*model, 1, -1, -1));
    EXPECT_FALSE(AnyFlagInTable(*model, 1, 0, -1));
    EXPECT_EQ(GetCaseKindFlag(*model, 1, 0, 0), 1);  // the step direction (1)
    EXPECT_EQ(GetCaseKindFlag(*model, 1, 0, 1), 0);  // direction 0
    EXPECT_EQ(IsFirstCaseKind(*model, 0, 0, 0), 1);
    EXPECT_EQ(IsFirstCaseKind(*model, 0, 1, 1), 0);
    EXPECT_EQ(IsFirstCaseKind(*model, 1, 1, 0), 1);
    EXPECT_EQ(IsFirstCaseKind(*model, 1, 1, 1), 0);
}

TEST(CaseKindTable, AResultWithoutItsCaseClearsTheTable) {
    auto model = MakeSmallAbutment({});
    AddResult(*model, 0, 0, 0);
    CTarvoSafetyBase& orphan = AddResult(*model, 1, 1, 1);
    orphan.SetCaseIndex(5);  // names no case of the direction
    EXPECT_EQ(BuildCaseKindTable(*model), 0);
    EXPECT_EQ(CountSet(model->GetEarthPressTables().caseKind), 0);
}

// Earth-pressure kinds of the results of the tests below, read from the result's index in a list.
struct KindsList {
    std::vector<ResultEarthPressKinds> kinds;
    std::size_t next = 0;
    ResultEarthPressReader Reader() {
        return [this](const CTarvoSafetyBase&, ResultEarthPressKinds& out) {
            if (next >= kinds.size()) return false;
            out = kinds[next++];
            return true;
        };
    }
};

TEST(EarthPressFlagTables, BuoyancyCountsOnlyWhereTheRecordTakesTheWater) {
    auto model = MakeSmallAbutment({1, 0, false, 0});
    CEarthPressInfo& back = *model->GetEarthPressRecord(0);
    CEarthPressInfo& step = *model->GetEarthPressRecord(1);
    back.m_bWaterOrdinary = 1;
    back.m_bWaterSeismic = 0;
    step.m_bWaterOrdinary = 0;
    step.m_bWaterSeismic = 0;
    step.m_nInputMethod = 2;  // entered coefficients: the step back keeps the buoyancy
    AddResult(*model, 0, 0, 1);  // ordinary with buoyancy: back active, step passive
    AddResult(*model, 0, 1, 1);  // seismic with buoyancy: back passive
    KindsList list{{{1, 0, 1, 1}, {1, 1, 0, 0}}};
    ASSERT_EQ(BuildEarthPressFlagTables(*model, list.Reader()), 1);
    const EarthPressCaseTables& t = model->GetEarthPressTables();
    EXPECT_EQ(t.abutmentBack[0][0][1], 1);  // the ordinary water flag is on
    EXPECT_EQ(t.abutmentBack[1][1][0], 1);  // the seismic one is off: counted without buoyancy
    EXPECT_EQ(CountSet(t.abutmentBack), 2);
    EXPECT_EQ(t.stepBack[1][0][1], 1);      // flag off, but coefficients entered
    EXPECT_EQ(CountSet(t.stepBack), 1);
    EXPECT_TRUE(HasEarthPressCases(*model, 1, -1, -1, 3, 1, 0));
    EXPECT_FALSE(HasEarthPressCases(*model, 0, -1, -1, 3, 1, 0));

    // Computed coefficients clear the step back's buoyancy index; entered pressures clear neither.
    step.m_nInputMethod = 0;
    back.m_nInputMethod = 1;
    KindsList again{{{1, 0, 1, 1}, {1, 1, 0, 0}}};
    ASSERT_EQ(BuildEarthPressFlagTables(*model, again.Reader()), 1);
    EXPECT_EQ(t.stepBack[1][0][0], 1);
    EXPECT_EQ(t.abutmentBack[1][1][1], 1);
}

TEST(EarthPressFlagTables, AnUnreadableResultClearsBothTables) {
    auto model = MakeSmallAbutment({});
    AddResult(*model, 0, 0, 0);
    AddResult(*model, 0, 1, 0);
    KindsList list{{{1, 0, 1, 0}}};  // the second result cannot be read
    EXPECT_EQ(BuildEarthPressFlagTables(*model, list.Reader()), 0);
    EXPECT_EQ(CountSet(model->GetEarthPressTables().abutmentBack), 0);
    EXPECT_EQ(CountSet(model->GetEarthPressTables().stepBack), 0);
}

// A level-2 bending position of section, side 0, switched on, with one result holding the force
// kinds given and the buoyancy.
void AddLevel2Result(CTarvoACalc& model, int section, std::initializer_list<int> kinds, int buoyancy) {
    CEqMomentCheckRoot* root = model.GetEqMomentCheckRoot(section, 0);
    root->m_nCalculated = 1;
    auto position = root->CreatePosition();
    auto result = position->CreateResult();
    for (int kind : kinds) {
        auto element = std::make_unique<CForceTableElement>();
        element->m_nKind = kind;
        result->AddOrReplaceForce(std::move(element));
    }
    result->SetBuoyancy(buoyancy);
    position->AddResult(std::move(result));
    position->SetEnabled(1, 0);
    root->InsertPosition(std::move(position), -1);
}

TEST(EarthPressFlagTables, LoadingMarksBothLevel2TablesFromTheStepSection) {
    struct Row {
        int stepPosition;
        int section;  // the section at the step: 1, or 0 for a step toward the end
    };
    for (const Row& row : {Row{0, 1}, Row{2, 0}}) {
        auto model = MakeSmallAbutment({1, row.stepPosition == 2 ? 1 : 0, false, row.stepPosition});
        SetLevel2Option(*model, 3);
        AddLevel2Result(*model, row.section, {7, 9}, 1);
        AddLevel2Result(*model, 1 - row.section, {7}, 0);  // the other section is not read
        ASSERT_EQ(BuildEarthPressFlagTables(*model, KindsList{}.Reader()), 1);
        const EarthPressCaseTables& t = model->GetEarthPressTables();
        // Both tables: after save and reopen the level-2 abutment-back cases are still there.
        EXPECT_EQ(t.eqStepBack[0][1][1], 1) << "step " << row.stepPosition;
        EXPECT_EQ(t.eqAbutmentBack[0][1][1], 1) << "step " << row.stepPosition;
        EXPECT_EQ(CountSet(t.eqAbutmentBack), 1);
        EXPECT_TRUE(HasEarthPressCases(*model, -1, -1, -1, 3, 0, 1));
        SetLevel2Option(*model, 0);
        EXPECT_FALSE(HasEarthPressCases(*model, -1, -1, -1, 3, 0, 1));
    }
}

TEST(EarthPressFlagTables, SwitchedOffLevel2PositionsMarkNothing) {
    auto model = MakeSmallAbutment({});
    AddLevel2Result(*model, 1, {7, 9}, 0);
    model->GetEqMomentCheckRoot(1, 0)->GetPosition(0)->SetEnabled(0, 0);
    MarkEqEarthPressFlags(*model, 1, 1);
    MarkEqEarthPressFlags(*model, -1, 1);
    MarkEqEarthPressFlags(*model, 2, 1);
    EXPECT_EQ(CountSet(model->GetEarthPressTables().eqAbutmentBack), 0);
}

// The wall's own cases are its per-case flags (level 1, the backfill's side). Its record keeps no
// height limit of its own: its only height, the pressure height H, is the wall height HW once the
// wall base has been calculated, so a test of "HW at least H" would drop every case of a wall whose
// coefficients are computed. Such a wall keeps its flagged cases whatever H holds.
TEST(EarthPressFlagTables, TheWallsCasesAreItsFlagsWhateverItsPressureHeight) {
    auto model = MakeSmallAbutment({});
    CEarthPressInfo& wallRecord = GetEarthPressInfo(*model, EarthPressMember::Wall, 1, 1);
    wallRecord.m_nInputMethod = 0;  // 土圧係数を計算する
    model->GetWallInfo().SetSummaryFlag(0, 1, 0, 1);  // active, seismic, no buoyancy
    const double hw = model->GetStructWallRecord().m_dHw;
    for (const double h : {0.0, hw, hw + 1.0}) {
        SCOPED_TRACE(h);
        wallRecord.m_dH = h;
        EXPECT_TRUE(HasEarthPressCases(*model, 0, 1, 0, EarthPressMember::Wall, 1, 1))
            << "the wall's flagged case was dropped";
        EXPECT_TRUE(HasEarthPressCases(*model, -1, -1, -1, EarthPressMember::Wall, 1, 1));
        EXPECT_FALSE(HasEarthPressCases(*model, 0, 0, -1, EarthPressMember::Wall, 1, 1)) << "an ordinary case not flagged";
        EXPECT_FALSE(HasEarthPressCases(*model, -1, -1, -1, EarthPressMember::Wall, 0, 1)) << "the wall at level 2";
        EXPECT_FALSE(HasEarthPressCases(*model, -1, -1, -1, EarthPressMember::Wall, 1, 0)) << "the wall's step back";
    }
}

// --- Entered-pressure blocks, the ground slope and the superstructure load of a case ---

TEST(EarthPressInput, CopiesTheBlockOfSituationAndSubCase) {
    auto model = MakeSmallAbutment({});
    CEarthPressInfo& back = *model->GetEarthPressRecord(0);
    back.m_input[CEarthPressInfo::KindOf(0, 1)].m_dPh = {4.0, 5.0};  // active, seismic
    back.m_input[CEarthPressInfo::KindOf(1, 1)].m_dPh = {6.0, 7.0};  // passive, seismic
    CEpInputInfo out;
    GetEarthPressInput(*model, 1, 0, 3, 1, out, nullptr);
    EXPECT_DOUBLE_EQ(out.m_dPh[1], 5.0);
    GetEarthPressInput(*model, 1, 1, 3, 1, out, nullptr);
    EXPECT_DOUBLE_EQ(out.m_dPh[0], 6.0);
    // A record given is read instead of the member's.
    CEarthPressInfo& step = *model->GetEarthPressRecord(1);
    step.m_input[CEarthPressInfo::KindOf(0, 0)].m_dY = {0.25, 0.75};
    GetEarthPressInput(*model, 0, 0, 3, 1, out, &step);
    EXPECT_DOUBLE_EQ(out.m_dY[1], 0.75);
}

struct SlopeCase {
    const char* name;
    int stepPosition;   // 0 along the axis (step direction 0), 1 across it
    int slopePosition;  // 0 none, 1 and 2 the two sides across the step
    int method;         // "斜面上の極限支持力の計算方法"; 0 no slope treatment
    int stepBackSlope;  // "段差背面転倒時の斜面の評価"
    int direction;
    double beta;        // of that direction
    double h;           // horizontal force of the result
    int hasSlope;       // HasSlopeInDirection
    int applies;        // SlopeAppliesToResult
};

std::ostream& operator<<(std::ostream& os, const SlopeCase& c) { return os << c.name; }

class GroundSlope : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(GroundSlope, LiesInTheDirectionAndAppliesByTheSignOfTheHorizontalForce) {
    const SlopeCase& c = GetParam();
    auto model = MakeSmallAbutment({1, 0, false, c.stepPosition});
    CTarvoSafetyDirectInfo direct = model->GetSafetyDirectRecord();
    direct.m_nSlopePosition = c.slopePosition;
    direct.m_nSlopeCapacityMethod = c.method;
    direct.m_nStepBackSlope = c.stepBackSlope;
    direct.m_slopes[static_cast<std::size_t>(c.direction)].m_dBeta = c.beta;
    model->SetSafetyDirectInfo(direct);
    AddResult(*model, c.direction, 0, 0).m_caseRecord.m_dH = c.h;
    EXPECT_EQ(HasSlopeInDirection(*model, c.direction), c.hasSlope);
    EXPECT_EQ(SlopeAppliesToResult(*model, c.direction, 0), c.applies);
    EXPECT_EQ(SlopeAppliesToResult(*model, c.direction, 1), 0) << "no such result";
}

// Slope signs: the step direction's step sign (+1 toward the start or the left, -1 toward the end
// or the right); across the step -1 on the second side (slope position 2), else +1.
INSTANTIATE_TEST_SUITE_P(
    Table, GroundSlope,
    ::testing::Values(
        SlopeCase{"step direction pushed toward the slope", 0, 0, 1, 0, 0, 10.0, 50.0, 1, 1},
        SlopeCase{"step direction pushed away", 0, 0, 1, 0, 0, 10.0, -50.0, 1, 0},
        SlopeCase{"step direction no horizontal force", 0, 0, 1, 0, 0, 10.0, 0.0, 1, 1},
        SlopeCase{"step toward the end pushed away", 2, 0, 1, 0, 0, 10.0, 50.0, 1, 0},
        SlopeCase{"slope taken for every case", 0, 0, 1, 1, 0, 10.0, -50.0, 1, 1},
        SlopeCase{"no slope treatment", 0, 0, 0, 1, 0, 10.0, 50.0, 1, 0},
        SlopeCase{"beta at the tolerance", 0, 0, 1, 1, 0, 0.0001, 50.0, 0, 0},
        SlopeCase{"beta just beyond it", 0, 0, 1, 1, 0, 0.0002, 50.0, 1, 1},
        SlopeCase{"across without a slope position", 0, 0, 1, 1, 1, 10.0, 50.0, 0, 0},
        SlopeCase{"across on the first side", 0, 1, 1, 0, 1, 10.0, -50.0, 1, 0},
        SlopeCase{"across on the second side", 0, 2, 1, 0, 1, 10.0, -50.0, 1, 1}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(CaseSuperloadValue, IsTheDeadLoadReactionOfTheCase) {
    auto model = MakeSmallAbutment({});
    auto calcCase = std::make_unique<CTarvoCalcCaseInfo>();
    calcCase->m_superload.SetValue(0, 1234.5);
    calcCase->m_superload.SetValue(1, 99.0);
    model->GetCalcCases().AddCalcCase(1, std::move(calcCase));
    EXPECT_DOUBLE_EQ(GetCaseSuperloadValue(*model, 1, 0), 1234.5);
    EXPECT_DOUBLE_EQ(GetCaseSuperloadValue(*model, 1, 1), 0.0);
    EXPECT_DOUBLE_EQ(GetCaseSuperloadValue(*model, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(GetCaseSuperloadValue(*model, 1, -1), 0.0);
}

}  // namespace
}  // namespace abutment::calc::earth_selection_tests
