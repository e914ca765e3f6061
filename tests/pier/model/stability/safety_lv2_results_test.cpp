// Level-2 foundation results: eN of the direct foundation against the uplift formula worked by hand,
// its threshold, the streams of both results at every version, copies without the companion table,
// and the conversion of an old case record with its pile rows in order.

#include "pier/model/stability/safety_lv2_results.h"

#include "common/model/forces/force_kind.h"
#include "common/pile/arrangement/pile_row_layout.h"
#include "pier/model/seismic/eq_case_info.h"
#include "support/force_table_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace safety_lv2_results_test {

using namespace pier;
using test_support::AppendEmptyForceTable;
using test_support::LeBytes;

TEST(SafetyLV2FoundResult, EccentricityOfTheGroundReactionFromTheBaseMoments) {
    // eN = MO/V × (3 − 12 / (√(6 r² − 2) + 4)), r = ML/MO, to 3 decimals, for ML ≥ MO/√3:
    // MO 10, V 100, ML 10: r = 1, √4 = 2, 12/6 = 2, eN = 0.1 × 1 = 0.1.
    // MO 30, V 200, ML 60: r = 2, √22 = 4.6904158, 12/8.6904158 = 1.3808329, eN = 0.15 × 1.6191671
    //   = 0.2428751, to 0.243.
    // ML exactly MO/√3: the root is 0, eN = MO/V × (3 − 3) = 0, and it is computed.
    // ML 5 lies below MO/√3 = 5.7735: no eN. MO or V not positive: no eN.
    const double third = std::sqrt(1.0 / 3.0);
    const struct {
        double mo;
        double v;
        double ml;
        int ok;
        double eN;
    } cases[] = {
        {10.0, 100.0, 10.0, 1, 0.1}, {30.0, 200.0, 60.0, 1, 0.243}, {10.0, 100.0, 10.0 * third, 1, 0.0},
        {10.0, 100.0, 5.0, 0, 0.0},  {0.0, 100.0, 10.0, 0, 0.0},    {10.0, 0.0, 10.0, 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("MO " + std::to_string(c.mo) + ", V " + std::to_string(c.v) + ", ML " + std::to_string(c.ml));
        CTarvoSafetyLV2FoundResult result;
        result.m_dMO = c.mo;
        result.m_dV = c.v;
        result.m_dML = c.ml;
        result.m_dEN = 9.0;
        EXPECT_EQ(result.CalcEN(), c.ok);
        EXPECT_DOUBLE_EQ(result.m_dEN, c.eN);
    }

    // The threshold MO/√3 = 5.7735, negative while ML lies below it.
    CTarvoSafetyLV2FoundResult result;
    result.m_dMO = 10.0;
    result.m_dML = 5.0;
    EXPECT_NEAR(result.GetENThreshold(), -5.7735, 1e-4);
    result.m_dML = 10.0;
    EXPECT_NEAR(result.GetENThreshold(), 5.7735, 1e-4);
}

// The base part: empty force table and the six ints 1 to 6.
LeBytes& AppendLV2Base(LeBytes& b) {
    AppendEmptyForceTable(b);
    for (int f = 1; f <= 6; ++f) b.I32(f);
    return b;
}

TEST(SafetyLV2FoundResult, StreamAtBothVersionsWithoutTheCompanionTable) {
    LeBytes current;
    AppendLV2Base(current).I32(1);
    for (int f = 2; f <= 17; ++f) current.F64(f);
    current.F64(1.1).F64(19.0).I32(1);
    CTarvoSafetyLV2FoundResult result;
    test_support::LoadRecord(result, current);
    EXPECT_EQ(result.m_nLV2Attribute, 1);
    EXPECT_EQ(result.m_nLV2Legacy, 2);
    EXPECT_EQ(result.GetInertiaDirection(), 3);
    EXPECT_EQ(result.GetBuoyancy(), 4);
    EXPECT_EQ(result.GetSoilConstantCase(), 5);
    EXPECT_EQ(result.GetGroundMotionType(), 6);
    EXPECT_EQ(result.GetCaseIndex(), -1);
    EXPECT_EQ(result.m_dWU, 2.0);
    EXPECT_EQ(result.m_dKhcF, 10.0);
    EXPECT_EQ(result.m_dEN, 13.0);
    EXPECT_EQ(result.m_dHG, 17.0);
    EXPECT_EQ(result.m_dValue18, 1.1);
    EXPECT_EQ(result.m_bMLEntered, 1);
    EXPECT_EQ(result.GetCompanionTable()->GetElementCount(true), 0u);
    EXPECT_EQ(result.GetPileReactRoot(), nullptr);
    EXPECT_EQ(test_support::StoreRecord(result), current.bytes());
    test_support::ExpectEveryTruncationRefused<CTarvoSafetyLV2FoundResult>(current);

    // Version 0 has no fields 18 to 20: 1.0, 0 and 0, written back as version 1.
    LeBytes old;
    AppendLV2Base(old).I32(0);
    for (int f = 2; f <= 17; ++f) old.F64(f);
    CTarvoSafetyLV2FoundResult oldResult;
    oldResult.m_dValue18 = 1.1;
    oldResult.m_dValue19 = 3.0;
    oldResult.m_bMLEntered = 1;
    test_support::LoadRecord(oldResult, old);
    EXPECT_EQ(oldResult.m_dValue18, 1.0);
    EXPECT_EQ(oldResult.m_dValue19, 0.0);
    EXPECT_EQ(oldResult.m_bMLEntered, 0);
    LeBytes rewritten;
    AppendLV2Base(rewritten).I32(1);
    for (int f = 2; f <= 17; ++f) rewritten.F64(f);
    rewritten.F64(1.0).F64(0.0).I32(0);
    EXPECT_EQ(test_support::StoreRecord(oldResult), rewritten.bytes());

    // The companion table is the check's working data: neither stored nor copied.
    auto element = std::make_unique<CForceTableElement>();
    element->m_nKind = 2;
    element->m_dV = 50.0;
    result.GetCompanionTableRecord().AddOrReplaceForce(std::move(element));
    EXPECT_EQ(test_support::StoreRecord(result), current.bytes());
    const std::unique_ptr<CForceTableRoot> clone = result.Clone();
    ASSERT_NE(dynamic_cast<CTarvoSafetyLV2FoundResult*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetCompanionTable()->GetElementCount(true), 0u);
    EXPECT_EQ(test_support::StoreRecord(*clone), current.bytes());
}

class TwoRows : public PileRowLayout {
public:
    int GetRowCount(int) const override { return 2; }
    int GetPileCountInRow(int direction, int row) const override { return direction == 0 ? row + 1 : 4; }
};

TEST(SafetyLV2PileResult, StreamCloneAndPileRows) {
    CTarvoSafetyLV2PileResult result;
    const TwoRows layout;
    result.MatchPileArrangement(&layout, 0);
    CPileReactInfo react;
    react.m_dR = 250.0;
    result.GetPileReactRoot()->SetReact(1, 1, react);
    result.m_nPileAttribute = 3;
    result.SetGroundMotionType(1);

    // Base (type II), attribute 3, rows of 1 and 2 reactions.
    LeBytes bytes;
    AppendEmptyForceTable(bytes).I32(0).I32(0).I32(0).I32(0).I32(0).I32(1).I32(3);
    bytes.I32(0).U16(2);
    bytes.I32(0).U16(1).I32(0).F64(0).F64(0).F64(0);
    bytes.I32(0).U16(2).I32(0).F64(0).F64(0).F64(0).I32(0).F64(250.0).F64(0).F64(0);
    EXPECT_EQ(test_support::StoreRecord(result), bytes.bytes());
    test_support::ExpectEveryTruncationRefused<CTarvoSafetyLV2PileResult>(bytes);

    const std::unique_ptr<CForceTableRoot> clone = result.Clone();
    auto* pileClone = dynamic_cast<CTarvoSafetyLV2PileResult*>(clone.get());
    ASSERT_NE(pileClone, nullptr);
    EXPECT_EQ(pileClone->GetPileReactRoot()->GetReactCount(1), 2);
    EXPECT_EQ(test_support::StoreRecord(*pileClone), bytes.bytes());

    result.MatchPileArrangement(&layout, 1);
    EXPECT_EQ(result.GetPileReactRoot()->GetReactCount(0), 4);
}

// A case record of 3.00 to 3.03 with a body element, legacy value 8, side 1, buoyancy 1, reduced soil
// constants, type II and three pile rows of 1, 2 and 3 reactions (R = 10 × row).
void FillEqCase(CEqCaseInfo& eqCase) {
    auto element = std::make_unique<CForceTableElement>();
    element->m_nKind = ForceKind::Body;
    element->m_dV = 1200.0;
    eqCase.AddOrReplaceForce(std::move(element));
    eqCase.SetLegacyValue(8);
    eqCase.m_nSide = 1;
    eqCase.m_nBuoyancy = 1;
    eqCase.m_nSoilConstant = 1;
    eqCase.m_nGroundMotion = 1;
    for (int row = 0; row < 3; ++row) {
        CPileRowReactInfo rowReacts;
        rowReacts.SetSize(row + 1);
        CPileReactInfo react;
        react.m_dR = 10.0 * row;
        rowReacts.SetReact(row, react);
        eqCase.m_rows.AddRow(rowReacts);
    }
}

TEST(SafetyLV2Results, ConvertingAnOldCaseTakesItsForcesAttributesAndRows) {
    CEqCaseInfo eqCase;
    FillEqCase(eqCase);

    CTarvoSafetyLV2PileResult pile;
    const TwoRows layout;
    pile.MatchPileArrangement(&layout, 1);
    pile.ConvertFromEqCase(eqCase);
    EXPECT_EQ(pile.GetTotal(ForceComponent::V), 1200.0);
    EXPECT_EQ(pile.m_nLV2Legacy, 8);
    EXPECT_EQ(pile.GetInertiaDirection(), 1);
    EXPECT_EQ(pile.GetBuoyancy(), 1);
    EXPECT_EQ(pile.GetSoilConstantCase(), 1);
    EXPECT_EQ(pile.GetGroundMotionType(), 1);
    ASSERT_EQ(pile.GetPileReactRoot()->GetRowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        CPileReactInfo react;
        ASSERT_EQ(pile.GetPileReactRoot()->GetReact(row, row, react), 1);
        EXPECT_EQ(react.m_dR, 10.0 * row);
    }

    CTarvoSafetyLV2FoundResult direct;
    direct.ConvertFromEqCase(eqCase);
    EXPECT_EQ(direct.GetTotal(ForceComponent::V), 1200.0);
    EXPECT_EQ(direct.GetGroundMotionType(), 1);
    EXPECT_EQ(direct.m_nLV2Legacy, 8);
}

}  // namespace safety_lv2_results_test
