// The footing's options in the input data (levels 1 and 2) and the materials section of a member:
// which rows apply by the foundation type and the edition, the label column's fixed width, and the
// blank lines and headings by the first-on-page flag and the chapter that prints them.

#include "common/model/globals.h"
#include "pier/model/footing/footing_option.h"
#include "pier/report/members/members_test.h"

namespace report_test {
namespace {

using pier::SectionUse;
using report_fixtures::Fixture;

constexpr const char* kStars = "**********";

class FootingSectionsTest : public MembersTest {
protected:
    static std::string ValueOf(const std::vector<pier::OptionLine>& rows, const std::string& label) {
        for (const pier::OptionLine& row : rows)
            if (row.label == label) return row.value.value_or(kStars);
        return "?";
    }
    std::string Level1(const std::string& label) {
        for (int part = 0; part < pier::FootingOptionSections::kLevel1Parts; ++part) {
            const std::string value = ValueOf(sections.footingOptions.FootingOptionRows(part), label);
            if (value != "?") return value;
        }
        return "?";
    }
    std::string Level2(const std::string& label) {
        for (int part = 0; part < pier::FootingOptionSections::kLevel2Parts; ++part) {
            const std::string value = ValueOf(sections.footingOptions.FootingLevel2OptionRows(part), label);
            if (value != "?") return value;
        }
        return "?";
    }
    void SetOption(pier::FootingOptionId id, int value) {
        pier::CFootingOption options;
        Model().GetFootingOption(options);
        options.Set(id, value);
        Model().SetFootingOption(options);
    }
};

TEST_F(FootingSectionsTest, RowsPerPartAndTheirTables) {
    Open(Fixture::DirectSi4);
    const int counts1[] = {2, 3, 4, 5}, counts2[] = {8, 8, 5};
    for (int part = 0; part < 4; ++part)
        EXPECT_EQ(sections.footingOptions.FootingOptionRows(part).size(), static_cast<std::size_t>(counts1[part]));
    for (int part = 0; part < 3; ++part)
        EXPECT_EQ(sections.footingOptions.FootingLevel2OptionRows(part).size(), static_cast<std::size_t>(counts2[part]));
    // Part 0 below another section: two blank lines, the block's heading and "オプション", each with
    // a blank line, and two rows of one line pitch.
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, int y) {
                  return sections.footingOptions.PrintFootingOptionSection(s, y, 1, 8, 0, false);
              }),
              2 * L() + SectionH() + L() + SubH() + L() + 2 * L());
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"1-8 .フーチングの設計(レベル１地震時)", "1-8-1 .オプション"}));
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.grid, 0);
    EXPECT_EQ(t.RowText(0), "部材の状態 | : | 気中部材");
    EXPECT_EQ(t.Flags(0, 1), 0x12);
    // The label column is as wide as the block's longest label, whatever the part's own labels.
    EXPECT_EQ(t.widths[0], bench.surface.GetTextExtent("せん断照査時のﾚﾍﾞﾙ2地震時の配筋").width + Mm(2.0));
    EXPECT_EQ(Measure([this](graphics::DrawingSurface* s, int y) {
                  return sections.footingOptions.PrintFootingOptionSection(s, y, 1, 8, 3, false);
              }),
              5 * L());
    Draw([this](graphics::DrawingSurface* s, int y) { return sections.footingOptions.PrintFootingLevel2OptionSection(s, y, 1, 9, 2, false); });
    EXPECT_EQ(dump.Only().widths[0], bench.surface.GetTextExtent("版の照査に用いるせん断鉄筋の設定方法").width + Mm(2.0));
    EXPECT_EQ(sections.footingOptions.PrintFootingOptionSection(nullptr, Top(), 1, 8, 4, false), -1);
    EXPECT_EQ(sections.footingOptions.PrintFootingLevel2OptionSection(nullptr, Top(), 1, 9, 3, false), -1);
}

TEST_F(FootingSectionsTest, WhatAPileAndADirectFoundationLeaveOut) {
    Open(Fixture::PileSi4);
    for (const char* label : {"基礎反力の取扱", "直接基礎のhGの算定式", "水平反力の補正方法", "全鉛直力計算時の上載土",
                              "全鉛直力計算時の浮力", "全鉛直力計算時の土圧"})
        EXPECT_EQ(Level2(label), kStars) << label;
    EXPECT_EQ(Level1("地盤反力による作用力"), kStars);
    EXPECT_NE(Level2("計算対象とする土質低減範囲"), kStars);
    EXPECT_NE(Level2("版の照査に用いるせん断鉄筋の設定方法"), kStars);
    // A pile foundation's inertia sides are the rule of its level-2 cases.
    Model().GetEqCaseRoot().m_nSideRule = 2;
    EXPECT_EQ(Level2("計算対象とする慣性力方向"), "右(終点)方向のみ");

    Open(Fixture::DirectSi4);
    EXPECT_EQ(Level2("計算対象とする土質低減範囲"), kStars);
    EXPECT_EQ(Level2("版の照査に用いるせん断鉄筋の設定方法"), kStars);
    EXPECT_EQ(Level2("基礎反力の取扱"), "自動設定");
    EXPECT_EQ(Level2("直接基礎のhGの算定式"), "式-2(水平震度含む)");
    EXPECT_EQ(Level1("地盤反力による作用力"), "考慮する");
    SetOption(pier::kFootLevel2InertiaDirection, 2);
    EXPECT_EQ(Level2("計算対象とする慣性力方向"), "荷重ケースと一致");
}

TEST_F(FootingSectionsTest, TheShearRowsFollowTheEdition) {
    Open(Fixture::DirectSi4);
    SetOption(pier::kFootShearSpanCorrection, 1);
    SetOption(pier::kFootLevel1SpanLimit, 1);
    g_CodeEdition = 3;
    EXPECT_NE(Level2("せん断照査位置"), kStars);
    EXPECT_EQ(Level2("せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ "), kStars);
    EXPECT_EQ(Level1("せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ"), kStars);
    g_CodeEdition = 4;
    EXPECT_EQ(Level2("せん断照査位置"), kStars);
    EXPECT_NE(Level2("せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ "), kStars);
    EXPECT_EQ(Level1("せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ"), "行う");
    SetOption(pier::kFootShearSpanCorrection, 0);  // the level-1 limit only with the correction
    EXPECT_EQ(Level1("せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ"), kStars);
}

TEST_F(FootingSectionsTest, ThePassiveFlagIsStoredInverted) {
    Open(Fixture::DirectSi4);
    SetOption(pier::kFootPassiveLeftOut, 1);
    EXPECT_EQ(Level1("受働土圧となる場合の土圧作用力"), "考慮しない");
    SetOption(pier::kFootPassiveLeftOut, 0);
    EXPECT_EQ(Level1("受働土圧となる場合の土圧作用力"), "考慮する");
}

TEST_F(FootingSectionsTest, TheColumnDataAndFactorRowsOfAPileFoundation) {
    Open(Fixture::PileGravity4);
    SetOption(pier::kFootLevel2EarthPressure, 1);
    SetOption(pier::kFootDeadAnyloads, 0);
    EXPECT_EQ(Level2("柱のﾚﾍﾞﾙ2地震時ﾃﾞｰﾀ"), kStars);
    EXPECT_EQ(Level2("ｋhcF/ｋhcGの取扱"), kStars);
    SetOption(pier::kFootDeadAnyloads, 1);  // the column data matter again, the factors not yet
    EXPECT_NE(Level2("柱のﾚﾍﾞﾙ2地震時ﾃﾞｰﾀ"), kStars);
    EXPECT_EQ(Level2("ｋhcF/ｋhcGの取扱"), kStars);
    SetOption(pier::kFootLevel2EarthPressure, 3);
    SetOption(pier::kFootColumnLevel2Data, 0);
    EXPECT_NE(Level2("ｋhcF/ｋhcGの取扱"), kStars);
    SetOption(pier::kFootColumnLevel2Data, 1);
    EXPECT_EQ(Level2("ｋhcF/ｋhcGの取扱"), kStars);
    EXPECT_NE(Level2("部材計算での浮力による作用力"), kStars);  // a pile foundation always
}

TEST_F(FootingSectionsTest, TheMaterialsStartWithTheirHeadingOrTheirTable) {
    Open(Fixture::DirectSi4);
    const auto part = [this](int p, SectionUse use, bool first) {
        return Draw([=, this](graphics::DrawingSurface* s, int y) {
            return sections.materials.PrintMemberMaterialSection(s, y, 1, 8, 2, p, use, 2, first);
        });
    };
    // The concrete table: "(単位:...)" and 9 rows of 1.5 T (edition index 4).
    const int concrete = L() + 9 * Row15();
    EXPECT_EQ(part(0, SectionUse::InputData, false), 2 * L() + SubH() + L() + concrete);
    EXPECT_EQ(LineTexts().front(), "1-8-2 .材質/許容応力度");
    EXPECT_EQ(part(0, SectionUse::InputData, true), SubH() + L() + concrete);
    EXPECT_EQ(dump.Lines().front().y, Top());
    part(0, SectionUse::DesignConditions, true);
    EXPECT_EQ(LineTexts().front(), "1-8 .フーチングの設計");
    // The rebar and moduli tables: one blank line unless first on the page.
    const int rebar = part(1, SectionUse::InputData, true);
    EXPECT_EQ(dump.Lines().front().y, Top());
    EXPECT_EQ(part(1, SectionUse::InputData, false), rebar + L());
    const int moduli = part(2, SectionUse::InputData, true);
    EXPECT_EQ(moduli, 4 * L());
    EXPECT_EQ(dump.Only().y, Top());
    EXPECT_EQ(part(2, SectionUse::InputData, false), moduli + L());
    EXPECT_EQ(part(3, SectionUse::InputData, false), -1);
    EXPECT_EQ(sections.materials.PrintMemberMaterialSection(&bench.surface, Top(), 1, 8, 2, 1, SectionUse::InputData, 5, true), -1);
}

}  // namespace
}  // namespace report_test
