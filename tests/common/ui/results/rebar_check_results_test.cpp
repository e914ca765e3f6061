// What the stress and yield-moment result dialogs of the rebar decision show: signs, red boxes and
// the verdict line, worked by hand from the values given (an equal value passes, a greater one fails).

#include "common/ui/results/rebar_check_results.h"

#include <gtest/gtest.h>

namespace {

// σc 8 of 8 (equal: passes), σs 150 of 180, σs' given per case, σsa' 40 and σsa 60.
StressResultValues Stresses(double sigmaSC) {
    StressResultValues v;
    v.m_nGoverningCase = 0;
    v.m_dSigmaC = 8.0;
    v.m_dSigmaCa = 8.0;
    v.m_dSigmaS = 150.0;
    v.m_dSigmaSa = 180.0;
    v.m_dSigmaSC = sigmaSC;
    v.m_dSigmaSaC = 40.0;
    return v;
}

TEST(StressResultDialog, AnEqualStressPassesAndCompressionBarsInTensionTakeTheTensionAllowable) {
    StressResultValues v = Stresses(50.0);
    v.m_dSigmaSa = 60.0;
    v.m_dSigmaS = 55.0;
    // +50 is tension: held to σsa 60 and passes; −50 is compression: held to σsa' 40 and fails.
    const StressResultTexts tension = JudgeStressResult(v, 1);
    EXPECT_EQ(tension.markC, "<");
    EXPECT_FALSE(tension.sigmaCFailing);
    EXPECT_EQ(tension.markSC, "<");
    EXPECT_FALSE(tension.sigmaSCFailing);
    EXPECT_EQ(tension.sigmaSaC, "60.000") << "the allowable it was held to";
    EXPECT_EQ(tension.sigmaSC, "50.000");
    EXPECT_EQ(tension.summary, "全て満足します");
    EXPECT_FALSE(tension.summaryFailing);

    v.m_dSigmaSC = -50.0;
    const StressResultTexts compression = JudgeStressResult(v, 0);
    EXPECT_EQ(compression.markSC, ">");
    EXPECT_TRUE(compression.sigmaSCFailing);
    EXPECT_EQ(compression.sigmaSC, "-50.00");
    EXPECT_EQ(compression.sigmaSaC, "40.00");
    EXPECT_EQ(compression.summary, "σsa'を満足しません");
    EXPECT_TRUE(compression.summaryFailing);
}

TEST(StressResultDialog, TheVerdictListsTheExceededAllowablesInOrder) {
    const struct {
        double sigmaC, sigmaS, sigmaSC;
        int ignored;
        const char* summary;
        bool rowShown;
    } cases[] = {
        {8.01, 150.0, -30.0, 0, "σcaを満足しません", true},
        {9.0, 181.0, -41.0, 0, "σcaとσsaとσsa'を満足しません", true},
        {7.0, 181.0, -41.0, 1, "σsaを満足しません", false},  // σs' ignored: neither judged nor named
        {7.0, 150.0, -41.0, 1, "全て満足します", false},
    };
    for (const auto& c : cases) {
        StressResultValues v = Stresses(c.sigmaSC);
        v.m_dSigmaC = c.sigmaC;
        v.m_dSigmaS = c.sigmaS;
        v.m_nCompressionIgnored = c.ignored;
        const StressResultTexts t = JudgeStressResult(v, 1);
        EXPECT_EQ(t.summary, c.summary);
        EXPECT_EQ(t.compressionRowShown, c.rowShown);
        EXPECT_EQ(t.note, c.rowShown ? "※σc は圧縮を＋, σs/σs' は引張を＋とします。" : "※σc は圧縮を＋, σs は引張を＋とします。");
        if (!c.rowShown) {
            EXPECT_FALSE(t.sigmaSCFailing);
        }
    }
    StressResultValues none = Stresses(-10.0);
    none.m_nGoverningCase = -1;
    EXPECT_EQ(JudgeStressResult(none, 1).summary, "全て満足します(計算対象作用力はありません)");
}

TEST(StressResultDialog, TheRequiredRebarModeJudgesTheAmountAndStillMarksTheStresses) {
    StressResultValues v = Stresses(-10.0);
    v.m_dSigmaS = 200.0;  // above σsa 180
    v.m_nRequiredRebarMode = 1;
    v.m_nRebarSufficient = 1;
    const StressResultTexts enough = JudgeStressResult(v, 1);
    EXPECT_EQ(enough.summary, "(使用鉄筋量>=必要鉄筋量)を満足します(参考:応力度照査)");
    EXPECT_FALSE(enough.summaryFailing);
    EXPECT_TRUE(enough.sigmaSFailing);
    EXPECT_EQ(enough.markS, ">");

    v.m_nRebarSufficient = 0;
    const StressResultTexts shortOf = JudgeStressResult(v, 1);
    EXPECT_EQ(shortOf.summary, "(使用鉄筋量>=必要鉄筋量)を満足しません(参考:応力度照査)");
    EXPECT_TRUE(shortOf.summaryFailing);
}

// A failure besides the stresses is named in both modes of dialog 140.
TEST(StressResultDialog, AFailureBesidesTheStressesIsNamedInTheVerdict) {
    StressResultValues v = Stresses(-10.0);
    v.m_strFailedBesides = "最小鉄筋量";
    const StressResultTexts stresses = JudgeStressResult(v, 1);
    EXPECT_EQ(stresses.summary, "最小鉄筋量を満足しません");
    EXPECT_TRUE(stresses.summaryFailing);
    v.m_nRequiredRebarMode = 1;
    v.m_nRebarSufficient = 1;
    const StressResultTexts enough = JudgeStressResult(v, 1);
    EXPECT_EQ(enough.summary, "最小鉄筋量を満足しません(参考:応力度照査)");
    EXPECT_TRUE(enough.summaryFailing);
    v.m_nRebarSufficient = 0;
    EXPECT_EQ(JudgeStressResult(v, 1).summary, "(使用鉄筋量>=必要鉄筋量)と最小鉄筋量を満足しません(参考:応力度照査)");
}

TEST(YieldMomentDialog, MdAgainstMyAndAsAgainstHalfTheBalancedRebar) {
    const struct {
        int governing;
        double md, my, as, halfAsb;
        const char* signMd;
        const char* signAs;
        const char* verdict;
        bool myRed, asbRed;
    } cases[] = {
        {0, 100.0, 100.0, 50.0, 50.0, "<", "<", "全て満足します", false, false},
        {0, 100.5, 100.0, 50.0, 60.0, ">", "<", "Ｍyを満足しません", true, false},
        {2, 120.0, 100.0, 70.0, 60.0, ">", ">", "Ｍyと1/2･Ａsbを満足しません", true, true},
        {1, 90.0, 100.0, 70.0, 60.0, "<", ">", "1/2･Ａsbを満足しません", false, true},
        // No acting force: the sign still shows, but nothing fails.
        {-1, 90.0, 100.0, 70.0, 60.0, "<", ">", "全て満足します(計算対象作用力はありません)", false, false},
    };
    for (const auto& c : cases) {
        YieldMomentValues v;
        v.m_nGoverningCase = c.governing;
        v.m_dMd = c.md;
        v.m_dMy = c.my;
        v.m_dAs = c.as;
        v.m_dHalfAsb = c.halfAsb;
        const YieldMomentTexts t = JudgeYieldMoment(v, 1);
        EXPECT_EQ(t.signMd, c.signMd);
        EXPECT_EQ(t.signAs, c.signAs);
        EXPECT_EQ(t.verdict, c.verdict);
        EXPECT_EQ(t.myFailing, c.myRed);
        EXPECT_EQ(t.halfAsbFailing, c.asbRed);
        EXPECT_EQ(t.verdictFailing, c.myRed || c.asbRed);
    }
    YieldMomentValues v;
    v.m_dMd = 1234.5678;
    v.m_dAs = 12.3456;
    const YieldMomentTexts gravitational = JudgeYieldMoment(v, 0);
    EXPECT_EQ(gravitational.md, "1234.57");
    EXPECT_EQ(gravitational.as, "12.346");
    const YieldMomentTexts si = JudgeYieldMoment(v, 1);
    EXPECT_EQ(si.md, "1234.6");
    EXPECT_EQ(si.as, "12.3");
}

}  // namespace
