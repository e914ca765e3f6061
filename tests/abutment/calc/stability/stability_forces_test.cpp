// The abutment's stability forces per direction: the results' order and count, the element rules of
// the force terms, the sums and the centre moment against tools/abutment_calc/stability_forces.py,
// the second force set, the dead-load tables of both directions, the failure message and what a
// failed run leaves, and the steps that loading runs on the stored results.

#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/calc/stability/stability_forces.h"
#include "abutment/calc/stability/stability_result_fields.h"

#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/parapet/parapet_info.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/anyload_rules.h"
#include "common/model/loads/assign_anyload_info.h"
#include "common/model/loads/superload_quantity.h"
#include "common/model/soil/earth_press_info.h"
#include "common/pile/stability/safety_results.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace abutment::calc::stability_tests {
namespace {

using test::AddSmallCase;
using test::EnterZeroEarthPressures;
using test::MakeSmallAbutment;
namespace Q = SuperloadQuantity;

constexpr double kTol = 1e-6;

// The start-side abutment of tools/abutment_calc/stability_forces.py: one step toward the start,
// constant wall, earth pressures entered as zero, the superstructure entered as V-H-M.
std::unique_ptr<CTarvoACalc> HandWorkedAbutment() {
    auto model = MakeSmallAbutment({1, 0, false, 0});
    EnterZeroEarthPressures(*model);
    CSuperloadMethod method;
    model->GetSuperloadMethod(method, 0);
    method.m_nInputMethod = CSuperloadMethod::kInputVHM;
    model->SetSuperloadMethod(method, 0);
    return model;
}

void SetReactions(CTarvoCalcCaseInfo& c, double vd, double vl, double h, double md, double ml, double mh) {
    c.m_superload.SetValue(Q::DeadLoadV, vd);
    c.m_superload.SetValue(Q::LiveLoadV, vl);
    c.m_superload.SetValue(Q::Horizontal, h);
    c.m_superload.SetValue(Q::DeadLoadMoment, md);
    c.m_superload.SetValue(Q::LiveLoadMoment, ml);
    c.m_superload.SetValue(Q::HorizontalMoment, mh);
}

void SetDirect(CTarvoACalc& model, void (*edit)(CTarvoSafetyDirectInfo&)) {
    CTarvoSafetyDirectInfo direct;
    direct.CopyFrom(model.GetSafetyDirectRecord());
    edit(direct);
    model.SetSafetyDirectInfo(direct);
}

void SetWater(CTarvoACalc& model, int which, int buoyancy, int alsoWithout, double level) {
    CWaterLevelInfo water;
    model.GetWaterLevel(water, which);
    water.m_nBuoyancy = buoyancy;
    water.m_nCalcWithoutBuoyancy = alsoWithout;
    water.m_dHw = level;
    model.SetWaterLevel(water, which);
}

const CTarvoSafetyBase& Result(const CTarvoACalc& model, int direction, int index) {
    const CTarvoSafetyBase* r = model.FindSafetyResult(direction, index);
    EXPECT_NE(r, nullptr);
    return *r;
}

// --- Sums against the hand-worked values ---

TEST(StabilityForces, OrdinaryCaseMatchesTheHandWorkedSums) {
    auto model = HandWorkedAbutment();
    SetReactions(AddSmallCase(*model, 0, CaseInertiaDirection::None), 1000.0, 200.0, 150.0, 50.0, 20.0, 30.0);
    ASSERT_EQ(CalcStabilityForces(*model, 0), 1);
    ASSERT_EQ(model->GetSafetyResultCount(0), 1);
    const CTarvoSafetyBase& r = Result(*model, 0, 0);
    const SafetyCaseRecord& c = r.m_caseRecord;

    // Values: tools/abutment_calc/stability_forces.py, "ordinary".
    EXPECT_NEAR(c.m_dV, 3685.4, kTol);
    EXPECT_NEAR(c.m_dH, 150.0, kTol);  // j = 0: only the superstructure's H
    EXPECT_NEAR(r.m_dSumM, -6859.5, kTol);
    EXPECT_NEAR(c.m_dM, 4196.7, kTol);
    EXPECT_NEAR(r.m_dB, 6.0, kTol);
    EXPECT_NEAR(c.m_dSlidingV, 3429.4, kTol);
    EXPECT_NEAR(c.m_dSlidingM, 3847.9, kTol);
    EXPECT_NEAR(c.m_dPermanentV, 3429.4, kTol);
    EXPECT_NEAR(c.m_dPermanentM, 2947.9, kTol);
    EXPECT_NEAR(c.m_dPermanentVAcross, 2429.4, kTol);  // no case across: no superstructure there
    EXPECT_NEAR(c.m_dPermanentMAcross, 603.7, kTol);
    EXPECT_NEAR(c.m_dWaterLevel, -1.0, kTol);
    EXPECT_EQ(c.m_nBuoyancy, 0);

    // Body and backfill carry no horizontal force without inertia; the overload only V and M.
    for (int kind : {ForceKind::Body, ForceKind::Backfill, ForceKind::AbutmentSurchargeLoad}) {
        const CForceTableElement* e = r.FindElement(kind);
        ASSERT_NE(e, nullptr) << kind;
        EXPECT_EQ(e->m_bUseH, 0) << kind;
        EXPECT_EQ(e->m_bUseMy, 0) << kind;
        EXPECT_EQ(e->m_dH, 0.0) << kind;
    }
    EXPECT_NEAR(r.FindElement(ForceKind::AbutmentSurchargeLoad)->m_dV, 56.0, kTol);
    EXPECT_NEAR(r.FindElement(ForceKind::AbutmentSurchargeLoad)->m_dMx, -39.2, kTol);
    // Both earth pressures act, with nothing; the second set keeps them as 8 and 10.
    for (int kind : {ForceKind::AbutmentEarthPressure, ForceKind::StepEarthPressure,
                     ForceKind::AbutmentEarthPressureSliding, ForceKind::StepEarthPressureSliding})
        EXPECT_NE(r.FindElement(kind), nullptr) << kind;
    EXPECT_EQ(r.GetElementCount(false), 6u);
    EXPECT_EQ(r.GetElementCount(true), 8u);
    const auto* direct = dynamic_cast<const CTarvoSafetyFoundResult*>(&r);
    ASSERT_NE(direct, nullptr);
    EXPECT_NEAR(direct->m_checkRecord.m_dTheta, std::atan(150.0 / 3685.4), 1e-12);
}

TEST(StabilityForces, SeismicCaseGivesBothInertiaDirectionsWithTheirSigns) {
    auto model = HandWorkedAbutment();
    SetReactions(AddSmallCase(*model, 0, CaseInertiaDirection::Both), 1000.0, 200.0, 150.0, 50.0, 20.0, 30.0);
    ASSERT_EQ(CalcStabilityForces(*model, 0), 1);
    ASSERT_EQ(model->GetSafetyResultCount(0), 2);
    struct Row {
        int j;
        double h, raw, m;
    };
    // Values: tools/abutment_calc/stability_forces.py, "seismic j".
    for (const Row& row : {Row{1, 635.9, -5722.0, 5166.2}, Row{2, -635.9, -9718.6, 1169.6}}) {
        const CTarvoSafetyBase& r = Result(*model, 0, row.j - 1);
        SCOPED_TRACE(row.j);
        EXPECT_EQ(r.GetInertiaDirection(), row.j);
        EXPECT_NEAR(r.m_caseRecord.m_dV, 3629.4, kTol);  // the seismic overload intensity is 0
        EXPECT_EQ(r.FindElement(ForceKind::AbutmentSurchargeLoad), nullptr);
        EXPECT_NEAR(r.m_caseRecord.m_dH, row.h, kTol);
        EXPECT_NEAR(r.m_dSumM, row.raw, kTol);
        EXPECT_NEAR(r.m_caseRecord.m_dM, row.m, kTol);
    }
}

TEST(StabilityForces, DeadLoadAcrossComesFromThatDirectionsFirstCase) {
    auto model = HandWorkedAbutment();
    AddSmallCase(*model, 0, CaseInertiaDirection::None);
    SetReactions(AddSmallCase(*model, 1, CaseInertiaDirection::None), 500.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    SetReactions(AddSmallCase(*model, 1, CaseInertiaDirection::None), 900.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(CalcStabilityForces(*model, 0), 1);
    // Values: tools/abutment_calc/stability_forces.py, "its first case VD 500".
    EXPECT_NEAR(Result(*model, 0, 0).m_caseRecord.m_dPermanentVAcross, 2929.4, kTol);
    EXPECT_NEAR(Result(*model, 0, 0).m_caseRecord.m_dPermanentMAcross, 853.7, kTol);
}

// The dead-load table of a case across (not the step direction) feeds the correction of the
// reaction across the step, which compares the signs of the dead-load and the case moments about the
// centre. A dead arbitrary load of 100 kN assigned to the case, 2.0 m from the wall centre, must move
// both by the same moment: 100·(2.0 + the wall centre's offset from the footing centre).
TEST(StabilityForces, TheDeadLoadMomentOfAnArbitraryLoadHasTheCasesSign) {
    double offset = 0.0;
    const auto across = [&offset](bool withLoad) {
        auto model = HandWorkedAbutment();
        offset = model->GetWallCentreOffset(1);
        AddSmallCase(*model, 0, CaseInertiaDirection::None);
        CTarvoCalcCaseInfo& c = AddSmallCase(*model, 1, CaseInertiaDirection::None);
        SetReactions(c, 500.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        if (withLoad) {
            CAnyloadInfo load;
            load.m_nLoadForm = AnyloadForm::VerticalConcentrated;
            load.m_nLoadingState = AnyloadLoadingState::DeadLoad;
            load.m_dValues = {100.0, 0.0, 0.0, 2.0, 0.0, 0.0};
            CAssignAnyloadInfo slot;
            slot.m_nLoadNumber = static_cast<std::int32_t>(model->GetAnyloadCount());
            model->AddAnyload(load);
            EXPECT_TRUE(c.InsertAssignedAnyload(0, slot));
        }
        EXPECT_EQ(CalcStabilityForces(*model, 1), 1);
        return Result(*model, 1, 0).m_caseRecord;
    };
    const SafetyCaseRecord without = across(false);
    const SafetyCaseRecord with = across(true);
    const double moment = with.m_dM - without.m_dM;
    EXPECT_NEAR(with.m_dV - without.m_dV, 100.0, kTol);
    EXPECT_NEAR(std::fabs(moment), std::fabs(100.0 * (2.0 + offset)), kTol) << "wall centre offset " << offset;
    EXPECT_NEAR(std::fabs(moment), 150.0, kTol);  // the small abutment's wall centre: 0.5 m across
    EXPECT_GT(std::fabs(moment), 0.0);
    EXPECT_NEAR(with.m_dPermanentV - without.m_dPermanentV, 100.0, kTol) << "the dead load left the dead-load table";
    EXPECT_NEAR(with.m_dPermanentM - without.m_dPermanentM, moment, kTol)
        << "the arbitrary load's moment enters the dead-load table with the other sign";
}

TEST(StabilityForces, SecondSetByTheOverloadRuleAndTheRecalculation) {
    struct Row {
        const char* name;
        int rule;    // "過載荷重の載荷方法": 0 compare, 1 always, 2 never
        int recalc;  // "土圧の再計算"
        double v2, m2;
        bool slidingElements;
    };
    // Values: tools/abutment_calc/stability_forces.py, "ordinary" and its "second set".
    const Row rows[] = {
        {"compare", 0, 0, 3429.4, 3847.9, true},
        {"compare, pressures recomputed", 0, 1, 3429.4, 3847.9, true},
        {"never", 2, 1, 3429.4, 3847.9, true},
        {"always: the ordinary set", 1, 1, 3685.4, 4196.7, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto model = HandWorkedAbutment();
        CTarvoSafetyDirectInfo direct;
        direct.CopyFrom(model->GetSafetyDirectRecord());
        direct.m_nLiveLoadRule = row.rule;
        direct.m_bRecalcEarthPressure = row.recalc;
        model->SetSafetyDirectInfo(direct);
        SetReactions(AddSmallCase(*model, 0, CaseInertiaDirection::None), 1000.0, 200.0, 150.0, 50.0, 20.0, 30.0);
        ASSERT_EQ(CalcStabilityForces(*model, 0), 1);
        const CTarvoSafetyBase& r = Result(*model, 0, 0);
        EXPECT_NEAR(r.m_caseRecord.m_dV, 3685.4, kTol);
        EXPECT_NEAR(r.m_caseRecord.m_dSlidingV, row.v2, kTol);
        EXPECT_NEAR(r.m_caseRecord.m_dSlidingM, row.m2, kTol);
        EXPECT_EQ(r.FindElement(ForceKind::AbutmentEarthPressureSliding) != nullptr, row.slidingElements);
        EXPECT_EQ(r.FindElement(ForceKind::StepEarthPressureSliding) != nullptr, row.slidingElements);
    }
}

TEST(StabilityForces, DeadLoadBuoyancyOnlyWithItsOptionAndTheBuoyancyState) {
    for (int option : {0, 1}) {
        SCOPED_TRACE(option);
        auto model = HandWorkedAbutment();
        SetDirect(*model, option != 0 ? +[](CTarvoSafetyDirectInfo& d) { d.m_bDeadLoadBuoyancy = 1; }
                                      : +[](CTarvoSafetyDirectInfo& d) { d.m_bDeadLoadBuoyancy = 0; });
        SetWater(*model, 0, 1, 1, 2.0);
        AddSmallCase(*model, 0, CaseInertiaDirection::None);
        ASSERT_EQ(CalcStabilityForces(*model, 0), 1);
        ASSERT_EQ(model->GetSafetyResultCount(0), 2);
        const CTarvoSafetyBase& dry = Result(*model, 0, 0);
        const CTarvoSafetyBase& wet = Result(*model, 0, 1);
        ASSERT_NE(wet.FindElement(ForceKind::Buoyancy), nullptr);
        EXPECT_EQ(dry.m_permanentTable.FindElement(ForceKind::Buoyancy), nullptr);
        EXPECT_EQ(wet.m_permanentTable.FindElement(ForceKind::Buoyancy) != nullptr, option != 0);
        // The buoyancy lightens the dead load by what the result's own element takes off.
        const double lift = option != 0 ? wet.FindElement(ForceKind::Buoyancy)->m_dV : 0.0;
        EXPECT_NEAR(wet.m_caseRecord.m_dPermanentV, dry.m_caseRecord.m_dPermanentV + lift, kTol);
    }
}

TEST(StabilityForces, EarthPressuresEnterAsTheBackAndStepSignsAsk) {
    // Entered pressures (ordinary, without buoyancy): the abutment back H 5 kN/m at 2.0 over the
    // wall's LW 4.0 -> H 20, Mh 40, in the signs of the abutment's side as a computed pressure (the
    // start side's backfill pushes toward −H: H −20, Mh −40; the end side's toward +H); the step back
    // V 2 and H 10 kN/m at 1.0 over the footing's width 7.0 -> V 14, Mv 14 · 6.0 (lever B) = 84,
    // H 70, Mh 70. The back's list enters as it stands, the step's as V, s·H, -s·Mv, s·Mh.
    struct Row {
        int side;
        int stepPosition;
        double s;
        double back;  // the sign of the back's H and Mh
    };
    for (const Row& row : {Row{0, 0, 1.0, -1.0}, Row{1, 2, -1.0, 1.0}}) {
        SCOPED_TRACE(row.stepPosition);
        auto model = MakeSmallAbutment({1, row.side, false, row.stepPosition});
        EnterZeroEarthPressures(*model);
        CEpInputInfo& back = model->GetEarthPressRecord(0)->m_input[0];
        back.m_dPh[0] = 5.0;
        back.m_dY[0] = 2.0;
        CEpInputInfo& step = model->GetEarthPressRecord(1)->m_input[0];
        step.m_dPv[0] = 2.0;
        step.m_dPh[0] = 10.0;
        step.m_dY[0] = 1.0;
        AddSmallCase(*model, 0, CaseInertiaDirection::None);
        ASSERT_EQ(CalcStabilityForces(*model, 0), 1);
        const CTarvoSafetyBase& r = Result(*model, 0, 0);
        const double s = row.s;
        struct Expected {
            int kind;
            double v, h, mv, mh;
        };
        const double b = row.back;
        for (const Expected& e : {Expected{ForceKind::AbutmentEarthPressure, 0.0, b * 20.0, 0.0, b * 40.0},
                                  Expected{ForceKind::AbutmentEarthPressureSliding, 0.0, b * 20.0, 0.0, b * 40.0},
                                  Expected{ForceKind::StepEarthPressure, 14.0, s * 70.0, -s * 84.0, s * 70.0},
                                  Expected{ForceKind::StepEarthPressureSliding, 14.0, s * 70.0, -s * 84.0, s * 70.0}}) {
            const CForceTableElement* el = r.FindElement(e.kind);
            ASSERT_NE(el, nullptr) << e.kind;
            EXPECT_NEAR(el->m_dV, e.v, kTol) << e.kind;
            EXPECT_NEAR(el->m_dH, e.h, kTol) << e.kind << ": H with another sign than the side's";
            EXPECT_NEAR(el->m_dMx, e.mv, kTol) << e.kind;
            EXPECT_NEAR(el->m_dMy, e.mh, kTol) << e.kind << ": Mh with another sign than the side's";
        }
        int present = 0, state = 1;
        CForceList kept;
        ReadStepEarthPress(r, present, state, kept);
        EXPECT_EQ(present, 1);
        EXPECT_EQ(state, 0);
        EXPECT_NEAR(kept.m_dH, s * 70.0, kTol);
        EXPECT_NEAR(kept.m_dMx, -s * 84.0, kTol);
        ReadAbutmentEarthPress(r, present, state, kept);
        EXPECT_EQ(present, 1);
        EXPECT_NEAR(kept.m_dMy, b * 40.0, kTol) << "the entered back's moment has not the side's sign";
        EXPECT_EQ(model->GetEarthPressTables().abutmentBack[0][0][0], 1);
        EXPECT_EQ(model->GetEarthPressTables().stepBack[0][0][0], 1);
        // The horizontal total holds both (the body's H is not counted without inertia).
        EXPECT_NEAR(r.m_caseRecord.m_dH, b * 20.0 + s * 70.0, kTol);
    }
}

// The approach slab of the small parapet (w1 3.2, w2 10.0, L 3.5, seat BR 0.6): Rf = ½·13.2·3.5 =
// 23.1 kN/m over LW 4.0, V = 92.4. It rests BR behind the parapet's back face, which is the wall's
// (BS 0.8 + BP 0.4 = BW 1.2): BS + BP + BR − BW/2 = 1.2 behind the wall's centre, on the side of the
// backfill. Levers from the footing's low end (B 6.0, the wall's centre at 3.0 − 1.0·s):
//   start side, step toward the start (s +1, the back toward x 0): 2.0 − 1.2 = 0.8
//   start side, step toward the end (s −1, the back toward x 6.0): 4.0 + 1.2 = 5.2
//   end side, step toward the start (s +1, the back toward x 6.0): 2.0 + 1.2 = 3.2
//   end side, step toward the end (s −1, the back toward x 0): 4.0 − 1.2 = 2.8
// Across the bridge axis the lever is the wall's offset as the body's blocks take it, −0.5 (the
// entered Y 0.5 turned): Mv = 92.4·(−0.5) = −46.2. The element turns Mv as the body's (−s·Mv) and
// carries no horizontal force.
TEST(StabilityForces, TheApproachSlabRestsOnTheSeatBehindTheParapet) {
    const struct {
        int side, stepPosition;
        double mv;  // 92.4 times the lever
    } rows[] = {{0, 0, 73.9}, {0, 2, 480.5}, {1, 0, 295.7}, {1, 2, 258.7}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "side " << row.side << ", step " << row.stepPosition);
        auto model = MakeSmallAbutment({1, row.side, false, row.stepPosition});
        test::ConfigureSmallParapet(*model, true);
        CForceList slab;
        CalcApproachSlabForce(*model, 0, slab);
        EXPECT_NEAR(slab.m_dV, 92.4, kTol) << "V is not Rf·LW";
        EXPECT_NEAR(slab.m_dMx, row.mv, kTol)
            << "the reaction does not act on the seat behind the parapet";
        EXPECT_NEAR(slab.m_dH, 0.0, kTol);
        CalcApproachSlabForce(*model, 1, slab);
        EXPECT_NEAR(slab.m_dMx, -46.2, kTol) << "across the bridge axis the reaction acts at the wall's offset";

        AddSmallCase(*model, 0, CaseInertiaDirection::Both);
        ASSERT_EQ(CalcStabilityForces(*model, 0), 1);
        const double s = model->GetStepSign(0);
        for (int i = 0; i < model->GetSafetyResultCount(0); ++i) {
            const CForceTableElement* e = Result(*model, 0, i).FindElement(ForceKind::ApproachSlab);
            ASSERT_NE(e, nullptr) << "the approach slab's reaction is left out of the stability";
            EXPECT_NEAR(e->m_dV, 92.4, kTol);
            EXPECT_NEAR(e->m_dMx, -s * row.mv, kTol) << "the slab's moment is not turned as the body's";
            EXPECT_EQ(e->m_bUseH, 0) << "the slab's reaction takes no inertia here";
        }
    }
    // Entered as the total on the seat: Rv 150 kN whatever the slab's dimensions.
    auto model = MakeSmallAbutment({1, 0, false, 0});
    test::ConfigureSmallParapet(*model, true);
    model->GetParapetInfo().m_nApproachSlabForces = 1;
    model->GetParapetInfo().m_dRv = 150.0;
    CForceList slab;
    CalcApproachSlabForce(*model, 0, slab);
    EXPECT_NEAR(slab.m_dV, 150.0, kTol);
    EXPECT_NEAR(slab.m_dMx, 120.0, kTol);
    // No approach slab: nothing, whatever the slab's values.
    model->GetParapetInfo().m_nApproachSlab = 0;
    CalcApproachSlabForce(*model, 0, slab);
    EXPECT_NEAR(slab.m_dV, 0.0, kTol);
}

// --- Order and count of the results ---

struct OrderCase {
    const char* name;
    CaseInertiaDirection inertia;
    int buoyancy;     // seismic water record: buoyancy considered
    int alsoWithout;  // and the state without it
    std::vector<std::tuple<int, int>> expected;  // (j, k) per result of the case
};

TEST(StabilityForces, ResultsFollowCaseThenInertiaThenBuoyancy) {
    const std::vector<OrderCase> rows = {
        {"both ways, with and without buoyancy", CaseInertiaDirection::Both, 1, 1, {{1, 0}, {1, 1}, {2, 0}, {2, 1}}},
        {"both ways, with buoyancy only", CaseInertiaDirection::Both, 1, 0, {{1, 1}, {2, 1}}},
        {"both ways, no water", CaseInertiaDirection::Both, 0, 1, {{1, 0}, {2, 0}}},
        {"toward the start", CaseInertiaDirection::Left, 1, 1, {{1, 0}, {1, 1}}},
        {"toward the end", CaseInertiaDirection::Right, 0, 0, {{2, 0}}},
    };
    for (const OrderCase& row : rows) {
        SCOPED_TRACE(row.name);
        auto model = HandWorkedAbutment();
        SetWater(*model, 1, row.buoyancy, row.alsoWithout, 2.0);
        AddSmallCase(*model, 0, CaseInertiaDirection::None);  // ordinary water record: no buoyancy
        AddSmallCase(*model, 0, row.inertia);
        ASSERT_EQ(CalcStabilityForces(*model, 0), 1);
        ASSERT_EQ(model->GetSafetyResultCount(0), static_cast<int>(row.expected.size()) + 1);
        EXPECT_EQ(Result(*model, 0, 0).GetCaseIndex(), 0);
        EXPECT_EQ(Result(*model, 0, 0).GetInertiaDirection(), 0);
        for (std::size_t i = 0; i < row.expected.size(); ++i) {
            const CTarvoSafetyBase& r = Result(*model, 0, static_cast<int>(i) + 1);
            const auto [j, k] = row.expected[i];
            EXPECT_EQ(r.GetCaseIndex(), 1) << i;
            EXPECT_EQ(r.GetInertiaDirection(), j) << i;
            EXPECT_EQ(r.GetBuoyancy(), k) << i;
            EXPECT_NEAR(r.m_caseRecord.m_dWaterLevel, k == 1 ? 2.0 : -1.0, kTol) << i;
            EXPECT_EQ(r.FindElement(ForceKind::Buoyancy) != nullptr, k == 1) << i;
        }
        const auto& kinds = model->GetEarthPressTables().caseKind[0];
        EXPECT_EQ(kinds[0][0], 1);
        EXPECT_EQ(kinds[1][1], row.buoyancy != 0 ? 1 : 0);
        EXPECT_EQ(kinds[1][0], (row.buoyancy == 0 || row.alsoWithout != 0) ? 1 : 0);
    }
}

TEST(StabilityForces, DirectionWithoutCasesRemovesItsResultsAndSucceeds) {
    auto model = HandWorkedAbutment();
    AddSmallCase(*model, 0, CaseInertiaDirection::Both);
    AddSmallCase(*model, 1, CaseInertiaDirection::None);
    ASSERT_EQ(CalcStabilityForces(*model, 0), 1);
    ASSERT_EQ(model->GetSafetyResultCount(0), 2);
    model->GetCalcCases().ClearCalcCases();
    EXPECT_EQ(CalcStabilityForces(*model, 0), 1);
    EXPECT_EQ(model->GetSafetyResultCount(0), 0);
}

TEST(StabilityForces, ResultsOfTheOtherFoundationTypeAreDropped) {
    auto model = HandWorkedAbutment();
    AddSmallCase(*model, 0, CaseInertiaDirection::None);
    ASSERT_EQ(CalcStabilityForces(*model, 0), 1);
    model->AddSafetyResult(std::make_unique<CTarvoSafetyPileResult>(), 1);
    model->AddSafetyResult(std::make_unique<CTarvoSafetyPileResult>(), 1);
    ASSERT_EQ(CalcStabilityForces(*model, 1), 1);  // no case across: nothing left there
    EXPECT_EQ(model->GetSafetyResultCount(1), 0);
    // A pile result in front of the list of direction 0 clears both directions first.
    model->RemoveSafetyResults(0, 0);
    model->AddSafetyResult(std::make_unique<CTarvoSafetyPileResult>(), 0);
    model->AddSafetyResult(std::make_unique<CTarvoSafetyPileResult>(), 1);
    ASSERT_EQ(CalcStabilityForces(*model, 0), 1);
    ASSERT_EQ(model->GetSafetyResultCount(0), 1);
    EXPECT_EQ(Result(*model, 0, 0).GetFoundationType(), 0);
    EXPECT_EQ(model->GetSafetyResultCount(1), 0);
}

// --- Slope angle ---

TEST(StabilityForces, SeismicSlopeAngleOnlyOnASlope) {
    struct Row {
        double beta;
        int correction;
        double ordinary, seismic;
    };
    // atan(0.2) = 11.309932474020213 degrees (kh of the bearing ground).
    const Row rows[] = {
        {10.0, 1, 10.0, 21.309932474020213},
        {10.0, 0, 10.0, 10.0},
        {0.00005, 1, 0.00005, 0.00005},  // below 0.0001: no seismic angle
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.beta);
        auto model = HandWorkedAbutment();
        CTarvoSafetyDirectInfo direct;
        direct.CopyFrom(model->GetSafetyDirectRecord());
        direct.m_slopes[0].m_dBeta = row.beta;
        direct.m_slopes[1].m_dBeta = row.beta;
        direct.m_bSlopeAngleCorrection = row.correction;
        model->SetSafetyDirectInfo(direct);
        AddSmallCase(*model, 0, CaseInertiaDirection::None);
        AddSmallCase(*model, 0, CaseInertiaDirection::Left);
        AddSmallCase(*model, 1, CaseInertiaDirection::Left);
        ASSERT_EQ(CalcStabilityForces(*model, 0), 1);
        ASSERT_EQ(CalcStabilityForces(*model, 1), 1);
        EXPECT_NEAR(Result(*model, 0, 0).m_caseRecord.m_dSlopeAngle, row.ordinary, 1e-9);
        EXPECT_NEAR(Result(*model, 0, 1).m_caseRecord.m_dSlopeAngle, row.seismic, 1e-9);
        // Across the step without a slope position across: no slope at all.
        EXPECT_NEAR(Result(*model, 1, 0).m_caseRecord.m_dSlopeAngle, 0.0, 1e-12);
    }
}

// --- Element rules and sums ---

TEST(AddForceElement, TermsWithoutForceAddNoElement) {
    struct Row {
        const char* name;
        int kind;
        double v, h, mv, mh;
        bool added;
    };
    const Row rows[] = {
        {"four forces summing to 0.00001", ForceKind::Anyload, 0.000004, 0.000003, -0.000002, 0.000001, false},
        {"just above", ForceKind::Anyload, 0.000004, 0.000003, -0.000002, 0.0000011, true},
        {"superstructure of zeros", ForceKind::SuperstructureReaction, 0.0, 0.0, 0.0, 0.0, false},
        {"body with a moment but V below 0.00001", ForceKind::Body, 0.000009, 0.0, 5.0, 0.0, false},
        {"backfill with V", ForceKind::Backfill, 0.00001, 0.0, 5.0, 0.0, true},
        {"overload below 0.0001", ForceKind::AbutmentSurchargeLoad, 0.00009, 0.0, 0.00009, 0.0, false},
        {"buoyancy with a moment only", ForceKind::Buoyancy, 0.0, 0.0, 0.0001, 0.0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CTarvoSafetyFoundResult r;
        CForceList l;
        l.m_dV = row.v;
        l.m_dH = row.h;
        l.m_dMx = row.mv;
        l.m_dMy = row.mh;
        EXPECT_EQ(AddForceElement(r, row.kind, &l, 1.0, 1.0, 0), 1);
        EXPECT_EQ(r.FindElement(row.kind) != nullptr, row.added);
    }
}

TEST(AddForceElement, SignsFollowTheStepAndTheInertia) {
    CForceList l;
    l.m_dV = 100.0;
    l.m_dH = 20.0;
    l.m_dMx = 300.0;
    l.m_dMy = 40.0;
    l.m_dVs = 80.0;
    l.m_dMs = 250.0;
    struct Row {
        int kind;
        int inertia;  // the result's inertia index
        double v, h, mv, mh;
        int useH;
    };
    // s = -1 (step toward the end), t = -1.
    const Row rows[] = {
        {ForceKind::SuperstructureReaction, 2, 100.0, 20.0, 300.0, 40.0, 1},
        {ForceKind::Body, 2, 100.0, -20.0, 300.0, -40.0, 1},
        {ForceKind::SurchargeSoil, 0, 100.0, 0.0, 300.0, 0.0, 0},
        {ForceKind::AbutmentSurchargeLoad, 2, 100.0, 0.0, 300.0, 0.0, 0},
        {ForceKind::StepEarthPressure, 2, 100.0, -20.0, 300.0, -40.0, 1},
        {ForceKind::Buoyancy, 2, -100.0, 0.0, -300.0, 0.0, 0},
        {ForceKind::Anyload, 2, 100.0, 20.0, -300.0, 40.0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        CTarvoSafetyFoundResult r;
        r.SetInertiaDirection(row.inertia);
        ASSERT_EQ(AddForceElement(r, row.kind, &l, -1.0, -1.0, 0), 1);
        const CForceTableElement* e = r.FindElement(row.kind);
        ASSERT_NE(e, nullptr);
        EXPECT_DOUBLE_EQ(e->m_dV, row.v);
        EXPECT_DOUBLE_EQ(e->m_dH, row.h);
        EXPECT_DOUBLE_EQ(e->m_dMx, row.mv);
        EXPECT_DOUBLE_EQ(e->m_dMy, row.mh);
        EXPECT_EQ(e->m_bUseH, row.useH);
        EXPECT_EQ(e->m_bUseMy, row.useH);
        // The superstructure keeps its dead-load pair for the second set.
        EXPECT_DOUBLE_EQ(r.m_dSlidingV0, row.kind == ForceKind::SuperstructureReaction ? 80.0 : 0.0);
        EXPECT_DOUBLE_EQ(r.m_dSlidingM0, row.kind == ForceKind::SuperstructureReaction ? 250.0 : 0.0);
    }
    // Dead-load mode: no inertia force even with an inertia index, nothing recorded.
    CTarvoSafetyFoundResult r;
    r.SetInertiaDirection(1);
    AddForceElement(r, ForceKind::Body, &l, 1.0, 1.0, 1);
    AddForceElement(r, ForceKind::SuperstructureReaction, &l, 1.0, 1.0, 1);
    EXPECT_EQ(r.FindElement(ForceKind::Body)->m_bUseH, 0);
    EXPECT_EQ(r.m_dSlidingV0, 0.0);
}

TEST(SumResultForces, CentreMomentOnlyInTheStepDirectionAndModesLeaveOutTheirKinds) {
    // Elements (V, H, Mv, Mh) by kind; the superstructure's dead-load pair (60, 6).
    struct Element {
        int kind;
        double v, h, mv, mh;
    };
    const Element elements[] = {
        {ForceKind::Body, 1000.0, 100.0, -2000.0, 300.0},
        {ForceKind::SuperstructureReaction, 80.0, 10.0, 8.0, 20.0},
        {ForceKind::AbutmentSurchargeLoad, 50.0, 0.0, -25.0, 0.0},
        {ForceKind::AbutmentEarthPressure, 30.0, 40.0, -90.0, 70.0},
        {ForceKind::StepEarthPressure, 5.0, 6.0, 7.0, 8.0},
        {ForceKind::AbutmentEarthPressureSliding, 300.0, 400.0, -900.0, 700.0},
        {ForceKind::StepEarthPressureSliding, 50.0, 60.0, 70.0, 80.0},
    };
    struct Row {
        int mode;
        double v, h, raw;
    };
    // Worked from the list above (raw = ΣMv + ΣMh): mode 0 all but 8, 10; mode 1 also without 7, 9;
    // mode 2 without 4, 7, 9, the superstructure by 60 / 6; mode 3 also without 8, 10.
    const Row rows[] = {
        {0, 1165.0, 156.0, -2100.0 + 398.0},
        {1, 1130.0, 110.0, -2017.0 + 320.0},
        {2, 1410.0, 570.0, -2824.0 + 1100.0},
        {3, 1060.0, 110.0, -1994.0 + 320.0},
    };
    for (int stepPosition : {0, 2, 1}) {
        auto model = MakeSmallAbutment({1, 0, false, stepPosition});
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << "step " << stepPosition << " mode " << row.mode);
            CTarvoSafetyFoundResult r;
            for (const Element& el : elements) {
                auto e = std::make_unique<CForceTableElement>();
                e->m_nKind = el.kind;
                e->m_dV = el.v;
                e->m_dH = el.h;
                e->m_dMx = el.mv;
                e->m_dMy = el.mh;
                r.AddOrReplaceForce(std::move(e));
            }
            r.m_dSlidingV0 = 60.0;
            r.m_dSlidingM0 = 6.0;
            double v = 0.0, h = 0.0;
            SumResultForces(*model, r, 0, row.mode, &v, &h);
            EXPECT_NEAR(v, row.v, kTol);
            EXPECT_NEAR(h, row.h, kTol);
            // Along the axis: B 6.0 when the step lies along it (s +1 toward the start, -1 toward
            // the end), the centre moment raw + s·3·V; across it (step option 1) LF 7.0, raw.
            const double s = stepPosition == 2 ? -1.0 : 1.0;
            const double centre = stepPosition == 1 ? row.raw : row.raw + s * 3.0 * row.v;
            const bool second = row.mode >= 2;
            EXPECT_NEAR(second ? r.m_dSlidingSumM : r.m_dSumM, row.raw, kTol);
            EXPECT_NEAR(second ? r.m_dSlidingSumMDash : r.m_dSumMDash, centre, kTol);
            EXPECT_NEAR(r.m_dB, stepPosition == 1 ? 7.0 : 6.0, kTol);
        }
    }
}

TEST(IsOverloadApplied, FollowsTheLiveLoadWhenLinked) {
    struct Row {
        int link;
        double vl, ml;
        int method;  // superstructure input of direction 0
        int expected;
    };
    const Row rows[] = {
        {0, 0.0, 0.0, 0, 1},    // "関係無く常に考慮"
        {1, 0.0, 0.0, 0, 0},
        {1, 0.0002, 0.0, 1, 1},
        {1, 0.0, 0.0002, 0, 1},  // ML counts when entered as V-H-M
        {1, 0.0, 0.0002, 1, 0},
    };
    for (const Row& row : rows) {
        auto model = HandWorkedAbutment();
        COverloadInfo overload;
        model->GetOverload(overload);
        overload.m_nLoadLink = row.link;
        model->SetOverload(overload);
        CSuperloadMethod method;
        model->GetSuperloadMethod(method, 0);
        method.m_nInputMethod = row.method;
        model->SetSuperloadMethod(method, 0);
        SetReactions(AddSmallCase(*model, 0, CaseInertiaDirection::None), 0.0, row.vl, 0.0, 0.0, row.ml, 0.0);
        EXPECT_EQ(IsOverloadApplied(*model, 0, 0), row.expected) << row.link << " " << row.vl << " " << row.ml;
        if (row.link == 1) {
            EXPECT_EQ(IsOverloadApplied(*model, 0, 5), 0);  // no such case
        }
    }
}

// --- Failure ---

TEST(CalcStability, FailureNamesTheDirectionAndLeavesNoResults) {
    for (int failing : {0, 1}) {
        SCOPED_TRACE(failing);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scoped{messages};
        auto model = HandWorkedAbutment();
        AddSmallCase(*model, 0, CaseInertiaDirection::Both);
        AddSmallCase(*model, 1, CaseInertiaDirection::None);
        AddSmallCase(*model, 1, CaseInertiaDirection::None);
        ASSERT_EQ(CalcStability(*model), 1);
        ASSERT_EQ(model->GetSafetyResultCount(failing), 2);
        EXPECT_TRUE(messages.Shown().empty());

        // An assignment naming a load that does not exist (across: in the second case, as the
        // first one gives the dead load across of direction 0).
        CAssignAnyloadInfo slot;
        slot.m_nLoadNumber = 7;
        ASSERT_TRUE(model->GetCalcCases().GetCalcCase(failing, failing)->InsertAssignedAnyload(0, slot));
        EXPECT_EQ(CalcStability(*model), 0);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text,
                  std::string(failing == 0 ? "橋軸方向" : "橋軸直角方向") + "の安定計算に失敗しました");
        EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
        EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
        // No half-filled list stays behind, and the tables show no case of it.
        EXPECT_EQ(model->GetSafetyResultCount(failing), 0);
        EXPECT_FALSE(AnyFlagInTable(*model, failing, -1, -1));
    }
}

TEST(RefreshStabilityForces, RecomputesTheDirectionAndRebuildsTheTables) {
    auto model = HandWorkedAbutment();
    AddSmallCase(*model, 0, CaseInertiaDirection::Both);
    AddSmallCase(*model, 1, CaseInertiaDirection::None);
    ASSERT_EQ(CalcStability(*model), 1);
    ASSERT_TRUE(AnyFlagInTable(*model, 0, 1, -1));

    // The seismic case became an ordinary one: its seismic kind leaves the table with it.
    model->GetCalcCases().GetCalcCase(0, 0)->m_inertiaDirection = CaseInertiaDirection::None;
    model->GetCalcCases().GetCalcCase(0, 0)->m_nStabilitySituation = 0;
    ASSERT_EQ(RefreshStabilityForces(*model, 0), 1);
    EXPECT_EQ(model->GetSafetyResultCount(0), 1);
    EXPECT_FALSE(AnyFlagInTable(*model, 0, 1, -1));
    EXPECT_TRUE(AnyFlagInTable(*model, 0, 0, 0));
    EXPECT_TRUE(AnyFlagInTable(*model, 1, 0, 0));
    EXPECT_EQ(model->GetEarthPressTables().abutmentBack[0][1][0], 0);
    EXPECT_EQ(model->GetEarthPressTables().abutmentBack[0][0][0], 1);

    // A failed refresh leaves none of the direction's results and no kind of it in the table.
    CAssignAnyloadInfo slot;
    slot.m_nLoadNumber = 3;
    ASSERT_TRUE(model->GetCalcCases().GetCalcCase(0, 0)->InsertAssignedAnyload(0, slot));
    EXPECT_EQ(RefreshStabilityForces(*model, 0), 0);
    EXPECT_EQ(model->GetSafetyResultCount(0), 0);
    EXPECT_FALSE(AnyFlagInTable(*model, 0, -1, -1));
    EXPECT_TRUE(AnyFlagInTable(*model, 1, 0, 0));
}

// --- Earth-pressure tables and the steps after loading ---

using Table = EarthPressCaseTables::Table;

TEST(StabilityPostLoad, RebuildsTheTablesTheRunSet) {
    // Computed earth pressures on a start-side abutment with the step on its back: both act.
    auto model = MakeSmallAbutment({1, 0, false, 0});
    for (int index : {0, 1}) model->GetEarthPressRecord(index)->m_dPhi = 30.0;
    SetWater(*model, 0, 1, 1, 1.0);
    AddSmallCase(*model, 0, CaseInertiaDirection::None);
    AddSmallCase(*model, 0, CaseInertiaDirection::Right);
    AddSmallCase(*model, 1, CaseInertiaDirection::None);
    ASSERT_EQ(CalcStability(*model), 1);
    const EarthPressCaseTables run = model->GetEarthPressTables();
    int abutmentCases = 0;
    for (int i = 0; i < model->GetSafetyResultCount(0); ++i) {
        const CTarvoSafetyBase& r = Result(*model, 0, i);
        ResultEarthPressKinds kinds;
        ASSERT_TRUE(ReadResultEarthPressKinds(r, kinds));
        abutmentCases += kinds.abutmentPresent;
        // What the result keeps is what its elements hold.
        int present = 0, state = 0;
        CForceList values;
        ReadStepEarthPress(r, present, state, values);
        const CForceTableElement* e9 = r.FindElement(ForceKind::StepEarthPressure);
        ASSERT_EQ(present != 0, e9 != nullptr);
        if (e9 != nullptr) {
            EXPECT_DOUBLE_EQ(values.m_dH, e9->m_dH);
            EXPECT_DOUBLE_EQ(values.m_dMy, e9->m_dMy);
        }
        ReadAbutmentEarthPress(r, present, state, values);
        const CForceTableElement* e7 = r.FindElement(ForceKind::AbutmentEarthPressure);
        ASSERT_EQ(present != 0, e7 != nullptr);
        if (e7 != nullptr) {
            EXPECT_DOUBLE_EQ(values.m_dH, e7->m_dH);
        }
    }
    EXPECT_GT(abutmentCases, 0);

    model->GetEarthPressTables() = EarthPressCaseTables{};
    StabilityPostLoad steps;
    model->SetPostLoadCalculations(&steps);
    model->RunPostLoadSteps();
    EXPECT_EQ(model->GetEarthPressTables().caseKind, run.caseKind);
    EXPECT_EQ(model->GetEarthPressTables().abutmentBack, run.abutmentBack);
    EXPECT_EQ(model->GetEarthPressTables().stepBack, run.stepBack);
}

TEST(StabilityPostLoad, MarksBothLevel2TablesAndRunsTheHandedSteps) {
    auto model = MakeSmallAbutment({1, 0, false, 0});
    model->GetFootingOptionRecord().Set(kFootLevel2EarthPressure, 3);
    CEqMomentCheckRoot* root = model->GetEqMomentCheckRoot(1, 0);
    root->m_nCalculated = 1;
    auto position = root->CreatePosition();
    auto result = position->CreateResult();
    for (int kind : {ForceKind::AbutmentEarthPressure, ForceKind::StepEarthPressure}) {
        auto e = std::make_unique<CForceTableElement>();
        e->m_nKind = kind;
        result->AddOrReplaceForce(std::move(e));
    }
    position->AddResult(std::move(result));
    position->SetEnabled(1, 0);
    root->InsertPosition(std::move(position), -1);

    int drawn = 0;
    StabilityPostLoad steps([&drawn](CTarvoACalc&) { ++drawn; });
    model->SetPostLoadCalculations(&steps);
    model->RunPostLoadSteps();
    EXPECT_EQ(drawn, 1);
    // After save and reopen the level-2 abutment-back cases are there as well as the step-back ones.
    EXPECT_EQ(model->GetEarthPressTables().eqStepBack[0][1][0], 1);
    EXPECT_EQ(model->GetEarthPressTables().eqAbutmentBack[0][1][0], 1);

    // The coefficients of documents before 4.00: selection 0 the abutment back, 1 the step back.
    CEarthPressInfo& back = *model->GetEarthPressRecord(0);
    CEarthPressInfo& step = *model->GetEarthPressRecord(1);
    back.m_dPhi = step.m_dPhi = 30.0;
    back.m_dK = {};
    step.m_dK = {};
    steps.UpdateEarthPressCoefficients(*model, 0);
    EXPECT_GT(back.m_dK[0][0], 0.0);  // active, ordinary
    EXPECT_EQ(step.m_dK[0][0], 0.0);
    steps.UpdateEarthPressCoefficients(*model, 1);
    EXPECT_GT(step.m_dK[0][0], 0.0);
}

}  // namespace
}  // namespace abutment::calc::stability_tests
