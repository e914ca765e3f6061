// The parapet's check runs: the bending check of each face with stresses worked by hand, and the
// fall-prevention device's punching shear, concrete share and shear capacity worked by hand.

#include "abutment/model/parapet/parapet_info.h"

#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_rectangle.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace abutment {
namespace {

// σck 24, n 15 (N/mm²) with the allowables σca 8, σcaN 6.5, σsa 180, σsa' 180, τc 0.35, τa3 0.9.
CRcMember ParapetMember() {
    CRcMember member = rc_test::SectionMember(0);
    member.m_nMinRebarRange = 1;
    CRcMaterial& m = member.m_material;
    m.m_dConcreteModulus = 25000.0;
    m.m_concreteAllow.SetAllowableStress(kConcreteBendingCompression, 8.0);
    m.m_concreteAllow.SetAllowableStress(kConcreteAxialCompression, 6.5);
    m.m_concreteAllow.SetAllowableStress(kConcreteShearTauC, 0.35);
    m.m_concreteAllow.SetAllowableStress(kConcretePunchingTauA3, 0.9);
    m.m_rebarAllow.SetValue(kSteelAllowGeneral, 180.0);
    m.m_rebarAllow.SetValue(kSteelAllowCompression, 180.0);
    return member;
}

// A parapet whose faces are 1000 mm wide and 500 mm thick with 2000 mm² at 100 mm from the tension
// edge, and three cases of M = −100, 0 and +100 kN·m on each face.
void ParapetWithCases(CParapetInfo& parapet, CForceListRoot& forces) {
    parapet.m_member.Copy(ParapetMember());
    for (int face = 0; face < 2; ++face) {
        auto section = std::make_unique<CRcRectangleSingle>(500.0, 1000.0, 0.0, 0.0);
        rc_test::AddLayer(*section, 0, 100.0, 2000.0);
        CParapetMomentRoot& root = parapet.GetMomentRoot(face);
        root.GetBentBarArrangement()->SetSection(std::move(section));
        for (int c = 0; c < 3; ++c) root.AddResult(root.CreateResult());
    }
    for (double M : {-100.0, 0.0, 100.0}) {
        CForceList force;
        force.m_dM = M;
        forces.AddForceList(force);
    }
}

TEST(ParapetChecks, EachFaceChecksTheCasesThatPutItsBarsInTension) {
    // Singly reinforced, b = 1000, d = 400, As = 2000 mm², n = 15, |M| = 100 kN·m:
    // 500·x² + 30000·x − 12 000 000 = 0 gives x = 127.797 mm, j·d = d − x/3 = 357.401 mm;
    // σs = M/(As·j·d) = 139.90 and σc = 2M/(b·x·j·d) = 4.3788 N/mm².
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    CParapetInfo parapet;
    CForceListRoot forces;
    ParapetWithCases(parapet, forces);
    for (int face = 0; face < 2; ++face) {
        SCOPED_TRACE(face);
        ASSERT_EQ(parapet.CalcMomentCheck(forces, face), 1);
        CParapetMomentRoot& root = parapet.GetMomentRoot(face);
        // The front face takes M ≤ 0, the back face M ≥ 0; M = 0 is checked on both.
        const int loaded = face == 0 ? 0 : 2;
        const int other = face == 0 ? 2 : 0;
        auto* result = dynamic_cast<CRcBeamMomentResult*>(root.GetResult(loaded, 1));
        EXPECT_EQ(result->IsCalculated(), 1);
        EXPECT_EQ(root.GetResult(1, 1)->IsCalculated(), 1);
        EXPECT_EQ(root.GetResult(other, 1)->IsCalculated(), 0);
        EXPECT_EQ(root.GetResult(other, 1)->GetMoment(), face == 0 ? 100.0 : -100.0);
        EXPECT_NEAR(result->m_dX, 127.797, 0.001);
        EXPECT_NEAR(result->m_dSigmaS, 139.899, 0.001);
        EXPECT_NEAR(result->m_dSigmaC, 4.3788, 0.0001);
        EXPECT_EQ(result->m_dSigmaCa, 8.0);
        EXPECT_EQ(result->m_nSigmaSOk, 1);
        EXPECT_EQ(result->m_nJudgement, 1);
        EXPECT_GT(result->m_dValue1, 100.0);  // the resisting moment exceeds the design moment
        EXPECT_EQ(root.GetCalculatedCount(), 2);
        EXPECT_EQ(root.GetNgCount(), 0);
    }

    // A missing force record fails the run and leaves the counts.
    CForceListRoot short_;
    short_.AddForceList(CForceList{});
    EXPECT_EQ(parapet.CalcMomentCheck(short_, 1), 0);
    EXPECT_EQ(parapet.GetMomentRoot(1).GetCalculatedCount(), 2);
    EXPECT_EQ(parapet.CalcMomentCheck(forces, 2), 0);
}

// A back face whose stresses pass but whose bars are below the minimum rebar is judged OUT. The
// 500 × 1000 section with As = 300 mm² at d = 400 mm under M = +10 kN·m, n 15, σck 24, σsy 345:
//   np = 15·300/(1000·400) = 0.01125, k = −np + √(np² + 2np) = 0.13917, x = 55.67 mm, j = 0.95361,
//   σs = M/(As·j·d) = 10e6/(300·0.95361·400) = 87.39 ≦ 180, σc = 2M/(b·x·j·d) = 0.942 ≦ 8.0: OK;
//   σbt = 0.23·24^(2/3) = 1.914 (as printed), Mc = σbt·b·h²/6 = 1.914·1000·500²/6 = 79.75 → 79.8 kN·m;
//   a = As·σsy/(0.85·σck·b) = 300·345/20400 = 5.07 mm, Mu = 300·345·(400 − 2.54) = 41.1 kN·m;
//   Mu < Mc, and 1.7·Md = 17.0 ≦ Mc but As = 300 < As5 = 500 mm²/m: the minimum rebar fails.
TEST(ParapetChecks, AFaceWhoseStressesPassFailsOnItsMinimumRebar) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    g_AbutmentProgram = 1;
    CParapetInfo parapet;
    parapet.m_member.Copy(ParapetMember());
    auto section = std::make_unique<CRcRectangleSingle>(500.0, 1000.0, 0.0, 0.0);
    rc_test::AddLayer(*section, 0, 100.0, 300.0);
    CParapetMomentRoot& root = parapet.GetMomentRoot(1);
    root.GetBentBarArrangement()->SetSection(std::move(section));
    root.AddResult(root.CreateResult());
    CForceListRoot forces;
    CForceList force;
    force.m_dM = 10.0;
    forces.AddForceList(force);

    ASSERT_EQ(parapet.CalcMomentCheck(forces, 1), 1);
    const auto* result = dynamic_cast<const CRcBeamMomentResult*>(root.GetResult(0, 1));
    ASSERT_NE(result, nullptr);
    EXPECT_NEAR(result->m_dSigmaS, 87.39, 0.01);
    EXPECT_NEAR(result->m_dSigmaC, 0.942, 0.001);
    EXPECT_EQ(result->m_nSigmaSOk, 1) << "σs 87.39 is within σsa 180";
    EXPECT_EQ(result->m_nSigmaCOk, 1) << "σc 0.942 is within σca 8.0";
    EXPECT_NEAR(result->m_needAs.m_dMu, 41.1, 0.051) << "the ultimate moment Mu = As·σsy·(d − a/2)";
    EXPECT_NEAR(result->m_needAs.m_dMc, 79.8, 0.001) << "the cracking moment Mc = σbt·b·h²/6 of the printed σbt";
    EXPECT_EQ(result->m_nMinRebarOk, 0) << "Mu 41.1 < Mc 79.8 and As 300 < As5 500 mm²: the minimum rebar holds";
    EXPECT_EQ(result->m_nJudgement, 0)
        << "the face's bars are below the minimum rebar, yet the face is judged OK on its stresses alone";
    EXPECT_EQ(root.GetNgCount(), 1) << "the face failing on its minimum rebar is not counted as failed";
    root.SetEnabled(1, 0);
    EXPECT_EQ(parapet.IsMomentCheckPassed(1), 0) << "the face below its minimum rebar passes the bending check";
}

TEST(ParapetChecks, DeviceMomentJudgement) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 3;
    CParapetInfo parapet;
    CForceListRoot forces;
    ParapetWithCases(parapet, forces);
    parapet.m_nDevice = 1;
    parapet.m_device.m_dMo = 450.0;
    parapet.m_device.m_dMu = 450.0;
    ASSERT_EQ(parapet.CalcMomentCheck(forces, 1), 1);
    EXPECT_EQ(parapet.m_device.m_nMomentOk, 1);
    EXPECT_EQ(parapet.m_device.m_nAllOk, 1);
    parapet.m_device.m_dMo = 450.1;
    ASSERT_EQ(parapet.CalcMomentCheck(forces, 1), 1);
    EXPECT_EQ(parapet.m_device.m_nAllOk, 0);
}

// The device values of the worked example: HF 300 kN over n = 2 devices, d = 400 mm, b = 1000 mm,
// As = 2000 mm², σsy = 345 N/mm², buffer 0.3 m, steel spacing Ls = 0.2 m.
void DeviceParapet(CParapetInfo& parapet) {
    parapet.m_member.Copy(ParapetMember());
    parapet.m_nDevice = 1;
    parapet.m_nDeviceCount = 2;
    parapet.m_dBufferH = 0.3;
    parapet.m_dBufferB = 0.5;
    parapet.m_dLs = 0.2;
    CFallingBridgeResult& device = parapet.m_device;
    device.m_dHF = 300.0;
    device.m_dD = 400.0;
    device.m_dB = 1000.0;
    device.m_dAs = 2000.0;
    device.m_dSigmaSy = 345.0;
}

TEST(ParapetChecks, DevicePunchingWorkedByHand) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    struct Row {
        int edition;
        int shape;
        double Ab, tau, tauA3;
    };
    // Sp = 300/2 = 150.0 kN. Circle: Ab = d(π(D + d) + 2 Ls) = 0.4·(π·0.7 + 0.4) = 1.03965 → 1.0396 m²,
    // τ = 150/1.0396/1000 = 0.14429 → 0.144 N/mm². Rectangle: Ab = d(2(H + B + Ls) + π d)
    // = 0.4·(2.0 + 0.4π) = 1.30265 → 1.3027, τ = 0.11515 → 0.115. τa3 = 0.9, × 1.5 in edition 4.
    const Row rows[] = {{3, 0, 1.0396, 0.144, 0.9}, {4, 0, 1.0396, 0.144, 1.35}, {3, 1, 1.3027, 0.115, 0.9}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.edition) + " shape " + std::to_string(row.shape));
        g_CodeEdition = row.edition;
        CParapetInfo parapet;
        DeviceParapet(parapet);
        parapet.m_nBufferShape = row.shape;
        parapet.CalcDevicePunching();
        EXPECT_EQ(parapet.m_dSp, 150.0);
        EXPECT_EQ(parapet.m_device.m_dAb, row.Ab);
        EXPECT_EQ(parapet.m_device.m_dTau, row.tau);
        EXPECT_DOUBLE_EQ(parapet.m_device.m_dTauA3, row.tauA3);
        EXPECT_EQ(parapet.m_device.m_nPunchingOk, 1);
        EXPECT_EQ(parapet.m_device.m_dBufferSize, 0.3);
        EXPECT_EQ(parapet.m_device.m_dTauC, 0.35);
        // Bar defaults: 90 degrees at 100 mm, the back face's bars not being considered.
        EXPECT_EQ(parapet.m_deviceShearBars.m_dTheta, 90.0);
        EXPECT_EQ(parapet.m_deviceShearBars.m_dSpacing, 100.0);
    }

    // An entered punching force stays; the back face's considered bars lend their angle and spacing.
    g_CodeEdition = 4;
    CParapetInfo entered;
    DeviceParapet(entered);
    entered.m_nPunchingForceMode = 1;
    entered.m_dSp = 90.0;
    entered.GetShearRoot(1).m_nDiagonalBars = 1;
    entered.GetShearRoot(1).GetShearArrangement()->m_dTheta = 45.0;
    entered.GetShearRoot(1).GetShearArrangement()->m_dSpacing = 250.0;
    entered.CalcDevicePunching();
    EXPECT_EQ(entered.m_dSp, 90.0);
    EXPECT_EQ(entered.m_deviceShearBars.m_dTheta, 45.0);
    EXPECT_EQ(entered.m_deviceShearBars.m_dSpacing, 250.0);

    // Gravitational units: HF 30 tf, d 40 cm: Sp 15.00 tf, τ = 15/1.0396/10 = 1.44 kgf/cm².
    g_UnitSystem = 0;
    CParapetInfo gravity;
    DeviceParapet(gravity);
    gravity.m_device.m_dHF = 30.0;
    gravity.m_device.m_dD = 40.0;
    gravity.CalcDevicePunching();
    EXPECT_EQ(gravity.m_dSp, 15.0);
    EXPECT_EQ(gravity.m_device.m_dAb, 1.0396);
    EXPECT_EQ(gravity.m_device.m_dTau, 1.44);
    EXPECT_EQ(gravity.m_deviceShearBars.m_dSpacing, 10.0);
}

TEST(ParapetChecks, ConcreteShareAndShearCapacityWorkedByHand) {
    // pt = 2000/(1000·400)·100 = 0.5 % → Cpt = 0.5 − 0.3 + 1.0 = 1.2; Ce(0.4 m) = 1.4 − 0.1·4/7 =
    // 1.342857; Sc = 0.35·1000·1·400·1.342857·1.2 = 225 600 N → 225.6 kN. The bars take the rest:
    // (300 − 225.6)·1150/(345·400) = 0.62 mm²/mm. With bars of Aw = 253.4 mm² at s = 200 mm, θ = 90°:
    // Ss = (sin θ + cos θ)·Aw·d·σsy/(s·1.15) = 253.4·400·345/230 = 152 040 N → 152.0 kN;
    // Ps = 225.6 + 152.0 = 377.6 ≥ 300.
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    CParapetInfo parapet;
    DeviceParapet(parapet);
    parapet.CalcDevicePunching();
    CFallingBridgeResult& device = parapet.m_device;
    EXPECT_EQ(device.m_dPt, 0.5);
    EXPECT_EQ(device.m_dCpt, 1.2);
    EXPECT_NEAR(device.m_dCe, 1.342857, 0.000001);
    EXPECT_EQ(device.m_dSc, 225.6);
    EXPECT_NEAR(parapet.m_deviceShearBars.m_dRequiredArea, 0.62, 1e-12);
    EXPECT_EQ(parapet.m_deviceShearBars.m_dAreaByForce, parapet.m_deviceShearBars.m_dRequiredArea);
    EXPECT_EQ(parapet.m_deviceShearBars.m_dAw, 0.0);

    CRcShearStArrInfo bars;
    bars.m_dAw = 253.4;
    bars.m_dSpacing = 200.0;
    device.m_nBarsArranged = 1;
    device.CalcShearCapacity(&bars);
    EXPECT_NEAR(device.m_dSsRaw, 152040.0, 1e-6);
    EXPECT_EQ(device.m_dSs, 152.0);
    EXPECT_DOUBLE_EQ(device.m_dPs, 377.6);
    EXPECT_EQ(device.m_nCapacityOk, 1);

    // Without arranged bars the concrete alone: Ps = Sc = 225.6 < 300.
    device.m_nBarsArranged = 0;
    device.CalcShearCapacity(&bars);
    EXPECT_EQ(device.m_dSs, 0.0);
    EXPECT_EQ(device.m_dPs, 225.6);
    EXPECT_EQ(device.m_nCapacityOk, 0);

    // HF no more than Sc needs no bars.
    device.m_dHF = 225.6;
    EXPECT_EQ(device.CalcConcreteShare(), 0.0);
}

// The back face's shear root with a real section and no cases, so that only the device part judges.
void ShearSection(CParapetInfo& parapet) {
    auto section = std::make_unique<CRcRectangleSingle>(500.0, 1000.0, 0.0, 0.0);
    rc_test::AddLayer(*section, 0, 100.0, 2000.0);
    parapet.GetShearRoot(1).GetShearArrangement()->SetSection(std::move(section));
}

TEST(ParapetChecks, TheShearRunJudgesAllThreeDeviceChecks) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    struct Row {
        const char* what;
        double tau;
        int barsArranged;
        int momentOk;
        int allOkBefore;
        int allOkAfter;
    };
    // τa3 = 1.35 in edition 4; with bars Ps = 377.6 ≥ 300, without them 225.6 < 300.
    const Row rows[] = {{"all three pass", 0.144, 1, 1, 1, 1},
                        {"a passing re-run after a failed one", 0.144, 1, 1, 0, 1},
                        {"the moment failed", 0.144, 1, 0, 0, 0},
                        {"punching fails", 1.4, 1, 1, 1, 0},
                        {"capacity fails", 0.144, 0, 1, 1, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CParapetInfo parapet;
        DeviceParapet(parapet);
        ShearSection(parapet);
        parapet.CalcDevicePunching();
        parapet.m_device.m_dTau = row.tau;
        parapet.m_device.m_nBarsArranged = row.barsArranged;
        parapet.m_deviceShearBars.m_dAw = 253.4;
        parapet.m_deviceShearBars.m_dSpacing = 200.0;
        parapet.m_device.m_nMomentOk = row.momentOk;
        parapet.m_device.m_nAllOk = row.allOkBefore;
        CRcShearRebarData work;
        ASSERT_EQ(parapet.CalcShearCheck(work, 1), 1);
        EXPECT_EQ(parapet.m_device.m_nAllOk, row.allOkAfter);
        EXPECT_EQ(parapet.m_device.m_nPunchingOk, row.tau <= 1.35 ? 1 : 0);
        EXPECT_EQ(parapet.m_device.m_nCapacityOk, row.barsArranged);
    }
}

TEST(ParapetChecks, UnderEditionTwoTheDeviceIsNeverRead) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 2;
    CParapetInfo parapet;
    DeviceParapet(parapet);
    ShearSection(parapet);
    parapet.m_device.m_nAllOk = 1;
    parapet.m_device.m_dTau = 5.0;  // would fail
    CRcShearRebarData work;
    ASSERT_EQ(parapet.CalcShearCheck(work, 1), 1);
    EXPECT_EQ(parapet.m_device.m_nAllOk, 1);
    EXPECT_EQ(parapet.m_device.m_nPunchingOk, 0);  // untouched
}

TEST(ParapetChecks, EachFaceChecksTheShearOfItsSide) {
    // A 500 mm thick, 1000 mm wide section, d = 400 mm: |S| = 600 kN gives τm = 600000/(1000·400) =
    // 1.5 N/mm², more than the concrete carries (τa1 = 0.23 with its corrections, at most doubled)
    // and within τa2 = 1.7; S = 0 needs nothing.
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    for (int face = 0; face < 2; ++face) {
        SCOPED_TRACE(face);
        CParapetInfo parapet;
        parapet.m_member.Copy(ParapetMember());
        parapet.m_member.m_material.m_concreteAllow.SetAllowableStress(kConcreteShearTauA1, 0.23);
        parapet.m_member.m_material.m_concreteAllow.SetAllowableStress(kConcreteShearTauA2, 1.7);
        CParapetShearRoot& root = parapet.GetShearRoot(face);
        auto section = std::make_unique<CRcRectangleSingle>(500.0, 1000.0, 0.0, 0.0);
        rc_test::AddLayer(*section, 0, 100.0, 2000.0);
        root.GetShearArrangement()->SetSection(std::move(section));
        root.GetShearArrangement()->m_dSpacing = 150.0;
        for (double S : {-600.0, 0.0, 600.0}) {
            auto result = root.CreateResult();
            result->SetShear(S);
            root.AddResult(std::move(result));
        }
        CRcShearRebarData work;
        work.m_dCover = 100.0;
        work.m_dSigmaSa = 180.0;
        work.m_dAs = 2000.0;
        work.m_dMainBarDiameter = 22.0;
        work.m_dSmallerDimension = 500.0;
        ASSERT_EQ(parapet.CalcShearCheck(work, face), 1);
        const int loaded = face == 0 ? 0 : 2;
        const int other = face == 0 ? 2 : 0;
        const auto* result = dynamic_cast<const CRcBeamShearResult*>(root.GetResult(loaded, 1));
        EXPECT_EQ(result->IsCalculated(), 1);
        EXPECT_EQ(root.GetResult(1, 1)->IsCalculated(), 1);
        EXPECT_EQ(root.GetResult(other, 1)->IsCalculated(), 0);
        EXPECT_DOUBLE_EQ(result->m_dTauM, 1.5);
        EXPECT_LT(result->m_dTauA1, 1.5);
        EXPECT_EQ(result->m_nTauA2Ok, 1);
        EXPECT_GT(result->m_dAwn, 0.0);
        // No diagonal bars arranged: the case fails and its requirement is shown per 100 mm.
        EXPECT_EQ(result->m_nJudgement, 0);
        EXPECT_EQ(root.GetCalculatedCount(), 2);
        EXPECT_EQ(root.GetNgCount(), 1);
        EXPECT_EQ(root.m_nCheckAtRoot, 1);
    }
}

TEST(ParapetChecks, PreparationPlacesTheShearSection) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    struct Row {
        int shearPosition;
        double HP, BP;
        int inside;
    };
    // At the root x = 0; at half the member height x = 0.45·0.5 = 0.225 m.
    const Row rows[] = {{1, 0.2, 0.45, 1}, {0, 0.3, 0.45, 1}, {0, 0.225, 0.45, 0}, {0, 0.2, 0.45, 0}};
    for (const Row& row : rows) {
        CParapetInfo parapet;
        parapet.m_member.Copy(ParapetMember());
        parapet.m_member.m_material.m_strSteelGrade = "SD345";
        for (int kind = 0; kind < 9; ++kind) {
            if (parapet.m_member.m_material.m_concreteAllow.GetAllowableStress(kind) <= 0.0)
                parapet.m_member.m_material.m_concreteAllow.SetAllowableStress(kind, 1.0);
        }
        for (int kind = 0; kind < 6; ++kind) {
            if (parapet.m_member.m_material.m_rebarAllow.GetValue(kind) <= 0.0)
                parapet.m_member.m_material.m_rebarAllow.SetValue(kind, 100.0);
        }
        parapet.m_nShearPosition = row.shearPosition;
        parapet.m_dHP = row.HP;
        parapet.m_dBP = row.BP;
        ASSERT_EQ(parapet.PrepareChecks(), 1);
        EXPECT_EQ(parapet.GetShearRoot(0).m_nInsideParapet, row.inside);
        EXPECT_EQ(parapet.GetShearRoot(1).m_nInsideParapet, row.inside);
    }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    CParapetInfo incomplete;
    EXPECT_EQ(incomplete.PrepareChecks(), 0);
    EXPECT_EQ(messages.Shown().size(), 1u);
}

}  // namespace
}  // namespace abutment
