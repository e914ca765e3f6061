// The checks of the abutment's direct foundation on the small abutment of the calculation tests
// (footing 6.0 along the step toward the start, 7.0 across, one step 0.5 high with the lowest face
// 4.5 long), against the values worked by hand in tools/abutment_calc/direct_foundation.py.

#include "abutment/calc/stability/direct_foundation_checks.h"
#include "abutment/calc/earth/case_queries.h"

#include "abutment/calc/support/small_abutments.h"
#include "common/calc/stability/case_result_numbers.h"
#include "common/model/globals.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_check_records.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace abutment::calc {
namespace {

using test::AddDirectCase;
using test::DirectCaseForces;

// Runs the direct foundation check on worked cases and compares eccentricity, ground reaction,
// sliding, bearing capacity and stepped face with hand values. Most tests add cases to the
// fixture's model, call CheckDirectFoundation, then read the case's check record, the summary of
// its direction (0 along the step, 1 across), the calculation bits and the recorded messages.
// Others call a single stage and fill its inputs themselves. The calculation rounds as it goes,
// lengths to three decimals and pressures and forces to one, and later stages take the rounded
// numbers, so unrounded arithmetic can miss an expected value in its last digit.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// V 4200, H 900, M 2100 in the step direction (s·M >= 0), the dead load across centred.
DirectCaseForces StepCase() {
    DirectCaseForces f;
    // On B 6.0 and L 7.0 this gives e = 2100/4200 = 0.5, inside B/6 = 1.0, and a mean pressure of
    // 4200/42 = 100, so the whole base stays in contact.
    f.v = 4200.0;
    f.h = 900.0;
    f.m = 2100.0;
    f.vdp = 4200.0;
    return f;
}

// V 4200, H 900, M 700 across the step; dead load along it 3600 / 1800, in it 3600 / 600.
DirectCaseForces AcrossCase() {
    DirectCaseForces f;
    // B is 7.0 in this direction, so e = 700/4200 = 0.167. The dead load's own eccentricities,
    // 1800/3600 = 0.5 and 600/3600 = 0.167, both lie inside the footing, which the correction of
    // the reaction needs.
    f.v = 4200.0;
    f.h = 900.0;
    f.m = 700.0;
    f.vdp = 3600.0;
    f.mdp = 1800.0;
    f.vd = 3600.0;
    f.md = 600.0;
    return f;
}

// Gives a test a fresh abutment and records messages instead of showing them. A test that assigns
// a new model loses the constructor's edits, and references returned earlier by AddDirectCase then
// dangle.
class DirectFoundationChecks : public ::testing::Test {
protected:
    DirectFoundationChecks() : scoped(messages) {
        // Both globals are saved before anything changes them. The destructor puts them back,
        // since later tests in the same process would otherwise run with this unit system and
        // edition.
        savedUnits = g_UnitSystem;
        savedEdition = g_CodeEdition;
        g_UnitSystem = 1;
        model = test::MakeSmallAbutment({});
        // After the model, whose option record sets the edition of the process.
        g_CodeEdition = 3;
        // The bearing capacity has checks of its own; here it is on only where a test asks.
        Edit([](CTarvoSafetyDirectInfo& s) { s.m_bBearingCapacityCheck = 0; });
    }
    ~DirectFoundationChecks() override {
        g_UnitSystem = savedUnits;
        g_CodeEdition = savedEdition;
    }

    template <class F>
    void Edit(F change) {
        // The record is copied, changed and set back whole, so fields the change does not touch
        // keep their values from the previous edit or run.
        CTarvoSafetyDirectInfo s = model->GetSafetyDirectRecord();
        change(s);
        model->SetSafetyDirectInfo(s);
    }
    CTarvoSafetyBasicInfo Summary(int direction) const {
        CTarvoSafetyBasicInfo out;
        model->GetSafetyBasicInfo(out, direction);
        return out;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& r : messages.Shown()) out.push_back(r.text);
        return out;
    }

    platform::RecordingMessageService messages;
    // Must stay declared after the recorder it is bound to: members are built in this order and
    // destroyed in reverse, so the recorder outlives the scope that refers to it.
    platform::ScopedMessageService scoped;
    std::int32_t savedUnits = 1;
    std::int32_t savedEdition = 0;
    std::unique_ptr<CTarvoACalc> model;
};

TEST_F(DirectFoundationChecks, StepDirectionCaseHoldsTheHandWorkedValues) {
    CTarvoSafetyFoundResult& r = AddDirectCase(*model, 0, "常時1", false, StepCase());
    ASSERT_EQ(CheckDirectFoundation(*model), 1);
    const DirectCheckRecord& c = r.m_checkRecord;
    // e = 2100/4200 and X = 3·(B/2 − e) = 3·(3.0 − 0.5) = 7.5. X exceeds B, so the reaction is a
    // trapezoid: 100 ± 6·2100/(6²·7) = 100 ± 50.
    EXPECT_DOUBLE_EQ(c.m_dE, 0.5);
    EXPECT_DOUBLE_EQ(c.m_dEAllow, 1.0);
    EXPECT_EQ(c.m_bEccentricityOK, 1);
    EXPECT_DOUBLE_EQ(c.m_dX, 7.5);
    EXPECT_DOUBLE_EQ(c.m_dQ1, 150.0);
    EXPECT_DOUBLE_EQ(c.m_dQ2, 50.0);
    EXPECT_EQ(c.m_bReactionComputed, 1);
    EXPECT_EQ(c.m_bReactionOK, 1);
    // The effective width is B − 2e = 6.0 − 1.0 = 5.0. There is no eccentricity across, so L'
    // stays 7.0 and the area is 5.0·7.0.
    EXPECT_DOUBLE_EQ(c.m_dBearingWidth, 5.0);
    EXPECT_DOUBLE_EQ(c.m_dLDash, 7.0);
    EXPECT_DOUBLE_EQ(c.m_dBearingArea, 35.0);
    // ψ = 15° + 45° − atan(900/4200); w' = 6 − 0.5/tan ψ; qw at w' on the trapezoid 150 → 50.
    EXPECT_NEAR(c.m_dOmega, 0.8361042, 1e-7);
    // The pressure at 5.548 is 150 − 100·5.548/6 = 57.5 after rounding, which gives V' = (150 +
    // 57.5)/2·5.548·7 = 4029.2. Then Hu = 0.6·4029.2 = 2417.5, and dividing by the required 1.5
    // gives 1611.7.
    EXPECT_DOUBLE_EQ(c.m_dBs, 5.548);
    EXPECT_DOUBLE_EQ(c.m_dVDash, 4029.2);
    EXPECT_DOUBLE_EQ(c.m_dHu, 2417.5);
    EXPECT_DOUBLE_EQ(c.m_dSlidingFactor, 2417.5 / 900.0);
    EXPECT_DOUBLE_EQ(c.m_dHuOverFs, 1611.7);
    EXPECT_EQ(c.m_bSlidingOK, 1);
    // The stepped face is not checked: its rows say so.
    EXPECT_EQ(c.m_nGoverningFace, -1);
    EXPECT_DOUBLE_EQ(c.m_stepFaces[0].m_dBetaI, -1.0);
    EXPECT_DOUBLE_EQ(c.m_stepFaces[1].m_dTauSum, -1.0);

    const CTarvoSafetyBasicInfo along = Summary(0), across = Summary(1);
    EXPECT_EQ(along.m_nResultCount, 1);
    EXPECT_EQ(along.m_nFailedReaction + along.m_nFailedSliding + along.m_nFailedEccentricity, 0);
    EXPECT_EQ(along.m_nFailedBearing, 0);
    // −1 means the stepped face was not checked at all, as opposed to 0 for checked without
    // failure. The bearing count differs: it reads 0 here although that check is switched off.
    EXPECT_EQ(along.m_nFailedStepSurface, -1);
    EXPECT_EQ(along.m_nBaseShape, 2);
    EXPECT_DOUBLE_EQ(along.m_dB, 6.0);
    EXPECT_DOUBLE_EQ(along.m_dWidthAcross, 7.0);
    EXPECT_DOUBLE_EQ(along.m_dStepHeight, 0.5);
    EXPECT_DOUBLE_EQ(along.m_dLowestBaseWidth, 4.5);
    // The direction without cases still gets its summary, with the two footing dimensions
    // exchanged and no step: its lowest face is the full 7.0.
    EXPECT_EQ(across.m_nResultCount, 0);
    EXPECT_DOUBLE_EQ(across.m_dB, 7.0);
    EXPECT_DOUBLE_EQ(across.m_dWidthAcross, 6.0);
    EXPECT_DOUBLE_EQ(across.m_dStepHeight, 0.0);
    EXPECT_DOUBLE_EQ(across.m_dLowestBaseWidth, 7.0);
    EXPECT_NE(model->IsCalcDone(CTarvoACalc::kStability, 0), 0);
    EXPECT_NE(model->IsCalcDone(CTarvoACalc::kGroundReaction, 0), 0);
    EXPECT_TRUE(messages.Shown().empty());

    // The reset puts the counts of both directions to −1, so a direction that was run and had no
    // case (0) can be told from one not yet calculated.
    ResetSafetySummaries(*model);
    EXPECT_EQ(Summary(0).m_nResultCount, -1);
    EXPECT_EQ(Summary(1).m_nFailedSliding, -1);
}

TEST_F(DirectFoundationChecks, MissingLoadCaseOrPileResultEndsTheRunWithoutTheBits) {
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row == 0 ? "load case missing" : "result of a pile foundation");
        model = test::MakeSmallAbutment({});
        AddDirectCase(*model, 0, "常時1", false, StepCase());
        if (row == 0) {
            // No calculation case has index 7, so the lookup for this result fails. The cast is
            // unchecked and relies on AddDirectCase having stored a direct foundation result at
            // this place.
            static_cast<CTarvoSafetyFoundResult*>(model->GetSafetyResult(0, 0))->m_caseRecord.m_nCaseIndex = 7;
        } else {
            // The pile result sits in direction 1, so direction 0 is finished before the run meets
            // it. The checks after the loop depend on this, as they read the model of this last
            // row.
            model->AddSafetyResult(std::make_unique<CTarvoSafetyPileResult>(), 1);
        }
        EXPECT_EQ(CheckDirectFoundation(*model), 0);
        EXPECT_EQ(model->IsCalcDone(CTarvoACalc::kStability, 1), 0);
        EXPECT_EQ(model->IsCalcDone(CTarvoACalc::kGroundReaction, 0), 0);
        EXPECT_TRUE(messages.Shown().empty());
    }
    // The cases checked before the end keep their values and counts.
    EXPECT_EQ(Summary(0).m_nResultCount, 1);
    const auto* checked = dynamic_cast<const CTarvoSafetyFoundResult*>(model->FindSafetyResult(0, 0));
    ASSERT_NE(checked, nullptr);
    EXPECT_DOUBLE_EQ(checked->m_checkRecord.m_dQ1, 150.0);
}

TEST_F(DirectFoundationChecks, SlidingWidthAndItsVerticalForceFollowTheOption) {
    struct Row {
        int option;
        double theta;  // < -9: atan(H/V)
        double m;
        double width;
        double vs;
        double hu;
    };
    // Option 2 stops at the lowest face: q at 4.5 is 75, so Vs = (150 + 75)/2·4.5·7 = 3543.8.
    // Option 3 adds the upper level face, 1.0 long, to it: (66.7 + 50)/2·1.0 = 58.4 per metre,
    // leaving out the 0.5 taken by the slope between them. Hu is 0.6·Vs in all rows.
    const Row rows[] = {
        {0, -10.0, 2100.0, 6.0, 4200.0, 2520.0},   // 全幅: q2 at w' = B gives V itself
        {1, -10.0, 2100.0, 5.548, 4029.2, 2417.5}, // 荷重傾斜を考慮
        {1, -1.0, 2100.0, 6.0, 4200.0, 2520.0},    // ψ ≥ 90°: w' = B
        {2, -10.0, 2100.0, 4.5, 3543.8, 2126.3},   // 最下面幅のみ
        {3, -10.0, 2100.0, 6.0, 3952.9, 2371.7},   // 水平面のみ: 7 × (506.3 + 58.4)
        {1, -10.0, -2100.0, 6.0, 4200.0, 2520.0},  // resultant toward the high end: w' = B, Vs = V
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "option " << row.option << " theta " << row.theta << " M " << row.m);
        CTarvoSafetyDirectInfo settings = model->GetSafetyDirectRecord();
        settings.m_nSlidingBaseWidth = row.option;
        CTarvoSafetyBasicInfo summary;
        InitSafetySummary(*model, settings, 0, summary);
        SafetyCaseRecord rec;
        rec.m_dV = 4200.0;
        rec.m_dH = 900.0;
        rec.m_dM = row.m;
        DirectCheckRecord check;
        // This stage is called without the run around it, so L', the valid-reaction flag and θ are
        // set by hand. θ enters ψ = 60° − θ: the row with θ = −1 rad gives about 117°, past the
        // 90° where the slip line no longer cuts the width.
        check.m_dLDash = 7.0;
        check.m_bReactionComputed = 1;
        check.m_dTheta = row.theta < -9.0 ? std::atan(900.0 / 4200.0) : row.theta;
        const double fs = CalcGroundReactionAndSliding(*model, 0, settings, summary, rec, check, rec.m_dV, rec.m_dM);
        EXPECT_DOUBLE_EQ(check.m_dBs, row.width);
        EXPECT_DOUBLE_EQ(check.m_dVDash, row.vs);
        EXPECT_DOUBLE_EQ(check.m_dHu, row.hu);
        EXPECT_DOUBLE_EQ(fs, row.hu / 900.0);
    }
}

TEST_F(DirectFoundationChecks, EccentricityAndReactionFailOnlyTheirOwnCase) {
    Edit([](CTarvoSafetyDirectInfo& s) { s.m_bStepReactionCorrection = 0; });
    DirectCaseForces exact = StepCase();
    // The limit itself passes: 4200/4200 = 1.0 equals the allowed B/6. X = 3·(3.0 − 1.0) = 6.0 is
    // then just the full width.
    exact.m = 4200.0;  // e = B/6 exactly
    CTarvoSafetyFoundResult& atLimit = AddDirectCase(*model, 0, "e=B/6", false, exact);
    DirectCaseForces nothing = AcrossCase();
    // Without vertical force M/V has no value, so the check stores 1.0e10 as eccentricity, which
    // fails against any real footing, instead of dividing by zero.
    nothing.v = 0.0;
    nothing.m = 500.0;
    CTarvoSafetyFoundResult& empty = AddDirectCase(*model, 1, "V=0", false, nothing);
    CTarvoSafetyFoundResult& plain = AddDirectCase(*model, 1, "plain", false, AcrossCase());
    DirectCaseForces far = AcrossCase();
    far.m = 16800.0;  // e = 4.0 beyond B/2
    CTarvoSafetyFoundResult& outside = AddDirectCase(*model, 1, "outside", false, far);

    ASSERT_EQ(CheckDirectFoundation(*model), 1);

    struct Row {
        const CTarvoSafetyFoundResult* result;
        double e;
        int eOK;
        double x;
        double q1;
        double q2;
        int valid;
        int reactionOK;
        int slidingOK;
    };
    // 1.0e20 marks a reaction that could not be computed. The last row shows that sliding is
    // judged separately: with no valid reaction it still passes on V, while the eccentricity and
    // reaction fail.
    const Row rows[] = {
        {&atLimit, 1.0, 1, 6.0, 200.0, 0.0, 1, 1, 1},     // triangle over X = B: 2V/(B·L), 0
        {&empty, 1.0e10, 0, 0.0, 1.0e20, 1.0e20, 0, 0, 0}, // nothing presses: Hu = 0 < 1.5·H
        {&plain, 0.167, 1, 9.999, 114.3, 85.7, 1, 1, 1},  // trapezoid V/(BL) ± 6M/(B²L)
        {&outside, 4.0, 0, 0.0, 1.0e20, 1.0e20, 0, 0, 1}, // X = −1.5: no contact
    };
    for (const Row& row : rows) {
        const DirectCheckRecord& c = row.result->m_checkRecord;
        SCOPED_TRACE(::testing::Message() << "e " << row.e);
        EXPECT_DOUBLE_EQ(c.m_dE, row.e);
        EXPECT_EQ(c.m_bEccentricityOK, row.eOK);
        // X is compared only for a valid reaction, because the 0.0 in the other rows is a filler:
        // for e = 4.0 the formula gives 3·(3.5 − 4.0) = −1.5.
        if (row.valid != 0) {
            EXPECT_DOUBLE_EQ(c.m_dX, row.x);
        }
        EXPECT_DOUBLE_EQ(c.m_dQ1, row.q1);
        EXPECT_DOUBLE_EQ(c.m_dQ2, row.q2);
        EXPECT_EQ(c.m_bReactionComputed, row.valid);
        EXPECT_EQ(c.m_bReactionOK, row.reactionOK);
        EXPECT_EQ(c.m_bSlidingOK, row.slidingOK);
    }
    EXPECT_EQ(Summary(0).m_nFailedEccentricity, 0);
    const CTarvoSafetyBasicInfo across = Summary(1);
    EXPECT_EQ(across.m_nResultCount, 3);
    EXPECT_EQ(across.m_nFailedEccentricity, 2);
    EXPECT_EQ(across.m_nFailedReaction, 2);  // the cases without a valid reaction count as failures
    EXPECT_EQ(across.m_nFailedSliding, 1);
    // A failed or impossible reaction does not stop the run. The stability bit is set, while the
    // ground reaction bit stays clear as soon as one case has no valid reaction.
    EXPECT_NE(model->IsCalcDone(CTarvoACalc::kStability, 0), 0);
    EXPECT_EQ(model->IsCalcDone(CTarvoACalc::kGroundReaction, 0), 0);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(DirectFoundationChecks, ReactionAcrossTheStepIsCorrectedByTheDeadLoadAlongIt) {
    struct Row {
        const char* name;
        int correction;
        double mdp;
        double md;
        double x;
        double q1;
        double q2;
        int valid;
        const char* message;
    };
    // The two failing rows put the dead load at 20000/3600 = 5.56 from the centre, beyond 3.0
    // along the step and 3.5 in the direction. Each must give its own message, once.
    const Row rows[] = {
        {"corrected", 1, 1800.0, 600.0, 8.418, 159.5, 40.5, 1, nullptr},
        {"correction off: plain rule", 0, 1800.0, 600.0, 9.786, 120.4, 79.6, 1, nullptr},
        {"dead load along the step outside", 1, 20000.0, 600.0, 0.0, 1.0e20, 1.0e20, 0,
         "段差方向死荷重による偏心が大きいため計算できません"},
        {"dead load in the direction outside", 1, 1800.0, 20000.0, 0.0, 1.0e20, 1.0e20, 0,
         "計算方向死荷重による偏心が大きいため計算できません"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        model = test::MakeSmallAbutment({});
        messages.Clear();
        Edit([&](CTarvoSafetyDirectInfo& s) {
            // The new model does not carry the constructor's edit, so the bearing capacity is
            // switched off again.
            s.m_bBearingCapacityCheck = 0;
            s.m_bStepReactionCorrection = row.correction;
        });
        DirectCaseForces f = AcrossCase();
        f.m = 1000.0;
        f.mdp = row.mdp;
        f.md = row.md;
        CTarvoSafetyFoundResult& r = AddDirectCase(*model, 1, "case", false, f);
        // A second, sound case proves that the run goes on after the first one fails: the failure
        // count must be 1, not 2, and the message must appear once.
        AddDirectCase(*model, 1, "next", false, AcrossCase());
        ASSERT_EQ(CheckDirectFoundation(*model), 1);
        const DirectCheckRecord& c = r.m_checkRecord;
        EXPECT_DOUBLE_EQ(c.m_dX, row.x);
        EXPECT_DOUBLE_EQ(c.m_dQ1, row.q1);
        EXPECT_DOUBLE_EQ(c.m_dQ2, row.q2);
        EXPECT_EQ(c.m_bReactionComputed, row.valid);
        EXPECT_EQ(Summary(1).m_nFailedReaction, row.valid != 0 ? 0 : 1);
        EXPECT_EQ(model->IsCalcDone(CTarvoACalc::kGroundReaction, 0) != 0, row.valid != 0);
        if (row.valid != 0) {
            // The plain values are kept beside the corrected ones: e = 1000/4200 = 0.238, X =
            // 3·(3.5 − 0.238) = 9.786 and q = 100 ± 20.4.
            EXPECT_DOUBLE_EQ(c.m_dXUncorrected, 9.786);
            EXPECT_DOUBLE_EQ(c.m_dQ1Uncorrected, 120.4);
            EXPECT_DOUBLE_EQ(c.m_dQ2Uncorrected, 79.6);
        }
        EXPECT_EQ(Texts(), row.message != nullptr ? std::vector<std::string>{row.message} : std::vector<std::string>{});
        for (const auto& shown : messages.Shown()) EXPECT_EQ(shown.caption, "Tamsolo for Windows");
    }

    // The intermediate values: the abutment rounds the dead load's pressures along the step
    // (128.6, 42.9, mean 85.8); the pier's rule takes them unrounded (mean 85.7).
    CTarvoSafetyBasicInfo summary;
    model->GetSafetyBasicInfo(summary, 1);
    SafetyCaseRecord rec = model->FindSafetyResult(1, 1)->m_caseRecord;  // "next": the dead loads of the hand-worked case
    DirectCheckRecord check;
    StepCorrectionRecord record;
    ASSERT_EQ(CalcBiaxialGroundReaction(summary, rec, check, 4200.0, 1000.0, &record), 1);
    EXPECT_DOUBLE_EQ(record.q1, 128.6);
    EXPECT_DOUBLE_EQ(record.q2, 42.9);
    EXPECT_DOUBLE_EQ(record.qo, 85.8);
    // The dead load in the direction gives 3600/42 ± 6·600/(7²·6) = 85.7 ± 12.2. Each edge is then
    // scaled by the pressures along the step: 98.0·128.6/85.8 = 146.9 and 73.5·42.9/85.8 = 36.8.
    EXPECT_DOUBLE_EQ(record.q3, 98.0);
    EXPECT_DOUBLE_EQ(record.q4, 73.5);
    EXPECT_DOUBLE_EQ(record.q3Dash, 146.9);
    EXPECT_DOUBLE_EQ(record.q4Dash, 36.8);
    // The scaled edges give an eccentricity of 7/6·(146.9 − 36.8)/(146.9 + 36.8) = 0.699, and
    // 3600·0.699 = 2516.4 replaces the dead load's 600 in the moment: 1000 − 600 + 2516.4 =
    // 2916.4. Over 4200 this is 0.694, hence the X of 3·(3.5 − 0.694) = 8.418 in the first row
    // above.
    EXPECT_DOUBLE_EQ(record.eDDash, 0.699);
    EXPECT_DOUBLE_EQ(record.mDDash, 2516.4);
    EXPECT_DOUBLE_EQ(record.mDash, 2916.4);
    EXPECT_DOUBLE_EQ(record.eDash, 0.694);
    StepCorrectionRecord pierRecord;
    CalcCrossStepGroundReaction(summary, rec, check, 4200.0, 1000.0, CrossStepRules{false, {}}, &pierRecord);
    EXPECT_DOUBLE_EQ(pierRecord.qo, 85.7);
}

TEST_F(DirectFoundationChecks, SecondForceSetTakesOverOnlyWhenItDiffersAndSlidesSooner) {
    Edit([](CTarvoSafetyDirectInfo& s) { s.m_bStepReactionCorrection = 0; });
    struct Row {
        double v2;
        double m2;
        double e;
        int eFirst;
        int area;
        double hu;
        double fs;
        double theta;
        double width;
    };
    const double theta1 = std::atan(900.0 / 4200.0);
    // The second set wins in the middle row: 0.6·3000/900 = 2.0 is below 0.6·4200/900 = 2.8, and e
    // becomes 1500/3000 = 0.5 with a width of 7.0 − 2·0.5 = 6.0. In the last row 0.6·5000/900 =
    // 3.33 is larger, so the first set's values all stay.
    const Row rows[] = {
        {-1.0, 0.0, 0.167, 1, 1, 2520.0, 2.8, theta1, 6.666},                        // equal: no second run
        {3000.0, 1500.0, 0.5, 0, 0, 1800.0, 2.0, std::atan(900.0 / 3000.0), 6.0},   // e and Fs of V2
        {5000.0, 700.0, 0.167, 1, 1, 2520.0, 2.8, theta1, 6.666},                    // larger Fs: kept
    };
    std::vector<CTarvoSafetyFoundResult*> results;
    for (const Row& row : rows) {
        DirectCaseForces f = AcrossCase();
        f.v2 = row.v2;
        f.m2 = row.m2;
        // Pointers to earlier results are used after more cases are added. This works because the
        // model owns each result through its own pointer, so a growing list does not move them.
        results.push_back(&AddDirectCase(*model, 1, "case", false, f));
    }
    ASSERT_EQ(CheckDirectFoundation(*model), 1);
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(i);
        const Row& row = rows[i];
        const DirectCheckRecord& c = results[i]->m_checkRecord;
        EXPECT_DOUBLE_EQ(c.m_dE, row.e);
        EXPECT_EQ(c.m_bEccentricityOrdinary, row.eFirst);
        EXPECT_EQ(c.m_nAreaChoice, row.area);
        EXPECT_DOUBLE_EQ(c.m_dHu, row.hu);
        EXPECT_DOUBLE_EQ(c.m_dSlidingFactor, row.fs);
        EXPECT_DOUBLE_EQ(c.m_dThetaSliding, row.theta);
        EXPECT_DOUBLE_EQ(c.m_dSlidingWidth, row.width);
        // The ground reaction stays that of the first set.
        EXPECT_DOUBLE_EQ(c.m_dQ1, 114.3);
    }
}

// A sliding factor that is not a number never passes; and since such a result could be neither
// shown, printed nor saved, the calculation names its case once and keeps no result.
TEST_F(DirectFoundationChecks, SlidingFactorThatIsNotFiniteFails) {
    struct Row {
        double tanPhiB;
        double h;
        int ok;
    };
    // H = 0 is the one row that passes: nothing pushes the footing, so the factor is set to 100000
    // instead of being divided out. The others must fail explicitly, since a comparison with NaN
    // is false whichever way it is written.
    const Row rows[] = {{kNan, 900.0, 0}, {kInf, 900.0, 0}, {0.6, kNan, 0}, {0.6, 0.0, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "tan phiB " << row.tanPhiB << " H " << row.h);
        messages.Clear();
        model = test::MakeSmallAbutment({});
        Edit([&](CTarvoSafetyDirectInfo& s) {
            s.m_bBearingCapacityCheck = 0;
            s.m_dTanPhiB = row.tanPhiB;
        });
        DirectCaseForces f = StepCase();
        f.h = row.h;
        CTarvoSafetyFoundResult& r = AddDirectCase(*model, 0, "case", false, f);
        EXPECT_EQ(CheckDirectFoundation(*model), row.ok);
        EXPECT_EQ(r.m_checkRecord.m_bSlidingOK, row.ok);
        // The failure is counted in the summary even though the run returns 0 and clears the
        // stability bit.
        EXPECT_EQ(Summary(0).m_nFailedSliding, 1 - row.ok);
        if (row.h == 0.0) {
            EXPECT_DOUBLE_EQ(r.m_checkRecord.m_dSlidingFactor, 100000.0);
        }
        if (row.ok == 0) {
            EXPECT_EQ(Texts(), std::vector<std::string>{std::string("橋軸方向 ｹｰｽ case\n") +
                                                        stability_results::kCaseResultNotNumber});
            EXPECT_EQ(model->IsCalcDone(CTarvoACalc::kStability, 0), 0) << "a result holding a NaN was kept";
        } else {
            EXPECT_TRUE(Texts().empty());
        }
    }
}

TEST_F(DirectFoundationChecks, SettingsArePreparedBeforeTheChecks) {
    struct Row {
        int edition;
        int fixed;
        double ratio;
    };
    // c 25 over Co 10: 2.5; "1.0に固定" holds it at 1 unless the H14 formula applies (edition 4, slope
    // method 0).
    const Row rows[] = {{3, 0, 2.5}, {3, 1, 1.0}, {4, 1, 2.5}};
    // The model is kept from row to row, so each row adds one more case. The angle is entered as
    // 50 again because the previous run stored its limited value in the same record.
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "edition " << row.edition << " fixed " << row.fixed);
        g_CodeEdition = row.edition;
        Edit([&](CTarvoSafetyDirectInfo& s) {
            s.m_dPhi = 50.0;
            s.m_dC = 25.0;
            s.m_dCo = 10.0;
            s.m_nSizeEffectFixed = row.fixed;
        });
        CTarvoSafetyFoundResult& r = AddDirectCase(*model, 0, "case", false, StepCase());
        ASSERT_EQ(CheckDirectFoundation(*model), 1);
        // The prepared values are written back to the model's settings, not only used in passing:
        // 50 becomes the upper limit of 45, and the unit weights are filled in although the test
        // enters none.
        const CTarvoSafetyDirectInfo& s = model->GetSafetyDirectRecord();
        EXPECT_DOUBLE_EQ(s.m_dPhi, 45.0);
        EXPECT_DOUBLE_EQ(s.m_dCohesionRatio, row.ratio);
        EXPECT_DOUBLE_EQ(s.m_dBearingWeight, 20.0);
        EXPECT_DOUBLE_EQ(s.m_dBearingWeightSubmerged, 11.0);
        EXPECT_DOUBLE_EQ(s.m_dSurchargeWeight, 18.0);
        EXPECT_DOUBLE_EQ(s.m_dSurchargeWeightSubmerged, 9.0);
        // ψ from the stored 45°.
        EXPECT_DOUBLE_EQ(r.m_checkRecord.m_dOmega,
                         45.0 * 3.141592653589793 / 180.0 / 2.0 + 3.141592653589793 / 4.0 - std::atan(900.0 / 4200.0));
    }
}

TEST_F(DirectFoundationChecks, BearingCapacityAndSteppedFaceCountTheirFailures) {
    Edit([](CTarvoSafetyDirectInfo& s) {
        s.m_bBearingCapacityCheck = 1;
        // With the factors entered, Nγ must be set in the case's own check record before the run,
        // as is done below for both cases.
        s.m_nBearingFactorInput = 1;  // the entered factors stay
        s.m_bStepSurfaceCheck = 1;
        s.m_dC = 0.0;                 // no cohesion: the stepped face has no resistance
    });
    CTarvoSafetyFoundResult& r = AddDirectCase(*model, 0, "常時1", false, StepCase());
    r.m_checkRecord.m_dNgamma = 10.0;
    CTarvoSafetyFoundResult& across = AddDirectCase(*model, 1, "常時1", false, AcrossCase());
    across.m_checkRecord.m_dNgamma = 10.0;
    ASSERT_EQ(CheckDirectFoundation(*model), 1);
    // Older formula, c 0, q 0, κ 1: qu = ½·20·β·B'·Nγ with β = 1 − 0.4·5/7; Qa = qu·A'/3 < V.
    const DirectCheckRecord& c = r.m_checkRecord;
    // β is rounded before use: 10·0.714·5.0·10 = 357.0, where the unrounded value would give
    // 357.1. Ru = 357.0·35 = 12495, and a third of it, 4165, falls just short of V = 4200.
    EXPECT_DOUBLE_EQ(c.m_dBeta, 0.714);
    EXPECT_DOUBLE_EQ(c.m_dQf, 357.0);
    EXPECT_DOUBLE_EQ(c.m_dRu, 12495.0);
    EXPECT_DOUBLE_EQ(c.m_dQa, 4165.0);
    EXPECT_EQ(c.m_bBearingOK, 0);
    EXPECT_EQ(c.m_nStepFaceCount, 1);
    EXPECT_EQ(c.m_bStepOK, 0);
    EXPECT_EQ(Summary(0).m_nFailedBearing, 1);
    EXPECT_EQ(Summary(0).m_nFailedStepSurface, 1);
    // Across the step no face is checked.
    EXPECT_EQ(across.m_checkRecord.m_nGoverningFace, -1);
    // 0 and not −1: the stepped face check is on, but this direction has no face that could fail.
    EXPECT_EQ(Summary(1).m_nFailedStepSurface, 0);
}

TEST_F(DirectFoundationChecks, CaseFailureNamesDirectionCaseAndReason) {
    AddDirectCase(*model, 0, "常時1", false, StepCase());
    AddDirectCase(*model, 1, "地震1", true, AcrossCase());
    ShowCaseFailure(*model, 0, 0, "Nqの計算に失敗しました");
    ShowCaseFailure(*model, 1, 0, "Nqの計算に失敗しました");
    // Direction 1 holds one result, so index 5 names no case. The message then leaves out the case
    // part and keeps the direction and the reason.
    ShowCaseFailure(*model, 1, 5, "Nqの計算に失敗しました");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"橋軸方向 ｹｰｽ 常時1\nNqの計算に失敗しました",
                                                 "直角方向 ｹｰｽ 地震1\nNqの計算に失敗しました",
                                                 "直角方向\nNqの計算に失敗しました"}));
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown()[0].caption, "Tamsolo for Windows");
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
}

TEST_F(DirectFoundationChecks, SlopeValuesApplyOnTheSlopeSide) {
    struct Row {
        int method;
        int direction;
        int position;
        double beta;
        int behindStep;
        double h;
        int uses;
        bool applies;
    };
    // The two answers are separate. UsesSlopeBearing depends on the settings and the direction,
    // while SlopeAppliesToResult also needs the force to point down the slope: in the row for the
    // right-hand slope, −1·(−100) = 100 is not negative, so it applies.
    const Row rows[] = {
        {0, 0, 0, 20.0, 0, 100.0, 0, false},   // slope method 0: level ground
        {1, 0, 0, 20.0, 0, 100.0, 1, true},    // step direction, s·H >= 0
        {1, 0, 0, 20.0, 0, -100.0, 1, false},  // pushed toward the step back: level ground
        {1, 0, 0, 20.0, 1, -100.0, 1, true},   // ... unless "斜面と見なす"
        {1, 1, 0, 20.0, 0, 100.0, 0, false},   // across without a slope position
        {1, 1, 2, 20.0, 0, -100.0, 1, true},   // slope on the right: sign −1
        {1, 0, 0, 0.0, 0, 100.0, 0, false},    // no slope angle
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "method " << row.method << " dir " << row.direction << " pos "
                                          << row.position << " beta " << row.beta << " H " << row.h);
        Edit([&](CTarvoSafetyDirectInfo& s) {
            s.m_nSlopeCapacityMethod = row.method;
            s.m_nSlopePosition = row.position;
            s.m_nStepBackSlope = row.behindStep;
            s.m_slopes[static_cast<std::size_t>(row.direction)].m_dBeta = row.beta;
        });
        // The result is not added to the model; the rule gets it as an argument and takes the
        // horizontal force from its case record.
        CTarvoSafetyFoundResult result;
        result.m_caseRecord.m_dH = row.h;
        result.m_caseRecord.m_dM = -row.h;  // the rule reads H, not M
        EXPECT_EQ(UsesSlopeBearing(*model, row.direction), row.uses);
        EXPECT_EQ(SlopeAppliesToResult(*model, row.direction, result), row.applies);
    }
}

}  // namespace
}  // namespace abutment::calc
