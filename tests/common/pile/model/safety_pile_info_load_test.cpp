// What the pile-foundation model computes for itself when older documents are read: the axial
// spring constants, the reducible-layer tests and the event texts of the level-2 results.

#include "common/model/globals.h"
#include "common/model/units.h"
#include "common/pile/model/safety_pile_info.h"
#include "common/pile/sections/pile_cast_in_place_rc.h"
#include "common/pile/sections/pile_steel_pipe.h"
#include "common/pile/si_with_steel_bars.h"

#include <gtest/gtest.h>

#include <numbers>

namespace safety_pile_info_load_test {

using SafetyPileModel = pile_test::SIWithSteelBars;

// A cast-in-place segment from `start` with diameter D (mm), modulus E and the full circle's area,
// in the current unit system's section units.
std::unique_ptr<CPileBase> ConcreteSegment(double start, double diameter, double modulus) {
    auto segment = std::make_unique<CPileCastInPlaceRC>();
    segment->SetDiameter(diameter);
    segment->SetElasticModulus(modulus);
    const double d = IsSI() ? diameter : diameter / 10.0;
    segment->SetArea(std::numbers::pi / 4.0 * d * d);
    segment->m_dStartPosition = start;
    return segment;
}

// Kv = a·E·A/L of the H14 edition, cast in place: a = 0.031·(L/D) − 0.15, rounded to 0 decimals in
// kN/m (SI) or 1 decimal in tf/m. Worked by hand:
// - one section, L 20 m, D 1000 mm, E 25000 N/mm², A 785398.16 mm²: a = 0.47,
//   Kv = 0.47 × 25000 × 785398.16 / 20000 = 461421.4;
// - the same in gravitational units (E 250000 kgf/cm², A 7853.98 cm², D 100 cm, L 2000 cm, × 0.1):
//   46142.1 tf/m;
// - two sections of 10 m each, D 1000 and 800 mm: D̄ = 900, Ā = (785398.16 + 502654.82)/2 =
//   644026.49, a = 0.031 × 20000/900 − 0.15 = 0.53889, Kv = 0.53889 × 25000 × 644026.49 / 20000 =
//   433823.4 (gravitational 43382.3);
// - one section of 8 m, D 1000: L/D = 8 counts as 10, a = 0.16; with the 10·D rule L = 10 m and
//   Kv = 0.16 × 25000 × 785398.16 / 10000 = 314159.3, without it L = 8 m and Kv = 392699.1.
TEST_F(SafetyPileModel, TheAxialSpringIsAEOverLWithTheCoefficientOfTheRatio) {
    struct Case {
        const char* name;
        std::int32_t units;
        std::int32_t variable;
        bool twoSections;
        double length;
        std::int32_t tenD;
        double expected;
    };
    for (const Case c : {Case{"one section", 1, 0, false, 20.0, 0, 461421.0},
                         Case{"one section by the averaging", 1, 1, false, 20.0, 0, 461421.0},
                         Case{"gravitational", 0, 0, false, 20.0, 0, 46142.1},
                         Case{"two sections", 1, 1, true, 20.0, 0, 433823.0},
                         Case{"two sections, gravitational", 0, 1, true, 20.0, 0, 43382.3},
                         Case{"short pile, 10 D", 1, 1, false, 8.0, 1, 314159.0},
                         Case{"short pile", 1, 1, false, 8.0, 0, 392699.0}}) {
        g_UnitSystem = c.units;
        const double modulus = c.units == 1 ? 25000.0 : 250000.0;
        CSafetyPileInfo model;
        model.m_variableSection = c.variable;
        model.m_kvMinTenD = c.tenD;
        model.m_embedmentLength = model.m_pileLength = c.length;
        model.AddSegment(ConcreteSegment(0.0, 1000.0, modulus));
        if (c.twoSections) model.AddSegment(ConcreteSegment(10.0, 800.0, modulus));
        ASSERT_EQ(model.CalcPileAxialSpring(false), 1) << c.name;
        EXPECT_DOUBLE_EQ(model.m_kv[0], c.expected) << c.name;
        EXPECT_DOUBLE_EQ(model.m_kv[2], c.expected) << c.name;
    }
}

TEST_F(SafetyPileModel, TheSeismicAxialSpringTakesItsFactorAndAnEnteredSpringIsKept) {
    CSafetyPileInfo model;
    EXPECT_EQ(model.CalcPileAxialSpring(false), 0) << "no pile segment";
    model.AddSegment(ConcreteSegment(0.0, 1000.0, 25000.0));
    model.m_kv = {500.0, 0.0, 0.0};
    model.m_seismicKvRule = 1;
    model.m_seismicKvFactor = 1.5;
    ASSERT_EQ(model.CalcPileAxialSpring(true), 1);
    EXPECT_EQ(model.m_kv[0], 500.0);
    EXPECT_EQ(model.m_kv[1], 750.0);
    EXPECT_EQ(model.m_kv[2], 750.0);
}

TEST_F(SafetyPileModel, ASteelPipeLosesTwiceItsCorrosionAllowanceUnlessTheDiameterIsKept) {
    for (const std::int32_t keep : {0, 1}) {
        for (const std::int32_t variable : {0, 1}) {
            CSafetyPileInfo model;
            model.m_variableSection = variable;
            model.m_keepSteelDiameter = keep;
            model.m_embedmentLength = model.m_pileLength = 20.0;
            auto pipe = std::make_unique<CPileST>();
            pipe->SetDiameter(1000.0);
            pipe->SetCorrosionAllowance(1.0);
            model.AddSegment(std::move(pipe));
            model.CalcPileAxialSpring(false);
            EXPECT_EQ(model.m_kvDiameter, keep != 0 ? 1000.0 : 998.0) << "keep " << keep << ", variable " << variable;
        }
    }
}

// A stratum reduces the soil constants when its kind lies between 1 and 4, or is 5 with a factor
// below 1, and it starts above the embedded length.
TEST_F(SafetyPileModel, AReducibleLayerCountsWhenItStartsWithinTheEmbedment) {
    struct Layer {
        std::int32_t kind;
        double thickness;
        double value = 1.0;
    };
    struct Case {
        const char* name;
        std::vector<Layer> layers;
        double embedment;
        std::int32_t consider;
        std::int32_t present, active;
    };
    const Case cases[] = {
        {"kind 2 within", {{0, 5.0}, {2, 5.0}}, 8.0, 1, 1, 1},
        {"kind 2 at the pile tip", {{0, 5.0}, {2, 5.0}}, 5.0, 1, 0, 0},
        {"kind 4", {{4, 1.0}}, 8.0, 1, 1, 1},
        {"kind 5 below 1", {{5, 1.0, 0.5}}, 8.0, 1, 1, 1},
        {"kind 5 of 1", {{5, 1.0, 1.0}}, 8.0, 1, 0, 0},
        {"kind 6", {{6, 1.0}}, 8.0, 1, 0, 0},
        {"not considered", {{3, 1.0}}, 8.0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        CSafetyPileInfo model;
        model.m_embedmentLength = c.embedment;
        model.m_considerSoilReduction = c.consider;
        model.m_reducedStateActive = 7;
        for (const Layer& layer : c.layers) {
            auto stratum = std::make_unique<CStratumInfo>();
            stratum->m_nDEType = layer.kind;
            stratum->m_dDEValue = layer.value;
            stratum->m_dThickness = layer.thickness;
            model.SetStratum(std::move(stratum), static_cast<std::ptrdiff_t>(model.GetStratumCount()));
        }
        ASSERT_EQ(model.TestReducibleLayer(false, 0), 1);
        EXPECT_EQ(model.IsReducibleLayerPresent(), c.present) << c.name;
        EXPECT_EQ(model.IsReducedStateActive(), c.active) << c.name;
    }
}

TEST_F(SafetyPileModel, TheLevel2TestsLookAtTheirOwnSoilKindAndEnteredKHSkipsTheTests) {
    CSafetyPileInfo model;
    model.m_embedmentLength = 10.0;
    auto stratum = std::make_unique<CStratumInfo>();
    stratum->m_dThickness = 2.0;
    stratum->m_nLevel2DEType = {0, 3};
    model.SetStratum(std::move(stratum), 0);
    model.TestReducibleLayer(true, 0);
    model.TestReducibleLayer(true, 1);
    EXPECT_EQ(model.m_level2WeakLayer, (std::array<std::int32_t, 2>{0, 1}));
    EXPECT_EQ(model.IsReducibleLayerPresent(), 0);
    EXPECT_EQ(model.TestReducibleLayer(true, 2), 0);

    model.m_khInputMode = 1;
    model.m_level2WeakLayer = {5, 5};
    model.TestReducibleLayer(true, 1);
    EXPECT_EQ(model.m_level2WeakLayer[1], 5);
}

TEST_F(SafetyPileModel, EventTextsAreRebuiltUpToTheFirstResultThatDoesNotAskForIt) {
    CSafetyPileInfo model;
    for (const std::int32_t rebuild : {1, 0, 1}) {
        auto result = std::make_unique<CLV2PileResultInfo>();
        result->AddStep(std::make_unique<CHePileStatusInfo>());
        result->m_nTextsToRebuild = rebuild;
        model.AddLevel2Result(1, std::move(result));
    }
    EXPECT_EQ(model.RebuildLevel2Texts(1), 1);
    EXPECT_FALSE(model.GetLevel2Result(1, 0)->GetTexts().empty());
    EXPECT_TRUE(model.GetLevel2Result(1, 2)->GetTexts().empty());
}

}  // namespace safety_pile_info_load_test
