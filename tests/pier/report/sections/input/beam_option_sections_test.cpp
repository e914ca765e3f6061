// The cap-beam block of the input data: the thirteen option lines by edition, the allowable steel
// stress under dead load, and the beam load cases with their blank lines and runs.

#include "pier/report/sections/input/conditions_test.h"

#include "common/model/globals.h"

namespace beam_option_sections_test {

using report_fixtures::Fixture;
using namespace report_test;

// Checks the cap-beam sections through the heights they return and the tables and lines they leave
// in the dump, and checks how the load cases are split over pages. Tests open a fixture, change
// the beam data through a reference to the model and then draw, so each drawing shows the latest
// values. The page-run tests draw nothing: they measure a run with a null surface and offer the
// run finder just that much room. Headings are accepted with or without the chapter number in
// front.
class BeamOptionSections : public ConditionsTest {
protected:
    int Options(bool first) {
        return Draw([&](graphics::DrawingSurface* s, int y) { return writers.beam.PrintBeamOptionSection(s, y, 1, 14, 1, first); });
    }
    // The option lines drawn: "label | : | value".
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        // Every option line is a one-row table of its own, so row 0 of the tables, in drawing
        // order, gives the list.
        for (const DumpedTable& t : dump.Tables()) lines.push_back(t.RowText(0));
        return lines;
    }
};

TEST_F(BeamOptionSections, TheNewestEditionHasThirteenLinesWithoutTheOlderOptions) {
    Open(Fixture::DirectSi4);
    pier::CPierBeamInfo& beam = Model().GetBeamInfo();
    // Switched off explicitly, because the scope in the last line is shown only with the level-2
    // check and is otherwise masked with asterisks.
    beam.m_bLevel2 = 0;
    const int height = Options(true);
    // Fifteen lines are the thirteen options plus one blank line below each of the two headings.
    EXPECT_EQ(height, SectionHeading() + SubsectionHeading() + 15 * L());
    EXPECT_TRUE(Drew("14 .梁の設計") || Drew("1-14 .梁の設計"));
    EXPECT_TRUE(Drew("14-1 .オプション") || Drew("1-14-1 .オプション"));
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "架け違い部の応力度照査断面 | : | 考慮する");
    EXPECT_EQ(lines[1], "鉛直方向の鉄筋の取扱 | : | 単鉄筋");
    EXPECT_EQ(lines[7], "ﾃﾞｨｰﾌﾟﾋﾞｰﾑによる割増 | : | *****");
    EXPECT_EQ(lines[8], "1/2H以内のせん断照査 | : | *****");
    EXPECT_EQ(lines[9], "1/2H以内の許容せん断応力度 | : | ２倍に割増す");
    EXPECT_EQ(lines[11], "ﾚﾍﾞﾙ2地震時に対する照査 | : | 行わない");
    EXPECT_EQ(lines[12], "計算範囲 | : | *****");
    // One line a pitch, from a line below the subsection's heading.
    const int firstLine = Top() + SectionHeading() + L() + SubsectionHeading() + L();
    for (std::size_t i = 0; i < dump.Tables().size(); ++i) EXPECT_EQ(dump.Tables()[i].y, firstLine + static_cast<int>(i) * L());
    EXPECT_EQ(dump.Tables()[0].widths[0], 38 * bench.context.Page().Metrics().blankWidth + Mm(2.0));
    // With the level-2 check its scope; not first on its page two lines more.
    beam.m_bLevel2 = 1;
    beam.m_nLevel2Scope = 1;
    // The scope replaces the asterisks in a line that was already there, so the extra height comes
    // only from the two blank lines above the heading.
    EXPECT_EQ(Options(false), height + 2 * L());
    EXPECT_EQ(Lines()[12], "計算範囲 | : | ﾀｲﾌﾟⅠ地震動のみ");
}

TEST_F(BeamOptionSections, OlderEditionsDrawElevenLinesInTheRoomOfThirteen) {
    Open(Fixture::DirectGravity2);
    // The option lines depend on this global, which must hold the older edition once the fixture
    // is open; otherwise the expectations below would test the wrong list.
    ASSERT_EQ(g_CodeEdition, 2);
    pier::CPierBeamInfo& beam = Model().GetBeamInfo();
    beam.m_bDeepBeam = 1;
    beam.m_bHalfHShear = 0;
    // Same height as with thirteen lines: the two lines not drawn still take their room, so what
    // follows starts at the same place in either edition.
    EXPECT_EQ(Options(true), SectionHeading() + SubsectionHeading() + 15 * L());
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 11u);
    // These two options show their stored flags here, 1 as done and 0 as not done, where the
    // newest edition prints asterisks.
    EXPECT_EQ(lines[7], "ﾃﾞｨｰﾌﾟﾋﾞｰﾑによる割増 | : | 行う");
    EXPECT_EQ(lines[8], "1/2H以内のせん断照査 | : | 行わない");
    EXPECT_EQ(lines[10], "許容せん断応力度の割増制限 | : | 行わない");
}

TEST_F(BeamOptionSections, TheDeadLoadSteelStressWithItsUnit) {
    Open(Fixture::PileGravity4);
    Model().GetBeamInfo().m_dDeadSigmaSa = 180.0;
    // One blank line and the text line; when first on the page, as in the SI case below, only the
    // text line remains.
    EXPECT_EQ(Draw([&](graphics::DrawingSurface* s, int y) { return writers.beam.PrintDeadLoadSteelStress(s, y, false); }), 2 * L());
    ASSERT_EQ(dump.Lines().size(), 1u);
    EXPECT_EQ(dump.Lines()[0].text, "死荷重時の鉄筋の許容応力度 @RD[σ][sa] = 180.0 kgf/@RU[cm][2]");
    EXPECT_EQ(dump.Lines()[0].y, Top() + L());
    EXPECT_TRUE(Drew("2")) << "the square's 2 raised in the markup's small font";
    Open(Fixture::PileSi4);
    // The same stored 180.0 is not converted between unit systems: only the unit and the decimals
    // change, from one in kgf/cm2 to two in N/mm2.
    Model().GetBeamInfo().m_dDeadSigmaSa = 180.0;
    EXPECT_EQ(Draw([&](graphics::DrawingSurface* s, int y) { return writers.beam.PrintDeadLoadSteelStress(s, y, true); }), L());
    EXPECT_EQ(dump.Lines()[0].text, "死荷重時の鉄筋の許容応力度 @RD[σ][sa] = 180.00 N/@RU[mm][2]");
}

TEST_F(BeamOptionSections, TheHorizontalRunHasOneBlankLineAboveItTheVerticalTwo) {
    Open(Fixture::DirectSi4);
    // Kind 0 is vertical and kind 1 horizontal. A last case of -1 runs to the end of the list.
    const auto run = [&](int kind, int start, bool first) {
        return Draw([&](graphics::DrawingSurface* s, int y) {
            return writers.beam.PrintBeamLoadCaseSection(s, y, 1, 14, 3, kind, start, -1, first);
        });
    };
    const int vertical = run(0, 0, false);
    EXPECT_TRUE(Drew("14-3 .梁設計用荷重ケース") || Drew("1-14-3 .梁設計用荷重ケース"));
    ASSERT_GE(dump.Lines().size(), 2u);
    EXPECT_EQ(dump.Lines()[0].text, "鉛直方向");
    EXPECT_EQ(dump.Lines()[0].y, Top() + 2 * L() + SubsectionHeading() + L());
    // From the top: two blank lines, the subsection heading and a blank line, then the direction's
    // name and one more line before the table.
    EXPECT_EQ(vertical, 2 * L() + SubsectionHeading() + L() + L() + L() + dump.Only().Height());
    const int horizontal = run(1, 0, false);
    EXPECT_FALSE(Drew("14-3 .梁設計用荷重ケース") || Drew("1-14-3 .梁設計用荷重ケース"));
    EXPECT_EQ(dump.Lines()[0].text, "水平方向");
    EXPECT_EQ(dump.Lines()[0].y, Top() + L());
    EXPECT_EQ(horizontal, L() + L() + L() + dump.Only().Height());
    // Being first on the page removes only the leading blank lines: one here, two for the vertical
    // run, which keeps its subsection heading.
    EXPECT_EQ(run(1, 0, true), horizontal - L());
    EXPECT_EQ(run(0, 0, true), vertical - 2 * L());
}

TEST_F(BeamOptionSections, BeamCaseRunsFromTheFirstCaseThatFits) {
    Open(Fixture::DirectSi4);
    // With a null surface the section only reports its height, blank lines and headings included,
    // for the given range of cases.
    const auto height = [&](int kind, int first, int last, bool onTop) {
        return writers.beam.PrintBeamLoadCaseSection(nullptr, 0, 1, 14, 3, kind, first, last, onTop);
    };
    const int page = bench.context.Page().GetPageHeight();
    // Both vertical cases fit; only the first; not even it.
    pier::RowRun run = writers.beam.NextBeamLoadCaseRun(0, 0, page - height(0, 0, 1, false), false);
    EXPECT_EQ(run.kind, pier::RowRun::Kind::Run);
    EXPECT_EQ(run.last, 1);
    run = writers.beam.NextBeamLoadCaseRun(0, 0, page - height(0, 0, 0, false), false);
    EXPECT_EQ(run.kind, pier::RowRun::Kind::Run);
    EXPECT_EQ(run.last, 0);
    // The reported height includes the lines above the table, so it is the whole distance the run
    // occupies.
    EXPECT_EQ(run.height, height(0, 0, 0, false));
    // One unit lower on the page the first case no longer fits. PageFull means cases remain for
    // another page, unlike Done.
    EXPECT_EQ(writers.beam.NextBeamLoadCaseRun(0, 0, page - height(0, 0, 0, false) + 1, false).kind,
              pier::RowRun::Kind::PageFull);
    // The rest on the next page; past the last case nothing is left.
    run = writers.beam.NextBeamLoadCaseRun(0, 1, Top(), true);
    EXPECT_EQ(run.kind, pier::RowRun::Kind::Run);
    EXPECT_EQ(run.last, 1);
    // There are two vertical cases, 0 and 1, so a start at 2 is past the end.
    EXPECT_EQ(writers.beam.NextBeamLoadCaseRun(0, 2, Top(), true).kind, pier::RowRun::Kind::Done);
    // A kind without cases is one run: its note.
    Model().GetBeamInfo().m_cases[1].RemoveAllCases();
    run = writers.beam.NextBeamLoadCaseRun(1, 0, Top(), false);
    EXPECT_EQ(run.kind, pier::RowRun::Kind::Run);
    // The -1 says that no case row was placed, yet the kind still counts as a run, so its note
    // gets printed.
    EXPECT_EQ(run.last, -1);
}

}  // namespace beam_option_sections_test
