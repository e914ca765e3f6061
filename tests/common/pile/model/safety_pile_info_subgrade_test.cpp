// The soil along the pile of the pile-foundation model: the pieces of pile cut at the ground, the
// strata and the segments, and their kH, β and BH. A uniform pile in one layer has the values that
// tools/pile_analysis/closed_forms.py solves apart from the program: D = 1000 mm, E = 25000 N/mm²,
// I = π·1000⁴/64 mm⁴, E0 = 14000 kN/m², α = 1 (normal) and 2 (seismic), DE = 1/3 on E0.

#include "common/model/globals.h"
#include "common/pile/model/safety_pile_info.h"
#include "common/pile/sections/pile_cast_in_place_rc.h"
#include "common/pile/sections/pile_steel_pipe.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <numbers>

namespace safety_pile_info_subgrade_test {

constexpr double kKhNormal = 10644.148994862198;
constexpr double kBetaNormal = 0.21579196096334763;
constexpr double kBhNormal = 2.1526943412809006;
constexpr double kKhSeismic = 21288.297989724396;  // α = 2 at the normal BH
constexpr double kBetaSeismic = 0.25662133533800244;
constexpr double kKhReduced = 7096.0993299081321;  // and E0 / 3
constexpr double kBetaReduced = 0.19499004828937834;

class PileSoil : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        model.m_e0Method = 3;
        model.m_diameter = 1000.0;
        model.m_pileLength = 21.0;
        model.m_protrusion = 1.0;
        model.m_embedmentLength = 20.0;
    }
    void AddSegment(std::unique_ptr<CPileBase> segment, double start, double modulus, double inertia) {
        segment->m_dStartPosition = start;
        segment->SetDiameter(1000.0);
        segment->SetElasticModulus(modulus);
        segment->SetMomentOfInertia(inertia);
        model.AddSegment(std::move(segment));
    }
    void AddStratum(double thickness, double e0, std::int32_t deType) {
        auto stratum = std::make_unique<CStratumInfo>();
        stratum->m_dThickness = thickness;
        stratum->m_dE0 = e0;
        stratum->m_nDEType = deType;
        model.SetStratum(std::move(stratum), static_cast<std::ptrdiff_t>(model.GetStratumCount()));
    }
    std::vector<double> PieceTops() const {
        std::vector<double> tops;
        double z = 0.0;
        for (std::size_t i = 0; i < model.GetFormedStratumCount(); ++i) {
            tops.push_back(z);
            z += model.GetFormedStratum(static_cast<std::ptrdiff_t>(i))->m_dThickness;
        }
        tops.push_back(z);
        return tops;
    }

    test_support::GlobalsScope globals;
    CSafetyPileInfo model;
};

TEST_F(PileSoil, PiecesAreCutAtTheGroundTheStrataAndTheSegmentsOfAPileOfSeveralSections) {
    struct Case {
        bool castInPlace;
        std::vector<double> tops;
        std::vector<std::int32_t> strata;
        std::vector<std::int32_t> segments;
    };
    const Case cases[] = {
        // A cast-in-place pile is one section: its segment starts do not cut.
        {true, {0.0, 1.0, 4.0, 21.0}, {-1, 0, 1}, {0, 0, 0}},
        {false, {0.0, 1.0, 4.0, 8.0, 21.0}, {-1, 0, 1, 1}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        CSafetyPileInfo fresh;
        std::swap(fresh.m_pileLength, model.m_pileLength);
        model.ResizeSegments(0);
        model.ClearStrata();
        for (const double start : {0.0, 8.0}) {
            if (c.castInPlace)
                AddSegment(std::make_unique<CPileCastInPlaceRC>(), start, 25000.0, 1e10);
            else
                AddSegment(std::make_unique<CPileST>(), start, 200000.0, 1e9);
        }
        model.m_keepSteelDiameter = 1;
        model.m_pileLength = 21.0;
        AddStratum(3.0, 5000.0, 0);
        AddStratum(2.0, 9000.0, 0);  // the last stratum reaches to the pile's end
        ASSERT_EQ(model.BuildFormedStrata(), 1);
        EXPECT_EQ(PieceTops(), c.tops);
        for (std::size_t i = 0; i < model.GetFormedStratumCount(); ++i) {
            const CFormedStratumInfo& piece = *model.GetFormedStratum(static_cast<std::ptrdiff_t>(i));
            EXPECT_EQ(piece.m_nStratum, c.strata[i]) << i;
            EXPECT_EQ(piece.m_nSegment, c.segments[i]) << i;
            EXPECT_DOUBLE_EQ(piece.m_dDiameter, 1000.0);
        }
    }
}

TEST_F(PileSoil, OneLayerByTheLoadingWidthOfTheAveragedSoilAndPerPiece) {
    AddSegment(std::make_unique<CPileCastInPlaceRC>(), 0.0, 25000.0, std::numbers::pi * 1e12 / 64.0);
    AddStratum(20.0, 14000.0, 2);
    ASSERT_EQ(model.BuildFormedStrata(), 1);
    ASSERT_EQ(model.GetFormedStratumCount(), 2u);
    std::int32_t nonConvergence = -1;
    ASSERT_EQ(model.CalcSubgradeReaction(nonConvergence), 1);
    EXPECT_EQ(nonConvergence, 0);
    // The iteration stops when the depth 1/β changes by less than 0.0001 m.
    EXPECT_NEAR(model.m_bh, kBhNormal, 5e-5);
    const CFormedStratumInfo& soil = *model.GetFormedStratum(1);
    const double expected[3][2] = {{kKhNormal, kBetaNormal}, {kKhSeismic, kBetaSeismic}, {kKhReduced, kBetaReduced}};
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_NEAR(soil.m_states[s].kH, expected[s][0], 1e-4 * expected[s][0]) << s;
        EXPECT_NEAR(soil.m_states[s].beta, expected[s][1], 1e-4 * expected[s][1]) << s;
        EXPECT_DOUBLE_EQ(soil.m_states[s].BH, model.m_bh);
    }
    // The bare pile above the ground has no soil; the stratum keeps its normal and seismic kH.
    const CFormedStratumInfo& bare = *model.GetFormedStratum(0);
    EXPECT_EQ(bare.m_states[0].kH, 0.0);
    EXPECT_EQ(bare.m_states[2].beta, 0.0);
    EXPECT_DOUBLE_EQ(model.GetStratum(0)->m_dKH[0], soil.m_states[0].kH);
    EXPECT_DOUBLE_EQ(model.GetStratum(0)->m_dKH[1], soil.m_states[1].kH);

    // Per piece the equation is solved in closed form: exact to rounding.
    model.m_khPerLayer = 1;
    ASSERT_EQ(model.CalcSubgradeReaction(nonConvergence), 1);
    EXPECT_NEAR(soil.m_states[0].kH, kKhNormal, 1e-9 * kKhNormal);
    EXPECT_NEAR(soil.m_states[0].beta, kBetaNormal, 1e-12);
    EXPECT_NEAR(soil.m_states[0].BH, kBhNormal, 1e-12);
}

TEST_F(PileSoil, GravitationalUnitsSearchInCentimetres) {
    // D = 100 cm, E = 250000 kgf/cm², I = π·100⁴/64 cm⁴, E0 = 1400 kgf/cm²: kH in tf/m³, BH in cm.
    g_UnitSystem = 0;
    AddSegment(std::make_unique<CPileCastInPlaceRC>(), 0.0, 250000.0, std::numbers::pi * 1e8 / 64.0);
    AddStratum(20.0, 1400.0, 0);
    ASSERT_EQ(model.BuildFormedStrata(), 1);
    std::int32_t nonConvergence = -1;
    ASSERT_EQ(model.CalcSubgradeReaction(nonConvergence), 1);
    EXPECT_NEAR(model.m_bh, 156.69362750387388, 0.005);
    EXPECT_NEAR(model.GetFormedStratum(1)->m_states[0].kH, 13507.009986389165, 1e-4 * 13507.0);
}

TEST_F(PileSoil, SoilWithoutE0AndAPileWithoutStiffnessFail) {
    AddSegment(std::make_unique<CPileCastInPlaceRC>(), 0.0, 25000.0, std::numbers::pi * 1e12 / 64.0);
    AddStratum(20.0, 0.0, 0);
    ASSERT_EQ(model.BuildFormedStrata(), 1);
    std::int32_t nonConvergence = -1;
    // No E0 anywhere: no loading width, a failure that is not a non-convergence.
    EXPECT_EQ(model.CalcSubgradeReaction(nonConvergence), 0);
    EXPECT_EQ(nonConvergence, 0);
    // Per piece a pile without bending stiffness gives no β.
    model.GetStratum(0)->m_dE0 = 14000.0;
    model.m_khPerLayer = 1;
    model.GetSegment(0)->SetMomentOfInertia(0.0);
    ASSERT_EQ(model.BuildFormedStrata(), 1);
    EXPECT_EQ(model.CalcSubgradeReaction(nonConvergence), 0);
}

}  // namespace safety_pile_info_subgrade_test
