// What a stress-check page shows for a face: marks, summary, red values and the number format.

#include "common/rc/check/rc_stress_answer.h"
#include "common/ui/stress_check_judgement.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

// σc 5 of 8, σs 150 of 180, σs' −60 of 180: everything passes.
RcStressCheckPageValues Passing() {
    RcStressCheckPageValues v;
    // A case number of 0 or more keeps the "no acting forces" note out of the summary; the test
    // for that note sets -1.
    v.m_nGoverningCase = 2;
    v.m_dSigmaC = 5.0;
    v.m_dSigmaCa = 8.0;
    v.m_dSigmaS = 150.0;
    v.m_dSigmaSa = 180.0;
    // Compression is negative and is judged by magnitude: 60 against 180 passes.
    v.m_dSigmaSC = -60.0;
    v.m_dSigmaSaC = 180.0;
    return v;
}

// The order is concrete, tension bars, compression bars, and the braced rows below rely on it.
struct Flags {
    bool c, s, sc;
};

void ExpectFlags(const RcStressCheckTexts& t, Flags f) {
    EXPECT_EQ(t.sigmaCFailing, f.c);
    EXPECT_EQ(t.sigmaSFailing, f.s);
    EXPECT_EQ(t.sigmaSCFailing, f.sc);
    // The summary is expected to fail exactly when one of the three stresses does. This does not
    // hold once m_strFailedBesides is set, so the test using that field checks its flags itself.
    EXPECT_EQ(t.summaryFailing, f.c || f.s || f.sc);
    EXPECT_EQ(t.markC, f.c ? ">" : "<");
    EXPECT_EQ(t.markS, f.s ? ">" : "<");
    EXPECT_EQ(t.markSC, f.sc ? ">" : "<");
}

TEST(StressCheckJudgement, SummaryNamesTheFailingAllowablesInOrder) {
    struct Row {
        const char* what;
        double sigmaC, sigmaS, sigmaSC;
        Flags failing;
        const char* summary;
    };
    // The bound itself passes: 8.0 against 8.0, and -180.0 by its magnitude against 180.0. Failing
    // names are joined with と in the fixed order σca, σsa, σsa', with one を満足しません at the end.
    const Row rows[] = {
        {"all pass", 5.0, 150.0, -60.0, {false, false, false}, "全て満足します"},
        {"equal to the allowables passes", 8.0, 180.0, -180.0, {false, false, false}, "全て満足します"},
        {"concrete", 8.5, 150.0, -60.0, {true, false, false}, "σcaを満足しません"},
        {"tension bars alone", 5.0, 181.0, -60.0, {false, true, false}, "σsaを満足しません"},
        {"compression bars alone", 5.0, 150.0, -190.0, {false, false, true}, "σsa'を満足しません"},
        {"all three", 9.0, 200.0, -200.0, {true, true, true}, "σcaとσsaとσsa'を満足しません"},
        {"bars of both faces", 5.0, 200.0, -200.0, {false, true, true}, "σsaとσsa'を満足しません"},
    };
    for (const Row& row : rows) {
        RcStressCheckPageValues v = Passing();
        v.m_dSigmaC = row.sigmaC;
        v.m_dSigmaS = row.sigmaS;
        v.m_dSigmaSC = row.sigmaSC;
        const RcStressCheckTexts t = JudgeStressCheck(v, 1);
        SCOPED_TRACE(row.what);
        EXPECT_EQ(t.summary, row.summary);
        ExpectFlags(t, row.failing);
    }
}

// The member's own further check of the bars (the footing's minimum bars) joins the one verdict:
// stresses that pass do not make bars the run then fails "全て満足します".
TEST(StressCheckJudgement, AFailureBesidesTheStressesJoinsTheSummary) {
    struct Row {
        const char* what;
        double sigmaS;
        const char* besides;
        const char* summary;
    };
    // The extra name comes after the stresses: 181 exceeds 180, so σsa stands first and 最小鉄筋量
    // follows. An empty string adds nothing to the summary.
    const Row rows[] = {
        {"stresses pass, minimum bars fail", 150.0, "最小鉄筋量", "最小鉄筋量を満足しません"},
        {"both fail", 181.0, "最小鉄筋量", "σsaと最小鉄筋量を満足しません"},
        {"nothing besides", 150.0, "", "全て満足します"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RcStressCheckPageValues v = Passing();
        v.m_dSigmaS = row.sigmaS;
        v.m_strFailedBesides = row.besides;
        const RcStressCheckTexts t = JudgeStressCheck(v, 1);
        EXPECT_EQ(t.summary, row.summary);
        // The std::string makes this a comparison of text; two const char* would be compared by
        // address.
        EXPECT_EQ(t.summaryFailing, std::string(row.summary) != "全て満足します") << "the summary's colour";
        // In the first row the summary fails while 150 against 180 keeps the stress mark passing,
        // so the two flags must be judged separately.
        EXPECT_EQ(t.sigmaSFailing, row.sigmaS > 180.0) << "the stress keeps its own mark";
    }
}

TEST(StressCheckJudgement, CompressionBarsInTensionAreHeldToTheTensionAllowable) {
    RcStressCheckPageValues v = Passing();
    // A positive value means that these bars are in tension. A stress of 5 would pass either
    // allowable, so it is the shown 180.000 in place of their own 100.000 that proves which one
    // was taken.
    v.m_dSigmaSC = 5.0;
    v.m_dSigmaSa = 180.0;
    v.m_dSigmaSaC = 100.0;
    RcStressCheckTexts t = JudgeStressCheck(v, 1);
    EXPECT_EQ(t.sigmaSaC, "   180.000");
    EXPECT_EQ(t.sigmaSC, "     5.000");
    ExpectFlags(t, {false, false, false});

    // Back in compression, the bars' own allowable counts again. The magnitude 150 lies between
    // 140 and 180, so it fails only if 140 is the one used.
    v.m_dSigmaSC = -150.0;
    v.m_dSigmaSaC = 140.0;
    t = JudgeStressCheck(v, 1);
    EXPECT_EQ(t.sigmaSC, "  -150.000");  // shown with its sign
    EXPECT_EQ(t.sigmaSaC, "   140.000");
    EXPECT_EQ(t.summary, "σsa'を満足しません");
    ExpectFlags(t, {false, false, true});
}

TEST(StressCheckJudgement, WithoutAGoverningCaseTheSummarySaysSo) {
    RcStressCheckPageValues v = Passing();
    // The note on missing forces is added only to a passing summary. With σs raised to 200 against
    // 180 below, the failure is named and the note is left out.
    v.m_nGoverningCase = -1;
    EXPECT_EQ(JudgeStressCheck(v, 1).summary, "全て満足します(計算対象作用力はありません)");
    v.m_dSigmaS = 200.0;
    EXPECT_EQ(JudgeStressCheck(v, 1).summary, "σsaを満足しません");
}

TEST(StressCheckJudgement, NumbersInTheFormatOfTheUnitSystem) {
    const RcStressCheckPageValues v = Passing();
    // Unit system 1 gives three decimals and 0 gives two, both padded to ten characters, so the
    // leading spaces belong to the expected text. The numbers are not converted: 5.0 appears as
    // 5.000 and as 5.00.
    const RcStressCheckTexts si = JudgeStressCheck(v, 1);
    EXPECT_EQ(si.sigmaC, "     5.000");
    EXPECT_EQ(si.sigmaCa, "     8.000");
    EXPECT_EQ(si.sigmaS, "   150.000");
    const RcStressCheckTexts gravitational = JudgeStressCheck(v, 0);
    EXPECT_EQ(gravitational.sigmaC, "      5.00");
    EXPECT_EQ(gravitational.sigmaSa, "    180.00");
}

TEST(StressCheckJudgement, AStressThatIsNotANumberFails) {
    RcStressCheckPageValues v = Passing();
    // Every ordered comparison with a NaN is false, so a plain "stress greater than allowable"
    // test would let this value pass.
    v.m_dSigmaS = std::nan("");
    const RcStressCheckTexts t = JudgeStressCheck(v, 1);
    EXPECT_TRUE(t.sigmaSFailing);
    EXPECT_EQ(t.summary, "σsaを満足しません");
}

// A stress or an allowable that is not a finite number (a failed or overflowing solution) fails,
// whichever of the three checks it belongs to; finite values on either side of the allowable keep
// their ordinary judgement.
TEST(StressCheckJudgement, AStressOrAllowableThatIsNotFiniteFails) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing and convert
        // to it.
        void (*set)(RcStressCheckPageValues&, double);
        double value;
        Flags failing;
        const char* summary;
    };
    const auto sigmaC = [](RcStressCheckPageValues& v, double x) { v.m_dSigmaC = x; };
    const auto sigmaCa = [](RcStressCheckPageValues& v, double x) { v.m_dSigmaCa = x; };
    const auto sigmaS = [](RcStressCheckPageValues& v, double x) { v.m_dSigmaS = x; };
    const auto sigmaSa = [](RcStressCheckPageValues& v, double x) { v.m_dSigmaSa = x; };
    const auto sigmaSC = [](RcStressCheckPageValues& v, double x) { v.m_dSigmaSC = x; };
    const auto sigmaSaC = [](RcStressCheckPageValues& v, double x) { v.m_dSigmaSaC = x; };
    // The first row shows that σc is compared with its sign: -1.0e300 lies below 8, though its
    // magnitude would fail. The infinite rows include those an ordinary comparison would pass,
    // such as σc at -inf or 5 against σca at +inf. A bad σsa marks only the tension bars, because
    // σs' stays at -60 and is held to its own allowable.
    const Row rows[] = {
        {"σc finite below σca", sigmaC, -1.0e300, {false, false, false}, "全て満足します"},
        {"σc not a number", sigmaC, nan, {true, false, false}, "σcaを満足しません"},
        {"σc +inf", sigmaC, inf, {true, false, false}, "σcaを満足しません"},
        {"σc -inf", sigmaC, -inf, {true, false, false}, "σcaを満足しません"},
        {"σca not a number", sigmaCa, nan, {true, false, false}, "σcaを満足しません"},
        {"σca +inf", sigmaCa, inf, {true, false, false}, "σcaを満足しません"},
        {"σca -inf", sigmaCa, -inf, {true, false, false}, "σcaを満足しません"},
        {"σs +inf", sigmaS, inf, {false, true, false}, "σsaを満足しません"},
        {"σs -inf", sigmaS, -inf, {false, true, false}, "σsaを満足しません"},
        {"σsa not a number", sigmaSa, nan, {false, true, false}, "σsaを満足しません"},
        {"σsa +inf", sigmaSa, inf, {false, true, false}, "σsaを満足しません"},
        {"σsa -inf", sigmaSa, -inf, {false, true, false}, "σsaを満足しません"},
        {"σs' not a number", sigmaSC, nan, {false, false, true}, "σsa'を満足しません"},
        {"σs' +inf (in tension)", sigmaSC, inf, {false, false, true}, "σsa'を満足しません"},
        {"σs' -inf (in compression)", sigmaSC, -inf, {false, false, true}, "σsa'を満足しません"},
        {"σsa' not a number", sigmaSaC, nan, {false, false, true}, "σsa'を満足しません"},
        {"σsa' +inf", sigmaSaC, inf, {false, false, true}, "σsa'を満足しません"},
        {"σsa' -inf", sigmaSaC, -inf, {false, false, true}, "σsa'を満足しません"},
    };
    for (const Row& row : rows) {
        // Each row starts again from passing values, so the one replaced value is the sole cause
        // of a failure.
        RcStressCheckPageValues v = Passing();
        row.set(v, row.value);
        SCOPED_TRACE(row.what);
        // The unit system may change only how numbers are written, so the verdict and marks must
        // agree for both.
        for (int unitSystem : {0, 1}) {
            const RcStressCheckTexts t = JudgeStressCheck(v, unitSystem);
            EXPECT_EQ(t.summary, row.summary);
            ExpectFlags(t, row.failing);
        }
    }
}

TEST(StressCheckJudgement, ValuesComeFromTheFaceAnswer) {
    CRcStressAnswerInfo answer;
    // Six different values make a swapped pair visible, for example σsa read into σs'. The
    // governing case is not taken from the answer but passed as the second argument.
    answer.m_dSigmaC = 1.0;
    answer.m_dSigmaCa = 2.0;
    answer.m_dSigmaS = 3.0;
    answer.m_dSigmaSa = 4.0;
    answer.m_dSigmaSC = 5.0;
    answer.m_dSigmaSaC = 6.0;
    RcStressCheckPageValues v;
    v.FromAnswer(answer, 7);
    EXPECT_EQ(v.m_nGoverningCase, 7);
    // The parentheses around each array are needed because the commas inside braces would
    // otherwise split the macro's arguments.
    EXPECT_EQ((std::array<double, 6>{v.m_dSigmaC, v.m_dSigmaCa, v.m_dSigmaS, v.m_dSigmaSa, v.m_dSigmaSC,
                                     v.m_dSigmaSaC}),
              (std::array<double, 6>{1.0, 2.0, 3.0, 4.0, 5.0, 6.0}));
}

}  // namespace
