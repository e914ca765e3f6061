// The pile section base: its stream part with the owned stress lists, copies, the factory of the
// pile kinds, the minimum rebar area and the names the program keeps.

#include "common/model/globals.h"
#include "common/pile/sections/pile_base.h"
#include "common/pile/sections/pile_kind.h"
#include "platform/core/archive.h"
#include "common/pile/sections/pile_section_bytes.h"
#include "support/globals_scope.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pile_test::AppendBasePart;
using pile_test::AppendEmptyMomentResult;
using test_support::LeBytes;

std::unique_ptr<CPileMomentStressResult> MomentResult(std::int32_t first) {
    auto r = std::make_unique<CPileMomentStressResult>();
    r->m_nInts[0] = first;
    return r;
}

TEST(PileBaseStream, TheBasePartWithOneResultInList_1_0_2) {
    CPileBase pile;
    pile.SetDiameter(1200.0);
    pile.SetElasticModulus(25000.0);
    pile.GetStressList(1, 0, 2).push_back(MomentResult(4));

    LeBytes expected;
    expected.I32(0).I32(5).I32(-1).F64(1200.0).F64(0.0).F64(25000.0).F64(0.0).F64(0.0).F64(0.0).F64(-1.0);
    for (int i = 0; i < 5; ++i) expected.F64(0.0);
    for (int i = 0; i < 4; ++i) AppendEmptyMomentResult(expected);
    expected.I32(0).I32(0);
    for (int list = 0; list < 12; ++list) {
        if (list != 8) {  // [1][0][2]: 6 + 0 + 2
            expected.U16(0);
            continue;
        }
        expected.U16(1).NewClass(0, "CPileMomentStressResult").I32(1).I32(4);
        for (int i = 0; i < 6; ++i) expected.I32(0);
        for (int i = 0; i < 9; ++i) expected.F64(0.0);
    }
    EXPECT_EQ(test_support::StoreRecord(pile), expected.bytes());

    CPileBase read;
    read.GetStressList(0, 0, 0).push_back(MomentResult(9));
    test_support::LoadRecord(read, expected);
    EXPECT_TRUE(read.GetStressList(0, 0, 0).empty());  // what it held before is gone
    ASSERT_EQ(read.GetStressList(1, 0, 2).size(), 1u);
    EXPECT_EQ(read.GetStressList(1, 0, 2)[0]->m_nInts[0], 4);
    test_support::ExpectEveryTruncationRefused<CPileBase>(expected);
}

TEST(PileBase, ACopyOwnsNewCopiesOfTheStressResults) {
    CPileBase source;
    source.GetStressList(0, 1, 1).push_back(MomentResult(1));
    source.GetStressList(0, 1, 1).push_back(MomentResult(2));
    source.m_firstStressPair[1].m_dReals[3] = 7.5;
    CPileBase copy;
    copy.GetStressList(1, 1, 2).push_back(MomentResult(3));
    copy.CopyFrom(source);
    EXPECT_TRUE(copy.GetStressList(1, 1, 2).empty());
    ASSERT_EQ(copy.GetStressList(0, 1, 1).size(), 2u);
    EXPECT_NE(copy.GetStressList(0, 1, 1)[0].get(), source.GetStressList(0, 1, 1)[0].get());
    EXPECT_EQ(test_support::StoreRecord(copy), test_support::StoreRecord(source));
}

TEST(PileBase, ABareSectionIsSolidWithoutExtrasAndNeverPassesACheck) {
    CPileBase pile;
    pile.SetDiameter(800.0);
    EXPECT_EQ(pile.GetWallThickness(), 400.0);
    EXPECT_EQ(pile.GetCorrosionAllowance(), -1.0);
    EXPECT_EQ(pile.GetLapLengthFactor(), -1.0);
    EXPECT_EQ(pile.GetRcSection(), nullptr);
    EXPECT_EQ(pile.Validate(), 0);
}

TEST(PileBase, MinimumRebarAreaIsFourPerMilleOfTheConcrete) {
    test_support::GlobalsScope globals;
    // Solid 1200 mm: 0.004 π 600² = 4523.9 mm² (45.239 cm²).
    CPileBase solid;
    solid.SetDiameter(1200.0);
    g_UnitSystem = 1;
    EXPECT_NEAR(solid.CalcMinRebarArea(), 4523.893, 1e-3);
    g_UnitSystem = 0;
    EXPECT_NEAR(solid.CalcMinRebarArea(), 45.23893, 1e-5);
}

TEST(PileFactory, EachKindItsClassAndNoneBeyondSeven) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    struct Case {
        int kind;
        const char* className;
    };
    // The RC kinds 0 and 5 read the steel-bar table: the concrete piles' tests make them.
    const Case cases[] = {{1, "CPilePC"}, {2, "CPilePC"}, {3, "CPileST"}, {4, "CPileAnything"},
                          {6, "CPileAnything"}, {7, "CPileSpSoilCement"}};
    for (const Case& c : cases) {        const std::unique_ptr<CPileBase> pile = CreatePileSection(c.kind);
        ASSERT_NE(pile, nullptr) << c.kind;
        EXPECT_STREQ(pile->GetRuntimeClass().name, c.className) << c.kind;
        EXPECT_EQ(pile->GetKind(), c.kind);
    }
    for (int kind : {8, 9, -1}) EXPECT_EQ(CreatePileSection(kind), nullptr) << kind;
    EXPECT_EQ(CreatePileSection(3)->GetElasticModulus(), 200000.0);
    EXPECT_EQ(CreatePileSection(2)->GetElasticModulus(), 40000.0);
}

TEST(PileNames, KindsAndConstructionMethods) {
    EXPECT_EQ(GetPileKindName(2, false), "ＰＨＣ杭");
    EXPECT_EQ(GetPileKindName(5, true), "RC杭");
    EXPECT_EQ(GetPileKindName(7, true), "鋼管ｿｲﾙｾﾒﾝﾄ杭");
    EXPECT_EQ(GetPileKindName(8, false), "");
    EXPECT_EQ(GetPileKindName(9, false), "");
    EXPECT_EQ(GetConstructionMethodName(2, 4), "打込み(ﾊﾞｲﾌﾞﾛﾊﾝﾏ工法)");
    EXPECT_EQ(GetConstructionMethodName(2, 3), "中掘り");
    EXPECT_EQ(GetConstructionMethodName(3, 3), "");
    EXPECT_EQ(GetConstructionMethodName(5, 4), "鋼管ソイルセメント");
}

}  // namespace
