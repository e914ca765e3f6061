// The wall's design forces: how the terms of a section combine (eccentric moments, inertia senses,
// the parapet-top overload, the earth pressure at and above the base), the moment-distribution
// methods with the reduction to one metre of wall width, and the sub-cases of the bridge-axis cases.
// The terms are stand-ins with round values; expected values from tools/abutment_calc/wall_design.py.

#include "abutment/calc/support/small_abutments.h"
#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/calc/wall/wall_section_change.h"
#include "abutment/calc/wall/wall_shear_check.h"
#include "abutment/calc/wall/wall_shear_rebar.h"
#include "common/model/globals.h"
#include "common/rc/steel_bar_table_scope.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/anyload_rules.h"
#include "common/model/loads/assign_anyload_info.h"
#include "common/model/soil/water_level_info.h"
#include "common/rc/positions/rc_moment_results.h"
#include "platform/core/message_service.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_rectangle.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iomanip>
#include <memory>
#include <vector>

namespace abutment::calc {
namespace {

constexpr double kWallForceTol = 1e-9;

// What the stand-in earth pressure at the base was given.
struct GivenToBase {
    double v = 0.0;
    double h = 0.0;
    double t = 0.0;
    int calls = 0;
};

// Stand-in terms with the same values at every level (wall_design.py).
WallForceTerms StandInTerms(GivenToBase* given = nullptr) {
    WallForceTerms terms;
    terms.superstructure = [](int, int, double, CForceList& out) {
        out.m_dV = 400.0;
        out.m_dH = 40.0;
        out.m_dMx = 80.0;
        out.m_dMy = 200.0;
        out.m_dVs = 300.0;
        out.m_dMs = 60.0;
        return 1;
    };
    terms.body = [](double, CForceList& out) {
        out.m_dV = 500.0;
        out.m_dH = 100.0;
        out.m_dMx = -20.0;
        out.m_dMy = 350.0;
        out.m_dVs = 500.0;
        out.m_dMs = -20.0;
    };
    // The overload term gives an H and M of its own, which the wall never takes.
    terms.parapetTopOverload = [](int, CForceList& out) {
        out.m_dV = 30.0;
        out.m_dMx = 12.0;
        out.m_dH = 99.0;
        out.m_dMy = 77.0;
    };
    terms.anyloads = [](CForceTableRoot*, int, int, int, double, int, CForceList&) { return 0; };
    terms.baseEarthPressure = [given](int, int, double, double, const CForceList& g, CForceList& out) {
        if (given != nullptr) *given = GivenToBase{g.m_dV, g.m_dH, g.m_dMy, given->calls + 1};
        out.m_dV = 60.0;
        out.m_dH = 150.0;
        out.m_dMx = 36.0;
        out.m_dMy = 270.0;
        return 1;
    };
    // Above the base a pressure growing with depth over the height he left above the section: V,
    // H and Me with (he/6)², M with (he/6)³, each to force digits (wall_design.py).
    terms.earthPressureAt = [](int, int, double, double, double he, CForceList& out) {
        const double q = he / 6.0;
        const auto round1 = [](double x) { return std::round(x * 10.0 + (x < 0.0 ? -1e-6 : 1e-6)) / 10.0; };
        out.m_dV = round1(60.0 * q * q);
        out.m_dH = round1(150.0 * q * q);
        out.m_dMx = round1(36.0 * q * q);
        out.m_dMy = round1(270.0 * q * q * q);
    };
    terms.enteredPressureHeight = [] { return 6.0; };
    return terms;
}

class WallDesignForcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        model_ = test::MakeSmallAbutment({});
        test::SetWallDesignWall(*model_);
        test::AddBridgeAxisCase(*model_, 0, 1.5);
        COverloadInfo overload;
        model_->GetOverload(overload);
        overload.m_nParapetLoading = 1;
        model_->SetOverload(overload);
        CAbutTWallInfo& wall = model_->GetWallInfo();
        wall.m_nVerticalEccentricity = 1;
        wall.m_nEarthPressureVertical = 1;
        wall.m_nParapetOverload = 1;
    }

    static CForceList CaseTotal(int sign, int water = 0) {
        CForceList total;
        total.m_nDirection = 0;
        total.m_nCaseIndex = 0;
        total.m_nInertiaDirection = sign;
        total.m_nBuoyancy = water;
        return total;
    }

    test_support::GlobalsScope globals_;
    std::unique_ptr<CTarvoACalc> model_;
};

TEST_F(WallDesignForcesTest, BaseTotalsTakeEccentricMomentsAndInertiaAsTheOptionsSay) {
    struct Row {
        int side;  // 0 start-side abutment, 1 end side
        int eccentric;
        int sign;
        double v, h, m, v2, m2;
        std::array<double, 6> summary;
        double givenH, givenT;
    };
    // The wall's inertia (H 100, M 350) takes s1·s2: s1 = +1 on the end side, -1 on the start side
    // (the sense the bridge force takes at the wall there).
    const Row rows[] = {
        {0, 1, 0, 990.0, 190.0, 482.0, 860.0, 274.0, {-20.0, -20.0, 280.0, 60.0, 222.0, 234.0}, 40.0, 248.0},
        // Without eccentric moments none enters M, yet the earth pressure still weighs T with them.
        {0, 0, 0, 990.0, 190.0, 434.0, 860.0, 234.0, {0.0, 0.0, 200.0, 0.0, 234.0, 234.0}, 40.0, 248.0},
        {1, 1, 1, 990.0, 290.0, 832.0, 860.0, 274.0, {330.0, -20.0, 280.0, 60.0, 222.0, 234.0}, 140.0, 598.0},
        {1, 1, 2, 990.0, 90.0, 132.0, 860.0, 274.0, {-370.0, -20.0, 280.0, 60.0, 222.0, 234.0}, -60.0, -102.0},
        {0, 1, 1, 990.0, 90.0, 132.0, 860.0, 274.0, {-370.0, -20.0, 280.0, 60.0, 222.0, 234.0}, -60.0, -102.0},
        {0, 1, 2, 990.0, 290.0, 832.0, 860.0, 274.0, {330.0, -20.0, 280.0, 60.0, 222.0, 234.0}, 140.0, 598.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "side " << row.side << " eccentric " << row.eccentric << " sign "
                                        << row.sign);
        CTarvoBodyOption body = model_->GetBodyOptionRecord();
        body.m_nAbutmentSide = row.side;
        model_->SetBodyOption(body);
        model_->GetWallInfo().m_nVerticalEccentricity = row.eccentric;
        GivenToBase given;
        const WallForceTerms terms = StandInTerms(&given);
        CForceList total = CaseTotal(row.sign);
        WallForceSummary summary{};
        WallBaseEarthPressure kept;
        WallSectionRequest request;
        request.baseRecord = &kept;
        ASSERT_EQ(GetForceOfWallByCase0(*model_, terms, request, total, summary), 1);
        EXPECT_NEAR(total.m_dV, row.v, kWallForceTol);
        EXPECT_NEAR(total.m_dH, row.h, kWallForceTol);
        EXPECT_NEAR(total.m_dM, row.m, kWallForceTol);
        EXPECT_NEAR(total.m_dVs, row.v2, kWallForceTol);
        EXPECT_NEAR(total.m_dMs, row.m2, kWallForceTol);
        EXPECT_DOUBLE_EQ(total.m_dCaseFactor, 1.5);
        for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(summary[i], row.summary[i], kWallForceTol) << "summary " << i;
        EXPECT_EQ(given.calls, 1);
        EXPECT_NEAR(given.v, 930.0, kWallForceTol);
        EXPECT_NEAR(given.h, row.givenH, kWallForceTol);
        EXPECT_NEAR(given.t, row.givenT, kWallForceTol);
        EXPECT_EQ(kept.held, 1);
        EXPECT_DOUBLE_EQ(kept.pressureHeight, 6.0);
    }
}

TEST_F(WallDesignForcesTest, ElementsShowOnlyTheComponentsEachTermHas) {
    const WallForceTerms terms = StandInTerms();
    for (const int eccentric : {0, 1}) {
        SCOPED_TRACE(eccentric);
        model_->GetWallInfo().m_nVerticalEccentricity = eccentric;
        CForceTableRoot table;
        CForceList total = CaseTotal(0);
        WallForceSummary summary{};
        WallSectionRequest request;
        request.table = &table;
        ASSERT_EQ(GetForceOfWallByCase0(*model_, terms, request, total, summary), 1);

        const CForceTableElement* reaction = table.FindElement(ForceKind::SuperstructureReaction);
        ASSERT_NE(reaction, nullptr);
        EXPECT_EQ(reaction->m_bUseMx, eccentric);
        EXPECT_DOUBLE_EQ(reaction->m_dMy, 200.0);

        // A normal case shows the body's weight but no inertia.
        const CForceTableElement* body = table.FindElement(ForceKind::Body);
        ASSERT_NE(body, nullptr);
        EXPECT_DOUBLE_EQ(body->m_dV, 500.0);
        EXPECT_EQ(body->m_bUseH, 0);
        EXPECT_EQ(body->m_bUseMy, 0);
        EXPECT_EQ(body->m_bUseMx, eccentric);

        // The parapet-top overload: V and its eccentric moment, never an H.
        const CForceTableElement* overload = table.FindElement(ForceKind::AbutmentSurchargeLoad);
        ASSERT_NE(overload, nullptr);
        EXPECT_DOUBLE_EQ(overload->m_dV, 30.0);
        EXPECT_EQ(overload->m_bUseH, 0);
        EXPECT_EQ(overload->m_bUseMy, 0);
        EXPECT_DOUBLE_EQ(overload->m_dMx, eccentric != 0 ? -12.0 : 0.0);
        EXPECT_DOUBLE_EQ(total.m_dH, 190.0);

        const CForceTableElement* earth = table.FindElement(ForceKind::AbutmentEarthPressure);
        ASSERT_NE(earth, nullptr);
        EXPECT_DOUBLE_EQ(earth->m_dV, 60.0);
        EXPECT_DOUBLE_EQ(earth->m_dH, 150.0);
        EXPECT_DOUBLE_EQ(earth->m_dMx, -36.0);
        EXPECT_DOUBLE_EQ(earth->m_dMy, 270.0);
    }

    // A seismic sense shows the inertia of the body with s1 · s2 (start side s1 = -1, negative
    // sense s2 = -1).
    CForceTableRoot table;
    CForceList total = CaseTotal(2);
    WallForceSummary summary{};
    WallSectionRequest request;
    request.table = &table;
    ASSERT_EQ(GetForceOfWallByCase0(*model_, terms, request, total, summary), 1);
    const CForceTableElement* body = table.FindElement(ForceKind::Body);
    ASSERT_NE(body, nullptr);
    EXPECT_DOUBLE_EQ(body->m_dH, 100.0);
    EXPECT_DOUBLE_EQ(body->m_dMy, 350.0);

    // A case without the overload takes none on the parapet top either.
    model_->GetCalcCases().GetCalcCase(0, 0)->m_nOverload = 0;
    CForceTableRoot without;
    total = CaseTotal(0);
    request.table = &without;
    ASSERT_EQ(GetForceOfWallByCase0(*model_, terms, request, total, summary), 1);
    EXPECT_EQ(without.FindElement(ForceKind::AbutmentSurchargeLoad), nullptr);
    EXPECT_NEAR(total.m_dV, 960.0, kWallForceTol);
}

// A case the direction does not hold fails with a message that says which, in the system's words
// (it once showed the internal "#内部ｴﾗｰ::GetForceOfWallByCase0:001").
TEST_F(WallDesignForcesTest, AMissingCaseFailsWithAMessageThatSaysWhatIsMissing) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    CForceList total = CaseTotal(0);
    total.m_nCaseIndex = 3;
    ASSERT_LT(model_->GetCalcCases().GetCalcCaseCount(0), 4);
    ASSERT_GT(model_->GetCalcCases().GetCalcCaseCount(0), 0);
    WallForceSummary summary{};
    EXPECT_EQ(GetForceOfWallByCase0(*model_, StandInTerms(), WallSectionRequest{}, total, summary), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "橋軸方向の荷重ケース 4 がありません");
    EXPECT_EQ(WallCaseMissingText(1, 0, 0), "橋軸直角方向の荷重ケースが設定されていません");
}

TEST_F(WallDesignForcesTest, SectionsAboveTheBaseFollowTheMomentMethodPerMetre) {
    struct Row {
        int method;
        double z;
        double v, h, m, m2;
    };
    const Row rows[] = {
        {0, 0.0, 247.5, 47.5, 120.5, 68.5},
        {1, 2.0, 239.2, 26.7, 53.3, 22.0},
        // Above HW - HP + Ho only the body line adds to the section's own moments.
        {1, 5.5, 232.6, 10.3, -3.5, -0.5},
        {2, 2.0, 239.2, 26.7, 83.4, 47.4},
        {2, 5.5, 232.6, 10.3, 18.6, 10.6},
    };
    const WallForceTerms terms = StandInTerms();
    model_->GetWallInfo().m_dZeroMomentHeight = 0.5;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "method " << row.method << " z " << row.z);
        model_->GetWallInfo().m_nMomentMethod = row.method;
        // The base of the sub-case first: its result and the earth pressure it keeps.
        CRcWallMomentResult baseResult;
        WallBaseEarthPressure kept;
        CForceList atBase = CaseTotal(0);
        WallSectionRequest base;
        base.table = &baseResult;
        base.baseRecord = &kept;
        ASSERT_EQ(GetWallForceAtHeight(*model_, terms, base, atBase), 1);

        CForceList total = CaseTotal(0);
        WallSectionRequest request;
        request.z = row.z;
        request.baseResult = &baseResult;
        request.baseRecord = &kept;
        ASSERT_EQ(GetWallForceAtHeight(*model_, terms, request, total), 1);
        EXPECT_NEAR(total.m_dV, row.v, kWallForceTol);
        EXPECT_NEAR(total.m_dH, row.h, kWallForceTol);
        EXPECT_NEAR(total.m_dM, row.m, kWallForceTol);
        EXPECT_NEAR(total.m_dMs, row.m2, kWallForceTol);
    }
}

TEST_F(WallDesignForcesTest, EarthPressureAboveTheBaseScalesWhatTheBaseHad) {
    const WallForceTerms terms = StandInTerms();
    // Entered pressures without a kept base record: V and H by Q², M by Q, Me = V · round(BW/2, 3).
    CEarthPressInfo& record = model_->GetWallInfo().m_backfill;
    record.m_nInputMethod = 1;
    CRcWallMomentResult baseResult;
    {
        CForceList atBase = CaseTotal(0);
        WallSectionRequest base;
        base.table = &baseResult;
        ASSERT_EQ(GetWallForceAtHeight(*model_, terms, base, atBase), 1);
    }
    CForceTableRoot table;
    CForceList total = CaseTotal(0);
    WallForceSummary summary{};
    WallSectionRequest request;
    request.z = 2.0;
    request.table = &table;
    request.baseResult = &baseResult;
    ASSERT_EQ(GetForceOfWallByCase0(*model_, terms, request, total, summary), 1);
    const CForceTableElement* earth = table.FindElement(ForceKind::AbutmentEarthPressure);
    ASSERT_NE(earth, nullptr);
    EXPECT_DOUBLE_EQ(earth->m_dV, 26.7);
    EXPECT_DOUBLE_EQ(earth->m_dH, 66.7);
    EXPECT_DOUBLE_EQ(earth->m_dMx, -16.0);
    EXPECT_DOUBLE_EQ(earth->m_dMy, 180.0);

    // A base result without earth pressure: the section takes none and shows no element.
    WallForceTerms none = terms;
    none.baseEarthPressure = [](int, int, double, double, const CForceList&, CForceList&) { return 0; };
    CRcWallMomentResult bare;
    {
        CForceList atBase = CaseTotal(0);
        WallSectionRequest base;
        base.table = &bare;
        ASSERT_EQ(GetWallForceAtHeight(*model_, none, base, atBase), 1);
        EXPECT_EQ(bare.FindElement(ForceKind::AbutmentEarthPressure), nullptr);
    }
    CForceTableRoot above;
    total = CaseTotal(0);
    request.table = &above;
    request.baseResult = &bare;
    ASSERT_EQ(GetForceOfWallByCase0(*model_, terms, request, total, summary), 1);
    EXPECT_EQ(above.FindElement(ForceKind::AbutmentEarthPressure), nullptr);
    EXPECT_NEAR(total.m_dH, 40.0, kWallForceTol);

    // Above the base without the base result: failure.
    request.baseResult = nullptr;
    EXPECT_EQ(GetForceOfWallByCase0(*model_, terms, request, total, summary), 0);
}

// The wall-base result keeps whether the backfill's pressure acts (aux int 1 of face 1) and whether
// it acts passively (aux int 2): the wall's earth-pressure cases are read from them. An answer that
// acts with no force at all (pressures entered as nothing) is no earth pressure.
TEST_F(WallDesignForcesTest, TheBaseResultKeepsWhetherAndHowTheBackfillActs) {
    struct Row {
        const char* name;
        int answer;
        double h;
        int acts, passive;
        bool element;
    } const rows[] = {{"active", 1, 150.0, 1, 0, true},
                      {"passive", 2, 150.0, 1, 1, true},
                      {"acting without a force", 2, 0.0, 0, 0, false},
                      {"not acting", 0, 150.0, 0, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WallForceTerms terms = StandInTerms();
        terms.baseEarthPressure = [row](int, int, double, double, const CForceList&, CForceList& out) {
            out.m_dH = row.h;
            out.m_dMy = row.h * 2.0;
            return row.answer;
        };
        CRcWallMomentResult result;
        result.SetAuxInt1(1, 7);
        result.SetAuxInt2(1, 7);
        CForceList atBase = CaseTotal(0);
        WallSectionRequest base;
        base.table = &result;
        ASSERT_EQ(GetWallForceAtHeight(*model_, terms, base, atBase), 1);
        EXPECT_EQ(result.GetAuxInt1(1), row.acts);
        EXPECT_EQ(result.GetAuxInt2(1), row.passive);
        EXPECT_EQ(result.FindElement(ForceKind::AbutmentEarthPressure) != nullptr, row.element);
    }
}

TEST_F(WallDesignForcesTest, WallWeightIsTakenAboveTheSectionLevelOverTheUnderside) {
    // The model's own terms on the small abutment: Zw 1.0, Hw 6.0 (wall_design.py); no reactions,
    // loads, overload or vertical earth pressure, so V is the wall's weight above the section.
    auto model = test::MakeSmallAbutment({});
    test::AddBridgeAxisCase(*model, 0);
    ASSERT_NEAR(model->GetStructWallRecord().m_dFootingTopLevel, 1.0, 1e-9);
    ASSERT_NEAR(model->GetStructWallRecord().m_dHw, 6.0, 1e-9);
    const WallForceTerms terms = MakeModelWallForceTerms(*model);
    CRcWallMomentResult baseResult;
    WallBaseEarthPressure kept;
    for (const auto& [z, v] : {std::pair{0.0, 611.5}, std::pair{2.0, 376.3}}) {
        SCOPED_TRACE(z);
        CForceList total = CaseTotal(0);
        WallForceSummary summary{};
        WallSectionRequest request;
        request.z = z;
        request.table = z > 0.0 ? nullptr : &baseResult;
        request.baseResult = &baseResult;
        request.baseRecord = &kept;
        ASSERT_EQ(GetForceOfWallByCase0(*model, terms, request, total, summary), 1);
        EXPECT_NEAR(total.m_dV, v, 1e-9);
    }
}

TEST_F(WallDesignForcesTest, ModelEarthPressureActsOverTheWallHeight) {
    // The model's own terms: coefficients entered (KH 0.3, KV 0), no surcharge, backfill 18.0 over
    // Hw 6.0 and LW 4.0: H 388.8, M 777.6 about the wall base, 97.2 and 194.4 per metre
    // (wall_design.py). No reactions, loads or eccentric moments: the earth pressure is all of H, M.
    auto model = test::MakeSmallAbutment({});
    test::AddBridgeAxisCase(*model, 0);
    CEarthPressInfo& record = model->GetWallInfo().m_backfill;
    record.m_nInputMethod = 2;
    record.m_dKH = {0.3, 0.3};
    record.m_dKV = {0.0, 0.0};
    record.m_dQ = 0.0;
    const WallForceTerms terms = MakeModelWallForceTerms(*model);
    CRcWallMomentResult baseResult;
    WallBaseEarthPressure kept;
    CForceList total = CaseTotal(0);
    WallSectionRequest request;
    request.table = &baseResult;
    request.baseRecord = &kept;
    ASSERT_EQ(GetWallForceAtHeight(*model, terms, request, total), 1);
    const CForceTableElement* earth = baseResult.FindElement(ForceKind::AbutmentEarthPressure);
    ASSERT_NE(earth, nullptr);
    EXPECT_NEAR(earth->m_dH, 388.8, 1e-9);
    EXPECT_NEAR(earth->m_dMy, 777.6, 1e-9);
    EXPECT_NEAR(total.m_dH, 97.2, 1e-9);
    EXPECT_NEAR(total.m_dM, 194.4, 1e-9);
    EXPECT_EQ(kept.held, 1);
    EXPECT_DOUBLE_EQ(kept.pressureHeight, 6.0);

    // Above the base the wall's face is worked out over he = 6.0 - z, with the base record kept (the
    // bending path) or not (the shear path) alike; never the base's values scaled by he/6:
    //   z 2.0: H = ½·0.3·18·4²·4 = 172.8, M = H·he/3 = 230.4; per metre 43.2 and 57.6
    //   z 4.0: H = ½·0.3·18·2²·4 = 43.2, M = 28.8; per metre 10.8 and 7.2
    // (linear scaling would give 64.8 / 129.6 and 32.4 / 32.4).
    struct Row {
        double z, h, m;
    };
    for (const Row& row : {Row{2.0, 43.2, 57.6}, Row{4.0, 10.8, 7.2}}) {
        for (WallBaseEarthPressure* held : {&kept, static_cast<WallBaseEarthPressure*>(nullptr)}) {
            SCOPED_TRACE(testing::Message() << "z " << row.z << (held != nullptr ? ", base record kept" : ", none kept"));
            CForceList above = CaseTotal(0);
            WallSectionRequest upper;
            upper.z = row.z;
            upper.baseResult = &baseResult;
            upper.baseRecord = held;
            ASSERT_EQ(GetWallForceAtHeight(*model, terms, upper, above), 1);
            EXPECT_NEAR(above.m_dH, row.h, 1e-9) << "the pressure above the base must be its own, not the base's scaled";
            EXPECT_NEAR(above.m_dM, row.m, 1e-9) << "the pressure above the base must be its own, not the base's scaled";
        }
    }
}

TEST_F(WallDesignForcesTest, SubCasesFollowInertiaCodeAndWaterChoice) {
    model_->GetCalcCases().ClearCalcCases();
    for (const int code : {0, 1, 2, 3, 7}) test::AddBridgeAxisCase(*model_, code);
    struct Row {
        std::array<std::int32_t, 2> water;  // normal, seismic
        std::vector<std::array<int, 3>> expected;  // case, sense, water
    };
    const Row rows[] = {
        {{0, 0}, {{0, 0, 0}, {1, 1, 0}, {1, 2, 0}, {2, 1, 0}, {3, 2, 0}, {4, 0, 0}}},
        {{2, 1}, {{0, 0, 0}, {0, 0, 1}, {1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {3, 2, 1}, {4, 0, 0}, {4, 0, 1}}},
    };
    const WallForceTerms terms = StandInTerms();
    for (const Row& row : rows) {
        model_->GetWallInfo().m_nWaterState = row.water;
        model_->GetWallInfo().ClearBendingSections();
        ASSERT_EQ(model_->GetWallInfo().SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0), 1);
        CWallMomentRoot* root = model_->GetWallInfo().GetMomentRoot(0);
        CForceListRoot lists;
        std::vector<WallBaseEarthPressure> kept;
        ASSERT_EQ(CalcWallSectionForces(*model_, terms, root, lists, 0.0, 1, kept), 1);
        ASSERT_EQ(lists.GetCount(), row.expected.size());
        ASSERT_EQ(root->GetResultCount(), row.expected.size());
        ASSERT_EQ(kept.size(), row.expected.size());
        for (std::size_t i = 0; i < row.expected.size(); ++i) {
            SCOPED_TRACE(i);
            const CForceList* list = lists.GetAt(static_cast<std::ptrdiff_t>(i));
            const CRcResultBase* result = root->GetResult(static_cast<std::ptrdiff_t>(i), 1);
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(list->m_nCaseIndex, row.expected[i][0]);
            EXPECT_EQ(list->m_nInertiaDirection, row.expected[i][1]);
            EXPECT_EQ(list->m_nBuoyancy, row.expected[i][2]);
            EXPECT_EQ(result->GetCaseIndex(), row.expected[i][0]);
            EXPECT_EQ(result->GetInertiaDirection(), row.expected[i][1]);
            EXPECT_EQ(result->GetBuoyancy(), row.expected[i][2]);
            EXPECT_DOUBLE_EQ(result->GetMoment(), list->m_dM);
        }
    }
    // The unknown code is stored back as none.
    EXPECT_EQ(model_->GetCalcCases().GetCalcCase(0, 4)->m_inertiaDirection, CaseInertiaDirection::None);
}

TEST_F(WallDesignForcesTest, FailingSubCaseLeavesNoPartialResult) {
    test::AddBridgeAxisCase(*model_, 1);
    test::AddBridgeAxisCase(*model_, 0);
    CAbutTWallInfo& wall = model_->GetWallInfo();
    ASSERT_EQ(wall.SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0), 1);
    const WallForceTerms good = StandInTerms();
    WallForceTerms bad = good;
    // The second case's negative sense fails in its arbitrary loads.
    bad.anyloads = [](CForceTableRoot*, int caseIndex, int sign, int, double, int, CForceList&) {
        return caseIndex == 1 && sign == 2 ? -1 : 0;
    };

    // A base run with new results: nothing kept, the bending state cleared, the section kept.
    wall.m_nBendingDone = 1;
    CForceListRoot lists;
    std::vector<WallBaseEarthPressure> kept;
    EXPECT_EQ(CalcWallSectionForces(*model_, bad, wall.GetMomentRoot(0), lists, 0.0, 1, kept), 0);
    EXPECT_EQ(lists.GetCount(), 0u);
    EXPECT_TRUE(kept.empty());
    ASSERT_NE(wall.GetMomentRoot(0), nullptr);
    EXPECT_EQ(wall.GetMomentRoot(0)->GetResultCount(), 0u);
    EXPECT_EQ(model_->IsCalcDone(CTarvoACalc::kWallBending, 0), 0);

    // A refill above the base: the results stay as the base run left them.
    ASSERT_EQ(CalcWallSectionForces(*model_, good, wall.GetMomentRoot(0), lists, 0.0, 1, kept), 1);
    ASSERT_EQ(wall.GetMomentRoot(0)->GetResultCount(), 4u);
    std::vector<double> moments;
    for (std::size_t i = 0; i < 4; ++i) moments.push_back(wall.GetMomentRoot(0)->GetResult(static_cast<std::ptrdiff_t>(i), 1)->GetMoment());
    EXPECT_EQ(CalcWallSectionForces(*model_, bad, wall.GetMomentRoot(0), lists, 2.0, 0, kept), 0);
    ASSERT_EQ(wall.GetMomentRoot(0)->GetResultCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(wall.GetMomentRoot(0)->GetResult(static_cast<std::ptrdiff_t>(i), 1)->GetMoment(), moments[i]);
    EXPECT_EQ(lists.GetCount(), 0u);
}

TEST_F(WallDesignForcesTest, WaterSubCasesFollowBuoyancyWaterLevelAndLoads) {
    // The wall base lies 1.0 above the underside; case 0 is a normal case.
    CAnyloadInfo load;
    load.m_nLoadForm = AnyloadForm::VerticalConcentrated;
    load.m_nWaterCondition = AnyloadWaterRule::WithBuoyancy;
    load.m_dValues[4] = 1.0;
    model_->AddAnyload(load);
    struct Row {
        const char* name;
        std::int32_t buoyancy, without;
        double level;
        std::int32_t inputMethod;
        bool assignLoad;
        std::array<std::int32_t, 2> expected;
    };
    const Row rows[] = {
        {"no buoyancy", 0, 1, 2.0, 0, false, {0, 0}},
        {"buoyancy only", 1, 0, 2.0, 0, false, {1, 1}},
        {"water above the base", 1, 1, 2.0, 0, false, {2, 0}},
        {"water below the base", 1, 1, 0.5, 0, false, {0, 0}},
        {"entered pressures", 1, 1, 2.0, 1, false, {0, 0}},
        {"a load on buoyancy", 1, 1, 0.5, 0, true, {2, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int which : {0, 1}) {
            CWaterLevelInfo water;
            water.m_nBuoyancy = row.buoyancy;
            water.m_nCalcWithoutBuoyancy = row.without;
            water.m_dHw = row.level;
            model_->SetWaterLevel(water, which);
        }
        model_->GetWallInfo().m_backfill.m_nInputMethod = row.inputMethod;
        CTarvoCalcCaseInfo* loadCase = model_->GetCalcCases().GetCalcCase(0, 0);
        loadCase->SetAssignCount(0);
        if (row.assignLoad) {
            CAssignAnyloadInfo slot;
            slot.m_nLoadNumber = 0;
            ASSERT_TRUE(loadCase->InsertAssignedAnyload(0, slot));
        }
        model_->GetWallInfo().m_nWaterState = {7, 7};
        ASSERT_EQ(UpdateWallWaterCases(*model_), 1);
        EXPECT_EQ(model_->GetWallInfo().m_nWaterState, row.expected);
    }
    // An assignment naming a missing load fails.
    CAssignAnyloadInfo slot;
    slot.m_nLoadNumber = 9;
    ASSERT_TRUE(model_->GetCalcCases().GetCalcCase(0, 0)->InsertAssignedAnyload(0, slot));
    EXPECT_EQ(UpdateWallWaterCases(*model_), 0);
}

TEST_F(WallDesignForcesTest, BaseCaseCountAndParapetTopOverloadNeedADoneBase) {
    CAbutTWallInfo& wall = model_->GetWallInfo();
    ASSERT_EQ(wall.SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0), 1);
    CForceListRoot lists;
    std::vector<WallBaseEarthPressure> kept;
    ASSERT_EQ(CalcWallSectionForces(*model_, StandInTerms(), wall.GetMomentRoot(0), lists, 0.0, 1, kept), 1);
    EXPECT_EQ(GetWallBaseCaseCount(*model_), 0u);
    EXPECT_EQ(IsParapetTopOverloadActive(*model_, -1), 0);
    wall.m_nBendingDone = 1;
    wall.RebuildSummary();
    EXPECT_EQ(GetWallBaseCaseCount(*model_), 1u);
    COverloadInfo overload;
    model_->GetOverload(overload);
    overload.m_dQ = 10.0;
    overload.m_dQE = 5.0;
    model_->SetOverload(overload);
    // Only a normal case stands at the base.
    EXPECT_EQ(IsParapetTopOverloadActive(*model_, 0), 1);
    EXPECT_EQ(IsParapetTopOverloadActive(*model_, 1), 0);
    EXPECT_EQ(IsParapetTopOverloadActive(*model_, -1), 1);
    wall.m_nParapetOverload = 0;
    EXPECT_EQ(IsParapetTopOverloadActive(*model_, 0), 0);
}

TEST_F(WallDesignForcesTest, ShearPositionsTakeALoadAtTheirHeightOnlyOnTheUpperSide) {
    CAbutTWallInfo& wall = model_->GetWallInfo();
    ASSERT_EQ(wall.SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0), 1);
    // A horizontal load of 20 at 3.0 above the wall base (level 4.0 over the underside).
    WallForceTerms terms = StandInTerms();
    terms.anyloads = [](CForceTableRoot*, int, int, int, double level, int sectionFlag, CForceList& out) {
        const bool acts = level < 4.0 - 1e-9 || (std::fabs(level - 4.0) < 1e-9 && sectionFlag != 0);
        if (!acts) return 0;
        out.m_dH = 20.0;
        out.m_dMy = 20.0 * (4.0 - level);
        return 1;
    };
    CForceListRoot lists;
    std::vector<WallBaseEarthPressure> kept;
    ASSERT_EQ(CalcWallSectionForces(*model_, terms, wall.GetMomentRoot(0), lists, 0.0, 1, kept), 1);
    double moment = 0.0;
    ASSERT_EQ(GetWallBaseMoment(wall, 0, moment), 1);
    EXPECT_DOUBLE_EQ(moment, lists.GetAt(0)->m_dM);
    EXPECT_EQ(GetWallBaseMoment(wall, 1, moment), 0);

    CWallShearCaseInfo shearCase;
    shearCase.m_nCaseNumber = 0;
    ASSERT_EQ(BuildWallShearPositions(wall, shearCase, 4.8, {}, {3.0}), 1);
    ASSERT_EQ(FillWallShearForces(*model_, terms, 0, shearCase, &kept[0]), 1);
    const std::vector<std::pair<std::int32_t, double>> expected = {
        {WallKind::kBase, 52.5}, {WallKind::kAnyloadBelow, 19.4}, {WallKind::kAnyloadAbove, 24.4}, {WallKind::kTop, 11.5}};
    ASSERT_EQ(shearCase.GetCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CWallPositionBase* position = shearCase.GetPosition(static_cast<std::ptrdiff_t>(i));
        EXPECT_EQ(position->m_nKinds, expected[i].first);
        EXPECT_DOUBLE_EQ(shearCase.GetShearResult(static_cast<std::ptrdiff_t>(i))->GetShear(), expected[i].second)
            << i;
        EXPECT_DOUBLE_EQ(shearCase.GetShearResult(static_cast<std::ptrdiff_t>(i))->m_dIncreaseFactor, 1.5);
    }
    // Without the base result: failure.
    EXPECT_EQ(FillWallShearForces(*model_, terms, 3, shearCase, nullptr), 0);
}

TEST_F(WallDesignForcesTest, ShearCheckOfTheWallPicksTheGoverningCasePerFace) {
    // Case 0 normal (base M +120.5: face 1), case 1 negative sense with a load moment of -2000 (base M
    // -467.0: face 0); shear capacity 100 everywhere, so the ratio is S/100 (wall_design.py). An
    // end-side abutment, where the negative sense's wall inertia (s1·s2 = -1) pushes toward the
    // backfill.
    CTarvoBodyOption body = model_->GetBodyOptionRecord();
    body.m_nAbutmentSide = 1;
    model_->SetBodyOption(body);
    test::AddBridgeAxisCase(*model_, 3);
    WallForceTerms terms = StandInTerms();
    terms.anyloads = [](CForceTableRoot*, int caseIndex, int, int, double, int, CForceList& out) {
        if (caseIndex != 1) return 0;
        out.m_dMy = -2000.0;
        return 1;
    };
    CAbutTWallInfo& wall = model_->GetWallInfo();
    ASSERT_EQ(wall.SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0), 1);
    CForceListRoot lists;
    std::vector<WallBaseEarthPressure> kept;
    ASSERT_EQ(CalcWallSectionForces(*model_, terms, wall.GetMomentRoot(0), lists, 0.0, 1, kept), 1);
    const WallShearAnswerHook answer = [](const CWallShearCaseInfo&, CWallShearInfo& position) {
        position.m_result.m_dCapacityTotal = 100.0;
        position.m_result.m_dTauM = 0.2;
        position.m_result.m_dTauA1 = 0.35;
        position.m_result.m_dTauA2 = 1.9;
        return 1;
    };
    // Not before the bending is done.
    EXPECT_EQ(UpdateWallShearRecords(*model_, terms, kept, answer), 0);
    wall.m_nBendingDone = 1;
    ASSERT_EQ(UpdateWallShearRecords(*model_, terms, kept, answer), 1);
    EXPECT_EQ(wall.IsShearDone(), 1);
    ASSERT_EQ(wall.GetShearCaseCount(), 2u);
    EXPECT_EQ(wall.GetShearCase(0)->GetCount(), 2u);  // the base and the seat at 4.8
    EXPECT_DOUBLE_EQ(wall.GetShearCase(0)->GetShearResult(0)->GetShear(), 47.5);
    EXPECT_DOUBLE_EQ(wall.GetShearCase(1)->GetShearResult(0)->GetShear(), 22.5);
    EXPECT_DOUBLE_EQ(wall.GetShearCase(1)->GetShearResult(0)->GetMoment(), -467.0);
    EXPECT_EQ(wall.m_governingShear[1].m_nShearCase, 0);
    EXPECT_EQ(wall.m_governingShear[0].m_nShearCase, 1);
    EXPECT_EQ(wall.m_governingShear[0].m_nInertiaDirection, 2);
    EXPECT_DOUBLE_EQ(wall.m_governingShear[1].m_dDiagramMax, 100.0);
    EXPECT_EQ(wall.m_governingShear[0].m_nChecked, 0);
}

TEST_F(WallDesignForcesTest, CrossingOfAFaceWithTheSectionAfterTheChange) {
    // Only a horizontal force of 400 at the parapet top (7.0 over the underside): M = 100 (6 - z)
    // per metre. The section after the change: 1000 x 1000 with As 3000 at cover 100 (d 900);
    // σsa 180: Mr = 442.235 kN·m/m, crossing 1.57765, rounded up 1.578 (wall_design.py); the
    // tolerance leaves the resisting moment's own iteration a millimetre.
    WallForceTerms terms;
    terms.superstructure = [](int, int, double level, CForceList& out) {
        out.m_dH = 400.0;
        out.m_dMy = 400.0 * (7.0 - level);
        return 1;
    };
    CAbutTWallInfo& wall = model_->GetWallInfo();
    wall.m_member = rc_test::SectionMember();
    ASSERT_EQ(wall.SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0), 1);
    CForceListRoot lists;
    std::vector<WallBaseEarthPressure> kept;
    ASSERT_EQ(CalcWallSectionForces(*model_, terms, wall.GetMomentRoot(0), lists, 0.0, 1, kept), 1);
    ASSERT_DOUBLE_EQ(lists.GetAt(0)->m_dM, 600.0);

    CWallMrListRoot list;
    list.m_nCaseNumber = 0;
    list.m_nGoverningCase = 0;
    list.m_dCheckedHeight = 4.8;
    list.m_dAllowables = {10.0, 180.0, 180.0};
    const auto section = [](double area) {
        auto rect = std::make_unique<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0);
        if (area > 0.0) rc_test::AddLayer(*rect, 0, 100.0, area);
        return rect;
    };
    struct Row {
        const char* name;
        double area;
        int result;
        double ho;
        const char* message;
    };
    const Row rows[] = {
        {"crossing", 3000.0, 1, 1.578, nullptr},
        {"too weak even at the top", 100.0, 0, -1.0, "断面変化後の抵抗ﾓｰﾒﾝﾄが小さすぎます"},
        {"no bars", 0.0, 0, -1.0, "抵抗ﾓｰﾒﾝﾄの計算に失敗しました"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scope(messages);
        auto rect = section(row.area);
        CWallChangeInfo change;
        EXPECT_EQ(CalcWallCutoffHeight(*model_, terms, list, 1, *rect, &kept[0], change), row.result);
        EXPECT_NEAR(change.m_faces[1].ho, row.ho, 0.0015) << std::setprecision(10) << change.m_faces[1].ho;
        EXPECT_DOUBLE_EQ(change.m_faces[0].ho, -1.0);
        if (row.message == nullptr) {
            EXPECT_TRUE(messages.Shown().empty());
        } else {
            ASSERT_FALSE(messages.Shown().empty());
            EXPECT_EQ(messages.Shown().back().text, row.message);
        }
    }
    // Position 2-2 above the crossing: σs = M / (As · jd) falls to ½ σsa = 90 where M = 221.117,
    // z = 3.78883, rounded up 3.789 (wall_design.py).
    {
        auto rect = section(3000.0);
        const CRcResultBase* baseResult = wall.GetMomentRoot(0)->GetResult(0, 1);
        const WallStressEvaluator stress = [&](double z, double& sigma) {
            return CalcWallStressAtHeight(*model_, terms, list, *rect, baseResult, &kept[0], z, sigma);
        };
        EXPECT_NEAR(FindWallStressHeight(1.578, 4.8, 90.0, stress), 3.789, 1e-9);
    }

    // A face without a governing case is left alone.
    list.m_nGoverningCase = -1;
    CWallChangeInfo change;
    auto rect = section(3000.0);
    EXPECT_EQ(CalcWallCutoffHeight(*model_, terms, list, 0, *rect, &kept[0], change), 1);
    EXPECT_DOUBLE_EQ(change.m_faces[0].ho, -1.0);
}

TEST_F(WallDesignForcesTest, SectionChangeGivesTheCutoffOfTheGoverningFace) {
    // The crossing case above on face 1 (face 0 has no governing case): h1 1.578, la 0.75 (30 × D25),
    // 2-2 at 3.789; general cut-off 3.789, method B 3.55 (wall_design.py).
    WallForceTerms terms;
    terms.superstructure = [](int, int, double level, CForceList& out) {
        out.m_dH = 400.0;
        out.m_dMy = 400.0 * (7.0 - level);
        return 1;
    };
    CAbutTWallInfo& wall = model_->GetWallInfo();
    wall.m_member = rc_test::SectionMember();
    wall.m_member.m_dLapLength = 30.0;
    ASSERT_EQ(wall.SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0), 1);
    CForceListRoot lists;
    std::vector<WallBaseEarthPressure> kept;
    ASSERT_EQ(CalcWallSectionForces(*model_, terms, wall.GetMomentRoot(0), lists, 0.0, 1, kept), 1);
    wall.m_bending[0].m_nGoverningCase = -1;
    CWallMrListRoot& list = wall.m_bending[1];
    list.m_nCaseNumber = 0;
    list.m_nGoverningCase = 0;
    list.m_dCheckedHeight = 4.8;
    list.m_dAllowables = {10.0, 180.0, 180.0};
    CRcRectangleSingle section(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddLayer(section, 0, 100.0, 3000.0);
    WallSectionChangeInputs inputs;
    inputs.cutMode = [](int) { return 1; };
    inputs.barDiameter = [](int) { return 25.0; };
    inputs.effectiveDepth = [](int) { return 0.9; };
    inputs.shearHeight = [](int, double, double, int first) { return first != 0 ? 2.0 : 1.9; };

    struct Row {
        int method;
        double cutoff;
        int word;
    };
    for (const Row& row : {Row{0, 3.789, 1}, Row{1, 3.55, 0}}) {
        SCOPED_TRACE(row.method);
        wall.m_member.m_nSectionChangeMethod = row.method;
        CWallChangeInfo change;
        ASSERT_EQ(CalcWallSectionChange(*model_, terms, 1, section, kept, inputs, change), 1);
        EXPECT_EQ(change.m_nWords[0], 1);
        EXPECT_EQ(change.m_nWords[1], 1);
        EXPECT_NEAR(change.m_dAdoptedHo, 1.578, 0.0015);
        const CWallChangeInfo::Face& face = change.m_faces[1];
        EXPECT_DOUBLE_EQ(face.values[CWallChangeInfo::kHoPrime], 2.0);
        EXPECT_DOUBLE_EQ(face.values[CWallChangeInfo::kLapLength], 0.75);
        EXPECT_DOUBLE_EQ(face.values[CWallChangeInfo::kHoPrimePlusLa], 2.75);
        EXPECT_NEAR(face.values[CWallChangeInfo::kHalfSigmaSa], 3.789, 1e-9);
        EXPECT_NEAR(face.values[CWallChangeInfo::kHx], row.cutoff, 1e-9);
        EXPECT_EQ(face.word, row.word);
        EXPECT_NEAR(change.m_dDecidedAnchorage, row.cutoff, 1e-9);
        // The face without a governing case keeps its positions at -1.0.
        EXPECT_DOUBLE_EQ(change.m_faces[0].ho, -1.0);
        EXPECT_DOUBLE_EQ(change.m_faces[0].values[CWallChangeInfo::kHx], -1.0);
    }

    // A failing search leaves the record as it was.
    inputs.shearHeight = [](int, double, double, int) { return -1.0; };
    CWallChangeInfo change;
    change.m_dAdoptedHo = 9.9;
    change.m_faces[1].ho = 8.8;
    EXPECT_EQ(CalcWallSectionChange(*model_, terms, 1, section, kept, inputs, change), 0);
    EXPECT_DOUBLE_EQ(change.m_dAdoptedHo, 9.9);
    EXPECT_DOUBLE_EQ(change.m_faces[1].ho, 8.8);
}

TEST_F(WallDesignForcesTest, ResistingMomentDiagramOverTheWallHeight) {
    // The crossing case's forces (M = 100 (6 - z) per metre, no axial force) on face 1 with the base
    // section 1000 x 1000, As 3000 at 100 for face 1: Mr = 442.235 at every point (wall_design.py);
    // M 600.0 at the base and 120.0 at the top 4.8; face 0 without a governing case has no points.
    WallForceTerms terms;
    terms.superstructure = [](int, int, double level, CForceList& out) {
        out.m_dH = 400.0;
        out.m_dMy = 400.0 * (7.0 - level);
        return 1;
    };
    CAbutTWallInfo& wall = model_->GetWallInfo();
    wall.m_member = rc_test::SectionMember();
    ASSERT_EQ(wall.SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0), 1);
    CForceListRoot lists;
    std::vector<WallBaseEarthPressure> kept;
    ASSERT_EQ(CalcWallSectionForces(*model_, terms, wall.GetMomentRoot(0), lists, 0.0, 1, kept), 1);
    wall.m_bending[0].m_nGoverningCase = -1;
    CWallMrListRoot& list = wall.m_bending[1];
    list.m_nCaseNumber = 0;
    list.m_nGoverningCase = 0;
    list.m_dCheckedHeight = 4.8;
    list.m_dAllowables = {10.0, 180.0, 180.0};
    // Without a section at the base the diagram cannot be drawn.
    EXPECT_EQ(CalcWallResistMoments(*model_, terms, kept), 0);

    auto section = std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddLayer(*section, 0, 100.0, 3000.0);  // face 1's tension bars: the section's layout 0
    wall.GetMomentRoot(0)->GetBentBarArrangement()->SetSection(std::move(section));
    ASSERT_EQ(CalcWallResistMoments(*model_, terms, kept), 1);
    EXPECT_EQ(wall.m_bending[0].GetCount(), 0u);
    ASSERT_GT(list.GetCount(), 2u);
    for (std::size_t i = 0; i < list.GetCount(); ++i) {
        const auto* point = dynamic_cast<const CWallMrInfo*>(list.GetPosition(static_cast<std::ptrdiff_t>(i)));
        ASSERT_NE(point, nullptr);
        SCOPED_TRACE(point->m_dHeight);
        EXPECT_NEAR(point->m_dResistingMoment, 442.235, 0.001);
        EXPECT_NEAR(point->m_dActingMoment, 100.0 * (6.0 - point->m_dHeight), 0.05);
    }
    const auto* first = dynamic_cast<const CWallMrInfo*>(list.GetPosition(0));
    const auto* last =
        dynamic_cast<const CWallMrInfo*>(list.GetPosition(static_cast<std::ptrdiff_t>(list.GetCount() - 1)));
    EXPECT_DOUBLE_EQ(first->m_dActingMoment, 600.0);
    EXPECT_DOUBLE_EQ(last->m_dHeight, 4.8);
    EXPECT_DOUBLE_EQ(last->m_dActingMoment, 120.0);
    EXPECT_NEAR(list.m_dMaxResisting, 442.235, 0.001);

    // The stresses of a change with that section after it: at the crossing 1.578 (M 442.2) and at
    // 2-2 3.789 (M 221.1): σs = M / (As·jd) = 179.986 and 89.993 (wall_design.py).
    CWallChangeInfo change;
    change.m_faces[1].ho = 1.578;
    change.m_faces[1].values[CWallChangeInfo::kHalfSigmaSa] = 3.789;
    CRcRectangleDbl after(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddLayer(after, 0, 100.0, 3000.0);
    WallChangeStresses stresses;
    ASSERT_EQ(CalcWallChangeStresses(*model_, terms, after, change, kept, stresses), 1);
    EXPECT_EQ(stresses.computed[0], 0);
    EXPECT_EQ(stresses.computed[1], 1);
    EXPECT_NEAR(stresses.atCrossing[1].m_dSigmaS, 179.986, 0.01);
    EXPECT_NEAR(stresses.atHalfAllowable[1].m_dSigmaS, 89.993, 0.01);
    EXPECT_DOUBLE_EQ(stresses.atCrossing[1].m_dSigmaSa, 180.0);
}

TEST_F(WallDesignForcesTest, SectionChangeAsksTheSectionsForBarsDepthAndShear) {
    // The crossing case above (face 1 governing, S = 400 / 4 = 100 kN per metre at every height).
    // Bars: D25 after the change, D29 below: φ = 28.6 (the table's SD345). 1-1 by shear in an older
    // edition (τa1 0.23, τa2 1.7, case factor 1): 1000 thick, d 900: τm = 0.111 < 2/3·0.23 = 0.153:
    // h1 itself, 1.578; 500 thick, d 400: τm = 0.25 exceeds it even at the top: the top 4.8,
    // unrounded; against 2/3 τa2 = 1.133 it does not: 1.578 (wall_design.py).
    rc_test::SteelBarTableScope table({});
    ASSERT_EQ(LoadSteelBarTable(), 1);
    g_CodeEdition = 2;
    g_AbutmentProgram = 1;
    WallForceTerms terms;
    terms.superstructure = [](int, int, double level, CForceList& out) {
        out.m_dH = 400.0;
        out.m_dMy = 400.0 * (7.0 - level);
        return 1;
    };
    CAbutTWallInfo& wall = model_->GetWallInfo();
    wall.m_member = rc_test::SectionMember();
    wall.m_member.m_material.m_strSteelGrade = "SD345";
    auto& allow = wall.m_member.m_material.m_concreteAllow;
    allow.SetAllowableStress(2, 0.23);
    allow.SetAllowableStress(3, 0.35);
    allow.SetAllowableStress(5, 1.7);
    ASSERT_EQ(wall.SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0), 1);
    auto below = std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
    // Face 1's tension bars lie in the section's layout 0 (GetWallSectionBarFace).
    rc_test::AddLayer(*below, 0, 100.0, 6000.0, "D29");
    rc_test::AddLayer(*below, 1, 100.0, 1000.0, "D16");
    wall.GetMomentRoot(0)->GetBentBarArrangement()->SetSection(std::move(below));
    CForceListRoot lists;
    std::vector<WallBaseEarthPressure> kept;
    ASSERT_EQ(CalcWallSectionForces(*model_, terms, wall.GetMomentRoot(0), lists, 0.0, 1, kept), 1);
    wall.m_bending[0].m_nGoverningCase = -1;
    CWallMrListRoot& list = wall.m_bending[1];
    list.m_nCaseNumber = 0;
    list.m_nGoverningCase = 0;
    list.m_dCheckedHeight = 4.8;
    list.m_dAllowables = {10.0, 180.0, 180.0};

    struct Row {
        double thickness;
        int firstAllowable;
        double depth;
        double shearHeight;
    };
    for (const Row& row : {Row{1000.0, 1, 0.9, 1.578}, Row{500.0, 1, 0.4, 4.8}, Row{500.0, 0, 0.4, 1.578}}) {
        SCOPED_TRACE(row.thickness);
        CRcRectangleDbl section(row.thickness, 1000.0, 0.0, 0.0);
        rc_test::AddLayer(section, 0, 100.0, 3000.0, "D25");
        rc_test::AddLayer(section, 1, 100.0, 1000.0, "D16");
        const WallSectionChangeInputs inputs =
            MakeWallSectionChangeInputs(*model_, terms, 1, section, kept, [](int) { return 1; });
        EXPECT_DOUBLE_EQ(inputs.barDiameter(1), 28.6);
        EXPECT_DOUBLE_EQ(inputs.barDiameter(0), 15.9);
        EXPECT_DOUBLE_EQ(inputs.effectiveDepth(1), row.depth);
        EXPECT_DOUBLE_EQ(inputs.shearHeight(1, 1.578, 0.75, row.firstAllowable), row.shearHeight);
        EXPECT_DOUBLE_EQ(inputs.shearHeight(0, 1.578, 0.75, 1), -1.0);  // no governing case
        EXPECT_EQ(inputs.cutMode(1), 1);
    }
}

}  // namespace
}  // namespace abutment::calc
