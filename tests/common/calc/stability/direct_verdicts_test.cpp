// The verdicts of a direct-foundation case against its situation's allowable values, as both
// programs give them. Worked by hand on a base B = 5.0 with qa 300, Fs 1.5, divisor 6, Fq 3:
//   e allowed = 5.0 / 6 = 0.8333… → 0.833; Hu / Fs = 900 / 1.5 = 600;
//   Qa = Ru' / Fq = 3000 / 3 = 1000.

#include "common/calc/stability/direct_verdicts.h"
#include "common/model/stability/safety_allow_records.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_check_records.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// One row: the check's inputs e, Fs and q1 with the flag for a computed reaction, then the
// expected verdicts. The verdicts are ints of 0 or 1, so the failure count each row expects is
// simply 1 − verdict.
struct VerdictCase {
    const char* what;
    double e;
    double fs;
    double q1;
    bool reactionComputed;
    int eccentricityOk;
    int slidingOk;
    int reactionOk;
};

// Kept apart from the gtest fixture so that the table loops can build a fresh one for each row.
// The judging functions add to the failure counters in the summary, so rows sharing one setup
// would see the failures of earlier rows.
struct VerdictSetup {
    VerdictSetup() {
        summary.m_dB = 5.0;
        summary.m_nFailedEccentricity = summary.m_nFailedSliding = summary.m_nFailedReaction = 0;
        summary.m_nFailedBearing = 0;
        check.m_dHu = 900.0;
    }
    // In order: qa 300, Fs 1.5, eccentricity divisor 6, Fq 3. No expectation here rests on the
    // last value, 1.2.
    CTarvoSafetyDirectAllow allow{300.0, 1.5, 6.0, 3.0, 1.2};
    CTarvoSafetyBasicInfo summary;
    DirectCheckRecord check;
};

struct DirectVerdicts : ::testing::Test, VerdictSetup {};

TEST_F(DirectVerdicts, EachCheckPassesUpToItsAllowableValueAndCountsItsFailures) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each row moves one input away from the passing first row, so a wrong verdict points to one
    // comparison. NaN compares false with everything: sliding has to be accepted on "Fs reaches
    // the allowable", since rejecting on "Fs is below it" would let NaN pass. In the last row q1 =
    // 0 lies under qa = 300, so only the missing reaction can make that verdict fail.
    const VerdictCase cases[] = {
        {"all within", 0.5, 2.0, 250.0, true, 1, 1, 1},
        {"e at the allowed 0.833", 0.833, 2.0, 250.0, true, 1, 1, 1},
        {"e just beyond the allowed 0.833", 0.834, 2.0, 250.0, true, 0, 1, 1},
        {"Fs equal to the allowable 1.5", 0.5, 1.5, 250.0, true, 1, 1, 1},
        {"Fs below the allowable 1.5", 0.5, 1.49, 250.0, true, 1, 0, 1},
        {"Fs not a number", 0.5, nan, 250.0, true, 1, 0, 1},
        {"q1 equal to qa", 0.5, 2.0, 300.0, true, 1, 1, 1},
        {"q1 above qa", 0.5, 2.0, 300.1, true, 1, 1, 0},
        {"no ground reaction computed", 0.5, 2.0, 0.0, false, 1, 1, 0},
    };
    for (const VerdictCase& c : cases) {
        VerdictSetup fixture;
        fixture.check.m_dE = c.e;
        fixture.check.m_dSlidingFactor = c.fs;
        fixture.check.m_dQ1 = c.q1;
        fixture.check.m_bReactionComputed = c.reactionComputed ? 1 : 0;
        // The return value tells whether there was a reaction to judge, not whether the checks
        // passed: with q1 = 300.1 it is true although the reaction verdict is 0.
        const bool computed = stability_verdicts::JudgeDirectCase(fixture.allow, fixture.summary, fixture.check);
        const std::string what = c.what;
        EXPECT_EQ(computed, c.reactionComputed) << what;
        EXPECT_DOUBLE_EQ(fixture.check.m_dEAllow, 0.833) << what << ": B / divisor = 5.0 / 6";
        // Hu / Fs uses the allowable Fs, not the case's own factor, so it stays 600 even in the
        // row where the factor is NaN.
        EXPECT_DOUBLE_EQ(fixture.check.m_dHuOverFs, 600.0) << what << ": Hu / Fs = 900 / 1.5";
        EXPECT_EQ(fixture.check.m_bEccentricityOK, c.eccentricityOk) << what << ": eccentricity verdict";
        EXPECT_EQ(fixture.check.m_bSlidingOK, c.slidingOk) << what << ": sliding verdict";
        EXPECT_EQ(fixture.check.m_bReactionOK, c.reactionOk) << what << ": ground-reaction verdict";
        EXPECT_EQ(fixture.summary.m_nFailedEccentricity, 1 - c.eccentricityOk) << what << ": eccentricity failures";
        EXPECT_EQ(fixture.summary.m_nFailedSliding, 1 - c.slidingOk) << what << ": sliding failures";
        EXPECT_EQ(fixture.summary.m_nFailedReaction, 1 - c.reactionOk) << what << ": ground-reaction failures";
    }
}

// An allowance that prints as asterisks ("B / 0.0 = ********** m ･･･ OK" with a divisor of 1e-300,
// "Qa = ********** ･･･ OK" with qa 1e300) is never OK, and the case is named as not judgeable.
TEST_F(DirectVerdicts, NoVerdictIsOkBesideAnAllowanceThatPrintsAsAsterisks) {
    // Each row spoils one allowance and expects only its own verdict to fail. By size alone e =
    // 0.5 would pass against 5e300 and q1 = 250 against 1e300, so those two failures come from the
    // printing rule. A factor of 2.0 is below 1e300 in any case.
    const struct {
        const char* what;
        void (*set)(CTarvoSafetyDirectAllow&);
        int eccentricityOk, slidingOk, reactionOk;
    } rows[] = {
        {"divisor 1e-300: ea = 5.0 / 1e-300", [](CTarvoSafetyDirectAllow& a) { a.m_dEccentricityDivisor = 1e-300; }, 0, 1, 1},
        {"qa 1e300", [](CTarvoSafetyDirectAllow& a) { a.m_dQa = 1e300; }, 1, 1, 0},
        {"Fs 1e300", [](CTarvoSafetyDirectAllow& a) { a.m_dFs = 1e300; }, 1, 0, 1},
    };
    for (const auto& row : rows) {
        VerdictSetup fixture;
        row.set(fixture.allow);
        fixture.check.m_dE = 0.5;
        fixture.check.m_dSlidingFactor = 2.0;
        fixture.check.m_dQ1 = 250.0;
        fixture.check.m_bReactionComputed = 1;
        stability_verdicts::JudgeDirectCase(fixture.allow, fixture.summary, fixture.check);
        EXPECT_EQ(fixture.check.m_bEccentricityOK, row.eccentricityOk) << row.what << ": eccentricity verdict";
        EXPECT_EQ(fixture.check.m_bSlidingOK, row.slidingOk) << row.what << ": sliding verdict";
        EXPECT_EQ(fixture.check.m_bReactionOK, row.reactionOk) << row.what << ": ground-reaction verdict";
        // The last argument is false where only JudgeDirectCase has run, and true below, once
        // JudgeBearingCapacity has filled in Qa.
        EXPECT_FALSE(stability_verdicts::VerdictsShown(fixture.allow, fixture.check, false))
            << row.what << ": a case judged beside asterisks";
    }
    // Fq 1e-300: Qa = 3000 / 1e-300 prints as asterisks and carries nothing.
    check.m_dRuDash = 3000.0;
    // 3000 / 1e-300 = 3e303 is still a finite double and far above V = 1000, so neither an
    // overflow test nor the plain comparison would refuse it.
    allow.m_dFq = 1e-300;
    stability_verdicts::JudgeBearingCapacity(allow, 1000.0, summary, check);
    EXPECT_EQ(check.m_bBearingOK, 0) << "V judged carried by a Qa that prints as asterisks";
    EXPECT_FALSE(stability_verdicts::VerdictsShown(allow, check, true));
    // The values of the fixture print: the case is judged.
    VerdictSetup within;
    // The counterpart to the rows above: with ordinary allowances the same inputs must count as
    // shown, or a VerdictsShown that was false for everything would go unnoticed.
    within.check.m_dE = 0.5;
    within.check.m_dSlidingFactor = 2.0;
    within.check.m_dQ1 = 250.0;
    within.check.m_bReactionComputed = 1;
    stability_verdicts::JudgeDirectCase(within.allow, within.summary, within.check);
    EXPECT_TRUE(stability_verdicts::VerdictsShown(within.allow, within.check, false));
    // The expected text names the direction at right angles to the bridge axis and the number 3,
    // then says that no verdict is possible because a check or allowable value exceeds the
    // printable range.
    EXPECT_EQ(stability_verdicts::UnprintableVerdictText(1, 2),
              "橋軸直角方向 : 3 ｹｰｽ\n照査値または許容値が印刷できる範囲を超えるため判定できません");
}

TEST_F(DirectVerdicts, TheBearingCapacityCarriesVUpToRuDashOverFq) {
    check.m_dRuDash = 3000.0;
    stability_verdicts::JudgeBearingCapacity(allow, 1000.0, summary, check);
    EXPECT_DOUBLE_EQ(check.m_dQa, 1000.0) << "Qa = Ru' / Fq = 3000 / 3";
    EXPECT_EQ(check.m_bBearingOK, 1) << "V equal to Qa is carried";
    EXPECT_EQ(summary.m_nFailedBearing, 0);
    // The same check and summary go in again, so the second call must overwrite the earlier OK,
    // and the count goes from 0 to 1.
    stability_verdicts::JudgeBearingCapacity(allow, 1000.5, summary, check);
    EXPECT_EQ(check.m_bBearingOK, 0) << "V above Qa is not carried";
    EXPECT_EQ(summary.m_nFailedBearing, 1) << "the failure is counted once";
}

TEST_F(DirectVerdicts, AnAllowableValueThatIsNotPositiveAdmitsNothing) {
    allow = CTarvoSafetyDirectAllow{300.0, 0.0, 0.0, 0.0, 1.2};
    // Small enough to pass the usual limit of 0.833, so the failure below comes from the allowed
    // eccentricity of 0.
    check.m_dE = 0.1;
    check.m_dSlidingFactor = 2.0;
    check.m_dQ1 = 100.0;
    check.m_bReactionComputed = 1;
    check.m_dRuDash = 3000.0;
    stability_verdicts::JudgeDirectCase(allow, summary, check);
    stability_verdicts::JudgeBearingCapacity(allow, 10.0, summary, check);
    EXPECT_EQ(check.m_dEAllow, 0.0) << "a divisor of 0 allows no eccentricity";
    EXPECT_EQ(check.m_bEccentricityOK, 0);
    // A floating-point 900 / 0 would give infinity without any error; the stored 0 shows that the
    // division was skipped.
    EXPECT_EQ(check.m_dHuOverFs, 0.0) << "Hu / Fs with Fs 0 is not divided";
    EXPECT_EQ(check.m_dQa, 0.0) << "Ru' / Fq with Fq 0 is not divided";
    EXPECT_EQ(check.m_bBearingOK, 0);
}

}  // namespace
