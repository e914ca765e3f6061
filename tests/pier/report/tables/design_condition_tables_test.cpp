// The design-condition table of an RC member and the column's level-2 section data.

#include "pier/report/tables/tables_test.h"

#include "common/model/globals.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "pier/model/column/level2/column_eq_basic_info.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;

// The member, segment and basic records belong to the test object, not to the opened model.
// GoogleTest builds a new object for each test, so a changed field does not reach the next test,
// but within one test it survives a second Open.
class DesignConditionTablesTest : public TablesTest {
protected:
    void SetUp() override {
        CRcMaterial& m = member.m_material;
        m.m_dDesignStrength = 24.0;
        m.m_dTensileStrength = 2.27;
        m.m_dConcreteModulus = 25000.0;
        m.m_dSteelModulus = 200000.0;
        m.m_dUltimateStrain = 0.0035;
        m.m_dModularRatio = 15.0;
        m.m_strSteelGrade = "SD345";
        m.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
    }
    // A sigmaBt of -1 or an n of 0 or -1 stands for "not given", and the writer then takes the
    // member's material value. The member goes in by address, so a field changed between two calls
    // shows in the next table.
    int Conditions(double sigmaBt, double n, bool level2) {
        return Draw([=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.conditions.PrintMemberDesignConditions(s, p, &member, sigmaBt, n, level2);
        });
    }
    int Level2Data(bool full) {
        return Draw([=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.conditions.PrintColumnLevel2SectionData(s, p, segment, basic, full);
        });
    }
    CRcMember member;
    CRcSegmentBase segment;
    pier::CColumnEqBasicInfo basic;
};

TEST_F(DesignConditionTablesTest, LevelOneRowsNameTheRuleAndTheMember) {
    Open(Fixture::DirectSi4);
    // These four settings choose the sentences in rows 6 to 10. The minimum-reinforcement rule
    // takes two of those rows, the second without caption or colon, and both count in the 11
    // lines.
    member.m_material.m_nMinRebarStandard = 1;
    member.m_material.m_nRebarCheckPosition = 1;
    member.m_material.m_nEnvironment = 1;
    member.m_nMinRebarRange = 1;
    EXPECT_EQ(Conditions(-1.0, -1.0, false), 11 * L());
    EXPECT_EQ(Moved(), 11 * L());
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.grid, 0);
    EXPECT_EQ(t.RowText(0), "ｺﾝｸﾘｰﾄの設計基準強度 | : | @RD[σ][ck] | = | 24.0 | N/@RU[mm][2]");
    // Ec with two decimals and a three-digit exponent: 25000 = 2.50 × 10^4.
    EXPECT_EQ(t.Text(1, 4), "2.50e+004");
    EXPECT_EQ(t.Text(2, 2), "SD345");
    // The grade is text and stands in column 2, where other rows have their symbol, so the column
    // of the equals sign stays empty.
    EXPECT_EQ(t.Text(2, 3), "");
    EXPECT_EQ(t.Text(3, 4), "345.0");
    EXPECT_EQ(t.Text(5, 4), "15.00");
    EXPECT_EQ(t.Text(6, 2), "国土交通省制定土木構造物標準設計の");
    EXPECT_EQ(t.Text(7, 2), "(手引き(昭和５７年度改訂版))による。");
    EXPECT_EQ(t.Text(7, 1), "");  // no caption, no colon
    EXPECT_EQ(t.Text(8, 2), "梁部材として計算を行う。");
    EXPECT_EQ(t.Text(9, 2), "鉄筋図心位置で行う。");
    EXPECT_EQ(t.Text(10, 2), "水中部材として取り扱う。");
    // The sentences fit in columns 2, 4 and 5.
    EXPECT_GE(t.widths[2] + t.widths[4] + t.widths[5], Width("(手引き(昭和５７年度改訂版))による。"));
    // The value column keeps a minimum width of eight blanks plus 2 mm, however short its numbers
    // are.
    EXPECT_GE(t.widths[4], 8 * Blank() + Mm(2.0));
}

TEST_F(DesignConditionTablesTest, RulesNameTheirEditions) {
    Open(Fixture::DirectSi4);  // highway-bridge design code of H14
    const struct {
        int rule;
        const char* first;
        const char* second;
    } cases[] = {{0, "道路橋示方書・同解説　Ⅳ下部構造編", "(平成１４年３月)による。"},
                 {2, "NEXCO(旧日本道路公団)設計要領第二集", "(昭和５５年４月)による。"},
                 {3, "NEXCO(旧日本道路公団)設計要領第二集", "(平成２年７月)による。"},
                 {4, "NEXCO(旧日本道路公団)設計要領第二集", "(平成９年１１月)による。"},
                 {9, "道路橋示方書・同解説　Ⅳ下部構造編", "(平成１４年３月)による。"}};
    // Rule 9 has no wording of its own and prints the same text as rule 0. The fixture's edition
    // gives both the date Heisei 14.
    for (const auto& c : cases) {
        member.m_material.m_nMinRebarStandard = c.rule;
        Conditions(-1.0, -1.0, false);
        EXPECT_EQ(dump.Only().Text(6, 2), c.first) << c.rule;
        EXPECT_EQ(dump.Only().Text(7, 2), c.second) << c.rule;
    }
    Open(Fixture::DirectGravity2);
    // The loop left rule 9 in the member, and Open does not reset it. Rule 0 now prints Heisei 6,
    // so its date follows the opened model's edition and not the rule number.
    member.m_material.m_nMinRebarStandard = 0;
    Conditions(-1.0, -1.0, false);
    EXPECT_EQ(dump.Only().Text(7, 2), "(平成６年２月)による。");
    EXPECT_EQ(dump.Only().Text(0, 4), "24");  // σck without decimals in gravitational units
}

TEST_F(DesignConditionTablesTest, LevelTwoTakesTheGivenValuesOrTheMaterials) {
    Open(Fixture::DirectSi4);
    // Level 2 has 9 rows. Neither value is given here, so 2.270 and 15.00 below come from the
    // material filled in SetUp.
    EXPECT_EQ(Conditions(-1.0, 0.0, true), 9 * L());
    const DumpedTable material = dump.Only();
    EXPECT_EQ(material.Text(1, 4), "2.270");
    EXPECT_EQ(material.Text(3, 4), "0.0035");
    EXPECT_EQ(material.Text(7, 4), "15.00");
    EXPECT_EQ(material.Text(8, 2), "最外縁鉄筋位置で行う。");
    // Given values replace the material's: 3.5 prints as 3.500 with three decimals and 7.25 with
    // two.
    Conditions(3.5, 7.25, true);
    EXPECT_EQ(dump.Only().Text(1, 4), "3.500");
    EXPECT_EQ(dump.Only().Text(7, 4), "7.25");
    // Measuring reads nothing of the member: none given, the height stands.
    EXPECT_EQ(Measure([this](graphics::DrawingSurface* s, graphics::Point& p) {
                  return writers.conditions.PrintMemberDesignConditions(s, p, nullptr, -1.0, -1.0, false);
              }),
              11 * L());
    // The level still decides the height when the member is null: 9 lines here against 11 at level
    // 1.
    EXPECT_EQ(Measure([this](graphics::DrawingSurface* s, graphics::Point& p) {
                  return writers.conditions.PrintMemberDesignConditions(s, p, nullptr, -1.0, -1.0, true);
              }),
              9 * L());
}

TEST_F(DesignConditionTablesTest, LevelTwoDataRowsByEditionAndTheNote) {
    Open(Fixture::DirectSi4);
    segment.m_nTensionZone = 1;
    segment.m_nBarAreaInConcrete = 0;
    segment.m_nStripCount = 50;
    basic.m_nDivisions = 20;
    basic.m_nBeamStiffnessAxis = 0;
    // The two directions get different values, so exchanging them would show: 0 prints the
    // column's stiffness along the bridge axis, 1 a rigid body across it.
    basic.m_nBeamStiffnessPerp = 1;
    // These codes count from 0, so 1 is the second importance class (B), 2 the third zone (C) and
    // 1 the second ground type (II).
    basic.m_nImportance = 1;
    basic.m_nZone = 2;
    basic.m_nGroundType = 1;
    EXPECT_EQ(Level2Data(true), 9 * L());
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.Text(0, 2), "考慮する。");
    EXPECT_EQ(t.Text(1, 2), "考慮しない。");
    EXPECT_EQ(t.Text(2, 4), " 50 分割");
    EXPECT_EQ(t.Text(3, 4), " 20 分割");
    EXPECT_EQ(t.Text(4, 2), "柱と同じ剛性とする(橋軸方向)");
    EXPECT_EQ(t.Text(5, 2), "剛体として取扱う(橋軸直角方向)");
    EXPECT_EQ(t.Text(6, 2), "Ｂ種");
    EXPECT_EQ(t.Text(7, 2), "Ｃ");
    EXPECT_EQ(t.Text(8, 2), "Ⅱ種");
    // Neither the ductility limit nor the isolation flag has been set yet, so no note line is
    // drawn.
    EXPECT_TRUE(dump.Lines().empty());
    // Leaving out the full form drops two rows, from 9 to 7.
    EXPECT_EQ(Level2Data(false), 7 * L());

    // Before H8 with the check off: 6 rows; both flags make one note line, counted but not moved.
    Open(Fixture::DirectGravity2);
    basic.m_bLimitDuctility = 1;
    basic.m_dMuLimit = 8.0;
    basic.m_bIsolation = 1;
    // The note adds one line to the returned height, 7 in all, but the point moves by the 6 table
    // rows. A caller that places the next item by the moved point alone would print over the note.
    EXPECT_EQ(Level2Data(false), 6 * L() + L());
    EXPECT_EQ(Moved(), 6 * L());
    ASSERT_EQ(dump.Lines().size(), 1u);
    EXPECT_EQ(dump.Lines()[0].text, "※許容塑性率は上限を 8.0 とする。免震設計を行う。");
    EXPECT_EQ(dump.Lines()[0].y, bench.Start().y + 6 * L());
    EXPECT_EQ(Measure([this](graphics::DrawingSurface* s, graphics::Point& p) {
                  return writers.conditions.PrintColumnLevel2SectionData(s, p, segment, basic, false);
              }),
              7 * L());
    // The limit value 8.0 stays stored, but with its flag off its sentence goes and the isolation
    // sentence follows the mark directly.
    basic.m_bLimitDuctility = 0;
    Level2Data(true);
    EXPECT_EQ(dump.Lines()[0].text, "※免震設計を行う。");
}

}  // namespace
}  // namespace report_test
