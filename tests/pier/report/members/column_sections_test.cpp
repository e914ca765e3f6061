// The column's options in the input data (levels 1 and 2, with the yield and ultimate block) and its
// two height sections: what each line prints by the column's shape, the edition and the options,
// and the heights from the line pitch, the headings, the figures' boxes and the rows.

#include "common/model/globals.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/report/members/members_test.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;

// Checks the column's option lines and its two height sections against text and heights worked out
// by hand. Values are looked up by label in the option lines built from the model, heights come
// from a run on a null surface or a real one, and the printed cells are read back from the dump.
// The tests share the model loaded by Open, which they edit in place, and the global edition
// index. Lines fetched before an edit are stale, so each change is followed by a new fetch or
// draw.
class ColumnSectionsTest : public MembersTest {
protected:
    // The option line's value (its third cell) by label; "?" when there is none.
    static std::string ValueOf(const std::vector<pier::OptionLine>& lines, const std::string& label) {
        // Labels are compared whole, including the two leading blanks of sub-options, and the
        // first match wins. A line that exists without a value gives the "*****" it prints as, so
        // "?" is left to mean that the line itself is absent.
        for (const pier::OptionLine& line : lines)
            if (line.label == label) return line.value.value_or("*****");
        return "?";
    }
    // Reads the whole option record, changes the shape alone and writes it back, so the other body
    // options of the fixture survive. Call it after Open.
    void SetCircular(bool circular) {
        pier::CTarvoBodyOption body;
        Model().GetBodyOption(body);
        body.m_nColumnShape = circular ? 1 : 0;
        Model().SetBodyOption(body);
    }
    pier::ColumnOptionSections& Options() { return sections.columnOptions; }
};

// The symmetry options and the rounding count exclude each other: whichever does not apply to the
// shape keeps its line and loses its value.
TEST_F(ColumnSectionsTest, TheArrangementLinesFollowTheColumnsShape) {
    Open(Fixture::DirectSi4);
    std::vector<pier::OptionLine> lines = Options().ColumnOptionLines(2);
    EXPECT_EQ(ValueOf(lines, "橋軸方向の配筋"), "対称配筋");
    EXPECT_EQ(ValueOf(lines, "橋軸直角方向の配筋"), "対称配筋");
    EXPECT_EQ(ValueOf(lines, "鉄筋丸め本数"), "*****");
    SetCircular(true);
    // The rounding count is stored less one: a stored 0 prints 1, n prints n + 1.
    for (auto [stored, shown] : {std::pair{0, "1 本"}, std::pair{1, "2 本"}, std::pair{3, "4 本"}}) {
        // The last pass leaves 3 stored, which is why the drawn table further down shows 4 本.
        Model().GetColumnInfo().m_member.m_nBarRoundingCount = stored;
        lines = Options().ColumnOptionLines(2);
        EXPECT_EQ(ValueOf(lines, "鉄筋丸め本数"), shown) << stored;
    }
    EXPECT_EQ(ValueOf(lines, "橋軸方向の配筋"), "*****");
    EXPECT_EQ(ValueOf(lines, "橋軸直角方向の配筋"), "*****");
    // Drawn: the rounding count's value column is 7 blanks + 2 mm wide.
    Draw([this](graphics::DrawingSurface* s, int y) { return Options().PrintColumnOptionSection(s, y, 1, 6, 1, 2, false); });
    // One table is drawn per option line, so index 2 is the rounding count and index 0 the
    // axis-direction arrangement.
    ASSERT_EQ(dump.Tables().size(), 3u);
    EXPECT_EQ(dump.Tables()[2].RowText(0), "鉄筋丸め本数 | : | 4 本");
    EXPECT_EQ(dump.Tables()[2].widths[2], 7 * bench.context.Page().Metrics().blankWidth + Mm(2.0));
    EXPECT_EQ(dump.Tables()[0].RowText(0), "橋軸方向の配筋 | : | *****");
}

TEST_F(ColumnSectionsTest, OlderEditionsPrintTheSectionChangeLinesAndNewerTheTensionRule) {
    Open(Fixture::DirectGravity2);  // edition index 2
    std::vector<pier::OptionLine> lines = Options().ColumnOptionLines(3);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(ValueOf(lines, "断面変化位置の計算方法"), "方法Ａ");
    EXPECT_EQ(ValueOf(lines, "方法Ｂの有効高の取扱"), "*****");  // only with 方法Ｂ
    EXPECT_EQ(ValueOf(lines, "重ね継手長"), "La = 30.0φ");
    EXPECT_EQ(lines[4].label, "圧接");
    EXPECT_EQ(lines[4].flags, 0);  // no separator
    EXPECT_EQ(ValueOf(lines, "  @RD[σ][sa]の低減係数"), "α = 0.80");
    EXPECT_EQ(ValueOf(Options().ColumnOptionLines(4), "引張主鉄筋量の取扱"), "*****");
    // Method 1 is 方法Ｂ, which brings the effective-height line to life; with the fixture's 方法Ａ it
    // was blank.
    Model().GetColumnInfo().m_member.m_nSectionChangeMethod = 1;
    EXPECT_EQ(ValueOf(Options().ColumnOptionLines(3), "方法Ｂの有効高の取扱"), "実断面を使用");
    // The lines read the edition when they are built. The stored method is still 1 here, yet both
    // section-change lines go blank: the edition outranks the stored setting.
    g_CodeEdition = 4;
    lines = Options().ColumnOptionLines(3);
    EXPECT_EQ(ValueOf(lines, "断面変化位置の計算方法"), "*****");
    EXPECT_EQ(ValueOf(lines, "断面変化位置の取扱"), "*****");
    EXPECT_EQ(ValueOf(Options().ColumnOptionLines(4), "引張主鉄筋量の取扱"), "中立軸位置から引張側");
}

TEST_F(ColumnSectionsTest, TheUltimateBlockHasTenLinesWithComputedFactorsAndTwelveWithEnteredOnes) {
    Open(Fixture::DirectSi4);
    CRcSegmentBase& segment = Model().GetColumnInfo().m_segment;
    segment.m_nSectionFactorInput = 0;
    // A null surface measures without drawing, and the returned height is one pitch per option
    // line.
    EXPECT_EQ(Options().PrintColumnUltimateOptionBlock(nullptr, Top()), 10 * L());
    segment.m_nSectionFactorInput = 1;
    // Index 0 of each pair is the solid part and index 1 the hollow part, as the two printed lines
    // show.
    segment.m_dAlpha = {0.2, 0.25};
    segment.m_dBeta = {0.4, 0.45};
    EXPECT_EQ(Options().PrintColumnUltimateOptionBlock(nullptr, Top()), 12 * L());
    const std::vector<pier::OptionLine> lines = Options().UltimateOptionLines();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].label, "降伏/終局時の計算に関するオプション");
    // The factor line has only blanks for a label, so these lines are checked by index instead of
    // through ValueOf.
    EXPECT_EQ(lines[4].label, "  ");
    EXPECT_EQ(lines[4].value, "(中実部)α=0.200 , β=0.400");
    EXPECT_EQ(lines[5].value, "(中空部)α=0.250 , β=0.450");
    EXPECT_EQ(lines[6].value, std::nullopt);  // 中実/中空断面の区別: not with entered factors
    // Entered σbt and Es/Ec carry their values.
    segment.m_nTensileStrengthInput = 1;
    segment.m_dSigmaBt = 1.234;
    segment.m_nModularRatioMode = 2;
    // Printed with one decimal, so 7.26 comes out as 7.3, while σbt keeps three.
    segment.m_dModularRatio = 7.26;
    EXPECT_EQ(ValueOf(Options().UltimateOptionLines(), "  σbtの取扱"), "入力する (σbt = 1.234 N/@RU[mm][2])");
    EXPECT_EQ(ValueOf(Options().UltimateOptionLines(), "  弾性係数比の取扱"), "入力する (Es/Ec = 7.3)");
    // The whole part 5 through the section writer draws its lines one pitch apart.
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, int y) { return Options().PrintColumnOptionSection(s, y, 1, 6, 1, 5, false); }),
              12 * L());
    EXPECT_EQ(dump.Tables().size(), 12u);
    EXPECT_EQ(dump.Tables()[11].y - dump.Tables()[0].y, 11 * L());
    // Part 5 is the last one at level 1; past it the result is -1, which a caller must not add to
    // a height.
    EXPECT_EQ(Options().PrintColumnOptionSection(nullptr, Top(), 1, 6, 1, 6, false), -1);
}

TEST_F(ColumnSectionsTest, PartZeroOpensTheBlockWithItsHeadings) {
    Open(Fixture::DirectSi4);
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, int y) { return Options().PrintColumnOptionSection(s, y, 1, 6, 1, 0, false); }),
              2 * L() + SectionH() + L() + SubH() + L() + 6 * L());
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"1-6 .柱の設計(レベル１地震時)", "1-6-1 .オプション"}));
    EXPECT_EQ(OptionRows()[1], "断面計算の基準位置 | : | *****");  // a solid column
    // First on the page, the two blank lines above the section heading drop out: 10 pitches plus
    // the headings become 8 plus the headings.
    EXPECT_EQ(Measure([this](graphics::DrawingSurface* s, int y) { return Options().PrintColumnOptionSection(s, y, 1, 6, 1, 0, true); }),
              SectionH() + SubH() + 2 * L() + 6 * L());
    EXPECT_EQ(Measure([this](graphics::DrawingSurface* s, int y) { return Options().PrintColumnOptionSection(s, y, 1, 6, 1, 1, false); }),
              2 * L());
    Draw([this](graphics::DrawingSurface* s, int y) { return Options().PrintColumnLevel2OptionSection(s, y, 1, 7, 1, 0, true); });
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"1-7 .柱の設計(レベル２地震時)", "1-7-1 .オプション"}));
    // Level 2 ends one part earlier than level 1, so part 5 is already out of range here.
    EXPECT_EQ(Options().PrintColumnLevel2OptionSection(nullptr, Top(), 1, 7, 1, 5, false), -1);
}

TEST_F(ColumnSectionsTest, Level2OptionsByEdition) {
    Open(Fixture::DirectGravity2);  // edition index 2
    // A reference into the model, so each assignment below shows in the next fetch without a
    // setter.
    pier::CColumnEqBasicInfo& basic = Model().GetColumnInfo().m_eqBasic;
    basic.m_bLimitDuctility = 1;
    basic.m_dMuLimit = 6.0;
    basic.m_nSafetyFactorMode = 1;
    // The first index is the direction (0 axis, 1 perpendicular); within m_dAlpha, 0 is type Ⅰ and
    // 1 type Ⅱ. Edition 2 prints the first value alone, 2.40 and 2.20.
    Model().GetColumnInfo().m_eqDir[0].m_dAlpha = {2.4, 1.5};
    Model().GetColumnInfo().m_eqDir[1].m_dAlpha = {2.2, 1.3};
    std::vector<pier::OptionLine> lines = Options().ColumnLevel2OptionLines(0);
    EXPECT_EQ(ValueOf(lines, "重要度の区分"), "*****");
    EXPECT_EQ(ValueOf(lines, "許容塑性率の制限"), "行う (μaの上限=6.0)");
    lines = Options().ColumnLevel2OptionLines(2);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(ValueOf(lines, "  橋軸方向の安全率"), "2.40");
    EXPECT_EQ(ValueOf(lines, "  橋軸直角方向の安全率"), "2.20");

    g_CodeEdition = 3;
    for (auto [importance, word] : {std::pair{0, "Ａ種"}, std::pair{1, "Ｂ種"}}) {
        basic.m_nImportance = importance;
        lines = Options().ColumnLevel2OptionLines(0);
        EXPECT_EQ(ValueOf(lines, "重要度の区分"), word);
        // The limit is still switched on in the model, but this edition does not print it.
        EXPECT_EQ(ValueOf(lines, "許容塑性率の制限"), "*****");
        // The residual displacement: class B with a coefficient computed in a direction.
        EXPECT_EQ(ValueOf(lines, "残留変位の照査"), importance == 1 ? "行う" : "*****");
    }
    // Importance is still 1 from the loop's last pass, so the blank value comes from the two
    // entered coefficients and not from the class.
    basic.m_nKhcInputAxis = basic.m_nKhcInputPerp = 1;  // both entered alone
    EXPECT_EQ(ValueOf(Options().ColumnLevel2OptionLines(0), "残留変位の照査"), "*****");
    lines = Options().ColumnLevel2OptionLines(2);
    // Two more lines than in edition 2, because each direction now has a factor for each
    // earthquake type.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(ValueOf(lines, "  橋軸方向ﾀｲﾌﾟⅡの安全率"), "1.50");
    EXPECT_EQ(ValueOf(lines, "  橋軸直角方向ﾀｲﾌﾟⅡの安全率"), "1.30");
    EXPECT_EQ(Options().PrintColumnLevel2OptionSection(nullptr, Top(), 1, 7, 1, 2, true), 5 * L());
    // The stored factors stay in the model; mode 0 alone blanks their lines.
    basic.m_nSafetyFactorMode = 0;
    EXPECT_EQ(ValueOf(Options().ColumnLevel2OptionLines(2), "  橋軸方向ﾀｲﾌﾟⅠの安全率"), "*****");
    // Seismic isolation and the earth pressure's sub-option.
    basic.m_bIsolation = 0;
    // Switching off a parent option keeps the sub-option's line and blanks its value.
    EXPECT_EQ(ValueOf(Options().ColumnLevel2OptionLines(3), "  橋軸方向の減衰定数"), "*****");
    basic.m_bEarthPressure = 0;
    EXPECT_EQ(ValueOf(Options().ColumnLevel2OptionLines(4), "  等価重量の計算"), "*****");
}

TEST_F(ColumnSectionsTest, TheHeightSectionsWithAndWithoutTheirFigures) {
    Open(Fixture::DirectSi4);
    // Axis direction first, then perpendicular, matching the table's columns.
    Model().GetColumnInfo().m_dExtraHeight = {1.25, 0.5};
    const auto inertia = [this](bool first) {
        return Draw([=, this](graphics::DrawingSurface* s, int y) {
            return sections.columnHeights.PrintColumnInertiaPositionSection(s, y, 1, 6, 3, first);
        });
    };
    const auto range = [this](bool first) {
        return Draw([=, this](graphics::DrawingSurface* s, int y) {
            return sections.columnHeights.PrintColumnCalcRangeSection(s, y, 1, 6, 4, first);
        });
    };
    // Two blank lines, the heading, a blank line, the figure's 35 mm and 3 mm, a table of two rows
    // of 1.5 T; first on the page the height still counts two lines.
    EXPECT_EQ(inertia(false), 3 * L() + SubH() + Mm(38.0) + 2 * Row15());
    EXPECT_EQ(dump.Figures()[0].text, "FigColumnSuperloadPos.wmf");
    EXPECT_EQ(dump.Only().RowText(0), "方向 | 橋軸方向 | 橋軸直角方向");
    EXPECT_EQ(dump.Only().RowText(1), "Ｈo (m) | 1.250 | 0.500");
    EXPECT_EQ(dump.Only().widths[1], dump.Only().widths[2]);
    EXPECT_EQ(inertia(true), 2 * L() + SubH() + Mm(38.0) + 2 * Row15());
    EXPECT_EQ(range(false), 3 * L() + SubH() + Mm(43.0) + L());
    // Each draw replaces the dump, so index 0 is now the range section's figure.
    EXPECT_EQ(dump.Figures()[0].text, "FigColumnCalcRange.wmf");
    EXPECT_EQ(dump.Only().RowText(0), "柱の計算範囲 | : | 最高部高");
    // Base 3 means an entered height, which is taken from the structure record and not from the
    // column info.
    Model().GetColumnInfo().m_nHeightBase = 3;
    Model().GetStructPierRecord().m_dColumnHeight = 7.5;
    range(true);
    EXPECT_EQ(dump.Only().RowText(0), "柱の計算範囲 | : | 入力する (Hc=7.500 m)");
    // Summary print: 38 and 43 mm shorter, no figure.
    const int withFigure = inertia(false), rangeWithFigure = range(false);
    SetDetailed(false);
    EXPECT_EQ(inertia(false), withFigure - Mm(38.0));
    EXPECT_EQ(range(false), rangeWithFigure - Mm(43.0));
    EXPECT_TRUE(dump.Figures().empty());
}

}  // namespace
}  // namespace report_test
