// The whole level-2 check of a column on its worker thread, without a window: what it computes for
// every requested result, the progress it posts, a cancel, and a failing result.

#include "pier/calc/column/level2/column_level2_check.h"

#include "common/model/globals.h"
#include "pier/calc/column/level2/column_level2_fixture.h"
#include "platform/core/progress/calc_progress.h"
#include "platform/core/progress/calc_worker.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace pier::calc {
namespace column_level2_run_test {

class ColumnLevel2Run : public testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        column_level2_test::GiveColumn(column);
    }

    // Runs the check, collecting every posted text; cancelAfter > 0 asks to stop at that post.
    int Run(int cancelAfter = 0) {
        CalcProgress progress([&] {
            std::lock_guard<std::mutex> lock(mutex);
            texts.push_back(progressPtr->GetText());
            if (cancelAfter > 0 && static_cast<int>(texts.size()) == cancelAfter) progressPtr->RequestCancel();
        });
        progressPtr = &progress;
        return RunColumnLevel2Check(check, progress, nullptr);
    }

    int PresentCount() {
        int n = 0;
        for (int a = 0; a < 2; ++a)
            for (int s = 0; s < 2; ++s)
                for (int t = 0; t < 2; ++t) n += column.GetLevel2Result(a, s, t)->m_bPresent;
        return n;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    CTarvoStructPier pier = column_level2_test::Pier();
    CPierColumnInfo column;
    column_level2_test::StubLoads loads;
    ColumnLevel2Check check{pier, column, loads};
    std::mutex mutex;
    std::vector<std::string> texts;
    CalcProgress* progressPtr = nullptr;
};

// Every result of both directions, sides and types, in that order; each a consistent picture of a
// column that yields at its base before it fails in shear or flexure.
TEST_F(ColumnLevel2Run, ComputesEveryRequestedResult) {
    ASSERT_EQ(Run(), 1);
    EXPECT_EQ(column.IsLevel2Done(), 1);
    EXPECT_EQ(check.FailedCase(), "");
    const std::vector<std::string> expected = {
        "橋軸方向 : 起点方向 : ﾀｲﾌﾟⅠ",     "橋軸方向 : 起点方向 : ﾀｲﾌﾟⅡ",     "橋軸方向 : 終点方向 : ﾀｲﾌﾟⅠ",
        "橋軸方向 : 終点方向 : ﾀｲﾌﾟⅡ",     "橋軸直角方向 : 左方向 : ﾀｲﾌﾟⅠ", "橋軸直角方向 : 左方向 : ﾀｲﾌﾟⅡ",
        "橋軸直角方向 : 右方向 : ﾀｲﾌﾟⅠ", "橋軸直角方向 : 右方向 : ﾀｲﾌﾟⅡ"};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(PresentCount(), 8);

    // The direction data: WP = 1000 + 200·10 at the base without the case's reaction; h = 1.5 + 10.
    const CColumnEqDirectionInfo& dir = *column.GetLevel2Direction(0);
    EXPECT_DOUBLE_EQ(dir.m_dWP, 3000.0);
    EXPECT_DOUBLE_EQ(dir.m_dHeight[0], 11.5);
    EXPECT_DOUBLE_EQ(dir.m_dWT[1], 5000.0 + 900.0);
    EXPECT_DOUBLE_EQ(dir.m_dAlpha[0], 2.4);

    for (int a = 0; a < 2; ++a) {
        for (int t = 0; t < 2; ++t) {
            SCOPED_TRACE(testing::Message() << "direction " << a << ", type " << t);
            const CColumnLevel2Result& r = *column.GetLevel2Result(a, 0, t);
            ASSERT_EQ(r.GetItemCount(), 21u);  // 20 divisions
            const CColumnLV2SegmentResult& base = *r.GetItem(20);
            EXPECT_EQ(base.m_dHeight, 0.0);
            EXPECT_DOUBLE_EQ(base.m_dY, 11.5);
            EXPECT_DOUBLE_EQ(base.m_dN, 5000.0);  // with the reaction 2000
            EXPECT_DOUBLE_EQ(r.GetItem(0)->m_dN, 3000.0);
            // A uniform column under a force at its top is most stressed at its base.
            for (int state : {kLevel2Cracking, kLevel2FirstYield, kLevel2Ultimate})
                EXPECT_EQ(r.m_states[static_cast<std::size_t>(state)].m_nGoverningPoint, 20);
            const auto& st = r.m_states;
            EXPECT_LT(st[kLevel2Cracking].m_dP, st[kLevel2FirstYield].m_dP);
            EXPECT_LT(st[kLevel2Cracking].m_dDelta, st[kLevel2FirstYield].m_dDelta);
            EXPECT_DOUBLE_EQ(st[kLevel2Yield].m_dP, st[kLevel2Ultimate].m_dP);
            EXPECT_DOUBLE_EQ(st[kLevel2Ultimate].m_dP, st[kLevel2Ultimate].m_dM / 11.5);
            EXPECT_EQ(r.m_bMcBelowMy, 1);
            // Across the bridge axis five bars resist on the tension face and the eight of the upper
            // and lower faces stand on its sides; counted with them the section reaches its ultimate
            // moment beyond its first yield in both directions.
            const auto& answers = base.m_answers;
            EXPECT_LE(answers[kLevel2FirstYield].m_dM, answers[kLevel2Ultimate].m_dM);
            EXPECT_EQ(r.m_bMyBelowMu, 1);
            EXPECT_LT(st[kLevel2FirstYield].m_dDelta, st[kLevel2Yield].m_dDelta);
            EXPECT_LT(st[kLevel2Yield].m_dDelta, st[kLevel2Ultimate].m_dDelta);
            EXPECT_GT(r.m_ps0.m_dPs, r.m_ps.m_dPs);
            EXPECT_GE(r.m_dMua, 1.0);
            EXPECT_DOUBLE_EQ(r.m_dD, a == 0 ? 1.5 : 1.2);
            EXPECT_EQ(r.m_nMotionType, t);
            EXPECT_EQ(r.m_bOverallOk, r.m_bCapacityOk != 0 && r.m_bResidualOk != 0 ? 1 : 0);
        }
    }
    // No warning of an ultimate moment below the first yield, and no message box.
    int warnings = 0;
    for (std::size_t i = 0; i < column.m_eqBasic.GetMessageCount(); ++i)
        warnings += column.m_eqBasic.GetMessage(static_cast<std::ptrdiff_t>(i))->find("Ｍy0＞Ｍu となります。") != std::string::npos;
    EXPECT_EQ(warnings, 0);
    EXPECT_TRUE(messages.Shown().empty());
}

// Editions before 3 know type I alone and name the first-yield state "降伏時"; the period is computed.
TEST_F(ColumnLevel2Run, OlderEditionsCheckTypeIOnly) {
    g_CodeEdition = 2;
    column.m_eqBasic.m_nEccentricMoment = 2;
    loads.caseMoment = 300.0;  // an eccentric moment along the column: its δ0
    ASSERT_EQ(Run(), 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"橋軸方向 : 起点方向", "橋軸方向 : 終点方向", "橋軸直角方向 : 左方向",
                                               "橋軸直角方向 : 右方向"}));
    EXPECT_EQ(PresentCount(), 4);
    for (int a = 0; a < 2; ++a) {
        const CColumnLevel2Result& r = *column.GetLevel2Result(a, 0, 0);
        EXPECT_EQ(r.m_bEccentricPresent, 1);
        EXPECT_GT(r.m_dDelta0, 0.0);
        EXPECT_GT(column.GetLevel2Direction(a)->m_dT[0], 0.0);
        EXPECT_EQ(r.m_states[kLevel2Yield].m_dDelta, 0.0);
        // On side 1 the same moment counts against the other face: it is reversed.
        EXPECT_LT(column.GetLevel2Result(a, 1, 0)->m_dDelta0, 0.0);
    }
}

// Results the user did not ask for are skipped and stay empty.
TEST_F(ColumnLevel2Run, OnlyRequestedResults) {
    for (int s = 0; s < 2; ++s)
        for (int t = 0; t < 2; ++t) column.GetLevel2Result(1, s, t)->m_bRequested = 0;
    column.GetLevel2Result(0, 1, 1)->m_bRequested = 0;
    ASSERT_EQ(Run(), 1);
    EXPECT_EQ(texts.size(), 3u);
    EXPECT_EQ(PresentCount(), 3);
    EXPECT_EQ(column.GetLevel2Result(0, 1, 1)->m_bPresent, 0);
}

// A cancel takes effect at the next point: the run returns 0 and no result stays computed.
TEST_F(ColumnLevel2Run, CancelResetsEveryResult) {
    EXPECT_EQ(Run(3), 0);
    EXPECT_EQ(texts.size(), 3u);
    EXPECT_EQ(PresentCount(), 0);
    EXPECT_EQ(column.IsLevel2Done(), 0);
    EXPECT_EQ(check.FailedCase(), "");
    EXPECT_EQ(column.GetLevel2Result(0, 0, 0)->GetItemCount(), 0u);
}

// A failing result ends the run with 0 and leaves nothing computed, even the results finished
// before it; the run names the result that failed.
TEST_F(ColumnLevel2Run, FailedResultFailsTheRun) {
    column.GetLevel2Result(0, 0, 0)->m_bRequested = 0;
    column.m_eqBasic.m_nDivisions = 20;
    // The perpendicular direction has no confining ties: its concrete model cannot be built.
    column.ClearLevel2Ties(1);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(check.FailedCase(), "橋軸直角方向");
    EXPECT_EQ(PresentCount(), 0);
    EXPECT_EQ(column.IsLevel2Done(), 0);
    EXPECT_EQ(texts.size(), 3u);  // the three results of the bridge axis were computed before
}

TEST_F(ColumnLevel2Run, FailingStepNamesItsResult) {
    column.m_eqBasic.m_nDivisions = 0;  // no points can be laid out
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(check.FailedCase(), "橋軸方向 : 起点方向 : ﾀｲﾌﾟⅠ");
    EXPECT_EQ(PresentCount(), 0);
}

// A reference case beyond the direction's cases stops the run with its message.
TEST_F(ColumnLevel2Run, ReferenceCaseBeyondTheCases) {
    column.m_superWeight[0].m_nDeadLoadCase = 3;  // the fourth of three
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, std::string(kLevel2CaseBeyondCases) + "\n橋軸方向 : 3 ｹｰｽ , 参照する荷重ｹｰｽ番号=4");
    EXPECT_EQ(check.FailedCase(), "橋軸方向");
    EXPECT_TRUE(texts.empty());
}

// Without a usable material the run stops before any worker starts.
TEST_F(ColumnLevel2Run, MaterialNotPrepared) {
    column.m_member.m_material.m_dDesignStrength = 0.0;
    column.m_eqBasic.AddMessage("an old message");
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(column.m_eqBasic.GetMessageCount(), 0u);
}

}  // namespace column_level2_run_test
}  // namespace pier::calc
