// The direct-foundation checks in the step direction, against values worked by hand. The footing is
// 10 m long along the bridge axis (the step direction) and 8 m wide; its underside rises 1 m over a
// riser 1 m long and stays raised over a tread 3 m long at the step end, so the lowest face is
// 10 − 1 − 3 = 6 m long. The step lies at the start end (s = +1) or, mirrored, at the far end (s = −1).
//
// With V = 10000 kN, H = 1500 kN and M = s·8000 kN·m (the resultant toward the lowest face):
//   e = 0.8, X = 3·(5 − 0.8) = 12.6 > B: q1 = 10000/80 + 6·8000/800 = 185, q2 = 125 − 60 = 65,
//   q(p) = 185 − 12·p at p metres from the toe.
// Sliding with tan φB = 0.6 and no adhesion, Hu = 0.6·Vs and Fs = Hu/1500:
//   0 全幅:       bs = 10: q(10) = 65, Vs = 8·(65 + 185)·10/2 = 10000, Hu 6000, Fs 4.0
//   1 荷重傾斜:   α = 15° + 45° − atan(0.15) = 0.898308 rad, g = 1/tan α = 0.796, bs = 9.204:
//                 q(9.204) = 74.552 → 74.6, Vs = 8·(74.6 + 185)·9.204/2 = 9557.4, Hu 5734.4, Fs 3.82293
//   2 最下面幅:   bs = 6: q(6) = 113, Vs = 8·(113 + 185)·6/2 = 7152, Hu 4291.2, Fs 2.8608
//   3 水平面のみ: the lowest face 8·6·(185 + 113)/2 = 7152 and the tread from 7 to 10,
//                 8·3·(101 + 65)/2 = 1992: Vs = 9144, Hu 5486.4, Fs 3.6576

#include "common/calc/stability/case_result_numbers.h"
#include "pier/calc/pier_fixture.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

namespace pier::calc {
namespace {

class SteppedFooting : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { Shape(GetParam()); }

    // stepPosition 0: the step at the start end; 2: at the far end.
    void Shape(int stepPosition) {
        CTarvoBodyOption options;
        model.GetBodyOption(options);
        options.m_nStepPosition = stepPosition;
        model.SetBodyOption(options);
        namespace P = StepProfile;
        CTarvoFootingShape shape;
        shape.m_dWidth = 8.0;
        shape.m_dTop[P::H1] = 2.0;
        shape.m_dTop[P::B1] = 10.0;
        shape.m_dBottom[P::H1] = 1.0;
        shape.m_dBottom[P::S1] = 1.0;
        shape.m_dBottom[P::B1] = 3.0;
        model.SetFootingShape(shape);
        model.AddCalcCase(0, pier_calc_test::MakeCase(CaseInertiaDirection::None, 0.0, 0.0, 0.0));
        InitSafetyBasicInfo(model, 0);
    }
    double StepSign() const { return model.GetStepSign(0); }

    // A result of the step direction whose moment turns toward the lowest face (M·s > 0).
    CTarvoSafetyFoundResult& Result(double v, double h, double mTowardsTheLowestFace) {
        auto* result = dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(0, model.GetSafetyResultCount(0)));
        SafetyCaseRecord& r = result->m_caseRecord;
        r.m_dV = r.m_dSlidingV = v;
        r.m_dH = h;
        r.m_dM = r.m_dSlidingM = StepSign() * mTowardsTheLowestFace;
        r.m_dPermanentVAcross = v;
        result->m_checkRecord.m_dTheta = std::atan(std::fabs(h / v));
        return *result;
    }
    void Check(CTarvoSafetyFoundResult& result) {
        CheckDirectFoundationCase(model, 0, model.GetSafetyDirectInfo(), model.GetSafetyBasicInfo(0), result);
    }

    CTarvoPCalc model;
};

TEST_P(SteppedFooting, TheSummaryOfTheStepDirection) {
    EXPECT_DOUBLE_EQ(StepSign(), GetParam() == 0 ? 1.0 : -1.0);
    const CTarvoSafetyBasicInfo& summary = model.GetSafetyBasicInfo(0);
    EXPECT_DOUBLE_EQ(summary.m_dB, 10.0);
    EXPECT_DOUBLE_EQ(summary.m_dWidthAcross, 8.0);
    EXPECT_DOUBLE_EQ(summary.m_dStepHeight, 1.0);
    EXPECT_DOUBLE_EQ(summary.m_dLowestBaseWidth, 6.0);
}

// A mirrored footing slides as the original does, under every rule of the sliding width.
TEST_P(SteppedFooting, EverySlidingRuleGivesTheSameFactorWhicheverEndTheStepLiesAt) {
    const struct {
        int rule;
        double bs, vs, hu, fs;
    } rules[] = {
        {0, 10.0, 10000.0, 6000.0, 4.0},
        {1, 9.204, 9557.4, 5734.4, 5734.4 / 1500.0},
        {2, 6.0, 7152.0, 4291.2, 4291.2 / 1500.0},
        {3, 10.0, 9144.0, 5486.4, 5486.4 / 1500.0},
    };
    for (const auto& r : rules) {
        SCOPED_TRACE(r.rule);
        model.GetSafetyDirectInfo().m_nSlidingBaseWidth = r.rule;
        CTarvoSafetyFoundResult& result = Result(10000.0, 1500.0, 8000.0);
        Check(result);
        const DirectCheckRecord& check = result.m_checkRecord;
        EXPECT_DOUBLE_EQ(check.m_dX, 12.6);
        EXPECT_DOUBLE_EQ(check.m_dQ1, 185.0);
        EXPECT_DOUBLE_EQ(check.m_dQ2, 65.0);
        EXPECT_DOUBLE_EQ(check.m_dBs, r.bs);
        EXPECT_DOUBLE_EQ(check.m_dVDash, r.vs);
        EXPECT_DOUBLE_EQ(check.m_dHu, r.hu);
        EXPECT_NEAR(check.m_dSlidingFactor, r.fs, 1e-12);
    }
}

// A moment toward the raised tread: the whole base slides, carrying all of V (Fs = 6000/1500).
TEST_P(SteppedFooting, AMomentTowardTheTreadSlidesOnTheWholeBase) {
    for (int rule = 0; rule <= 3; ++rule) {
        SCOPED_TRACE(rule);
        model.GetSafetyDirectInfo().m_nSlidingBaseWidth = rule;
        CTarvoSafetyFoundResult& result = Result(10000.0, 1500.0, -8000.0);
        Check(result);
        EXPECT_DOUBLE_EQ(result.m_checkRecord.m_dBs, 10.0);
        EXPECT_DOUBLE_EQ(result.m_checkRecord.m_dVDash, 10000.0);
        EXPECT_DOUBLE_EQ(result.m_checkRecord.m_dSlidingFactor, 4.0);
    }
}

// The horizontal faces from the toe: the lowest face [0, 6] and the tread [7, 10]; the riser
// between carries nothing. The forces per face over the 8 m width:
//   trapezoid q1 185, q2 65 over B = 10 (X = 12.6): 7152 and 1992 as above;
//   triangle q1 = 250 over X = 8 (q(p) = 250·(8 − p)/8): 8·6·(250 + 62.5)/2 = 7500 on the lowest
//   face, the tread only from 7 to 8: 8·1·(31.3 + 0)/2 = 125.2 (q(7) = 31.25 → 31.3);
//   a tread beyond X (X = 6.5) carries nothing: 8·6·(250 + 19.2)/2 = 6460.8 (q(6) = 19.23 → 19.2).
TEST_P(SteppedFooting, TheGroundReactionOnTheHorizontalFaces) {
    double start = -1.0, width = -1.0;
    EXPECT_EQ(GetHorizontalFace(model, 0, &start, &width), 2);
    EXPECT_DOUBLE_EQ(start, 0.0);
    EXPECT_DOUBLE_EQ(width, 6.0);
    GetHorizontalFace(model, 1, &start, &width);
    EXPECT_DOUBLE_EQ(start, 7.0);
    EXPECT_DOUBLE_EQ(width, 3.0);

    const struct {
        double x, q1, q2, lowest, tread;
    } cases[] = {
        {12.6, 185.0, 65.0, 7152.0, 1992.0},
        {8.0, 250.0, 0.0, 7500.0, 125.2},
        {6.5, 250.0, 0.0, 6460.8, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(GroundReactionOnFace(c.x, c.q1, c.q2, 10.0, 8.0, 0.0, 6.0), c.lowest);
        EXPECT_DOUBLE_EQ(GroundReactionOnFace(c.x, c.q1, c.q2, 10.0, 8.0, 7.0, 3.0), c.tread);
        DirectCheckRecord check;
        check.m_dX = c.x;
        check.m_dQ1 = c.q1;
        check.m_dQ2 = c.q2;
        EXPECT_DOUBLE_EQ(CalcHorizontalFaceForce(model, check, 10.0, 8.0), c.lowest + c.tread);
    }
}

// The cut rock face under the step: the riser's foot at x = 6 (1 m high over 1 m), the tread loaded
// up to its end (X = 12.6 > 10). Of the planes from the foot, between the one through the riser's
// top edge (β1 = 45°) and the one to the tread's end (β2 = atan(1/4)), the steepest has the largest
// shear stress: its horizontal extent 6 to 7 carries (113 + 101)/2·1 = 107 kN per metre, no rock
// wedge lies above it, and the horizontal force per metre is 1500/8 = 187.5:
//   τ = (107 + 187.5)·sin 45° = 208.2 over L = √2 = 1.414 (147.3 per metre of plane; the flattest
//   plane gives (356·0.2425 + 187.5·0.9701 + 30·0.2425)/4.123 = 66.8).
// The face holds when c·L/n ≥ τ: with n = 3, c = 100 gives 47.1 (no), c = 500 gives 235.7 (yes).
TEST_P(SteppedFooting, TheCutRockFaceUnderTheStep) {
    const double pi = 3.141592653589793;
    for (const auto& [c, allowable, ok] : {std::tuple{100.0, 47.1, 0}, std::tuple{500.0, 235.7, 1}}) {
        SCOPED_TRACE(c);
        CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
        direct.m_dC = c;
        direct.m_dBearingWeight = 20.0;
        CTarvoSafetyFoundResult& result = Result(10000.0, 1500.0, 8000.0);
        Check(result);
        EXPECT_EQ(CheckCutRockFaces(model, direct, model.GetSafetyBasicInfo(0), 3.0, 0, result), ok);
        const DirectCheckRecord& check = result.m_checkRecord;
        ASSERT_EQ(check.m_nStepFaceCount, 1);
        EXPECT_EQ(check.m_nGoverningFace, 0);
        EXPECT_EQ(check.m_bStepOK, ok);
        const StepFaceRecord& face = check.m_stepFaces[0];
        EXPECT_EQ(face.m_nStepLevel, 0);
        EXPECT_DOUBLE_EQ(face.m_dBeta1, pi / 4.0);
        EXPECT_DOUBLE_EQ(face.m_dBeta2, std::atan(0.25));
        EXPECT_DOUBLE_EQ(face.m_dQ1, 101.0);
        EXPECT_DOUBLE_EQ(face.m_dQ2, 65.0);
        EXPECT_DOUBLE_EQ(face.m_dHForce, 187.5);
        EXPECT_DOUBLE_EQ(face.m_dGamma, 20.0);
        EXPECT_DOUBLE_EQ(face.m_dBetaI, pi / 4.0);
        EXPECT_DOUBLE_EQ(face.m_dLi, 1.414);
        EXPECT_DOUBLE_EQ(face.m_dV, 107.0);
        EXPECT_DOUBLE_EQ(face.m_dTau1, 208.2);
        EXPECT_DOUBLE_EQ(face.m_dTau2, 0.0);
        EXPECT_DOUBLE_EQ(face.m_dTauSum, 208.2);
        EXPECT_DOUBLE_EQ(face.m_dTauA, allowable);
        EXPECT_EQ(face.m_bOK, ok);
    }
}

// A tread beyond the compressed zone (X = 6.5 ≤ 7) has no face to check; the check holds.
TEST_P(SteppedFooting, ATreadOutsideTheCompressedZoneHasNoFaceToCheck) {
    CTarvoSafetyFoundResult& result = Result(10000.0, 1500.0, 8000.0);
    Check(result);
    result.m_checkRecord.m_dX = 6.5;
    EXPECT_EQ(CheckCutRockFaces(model, model.GetSafetyDirectInfo(), model.GetSafetyBasicInfo(0), 3.0, 0, result), 1);
    EXPECT_EQ(result.m_checkRecord.m_nStepFaceCount, 0);
}

// A safety factor that is not a number (a damaged friction coefficient) or infinite fails the
// sliding check, as a ground reaction or an eccentricity that is not a number fails its own; and as
// such a result could be neither shown, printed nor saved, the calculation names the case once and
// keeps no result.
TEST_P(SteppedFooting, ASafetyFactorThatIsNotFiniteFailsTheSlidingCheck) {
    for (const double tanPhiB : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(tanPhiB);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scoped{messages};
        model.GetSafetyDirectInfo().m_dTanPhiB = tanPhiB;
        // One result, checked again with each coefficient (the check stops at the first case that fails so).
        if (model.GetSafetyResultCount(0) == 0) Result(10000.0, 1500.0, 8000.0);
        auto& result = *dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(0, 0));
        EXPECT_EQ(CheckDirectFoundation(model), 0);
        EXPECT_FALSE(std::isfinite(result.m_checkRecord.m_dSlidingFactor));
        EXPECT_EQ(result.m_checkRecord.m_bSlidingOK, 0);
        EXPECT_GE(model.GetSafetyBasicInfo(0).m_nFailedSliding, 1);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text,
                  stability_results::CaseResultNotNumberText("橋軸方向", 1, model.GetCalcCase(0, 0)->m_strName));
        EXPECT_EQ(model.IsCalcDone(CalcBit::Stability, 0), 0) << "a result holding a NaN was kept";
    }
}

INSTANTIATE_TEST_SUITE_P(StepAtEitherEnd, SteppedFooting, ::testing::Values(0, 2),
                         [](const auto& info) { return info.param == 0 ? "StepAtTheStart" : "StepAtTheEnd"; });

}  // namespace
}  // namespace pier::calc
