// The cap beam's allowable-stress shear check of the positions of one root: the judgement of τm
// against τa1 and τa2 with the required and provided shear bars worked by hand, the cases that
// repeat the last one, the counts, and the level-2 check of the horizontal direction.

#include "beam_fixture.h"

#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace pier {
namespace {

using beam_test::GiveMaterial;
using rc_test::AddLayer;

class BeamShearCheck : public testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 2;
        GiveMaterial(beam.m_member);
        work.m_dCover = 100.0;
        work.m_dSigmaSa = 180.0;
    }

    // A position whose section is the 1000 × 1000 rectangle with 5000 mm² at 100, and one result
    // per shear force.
    CPierBeamShearPosition& AddPosition(int side, int direction, std::initializer_list<double> shears, int withBars,
                                        double Aw) {
        auto position = std::make_unique<CPierBeamShearPosition>();
        CRcShearStArrInfo& bars = *position->GetShearArrangement();
        if (direction == 0) {
            bars.SetSection(std::make_unique<CRcVTrapezoid>());
            beam_test::MakeVerticalRectangle(*bars.GetSection());
        } else {
            bars.SetSection(std::make_unique<CRcHTrapezoid>());
            beam_test::MakeHorizontalRectangle(*bars.GetSection(), 1000.0);
        }
        AddLayer(*bars.GetSection(), 0, 100.0, 5000.0);
        bars.m_dTheta = 90.0;
        bars.m_dSpacing = 200.0;
        bars.m_dAw = Aw;
        position->m_bShearRebar = withBars;
        for (double S : shears) {
            auto result = std::make_unique<CRcBeamShearResult>();
            result->SetShear(S);
            result->SetMoment(100.0);
            position->AddResult(std::move(result));
        }
        CPierBeamShearRoot& root = *beam.GetShearRoot(side, direction);
        root.InsertPosition(-1, std::move(position));
        return *root.GetItem(static_cast<std::ptrdiff_t>(root.GetCount()) - 1);
    }

    static const CRcBeamShearResult& Result(const CPierBeamShearPosition& position, int k) {
        return dynamic_cast<const CRcBeamShearResult&>(*position.GetResult(k, 1));
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    CPierBeamInfo beam;
    CRcShearRebarData work;
};

// d = 1000 − 100 = 900, b = 1000: τm = S·1000/900000. Edition 2: τa1 = 0.23, τa2 = 1.7, and the
// concrete carries Sc = 0.5·τa1·b·d = 103.5 kN. For S = 450 (τm = 0.5 > τa1) the bars must carry
// 450 − 103.5 = 346.5 kN at the lever d/1.15 = 782.61: 346500/180/782.61 = 2.4597 mm²/mm, that is
// 491.94 mm² within a spacing of 200 for vertical bars, or 245.97 mm² per 100 mm without bars.
TEST_F(BeamShearCheck, JudgementByShearStressAndBarsByHand) {
    const struct {
        double S;
        int withBars;
        double Aw;
        int pass, tauA1Ok, tauA2Ok;
        double awn;  // negative: not checked
    } cases[] = {
        {180.0, 0, 0.0, 1, 1, 1, 0.0},       // τm = 0.2 within τa1
        {450.0, 0, 0.0, 0, 0, 1, 245.97},    // bars needed, none provided
        {450.0, 1, 500.0, 1, 0, 1, 491.94},  // provided bars cover the need
        {450.0, 1, 450.0, 0, 0, 1, 491.94},  // they do not
        {1800.0, 1, 5000.0, 0, 0, 0, -1.0},  // τm = 2.0 above τa2 whatever the bars
    };
    for (const auto& c : cases) AddPosition(0, 0, {c.S}, c.withBars, c.Aw);

    ASSERT_EQ(beam.CheckShear(work, 0, 0), 1) << (messages.Shown().empty() ? "" : messages.Shown()[0].text);
    const CPierBeamShearRoot& root = *beam.GetShearRoot(0, 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const CPierBeamShearPosition& position = *root.GetItem(static_cast<std::ptrdiff_t>(i));
        const CRcBeamShearResult& r = Result(position, 0);
        EXPECT_NEAR(r.m_dTauM, c.S / 900.0, 1e-9) << c.S;
        EXPECT_EQ(r.IsCalculated(), 1);
        EXPECT_EQ(r.m_nJudgement, c.pass) << c.S << " " << c.Aw;
        EXPECT_EQ(r.m_nTauA1Ok, c.tauA1Ok) << c.S;
        EXPECT_EQ(r.m_nTauA2Ok, c.tauA2Ok) << c.S;
        if (c.awn >= 0.0) {
            EXPECT_NEAR(r.m_dAwn, c.awn, 0.01) << c.S << " " << c.Aw;
        }
        EXPECT_EQ(r.m_dAw, c.withBars ? c.Aw : 0.0);
        EXPECT_EQ(position.m_bPass, c.pass);
        EXPECT_EQ(position.GetNgCount(), c.pass ? 0 : 1);
        EXPECT_EQ(position.m_bLevel2Pass, 1);
    }
    EXPECT_EQ(root.m_nFailing, 3);
    EXPECT_EQ(root.m_bAllPass, 0);
    // The governing cases that the check found are handed to every position's bar record.
    for (std::size_t i = 0; i < root.GetCount(); ++i) {
        EXPECT_EQ(root.GetItem(static_cast<std::ptrdiff_t>(i))->GetShearBars().m_nRequiredIndices,
                  work.m_nRequiredIndices);
        EXPECT_EQ(root.GetItem(static_cast<std::ptrdiff_t>(i))->GetShearBars().m_nMinimumIndices,
                  work.m_nMinimumIndices);
    }
    EXPECT_EQ(work.m_nRequiredIndices[2], 4);  // the largest need: S = 1800 at the fifth position
}

// A result marked by a negative sign value repeats the case before it: it takes over that case's
// forces and is neither computed nor counted.
TEST_F(BeamShearCheck, ResultMarkedNegativeTakesOverTheLastForces) {
    CPierBeamShearPosition& position = AddPosition(1, 0, {180.0, 999.0}, 0, 0.0);
    auto& repeated = dynamic_cast<CRcBeamShearResult&>(*position.GetResult(1, 1));
    repeated.SetSignValue(-1.0);
    ASSERT_EQ(beam.CheckShear(work, 1, 0), 1);
    EXPECT_EQ(repeated.IsCalculated(), 0);
    EXPECT_EQ(repeated.GetShear(), 180.0);
    EXPECT_EQ(repeated.GetMoment(), 100.0);
    EXPECT_EQ(position.GetCalculatedCount(), 1);
    EXPECT_EQ(position.GetNgCount(), 0);
    EXPECT_EQ(beam.GetShearRoot(1, 0)->m_bAllPass, 1);
}

// In the horizontal direction with the level-2 check, a position whose allowable-stress results pass
// fails when its level-2 capacity does.
TEST_F(BeamShearCheck, FailingLevel2CapacityFailsThePosition) {
    beam.m_bLevel2 = 1;
    CPierBeamMomentRoot& moment = *beam.GetMomentRoot(0, 1);
    beam_test::MakeHorizontalRectangle(*moment.GetSection(), 1000.0);
    AddLayer(*moment.GetSection(), 0, 100.0, 5000.0);
    CPierBeamShearPosition& position = AddPosition(0, 1, {100.0}, 0, 0.0);
    auto level2 = std::make_unique<CPierBeamUltimetShearResult>();
    level2->m_dShear = 5000.0;
    position.AddLevel2Result(std::move(level2));

    ASSERT_EQ(beam.CheckShear(work, 0, 1), 1);
    EXPECT_EQ(Result(position, 0).m_nJudgement, 1);
    EXPECT_EQ(position.GetLevel2Result(0)->m_bPass, 0);
    EXPECT_EQ(position.m_bLevel2Pass, 0);
    EXPECT_EQ(position.m_bPass, 0);
    EXPECT_EQ(beam.GetShearRoot(0, 1)->m_nFailing, 1);
}

// The caller's steps run before each position and each of its cases, in that order, and what they
// put into the work record counts: σsa halved from 180 to 90 doubles the bars needed for
// S = 450, 245.97 to 491.94 mm² per 100 mm (the case worked above).
TEST_F(BeamShearCheck, StepsSetTheBarsAllowableByCase) {
    struct Steps : CBeamShearCheckSteps {
        std::vector<std::string> calls;
        void BeforePosition(std::size_t index, CPierBeamShearPosition&, CRcShearRebarData&) override {
            calls.push_back("P" + std::to_string(index));
        }
        void BeforeCase(std::size_t index, std::size_t result, CRcShearRebarData& w) override {
            calls.push_back("C" + std::to_string(index) + std::to_string(result));
            w.m_dSigmaSa = result == 0 ? 180.0 : 90.0;
        }
    } steps;
    AddPosition(0, 0, {450.0, 450.0}, 0, 0.0);
    AddPosition(0, 0, {450.0, 450.0}, 0, 0.0);
    ASSERT_EQ(beam.CheckShear(work, 0, 0, &steps), 1);
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"P0", "C00", "C01", "P1", "C10", "C11"}));
    const CPierBeamShearPosition& second = *beam.GetShearRoot(0, 0)->GetItem(1);
    EXPECT_NEAR(Result(second, 0).m_dAwn, 245.97, 0.01);
    EXPECT_NEAR(Result(second, 1).m_dAwn, 491.94, 0.01);
    EXPECT_EQ(Result(second, 1).m_dSigmaSa, 90.0);
}

TEST_F(BeamShearCheck, PositionWithoutSectionFails) {
    beam.GetShearRoot(0, 0)->InsertPosition(0, std::make_unique<CPierBeamShearPosition>());
    EXPECT_EQ(beam.CheckShear(work, 0, 0), 0);
    EXPECT_EQ(beam.CheckShear(work, 0, 5), 0);
}

}  // namespace
}  // namespace pier
