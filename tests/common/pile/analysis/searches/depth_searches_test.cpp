// Searches along a pile for its largest moment and shear, on a long pile in uniform soil whose
// moment curve has Chang's closed forms (tools/pile_analysis/closed_forms.py), in the sign of the
// state vector (head shear S0 = −H): the hinged head's largest moment below the head
// −(H/β)·e^(−π/4)·sin(π/4) lies at βz = π/4; the rigid head, whose head moment is +H/(2β), has
// −(H/(2β))·e^(−π/2) at βz = π/2.

#include "common/pile/analysis/searches/depth_searches.h"
#include "common/pile/analysis/transfer/pile_transfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace depth_searches_test {

using namespace pile_analysis;

constexpr double kEI = 1e5;
constexpr double kBeta = 0.5;
constexpr double kLength = 30.0;

std::vector<TransferPiece> LongPile() {
    std::vector<TransferPiece> pile;
    for (int i = 0; i < 30; ++i) pile.push_back({static_cast<double>(i), 1.0, kBeta, kEI});
    return pile;
}

DepthState StateOf(const std::vector<TransferPiece>& pile, int head) {
    PileTransfer transfer;
    EXPECT_TRUE(TransferOfPile(pile, nullptr, transfer));
    TipRows rows;
    GetTipRows(0, rows);
    std::array<double, 4> k{};
    EXPECT_TRUE(HeadSpringsFromTransfer(transfer.t, rows, head, k));
    // Head shear 100 with the head rotation held (rigid: θ0 = 0, so y0 = 100/K1 and M = −K3·y0, −100
    // for the long pile) or the moment released (hinged).
    const double moment = head == kRigidHead ? -k[2] * 100.0 / k[0] : 0.0;
    Vector4 x0;
    EXPECT_TRUE(HeadStateVector(transfer.t, {}, rows, moment, 100.0, x0));
    return [&pile, x0](double z, Vector4& state) { return StateAtDepth(pile, nullptr, x0, z, state); };
}

TEST(DepthSearches, LargestMomentOfALongPileAgainstChangsSolution) {
    const auto pile = LongPile();
    struct Case { int head; double depth; double moment; };
    for (const Case c : {Case{kHingedHead, 1.5707963267948966, -64.47938838896689},
                         Case{kRigidHead, 3.1415926535897932, -20.787957635076191}}) {
        DepthValues found;
        ASSERT_TRUE(FindLargestMoment(StateOf(pile, c.head), kLength, found));
        EXPECT_NEAR(found.depth, c.depth, 0.001) << c.head;
        EXPECT_NEAR(found.state[2], c.moment, 1e-4 * std::fabs(c.moment)) << c.head;
        EXPECT_LT(std::fabs(found.state[3]), 0.01);
    }
}

TEST(DepthSearches, LargestShearIsTheHeadShear) {
    const auto pile = LongPile();
    DepthValues found;
    ASSERT_TRUE(FindLargestShear(StateOf(pile, kHingedHead), kLength, found));
    EXPECT_EQ(found.depth, 0.0);
    EXPECT_NEAR(found.state[3], -100.0, 1e-8);
}

TEST(DepthSearches, ShearPeakInsideThePileIsRefined) {
    // |S| peaks at 2.345 m. On a 10 m pile the scan steps 0.2 m and the rescan 0.04 m; the next step
    // (0.008 m) would not exceed 0.01 m, so the depth is the rescan point nearest the peak, 2.36.
    const DepthState peak = [](double z, Vector4& state) {
        state = {0.0, 0.0, 0.0, -std::exp(-(z - 2.345) * (z - 2.345))};
        return true;
    };
    DepthValues found;
    ASSERT_TRUE(FindLargestShear(peak, 10.0, found));
    EXPECT_NEAR(found.depth, 2.36, 1e-9);
    EXPECT_NEAR(found.state[3], -std::exp(-0.015 * 0.015), 1e-12);
}

TEST(DepthSearches, NoZeroShearAndFailedStates) {
    const DepthState rising = [](double z, Vector4& state) {
        state = {0.0, 0.0, 5.0 * z, 1.0 + z};
        return true;
    };
    DepthValues found;
    ASSERT_TRUE(FindLargestMoment(rising, 10.0, found));
    EXPECT_EQ(found.depth, 0.0);
    EXPECT_EQ(found.state[2], 0.0);
    const DepthState broken = [](double, Vector4&) { return false; };
    EXPECT_FALSE(FindLargestMoment(broken, 10.0, found));
    EXPECT_FALSE(FindLargestShear(broken, 10.0, found));
}

}  // namespace depth_searches_test
