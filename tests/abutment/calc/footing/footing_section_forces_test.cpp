// The loads on the footing beyond a check section and the force tables built from them, on the small
// abutments of support/small_abutments.h (SI units). Expected values from
// tools/abutment_calc/footing_overhang_terms.py, worked apart from the code.

#include "abutment/calc/footing/footing_check_runs.h"
#include "tests/abutment/calc/footing/footing_check_fixture.h"
#include "abutment/calc/footing/overhang_terms.h"
#include "abutment/calc/footing/footing_shear_recheck.h"
#include "abutment/calc/footing/section_force_tables.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_kind.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/assign_anyload_info.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/soil/water_level_info.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "common/calc/footing/footing_check_dialogs.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/steel_bar_table_scope.h"
#include "common/rc/positions/shear_check_position.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace abutment::calc {
namespace {

using test::MakeSmallAbutment;
using test::SmallAbutmentOptions;
using namespace test::heel;

struct Units {
    test_support::GlobalsScope globals;
    Units() { g_UnitSystem = 1; }
};

struct VM {
    double v, m;
};

TEST(FootingOverhangTerms, HeelStepBackAndFarEndOfEachSection) {
    struct Case {
        int side, stepOption;
        int heel, stepBack;  // the section of each
        int farEnds[4];
    };
    const Case cases[] = {
        {0, 0, 0, 1, {0, 1, 0, 1}},
        {1, 0, 1, 1, {0, 1, 0, 1}},
        {0, 2, 0, 0, {1, 0, 0, 1}},
        {1, 1, 1, 3, {0, 1, 0, 1}},
        {0, 3, 0, 2, {0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << ", step option " << c.stepOption);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{1, c.side, false, c.stepOption});
        for (int section = 0; section < 4; ++section) {
            EXPECT_EQ(IsHeelSection(*model, section), section == c.heel ? 1 : 0) << section;
            EXPECT_EQ(IsStepBackSection(*model, section), section == c.stepBack ? 1 : 0) << section;
            EXPECT_EQ(GetSectionOverhang(*model, section, kFace).farEnd, c.farEnds[section]) << section;
        }
    }
}

TEST(FootingOverhangTerms, BodySoilAndOverloadBeyondTheSection) {
    Units units;
    struct Case {
        const char* name;
        bool varying;
        int section;
        double x;
        int term;  // 0 self weight, 1 backfill, 2 overload q = 10
        VM expected;
    };
    const Case cases[] = {
        {"self weight, heel at the face uses the whole overhang", false, 0, kFace, 0, {240.1, 168.1}},
        {"self weight, heel 0.3 beyond the face", false, 0, 0.9, 0, {188.7, 103.8}},
        {"self weight, far end over the raised underside", false, 1, kFace, 0, {760.6, 1189.3}},
        {"self weight across the step: the whole profile 1.0 deep", false, 2, kFace, 0, {174.5, 87.3}},
        {"backfill on the heel at the face", false, 0, kFace, 1, {604.8, 423.4}},
        {"backfill: section 1 of a start-side abutment is no heel", false, 1, kFace, 1, {0.0, 0.0}},
        {"overload at the face", false, 0, kFace, 2, {56.0, 39.2}},
        {"overload 0.3 beyond the face", false, 0, 0.9, 2, {44.0, 24.2}},
        {"overload shorter than the heel: lever g - h/2", true, 0, kFace, 2, {52.0, 44.2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{1, 0, c.varying, 0});
        SetOverload(*model, 10.0);
        CForceList out;
        if (c.term == 0) CalcOverhangSelfWeight(*model, c.section, c.x, out);
        if (c.term == 1) CalcOverhangBackfill(*model, c.section, c.x, out);
        OverhangOverloadRecord record;
        if (c.term == 2) CalcOverhangOverload(*model, c.section, c.x, 0, out, &record);
        EXPECT_NEAR(out.m_dV, c.expected.v, 1e-6);
        EXPECT_NEAR(out.m_dMx, c.expected.m, 1e-6);
        if (c.term == 2) {
            EXPECT_NEAR(record.lever * out.m_dV, c.expected.m, 0.05);
        }
    }
}

TEST(FootingOverhangTerms, SelfWeightAndBuoyancyOverOneAndTwoSteps) {
    Units units;
    struct Case {
        const char* name;
        int steps;
        int section;
        double hw;  // < 0: the self weight, else the buoyancy below that water height
        VM expected;
    };
    const Case cases[] = {
        {"two steps, self weight at the far end", 2, 1, -1.0, {820.7, 1350.3}},
        {"two steps, buoyancy at the far end below 1.2", 2, 1, 1.2, {217.3, 306.6}},
        {"one step, buoyancy of the heel and its backfill below 1.2", 1, 0, 1.2, {108.1, 75.7}},
        {"no water height, no buoyancy", 1, 0, 0.0, {0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{c.steps, 0, false, 0});
        CWaterLevelInfo water;
        water.m_nBuoyancy = 1;
        water.m_dHw = c.hw;
        model->SetWaterLevel(water, 0);
        // The backfill's submerged weight 9 (the model's default keeps 18, as wet).
        std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
        model->GetUnitWeights(weights);
        weights[CTarvoACalc::kWeightBackfill + 1] = 9.0;
        model->SetUnitWeights(weights);
        CForceList out;
        if (c.hw < 0.0)
            CalcOverhangSelfWeight(*model, c.section, kFace, out);
        else
            CalcOverhangBuoyancy(*model, c.section, kFace, 0, out);
        EXPECT_NEAR(out.m_dV, c.expected.v, 1e-6);
        EXPECT_NEAR(out.m_dMx, c.expected.m, 1e-6);
    }
}

TEST(FootingOverhangTerms, SurchargeSoilOnTheToe) {
    Units units;
    auto model = MakeSmallAbutment(SmallAbutmentOptions{});
    SoilOnFootingBlock soil;
    model->GetSoilOnFooting(soil);
    soil.m_nShape = 2;  // "一定高さ"
    soil.m_dHd = 1.0;
    model->SetSoilOnFooting(soil);
    CForceList out;
    CalcOverhangSurcharge(*model, 1, kFace, 18.0, -1.0, out);
    EXPECT_NEAR(out.m_dV, 428.4, 1e-6);
    EXPECT_NEAR(out.m_dMx, 728.3, 1e-6);
    // A level surface of the constant-slope form at 2.5 over the same part.
    soil.m_nShape = 1;
    soil.m_dHd = 2.5;
    soil.m_dThetaD = 0.0;
    model->SetSoilOnFooting(soil);
    CalcOverhangSurcharge(*model, 1, kFace, 18.0, -1.0, out);
    EXPECT_NEAR(out.m_dV, 433.5, 1e-6);
    EXPECT_NEAR(out.m_dMx, 729.1, 1e-6);
    soil.m_nShape = 2;
    soil.m_dHd = 1.0;
    model->SetSoilOnFooting(soil);
    // Without surcharge soil nothing; nothing beyond the footing edge.
    CalcOverhangSurcharge(*model, 1, 5.0, 18.0, -1.0, out);
    EXPECT_EQ(out.m_dV, 0.0);
    soil.m_nShape = 0;
    model->SetSoilOnFooting(soil);
    CalcOverhangSurcharge(*model, 1, kFace, 18.0, -1.0, out);
    EXPECT_EQ(out.m_dV, 0.0);
}

TEST(FootingOverhangTerms, EarthPressureSpreadOverTheHeel) {
    Units units;
    struct Case {
        const char* name;
        int section;
        double x;
        double pv;
        int passiveLeftOut;
        int kind;
        VM expected;
    };
    const Case cases[] = {
        {"at the face: the whole triangle", 0, kFace, 70.0, 0, ForceKind::AbutmentEarthPressure, {70.0, 65.3}},
        {"0.3 beyond the face", 0, 0.9, 70.0, 0, ForceKind::AbutmentEarthPressure, {66.8, 44.7}},
        {"inside the wall: the whole triangle, lever + 0.3", 0, 0.3, 70.0, 0, ForceKind::AbutmentEarthPressure,
         {70.0, 86.3}},
        {"no vertical part", 0, kFace, 0.0, 0, 0, {0.0, 0.0}},
        {"passive part left out by option", 0, kFace, -70.0, 1, 0, {0.0, 0.0}},
        {"passive part taken", 0, kFace, -70.0, 0, ForceKind::AbutmentEarthPressure, {-70.0, -65.3}},
        {"a section on neither back", 2, kFace, 70.0, 0, 0, {0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        model->GetFootingOptionRecord().Set(kFootPassiveEarthPressure, c.passiveLeftOut);
        CTarvoSafetyFoundResult result;
        AddVertical(result, ForceKind::AbutmentEarthPressure, c.pv);
        CForceList out;
        EXPECT_EQ(CalcOverhangEarthPressure(*model, c.section, c.x, result, out), c.kind);
        EXPECT_NEAR(out.m_dV, c.expected.v, 1e-6);
        EXPECT_NEAR(out.m_dMx, c.expected.m, 1e-6);
    }
    // The step back (step toward the start: section 1) takes the result's kind 9.
    auto model = MakeSmallAbutment(SmallAbutmentOptions{});
    CTarvoSafetyFoundResult result;
    AddVertical(result, ForceKind::StepEarthPressure, 70.0);
    CForceList out;
    EXPECT_EQ(CalcOverhangEarthPressure(*model, 1, kFace, result, out), ForceKind::StepEarthPressure);
    EXPECT_GT(out.m_dV, 0.0);
}

TEST(FootingOverhangTerms, Level2EarthPressureByHandlingAndMotionType) {
    // Entered vertical coefficients, different in every record and state, so that the force tells
    // which one was read: the level-1 abutment back (record 0) Kv 0.1 ordinary, 0.2 seismic; the
    // level-2 one (record 2) 0.3 for Type I, 0.4 for Type II.
    Units units;
    struct Case {
        int handling;
        int motionType;
        int computed;
        double pv;
        VM expected;
    };
    const Case cases[] = {
        {1, 0, 1, 176.4, {168.3, 112.6}}, {1, 1, 1, 176.4, {168.3, 112.6}},
        {2, 0, 1, 352.8, {336.6, 225.2}}, {2, 1, 1, 352.8, {336.6, 225.2}},
        {3, 0, 1, 529.2, {504.9, 337.8}}, {3, 1, 1, 705.6, {673.2, 450.4}},
        {0, 0, 0, 0.0, {0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "handling " << c.handling << ", motion type " << c.motionType);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        model->GetFootingOptionRecord().Set(kFootLevel2EarthPressure, c.handling);
        const double kv[2][2] = {{0.1, 0.2}, {0.3, 0.4}};
        for (int level = 0; level < 2; ++level) {
            CEarthPressInfo& record = *model->GetEarthPressRecord(level * 2);
            record.m_nInputMethod = 2;
            record.m_dKV = {kv[level][0], kv[level][1]};
            record.m_dKH = {0.0, 0.0};
            record.m_dQ = record.m_dQSeismic = 0.0;
            record.m_bWaterOrdinary = record.m_bWaterSeismic = 0;
            record.m_nLoadWidthRule = 0;
        }
        CForceList out;
        OverhangSpreadRecord spread;
        EXPECT_EQ(CalcOverhangEqEarthPressure(*model, 0, 0.9, c.motionType, -1.0, out, &spread), c.computed);
        EXPECT_NEAR(spread.pv, c.pv, 1e-6);
        EXPECT_NEAR(out.m_dV, c.expected.v, 1e-6);
        EXPECT_NEAR(out.m_dMx, c.expected.m, 1e-6);
        if (c.computed != 0) {
            EXPECT_EQ(spread.abutmentBack, 1);
        }
        // At the wall face nothing is spread.
        CalcOverhangEqEarthPressure(*model, 0, kFace, c.motionType, -1.0, out);
        EXPECT_EQ(out.m_dV, 0.0);
    }
}

TEST(FootingOverhangTerms, GroundReactionOverTheOverhang) {
    Units units;
    struct Case {
        const char* name;
        int option;
        int section;
        double X, q1, q2, m;
        VM expected;
    };
    const Case cases[] = {
        {"trapezoid at the q1 edge", 1, 0, 7.0, 200.0, 100.0, 10.0, {1845.8, 1317.9}},
        {"short triangle at the q1 edge: over X, lever + a - X", 1, 0, 1.0, 300.0, 0.0, 10.0, {1050.0, 1120.4}},
        {"triangle reaching the far overhang", 1, 1, 4.0, 300.0, 0.0, 10.0, {514.5, 240.3}},
        {"triangle ending before the far overhang", 1, 1, 2.5, 300.0, 0.0, 10.0, {0.0, 0.0}},
        {"a negative moment puts q1 at section 1", 1, 1, 7.0, 200.0, 100.0, -10.0, {0.0, 0.0}},
        {"option off", 0, 0, 7.0, 200.0, 100.0, 10.0, {0.0, 0.0}},
        {"reaction not computable", 1, 0, 7.0, 1.0e20, 100.0, 10.0, {0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        model->GetFootingOptionRecord().Set(kFootGroundReaction, c.option);
        CTarvoSafetyFoundResult result;
        SetReaction(result, c.X, c.q1, c.q2, c.m);
        CForceList out;
        CalcOverhangGroundReaction(*model, c.section, kFace, result, out);
        if (c.m < 0.0) {
            // q1 now at section 1's edge: the trapezoid over 3.4 m, larger than the far one.
            CForceList far;
            SetReaction(result, c.X, c.q1, c.q2, 10.0);
            CalcOverhangGroundReaction(*model, c.section, kFace, result, far);
            EXPECT_GT(out.m_dV, far.m_dV);
            continue;
        }
        EXPECT_NEAR(out.m_dV, c.expected.v, 1e-6);
        EXPECT_NEAR(out.m_dMx, c.expected.m, 1e-6);
    }
}

// A load of the form with its values (see CAnyloadInfo::m_dValues), target all.
CAnyloadInfo Anyload(int form, std::array<double, 6> values, int water = 0, int onWallPart = 0) {
    CAnyloadInfo load;
    load.m_nLoadForm = form;
    load.m_dValues = values;
    load.m_nWaterCondition = water;
    load.m_nOnColumnPart = onWallPart;
    return load;
}

// The loads appended to the model and assigned to case 0 of direction 0.
void AssignAnyloads(CTarvoACalc& model, const std::vector<CAnyloadInfo>& loads) {
    CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(0, 0);
    for (const CAnyloadInfo& load : loads) {
        CAssignAnyloadInfo assignment;
        assignment.m_nLoadNumber = static_cast<std::int32_t>(model.GetAnyloadCount());
        model.AddAnyload(load);
        const int slot = loadCase->GetAssignCount();
        loadCase->SetAssignCount(slot + 1);
        loadCase->SetAssignedAnyload(slot, assignment);
    }
}

TEST(FootingOverhangTerms, ArbitraryLoadsOnTheOverhang) {
    Units units;
    {
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        AddCaseAndResult(*model);
        AssignAnyloads(*model, {
                                   Anyload(AnyloadForm::VerticalConcentrated, {100.0, 0, 0, 2.0, 0, 0}),
                                   Anyload(AnyloadForm::VerticalConcentrated, {50.0, 0, 0, -2.0, 0, 0}),
                                   Anyload(AnyloadForm::ConcentratedMoment, {30.0, 0, 0, 3.0, 0, 0}),
                                   Anyload(AnyloadForm::VerticalOnFooting, {0, 10.0, 20.0, 1.0, 5.0, 0}),
                                   Anyload(AnyloadForm::VerticalConcentrated, {70.0, 0, 0, 2.0, 0, 0}, 1),
                                   Anyload(AnyloadForm::VerticalOnColumn, {0, 10.0, 10.0, 0.0, 2.0, 1.0}),
                               });
        CForceList out;
        // The one on the other side, the one for the buoyancy state and the wall load do not count.
        EXPECT_EQ(CalcOverhangAnyloads(*model, 1, kFace, 0, 0, 0, out), 3);
        EXPECT_NEAR(out.m_dV, 388.8, 1e-6);
        EXPECT_NEAR(out.m_dMx, 698.0, 1e-6);
        // With buoyancy the load marked for it joins: 100 more at 1.4.
        EXPECT_EQ(CalcOverhangAnyloads(*model, 1, kFace, 0, 0, 1, out), 4);
        EXPECT_NEAR(out.m_dV, 458.8, 1e-6);
        // A missing case fails.
        EXPECT_EQ(CalcOverhangAnyloads(*model, 1, kFace, 5, 0, 0, out), -1);
        // The table takes them as kind 16 as they are.
        SectionForceTables tables;
        FootingTableRequest request;
        request.section = 1;
        request.x = kFace;
        model->GetFootingOptionRecord().Set(kFootGroundReaction, 0);
        ASSERT_EQ(BuildFootingForceTables(*model, TablesOf(tables, 0), request, nullptr), 1);
        ASSERT_NE(tables.GetAt(0)->FindElement(ForceKind::Anyload), nullptr);
        EXPECT_NEAR(tables.GetAt(0)->FindElement(ForceKind::Anyload)->m_dMx, 698.0, 1e-6);
    }
    for (const auto& [onWallPart, v, m] : {std::tuple{0, 30.0, 27.0}, std::tuple{1, 70.0, 63.0}}) {
        SCOPED_TRACE(onWallPart);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        AddCaseAndResult(*model);
        AssignAnyloads(*model, {Anyload(AnyloadForm::VerticalOnFooting, {0, 10.0, 10.0, -1.0, -2.0, 0}, 0, onWallPart)});
        CForceList out;
        EXPECT_EQ(CalcOverhangAnyloads(*model, 0, kFace, 0, 0, 0, out), 1);
        EXPECT_NEAR(out.m_dV, v, 1e-6);
        EXPECT_NEAR(out.m_dMx, m, 1e-6);
    }
}

TEST(FootingOverhangTerms, GroundReactionAcrossTheStepOverTwoWidths) {
    // Section 2 across a step along the bridge axis: the width 6.0 splits into 4.75 (the lowest face
    // 4.5 and half the slope 0.5) with the corrected diagram and 1.25 with the diagram before it.
    Units units;
    for (const auto& [correction, v, m] : {std::tuple{1, 1094.6, 554.2}, std::tuple{0, 1157.1, 585.5}}) {
        SCOPED_TRACE(correction);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        model->GetFootingOptionRecord().Set(kFootGroundReaction, 1);
        CTarvoSafetyDirectInfo direct;
        direct.CopyFrom(model->GetSafetyDirectRecord());
        direct.m_bStepReactionCorrection = correction;
        model->SetSafetyDirectInfo(direct);
        EXPECT_NEAR(GetReactionWidthAcross(*model, 1, 1), correction != 0 ? 4.75 : -1.0, 1e-9);
        CTarvoSafetyFoundResult result;
        SetReaction(result, 8.0, 200.0, 100.0, 10.0);
        result.m_checkRecord.m_dXUncorrected = 8.0;
        result.m_checkRecord.m_dQ1Uncorrected = 150.0;
        result.m_checkRecord.m_dQ2Uncorrected = 50.0;
        CForceList out;
        CalcOverhangGroundReaction(*model, 2, kFace, result, out);
        EXPECT_NEAR(out.m_dV, v, 1e-6);
        EXPECT_NEAR(out.m_dMx, m, 1e-6);
    }
}

TEST(FootingOverhangTerms, PileReactionsBeyondTheSection) {
    Units units;
    struct Case {
        const char* name;
        int section;
        int sameRow;
        int headForces;
        CPileReactRoot reactions;
        int count;
        VM expected;
        double h;
    };
    const std::vector<Case> cases = {
        {"section 0: one row of three", 0, 1, 0, Reactions({500.0, 0.0, 0.0, 0.0}, 0.0), 1, {1500.0, 1200.0}, 0.0},
        {"section 1: two rows", 1, 1, 0, Reactions({0.0, 0.0, 400.0, 600.0}, 0.0), 2, {3000.0, 6480.0}, 0.0},
        {"different reactions in a row: pile by pile", 1, 0, 0, Reactions({0.0, 0.0, 400.0, 600.0}, 10.0), 6,
         {3060.0, 6600.0}, 0.0},
        {"head forces about the reference level", 1, 1, 1, Reactions({0.0, 0.0, 400.0, 600.0}, 0.0, 50.0, 20.0), 2,
         {3000.0, 6750.0}, -300.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        model->SetFoundationType(1);
        SetPiles(*model);
        model->GetFootingOptionRecord().Set(kFootSameRowReaction, c.sameRow);
        model->GetFootingOptionRecord().Set(kFootPileHeadForces, c.headForces);
        OverhangPileOptions options;
        options.referenceLevel = 0.75;
        CForceList out;
        int firstRow = -1;
        EXPECT_EQ(CalcOverhangPileReactions(*model, c.section, kFace, c.reactions, options, out, firstRow), c.count);
        EXPECT_EQ(firstRow, c.section == 0 ? 0 : 2);
        EXPECT_NEAR(out.m_dV, c.expected.v, 1e-6);
        EXPECT_NEAR(out.m_dMx, c.expected.m, 1e-6);
        EXPECT_NEAR(out.m_dH, c.h, 1e-6);
    }
    // The report's list of section 1: the rows 2 and 3 with their piles, forces and levers.
    {
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        model->SetFoundationType(1);
        SetPiles(*model);
        model->GetFootingOptionRecord().Set(kFootSameRowReaction, 1);
        model->GetFootingOptionRecord().Set(kFootPileHeadForces, 0);
        std::vector<CPileRowSectionForce> rows;
        CForceList out;
        int firstRow = -1;
        ASSERT_EQ(CollectOverhangPileReactions(*model, 1, kFace, Reactions({0.0, 0.0, 400.0, 600.0}, 0.0),
                                               OverhangPileOptions{}, out, firstRow, rows),
                  2);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].rowIndex, 3);
        EXPECT_EQ(rows[1].pileCount, 3);
        EXPECT_NEAR(rows[1].rowReaction, 1800.0, 1e-6);
        EXPECT_NEAR(rows[1].leverArm, 2.8, 1e-9);
        EXPECT_NEAR(rows[0].moment + rows[1].moment, 6480.0, 1e-6);
    }
    // A missing reaction record fails; a section beyond the footing edge counts nothing.
    auto model = MakeSmallAbutment(SmallAbutmentOptions{});
    model->SetFoundationType(1);
    SetPiles(*model);
    CForceList out;
    int firstRow = -1;
    EXPECT_EQ(CalcOverhangPileReactions(*model, 1, kFace, CPileReactRoot{}, OverhangPileOptions{}, out, firstRow), -1);
    EXPECT_EQ(CalcOverhangPileReactions(*model, 0, 2.5, Reactions({1.0, 1.0, 1.0, 1.0}, 0.0), OverhangPileOptions{},
                                        out, firstRow),
              0);
}

// A pile row exactly on the section line stands beyond it with a lever of 0: its piles' reactions
// count in V. Section 1 at the row 0.8 m from the footing centre; rows 0.8 and 2.4 (three piles
// each) with 400 and 600 kN per pile: V = 3·400 + 3·600 = 3000, M = 1200·0 + 1800·(2.4 − 0.8) = 2880.
TEST(FootingOverhangTerms, APileRowOnTheSectionLineCountsWithNoLever) {
    Units units;
    auto model = MakeSmallAbutment(SmallAbutmentOptions{});
    model->SetFoundationType(1);
    SetPiles(*model);
    model->GetFootingOptionRecord().Set(kFootSameRowReaction, 1);
    model->GetFootingOptionRecord().Set(kFootPileHeadForces, 0);
    const double x = 0.8 - model->GetWallOffset(0);  // from the wall centre
    CForceList out;
    int firstRow = -1;
    EXPECT_EQ(CalcOverhangPileReactions(*model, 1, x, Reactions({0.0, 0.0, 400.0, 600.0}, 0.0), OverhangPileOptions{},
                                        out, firstRow),
              2)
        << "the pile row on the section line was left out";
    EXPECT_EQ(firstRow, 2);
    EXPECT_NEAR(out.m_dV, 3000.0, 1e-6) << "the reactions of the row on the section line are missing";
    EXPECT_NEAR(out.m_dMx, 2880.0, 1e-6);
}

// The reaction diagram over an overhang a = 2.5 of a footing Bd = 6, width w = 2 (V = (qe + qs)/2 ·
// w · length, lever from the section to the trapezoid's centroid, 3 decimals):
//  - triangle (X 4 ≤ Bd), overhang at q1's edge, X ≥ a: qs = q1·(X − a)/X = 200·1.5/4 = 75; V =
//    275·2·2.5/2 = 687.5; centroid from the edge 2.5·(200 + 150)/(3·275) = 1.0606, lever 1.439,
//    M = 687.5·1.439 = 989.3;
//  - the same, X 2 < a = 2.5, q1 300: the triangle alone, 0.5 short of the section; V = 300·2·2/2 =
//    600, lever 2 − 2/3 + 0.5 = 1.833, M = 1099.8;
//  - triangle, overhang at the other edge: the contact reaches 4 − 3.5 = 0.5 past the section,
//    qs = 200·0.5/4 = 25, V = 25·2·0.5/2 = 12.5, lever 0.5/3 = 0.167, M = 2.1;
//  - trapezoid (X 8 > Bd, q2 50) at q1's edge: qs = 200 − 150·2.5/6 = 137.5, V = 337.5·2.5 =
//    843.75 → 843.8, centroid 2.5·475/(3·337.5) = 1.1728, lever 1.327, M = 843.8·1.327 = 1119.7.
TEST(FootingOverhangTerms, TheReactionDiagramOverTheOverhangByHand) {
    Units units;
    const struct {
        const char* name;
        double X, q1, q2;
        bool atQ1Edge;
        double qs, v, lever, m;
    } cases[] = {
        {"triangle at q1's edge", 4.0, 200.0, 0.0, true, 75.0, 687.5, 1.439, 989.3},
        {"triangle shorter than the overhang", 2.0, 300.0, 0.0, true, 0.0, 600.0, 1.833, 1099.8},
        {"triangle at the far edge", 4.0, 200.0, 0.0, false, 25.0, 12.5, 0.167, 2.1},
        {"trapezoid at q1's edge", 8.0, 200.0, 50.0, true, 137.5, 843.8, 1.327, 1119.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CForceList out;
        OverhangReactionRecord record;
        IntegrateOverhangReaction(c.X, c.q1, c.q2, 6.0, 2.5, 2.0, c.atQ1Edge, out, &record);
        EXPECT_NEAR(record.qs, c.qs, 1e-6) << "the reaction at the section is not the diagram's value there";
        EXPECT_NEAR(out.m_dV, c.v, 1e-6);
        EXPECT_NEAR(record.lever, c.lever, 1e-9);
        EXPECT_NEAR(out.m_dMx, c.m, 1e-6);
    }
}

// The surcharge soil on the toe in a level-2 case: dry it always counts; with buoyancy only when
// "浮力考慮時の上載土" (level 2) says so. Its weight is that of the level-1 term (428.4 kN over
// section 1 at the wall face, worked in SurchargeSoilOnTheToe).
TEST(FootingForceTables, Level2SurchargeSoilInCasesWithWaterFollowsItsOption) {
    Units units;
    const struct {
        const char* name;
        int buoyancy;
        int option;
        bool counted;
    } cases[] = {
        {"dry, option off", 0, 0, true},
        {"with water, option off", 1, 0, false},
        {"with water, option on", 1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        SoilOnFootingBlock soil;
        model->GetSoilOnFooting(soil);
        soil.m_nShape = 2;  // "一定高さ"
        soil.m_dHd = 1.0;
        model->SetSoilOnFooting(soil);
        model->SetFoundationType(1);
        SetPiles(*model);
        model->GetEqCaseRoot().m_nRowReaction = 1;
        model->GetEqCaseRoot().m_nPileHeadForces = 0;
        model->GetFootingOptionRecord().Set(kFootBuoyancySurcharge, c.option);
        auto eqCase = std::make_unique<CTarvoSafetyLV2PileResult>();
        *eqCase->GetPileReactRoot() = Reactions({0.0, 0.0, 0.0, 0.0}, 0.0);
        eqCase->SetBuoyancy(c.buoyancy);
        model->GetEqCaseRoot().AddTail(0, std::move(eqCase));
        FootingTableRequest request;
        request.section = 1;
        request.lowerTension = 0;
        request.x = kFace;
        SectionForceTables tables;
        ASSERT_EQ(CalcFootingSectionForces(*model, TablesOf(tables, 0), request, nullptr), 1);
        ASSERT_EQ(tables.GetCount(), 1u);
        const auto* surcharge = tables.GetAt(0)->FindElement(ForceKind::SurchargeSoil);
        EXPECT_EQ(surcharge != nullptr, c.counted) << "the level-2 surcharge option for cases with water";
        if (surcharge != nullptr) EXPECT_NEAR(surcharge->m_dV, 428.4, 1e-6);
    }
}

// The kinds of a table in order.
std::vector<int> KindsOf(const CForceTableRoot& table) {
    std::vector<int> kinds;
    for (std::size_t i = 0; i < table.GetElementCount(true); ++i)
        kinds.push_back(table.GetElement(static_cast<std::ptrdiff_t>(i), true)->m_nKind);
    return kinds;
}

TEST(FootingForceTables, Level1TablePerStabilityResult) {
    Units units;
    auto model = MakeSmallAbutment(SmallAbutmentOptions{});
    SetOverload(*model, 10.0);
    model->GetFootingOptionRecord().Set(kFootGroundReaction, 0);
    CTarvoSafetyBase& first = AddCaseAndResult(*model);
    AddVertical(first, ForceKind::AbutmentEarthPressure, 70.0);
    SetReaction(first, 7.0, 200.0, 100.0, 10.0);
    AddCaseAndResult(*model, 0);

    SectionForceTables tables;
    CForceListRoot summaries;
    FootingTableRequest request;
    request.section = 0;
    request.x = kFace;
    ASSERT_EQ(BuildFootingForceTables(*model, TablesOf(tables, 0), request, &summaries), 1);
    ASSERT_EQ(tables.GetCount(), 2u);
    ASSERT_EQ(summaries.GetCount(), 2u);
    // The heel: body, backfill, overload, earth pressure; no ground reaction with the option off.
    EXPECT_EQ(KindsOf(*tables.GetAt(0)), (std::vector<int>{1, 2, 4, 7}));
    EXPECT_EQ(KindsOf(*tables.GetAt(1)), (std::vector<int>{1, 2}));
    EXPECT_NEAR(summaries.GetAt(0)->m_dV, 240.1 + 604.8 + 56.0 + 70.0, 1e-6);
    EXPECT_NEAR(summaries.GetAt(0)->m_dMx, 168.1 + 423.4 + 39.2 + 65.3, 1e-6);

    // With the reaction option the ground reaction enters negated.
    model->GetFootingOptionRecord().Set(kFootGroundReaction, 1);
    ASSERT_EQ(BuildFootingForceTables(*model, TablesOf(tables, 0), request, &summaries), 1);
    const CForceTableElement* ground = tables.GetAt(0)->FindElement(ForceKind::GroundReaction);
    ASSERT_NE(ground, nullptr);
    EXPECT_NEAR(ground->m_dV, -1845.8, 1e-6);
    EXPECT_NEAR(ground->m_dMx, -1317.9, 1e-6);
    EXPECT_NEAR(summaries.GetAt(0)->m_dV, 240.1 + 604.8 + 56.0 + 70.0 - 1845.8, 1e-6);

    // Section 1 of a start-side abutment is not the heel: no backfill, no overload.
    request.section = 1;
    ASSERT_EQ(BuildFootingForceTables(*model, TablesOf(tables, 0), request, &summaries), 1);
    EXPECT_EQ(tables.GetAt(0)->FindElement(ForceKind::Backfill), nullptr);
    EXPECT_EQ(tables.GetAt(0)->FindElement(ForceKind::AbutmentSurchargeLoad), nullptr);
    EXPECT_NE(tables.GetAt(0)->FindElement(ForceKind::Body), nullptr);

    // The surcharge soil on the toe: with the lower bars in tension only by "下側引張時の上載土".
    SoilOnFootingBlock soil;
    model->GetSoilOnFooting(soil);
    soil.m_nShape = 2;
    soil.m_dHd = 1.0;
    model->SetSoilOnFooting(soil);
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
    model->GetUnitWeights(weights);
    weights[CTarvoACalc::kWeightSurchargeSoil] = 18.0;
    model->SetUnitWeights(weights);
    for (const auto& [lowerTension, option, present] : {std::tuple{0, 0, true}, {1, 0, false}, {1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "lower tension " << lowerTension << ", option " << option);
        model->GetFootingOptionRecord().Set(kFootLowerSurcharge, option);
        request.lowerTension = lowerTension;
        ASSERT_EQ(BuildFootingForceTables(*model, TablesOf(tables, 0), request, &summaries), 1);
        const CForceTableElement* element = tables.GetAt(0)->FindElement(ForceKind::SurchargeSoil);
        EXPECT_EQ(element != nullptr, present);
        if (element != nullptr) {
            EXPECT_NEAR(element->m_dV, 428.4, 1e-6);
        }
    }
    soil.m_nShape = 0;
    model->SetSoilOnFooting(soil);

    // A section beyond the footing edge: every force below 0.0001, an empty table.
    request.section = 0;
    request.x = 2.5;
    ASSERT_EQ(BuildFootingForceTables(*model, TablesOf(tables, 0), request, &summaries), 1);
    EXPECT_EQ(tables.GetAt(0)->GetElementCount(true), 0u);
    EXPECT_EQ(tables.GetAt(1)->GetElementCount(true), 0u);

    // A result whose load case is missing fails.
    AddCaseAndResult(*model).SetCaseIndex(7);
    EXPECT_EQ(BuildFootingForceTables(*model, TablesOf(tables, 0), request, &summaries), 0);
}

// The recalculation of documents before 3.00: a level-1 position's results take the tables of its
// section and distance, case by case, with the summed moment and shear; a position with more
// results than there are cases keeps what it had.
TEST(FootingForceTables, OlderDocumentsRecomputeTheirPositionsCaseByCase) {
    Units units;
    auto model = MakeSmallAbutment(SmallAbutmentOptions{});
    SetOverload(*model, 10.0);
    model->GetFootingOptionRecord().Set(kFootGroundReaction, 0);
    CTarvoSafetyBase& first = AddCaseAndResult(*model);
    AddVertical(first, ForceKind::AbutmentEarthPressure, 70.0);
    SetReaction(first, 7.0, 200.0, 100.0, 10.0);
    AddCaseAndResult(*model, 0);
    StabilityPostLoad steps;
    for (int shear : {1, 0}) {
        for (std::size_t results : {std::size_t{2}, std::size_t{3}}) {
            SCOPED_TRACE(testing::Message() << "shear " << shear << ", results " << results);
            CCheckPositionRoot* root = shear != 0 ? static_cast<CCheckPositionRoot*>(model->GetShearCheckRoot(0, 0))
                                                  : model->GetMomentCheckRoot(0, 0);
            root->DeleteAllPositions();
            auto position = root->CreatePosition();
            position->m_dDistance = kFace;
            for (std::size_t k = 0; k < results; ++k) {
                auto result = position->CreateResult();
                result->SetMoment(-1.0);
                position->AddResult(std::move(result));
            }
            root->InsertPosition(std::move(position), -1);
            const int done = steps.RecalcFootingPositionForces(*model, shear, 0, 0, 0);
            const CRcPosition& p = *root->GetPosition(0);
            const CRcResultBase& r0 = *p.GetResult(0, 0);
            if (results > 2) {
                EXPECT_EQ(done, 0);
                EXPECT_EQ(r0.GetElementCount(true), 0u);
                EXPECT_EQ(r0.GetMoment(), -1.0);
                continue;
            }
            ASSERT_EQ(done, 1);
            // The heel's body 240.1 / 168.1, backfill 604.8 / 423.4, overload 56.0 / 39.2 and the
            // case's earth pressure 70.0 / 65.3 (V kN / M kN·m, worked in the tests above).
            EXPECT_EQ(KindsOf(r0), (std::vector<int>{1, 2, 4, 7}));
            EXPECT_NEAR(r0.GetShear(), 240.1 + 604.8 + 56.0 + 70.0, 1e-6);
            EXPECT_NEAR(r0.GetMoment(), 168.1 + 423.4 + 39.2 + 65.3, 1e-6);
            const CRcResultBase& r1 = *p.GetResult(1, 0);
            EXPECT_EQ(KindsOf(r1), (std::vector<int>{1, 2}));
            EXPECT_NEAR(r1.GetMoment(), 168.1 + 423.4, 1e-6);
        }
    }
    // A position that is not there.
    EXPECT_EQ(steps.RecalcFootingPositionForces(*model, 1, 0, 0, 5), 0);
}

// The wall-face forces of the re-check and the shear runs: the tables of the wall face case by
// case (the same hand-worked terms as above), after the collection-height message when no bending
// position was checked at the wall end and the run is not quiet.
TEST(FootingForceTables, WallFaceForcesOfEveryCase) {
    Units units;
    auto model = MakeSmallAbutment(SmallAbutmentOptions{});
    SetOverload(*model, 10.0);
    model->GetFootingOptionRecord().Set(kFootGroundReaction, 0);
    CTarvoSafetyBase& first = AddCaseAndResult(*model);
    AddVertical(first, ForceKind::AbutmentEarthPressure, 70.0);
    SetReaction(first, 7.0, 200.0, 100.0, 10.0);
    AddCaseAndResult(*model, 0);
    for (int quiet : {0, 1}) {
        SCOPED_TRACE(quiet);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scope(messages);
        SectionForceTables tables;
        CForceListRoot sums;
        ASSERT_EQ(CalcWallFaceForces(*model, 0, 0, -1.0, 1, quiet, &tables, sums), 1);
        EXPECT_EQ(messages.Shown().size(), quiet != 0 ? 0u : 1u);
        ASSERT_EQ(sums.GetCount(), 2u);
        EXPECT_NEAR(sums.GetAt(0)->m_dV, 240.1 + 604.8 + 56.0 + 70.0, 1e-6);
        EXPECT_NEAR(sums.GetAt(0)->m_dMx, 168.1 + 423.4 + 39.2 + 65.3, 1e-6);
        EXPECT_NEAR(sums.GetAt(1)->m_dMx, 168.1 + 423.4, 1e-6);
        EXPECT_EQ(KindsOf(*tables.GetAt(0)), (std::vector<int>{1, 2, 4, 7}));
    }
    // Level 2 of a direct foundation has no tables: refused.
    CForceListRoot sums;
    EXPECT_EQ(CalcWallFaceForces(*model, 0, 0, 0.5, 0, 1, nullptr, sums), 0);
}

TEST(FootingForceTables, Level1PileFoundationEntersTheReactionsNegated) {
    Units units;
    auto model = MakeSmallAbutment(SmallAbutmentOptions{});
    model->SetFoundationType(1);
    SetPiles(*model);
    model->GetFootingOptionRecord().Set(kFootSameRowReaction, 1);
    model->GetFootingOptionRecord().Set(kFootPileHeadForces, 0);
    CTarvoSafetyBase& result = AddCaseAndResult(*model, 0);
    *result.GetPileReactRoot() = Reactions({500.0, 0.0, 0.0, 0.0}, 0.0);
    SectionForceTables tables;
    CForceListRoot summaries;
    FootingTableRequest request;
    request.section = 0;
    request.x = kFace;
    request.secondPosition = 0.5;
    ASSERT_EQ(BuildFootingForceTables(*model, TablesOf(tables, 0), request, &summaries), 1);
    const CForceTableRoot& table = *tables.GetAt(0);
    const CForceTableElement* piles = table.FindElement(ForceKind::PileReaction);
    ASSERT_NE(piles, nullptr);
    EXPECT_NEAR(piles->m_dV, -1500.0, 1e-6);
    EXPECT_NEAR(piles->m_dMx, -1200.0, 1e-6);
    EXPECT_EQ(table.GetAttribute(), 0);   // the first row counted
    EXPECT_EQ(table.GetAttribute2(), 1);  // rows counted
    EXPECT_NEAR(summaries.GetAt(0)->m_dValue1, 1500.0, 1e-6);
    EXPECT_NEAR(summaries.GetAt(0)->m_dValue2, 1500.0 * 0.5 + 1200.0, 1e-6);
    // A direct foundation gets no kind 14 without the option.
    EXPECT_EQ(table.FindElement(ForceKind::GroundReaction), nullptr);
}

TEST(FootingForceTables, Level2OnlyForPileFoundations) {
    Units units;
    auto model = MakeSmallAbutment(SmallAbutmentOptions{});
    AddCaseAndResult(*model);
    int asked = 0;
    const SectionTableSource source = [&](std::size_t) -> CForceTableRoot* {
        ++asked;
        return nullptr;
    };
    CForceListRoot summaries;
    CForceList kept;
    summaries.AddForceList(kept);
    FootingTableRequest request;
    request.x = kFace;
    EXPECT_EQ(CalcFootingSectionForces(*model, source, request, &summaries), 0);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(summaries.GetCount(), 1u);  // nothing built, nothing emptied

    // A pile foundation: one table per level-2 case, with the case's pile reactions.
    model->SetFoundationType(1);
    SetPiles(*model);
    model->GetEqCaseRoot().m_nRowReaction = 1;
    model->GetEqCaseRoot().m_nPileHeadForces = 0;
    for (int i = 0; i < 2; ++i) {
        auto eqCase = std::make_unique<CTarvoSafetyLV2PileResult>();
        *eqCase->GetPileReactRoot() = Reactions({500.0 + 100.0 * i, 0.0, 0.0, 0.0}, 0.0);
        model->GetEqCaseRoot().AddTail(0, std::move(eqCase));
    }
    SectionForceTables tables;
    ASSERT_EQ(CalcFootingSectionForces(*model, TablesOf(tables, 0), request, &summaries), 1);
    ASSERT_EQ(tables.GetCount(), 2u);
    EXPECT_EQ(KindsOf(*tables.GetAt(0)), (std::vector<int>{1, 2, 15}));
    EXPECT_NEAR(tables.GetAt(1)->FindElement(ForceKind::PileReaction)->m_dV, -1800.0, 1e-6);
    EXPECT_NEAR(summaries.GetAt(0)->m_dV, 240.1 + 604.8 - 1500.0, 1e-6);

    // The level-1 ordinary earth pressure (handling 1) on the heel 0.3 beyond the face: kind 7 and
    // the level-2 use flag of the abutment back, ordinary, without water.
    model->GetFootingOptionRecord().Set(kFootLevel2EarthPressure, 1);
    CEarthPressInfo& record = *model->GetEarthPressRecord(0);
    record.m_nInputMethod = 2;
    record.m_dKV = {0.1, 0.2};
    record.m_dKH = {0.0, 0.0};
    record.m_dQ = record.m_dQSeismic = 0.0;
    record.m_bWaterOrdinary = record.m_bWaterSeismic = 0;
    record.m_nLoadWidthRule = 0;
    model->GetEarthPressTables() = EarthPressCaseTables{};
    request.x = 0.9;
    ASSERT_EQ(CalcFootingSectionForces(*model, TablesOf(tables, 0), request, &summaries), 1);
    ASSERT_NE(tables.GetAt(0)->FindElement(ForceKind::AbutmentEarthPressure), nullptr);
    EXPECT_NEAR(tables.GetAt(0)->FindElement(ForceKind::AbutmentEarthPressure)->m_dV, 168.3, 1e-6);
    EXPECT_EQ(model->GetEarthPressTables().eqAbutmentBack[0][0][0], 1);
    EXPECT_EQ(model->GetEarthPressTables().eqStepBack[0][0][0], 0);
    request.x = kFace;

    // A failed level-2 preparation stops the tables.
    FootingTableHooks hooks;
    hooks.prepareLevel2 = [](CTarvoACalc&, int) { return 0; };
    EXPECT_EQ(CalcFootingSectionForces(*model, TablesOf(tables, 0), request, &summaries, hooks), 0);
}

TEST(FootingForceTables, ElementRulesOfTheAbutment) {
    CForceTableRoot table;
    CForceList term;
    term.m_dV = 0.00005;
    term.m_dMx = 3.0;
    // Kind 1 needs |V| >= 0.0001; kind 15 takes a moment alone, negated; kind 16 always.
    EXPECT_EQ(AddSectionForceElement(&table, ForceKind::Body, term), 1);
    EXPECT_EQ(table.GetElementCount(true), 0u);
    EXPECT_EQ(AddSectionForceElement(&table, ForceKind::PileReaction, term), 1);
    EXPECT_EQ(AddSectionForceElement(&table, ForceKind::Anyload, term), 1);
    EXPECT_EQ(KindsOf(table), (std::vector<int>{15, 16}));
    EXPECT_NEAR(table.FindElement(ForceKind::PileReaction)->m_dMx, -3.0, 1e-12);
    EXPECT_NEAR(table.FindElement(ForceKind::Anyload)->m_dMx, 3.0, 1e-12);
    EXPECT_EQ(table.FindElement(ForceKind::Anyload)->m_bUseH, 0);
    // A kind no overhang term makes is refused; nothing to add is no failure.
    EXPECT_EQ(AddSectionForceElement(&table, ForceKind::SuperstructureReaction, term), 0);
    EXPECT_EQ(AddSectionForceElement(&table, ForceKind::SuperstructureReaction, CForceList{}), 1);
    EXPECT_EQ(AddSectionForceElement(nullptr, ForceKind::Body, term), 1);
}

// The level-1 bending check of the heel's wall-face position for the upper bars, on the two cases of
// the wall-face test (M 696.0 and 591.5 kN·m), entered section H 1000 mm, B 7000 mm, bars As 7000 mm²
// at d = 900 mm, n = 15. The cracked rectangle by hand: np = 15·7000/(7000·900) = 1/60,
// k = √(2np + (np)²) − np = 1/6, j = 1 − k/3 = 17/18; σs = M/(As·j·d), σc = 2M/(k·j·b·d²):
// case 0 σs 116.97, σc 1.560 N/mm²; case 1 σs 99.41, σc 1.325 N/mm². With σsa 110 the first fails.
TEST(FootingPositionChecks, BendingStressesOfEveryCaseAndTheFailuresOfTheRun) {
    Units units;
    g_CodeEdition = 4;
    rc_test::SteelBarTableScope steelBars{{}};
    ASSERT_EQ(LoadSteelBarTable(), 1);
    auto model = MakeHeelCheckAbutment();
    CCheckPositionRoot& root = *model->GetMomentCheckRoot(0, 0);
    CRcPosition& position = AddHeelFacePosition(root);

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scopedMessages(messages);
    FootingBarsScript bars;
    ScopedRcArrangeChooser scopedBars(bars);
    ASSERT_EQ(CalcFootingBendingCheck(*model, 0, 0, position, &root), 1);
    ASSERT_EQ(bars.titles.size(), 1u);
    EXPECT_EQ(bars.titles[0], "A-A断面･上側鉄筋");
    EXPECT_TRUE(messages.Shown().empty()) << "the collection height is settled quietly";
    ASSERT_EQ(position.GetResultCount(), 2u);
    EXPECT_DOUBLE_EQ(position.m_dD, 900.0);
    EXPECT_DOUBLE_EQ(position.m_dB, 7000.0);
    const struct {
        double m, sigmaS, sigmaC;
        int steelOk;
    } expected[] = {{696.0, 116.97, 1.560, 0}, {591.5, 99.41, 1.325, 1}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto* r = dynamic_cast<const CRcBeamMomentResult*>(position.GetResult(static_cast<std::ptrdiff_t>(i), 0));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->IsCalculated(), 1);
        EXPECT_NEAR(r->GetMoment(), expected[i].m, 1e-6);
        EXPECT_NEAR(r->m_dSigmaS, expected[i].sigmaS, 0.01);
        EXPECT_NEAR(r->m_dSigmaC, expected[i].sigmaC, 0.001);
        EXPECT_DOUBLE_EQ(r->m_dSigmaSa, 110.0) << "the case's increase factor 1.0";
        EXPECT_EQ(r->m_nSigmaSOk, expected[i].steelOk);
        EXPECT_EQ(r->m_nSigmaCOk, 1);
    }
    EXPECT_EQ(position.GetCalculatedCount(), 2);
    EXPECT_GE(position.GetNgCount(), 1);
    EXPECT_EQ(position.m_nPositionOk, 0);

    // The failures of the run: a cancelled choice and forces that cannot be computed end it
    // without a message, results as they were; the loop failing shows the failure.
    const struct {
        const char* what;
        int answer;
        double area;
        bool missingCase;
        std::vector<std::string> shown;
    } failures[] = {
        {"cancelled", 0, 7000.0, false, {}},
        {"no bars to stress", 1, 0.0, false, {"曲げに対する照査に失敗しました"}},
        {"a result without its load case", 1, 7000.0, true, {}},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.what);
        bars.answer = f.answer;
        bars.area = f.area;
        if (f.missingCase) AddCaseAndResult(*model).SetCaseIndex(7);
        platform::RecordingMessageService failed;
        platform::ScopedMessageService scope(failed);
        EXPECT_EQ(CalcFootingBendingCheck(*model, 0, 0, position, &root), 0);
        // The position as the successful run left it.
        ASSERT_EQ(position.GetResultCount(), 2u);
        const auto* r0 = dynamic_cast<const CRcBeamMomentResult*>(position.GetResult(0, 0));
        ASSERT_NE(r0, nullptr);
        EXPECT_NEAR(r0->m_dSigmaS, 116.97, 0.01);
        EXPECT_EQ(position.GetCalculatedCount(), 2);
        EXPECT_DOUBLE_EQ(position.m_dD, 900.0);
        std::vector<std::string> texts;
        for (const auto& m : failed.Shown()) texts.push_back(m.text);
        EXPECT_EQ(texts, f.shown);
    }
}

// Plays dialog 409.
class StirrupDialogScript : public FootingCheckDialogs {
public:
    int EditSection(CheckSectionData&, const std::function<void(CheckSectionData&)>&) override { return 0; }
    int ConfirmStirrups(StirrupChoice& choice) override {
        titles.push_back(choice.title);
        return answer;
    }
    std::vector<std::string> titles;
    int answer = 1;
};

// The level-1 shear check of the heel's wall-face position on the bars of the bending position there
// (As 7000 mm² at d = 900 mm over B 7000 mm), edition 4, no slopes: τm = S/(b·d) by hand, case 0
// 970.9e3/(7000·900) = 0.1541, case 1 844.9e3/(7000·900) = 0.1341 N/mm².
TEST(FootingPositionChecks, ShearOfEveryCaseOnTheBarsOfTheBendingPosition) {
    Units units;
    g_CodeEdition = 4;
    rc_test::SteelBarTableScope steelBars{{}};
    ASSERT_EQ(LoadSteelBarTable(), 1);
    auto model = MakeHeelCheckAbutment();
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scopedMessages(messages);
    FootingBarsScript bars;
    ScopedRcArrangeChooser scopedBars(bars);
    StirrupDialogScript dialogs;
    ScopedFootingCheckDialogs scopedDialogs(dialogs);

    CRcPosition& shear = AddHeelFacePosition(*model->GetShearCheckRoot(0, 0));
    // No bending position supplies bars: 0 without a message or a dialog.
    EXPECT_EQ(CalcFootingShearCheck(*model, 0, 0, 0, shear, 0), 0);
    EXPECT_TRUE(dialogs.titles.empty());

    CCheckPositionRoot& bendingRoot = *model->GetMomentCheckRoot(0, 0);
    CRcPosition& bending = AddHeelFacePosition(bendingRoot);
    ASSERT_EQ(CalcFootingBendingCheck(*model, 0, 0, bending, &bendingRoot), 1);
    bendingRoot.CountActivePositions();

    // Dialog 409 cancelled: 0, nothing stored.
    dialogs.answer = 0;
    EXPECT_EQ(CalcFootingShearCheck(*model, 0, 0, 0, shear, 0), 0);
    EXPECT_EQ(dialogs.titles, (std::vector<std::string>{"A-A断面:上側鉄筋"}));
    dialogs.answer = 1;
    for (int quiet : {0, 1}) {
        SCOPED_TRACE(quiet);
        dialogs.titles.clear();
        ASSERT_EQ(CalcFootingShearCheck(*model, 0, 0, 0, shear, quiet), 1);
        EXPECT_EQ(dialogs.titles.size(), quiet != 0 ? 0u : 1u);
        EXPECT_EQ(shear.GetBarPositionIndex(), 0);
        ASSERT_EQ(shear.GetResultCount(), 2u);
        const double tau[] = {0.1541, 0.1341};
        for (std::size_t i = 0; i < 2; ++i) {
            const auto* r = dynamic_cast<const CRcBeamShearResult*>(shear.GetResult(static_cast<std::ptrdiff_t>(i), 0));
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->IsCalculated(), 1);
            EXPECT_NEAR(r->m_dTauM, tau[i], 0.0001);
        }
        EXPECT_EQ(shear.GetCalculatedCount(), 2);
    }

    // The program's re-check steps: the wall-face moments of every case, the quiet re-run of a
    // level-1 position (no dialog); a level-2 position of a direct foundation has no level-2
    // forces and fails, quietly.
    const ShearRecheckSteps steps = MakeDocumentShearRecheckSteps(nullptr);
    std::vector<double> values;
    ASSERT_TRUE(steps.sectionValues(*model, 0, 0, -1.0, 1, values));
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 696.0, 1e-6);
    EXPECT_NEAR(values[1], 591.5, 1e-6);
    dialogs.titles.clear();
    EXPECT_EQ(steps.rerun(*model, ShearRecheckEntry{0, 0, 0, 1, {}}, shear), 1);
    EXPECT_TRUE(dialogs.titles.empty());
    EXPECT_EQ(steps.rerun(*model, ShearRecheckEntry{0, 0, 0, 0, {}}, shear), 0);
    EXPECT_TRUE(messages.Shown().empty());
}

// The heel on piles at level 2: two level-2 cases, the first without pile reactions (the body and
// the soil beyond the wall face, V 240.1 + 604.8 = 844.9 kN, bend the upper bars), the second
// with 6000 kN on the heel row (lower bars in tension, not judged for the upper bars). The shear
// position at the face, H 1100 mm, B 7000 mm, on the level-2 bending position there (As 14000
// mm², 100 mm from the face, d = 1000 mm); τc 0.4 N/mm², stirrups Aw 1000 mm² at 300 mm, 90°,
// σsy 345; edition 4 without the span correction (Cdc = Cds = 1). By hand:
//   pt = 14000/(7000·1000)·100 = 0.2 % → Cpt = 0.9; d = 1.0 m → Ce = 1.0; Cc = 0.9;
//   Sc = Cc·τc·b·d = 0.9·0.4·7000·1000 N = 2520.0 kN;
//   Ss = σsy·Aw·(d/1.15)/s = 345·1000·869.57/300 N = 1000.0 kN; capacity 3520.0 kN ≥ 844.9.
TEST(FootingPositionChecks, Level2ShearCapacityOnThePiles) {
    Units units;
    g_CodeEdition = 4;
    auto model = MakeHeelCheckAbutment();
    model->GetFootingMemberRecord().m_material.m_concreteAllow.SetAllowableStress(kConcreteShearTauC, 0.4);
    model->GetFootingOptionRecord().Set(kFootShearSpanCorrection, 0);
    model->GetFootingOptionRecord().Set(kFootLevel2SpanLimit, 0);
    model->SetFoundationType(1);
    SetPiles(*model);
    model->GetEqCaseRoot().m_nRowReaction = 1;
    model->GetEqCaseRoot().m_nPileHeadForces = 0;
    for (double heelRow : {0.0, 2000.0}) {
        auto eqCase = std::make_unique<CTarvoSafetyLV2PileResult>();
        *eqCase->GetPileReactRoot() = Reactions({heelRow, 0.0, 0.0, 0.0}, 0.0);
        model->GetEqCaseRoot().AddTail(0, std::move(eqCase));
    }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scopedMessages(messages);
    StirrupDialogScript dialogs;
    ScopedFootingCheckDialogs scopedDialogs(dialogs);

    CCheckPositionRoot& shearRoot = *model->GetEqShearCheckRoot(0, 0);
    CRcPosition& shear = AddHeelFacePosition(shearRoot);
    shear.m_dH = 1100.0;
    shear.SetEnabled(1, 0);
    CRcShearStArrInfo& stirrups = *shear.GetShearArrangement();
    stirrups.m_dAw = 1000.0;
    stirrups.m_dSpacing = 300.0;
    stirrups.m_dTheta = 90.0;
    // No level-2 bending position supplies bars: 0, nothing asked.
    EXPECT_EQ(CalcFootingEqShearCheck(*model, 0, 0, shear, 0), 0);
    EXPECT_TRUE(dialogs.titles.empty());

    test::AddSmallBendingPosition(*model, 0, 0, 0, kFace, 0.0, 100.0);
    CRcBase& bars = *GetFootingCheckRoot(*model, 0, 0, 0, 0)->GetPosition(0)->GetBentBarArrangement()->GetSection();
    bars.SetHeight(1100.0);
    bars.SetFaceBarArea(0, 14000.0);
    GetFootingCheckRoot(*model, 0, 0, 0, 0)->m_nCalculated = 1;

    const auto expectCapacity = [&](const char* what, double ss) {
        SCOPED_TRACE(what);
        EXPECT_EQ(shear.GetBarPositionIndex(), 0);
        EXPECT_EQ(shear.GetBarPositionSide(), 0) << "the level-2 bending position's bars";
        ASSERT_EQ(shear.GetResultCount(), 2u);
        const auto* first = dynamic_cast<const CRcBeamShearResult*>(shear.GetResult(0, 0));
        const auto* second = dynamic_cast<const CRcBeamShearResult*>(shear.GetResult(1, 0));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->IsCalculated(), 1);
        EXPECT_NEAR(first->GetShear(), 844.9, 1e-6);
        EXPECT_NEAR(first->m_dD, 1000.0, 1e-9);
        EXPECT_NEAR(first->m_dCc, 0.9, 1e-9);
        EXPECT_NEAR(first->m_dSc, 2520.0, 1e-6);
        EXPECT_NEAR(first->m_dSs, ss, 1e-6);
        EXPECT_NEAR(first->m_dCapacityTotal, 2520.0 + ss, 1e-6);
        EXPECT_EQ(first->m_nJudgement, 1);
        EXPECT_EQ(second->IsCalculated(), 0) << "the second case bends the lower bars";
        EXPECT_EQ(shear.GetCalculatedCount(), 1);
        EXPECT_EQ(shear.GetNgCount(), 0);
    };
    // On its page the stirrup dialog asks first.
    ASSERT_EQ(CalcFootingEqShearCheck(*model, 0, 0, shear, 0), 1);
    EXPECT_EQ(dialogs.titles, (std::vector<std::string>{"A-A断面:上側鉄筋"}));
    expectCapacity("page", 1000.0);

    // Quietly, through the document's re-check of a listed level-2 position and through the re-run of
    // every level-2 shear list: no dialog, no message, the capacity again, the level-2 shear done.
    dialogs.titles.clear();
    shear.DeleteResults();
    const ShearRecheckSteps steps = MakeDocumentShearRecheckSteps(nullptr);
    ASSERT_EQ(steps.rerun(*model, ShearRecheckEntry{0, 0, 0, 0, {}}, shear), 1);
    expectCapacity("re-check", 1000.0);
    FootingShearRunSteps runSteps;
    runSteps.check = [](CTarvoACalc& m, int section, int side, std::ptrdiff_t, CRcPosition& position) {
        return CalcFootingEqShearCheck(m, section, side, position, 1);
    };
    // Twice the stirrups: Ss 2000.0 kN once the list has run again.
    stirrups.m_dAw = 2000.0;
    ASSERT_EQ(model->IsCalcDone(CTarvoACalc::kFootingEqShear, 0), 0);
    ASSERT_EQ(RunFootingEqShearChecks(*model, runSteps), 1);
    expectCapacity("re-run", 2000.0);
    EXPECT_NE(model->IsCalcDone(CTarvoACalc::kFootingEqShear, 0), 0);
    EXPECT_TRUE(dialogs.titles.empty());
    EXPECT_TRUE(messages.Shown().empty());

    // A shear larger than the capacity fails the case: 4500 kN pulling down on the heel row in the first case
    // (Sh 5344.9 > 3520.0), the lower-bar case still not judged.
    model->GetEqCaseRoot().RemoveAll();
    for (double heelRow : {-1500.0, 2000.0}) {
        auto eqCase = std::make_unique<CTarvoSafetyLV2PileResult>();
        *eqCase->GetPileReactRoot() = Reactions({heelRow, 0.0, 0.0, 0.0}, 0.0);
        model->GetEqCaseRoot().AddTail(0, std::move(eqCase));
    }
    ASSERT_EQ(CalcFootingEqShearCheck(*model, 0, 0, shear, 1), 1);
    const auto* first = dynamic_cast<const CRcBeamShearResult*>(shear.GetResult(0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->GetShear(), 5344.9, 1e-6);
    EXPECT_EQ(first->m_nJudgement, 0);
    EXPECT_EQ(shear.GetNgCount(), 1);
    EXPECT_EQ(shear.m_nPositionOk, 0);

    // A direct foundation has no level-2 forces: 0, the position as it was.
    model->SetFoundationType(0);
    EXPECT_EQ(CalcFootingEqShearCheck(*model, 0, 0, shear, 1), 0);
    EXPECT_EQ(shear.GetNgCount(), 1);
    EXPECT_EQ(shear.GetResultCount(), 2u);
}


// The heel on piles at level 2, the upper bars of the wall-face position: two level-2 cases, the
// first without pile reactions (the body and the soil beyond the face bend the upper bars), the
// second with 6000 kN on the heel row (the lower bars in tension, not judged for the upper bars).
// Entered section H 1000 mm, B 7000 mm; the bars chosen: As 7000 mm² at 100 mm, d = 900 mm;
// σck 24, Es 200000, σsy 345 → εsy = 0.001725, εcu 0.0035. By hand, the concrete's parabola
// σc = 0.85·σck·η(2 − η), η = ε/0.002, over a linear strain with the bars just yielding
// (εc = x/(d − x)·εsy):
//   C = b·x·0.85σck·(η − η²/3) = As·σsy = 2415.0 kN → x = 126.2 mm, εc = 0.000281, η = 0.1406;
//   compression centroid from the edge x·(1 − (2η/3 − η²/4)/(η − η²/3)) = 42.6 mm;
//   My = As·σsy·(d − 42.6) = 2070.7 kN·m (the code sums the parabola over strips of 0.02·H: within 0.1 %).
// The first case's moment is that of the body and the soil of the wall-face test, 591.5 kN·m < My.
// Balanced bars, β = 0.8: Asb = 0.85·β·d·b·εcu·σck/((εsy + εcu)·σsy) = 199628.9 mm², ratio 3.1687 %,
// half 1.5844 %; the bars' ratio 7000/(7000·900) = 0.111 % is below it.
TEST(FootingPositionChecks, Level2BendingByTheYieldMomentOnThePiles) {
    Units units;
    g_CodeEdition = 4;
    rc_test::SteelBarTableScope steelBars{{}};
    ASSERT_EQ(LoadSteelBarTable(), 1);
    auto model = MakeHeelCheckAbutment();
    model->SetFoundationType(1);
    SetPiles(*model);
    SetHeelLevel2Cases(*model, {0.0, 2000.0});
    CCheckPositionRoot& root = *model->GetEqMomentCheckRoot(0, 0);
    CRcPosition& position = AddHeelFacePosition(root);
    const CCheckPositionRoot* lower = model->GetEqMomentCheckRoot(0, 1);

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scopedMessages(messages);
    FootingBarsScript bars;
    ScopedRcArrangeChooser scopedBars(bars);

    // The choice cancelled: 0, no message, nothing stored.
    bars.answer = 0;
    EXPECT_EQ(CalcFootingEqBendingCheck(*model, 0, 0, position, lower, 0), 0);
    EXPECT_EQ(position.GetResultCount(), 0u);
    EXPECT_TRUE(messages.Shown().empty());
    bars.answer = 1;
    bars.titles.clear();

    ASSERT_EQ(CalcFootingEqBendingCheck(*model, 0, 0, position, lower, 0), 1);
    EXPECT_EQ(bars.titles, (std::vector<std::string>{"A-A断面･上側鉄筋"}));
    EXPECT_TRUE(messages.Shown().empty()) << "the level-2 collection height is settled quietly";
    EXPECT_DOUBLE_EQ(position.m_dD, 900.0);
    EXPECT_DOUBLE_EQ(position.m_dB, 7000.0) << "the entered width";
    ASSERT_EQ(position.GetResultCount(), 2u);
    const auto result = [&](std::ptrdiff_t i) {
        return dynamic_cast<const CRcFootingYieldMomentInfo*>(position.GetResult(i, 0));
    };
    ASSERT_NE(result(0), nullptr);
    ASSERT_NE(result(1), nullptr);
    const CRcFootingYieldMomentInfo& first = *result(0);
    EXPECT_EQ(first.IsCalculated(), 1);
    EXPECT_DOUBLE_EQ(first.m_dSigmaSy, 345.0);
    EXPECT_NEAR(first.m_dEpsSy, 0.001725, 1e-12);
    EXPECT_DOUBLE_EQ(first.m_dD, 900.0);
    EXPECT_DOUBLE_EQ(first.m_dAs, 7000.0);
    EXPECT_NEAR(first.m_dMy, 2070.7, 2.0);
    EXPECT_NEAR(first.m_dX, 126.2, 1.0);
    EXPECT_NEAR(first.m_dBalancedAs, 199628.9, 0.5);
    EXPECT_NEAR(first.m_dBalancedRatioHalf, 1.5844, 1e-4);
    EXPECT_EQ(first.m_nRatioOk, 1);
    EXPECT_NEAR(first.GetMoment(), 591.5, 1e-6);
    EXPECT_EQ(first.m_nMomentOk, 1);
    EXPECT_EQ(first.m_nJudgement, 1);
    EXPECT_EQ(result(1)->IsCalculated(), 0) << "the second case bends the lower bars";
    EXPECT_LT(result(1)->GetMoment(), 0.0);
    EXPECT_EQ(position.GetCalculatedCount(), 1);
    EXPECT_EQ(position.GetNgCount(), 0);
    EXPECT_EQ(position.m_nPositionOk, 1);
    const double passingMy = first.m_dMy;

    // 1500 kN pulling down on each heel pile in the first case: the moment goes beyond My and the
    // case fails. Checked again on the bars as they stand (a re-run): no choice, no message.
    SetHeelLevel2Cases(*model, {-1500.0, 2000.0});
    bars.titles.clear();
    ASSERT_EQ(CalcFootingEqBendingCheck(*model, 0, 0, position, lower, kEqBendingKeepBars), 1);
    EXPECT_TRUE(bars.titles.empty());
    ASSERT_NE(result(0), nullptr);
    EXPECT_DOUBLE_EQ(result(0)->m_dMy, passingMy) << "the same bars";
    EXPECT_GT(result(0)->GetMoment(), passingMy);
    EXPECT_EQ(result(0)->m_nMomentOk, 0);
    EXPECT_EQ(result(0)->m_nJudgement, 0);
    EXPECT_EQ(position.GetNgCount(), 1);
    EXPECT_EQ(position.m_nPositionOk, 0);
    EXPECT_TRUE(messages.Shown().empty());

    // A direct foundation has no level-2 forces: the page's run says so, the quiet re-run does not;
    // both leave the position as it was. The stored results are judged again without forces.
    model->SetFoundationType(0);
    EXPECT_EQ(CalcFootingEqBendingCheck(*model, 0, 0, position, lower, kEqBendingKeepBars), 0);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(CalcFootingEqBendingCheck(*model, 0, 0, position, lower, 0), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "作用力の計算に失敗しました");
    EXPECT_EQ(position.GetNgCount(), 1);
    EXPECT_EQ(position.GetResultCount(), 2u);
    ASSERT_EQ(CalcFootingEqBendingCheck(*model, 0, 0, position, lower, kEqBendingFromStored), 1);
    EXPECT_EQ(position.GetNgCount(), 1);
    EXPECT_DOUBLE_EQ(result(0)->m_dMy, passingMy);
}

}  // namespace
}  // namespace abutment::calc
