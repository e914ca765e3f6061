// The resistance of the soil in front of the footing: loading widths, subgrade reaction
// coefficients and stiffness terms worked by hand, the level-2 record's layouts with its checked
// entry counts, and the conversion from the level-2 layout.

#include "common/model/globals.h"
#include "common/pile/front/footing_front_resist.h"
#include "common/pile/front/resist_footing_front.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace footing_front_test {

using Term = CFootingFrontResistDirectInfo::Term;
using test_support::LeBytes;

// A front of footing height c and contact height a with kH of both states and width B given, and
// the coefficients held (kind 1: entered).
CFootingFrontResistInfo Front(double c, double a, double kH, double B, std::int32_t distribution) {
    CFootingFrontResistInfo front;
    front.m_nKind = 1;
    front.m_nDistribution = distribution;
    front.m_dFootingHeight = c;
    front.m_dContactHeight = a;
    for (CFootingFrontResistDirectInfo& d : front.m_directions) {
        d.m_dWidth = B;
        d.m_dKH = {kH, kH};
    }
    return front;
}

struct StiffnessCase {
    const char* name;
    double c, a, kH, B;
    std::int32_t distribution;
    double horizontal, coupling, rotation;
};

// Over the soil from depth e = c − a to c, with f = kH·B: uniform kH gives f·a, f·a²/2 and
// f·∫(c − x)²dx; kH growing as x/c gives (f/c)·∫x dx, (f/c)·∫x(c − x)dx and (f/c)·∫x(c − x)²dx.
TEST(FootingFrontResist, StiffnessTermsOverTheContactHeight) {
    const StiffnessCase cases[] = {
        {"uniform, whole height", 2.0, 2.0, 1.0, 1.0, 1, 2.0, 2.0, 8.0 / 3.0},
        {"linear, whole height", 2.0, 2.0, 1.0, 1.0, 0, 1.0, 2.0 / 3.0, 2.0 / 3.0},
        // c = 3, a = 2, f = 2: ∫₁³(3 − x)² = 8/3; ∫₁³x = 4, ∫₁³x(3 − x) = 10/3, ∫₁³x(3 − x)² = 4.
        {"uniform, lower part", 3.0, 2.0, 1.0, 2.0, 1, 4.0, 4.0, 16.0 / 3.0},
        {"linear, lower part", 3.0, 2.0, 1.0, 2.0, 0, 8.0 / 3.0, 20.0 / 9.0, 8.0 / 3.0},
        {"linear without a footing height", 0.0, 0.0, 1.0, 2.0, 0, 0.0, 0.0, 0.0},
    };
    for (const StiffnessCase& c : cases) {
        CFootingFrontResistInfo front = Front(c.c, c.a, c.kH, c.B, c.distribution);
        front.ComputeStiffness();
        for (const CFootingFrontResistDirectInfo& d : front.m_directions) {
            for (const auto& state : d.m_dStiffness) {
                EXPECT_NEAR(state[Term::kHorizontal], c.horizontal, 1e-12) << c.name;
                EXPECT_NEAR(state[Term::kCoupling], c.coupling, 1e-12) << c.name;
                EXPECT_NEAR(state[Term::kRotation], c.rotation, 1e-12) << c.name;
            }
        }
    }
}

// B = 10, a = 2: BH = √(10·2) = 4.472 (narrower than B); B = 1, a = 4: BH = B = 1 (√4 = 2 is wider).
// E0 = 14000 kN/m², α = 1 and 2: kH0 = α·E0/0.3 = 46666.7 and 93333.3 kN/m³;
// kH = kH0·(BH/0.3)^(−3/4): BH = 1: (3.3333)^(−0.75) = 0.405360, so 18916.8 and 37833.6;
// BH = 4.472: (14.907)^(−0.75) = 0.131812, so 6151.2 and 12302.4.
TEST(FootingFrontResist, LoadingWidthsAndCoefficientsFromE0) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CFootingFrontResistInfo front;
    front.m_dE0 = 14000.0;
    front.m_dEmbedment = 4.0;
    front.m_dFootingHeight = 2.0;
    front.UpdateContactHeight();
    EXPECT_EQ(front.m_dContactHeight, 2.0);
    front.m_dEmbedment = 1.5;
    front.UpdateContactHeight();
    EXPECT_EQ(front.m_dContactHeight, 1.5);

    front.m_dContactHeight = 2.0;
    front.m_dAlpha = {1.0, 2.0};
    front.m_directions[0].m_dWidth = 10.0;
    front.m_directions[1].m_dWidth = 1.0;
    front.ComputeWidthsAndCoefficients();
    EXPECT_NEAR(front.m_directions[0].m_dBH, 4.47214, 1e-5);
    EXPECT_NEAR(front.m_dKH0[0], 46666.67, 0.01);
    EXPECT_NEAR(front.m_dKH0[1], 93333.33, 0.01);
    EXPECT_NEAR(front.m_directions[0].m_dKH[0], 6151.2, 0.1);
    EXPECT_NEAR(front.m_directions[0].m_dKH[1], 12302.4, 0.1);

    front.m_dContactHeight = 4.0;
    front.ComputeWidthsAndCoefficients();
    EXPECT_EQ(front.m_directions[1].m_dBH, 1.0);
    EXPECT_NEAR(front.m_directions[1].m_dKH[0], 18916.8, 0.1);
    EXPECT_NEAR(front.m_directions[1].m_dKH[1], 37833.6, 0.1);

    // Gravitational units: E0 = 140 kgf/cm², kH0 = 140/30 kgf/cm³, kH = 4.6667·0.405360 = 1.89168.
    g_UnitSystem = 0;
    front.m_dE0 = 140.0;
    front.ComputeWidthsAndCoefficients();
    EXPECT_NEAR(front.m_directions[1].m_dKH[0], 1.89168, 1e-5);

    front.m_directions[0].m_dWidth = 0.0;
    front.ComputeWidthsAndCoefficients();
    EXPECT_EQ(front.m_directions[0].m_dKH[0], 0.0) << "no loading width, no coefficient";

    // Entered coefficients (kind 1) are kept; the stiffness still comes from them.
    front.m_nKind = 1;
    front.m_directions[1].m_dBH = 7.0;
    front.m_directions[1].m_dKH = {1.0, 1.0};
    front.ComputeWidthsAndCoefficients();
    EXPECT_EQ(front.m_directions[1].m_dBH, 7.0);
    EXPECT_EQ(front.m_directions[1].m_dKH[0], 1.0);
    front.m_nDistribution = 1;
    front.m_dFootingHeight = 4.0;
    front.ComputeStiffness();
    EXPECT_EQ(front.m_directions[1].m_dStiffness[0][Term::kHorizontal], 4.0);  // kH·B·a = 1·1·4
}

TEST(FootingFrontResist, LayoutOfTheLevelOneRecord) {
    CFootingFrontResistInfo front = Front(2.0, 1.5, 3.0, 4.0, 1);
    front.m_dAlpha = {1.0, 2.0};
    front.m_dKH0 = {5.0, 6.0};
    front.m_directions[1].m_dStiffness[1][2] = 9.0;
    LeBytes expected;
    expected.I32(0).I32(1).I32(1).F64(1.0).F64(0.0).F64(0.0).F64(2.0).F64(1.5).F64(1.0).F64(5.0).F64(2.0).F64(6.0);
    for (int d = 0; d < 2; ++d) {
        expected.I32(0).F64(4.0).F64(0.0).F64(3.0).F64(3.0).Zeros(3 * 8).F64(0.0).F64(0.0).F64(d == 1 ? 9.0 : 0.0);
    }
    EXPECT_EQ(test_support::StoreRecord(front), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CFootingFrontResistInfo>(expected);
}

LeBytes& Entry(LeBytes& b, std::int32_t setting) { return b.I32(setting).Zeros(4 * 8); }

TEST(ResistFootingFrontDirectInfo, AVersionZeroRecordReadsItsCountOfEntriesInEachGroup) {
    LeBytes old;
    old.I32(0).F64(1.0).F64(2.0).F64(3.0).F64(4.0).I32(2);
    for (std::int32_t s : {10, 11, 20, 21}) Entry(old, s);
    CResistFootingFrontDirectInfo direction;
    direction.m_entries[1][3].m_nFirst = 99;
    test_support::LoadRecord(direction, old);
    EXPECT_EQ(direction.m_nEntryCounts[0], 2);
    EXPECT_EQ(direction.m_nEntryCounts[1], 2);
    EXPECT_EQ(direction.m_entries[0][1].m_nFirst, 11);
    EXPECT_EQ(direction.m_entries[1][0].m_nFirst, 20);
    EXPECT_EQ(direction.m_entries[1][3].m_nFirst, 0);

    LeBytes current;
    current.I32(1).F64(1.0).F64(2.0).F64(3.0).F64(4.0).I32(2).I32(2);
    for (std::int32_t s : {10, 11, 0, 0, 20, 21, 0, 0}) Entry(current, s);
    EXPECT_EQ(test_support::StoreRecord(direction), current.bytes());
    test_support::ExpectEveryTruncationRefused<CResistFootingFrontDirectInfo>(current);
}

TEST(ResistFootingFrontDirectInfo, AnEntryCountBeyondTheFourEntriesIsADamagedDocument) {
    LeBytes oldForm;
    oldForm.I32(0).Zeros(4 * 8).I32(5);
    test_support::ExpectRefused<CResistFootingFrontDirectInfo>(oldForm, platform::ArchiveException::Cause::Generic);
    LeBytes current;
    current.I32(1).Zeros(4 * 8).I32(0).I32(-1);
    for (int i = 0; i < 8; ++i) Entry(current, 0);
    test_support::ExpectRefused<CResistFootingFrontDirectInfo>(current, platform::ArchiveException::Cause::Generic);
}

TEST(FootingFrontResist, ConvertedFromTheLevelTwoLayout) {
    CResistFootingFrontInfo level2;
    level2.m_nKind = 1;
    level2.m_nDistribution = 1;
    for (std::size_t i = 0; i < level2.m_dValues.size(); ++i) level2.m_dValues[i] = 1.0 + static_cast<double>(i);
    for (std::size_t d = 0; d < 2; ++d) {
        level2.m_directions[d].m_dKH = 10.0 * (d + 1);
        level2.m_directions[d].m_dBH = 20.0 * (d + 1);
        level2.m_directions[d].m_dWidth = 40.0 * (d + 1);
    }
    CFootingFrontResistInfo front;
    front.m_directions[0].m_dStiffness[1][1] = 5.0;
    front.ConvertFrom(level2);
    EXPECT_EQ(front.m_nKind, 1);
    EXPECT_EQ(front.m_nDistribution, 1);
    EXPECT_EQ(front.m_dValue, 1.0);           // first double
    EXPECT_EQ(front.m_dE0, 4.0);              // fourth
    EXPECT_EQ(front.m_dEmbedment, 11.0);      // eleventh
    EXPECT_EQ(front.m_dFootingHeight, 13.0);  // thirteenth
    EXPECT_EQ(front.m_dContactHeight, 14.0);  // fourteenth
    EXPECT_EQ(front.m_dAlpha[1], 3.0);        // third
    EXPECT_EQ(front.m_dKH0[0], 2.0);          // second
    EXPECT_EQ(front.m_directions[1].m_dWidth, 80.0);
    EXPECT_EQ(front.m_directions[1].m_dBH, 40.0);
    EXPECT_EQ(front.m_directions[1].m_dKH[1], 20.0);
    EXPECT_EQ(front.m_directions[0].m_dStiffness[1][1], 0.0);
}

}  // namespace footing_front_test
