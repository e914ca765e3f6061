// The subgrade reaction along a pile: β, kH per piece by each rule, the loading width of the averaged
// soil found by iteration and by bracketing. The expected values come from
// tools/pile_analysis/closed_forms.py, which solves kH = kH0·(BH/0.3)^(−3/4), BH = √(D/β),
// β = (kH·D/(4EI))^(1/4) as one equation with a root finder.

#include "common/pile/analysis/subgrade/loading_width.h"
#include "common/pile/analysis/subgrade/subgrade_reaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace subgrade_reaction_test {

using namespace pile_analysis;

// The pile of the script: D = 1000 mm, E = 25000 N/mm², I = π·D⁴/64, a uniform soil of E0 = 14000
// kN/m² (α = 1 normal, 2 seismic).
constexpr double kD = 1000.0;
constexpr double kE = 25000.0;
const double kI = std::numbers::pi * std::pow(kD, 4) / 64.0;
// From the script: normal state, seismic state, reduced state (DE = 1/3 on E0) and on kH.
constexpr double kKhNormal = 10644.148994862198;
constexpr double kBetaNormal = 0.21579196096334763;
constexpr double kBhNormal = 2.1526943412809006;
constexpr double kKhSeismic = 22870.832581596739;
constexpr double kKhReducedE0 = 6804.6117209349448;
constexpr double kKhReducedKh = 7623.6108605322463;
constexpr double kKhSeismicAtNormalBh = 21288.297989724396;

PieceSoil UniformSoil() {
    PieceSoil soil;
    soil.e0 = 14000.0;
    soil.reduction = 1.0 / 3.0;
    soil.diameter = kD;
    soil.ei = kE * kI;
    return soil;
}

TEST(SubgradeReaction, ClosedFormPerPieceSolvesTheLoadingWidthEquation) {
    PieceSpringOptions options;
    options.rule = KhRule::PerLayer;
    options.alpha = {1.0, 2.0, 2.0};
    struct Case { int target; double reduced; };
    for (const Case c : {Case{0, kKhReducedE0}, Case{1, kKhReducedKh}}) {
        options.reductionTarget = c.target;
        const auto v = ComputePieceSprings(UniformSoil(), options);
        EXPECT_NEAR(v[0].kh, kKhNormal, 1e-8);
        EXPECT_NEAR(v[0].beta, kBetaNormal, 1e-14);
        EXPECT_NEAR(v[0].bh, kBhNormal, 1e-12);
        EXPECT_NEAR(v[1].kh, kKhSeismic, 1e-8);
        EXPECT_NEAR(v[2].kh, c.reduced, 1e-8) << "reduction target " << c.target;
    }
    // DE on both E0 and kH: the reduced E0's kH reduced once more.
    options.reductionTarget = 2;
    EXPECT_NEAR(ComputePieceSprings(UniformSoil(), options)[2].kh, kKhReducedE0 / 3.0, 1e-8);
}

TEST(SubgradeReaction, GravitationalUnitsGiveTonnesPerCubicMetreAndTheWidthInCentimetres) {
    // The script's second pile: D = 100 cm, E = 250000 kgf/cm², E0 = 1400 kgf/cm².
    PieceSoil soil;
    soil.e0 = 1400.0;
    soil.diameter = 100.0;
    soil.ei = 250000.0 * std::numbers::pi * std::pow(100.0, 4) / 64.0;
    PieceSpringOptions options;
    options.rule = KhRule::PerLayer;
    options.alpha = {1.0, 1.0, 1.0};
    options.units = SubgradeUnits::For(false);
    const auto v = ComputePieceSprings(soil, options);
    EXPECT_NEAR(v[0].kh, 13507.009986389165, 1e-8);
    EXPECT_NEAR(v[0].beta, 0.40728398240471845, 1e-14);
    EXPECT_NEAR(v[0].bh, 156.69362750387388, 1e-9);
    // The same loading width given to the averaged-soil rule gives the same kH and keeps the width.
    options.rule = KhRule::LoadingWidth;
    options.loadingWidth = 156.69362750387388;
    const auto w = ComputePieceSprings(soil, options);
    EXPECT_NEAR(w[0].kh, 13507.009986389165, 1e-6);
    EXPECT_NEAR(w[0].bh, 156.69362750387388, 1e-12);
}

TEST(SubgradeReaction, TheAveragedSoilsWidthGivesEveryStateItsKh) {
    PieceSpringOptions options;
    options.rule = KhRule::LoadingWidth;
    options.alpha = {1.0, 2.0, 2.0};
    options.loadingWidth = kBhNormal;
    const auto v = ComputePieceSprings(UniformSoil(), options);
    EXPECT_NEAR(v[0].kh, kKhNormal, 1e-6);
    EXPECT_NEAR(v[0].beta, kBetaNormal, 1e-12);
    // The seismic states keep the normal state's width: kH = 2·E0·(BH/0.3)^(−3/4)/0.3.
    EXPECT_NEAR(v[1].kh, kKhSeismicAtNormalBh, 1e-6);
    EXPECT_NEAR(v[2].kh, kKhSeismicAtNormalBh / 3.0, 1e-6);
    for (const auto& s : v) EXPECT_EQ(s.bh, kBhNormal);
}

TEST(SubgradeReaction, EnteredAndOldEditionRules) {
    PieceSoil soil = UniformSoil();
    soil.enteredKh = {20000.0, 40000.0, 40000.0};
    PieceSpringOptions options;
    options.rule = KhRule::Entered;
    // β = (kH·D/(4EI)·1e6)^(1/4): 20000·1000/(4·25000·π·1e12/64)·1e6 = 0.0040743665…, ^(1/4).
    const double q = 20000.0 * kD / (4.0 * kE * kI) * 1e6;
    EXPECT_NEAR(ComputePieceSprings(soil, options)[0].beta, std::pow(q, 0.25), 1e-15);
    // An entered kH in gravitational units is kgf/cm³: 1000 times a kH in tf/m³.
    options.units = SubgradeUnits::For(false);
    soil.diameter = 100.0;
    soil.ei = 250000.0 * std::numbers::pi * std::pow(100.0, 4) / 64.0;
    soil.enteredKh = {2.0, 4.0, 4.0};
    const double qg = 2.0 * 100.0 / (4.0 * soil.ei) * 1e8;
    EXPECT_NEAR(ComputePieceSprings(soil, options)[0].beta, std::pow(qg, 0.25), 1e-15);

    // The oldest edition: kH = α·D^(−3/4)·E0/√(w), D and w in m (here 1 m and 1 mm), no width.
    options = PieceSpringOptions{};
    options.rule = KhRule::OldEdition;
    options.alpha = {0.2, 0.2, 0.2};
    options.oldKhWidth = 1.0;
    const auto v = ComputePieceSprings(UniformSoil(), options);
    EXPECT_NEAR(v[0].kh, 0.2 * 14000.0 / std::sqrt(0.001), 1e-8);
    EXPECT_NEAR(v[2].kh, 0.2 * 14000.0 / 3.0 / std::sqrt(0.001), 1e-8);
    EXPECT_EQ(v[0].bh, 0.0);
}

TEST(SubgradeReaction, BetaOfAPieceWithoutSoilOrWithoutStiffness) {
    EXPECT_EQ(CharacteristicBeta(0.0, 1000.0, 1e12, 1e6), 0.0);
    EXPECT_TRUE(std::isnan(CharacteristicBeta(1000.0, 1000.0, 0.0, 1e6)));
}

// ---- the loading width of the averaged soil ----

std::vector<SoilPiece> UniformPile() {
    SoilPiece piece;
    piece.thickness = 30.0;
    piece.diameter = kD;
    piece.inertia = kI;
    piece.modulus = kE;
    piece.e0 = 14000.0;
    return {piece};
}

// The evaluation of the model for SI units: the soil averaged to x, kH for the guess, BH of that kH.
LoadingWidthEvaluator Evaluator(const std::vector<SoilPiece>& pieces, double alpha) {
    return [&pieces, alpha](double x, double guess, LoadingWidthPoint& out) {
        AveragedSoil soil;
        if (!AverageSoilToDepth(pieces, x, soil)) return false;
        const SubgradeUnits units = SubgradeUnits::For(true);
        const double kh = KhFromLoadingWidth(alpha * soil.e0, guess, units.d0);
        out.bh = LoadingWidthFromKh(kh, soil.diameter, soil.modulus * soil.inertia, units);
        out.diameter = soil.diameter * units.searchUnitsPerDiameterUnit;
        return true;
    };
}

TEST(LoadingWidth, IterationOnOneLayerReachesTheClosedForm) {
    const auto pieces = UniformPile();
    double bh = 0.0;
    ASSERT_EQ(IterateLoadingWidth(Evaluator(pieces, 1.0), 1.0, 1.0, 0.0001, bh), LoadingWidthOutcome::Converged);
    // |x − 1/β| < 0.0001 m: BH within a few 1e-5 of the fixed point.
    EXPECT_NEAR(bh, kBhNormal, 5e-5);
    double bracketed = 0.0;
    ASSERT_EQ(BracketLoadingWidth(Evaluator(pieces, 1.0), 0.01, 1.0, 30.0, 0.0001, bracketed),
              LoadingWidthOutcome::Converged);
    EXPECT_NEAR(bracketed, kBhNormal, 5e-5);
}

TEST(LoadingWidth, AnIterationThatCyclesIsNotConvergedAndTheBracketFindsTheRoot) {
    // x' = 5/x cycles between x0 and 5/x0 for ever; the residual x − 5/x has its root at √5, where
    // BH = √(5/√5) = 5^(1/4) for D = 1.
    const LoadingWidthEvaluator cycle = [](double x, double, LoadingWidthPoint& out) {
        out.diameter = 1.0;
        out.bh = std::sqrt(5.0 / x);
        return true;
    };
    double bh = 0.0;
    EXPECT_EQ(IterateLoadingWidth(cycle, 1.0, 1.0, 0.0001, bh), LoadingWidthOutcome::NotConverged);
    ASSERT_EQ(BracketLoadingWidth(cycle, 0.01, 1.0, 10.0, 0.0001, bh), LoadingWidthOutcome::Converged);
    EXPECT_NEAR(bh, std::pow(5.0, 0.25), 1e-5);
    // A root beyond the pile's length is not found.
    EXPECT_EQ(BracketLoadingWidth(cycle, 0.01, 1.0, 2.0, 0.0001, bh), LoadingWidthOutcome::NotConverged);
}

TEST(LoadingWidth, FailuresOfTheEvaluationEndTheSearch) {
    const LoadingWidthEvaluator none = [](double, double, LoadingWidthPoint&) { return false; };
    const LoadingWidthEvaluator noWidth = [](double, double, LoadingWidthPoint& out) {
        out = {-1.0, 1.0};
        return true;
    };
    double bh = 0.0;
    EXPECT_EQ(IterateLoadingWidth(none, 1.0, 1.0, 0.0001, bh), LoadingWidthOutcome::Failed);
    EXPECT_EQ(IterateLoadingWidth(noWidth, 1.0, 1.0, 0.0001, bh), LoadingWidthOutcome::Failed);
    EXPECT_EQ(BracketLoadingWidth(noWidth, 0.01, 1.0, 10.0, 0.0001, bh), LoadingWidthOutcome::Failed);
    // No pile length: no bracket.
    const LoadingWidthEvaluator far = [](double, double, LoadingWidthPoint& out) {
        out = {1.0, 1.0};
        return true;
    };
    EXPECT_EQ(BracketLoadingWidth(far, 0.01, 1.0, 0.0, 0.0001, bh), LoadingWidthOutcome::NotConverged);
}

TEST(LoadingWidth, TheSoilIsAveragedOverTheDepthAndCutThere) {
    SoilPiece upper;
    upper.thickness = 2.0;
    upper.diameter = 1000.0;
    upper.e0 = 5000.0;
    SoilPiece lower = upper;
    lower.thickness = 10.0;
    lower.diameter = 800.0;
    lower.e0 = 20000.0;
    AveragedSoil soil;
    ASSERT_TRUE(AverageSoilToDepth({upper, lower}, 5.0, soil));
    // (2·5000 + 3·20000)/5 and (2·1000 + 3·800)/5.
    EXPECT_DOUBLE_EQ(soil.e0, 14000.0);
    EXPECT_DOUBLE_EQ(soil.diameter, 880.0);
    // Below the last piece the sums still divide by the depth.
    ASSERT_TRUE(AverageSoilToDepth({upper}, 4.0, soil));
    EXPECT_DOUBLE_EQ(soil.e0, 2500.0);
    EXPECT_FALSE(AverageSoilToDepth({}, 4.0, soil));
}

}  // namespace subgrade_reaction_test
