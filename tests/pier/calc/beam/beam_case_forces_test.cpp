// Design forces of the cap beam's load cases: bearing reactions beyond a section and the beam's own
// weight, summed per case, worked by hand on the fixture's beam and bearings.

#include "pier/calc/beam/beam_case_forces.h"

#include "common/model/globals.h"
#include "common/rc/materials/concrete_allow_info.h"
#include "common/rc/materials/rc_material.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_vtrapezoid.h"
#include "pier/calc/beam/cap_beam_fixture.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace beam_case_forces_test {

// On the right beam beyond x = 2 (line 0 walked from 4.5 inward, line 1 from 5.2): line 0 counts
// 4.5 (arm 2.5) and 2.0 (arm 0) and stops at 1.5; line 1 passes 5.2 (beyond the tip), counts 5.0
// at the tip (arm 3) and 3.0 (arm 1). Dead loads 50, 40 and 40, 20: 150 with 50·2.5 + 40·3 + 20·1
// = 265. On the left beam beyond 2: line 0 counts −4 (arm 2) and stops at −1; line 1 stops at 3.
TEST(BeamCaseForces, BearingReactionsBeyondTheSection) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    cap_beam_test::Fixture fixture;
    const struct {
        int side, loadType;
        double x, force, moment;
    } cases[] = {
        {1, CShoeLoadInfo::kDeadLoad, 2.0, 150.0, 265.0},
        {1, CShoeLoadInfo::kLiveLoad, 2.0, 15.0, 26.5},           // 5·2.5 + 4·3 + 2·1
        {1, CShoeLoadInfo::kHorizontal, 2.0, -85.5, -203.7},     // 2.5·2.5 → 6.3; −60·3 − 30·1
        {1, CShoeLoadInfo::kDeadLoad, 1.9999, 150.0, 265.0},     // arms 2.5001, 0.0001 (→ 0.0)
        {1, CShoeLoadInfo::kDeadLoad, 2.0001, 110.0, 265.0},     // 2.0 lies 0.0001 nearer the column
        {0, CShoeLoadInfo::kDeadLoad, 2.0, 10.0, 20.0},
    };
    for (const auto& c : cases) {
        CForceList F;
        ASSERT_EQ(AddBeamBearingLoads(fixture.Model(), 0, c.side, 0, c.loadType, c.x, F), 1);
        EXPECT_NEAR(BeamCaseForce(F), c.force, 1e-9) << c.side << " " << c.x << " " << c.loadType;
        EXPECT_NEAR(F.m_dM, c.moment, 1e-9) << c.side << " " << c.x << " " << c.loadType;
    }
    CForceList F;
    EXPECT_EQ(AddBeamBearingLoads(fixture.Model(), 5, 1, 0, 0, 2.0, F), 0);  // no such case
}

// Right beam at x = 2: the weight beyond it is 14.7 + 147.0 + 68.6 = 230.3 kN (the taper's ∫₀³ =
// 2.8 m³, centroid 1.018 from x) with the moment 22.1 + 220.5 + 69.8 = 312.4; with the dead and
// live reactions (165, 291.5) the design values are M = 603.9, S = 395.3 and no axial force.
// Horizontally the weight's inertia 2.9 + 29.4 + 13.7 = 46.0 (moment 4.4 + 44.1 + 13.9 = 62.4)
// and the reactions −85.5 (−203.7) give |−141.3| and |−39.5|.
TEST(BeamCaseForces, CaseForcesAndTheirComponents) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    cap_beam_test::Fixture fixture;
    auto* first = dynamic_cast<CBeamCalcCaseInfo*>(fixture.beam.GetCalcCase(0, 0));
    first->SetUseDeadLoadSigmaSa(1);
    first->m_nCollision = 1;
    first->m_dIncreaseFactor = 1.25;
    fixture.beam.m_dDeadSigmaSa = 120.0;
    const struct {
        int kind;
        double M, S, weightForce, weightMoment, reactionForce, reactionMoment;
    } cases[] = {
        {0, 603.9, 395.3, 230.3, 312.4, 165.0, 291.5},
        {1, 141.3, 39.5, 46.0, 62.4, -85.5, -203.7},
    };
    for (const auto& c : cases) {
        CForceList F;
        CRcResultBase result;
        ASSERT_EQ(GetForceOfBeamByCase(fixture.Model(), 1, c.kind, 0, 2.0, F, &result), 1);
        EXPECT_NEAR(F.m_dMx, c.M, 1e-9) << c.kind;
        EXPECT_NEAR(BeamDesignShear(F), c.S, 1e-9) << c.kind;
        EXPECT_EQ(F.m_dV, 0.0);
        const CForceTableElement* weight = result.FindElement(1);
        const CForceTableElement* reactions = result.FindElement(0);
        ASSERT_NE(weight, nullptr);
        ASSERT_NE(reactions, nullptr);
        const bool horizontal = c.kind == 1;
        EXPECT_NEAR(horizontal ? weight->m_dH : weight->m_dV, c.weightForce, 1e-9) << c.kind;
        EXPECT_NEAR(horizontal ? weight->m_dMy : weight->m_dMx, c.weightMoment, 1e-9) << c.kind;
        EXPECT_NEAR(horizontal ? reactions->m_dH : reactions->m_dV, c.reactionForce, 1e-9) << c.kind;
        EXPECT_NEAR(horizontal ? reactions->m_dMy : reactions->m_dMx, c.reactionMoment, 1e-9) << c.kind;
    }
    // The case's allowable-stress attributes reach the record and the result.
    CForceList F;
    CRcResultBase result;
    ASSERT_EQ(GetForceOfBeamByCase(fixture.Model(), 1, 0, 0, 2.0, F, &result), 1);
    EXPECT_EQ(F.m_nAttributes[CaseAllowFields::kOwnRebarAllowAttribute], 1);
    EXPECT_EQ(F.m_dValue1, 120.0);
    EXPECT_EQ(F.m_nAttributes[CaseAllowFields::kCollisionAttribute], 1);
    EXPECT_EQ(F.m_dCaseFactor, 1.25);
    EXPECT_EQ(result.m_nCollision, 1);
    EXPECT_EQ(result.m_dIncreaseFactor, 1.25);
}

// A case that uses the dead-load σsa is checked against, and asks for the bars of, the document's own
// default in either unit system. One dead reaction at the right tip (5 m), the section at 1 m (arm
// 4 m), the beam weightless: M = 120 kN × 4 = 480 kN·m, or 12 tf × 4 = 48 tf·m. A rectangle
// b = 1000 mm, d = 900 mm (100 cm, 90 cm) with As = 5000 mm² (50 cm²), n = 15: nρ = 1/12,
// k = −nρ + √((nρ)² + 2nρ) = 1/3, x = 300 mm, z = d − x/3 = 800 mm; σs = M/(As·z) =
// 480e6/(5000·800) = 120 N/mm², or 4.8e6/(50·80) = 1200 kgf/cm², the default itself.
// The bars asked for: the search assumes compression bars as many as the tension bars, here at the
// top (no top layer, d' = 0). With As' = As: b·x²/2 + n·As·x = n·As·(d − x), I = b·x³/3 +
// n·As·(d − x)² + n·As·x², σs = n·M·(d − x)/I. σs = 120 at As = 4711.49 mm² (x = 242.31 mm: I =
// 4.7422e9 + 3.0570e10 + 4.1494e9 = 3.9462e10 mm⁴, 15·480e6·657.69/3.9462e10 = 120.0), and
// 1200 kgf/cm² at 47.1149 cm². A gravitational beam that kept the SI number 120 would ask for
// about twelve times as many.
TEST(BeamCaseForces, TheDeadLoadCaseAsksForTheBarsOfItsOwnAllowableInEitherUnitSystem) {
    const struct {
        int unitSystem;
        double length, reaction, moment, sigmaCa, sigmaSa, area, required;
    } cases[] = {
        {1, 1000.0, 120.0, 480.0, 8.0, 120.0, 5000.0, 4711.49},
        {0, 100.0, 12.0, 48.0, 80.0, 1200.0, 50.0, 47.1149},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unitSystem);
        test_support::GlobalsScope globals;
        g_UnitSystem = c.unitSystem;
        CPierBeamInfo beam;  // its defaults follow the unit system
        EXPECT_EQ(beam.m_dDeadSigmaSa, c.sigmaSa);
        CRcMaterial& material = beam.m_member.m_material;
        // σck 24 N/mm², SD345, σca 8 (kgf/cm²: ten times the number).
        const double k = c.unitSystem == 1 ? 1.0 : 10.0;
        material.m_dModularRatio = 15.0;
        material.m_dDesignStrength = 24.0 * k;
        material.m_dUltimateStrain = 0.0035;
        material.m_dSteelModulus = 200000.0 * k;
        material.m_dConcreteModulus = 25000.0 * k;
        material.m_strSteelGrade = "SD345";
        material.m_rebarAllow.SetValue(kSteelAllowGeneral, 160.0 * k);
        material.m_rebarAllow.SetValue(kSteelAllowCompression, 160.0 * k);
        material.m_rebarAllow.SetValue(kSteelAllowYield, 345.0 * k);
        material.m_concreteAllow.SetAllowableStress(kConcreteBendingCompression, c.sigmaCa);
        material.m_concreteAllow.SetAllowableStress(kConcreteAxialCompression, 6.5 * k);
        auto deadLoad = std::make_unique<CBeamCalcCaseInfo>();
        deadLoad->SetUseDeadLoadSigmaSa(1);
        deadLoad->SetShoeLoadCount(0, 1);
        deadLoad->SetShoeLoadValue(0, 0, CShoeLoadInfo::kDeadLoad, c.reaction);
        beam.AddCalcCase(std::move(deadLoad), 0);
        const CTarvoStructPier pier = cap_beam_test::Pier();
        const CShoeLoadPositionArr tip = cap_beam_test::Bearings({5.0});
        const CapBeamModel model{pier, beam, {&tip, nullptr}, 0.0, 0.0};

        CPierBeamMomentRoot& root = *beam.GetMomentRoot(1, 0);
        dynamic_cast<CRcVTrapezoid&>(*root.GetSection())
            .SetDimensions(0.0, c.length, 0.0, 0.0, c.length, c.length);
        rc_test::AddLayer(*root.GetSection(), kFaceUpper, c.length / 10.0, c.area);
        CForceListRoot forces;
        ASSERT_EQ(CalcBeamMomentForces(model, 1, 0, 1.0, root, forces), 1);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scope(messages);
        ASSERT_EQ(beam.CheckMoment(forces, 1, 0), 1) << (messages.Shown().empty() ? "" : messages.Shown()[0].text);
        const auto& result = dynamic_cast<const CRcBeamMomentResult&>(*root.GetResult(0, 1));
        EXPECT_NEAR(result.GetMoment(), c.moment, 1e-9);
        EXPECT_EQ(result.m_dSigmaSa, c.sigmaSa);
        EXPECT_EQ(result.m_dSigmaCa, c.sigmaCa);
        EXPECT_NEAR(result.m_dSigmaS, c.sigmaSa, c.sigmaSa * 1e-6);
        EXPECT_NEAR(result.m_needAs.m_dAsRequired, c.required, c.required * 1e-4);
        EXPECT_EQ(result.m_nJudgement, 1);
    }
}

TEST(BeamCaseForces, OneResultPerCaseAtTheSections) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    cap_beam_test::Fixture fixture;
    fixture.beam.AddCalcCase(cap_beam_test::Case(5, 3), 0);
    CPierBeamMomentRoot& root = *fixture.beam.GetMomentRoot(1, 0);
    CForceListRoot forces;
    forces.AddForceList(CForceList{});
    ASSERT_EQ(CalcBeamMomentForces(fixture.Model(), 1, 0, 2.0, root, forces), 1);
    ASSERT_EQ(root.GetResultCount(), 2u);
    ASSERT_EQ(forces.GetCount(), 2u);
    for (std::ptrdiff_t i = 0; i < 2; ++i) {
        EXPECT_EQ(root.GetResult(i, 1)->GetCaseIndex(), i);
        EXPECT_NEAR(root.GetResult(i, 1)->GetMoment(), 603.9, 1e-9);
        EXPECT_NEAR(forces.GetAt(i)->m_dMx, 603.9, 1e-9);
    }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    CPierBeamShearPosition position;
    position.m_dDistance = 2.0;
    CForceListRoot atPosition, atSupport;
    EXPECT_EQ(CalcBeamShearForces(fixture.Model(), 1, 0, position, atPosition, atSupport), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, kBeamMomentNotChecked);
    root.SetEnabled(1, 0);
    ASSERT_EQ(CalcBeamShearForces(fixture.Model(), 1, 0, position, atPosition, atSupport), 1);
    ASSERT_EQ(position.GetResultCount(), 2u);
    EXPECT_NEAR(position.GetResult(0, 1)->GetShear(), 395.3, 1e-9);
    ASSERT_EQ(atSupport.GetCount(), 2u);
    CForceList expected;
    GetForceOfBeamByCase(fixture.Model(), 1, 0, 0, 1.0, expected, nullptr);
    EXPECT_EQ(atSupport.GetAt(0)->m_dMx, expected.m_dMx);
    EXPECT_GT(expected.m_dMx, 603.9);  // the support section carries more
}

}  // namespace beam_case_forces_test
}  // namespace pier::calc
