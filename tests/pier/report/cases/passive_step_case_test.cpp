// pier_passive_step_case.zwd: the direct pier of the report fixtures with a case (6, 常時, VD 4000 kN,
// H −6000 kN on the bearing lines) that pushes the footing toward its step, whose soil then acts as
// a passive wedge with the wall friction entered as δ −10°. Opened as the program opens it and every
// calculation run again as the menus run them.
// By hand (Kp 4.143, q 10, c 5, γ 18, H 3.0 m, L 6.000 m): p(top) = 4.143·10 + 2·5·√4.143 = 61.78,
// p(bottom) = 61.78 + 4.143·18·3.0 = 285.51 kN/m², P = (61.78 + 285.51)·3.0/2 = 520.94 kN/m,
// Ph = 520.94·cos10°·6 = 3078.2 kN, below the case's 6000 kN: nothing limits it, and
// Pv = 520.94·sin(−10°)·6 = −542.8 kN: the passive wedge's friction holds the footing up. The block
// prints that line and its sum ΣPv −542.8; the case's forces (作用力の集計) and the stability take
// V −542.8 with it: ΣV = 7331.8 (the case's other forces, as the file holds them) − 542.8 = 6789.0 kN,
// where the file, saved while the sum turned the block's sign, holds 7331.8 + 542.8 = 7874.6.

#include "common/model/forces/force_kind.h"
#include "common/pile/stability/safety_results.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/stability/stability_forces.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/report/support/printed_values.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace pier_passive_step_case_test {
namespace {

constexpr int kPushingCase = 5;  // the sixth case along the bridge axis

TEST(PierPassiveStepCase, TheStabilityTakesThePassiveBlocksVerticalForceUpwardAsTheBlockPrintsIt) {
    test_support::GlobalsScope globals;
    pier::CVelquinDoc doc;
    ASSERT_TRUE(report_fixtures::OpenFile(test_support::FixtureFolder() / "cases" / "pier_passive_step_case.zwd", doc));
    pier::CTarvoPCalc& model = doc.GetModel();
    ASSERT_GT(model.GetSafetyResultCount(0), kPushingCase);
    const double otherV = [&] {
        const auto* stored = model.GetSafetyResult(0, kPushingCase);
        const auto* step = stored->FindElement(ForceKind::StepEarthPressure);
        return stored->GetTotal(ForceComponent::V) - (step != nullptr ? step->m_dV : 0.0);
    }();
    EXPECT_NEAR(otherV, 7331.8, 0.05) << "the case's forces besides the step's earth pressure";

    report_fixtures::Recalculate(report_fixtures::Fixture::DirectSi4, doc);
    const auto* result = model.GetSafetyResult(0, kPushingCase);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->m_caseRecord.m_nStepPressureState, 1) << "the pushed case does not take the passive side";
    const auto* step = result->FindElement(ForceKind::StepEarthPressure);
    ASSERT_NE(step, nullptr) << "the pushed case has no step earth pressure";
    EXPECT_DOUBLE_EQ(step->m_dH, 3078.2) << "Ph by hand: 520.94 × cos(−10°) × 6.000";
    EXPECT_DOUBLE_EQ(step->m_dV, -542.8)
        << (step->m_dV == 542.8 ? "the passive wedge's friction is taken downward: " : "")
        << "V by hand: 520.94 × sin(−10°) × 6.000";
    EXPECT_NEAR(result->GetTotal(ForceComponent::V), 6789.0, 0.05) << "ΣV by hand: 7331.8 − 542.8";
    EXPECT_NEAR(result->m_dSlidingSumV, 6789.0, 0.05) << "the sliding check's ΣV by hand: 7331.8 − 542.8";

    // The block's Pv line and its ΣPv print the same upward force; nothing prints it downward.
    report_test::PrintedChapter forces(doc, 2);
    int upward = 0, downward = 0;
    for (const report_test::PrintedText& t : forces.Texts()) {
        if (t.text == "-542.8") ++upward;
        if (t.text == "542.8") ++downward;
    }
    EXPECT_GE(upward, 2) << "the passive block's Pv line and its ΣPv do not both print −542.8";
    EXPECT_EQ(downward, 0) << "a sum or a case table prints the passive block's Pv as +542.8";
}

// A step's soil no passive coefficient exists for (φ 45 under a slope of 50°, δ 0 entered, no
// passive limits: r = sin45 · sin95 / cos(−50) = 1.096, 1 − √r < 0): the stability stops with the
// coefficient's message and keeps no result of the step's direction, where it used to note the
// failure and judge every case without the step's earth pressure.
TEST(PierPassiveStepCase, ACoefficientThatCannotBeComputedStopsTheStability) {
    test_support::GlobalsScope globals;
    pier::CVelquinDoc doc;
    ASSERT_TRUE(report_fixtures::OpenFile(test_support::FixtureFolder() / "cases" / "pier_passive_step_case.zwd", doc));
    pier::CTarvoPCalc& model = doc.GetModel();
    CEarthPressInfo* record = pier::calc::GetStepEarthPressInfo(model, pier::calc::StepPressureMember::Footing, 1);
    ASSERT_NE(record, nullptr);
    record->m_nInputMethod = 0;
    record->m_dPhi = 45.0;
    record->m_dAlpha = 50.0;
    record->m_bPassiveLimit = 0;
    record->m_nWallFrictionRule = 2;
    record->m_dDeltaActive = record->m_dDeltaActiveSeismic = record->m_dDeltaPassive = record->m_dDeltaPassiveSeismic = 0.0;
    record->m_dK = {};
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped(messages);
    EXPECT_EQ(pier::calc::CalcStability(model), 0) << "the stability was judged without the step's earth pressure";
    std::string shown;
    for (const auto& m : messages.Shown()) shown += m.text + "\n";
    EXPECT_NE(shown.find("土圧係数の計算に失敗しました(受働土圧:常時"), std::string::npos) << shown;
    EXPECT_NE(shown.find("橋軸方向の安定計算に失敗しました"), std::string::npos) << shown;
    EXPECT_EQ(model.GetSafetyResultCount(0), 0) << "the refused direction keeps results judged without the pressure";
}

}  // namespace
}  // namespace pier_passive_step_case_test
