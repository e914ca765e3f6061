// The lateral confining ties of the column: counts, insertion, the tie that applies above a
// height, the ties beyond the column top, the level-2 copy and the check that they are set.

#include "common/model/globals.h"
#include "pier/model/column/pier_column_info.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <vector>

namespace pier_column_ties_test {

using pier::CPierColumnInfo;

std::unique_ptr<CRcShearConfinedArrInfo> Tie(double height, double area = 126.7) {
    auto tie = std::make_unique<CRcShearConfinedArrInfo>();
    tie->m_dStoredValue = height;
    tie->m_dTieBarArea = area;
    return tie;
}

std::vector<double> Heights(const CPierColumnInfo& column, int direction) {
    std::vector<double> heights;
    for (int i = 0; i < column.GetTieCount(direction); ++i) heights.push_back(CPierColumnInfo::TieHeight(*column.GetTie(direction, i)));
    return heights;
}

TEST(PierColumnTies, CountsAndInsertion) {
    CPierColumnInfo column;
    column.InsertTie(0, Tie(0.0), -1);
    column.InsertTie(0, Tie(6.0), 5);   // past the end: appended
    column.InsertTie(0, Tie(3.0), 1);   // before position 1
    column.InsertTie(1, Tie(0.0), 0);
    column.InsertTie(1, Tie(2.0), -1);
    column.InsertTie(2, Tie(1.0), -1);  // no such direction
    EXPECT_EQ(Heights(column, 0), (std::vector<double>{0.0, 3.0, 6.0}));
    EXPECT_EQ(column.GetTieCount(-1), 2);  // the smaller count
    EXPECT_EQ(column.GetTieCount(2), 0);
    EXPECT_EQ(column.GetTie(0, 3), nullptr);
    EXPECT_EQ(column.GetTie(-1, 0), nullptr);
    column.ClearTies(1);
    EXPECT_EQ(column.GetTieCount(-1), 0);
    EXPECT_EQ(column.GetTieCount(0), 3);
}

TEST(PierColumnTies, TheTieAboveAHeight) {
    CPierColumnInfo column;
    EXPECT_EQ(column.FindTieAbove(0, 1.0), nullptr);
    for (double y : {0.0, 3.0, 6.0}) column.InsertTie(0, Tie(y), -1);
    EXPECT_EQ(column.FindTieAbove(0, 1.0), column.GetTie(0, 1));   // the first above, not the zone's own
    EXPECT_EQ(column.FindTieAbove(0, 3.0), column.GetTie(0, 2));
    EXPECT_EQ(column.FindTieAbove(0, 8.0), column.GetTie(0, 2));   // none above: the last
    EXPECT_EQ(column.FindTieAbove(0, -1.0), column.GetTie(0, 0));
    EXPECT_EQ(column.FindLevel2TieAbove(0, 1.0), nullptr);
}

TEST(PierColumnTies, TiesAtOrAboveTheColumnTopGo) {
    const double H = 9.0;
    CPierColumnInfo column;
    for (double y : {0.0, 3.0, H}) column.InsertTie(0, Tie(y), -1);
    for (double y : {0.0, H + 1.0}) column.InsertTie(1, Tie(y), -1);
    column.RemoveTiesFrom(H);
    EXPECT_EQ(Heights(column, 0), (std::vector<double>{0.0, 3.0}));
    EXPECT_EQ(Heights(column, 1), (std::vector<double>{0.0}));
}

TEST(PierColumnTies, LevelTwoTiesAreCopies) {
    CPierColumnInfo column;
    column.InsertTie(0, Tie(0.0), -1);
    column.InsertTie(1, Tie(0.0), -1);
    column.InsertTie(1, Tie(4.0), -1);
    column.InsertLevel2Tie(0, Tie(9.0), -1);  // replaced
    EXPECT_EQ(column.CopyTiesToLevel2(), 1);
    EXPECT_EQ(column.GetLevel2TieCount(0), 1);
    EXPECT_EQ(column.GetLevel2TieCount(1), 2);
    EXPECT_EQ(column.GetLevel2TieCount(-1), 1);
    EXPECT_NE(column.GetLevel2Tie(1, 1), column.GetTie(1, 1));
    EXPECT_EQ(CPierColumnInfo::TieHeight(*column.GetLevel2Tie(1, 1)), 4.0);
    EXPECT_EQ(column.FindLevel2TieAbove(1, 1.0), column.GetLevel2Tie(1, 1));
    column.ClearLevel2Ties(-1);
    EXPECT_EQ(column.GetLevel2TieCount(1), 0);
    EXPECT_EQ(column.GetTieCount(1), 2);
}

// A material that passes its validation.
void ValidMaterial(CPierColumnInfo& column) {
    CRcMaterial& m = column.m_member.m_material;
    m.m_dModularRatio = 15.0;
    m.m_dDesignStrength = 24.0;
    m.m_strSteelGrade = "SD345";
    for (int kind = 0; kind < CConcreteAllowInfo::kValueCount; ++kind) m.m_concreteAllow.SetAllowableStress(kind, 1.0);
    for (int kind = 0; kind < CSteelBarAllowInfo::kKindCount; ++kind) m.m_rebarAllow.SetValue(kind, 180.0);
}

TEST(PierColumnTies, LateralTieCheck) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    g_CodeEdition = 4;
    CPierColumnInfo column;
    column.m_segment.m_nStressStrainLaw = 1;  // confined concrete: ties needed
    column.InsertTie(1, Tie(0.0), -1);
    column.InsertTie(1, Tie(4.0, 0.0), -1);   // no tie area

    // The material comes first, with its own message.
    EXPECT_EQ(column.CheckLateralTies(1, 1), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].text.find("設定されていません"), std::string::npos);
    messages.Clear();

    ValidMaterial(column);
    EXPECT_EQ(column.CheckLateralTies(0, 1), 1);  // not asked for ties: the material alone
    EXPECT_EQ(column.CheckLateralTies(1, 1), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "柱(ﾚﾍﾞﾙ1地震時)の横拘束筋が設定されていません");
    EXPECT_EQ(column.CheckLateralTies(1, 0), 1);  // no level-2 ties to fail
    column.CopyTiesToLevel2();
    EXPECT_EQ(column.CheckLateralTies(1, 0), 0);
    EXPECT_EQ(messages.Shown().back().text, "柱(ﾚﾍﾞﾙ2地震時)の横拘束筋が設定されていません");

    // Without the confined curve, or in the older editions, no ties are needed.
    column.m_segment.m_nStressStrainLaw = 0;
    EXPECT_EQ(column.CheckLateralTies(1, 1), 1);
    column.m_segment.m_nStressStrainLaw = 1;
    g_CodeEdition = 2;
    EXPECT_EQ(column.UsesLateralTies(), 0);
    EXPECT_EQ(column.CheckLateralTies(1, 1), 1);
}

}  // namespace pier_column_ties_test
