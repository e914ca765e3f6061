// The abutment program's footing check roots of files before 3.00 and 4.00: the oldest shear root
// read and converted position by position, its shear results converted through the intermediate
// record, and the minimum-rebar verdicts given anew to an older bending root's results.

#include "common/model/globals.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/legacy/old_shear_check_position.h"
#include "common/rc/legacy/old_shear_results.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/positions/shear_check_position.h"
#include "common/rc/rc_section_fixture.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace abutment_position_conversion_test {

using test_support::LeBytes;

// An old result whose word k holds 10 + k, value k holds k + 0.5.
std::unique_ptr<CTarvoShearResultV2Abut> OldResult(std::int32_t calculated, std::int32_t pass, double pt) {
    auto old = std::make_unique<CTarvoShearResultV2Abut>();
    for (std::size_t k = 0; k < old->m_nWords.size(); ++k) old->m_nWords[k] = static_cast<std::int32_t>(10 + k);
    old->m_nWords[8] = calculated;  // the 9th word: the intermediate's w9, the result's calculated flag
    old->m_nWords[11] = pass;       // the 12th word: the pass word
    for (std::size_t k = 0; k < old->m_dValues.size(); ++k) old->m_dValues[k] = static_cast<double>(k) + 0.5;
    old->m_dValues[CTarvoShearResultV2::kBarRatio] = pt;
    old->m_strName = "L1";
    old->m_nCaseIndex = 3;
    old->m_nInertiaDirection = 2;
    return old;
}

TEST(AbutmentShearConversion, OldResultWordsAndValuesByPosition) {
    const auto old = OldResult(1, 1, 0.75);
    CTarvoShearResult result;
    for (double& value : result.m_dValues) value = -7.0;  // what the conversion must keep shows
    ConvertAbutShearResult(result, *old);
    // Words (1-based): 1st 0, 2nd..7th the old 2nd..7th, 8th 0, 9th..12th the old 8th..11th.
    const std::array<std::int32_t, 12> words{0, 11, 12, 13, 14, 15, 16, 0, 17, 1, 19, 20};
    EXPECT_EQ(result.m_nWords, words);
    EXPECT_EQ(result.GetLegacyValue(), 1);  // the old 12th word
    EXPECT_EQ(result.m_strName, "L1");
    EXPECT_EQ(result.m_nCaseIndex, 3);
    EXPECT_EQ(result.m_nInertiaDirection, 2);
    // Values (1-based): 1st, 2nd; 3rd..5th kept; 6th..32nd the old 3rd..29th; 33rd kept; 34th..36th
    // the old 30th..32nd.
    EXPECT_EQ(result.m_dValues[0], 0.5);
    EXPECT_EQ(result.m_dValues[1], 1.5);
    for (int i : {2, 3, 4, 32}) EXPECT_EQ(result.m_dValues[static_cast<std::size_t>(i)], -7.0) << i;
    EXPECT_EQ(result.m_dValues[5], 2.5);
    EXPECT_EQ(result.m_dValues[30], 27.5);
    EXPECT_EQ(result.m_dValues[31], 0.75);  // the old 29th, pt
    EXPECT_EQ(result.m_dValues[33], 29.5);
    EXPECT_EQ(result.m_dValues[35], 31.5);
}

// The oldest root: its own int, the flag, a dropped int, the counter, a skipped int, two doubles,
// then the records counted and each in its own layout.
LeBytes OldRootHead(std::size_t count) {
    LeBytes b;
    b.I32(7).I32(1).I32(99).I32(2).I32(98).F64(0.45).F64(1.25).U16(static_cast<unsigned>(count));
    return b;
}

TEST(AbutmentShearConversion, EmptyOldRootKeepsItsHead) {
    CShearCheckRoot root;
    root.InsertPosition(std::make_unique<CRcShearPosition>(), -1);
    platform::Archive ar(OldRootHead(0).bytes());
    root.LoadV2AbutFormat(ar);
    EXPECT_EQ(ar.Remaining(), 0u);
    EXPECT_EQ(root.GetPositionCount(0), 0u);
    EXPECT_EQ(root.m_nCalculated, 1);
    EXPECT_EQ(root.m_nNgPositions, 2);
    EXPECT_EQ(root.m_dFaceOffset, 0.45);
    EXPECT_EQ(root.m_nShearRootVersion, 0);
}

TEST(AbutmentShearConversion, OldRootPositionsAreConvertedInOrder) {
    CShearCheckPositionV2Abut record;
    record.m_nWords = {1, 2, 5, 1, 1, 0, 3, 8, 9};
    record.m_dValues = {900.0, 1000.0, 820.0, 0.0, 1.5, 0.1, 0.2, 1.25};
    record.m_dY = 0.6;
    record.m_arrangement.m_dBarAngle = 60.0;
    record.m_results.push_back(OldResult(1, 0, 0.42));
    record.m_results.push_back(OldResult(0, 1, 0.38));
    CShearCheckPositionV2Abut second;
    second.Copy(record);
    second.m_dValues[4] = 2.5;
    second.m_results.pop_back();
    EXPECT_EQ(record.m_results.size(), 2u);  // the copy is its own

    LeBytes bytes = OldRootHead(2);
    for (CShearCheckPositionV2Abut* r : {&record, &second}) {
        platform::Archive out;
        r->Serialize(out);
        for (std::uint8_t byte : out.Bytes()) bytes.U8(byte);
    }
    CShearCheckRoot root;
    platform::Archive ar(bytes.bytes());
    root.LoadV2AbutFormat(ar);
    EXPECT_EQ(ar.Remaining(), 0u);
    ASSERT_EQ(root.GetPositionCount(0), 2u);
    const auto* first = dynamic_cast<const CRcShearPosition*>(root.GetPosition(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_nKindBits, kPositionUser);
    EXPECT_EQ(first->m_nPrintMode, 2);
    EXPECT_EQ(first->m_nReserved, 5);
    EXPECT_EQ(first->m_nBarsArranged, 1);
    EXPECT_EQ(first->IsEnabled(), 1);
    EXPECT_EQ(first->m_nPositionOk, 0);
    EXPECT_EQ(first->m_nBarPositionIndex, 3);
    EXPECT_EQ(first->m_nBarPositionSide, 1);
    EXPECT_EQ(first->m_nShearVersion, 0);
    EXPECT_EQ(first->m_dH, 900.0);
    EXPECT_EQ(first->m_dDistance, 1.5);
    EXPECT_EQ(first->m_dTanBeta, 0.1);
    EXPECT_EQ(first->m_dK, 1.25);
    EXPECT_EQ(first->m_dY, 0.6);
    // Two results in order; the last one's ratio stays; calculated counts the first, failing too.
    ASSERT_EQ(first->GetResultCount(), 2u);
    EXPECT_NE(dynamic_cast<const CRcBeamShearResult*>(first->GetResult(1, 1)), nullptr);
    EXPECT_EQ(first->GetResult(0, 1)->IsCalculated(), 1);
    EXPECT_EQ(first->GetResult(1, 1)->IsCalculated(), 0);
    EXPECT_EQ(first->m_dPt, 0.38);
    EXPECT_EQ(first->GetCalculatedCount(), 1);
    EXPECT_EQ(first->GetNgCount(), 1);
    EXPECT_EQ(root.GetPosition(1)->m_dDistance, 2.5);
    EXPECT_EQ(root.GetPosition(1)->GetResultCount(), 1u);
}

TEST(AbutmentBendingConversion, OlderResultsGetAFreshMinimumRebarVerdict) {
    // σbt = 0.23·σck^(2/3) for the edition's standard from H9 on: 0.23·24^(2/3) = 1.91367 N/mm².
    // The beam check fails when Mc > Mu and Mc < 1.7·|M|: Mc 100, Mu 50 fails at |M| = 80 (136 > 100)
    // and passes at |M| = 50 (85 < 100).
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    const CRcMember member = rc_test::SectionMember();
    CMomentCheckRoot root;
    for (int enabled : {1, 0}) {
        auto position = std::make_unique<CRcMomentPosition>();
        position->SetEnabled(enabled, 0);
        for (double M : {-80.0, 50.0}) {
            auto result = std::make_unique<CRcBeamMomentResult>();
            result->SetMoment(M);
            result->m_needAs.m_dMc = 100.0;
            result->m_needAs.m_dMu = 50.0;
            result->SetCheckFlag(M < 0.0 ? 1 : 0);  // the opposite of the fresh verdict
            position->AddResult(std::move(result));
        }
        position->m_dDistance = static_cast<double>(enabled);
        root.InsertPosition(std::move(position), -1);
    }
    EXPECT_EQ(root.RecheckMinRebar(member), 2);
    for (std::size_t p = 0; p < 2; ++p) {
        const CRcPosition* position = root.GetPosition(static_cast<std::ptrdiff_t>(p));
        for (std::ptrdiff_t k = 0; k < 2; ++k) {
            auto* result = dynamic_cast<CRcBeamMomentResult*>(position->GetResult(k, 1));
            EXPECT_EQ(result->GetCheckFlag(), k == 0 ? 0 : 1) << p << " " << k;
            EXPECT_NEAR(result->m_needAs.m_dSigmaCaN, 0.23 * std::pow(24.0, 2.0 / 3.0), 1e-12);
        }
    }
}

}  // namespace abutment_position_conversion_test
