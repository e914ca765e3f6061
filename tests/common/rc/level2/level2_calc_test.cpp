// The level-2 moment-curvature calculation: material and concrete model, the cracking point, and
// the first-yield and ultimate points of a rectangular and a circular column checked against an
// independent fibre integration written here.

#include "common/rc/section/rc_circle.h"
#include "common/rc/level2/rc_level2_calc.h"
#include "common/rc/materials/rc_material.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/level2/column_rectangle_section.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// ---- material ----

CRcMaterial ColumnMaterial(bool si) {
    CRcMaterial m;
    m.m_dDesignStrength = si ? 24.0 : 240.0;
    m.m_dConcreteModulus = si ? 25000.0 : 250000.0;
    m.m_dSteelModulus = si ? 200000.0 : 2000000.0;
    m.m_dModularRatio = 15.0;
    m.m_dUltimateStrain = 0.0035;
    m.m_rebarAllow.SetValue(kSteelAllowYield, si ? 345.0 : 3500.0);
    return m;
}

struct TensileCase {
    bool si;
    int edition;
    double factor;  // σbt = factor·σck^(2/3)
};

TEST(Level2Material, TensileStrengthByUnitsAndEdition) {
    test_support::GlobalsScope globals;
    // Editions 1 and 2 take 0.42 (0.9) and edition 0 takes 0.46 (1.0), as the material's σbt does.
    for (const TensileCase& c : {TensileCase{true, 4, 0.23}, TensileCase{true, 3, 0.23}, TensileCase{true, 2, 0.42},
                                 TensileCase{true, 1, 0.42}, TensileCase{true, 0, 0.46}, TensileCase{false, 3, 0.5},
                                 TensileCase{false, 2, 0.9}, TensileCase{false, 0, 1.0}}) {
        SCOPED_TRACE(testing::Message() << "SI " << c.si << " edition " << c.edition);
        g_UnitSystem = c.si ? 1 : 0;
        g_CodeEdition = c.edition;
        CRcSegmentBase segment;
        ASSERT_EQ(CRcLevel2Calc::LoadMaterial(ColumnMaterial(c.si), segment), 1);
        const double ck = c.si ? 24.0 : 240.0;
        EXPECT_NEAR(segment.m_dSigmaBt, c.factor * std::cbrt(ck * ck), 1e-12);
        EXPECT_DOUBLE_EQ(segment.m_dEpsSy, c.si ? 345.0 / 200000.0 : 3500.0 / 2000000.0);
        EXPECT_EQ(segment.m_dModularRatio, 8.0);  // Es/Ec
        EXPECT_EQ(segment.m_dEpsCu, 0.0035);
    }
}

TEST(Level2Material, RatioOfModuliModesAndRefusedValues) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CRcSegmentBase segment;
    segment.m_nModularRatioMode = 1;
    segment.m_nTensileStrengthInput = 1;
    segment.m_dSigmaBt = 2.5;
    ASSERT_EQ(CRcLevel2Calc::LoadMaterial(ColumnMaterial(true), segment), 1);
    EXPECT_EQ(segment.m_dModularRatio, 15.0);
    EXPECT_EQ(segment.m_dSigmaBt, 2.5);  // entered
    segment.m_nModularRatioMode = 2;
    segment.m_dModularRatio = 6.5;
    ASSERT_EQ(CRcLevel2Calc::LoadMaterial(ColumnMaterial(true), segment), 1);
    EXPECT_EQ(segment.m_dModularRatio, 6.5);

    for (int which = 0; which < 5; ++which) {
        CRcMaterial m = ColumnMaterial(true);
        CRcSegmentBase s;
        s.m_nModularRatioMode = 1;
        switch (which) {
        case 0: m.m_dConcreteModulus = 0.0; break;
        case 1: m.m_dDesignStrength = -1.0; break;
        case 2: m.m_rebarAllow.SetValue(kSteelAllowYield, 0.0); break;
        case 3: m.m_dSteelModulus = std::nan(""); break;
        default: m.m_dModularRatio = 0.0; break;
        }
        EXPECT_EQ(CRcLevel2Calc::LoadMaterial(m, s), 0) << which;
    }
}

// ---- concrete model ----

class Level2Model : public ::testing::Test {
protected:
    Level2Model() {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        CRcLevel2Calc::LoadMaterial(ColumnMaterial(true), segment);
        ties.m_dRhoS = 0.005;
        calc.m_pTies = &ties;
        calc.m_nShapeKind = kRcRectangle;
        calc.m_nEarthquakeType = 1;
    }

    test_support::GlobalsScope globals;
    CRcSegmentBase segment;
    CRcShearConfinedArrInfo ties;
    CRcLevel2Calc calc;
    CRcSegmentStressData data;
};

TEST_F(Level2Model, ConfinedLawWorkedByHand) {
    ASSERT_EQ(calc.SetupConcreteModel(segment, data), 1);
    // Rectangle: α = 0.2, β = 0.4; ρs = 0.005, σck = 24, σsy = 345, Ec = 25000
    //   σcc  = 24 + 3.8·0.2·0.005·345          = 25.311
    //   εcc  = 0.002 + 0.033·0.4·0.005·345/24  = 0.00294875
    //   Edes = 11.2·24² / (345·0.005)          = 3739.826
    //   εcu2 = εcc + 0.2·σcc/Edes               = 0.0042823
    //   n    = Ec·εcc / (Ec·εcc − σcc)          = 73.71875 / 48.40775 = 1.52287
    EXPECT_EQ(data.m_dAlpha, 0.2);
    EXPECT_EQ(data.m_dBeta, 0.4);
    EXPECT_NEAR(data.m_dSigmaCc, 25.311, 1e-12);
    EXPECT_NEAR(data.m_dEpsCc, 0.00294875, 1e-15);
    EXPECT_NEAR(data.m_dEdes, 6451.2 / 1.725, 1e-9);
    EXPECT_NEAR(data.m_dEpsCu1, 0.00294875, 1e-15);
    EXPECT_NEAR(data.m_dEpsCu2, 0.00294875 + 0.2 * 25.311 / (6451.2 / 1.725), 1e-15);
    EXPECT_NEAR(data.m_dCurveExponent, 73.71875 / (73.71875 - 25.311), 1e-12);
    // The law meets its peak and descends with Edes.
    EXPECT_NEAR(data.GetConcreteStress(segment, data.m_dEpsCc), 25.311, 1e-12);
    EXPECT_NEAR(data.GetConcreteStress(segment, 0.004), 25.311 - data.m_dEdes * (0.004 - 0.00294875), 1e-12);
    // Below the peak the rising curve σ = Ec·ε·(1 − s·(|ε|/εcc)^(n−1)/n), s the sign of ε:
    //   ε = εcc/2:   36.859375·(1 − 0.5^0.522871/1.522871)      = 36.859375·0.542967 = 20.01383
    //   ε = −0.0001: −2.5·(1 + 0.033913^0.522871/1.522871)      = −2.5·1.111930      = −2.77982
    const struct {
        double strain, stress;
    } rising[] = {{0.00294875 / 2.0, 20.01383}, {-0.0001, -2.77982}};
    for (const auto& c : rising) {
        SCOPED_TRACE(testing::Message() << "rising curve at strain " << c.strain);
        EXPECT_NEAR(data.GetConcreteStress(segment, c.strain), c.stress, 1e-4);
    }
    // Tension limit: the law reaches −σbt at εt.
    EXPECT_EQ(data.m_dTensionLimitStress, -segment.m_dSigmaBt);
    EXPECT_LT(data.m_dTensionLimitStrain, 0.0);
    EXPECT_NEAR(data.GetConcreteStress(segment, data.m_dTensionLimitStrain), -segment.m_dSigmaBt, 1e-5);
}

struct FactorCase {
    int kind, hollow, input, distinct;
    double alpha, beta;
};

TEST_F(Level2Model, SectionFactorsByShape) {
    segment.m_dAlpha = {0.3, 0.5};
    segment.m_dBeta = {0.6, 0.7};
    for (const FactorCase& c : {FactorCase{kRcCircle, 0, 0, 1, 1.0, 1.0}, FactorCase{kRcCircle, 1, 0, 1, 0.2, 0.4},
                                FactorCase{kRcRRectZero, 0, 0, 1, 0.2, 0.4}, FactorCase{kRcCircle, 1, 1, 1, 0.5, 0.7},
                                FactorCase{kRcCircle, 1, 1, 0, 0.3, 0.6}, FactorCase{kRcCircle, 0, 1, 1, 0.3, 0.6}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " hollow " << c.hollow << " input " << c.input);
        calc.m_nShapeKind = c.kind;
        data.m_nHollow = c.hollow;
        segment.m_nSectionFactorInput = c.input;
        segment.m_nSolidHollowDistinct = c.distinct;
        ASSERT_EQ(calc.SetupConcreteModel(segment, data), 1);
        EXPECT_EQ(data.m_dAlpha, c.alpha);
        EXPECT_EQ(data.m_dBeta, c.beta);
    }
}

TEST_F(Level2Model, TieRatioIsCappedAndRequired) {
    ties.m_dRhoS = 0.025;
    ASSERT_EQ(calc.SetupConcreteModel(segment, data), 1);
    EXPECT_EQ(data.m_dRhoS, CRcLevel2Calc::kMaxTieRatio);
    EXPECT_NEAR(data.m_dSigmaCc, 24.0 + 3.8 * 0.2 * 0.018 * 345.0, 1e-12);

    ties.m_dRhoS = 0.0;
    EXPECT_EQ(calc.SetupConcreteModel(segment, data), 0);
    calc.m_pTies = nullptr;
    EXPECT_EQ(calc.SetupConcreteModel(segment, data), 0);
    EXPECT_EQ(data.m_dRhoS, -1.0);
}

TEST_F(Level2Model, UnconfinedLawUltimateStrains) {
    calc.m_pTies = nullptr;  // not needed
    segment.m_nStressStrainLaw = 0;
    calc.m_nEarthquakeType = 0;
    ASSERT_EQ(calc.SetupConcreteModel(segment, data), 1);
    EXPECT_NEAR(data.m_dSigmaCc, 0.85 * 24.0, 1e-12);
    EXPECT_EQ(data.m_dEpsCc, 0.002);
    EXPECT_EQ(data.m_dEpsCu1, 0.002);  // type I from edition 3 on: the peak strain
    EXPECT_EQ(data.m_dEpsCu2, 0.0035);
    EXPECT_NEAR(data.GetConcreteStress(segment, 0.001), 20.4 * 0.5 * 1.5, 1e-12);  // parabola
    EXPECT_NEAR(data.GetConcreteStress(segment, 0.003), 20.4, 1e-12);

    // Before edition 3 only the value of the case's earthquake type is set.
    g_CodeEdition = 2;
    CRcSegmentStressData older;
    older.m_dEpsCu2 = 0.123;
    ASSERT_EQ(calc.SetupConcreteModel(segment, older), 1);
    EXPECT_EQ(older.m_dEpsCu1, 0.0035);
    EXPECT_EQ(older.m_dEpsCu2, 0.123);

    segment.m_nTensionZone = 0;
    ASSERT_EQ(calc.SetupConcreteModel(segment, older), 1);
    EXPECT_EQ(older.m_dTensionLimitStress, 0.0);
    EXPECT_EQ(older.m_dTensionLimitStrain, 0.0);
}

TEST_F(Level2Model, CrackingPointWorkedByHand) {
    ASSERT_EQ(calc.SetupConcreteModel(segment, data), 1);
    data.m_dArea = 1.2;
    data.m_dModulus = 0.3;
    data.m_dInertia = 0.25;
    calc.m_dN = 3000.0;
    CRcSegmentAnswerInfo answer;
    ASSERT_EQ(calc.CalcCrackPoint(segment, data, answer, 0), 1);
    // M = (1000·σbt + N/A)·Z; φ = M/(1000·Ec·I)
    const double M = (1000.0 * segment.m_dSigmaBt + 3000.0 / 1.2) * 0.3;
    EXPECT_NEAR(answer.m_dM, M, 1e-9);
    EXPECT_NEAR(answer.m_dPhi, M / (1000.0 * 25000.0 * 0.25), 1e-15);
    EXPECT_EQ(answer.m_nState, kLevel2Cracking);
    EXPECT_EQ(answer.m_dX, 1.2);
    EXPECT_EQ(answer.m_dEpsC, 0.3);
    EXPECT_EQ(answer.m_dEpsS, 0.25);
    EXPECT_EQ(answer.m_dN, 3000.0);
}

// The cracking point of real sections: A, I and the centroid come from the transformed section with
// n' = Es/Ec − 1 = 200000/25000 − 1 = 7 (bar area taken out of the concrete), Z = I / (distance
// from the centroid to the tension edge), σbt = 0.23·24^(2/3) = 1.913677 N/mm², Ec = 25000 N/mm²,
//   Mc = (1000·σbt + N/A)·Z (kN·m),  φc = Mc / (1000·Ec·I) (1/m).
//
// Rectangle 1000 deep, 800 wide, lower face in compression: 5 D25 (2533.5 mm²) 100 from the lower
// edge, 8 D32 (6353.6 mm²) 100 from the upper edge, no side bars; N = 3000 kN. Depths from the
// compression edge:
//   A  = 800·1000 + 7·(2533.5 + 6353.6)                           = 862209.7 mm²  = 0.8622097 m²
//   yc = (800000·500 + 7·(2533.5·100 + 6353.6·900)) / 862209.7   = 441801130 / 862209.7 = 512.4057 mm
//   I  = 800·1000³/12 + 800000·(yc − 500)² + 7·(2533.5·(yc − 100)² + 6353.6·(900 − yc)²)
//      = 6.666667e10 + 1.231203e8 + 7·(4.308937e8 + 9.544973e8)   = 7.648752e10 mm⁴ = 0.07648752 m⁴
//   Z  = I / (1000 − yc) = 7.648752e10 / 487.5943                 = 0.1568671 m³
//   Mc = (1913.677 + 3000/0.8622097)·0.1568671 = (1913.677 + 3479.432)·0.1568671 = 846.0015 kN·m
//   φc = 846.0015 / (1000·25000·0.07648752)                        = 4.424259e-4 1/m
//
// Solid circle of radius 1000 with 40 D35 (956.6 mm², 38264 mm² in all) on a circle 120 deep
// (r = 880); N = 8000 kN. The bars of a ring of 40 spaced evenly carry Σ a·(r·cos θ)² = r²·As/2
// about the centre, bar by bar as well as for the thin ring; π as the section library holds it:
//   A  = π·1000² + 7·38264                         = 3.409441e6 mm²  = 3.409441 m²
//   I  = π/4·1000⁴ + 7·880²·38264/2                = 7.853982e11 + 1.037107e11 = 0.8891089 m⁴
//   Z  = I / R = 0.8891089 / 1.0                   = 0.8891089 m³
//   Mc = (1913.677 + 8000/3.409441)·0.8891089 = (1913.677 + 2346.426)·0.8891089 = 3787.696 kN·m
//   φc = 3787.696 / (1000·25000·0.8891089)         = 1.704041e-4 1/m
TEST_F(Level2Model, CrackingPointOfRealSectionsWorkedByHand) {
    const double n = 7.0;
    const double sigmaBt = 0.23 * std::cbrt(24.0 * 24.0);
    ASSERT_NEAR(segment.m_dSigmaBt, sigmaBt, 1e-12);

    CRcSectionLevel2Rectangle rectangle(1000.0, 800.0, 0.0, 0.0);
    const auto addFace = [&](int face, double barArea, int count) {
        auto* layout = static_cast<CRcSteelBarRectangleLevel2*>(rectangle.GetBarLayout(face));
        layout->SetLayerCount(1);
        CRcSteelBarSuitePosition* layer = layout->GetLayer(0);
        layer->SetCover(100.0);
        layer->SetBarArea(barArea);
        layer->SetBarCount(count);
        layer->SetLayerArea(barArea * count);
        layout->SetProvidedArea(barArea * count);
    };
    addFace(kFaceLower, 506.7, 5);
    addFace(kFaceUpper, 794.2, 8);
    const double As1 = 5 * 506.7, As2 = 8 * 794.2;
    const double rectangleArea = 800.0 * 1000.0 + n * (As1 + As2);
    const double yc = (800000.0 * 500.0 + n * (As1 * 100.0 + As2 * 900.0)) / rectangleArea;
    const double rectangleI = 800.0 * 1e9 / 12.0 + 800000.0 * (yc - 500.0) * (yc - 500.0) +
                              n * (As1 * (yc - 100.0) * (yc - 100.0) + As2 * (900.0 - yc) * (900.0 - yc));

    CRcCircle circle(1000.0, 0.0);
    circle.SetLayerCount(0, 1);
    CRcSteelBarInfo* ring = circle.GetBarLayer(0, 0);
    ring->SetCover(120.0);
    ring->SetBarArea(956.6);
    ring->SetBarCount(40);
    const double pi = 3.141592653589796;
    const double circleAs = 40 * 956.6;
    const double circleI = pi / 4.0 * 1e12 + n * 880.0 * 880.0 * circleAs / 2.0;

    struct Row {
        const char* what;
        CRcBase* section;
        double N;
        double A, I, Z;  // m², m⁴, m³
        double Mc, phiC;  // the rounded hand values above
    };
    const Row rows[] = {
        {"rectangle", &rectangle, 3000.0, rectangleArea / 1e6, rectangleI / 1e12, rectangleI / (1000.0 - yc) / 1e9,
         846.0015, 4.424259e-4},
        {"circle", &circle, 8000.0, (pi * 1e6 + n * circleAs) / 1e6, circleI / 1e12, circleI / 1000.0 / 1e9, 3787.696,
         1.704041e-4},
    };
    const CRcMember member;
    for (const Row& row : rows) {
        for (const std::int32_t barModel : {0, 1}) {
            SCOPED_TRACE(testing::Message() << row.what << ", bar model " << barModel);
            segment.m_nBarModel = barModel;
            row.section->SetDirection(0);
            row.section->CalcRebarSums(member, -1.0);
            calc.m_pSection = row.section;
            calc.m_nFace = kFaceLower;
            calc.m_nSideBars = 0;
            calc.m_dN = row.N;
            CRcSegmentStressData fresh;
            CRcSegmentAnswerInfo answer;
            ASSERT_EQ(calc.CalcCrackPoint(segment, fresh, answer, 1), 1);
            EXPECT_NEAR(answer.m_dX, row.A, 1e-12 * row.A);
            EXPECT_NEAR(answer.m_dEpsS, row.I, 1e-12 * row.I);
            EXPECT_NEAR(answer.m_dEpsC, row.Z, 1e-12 * row.Z);
            const double Mc = (1000.0 * sigmaBt + row.N / row.A) * row.Z;
            EXPECT_NEAR(answer.m_dM, Mc, 1e-9 * Mc);
            EXPECT_NEAR(answer.m_dPhi, Mc / (1000.0 * 25000.0 * row.I), 1e-9 * answer.m_dPhi);
            EXPECT_NEAR(answer.m_dM, row.Mc, 1e-3);
            EXPECT_NEAR(answer.m_dPhi, row.phiC, 1e-9);
            EXPECT_EQ(answer.m_nState, kLevel2Cracking);
            EXPECT_EQ(answer.m_dN, row.N);
        }
    }
}

TEST_F(Level2Model, StripCountZeroCarriesNoConcreteAndSearchesStopWithoutSection) {
    ASSERT_EQ(calc.SetupConcreteModel(segment, data), 1);
    CRcSegmentAnswerInfo answer;
    answer.m_dX = 300.0;
    answer.m_dEpsC = 0.002;
    segment.m_nStripCount = 0;
    EXPECT_EQ(calc.CalcConcreteForce(segment, data, answer), 0.0);
    // No section: no depth to search over.
    EXPECT_EQ(calc.CalcSegment(segment, data, answer, 0), 0);
    EXPECT_EQ(calc.CalcUltimatePoint(segment, data, answer, 0), 0);
}

// ---- independent fibre integration ----

// Confined concrete (compression positive) written out: a rising curve to (εcc, σcc), a straight
// descent with Edes, nothing beyond the ultimate strain; in tension the same curve down to −σbt and
// nothing beyond.
struct FibreConcrete {
    double Ec, sigmaCc, epsCc, Edes, n, epsCu, sigmaBt;

    FibreConcrete(double sigmaCk, double Ec_, double sigmaSy, double rhoS, double alpha, double beta, double bt)
        : Ec(Ec_), sigmaBt(bt) {
        sigmaCc = sigmaCk + 3.8 * alpha * rhoS * sigmaSy;
        epsCc = 0.002 + 0.033 * beta * rhoS * sigmaSy / sigmaCk;
        Edes = 11.2 * sigmaCk * sigmaCk / (rhoS * sigmaSy);
        n = Ec * epsCc / (Ec * epsCc - sigmaCc);
        epsCu = epsCc + 0.2 * sigmaCc / Edes;  // type II earthquakes
    }

    double Stress(double eps) const {
        if (eps > epsCu) return 0.0;
        if (eps > epsCc) return sigmaCc - Edes * (eps - epsCc);
        if (eps >= 0.0) return Ec * eps * (1.0 - std::pow(eps / epsCc, n - 1.0) / n);
        const double s = Ec * eps * (1.0 + std::pow(-eps / epsCc, n - 1.0) / n);
        return s < -sigmaBt ? 0.0 : s;
    }
};

struct FibreBar {
    double depth, area;
};

struct FibreSection {
    double H;
    std::function<double(double)> width;
    std::vector<FibreBar> bars;
};

struct FibrePoint {
    double M;    // kN·m
    double phi;  // 1/m
};

// Axial force (N) and moment about mid-depth (N·mm) of the section at neutral axis x and extreme
// strain εc, by a plain strip sum.
std::pair<double, double> FibreResultants(const FibreSection& s, const FibreConcrete& c, double Es, double sigmaSy,
                                          double x, double epsC) {
    const int strips = 6000;
    const double dy = s.H / strips;
    double N = 0.0, M = 0.0;
    for (int k = 0; k < strips; ++k) {
        const double y = (k + 0.5) * dy;
        const double f = s.width(y) * c.Stress(epsC * (x - y) / x) * dy;
        N += f;
        M += f * (s.H / 2.0 - y);
    }
    for (const FibreBar& b : s.bars) {
        const double stress = std::clamp(Es * epsC * (x - b.depth) / x, -sigmaSy, sigmaSy);
        N += b.area * stress;
        M += b.area * stress * (s.H / 2.0 - b.depth);
    }
    return {N, M};
}

// The neutral axis between lo and hi at which the section carries Nd (kN), εc given by strainAt.
FibrePoint FibreSolve(const FibreSection& s, const FibreConcrete& c, double Es, double sigmaSy, double Nd, double lo,
                      double hi, const std::function<double(double)>& strainAt) {
    auto residual = [&](double x) { return FibreResultants(s, c, Es, sigmaSy, x, strainAt(x)).first - 1000.0 * Nd; };
    // Scan for the first sign change, then halve it.
    const int scan = 200;
    double a = lo, ra = residual(a);
    double b = a;
    for (int k = 1; k <= scan; ++k) {
        b = lo + (hi - lo) * k / scan;
        const double rb = residual(b);
        if (ra * rb <= 0.0) break;
        a = b;
        ra = rb;
    }
    for (int i = 0; i < 80; ++i) {
        const double m = (a + b) / 2.0;
        const double rm = residual(m);
        if (ra * rm <= 0.0) {
            b = m;
        } else {
            a = m;
            ra = rm;
        }
    }
    const double x = (a + b) / 2.0;
    const double epsC = strainAt(x);
    return {FibreResultants(s, c, Es, sigmaSy, x, epsC).second * 1e-6, epsC / x * 1000.0};
}

struct ColumnCase {
    const char* name;
    bool circle;
    int extremeFibre;  // ultimate at the extreme fibre instead of the outermost compression bars
};

class Level2FibreCheck : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(Level2FibreCheck, YieldAndUltimatePointsAgreeWithAStripSum) {
    const ColumnCase& c = GetParam();
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    const double Es = 200000.0, sigmaSy = 345.0, sigmaCk = 24.0, Ec = 25000.0;
    const double epsSy = sigmaSy / Es;

    CRcMember member;
    CRcSegmentBase segment;
    ASSERT_EQ(CRcLevel2Calc::LoadMaterial(ColumnMaterial(true), segment), 1);
    CRcShearConfinedArrInfo ties;
    ties.m_dTieBarArea = 198.6;  // D16
    ties.m_dTieSpacing = 150.0;
    ties.m_dTieLength = c.circle ? 1760.0 : 1000.0;
    const double rhoS = ties.CalcVolumetricRatio();

    // The section for the library and the same section for the strip sum.
    std::unique_ptr<CRcBase> section;
    FibreSection fibre;
    double N = 0.0, alpha = 0.2, beta = 0.4, dc = 0.0, d = 0.0;
    if (!c.circle) {
        // 1500 × 1200, 8 D32 on the upper and lower faces, 5 D32 on each side face, all 100 deep.
        auto rectangle = ColumnRectangle1500x1200();
        fibre.H = 1500.0;
        fibre.width = [](double) { return 1200.0; };
        fibre.bars = {{100.0, 8 * 794.2}, {1400.0, 8 * 794.2}};
        for (double at : {-500.0, -250.0, 0.0, 250.0, 500.0}) fibre.bars.push_back({750.0 + at, 2 * 794.2});
        N = 5000.0;
        dc = 100.0;
        d = 1400.0;
        section = std::move(rectangle);
    } else {
        // Diameter 2000, 40 D35 on one circle 120 deep, bar 0 on the compression edge's radius.
        auto circle = std::make_unique<CRcCircle>(1000.0, 0.0);
        circle->SetLayerCount(0, 1);
        CRcSteelBarInfo* layer = circle->GetBarLayer(0, 0);
        layer->SetCover(120.0);
        layer->SetBarArea(956.6);
        layer->SetBarCount(40);
        fibre.H = 2000.0;
        fibre.width = [](double y) {
            const double t = 1000.0 - y;
            return t * t < 1e6 ? 2.0 * std::sqrt(1e6 - t * t) : 0.0;
        };
        for (int k = 0; k < 40; ++k)
            fibre.bars.push_back({120.0 + 880.0 * (1.0 - std::cos(2.0 * 3.141592653589793 * k / 40.0)), 956.6});
        N = 8000.0;
        alpha = beta = 1.0;  // solid circle
        dc = 120.0;
        d = 1880.0;
        section = std::move(circle);
    }
    section->SetDirection(0);
    section->CalcRebarSums(member, 1.0);
    ASSERT_NEAR(section->GetTensionBarDepth(), d, 1e-9);

    CRcLevel2Calc calc;
    calc.m_nFace = kFaceLower;
    calc.m_nEarthquakeType = 1;
    calc.m_nSideBars = 1;
    calc.m_nExtremeFibreUltimate = c.extremeFibre;
    calc.m_dN = N;
    calc.m_pSection = section.get();
    calc.m_pTies = &ties;
    CRcSegmentStressData data;
    ASSERT_EQ(calc.SetupConcreteModel(segment, data), 1);
    CRcSegmentAnswerInfo yield, ultimate;
    ASSERT_EQ(calc.CalcSegment(segment, data, yield, 0), 1);
    ASSERT_EQ(calc.CalcUltimatePoint(segment, data, ultimate, 0), 1);

    const FibreConcrete concrete(sigmaCk, Ec, sigmaSy, std::min(rhoS, 0.018), alpha, beta,
                                 0.23 * std::cbrt(sigmaCk * sigmaCk));
    const FibrePoint y = FibreSolve(fibre, concrete, Es, sigmaSy, N, 1.0, d - 1.0,
                                    [&](double x) { return epsSy * x / (d - x); });
    const FibrePoint u = c.extremeFibre
                             ? FibreSolve(fibre, concrete, Es, sigmaSy, N, 1.0, d - 1.0,
                                          [&](double) { return concrete.epsCu; })
                             : FibreSolve(fibre, concrete, Es, sigmaSy, N, dc + 1.0, d - 1.0,
                                          [&](double x) { return concrete.epsCu * x / (x - dc); });

    EXPECT_NEAR(yield.m_dM, y.M, 0.005 * y.M);
    EXPECT_NEAR(yield.m_dPhi, y.phi, 0.005 * y.phi);
    EXPECT_NEAR(ultimate.m_dM, u.M, 0.005 * u.M);
    EXPECT_NEAR(ultimate.m_dPhi, u.phi, 0.005 * u.phi);
    EXPECT_EQ(yield.m_nState, kLevel2FirstYield);
    EXPECT_EQ(ultimate.m_nState, kLevel2Ultimate);
    EXPECT_EQ(ultimate.m_dN, N);
    EXPECT_GT(ultimate.m_dPhi, yield.m_dPhi);
}

INSTANTIATE_TEST_SUITE_P(Columns, Level2FibreCheck,
                         ::testing::Values(ColumnCase{"Rectangle", false, 0}, ColumnCase{"RectangleExtremeFibre", false, 1},
                                           ColumnCase{"Circle", true, 0}, ColumnCase{"CircleExtremeFibre", true, 1}),
                         [](const auto& info) { return info.param.name; });

// ---- the ways of finding the width ----

// A section of a class of its own: the integration asks it its width strip by strip, through the
// section, as it asks any shape it has no direct way for.
template <class Section>
class StripByStrip final : public Section {
public:
    using Section::Section;
    void GetWidthAt(double y, double& outer, double& inner) const override { Section::GetWidthAt(y, outer, inner); }
};

std::unique_ptr<CRcBase> Circle(bool stripByStrip, double Ri) {
    std::unique_ptr<CRcCircle> circle = stripByStrip ? std::make_unique<StripByStrip<CRcCircle>>(1000.0, Ri)
                                                     : std::make_unique<CRcCircle>(1000.0, Ri);
    circle->SetLayerCount(0, 1);
    CRcSteelBarInfo* layer = circle->GetBarLayer(0, 0);
    layer->SetCover(120.0);
    layer->SetBarArea(956.6);
    layer->SetBarCount(40);
    return circle;
}

std::unique_ptr<CRcBase> Rectangle(bool stripByStrip, double hollowH, double hollowB) {
    if (stripByStrip) return ColumnRectangle1500x1200<StripByStrip<CRcSectionLevel2Rectangle>>(true, hollowH, hollowB);
    return ColumnRectangle1500x1200(true, hollowH, hollowB);
}

// The solid rectangle's width taken once and the circle's chord called directly give the first
// yield and ultimate points to the last bit of those found by asking the section strip by strip;
// a hollow rectangle, whose width is not the same at every depth, too.
TEST(Level2WidthWays, EveryWayGivesThePointsOfTheStripByStripWidths) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    CRcSegmentBase segment;
    ASSERT_EQ(CRcLevel2Calc::LoadMaterial(ColumnMaterial(true), segment), 1);
    const struct {
        const char* name;
        std::function<std::unique_ptr<CRcBase>(bool)> make;
        double N, tieLength;
    } cases[] = {
        {"solid rectangle", [](bool s) { return Rectangle(s, 0.0, 0.0); }, 5000.0, 1000.0},
        {"hollow rectangle", [](bool s) { return Rectangle(s, 700.0, 600.0); }, 5000.0, 1000.0},
        {"solid circle", [](bool s) { return Circle(s, 0.0); }, 8000.0, 1760.0},
        {"hollow circle", [](bool s) { return Circle(s, 450.0); }, 8000.0, 1760.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<CRcSegmentAnswerInfo, 2> yield, ultimate;
        for (int stripByStrip = 0; stripByStrip < 2; ++stripByStrip) {
            CRcMember member;
            std::unique_ptr<CRcBase> section = c.make(stripByStrip != 0);
            section->SetDirection(0);
            section->CalcRebarSums(member, 1.0);
            CRcShearConfinedArrInfo ties;
            ties.m_dTieBarArea = 198.6;
            ties.m_dTieSpacing = 150.0;
            ties.m_dTieLength = c.tieLength;
            ties.CalcVolumetricRatio();
            CRcLevel2Calc calc;
            calc.m_nFace = kFaceLower;
            calc.m_nEarthquakeType = 1;
            calc.m_nSideBars = 1;
            calc.m_dN = c.N;
            calc.m_pSection = section.get();
            calc.m_pTies = &ties;
            CRcSegmentStressData data;
            ASSERT_EQ(calc.SetupConcreteModel(segment, data), 1);
            const auto i = static_cast<std::size_t>(stripByStrip);
            ASSERT_EQ(calc.CalcSegment(segment, data, yield[i], 0), 1);
            ASSERT_EQ(calc.CalcUltimatePoint(segment, data, ultimate[i], 0), 1);
        }
        for (const auto& [point, answers] : {std::pair{"first yield", &yield}, std::pair{"ultimate", &ultimate}}) {
            const CRcSegmentAnswerInfo& direct = (*answers)[0];
            const CRcSegmentAnswerInfo& asked = (*answers)[1];
            EXPECT_EQ(direct.m_dX, asked.m_dX) << "the " << point << " point's neutral axis moved";
            EXPECT_EQ(direct.m_dM, asked.m_dM) << "the " << point << " point's moment moved";
            EXPECT_EQ(direct.m_dPhi, asked.m_dPhi) << "the " << point << " point's curvature moved";
        }
    }
}

// ---- failures ----

class Level2Failures : public Level2Model {
protected:
    Level2Failures() : section(1000.0, 800.0, 0.0, 0.0) {
        for (int face : {kFaceUpper, kFaceLower}) {
            auto* layout = static_cast<CRcSteelBarRectangleLevel2*>(section.GetBarLayout(face));
            layout->SetLayerCount(1);
            layout->GetLayer(0)->SetCover(80.0);
            layout->GetLayer(0)->SetLayerArea(4000.0);
            layout->SetProvidedArea(4000.0);
        }
        section.CalcRebarSums(member, 1.0);
        calc.m_pSection = &section;
        calc.m_nFace = kFaceLower;
        calc.m_dN = 2000.0;
    }

    CRcMember member;
    CRcSectionLevel2Rectangle section;
};

TEST_F(Level2Failures, UltimateWithoutCompressionBarsOrBeyondTheTensionBarsFails) {
    CRcSegmentAnswerInfo answer;
    ASSERT_EQ(calc.CalcUltimatePoint(segment, data, answer, 1), 1);
    EXPECT_EQ(calc.m_dDc, 80.0);

    // The compression face loses its bars: the outermost bars lie at 1e20.
    auto* lower = static_cast<CRcSteelBarRectangleLevel2*>(section.GetBarLayout(kFaceLower));
    lower->SetLayerCount(0);
    EXPECT_EQ(calc.CalcUltimatePoint(segment, data, answer, 1), 0);

    // The extreme-fibre definition does not need them.
    calc.m_nExtremeFibreUltimate = 1;
    EXPECT_EQ(calc.CalcUltimatePoint(segment, data, answer, 1), 1);
    EXPECT_EQ(answer.m_dEpsC, data.m_dEpsCu2);
}

// A confined law without ties cannot be set up. The points that follow with setUp 0 fail at once:
// no search runs (the answer keeps what it held) and the cracking point, which has no search to
// fail, does not report the values of a model that does not exist. A later set-up that succeeds
// makes them work again.
TEST_F(Level2Failures, PointsAfterAFailedSetUpFailAtOnce) {
    calc.m_pTies = nullptr;
    ASSERT_EQ(calc.SetupConcreteModel(segment, data), 0);

    using Point = int (CRcLevel2Calc::*)(const CRcSegmentBase&, CRcSegmentStressData&, CRcSegmentAnswerInfo&, int);
    const Point points[] = {&CRcLevel2Calc::CalcCrackPoint, &CRcLevel2Calc::CalcSegment,
                            &CRcLevel2Calc::CalcUltimatePoint};
    for (const Point point : points) {
        CRcSegmentAnswerInfo answer;
        answer.m_nState = 7;
        EXPECT_EQ((calc.*point)(segment, data, answer, 0), 0);
        EXPECT_EQ(answer.m_nState, 7);
        EXPECT_EQ(answer.m_dN, 0.0);
        EXPECT_EQ(answer.m_dM, 0.0);
    }

    calc.m_pTies = &ties;
    ASSERT_EQ(calc.SetupConcreteModel(segment, data), 1);
    for (const Point point : points) {
        CRcSegmentAnswerInfo answer;
        EXPECT_EQ((calc.*point)(segment, data, answer, 0), 1);
        EXPECT_GT(answer.m_dM, 0.0);
    }
}

TEST_F(Level2Failures, TensionSteelOutsideTheSectionIsAFailure) {
    // A section that reports its tension steel below its own depth has no tension steel.
    CRcSegmentAnswerInfo answer;
    ASSERT_EQ(calc.SetupConcreteModel(segment, data), 1);
    calc.m_dD = section.GetHeight() + 1.0;
    EXPECT_EQ(calc.CalcSegment(segment, data, answer, 0), 0);
    calc.m_nExtremeFibreUltimate = 1;
    EXPECT_EQ(calc.CalcUltimatePoint(segment, data, answer, 0), 0);
    calc.m_dD = 0.0;
    EXPECT_EQ(calc.CalcSegment(segment, data, answer, 0), 0);
}

TEST_F(Level2Failures, AxialForceBeyondTheSectionFailsEveryPointSearch) {
    calc.m_dN = 1e6;
    CRcSegmentAnswerInfo answer;
    EXPECT_EQ(calc.CalcSegment(segment, data, answer, 1), 0);
    EXPECT_EQ(answer.m_dN, 1e9);  // still the force of the iteration
    EXPECT_EQ(calc.CalcUltimatePoint(segment, data, answer, 1), 0);
}

TEST_F(Level2Failures, YieldMomentsOfAListStopAtTheFirstFailure) {
    CRcSectionLevel2Rectangle second;
    second.Copy(&section);
    CRcSectionLevel2Rectangle third;
    third.Copy(&section);
    CRcLevel2YieldItem first{2000.0, 0.0, &section, &ties};
    CRcLevel2YieldItem failing{1e6, -7.0, &second, &ties};
    CRcLevel2YieldItem later{2000.0, -9.0, &third, &ties};
    CRcLevel2YieldItem* items[] = {&first, &failing, &later};
    EXPECT_EQ(calc.CalcYieldMoments(0, member, segment, items, 1), 0);
    EXPECT_GT(first.yieldMoment, 0.0);
    EXPECT_EQ(failing.yieldMoment, -7.0);
    EXPECT_EQ(later.yieldMoment, -9.0);

    // Sign 2 turns the section for a negative moment; the symmetric section gives the same moment.
    CRcLevel2YieldItem* ok[] = {&first};
    const double positive = first.yieldMoment;
    ASSERT_EQ(calc.CalcYieldMoments(0, member, segment, ok, 2), 1);
    EXPECT_NEAR(first.yieldMoment, positive, 1e-9 * positive);
}

}  // namespace

namespace {

// The search for the ultimate point with the outermost compression bars at the ultimate strain
// (editions 3 and 4) starts just beyond the bars, dc = 80 here: 0.000001 beyond them in the pier
// program, 0.0001 in the abutment program. An axial force that balances the section exactly at
// dc + 0.0001 is found there by the abutment program's first trial; the pier program's search,
// which starts before that depth, has to bracket it and stops within its tolerance near it.
class Level2UltimateStart : public Level2Failures {
protected:
    // The axial force (kN) in equilibrium with the section at the neutral-axis depth x.
    double BalancingForceAt(double x) {
        EXPECT_EQ(calc.SetupConcreteModel(segment, data), 1);
        EXPECT_EQ(calc.m_dDc, 80.0);
        CRcSegmentAnswerInfo answer;
        answer.m_dN = 0.0;
        answer.m_dX = x;
        answer.m_dEpsC = data.m_dEpsCu2 * x / (x - 80.0);
        return calc.CalcAxialResidual(segment, data, answer);
    }
};

TEST_F(Level2UltimateStart, TheAbutmentProgramStartsATenThousandthBeyondTheBars) {
    const double start = 80.0 + 0.0001;
    calc.m_dN = BalancingForceAt(start);
    for (const int abutment : {1, 0}) {
        SCOPED_TRACE(abutment);
        g_AbutmentProgram = abutment;
        CRcSegmentAnswerInfo answer;
        ASSERT_EQ(calc.CalcUltimatePoint(segment, data, answer, 1), 1);
        EXPECT_EQ(calc.m_dDc, 80.0);
        if (abutment != 0) {
            EXPECT_EQ(answer.m_dX, start);
        } else {
            EXPECT_NE(answer.m_dX, start);
            EXPECT_NEAR(answer.m_dX, start, 0.001);
        }
        EXPECT_DOUBLE_EQ(answer.m_dEpsCompBar, data.m_dEpsCu2);
    }
}

}  // namespace
