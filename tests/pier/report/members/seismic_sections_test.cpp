// The seismic data of the level-2 checks in the input data: the superstructure's inertia data (with
// its figure), the bridge's importance, zone and ground type, the natural periods and the entered
// equivalent seismic coefficients.

#include "common/model/globals.h"
#include "pier/report/members/members_test.h"

namespace report_test {
namespace {

using pier::SectionUse;
using report_fixtures::Fixture;
using Data = pier::SeismicDataSections::InertiaData;

class SeismicSectionsTest : public MembersTest {
protected:
    pier::CColumnEqBasicInfo& Basic() { return Model().GetColumnInfo().m_eqBasic; }
    int BridgeClass(bool first) {
        return Draw([=, this](graphics::DrawingSurface* s, int y) { return sections.seismic.PrintBridgeClassSection(s, y, 1, 7, 3, first); });
    }
    int Periods() {
        return Draw([this](graphics::DrawingSurface* s, int y) { return sections.seismic.PrintNaturalPeriodSection(s, y, 1, 7, 4, false); });
    }
    int Coefficients() {
        return Draw([this](graphics::DrawingSurface* s, int y) {
            return sections.seismic.PrintEquivalentSeismicCoefficientSection(s, y, 1, 7, 5, true);
        });
    }
    int Inertia(int direction, SectionUse use, bool first) {
        return Draw([=, this](graphics::DrawingSurface* s, int y) {
            return sections.seismic.PrintSuperstructureInertiaSection(s, y, 1, 7, 2, direction, Data::Column, use, first);
        });
    }
};

TEST_F(SeismicSectionsTest, ZoneAndImportanceCarryTheirFactors) {
    Open(Fixture::DirectGravity2);  // edition index 2: with the importance class
    Basic().m_nZone = 1;
    Basic().m_nImportance = 1;
    Basic().m_nGroundType = 1;
    EXPECT_EQ(BridgeClass(false), 2 * L() + SubH() + L() + 3 * L());
    // cZ of zone Ｂ is 0.85; a bridge of the second class takes cI = 0.8, whatever its zone.
    EXPECT_EQ(OptionRows(), (std::vector<std::string>{"地域区分 | : | Ｂ (補正係数cZ=0.85)",
                                                      "重要度区分 | : | ２級 (補正係数cI=0.80)", "地盤種別 | : | Ⅱ種"}));
    Basic().m_nZone = 2;
    Basic().m_nImportance = 0;
    BridgeClass(true);
    EXPECT_EQ(OptionRows()[0], "地域区分 | : | Ｃ (補正係数cZ=0.70)");
    EXPECT_EQ(OptionRows()[1], "重要度区分 | : | １級 (補正係数cI=1.00)");
    // From edition index 3 there is no importance line.
    g_CodeEdition = 3;
    EXPECT_EQ(BridgeClass(true), SubH() + L() + 2 * L());
    EXPECT_EQ(OptionRows().size(), 2u);
    EXPECT_EQ(OptionRows()[1], "地盤種別 | : | Ⅱ種");
}

TEST_F(SeismicSectionsTest, PeriodsOfTheDirectionsThatNeedThem) {
    Open(Fixture::PileSi4);
    // The bridge axis computes its coefficient (it needs the period), across the entered one alone.
    Basic().m_nKhcInputAxis = 0;
    Basic().m_nKhcInputPerp = 1;
    Basic().m_bResidualCheck = 0;
    Model().GetColumnInfo().m_eqDir[0].m_dT = {0.61234, 0.5};
    Model().GetColumnInfo().m_eqDir[1].m_dT = {0.7, 0.8};
    EXPECT_EQ(Periods(), 2 * L() + SubH() + L() + 3 * Row15());
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.RowText(0), "慣性力の方向 | 橋軸方向 |  | 橋軸直角方向 | ");
    EXPECT_EQ(t.RowText(1), " | 起点方向 | 終点方向 | 左方向 | 右方向");
    EXPECT_EQ(t.RowText(2), "固有周期 Ｔ(s) | 0.6123 | 0.5000 | - | -");
    EXPECT_EQ(t.Flags(2, 1), 0x14);
    EXPECT_EQ(t.Flags(2, 3), 0x12);
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(t.widths[static_cast<std::size_t>(c)], t.widths[1]);
}

TEST_F(SeismicSectionsTest, EnteredCoefficientsPerTypeFromEditionThree) {
    Open(Fixture::PileSi4);
    auto& axis = Model().GetColumnInfo().m_eqDir[0].m_dKhInput;
    axis = {{{0.7, 1.5}, {0.75, 1.55}}};  // [side][type]
    Basic().m_nKhcInputAxis = 2;          // compared with the computed one: the entered ones print
    Basic().m_nKhcInputPerp = 3;          // 0.4･cZ: computed
    EXPECT_EQ(Coefficients(), SubH() + L() + 4 * Row15());
    EXPECT_EQ(dump.Only().RowText(2), "ﾀｲﾌﾟⅠ | 0.70 | 0.75 | - | -");
    EXPECT_EQ(dump.Only().RowText(3), "ﾀｲﾌﾟⅡ | 1.50 | 1.55 | - | -");
    Basic().m_nKhcInputAxis = 0;
    Coefficients();
    EXPECT_EQ(dump.Only().RowText(3), "ﾀｲﾌﾟⅡ | - | - | - | -");
    // Before edition index 3: one row of type I values.
    g_CodeEdition = 2;
    Basic().m_nKhcInputPerp = 1;
    Model().GetColumnInfo().m_eqDir[1].m_dKhInput = {{{0.25, 0.0}, {0.3, 0.0}}};
    EXPECT_EQ(Coefficients(), SubH() + L() + 3 * Row15());
    EXPECT_EQ(dump.Only().RowText(2), "等価水平震度 | - | - | 0.25 | 0.30");
}

TEST_F(SeismicSectionsTest, TheInertiaDataWithTheirTitleAndFigure) {
    Open(Fixture::DirectSi4);
    const int detailed = Inertia(0, SectionUse::InputData, false);
    ASSERT_EQ(dump.Figures().size(), 1u);
    EXPECT_EQ(dump.Figures()[0].text, "FigEqInfoWu.wmf");
    EXPECT_EQ(dump.Figures()[0].y, Top() + 2 * L() + SubH() + L());
    EXPECT_EQ(LineTexts().front(), "1-7-2 .上部構造の慣性力データ");
    EXPECT_EQ(dump.Tables().front().x, Mm(2.0));  // the inertia table stands 2 mm from the body's edge
    SetDetailed(false);
    EXPECT_EQ(Inertia(0, SectionUse::InputData, false), detailed - Mm(48.0));
    EXPECT_TRUE(dump.Figures().empty());
    // Direction 1: one blank line, no title.
    const int table1 = Inertia(1, SectionUse::InputData, true);
    EXPECT_EQ(Inertia(1, SectionUse::InputData, false), table1 + L());
    EXPECT_NE(LineTexts().front(), "1-7-2 .上部構造の慣性力データ");
    // The design conditions: a plain title line and a blank line above the table (which prints
    // only the rows that apply there).
    Inertia(0, SectionUse::InputData, true);
    EXPECT_EQ(dump.Lines()[1].text, "■橋軸方向");
    EXPECT_EQ(dump.Lines()[1].y, Top() + SubH() + L());
    SetDetailed(true);
    Inertia(0, SectionUse::DesignConditions, true);
    EXPECT_EQ(dump.Lines()[1].text, "■橋軸方向");
    EXPECT_EQ(dump.Lines()[1].y, Top() + 2 * L());
    EXPECT_EQ(LineTexts().front(), "上部構造の慣性力データ");
    EXPECT_TRUE(dump.Figures().empty());
}

}  // namespace
}  // namespace report_test
