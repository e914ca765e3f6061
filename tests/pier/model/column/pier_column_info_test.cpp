// The column record: a new column, its status words and what clearing them deletes, the summaries
// of the level-1 cases, the backup copy that forms restore on cancel, and its stream.

#include "common/model/forces/force_kind.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "pier/model/column/column_fixture.h"
#include "pier/model/column/column_test_bytes.h"
#include "pier/model/column/pier_column_info.h"

#include <gtest/gtest.h>

namespace pier_column_info_test {

using column_model_test::Append;
using column_model_test::BytesOf;
using column_model_test::CaseResult;
using column_model_test::CaseSpec;
using column_model_test::Section;
using pier::CPierColumnInfo;
using test_support::LeBytes;

TEST(PierColumnInfo, NewColumn) {
    const CPierColumnInfo column;
    EXPECT_EQ(column.m_strWeldMinBar, "D29");
    EXPECT_EQ(column.m_bSymmetricAxis, 1);
    EXPECT_EQ(column.m_bSymmetricPerp, 1);
    EXPECT_EQ(column.m_bEarthPressForce, 1);
    EXPECT_EQ(column.m_nHeightBase, 1);  // 最高部高
    EXPECT_EQ(column.m_nChangePositionRule, 1);
    EXPECT_EQ(column.m_segment.m_nStripCount, 50);
    EXPECT_EQ(column.m_segment.m_dModularRatio, 15.0);
    // Member: La 30, α 0.8, column-member minimum rebar by the first rule, rounding count 3 (4
    // bars), method Ａ, in air, stresses at the outermost bars.
    const CRcMember& member = column.m_member;
    EXPECT_EQ(member.m_dLapLength, 30.0);
    EXPECT_EQ(member.m_dAllowReduction, 0.8);
    const std::int32_t words[] = {member.m_nOvalConversion,     member.m_nCarried1,
                                  member.m_nIgnoreCompressionBars, member.m_nBarGroupSetting,
                                  member.m_nUnitWidth,          member.m_nSecondColumnFormula,
                                  member.m_nBarRoundingCount,   member.m_nSectionChangeMethod,
                                  member.m_nTrialCompressionBars, member.m_nMinRebarAxialForce,
                                  member.m_nMinRebarRule,       member.m_nMinRebarRange,
                                  member.m_nCarried2,           member.m_nShearDetailing};
    const std::int32_t expected[] = {0, 1, 0, 0, 0, 1, 3, 0, 2, 0, 0, 0, 1, 1};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(words[i], expected[i]) << "word " << i + 1;
    EXPECT_EQ(member.m_material.m_nEnvironment, 0);
    EXPECT_EQ(member.m_material.m_nRebarCheckPosition, 0);
    EXPECT_EQ(column.m_earthPress.m_nWallFrictionRule, 1);
    EXPECT_EQ(column.m_earthPressLevel2.m_nWallFrictionRule, 1);
    EXPECT_EQ(column.m_earthPressLevel2.m_nActivePassiveRule, 1);
    EXPECT_EQ(column.m_earthPress.m_nActivePassiveRule, 0);
    EXPECT_EQ(column.GetSectionCount(), 0u);
    EXPECT_EQ(column.GetShearCaseCount(0), 0u);
    EXPECT_EQ(column.GetTieCount(-1), 0);
    EXPECT_EQ(column.GetLevel2SectionCount(), 0u);
    EXPECT_EQ(column.m_momentPositions[1][1].m_nFace, -1);
}

// A column with something in every list: base section with case results in both directions, a
// section change, bending positions, a shear case, ties of both levels, a level-2 section, a
// governing record, level-2 results with a point and a message.
void Populate(CPierColumnInfo& column) {
    column.m_nCalcDirection = 2;
    column.m_strWeldMinBar = "D32";
    column.m_dHollowBottom = 1.5;
    column.m_eqBasic.AddMessage("message");
    column.m_eqDir[1].m_results[0][1].m_bPresent = 1;
    column.m_eqDir[1].m_results[0][1].InsertSegmentAt(1.0, 4.0, 0x2);
    column.m_superWeight[1].m_strCaseName = "case";

    auto base = Section(0x1, 0.0);
    base->AddResult(0, CaseResult({.caseIndex = 0, .waterPressure = true, .anyload = 3}));
    base->AddResult(0, CaseResult({.caseIndex = 1, .inertia = 1, .anyload = 1, .anyloadFlag = 1,
                                   .stepEarthPress = 1, .group = 1}));
    base->AddResult(1, CaseResult({.caseIndex = 0, .buoyancy = 1, .anyload = 3, .stepEarthPress = 1}));
    column.AddSection(std::move(base));
    auto change = Section(0x4, 4.0);
    change->GetChangeInfo()->m_nChangeType[2] = 1;
    column.AddSection(std::move(change));
    column.SetSectionResult(0, 1);  // bending done (clears the shear status)

    column.m_momentPositions[0][0].m_nFace = 1;
    column.m_momentPositions[0][0].AddMomentPosition(0, 2.0, 0x1, 0);
    column.m_momentPositions[0][0].AddAnyloadHeight(3.0);
    column.BuildShearCases();
    column.GetShearCase(1, 0)->AddShearPosition(0.0, 0x2);
    column.SetShearDone(1);
    column.GetGoverningShear(1, 0)->m_nShearCase = 0;
    for (int d = 0; d < 2; ++d) {
        auto tie = std::make_unique<CRcShearConfinedArrInfo>();
        tie->m_dStoredValue = 0.0;
        tie->m_dTieBarArea = 126.7;
        column.InsertTie(d, std::move(tie), -1);
    }
    column.CopyTiesToLevel2();
    auto level2 = std::make_unique<pier::CColumnSteelArrangeInfoLevel2>();
    level2->SetSection(std::make_unique<CRcSectionLevel2Rectangle>(1500.0, 1200.0, 0.0, 0.0));
    column.AddLevel2Section(std::move(level2));
}

TEST(PierColumnInfo, CaseSummariesFromTheBaseSection) {
    CPierColumnInfo column;
    Populate(column);
    column.RebuildCaseSummary();
    EXPECT_EQ(column.HasWaterPressure(0), 1);
    EXPECT_EQ(column.HasWaterPressure(1), 0);
    // Load 3 unflagged, load 1 flagged in the bridge axis; load 3 across it.
    EXPECT_EQ(column.GetAnyloadSet(0)->GetFirstAt(0), 1);
    EXPECT_EQ(column.GetAnyloadSet(0)->GetSecondAt(0), 3);
    EXPECT_EQ(column.CountAnyloadNumbers(0), 2);
    EXPECT_EQ(column.CountAnyloadNumbers(-1), 3);
    // Group 1 with inertia force, group 0 with buoyancy.
    EXPECT_EQ(column.GetStepEarthPressFlag(1, 1, 0), 1);
    EXPECT_EQ(column.GetStepEarthPressFlag(0, 0, 1), 1);
    EXPECT_EQ(column.GetStepEarthPressFlag(0, 0, 0), 0);
    EXPECT_EQ(column.GetStepEarthPressFlag(2, 0, 0), 0);
    EXPECT_EQ(column.GetAnyloadSet(2), nullptr);

    // Without bending results the summaries are empty.
    column.SetMomentDone(0);
    column.RebuildCaseSummary();
    EXPECT_EQ(column.HasWaterPressure(0), 0);
    EXPECT_EQ(column.CountAnyloadNumbers(-1), 0);
    EXPECT_EQ(column.GetStepEarthPressFlag(1, 1, 0), 0);
}

TEST(PierColumnInfo, ClearingTheStatusDeletesItsResults) {
    CPierColumnInfo column;
    Populate(column);
    column.RebuildCaseSummary();
    column.m_eqBasic.m_bLevel2Confirmed = 1;
    EXPECT_EQ(column.SetShearDone(1), 1);
    EXPECT_EQ(column.GetShearCaseCount(1), 1u);  // setting keeps the cases

    // Setting the bending status keeps the sections but drops a confirmed level-2 calculation.
    EXPECT_EQ(column.SetMomentDone(1), 1);
    EXPECT_EQ(column.m_eqBasic.m_bLevel2Confirmed, 0);
    EXPECT_EQ(column.m_eqBasic.m_bLevel2Mark, 0);
    EXPECT_EQ(column.GetSectionCount(), 2u);
    EXPECT_EQ(column.SetMomentDone(1), 0);

    EXPECT_EQ(column.SetMomentDone(0), 0);
    EXPECT_EQ(column.IsMomentDone(), 0);
    EXPECT_EQ(column.GetSectionCount(), 0u);
    EXPECT_EQ(column.m_momentPositions[0][0].GetCount(), 0u);
    EXPECT_EQ(column.m_momentPositions[0][0].GetAnyloadCount(), 0u);
    EXPECT_EQ(column.GetShearCaseCount(0) + column.GetShearCaseCount(1), 0u);
    EXPECT_EQ(column.HasWaterPressure(0), 0);
    EXPECT_EQ(column.CountAnyloadNumbers(-1), 0);
    EXPECT_EQ(column.GetTieCount(-1), 1);  // ties are input, not results

    EXPECT_EQ(column.m_eqDir[1].m_results[0][1].GetItemCount(), 1u);
    column.SetLevel2Done(0);
    EXPECT_EQ(column.m_eqDir[1].m_results[0][1].m_bPresent, 0);
    EXPECT_EQ(column.m_eqDir[1].m_results[0][1].GetItemCount(), 0u);
}

TEST(PierColumnInfo, BackupCopyRestoresEveryList) {
    CPierColumnInfo column;
    Populate(column);
    CPierColumnInfo backup;
    backup.CopyFrom(column);
    EXPECT_EQ(test_support::StoreRecord(backup), test_support::StoreRecord(column));
    EXPECT_NE(backup.GetSection(0, 1), column.GetSection(0, 1));
    EXPECT_NE(backup.GetTie(0, 0), column.GetTie(0, 0));
    EXPECT_NE(dynamic_cast<pier::CColumnMomentChangeRoot*>(backup.GetSection(1, 1)), nullptr);
    // The summaries are rebuilt, not copied.
    EXPECT_EQ(backup.HasWaterPressure(0), 0);

    // A dialog works on the column; cancel restores it from the backup.
    const std::vector<std::uint8_t> before = test_support::StoreRecord(column);
    column.SetMomentDone(0);
    column.ClearTies(-1);
    column.ClearLevel2Ties(1);
    column.ClearLevel2Sections();
    column.CopyFrom(backup);
    EXPECT_EQ(test_support::StoreRecord(column), before);
}

TEST(PierColumnInfoStream, MembersInTheirOrder) {
    // A column whose lists are empty: every member in the order of the layout.
    CPierColumnInfo column;
    column.SetMomentDone(1);
    column.m_nMomentMethod = 1;
    column.m_nMethodBDepth = 1;
    column.m_nHollowShearWidth = 1;
    column.m_dExtraHeight = {0.5, 0.25};
    column.m_nColumnShape = 1;
    column.m_bHollow = 1;
    column.m_dHollowBottom = 2.0;
    column.m_dHollowTop = 7.0;
    column.m_nSpare[1][0] = 9;

    LeBytes expected;
    expected.I32(0).I32(1).I32(0).I32(0).I32(0).I32(0).I32(1).I32(0).I32(1).I32(1).I32(1).I32(1).I32(1);
    expected.ShortString("D29").I32(0).I32(1).I32(0);
    Append(expected, BytesOf(column.m_segment));
    expected.F64(0.5).F64(0.25).I32(1).I32(1).I32(1).F64(2.0).F64(7.0).I32(0).I32(0).I32(9).I32(0);
    Append(expected, BytesOf(column.m_eqBasic));
    Append(expected, BytesOf(column.m_eqDir[0]));
    Append(expected, BytesOf(column.m_eqDir[1]));
    expected.U16(0).U16(0).U16(0);  // level-2 sections, level-2 ties of both directions
    Append(expected, BytesOf(column.m_member));
    Append(expected, BytesOf(column.m_earthPress));
    Append(expected, BytesOf(column.m_earthPressLevel2));
    Append(expected, BytesOf(column.m_superWeight[0]));
    Append(expected, BytesOf(column.m_superWeight[1]));
    expected.U16(0);  // sections
    for (const auto& lists : column.m_momentPositions) {
        for (const auto& list : lists) Append(expected, BytesOf(list));
    }
    expected.U16(0).U16(0).U16(0).U16(0);  // shear cases and ties of both directions
    for (int d = 0; d < 2; ++d) {
        for (int sign = 0; sign < 2; ++sign) Append(expected, BytesOf(*column.GetGoverningShear(d, sign)));
    }
    EXPECT_EQ(test_support::StoreRecord(column), expected.bytes());
}

TEST(PierColumnInfoStream, EveryListComesBackAndTheSummariesAreRebuilt) {
    CPierColumnInfo column;
    Populate(column);
    const std::vector<std::uint8_t> bytes = test_support::StoreRecord(column);

    CPierColumnInfo read;
    read.AddSection(Section(0x1, 0.0));  // emptied first
    read.InsertTie(0, std::make_unique<CRcShearConfinedArrInfo>(), -1);
    test_support::LoadRecord(read, bytes);
    EXPECT_EQ(test_support::StoreRecord(read), bytes);
    EXPECT_EQ(read.GetSectionCount(), 2u);
    EXPECT_EQ(read.GetTieCount(0), 1);
    EXPECT_EQ(read.GetLevel2TieCount(1), 1);
    EXPECT_EQ(read.GetLevel2SectionCount(), 1u);
    EXPECT_EQ(read.GetShearCaseCount(0), 2u);
    EXPECT_EQ(*read.m_eqBasic.GetMessage(0), "message");
    EXPECT_EQ(read.m_eqDir[1].m_results[0][1].GetItemCount(), 1u);
    EXPECT_EQ(read.HasWaterPressure(0), 1);
    EXPECT_EQ(read.GetStepEarthPressFlag(1, 1, 0), 1);
    EXPECT_EQ(read.CountAnyloadNumbers(-1), 3);
    test_support::ExpectEveryTruncationRefused<CPierColumnInfo>(bytes);
}

}  // namespace pier_column_info_test
