// The parapet's shear check on the small abutment's parapet as the shear dialog runs it (the
// effective depth to the face's bending bars, the tension bar ratio and each case's σsa), and the
// parapet's computed seismic earth-pressure coefficient per edition, each against values worked by
// hand.

#include "abutment/calc/parapet/parapet_forces.h"

#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_rectangle.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace abutment::calc::parapet_check_values_tests {
namespace {

// σck 24 N/mm², n 15, SD345 with σsa 180 N/mm², τa2 1.7 N/mm²; τa1 as the case asks.
void SetShearCheckMember(CParapetInfo& parapet, double tauA1) {
    parapet.m_member.Copy(rc_test::SectionMember(0));
    CRcMaterial& m = parapet.m_member.m_material;
    m.m_strSteelGrade = "SD345";
    m.m_dConcreteModulus = 25000.0;
    m.m_concreteAllow.SetAllowableStress(kConcreteBendingCompression, 8.0);
    m.m_concreteAllow.SetAllowableStress(kConcreteAxialCompression, 6.5);
    m.m_concreteAllow.SetAllowableStress(kConcreteShearTauA1, tauA1);
    m.m_concreteAllow.SetAllowableStress(kConcreteShearTauC, tauA1);
    m.m_concreteAllow.SetAllowableStress(kConcreteShearTauA2, 1.7);
    for (int kind = 0; kind < 6; ++kind) m.m_rebarAllow.SetValue(kind, 180.0);
}

struct BarLayer {
    double cover;  // mm from the back face
    double area;   // mm² a metre
};

// The back face's bending result as the bar selection leaves it: the parapet 400 mm thick (BP 0.4)
// taken per metre, its layers of D19.
void SetBackFaceBars(CParapetInfo& parapet, const std::vector<BarLayer>& layers) {
    auto section = std::make_unique<CRcRectangleSingle>(400.0, 1000.0, 0.0, 0.0);
    for (const BarLayer& layer : layers) rc_test::AddLayer(*section, 0, layer.cover, layer.area, "D19");
    CParapetMomentRoot& root = parapet.GetMomentRoot(1);
    root.GetBentBarArrangement()->SetSection(std::move(section));
    root.SetEnabled(1, 0);
}

// The shear run of the back face as the shear dialog makes it: the bending section per metre as the
// shear section, the forces at the check position a, the case's σsa into its result, then the check
// with the smallest main bar; 0 when the check fails.
int RunBackFaceShear(CTarvoACalc& model, double a) {
    CParapetInfo& parapet = model.GetParapetInfo();
    const CRcBase* bending = parapet.GetMomentRoot(1).GetBars().GetSection();
    CParapetShearRoot& root = parapet.GetShearRoot(1);
    std::unique_ptr<CRcBase> section = bending->Clone();
    section->SetUnitWidthMode(1);
    section->SetWidth(1000.0);
    section->SetHeight(model.GetStructWallRecord().m_dBP * 1000.0);
    root.GetShearArrangement()->SetSection(std::move(section));
    CForceListRoot forces;
    if (CalcParapetDesignForces(model, 1, a, root, forces) == 0) return 0;
    for (std::size_t i = 0; i < forces.GetCount(); ++i) {
        const auto index = static_cast<std::ptrdiff_t>(i);
        auto* result = dynamic_cast<CRcShearAnswerInfo*>(root.GetResult(index, 1));
        double ca = 0.0, caN = 0.0, sa = 0.0, saC = 0.0;
        parapet.m_member.GetAllowableStresses(*forces.GetAt(index), ca, caN, sa, saC);
        result->m_dSigmaSa = sa;
    }
    CRcShearRebarData data;
    data.m_dMainBarDiameter = bending->GetMinBarDiameter(parapet.m_member.m_material.m_strSteelGrade);
    return parapet.CalcShearCheck(data, 1);
}

struct ShearDepthCase {
    const char* what;
    int edition;
    std::vector<BarLayer> layers;
    double d, tauM, tauA1, pt;
};

// The back face at the half-height check position a = BP/2 = 0.2 m carries S = 46.8 kN a metre
// (T-load 39.1 + earth pressure 2.7 + arbitrary load 5.0, worked in parapet_forces_test). The bars'
// centroid lies d' inside the face and d = 400 − d' (not the whole thickness), τm = S/(b·d).
//   H14, 5 D19 (1432.5 mm²) at 100: d = 300, τm = 46 800/(1000·300) = 0.156; pt = 1432.5/(1000·300)
//     = 0.4775 %, Cpt = 1.0 + (0.4775 − 0.3) = 1.1775, Ce(0.3 m) = 1.4, τa1 = 0.23·1.4·1.1775 =
//     0.379155 → 0.379.
//   S55, 1432.5 mm² at 100 and at 160: d' = 130, d = 270, τm = 46 800/270 000 = 0.17333 → 0.173;
//     the older editions leave τa1 = 0.23 uncorrected.
TEST(ParapetShearCheck, TheEffectiveDepthReachesTheFacesBendingBars) {
    const ShearDepthCase cases[] = {
        {"H14, one layer", 4, {{100.0, 1432.5}}, 300.0, 0.156, 0.379, 0.4775},
        {"S55, two layers", 2, {{100.0, 1432.5}, {160.0, 1432.5}}, 270.0, 0.173, 0.23, -1.0},
    };
    for (const ShearDepthCase& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::GlobalsScope globals;
        auto model = test::MakeSmallAbutment({});
        test::ConfigureSmallParapet(*model, false);
        g_CodeEdition = c.edition;
        CParapetInfo& parapet = model->GetParapetInfo();
        SetShearCheckMember(parapet, 0.23);
        SetBackFaceBars(parapet, c.layers);
        ASSERT_EQ(RunBackFaceShear(*model, 0.2), 1);
        const auto* result = dynamic_cast<const CRcBeamShearResult*>(parapet.GetShearRoot(1).GetResult(0, 1));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->IsCalculated(), 1);
        EXPECT_DOUBLE_EQ(result->GetShear(), 46.8);
        EXPECT_DOUBLE_EQ(result->m_dH, 400.0);
        EXPECT_DOUBLE_EQ(result->m_dD, c.d);
        EXPECT_DOUBLE_EQ(result->m_dTauM, c.tauM);
        EXPECT_DOUBLE_EQ(result->m_dTauA1, c.tauA1);
        if (c.pt >= 0.0) EXPECT_NEAR(result->m_dPt, c.pt, 1e-9);
        EXPECT_EQ(result->m_nJudgement, 1);
    }
}

// A face whose concrete alone does not carry the shear needs diagonal bars at the case's σsa:
// H14, τa1 table 0.05: τa1 = 0.05·1.4·1.1775 = 0.0824 → 0.082 < τm 0.156; Sc = 0.082·1000·300 N
// = 24.6 kN, Sh' = 46.8 − 24.6 = 22.2 kN, z = 300/1.15 = 260.87 mm, Awn = 22 200/(180·260.87)
// = 0.47278 mm²/mm, shown per 100 mm as 47.28 mm².
TEST(ParapetShearCheck, RequiredDiagonalBarsUseTheCasesAllowable) {
    test_support::GlobalsScope globals;
    auto model = test::MakeSmallAbutment({});
    test::ConfigureSmallParapet(*model, false);
    g_CodeEdition = 4;
    CParapetInfo& parapet = model->GetParapetInfo();
    SetShearCheckMember(parapet, 0.05);
    SetBackFaceBars(parapet, {{100.0, 1432.5}});
    ASSERT_EQ(RunBackFaceShear(*model, 0.2), 1);
    const auto* result = dynamic_cast<const CRcBeamShearResult*>(parapet.GetShearRoot(1).GetResult(0, 1));
    ASSERT_NE(result, nullptr);
    EXPECT_DOUBLE_EQ(result->m_dSigmaSa, 180.0);
    EXPECT_DOUBLE_EQ(result->m_dTauA1, 0.082);
    EXPECT_NEAR(result->m_dSc, 24.6, 1e-9);
    EXPECT_NEAR(result->m_dAwn, 47.278, 0.001);
    EXPECT_EQ(result->m_nTauA1Ok, 0);
    EXPECT_EQ(result->m_nJudgement, 0);  // no diagonal bars arranged yet
    EXPECT_EQ(parapet.GetShearRoot(1).GetNgCount(), 1);
}

// ---- the seismic earth-pressure coefficient ----

// The small parapet with its coefficients computed and the backfill's seismic coefficient 0.2 along
// the bridge axis (which the model hands the parapet's record).
std::unique_ptr<CTarvoACalc> ComputedCoefficientParapet(bool approachSlab, int edition) {
    auto model = test::MakeSmallAbutment({});
    test::ConfigureSmallParapet(*model, approachSlab);
    g_CodeEdition = edition;
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> kh{};
    model->GetSeismicCoefficients(kh);
    kh[static_cast<std::size_t>(CTarvoACalc::kPairBackfill) * 2] = 0.2;
    model->SetSeismicCoefficients(kh);
    model->GetParapetInfo().m_nEarthPressureMode = 0;
    return model;
}

double ComputedKEA(const CTarvoACalc& model) {
    return model.GetParapetInfo().m_earthPressure.GetCoefficient(CEarthPressInfo::KindOf(0, 1), 0);
}

struct SeismicCoefficientCase {
    int edition;
    double KEA;
};

// The back face with the approach slab is the parapet's one seismic situation; its KEA (φ 30°,
// α = θ = 0, δE = 0 for soil on concrete, sand and gravel, kH 0.2):
//   H14: KEA = a0 + a1·kH = 0.21 + 0.90·0.2 = 0.390 (the wall-contact row of the table).
//   H8:  Mononobe-Okabe, θ0 = atan 0.2 = 11.3099°: cos²(φ − θ0) = 0.897313;
//        r = sin φ·sin(φ − θ0)/cos θ0 = 0.5·0.320449/0.980581 = 0.163397, (1 + √r)² = 1.971846;
//        KEA = 0.897313/(cos θ0·cos θ0·1.971846) = 0.897313/1.896008 = 0.4733 → 0.473.
TEST(ParapetSeismicCoefficient, TheBackFaceUnderTheSlabComputesKEAByItsEdition) {
    for (const SeismicCoefficientCase& c : {SeismicCoefficientCase{4, 0.390}, SeismicCoefficientCase{3, 0.473}}) {
        SCOPED_TRACE(c.edition);
        test_support::GlobalsScope globals;
        auto model = ComputedCoefficientParapet(true, c.edition);
        CForceListRoot forces;
        ASSERT_EQ(CalcParapetDesignForces(*model, 1, 0.0, model->GetParapetInfo().GetMomentRoot(1), forces), 1);
        EXPECT_DOUBLE_EQ(ComputedKEA(*model), c.KEA);
        // The seismic earth pressure acts with it.
        CParapetEpTerm term;
        GetParapetEarthPressureTerm(*model, term, 1);
        EXPECT_DOUBLE_EQ(term.K, c.KEA);
    }
}

// Without the approach slab the parapet has no seismic situation: both faces take the ordinary
// coefficient only. The record still keeps its seismic coefficient, worked out as under the slab
// (0.390 by H14's a0 + a1·kH, 0.473 by Mononobe-Okabe before it; see above), since the design
// conditions print the parapet's coefficient of both states and a coefficient of 0 is no value.
TEST(ParapetSeismicCoefficient, WithoutTheSlabTheFacesTakeTheOrdinaryCoefficientAndTheRecordKeepsBoth) {
    for (const SeismicCoefficientCase& c :
         {SeismicCoefficientCase{2, 0.473}, SeismicCoefficientCase{3, 0.473}, SeismicCoefficientCase{4, 0.390}}) {
        const int edition = c.edition;
        SCOPED_TRACE(edition);
        test_support::GlobalsScope globals;
        auto model = ComputedCoefficientParapet(false, edition);
        for (const int face : {1, 0}) {
            CForceListRoot forces;
            ASSERT_EQ(CalcParapetDesignForces(*model, face, 0.0, model->GetParapetInfo().GetMomentRoot(face), forces),
                      1);
            EXPECT_EQ(forces.GetAt(0)->m_nInertiaDirection, 0);
        }
        EXPECT_DOUBLE_EQ(ComputedKEA(*model), c.KEA) << "the seismic coefficient the design conditions print";
        // KA by Coulomb (φ 30°, δ = φ/3 = 10°): 0.308 in every edition.
        EXPECT_DOUBLE_EQ(model->GetParapetInfo().m_earthPressure.GetCoefficient(CEarthPressInfo::KindOf(0, 0), 0),
                         0.308);
    }
}

}  // namespace
}  // namespace abutment::calc::parapet_check_values_tests
