// Transfer matrices of a pile on springs and the pile-head springs, forces and states drawn from
// them, against tools/pile_analysis/closed_forms.py: a long pile (K1 = 4EIβ³, K2 = K3 = 2EIβ²,
// K4 = 2EIβ; hinged 2EIβ³), a pile with a free length above a semi-infinite soil (from the decaying
// solution), and the bare cantilever.

#include "common/pile/analysis/transfer/pile_transfer.h"
#include "common/pile/analysis/transfer/transfer_matrix.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace transfer_matrix_test {

using namespace pile_analysis;

constexpr double kEI = 1e5;
constexpr double kBeta = 0.5;

// A pile of `pieces` metre-long pieces in uniform soil, with a bare free length above.
std::vector<TransferPiece> Pile(double freeLength, int pieces) {
    std::vector<TransferPiece> pile;
    double top = 0.0;
    if (freeLength > 0.0) {
        pile.push_back({0.0, freeLength, 0.0, kEI});
        top = freeLength;
    }
    for (int i = 0; i < pieces; ++i) pile.push_back({top + i, 1.0, kBeta, kEI});
    return pile;
}

std::array<double, 4> Springs(const std::vector<TransferPiece>& pile, int tip, int head) {
    PileTransfer transfer;
    EXPECT_TRUE(TransferOfPile(pile, nullptr, transfer));
    TipRows rows;
    EXPECT_TRUE(GetTipRows(tip, rows));
    std::array<double, 4> k{};
    EXPECT_TRUE(HeadSpringsFromTransfer(transfer.t, rows, head, k));
    return k;
}

TEST(PileHeadSprings, LongPileAndFreeLengthAgainstTheSemiInfiniteSolution) {
    struct Case {
        double freeLength;
        std::array<double, 4> rigid;
        double hinged;
    };
    const Case cases[] = {
        {0.0, {50000.0, 50000.0, 50000.0, 100000.0}, 25000.0},
        {2.0, {15000.0, 30000.0, 30000.0, 85000.0}, 4411.7647058823529},
    };
    // βL = 15 is long: every tip condition gives the semi-infinite pile's springs.
    for (const Case& c : cases)
        for (int tip = 0; tip < 3; ++tip) {
            const auto rigid = Springs(Pile(c.freeLength, 30), tip, kRigidHead);
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(rigid[i], c.rigid[i], 1e-6 * c.rigid[i]) << "h " << c.freeLength << " tip " << tip << " K" << i + 1;
            const auto hinged = Springs(Pile(c.freeLength, 30), tip, kHingedHead);
            EXPECT_NEAR(hinged[0], c.hinged, 1e-6 * c.hinged);
            EXPECT_EQ(hinged[1], 0.0);
            EXPECT_EQ(hinged[2], 0.0);
            EXPECT_EQ(hinged[3], 0.0);
        }
}

TEST(PileHeadSprings, ASoilWithoutStiffnessTendsToTheCantilever) {
    // A bare 5 m cantilever with its tip fixed: 12EI/h³, 6EI/h², 6EI/h², 4EI/h; hinged 3EI/h³.
    const std::array<double, 4> cantilever{9600.0, 24000.0, 24000.0, 80000.0};
    for (double beta : {0.0, 1e-5}) {
        const std::vector<TransferPiece> pile{{0.0, 2.0, beta, kEI}, {2.0, 3.0, beta, kEI}};
        const auto k = Springs(pile, 0, kRigidHead);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(k[i], cantilever[i], 1e-5 * cantilever[i]) << "β " << beta;
        EXPECT_NEAR(Springs(pile, 0, kHingedHead)[0], 2400.0, 1e-3);
    }
    // The matrix of a piece itself tends to the bare beam's.
    const Matrix4 bare = PieceTransferMatrix(0.0, 3.0, kEI);
    const Matrix4 soft = PieceTransferMatrix(1e-4, 3.0, kEI);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(soft[i][j], bare[i][j], 1e-9 * (1.0 + std::fabs(bare[i][j])));
}

TEST(PileHeadSprings, TheHeadStateOfTheSpringsReproducesTheHeadForces) {
    // Under PH = 100 and M = 30 the head state satisfies PH = K1·y0 + K2·θ0, M = −K3·y0 − K4·θ0 and
    // the tip condition: y and θ vanish at the fixed tip of a short pile.
    const auto pile = Pile(1.0, 4);
    PileTransfer transfer;
    ASSERT_TRUE(TransferOfPile(pile, nullptr, transfer));
    TipRows rows;
    ASSERT_TRUE(GetTipRows(0, rows));
    std::array<double, 4> k{};
    ASSERT_TRUE(HeadSpringsFromTransfer(transfer.t, rows, kRigidHead, k));
    Vector4 x0;
    ASSERT_TRUE(HeadStateVector(transfer.t, {}, rows, 30.0, 100.0, x0));
    EXPECT_NEAR(k[0] * x0[0] + k[1] * x0[1], 100.0, 1e-9);
    EXPECT_NEAR(-k[2] * x0[0] - k[3] * x0[1], 30.0, 1e-9);
    Vector4 tip;
    ASSERT_TRUE(StateAtDepth(pile, nullptr, x0, 5.0, tip));
    EXPECT_NEAR(tip[0], 0.0, 1e-12);
    EXPECT_NEAR(tip[1], 0.0, 1e-12);
}

TEST(PileHeadSprings, FixedHeadForcesHoldTheHeadAgainstALoad) {
    // A load vector p with a tip condition: the head state (0, 0, −Mf, −Hf) meets it at the tip.
    const auto pile = Pile(0.0, 6);
    PileTransfer transfer;
    ASSERT_TRUE(TransferOfPile(pile, nullptr, transfer));
    const Vector4 p{0.002, -0.001, 40.0, 25.0};
    for (int tip = 0; tip < 3; ++tip) {
        TipRows rows;
        ASSERT_TRUE(GetTipRows(tip, rows));
        double hf = 0.0, mf = 0.0;
        ASSERT_TRUE(FixedHeadForces(transfer.t, p, rows, hf, mf));
        const Vector4 end = Multiply(transfer.t, Vector4{0.0, 0.0, -mf, -hf});
        EXPECT_NEAR(end[static_cast<std::size_t>(rows.r1)] - p[static_cast<std::size_t>(rows.r1)], 0.0, 1e-9) << tip;
        EXPECT_NEAR(end[static_cast<std::size_t>(rows.r2)] - p[static_cast<std::size_t>(rows.r2)], 0.0, 1e-9) << tip;
    }
}

TEST(PileHeadSprings, UnknownConditionsAndSingularMatricesFail) {
    TipRows rows;
    EXPECT_FALSE(GetTipRows(3, rows));
    EXPECT_FALSE(GetTipRows(-1, rows));
    std::array<double, 4> k{};
    GetTipRows(0, rows);
    const Matrix4 identity = IdentityMatrix4();  // no stiffness at all: the determinant is 1, J = 0
    EXPECT_FALSE(HeadSpringsFromTransfer(identity, rows, kRigidHead, k));
    EXPECT_FALSE(HeadSpringsFromTransfer(PieceTransferMatrix(0.5, 10.0, kEI), rows, 2, k));
    Matrix4 zero{};
    double hf = 0.0, mf = 0.0;
    Vector4 x0;
    EXPECT_FALSE(HeadSpringsFromTransfer(zero, rows, kHingedHead, k));
    EXPECT_FALSE(FixedHeadForces(zero, {}, rows, hf, mf));
    EXPECT_FALSE(HeadStateVector(zero, {}, rows, 0.0, 1.0, x0));
    // A piece without bending stiffness gives no finite transfer.
    PileTransfer transfer;
    EXPECT_FALSE(TransferOfPile({{0.0, 1.0, 0.0, 0.0}}, nullptr, transfer));
}

}  // namespace transfer_matrix_test
