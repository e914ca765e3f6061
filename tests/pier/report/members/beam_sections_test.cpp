// "梁設計用上部工反力" (bearing positions and the reactions of the cap-beam cases) and the cap beam's
// "レベル２地震時データ": what each run prints, the heights worked out from the line pitch L, the row
// heights (1.2 T, 1.5 T) and the figure's box, and the probes that split the lists at the room left.

#include "common/report/layout/report_page.h"
#include "pier/report/members/member_walk.h"
#include "pier/report/members/members_test.h"

namespace report_test {
namespace {

using pier::RowRun;
using pier::SectionUse;
using report_fixtures::Fixture;

class BeamSectionsTest : public MembersTest {
protected:
    int Positions(int line, int first, int last, bool firstOnPage) {
        return Draw([=, this](graphics::DrawingSurface* s, int y) {
            return sections.beamSuperload.PrintBeamBearingPositionSection(s, y, 1, 5, 4, line, first, last, firstOnPage);
        });
    }
    int Reactions(int direction, int c, int line, int first, int last, SectionUse use, bool firstOnPage) {
        return Draw([=, this](graphics::DrawingSurface* s, int y) {
            return sections.beamSuperload.PrintBeamSuperloadSection(s, y, direction, c, line, first, last, use, firstOnPage);
        });
    }
    // y at which `room` units are left on the page.
    int YWithRoom(int room) const { return bench.context.Page().GetPageHeight() - room; }
};

TEST_F(BeamSectionsTest, TheFirstBearingLineOpensWithHeadingFigureNoteAndCount) {
    Open(Fixture::DirectSi4);
    // Below another section: 2 blank lines, the heading and a blank line, "1)" and a blank line, the
    // 30 mm figure, its note, 3 mm, the count line, then the positions' table (a header row of two
    // 1.2 T lines and three rows of 1.5 T).
    const int table = 2 * Row12() + 3 * Row15();
    EXPECT_EQ(Positions(0, 0, -1, false), 2 * L() + SubH() + 2 * L() + L() + Mm(30.0) + L() + Mm(3.0) + L() + table);
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"1-5-4 .梁設計用上部工反力", "1) 橋軸直角方向の支承位置",
                                                     "※水平反力Ｈは実際は橋軸方向の作用力。"}));
    ASSERT_EQ(dump.Figures().size(), 1u);
    EXPECT_EQ(dump.Figures()[0].text, "FigSuperloadShoePosition.wmf");
    EXPECT_EQ(dump.Figures()[0].y, Top() + 2 * L() + SubH() + 3 * L());
    ASSERT_EQ(dump.Tables().size(), 2u);
    EXPECT_EQ(dump.Tables()[0].RowText(0), "支承１  支承数 | : | 3 | 箇所");
    EXPECT_EQ(dump.Tables()[1].RowText(3), "3 | 3.000 | 3.000");

    // Summary print: no figure and no note; the count line follows "1)" and its blank line.
    SetDetailed(false);
    EXPECT_EQ(Positions(0, 0, -1, true), SubH() + 3 * L() + L() + table);
    EXPECT_TRUE(dump.Figures().empty());
    EXPECT_EQ(LineTexts().size(), 2u);
    EXPECT_EQ(dump.Tables()[0].y, dump.Lines()[1].y + 2 * L());
}

TEST_F(BeamSectionsTest, ALineWithoutBearingsPrintsItsCountAndNoteOnlyInThePositions) {
    Open(Fixture::DirectSi4);  // the level top: bearing line 2 has no bearing
    EXPECT_EQ(Positions(1, 0, -1, false), L() + L() + L());
    EXPECT_EQ(dump.Only().RowText(0), "支承２  支承数 | : | 0 | 箇所");
    EXPECT_EQ(LineTexts(), std::vector<std::string>{"※支承２は設定されていません"});
    // One run, past which the line is done.
    const RowRun run = sections.beamSuperload.NextBeamBearingPositionRun(Top(), 1, 0, false);
    EXPECT_TRUE(run.IsRun());
    EXPECT_EQ(run.last, -1);
    EXPECT_EQ(sections.beamSuperload.NextBeamBearingPositionRun(Top(), 1, run.next, false).kind, RowRun::Kind::Done);
    // The reactions print nothing for it.
    EXPECT_EQ(sections.beamSuperload.NextBeamSuperloadRun(Top(), 0, 0, 1, 0, SectionUse::InputData, false).kind,
              RowRun::Kind::Done);
}

TEST_F(BeamSectionsTest, ARunContinuedOnANewPagePrintsOnlyItsRowsWithTheColumnHeader) {
    Open(Fixture::DirectGravity2);
    EXPECT_EQ(Positions(0, 1, 2, true), 2 * Row12() + 2 * Row15());
    EXPECT_TRUE(dump.Lines().empty());
    EXPECT_EQ(dump.Only().RowText(0), "No. | 支承位置\nＸ (m) | 支承間距離\nｄ (m)");
    EXPECT_EQ(dump.Only().RowText(1), "2 | 0.000 | 3.000");
    EXPECT_EQ(Reactions(0, 0, 0, 1, 2, SectionUse::InputData, true), 5 * Row15());
    EXPECT_TRUE(dump.Lines().empty());
    EXPECT_EQ(dump.Only().RowText(2), "2 | 0.000 | 110.00 | 31.00");
    EXPECT_EQ(dump.Only().RowText(4), "合計 |  | 330.00 | 93.00");
}

TEST_F(BeamSectionsTest, TheCaseTitlesComeOncePerDirectionAndCase) {
    Open(Fixture::DirectGravity2);  // two bearing lines; two vertical cases and one horizontal
    const int table3 = (2 + 3 + 1) * Row15();
    EXPECT_EQ(Reactions(0, 0, 0, 0, -1, SectionUse::InputData, false), L() + 2 * L() + 3 * L() + table3);
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"2) 上部工反力の設定", "[鉛直方向の設計](全 2 ｹｰｽ)",
                                                     "1 ｹｰｽ :B1 死荷重+活荷重", "[支承１]"}));
    EXPECT_EQ(dump.Only().RowText(1), "番号 | Ｘ (m) | @RD[Ｖ][D] (tf) | @RD[Ｖ][L] (tf)");
    // The case's second line: its name only.
    EXPECT_EQ(Reactions(0, 0, 1, 0, -1, SectionUse::InputData, false), L() + L() + 4 * Row15());
    EXPECT_EQ(LineTexts(), std::vector<std::string>{"[支承２]"});
    // The next case: its number and name above its first line.
    Reactions(0, 1, 0, 0, -1, SectionUse::InputData, false);
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"2 ｹｰｽ :B2 死荷重時(σsa)", "[支承１]"}));
    // The horizontal direction: its title without "2)".
    Reactions(1, 0, 0, 0, -1, SectionUse::InputData, false);
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"[水平方向の設計](全 1 ｹｰｽ)", "1 ｹｰｽ :B3 地震時 水平", "[支承１]"}));
    // The design conditions: no "2)" and plain symbols.
    EXPECT_EQ(Reactions(0, 0, 0, 0, -1, SectionUse::DesignConditions, true), 3 * L() + table3);
    EXPECT_EQ(LineTexts().front(), "[鉛直方向の設計](全 2 ｹｰｽ)");
    EXPECT_EQ(dump.Only().RowText(1), "番号 | Ｘ (m) | Ｒd (tf) | Ｒl (tf)");
    // A case that no longer exists, looked up when drawing.
    EXPECT_EQ(Reactions(0, 5, 0, 0, -1, SectionUse::InputData, false), -1);
}

TEST_F(BeamSectionsTest, WithoutVerticalCasesTheSettingLineIsNotPrinted) {
    Open(Fixture::DirectSi4);
    Model().GetBeamInfo().m_cases[0].RemoveAllCases();
    SectionWalk walk(bench.context.Page(), &bench.surface);
    dump.Clear();
    ASSERT_TRUE(WalkMemberSections(sections, Model(), walk, 1, 5)) << walk.Failure();
    EXPECT_FALSE(dump.Contains("2) 上部工反力の設定"));
    EXPECT_TRUE(dump.Contains("[水平方向の設計](全 1 ｹｰｽ)"));
}

TEST_F(BeamSectionsTest, ACaseWhoseFirstLineHasNoBearingsOpensAtTheSecondLine) {
    Open(Fixture::DirectGravity2);
    Model().SetShoeLoadPositions(pier::CPierShoeLoadPositionArr{}, 0);
    EXPECT_EQ(sections.beamSuperload.NextBeamSuperloadRun(Top(), 0, 0, 0, 0, SectionUse::InputData, false).kind,
              RowRun::Kind::Done);
    Reactions(0, 0, 1, 0, -1, SectionUse::InputData, false);
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"2) 上部工反力の設定", "[鉛直方向の設計](全 2 ｹｰｽ)",
                                                     "1 ｹｰｽ :B1 死荷重+活荷重", "[支承２]"}));
}

TEST_F(BeamSectionsTest, TheReactionProbeSplitsAtTheRoomLeft) {
    Open(Fixture::DirectSi4);
    auto probe = [this](int room, int first, bool firstOnPage) {
        return sections.beamSuperload.NextBeamSuperloadRun(YWithRoom(room), 0, 1, 0, first, SectionUse::InputData,
                                                           firstOnPage);
    };
    // Case 2 of the vertical direction, line 1 from bearing 1: a blank line, "2 ｹｰｽ :...",
    // "[支承１]", then two header rows and the bearings (1.5 T each), the totals row with the last
    // bearing.
    const int R = Row15();
    const int two = 3 * L() + 4 * R;  // bearings 1 and 2
    EXPECT_EQ(probe(two, 0, false).last, 1);
    EXPECT_EQ(probe(two, 0, false).next, 2);
    EXPECT_EQ(probe(two - 1, 0, false).last, 0);
    EXPECT_EQ(probe(3 * L() + 3 * R - 1, 0, false).kind, RowRun::Kind::PageFull);
    EXPECT_EQ(probe(3 * L() + 6 * R, 0, false).last, 2);  // all three with the totals
    EXPECT_EQ(probe(3 * L() + 6 * R - 1, 0, false).last, 1);
    // From bearing 3 on the next page: no blank line, no line name; header, bearing and totals.
    EXPECT_EQ(probe(4 * R, 2, true).last, 2);
    EXPECT_EQ(probe(4 * R, 2, true).next, 3);
    // A page of its own takes the first bearing even without room for it.
    EXPECT_EQ(probe(R, 0, true).last, 0);
    EXPECT_EQ(probe(4 * R, 3, false).kind, RowRun::Kind::Done);
}

TEST_F(BeamSectionsTest, Level2DataTitleTableAndReactionLists) {
    Open(Fixture::DirectGravity2);
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, int y) {
                  return sections.beamLevel2.PrintLevel2DataSection(s, y, 1, 5, 5, SectionUse::InputData, false);
              }),
              2 * L() + SubH() + 2 * L() + 3 * Row12());
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"1-5-5 .レベル２地震時データ", "水平震度"}));
    EXPECT_EQ(dump.Only().RowText(0), "地震動 | ﾀｲﾌﾟⅠ | ﾀｲﾌﾟⅡ");
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, int y) {
                  return sections.beamLevel2.PrintLevel2DataSection(s, y, 1, 5, 5, SectionUse::DesignConditions, true);
              }),
              3 * L() + 3 * Row12());
    EXPECT_EQ(LineTexts().front(), "レベル２地震時の照査に用いる諸数値");

    const auto list = [this](int line, int first, int last, bool firstOnPage) {
        return Draw([=, this](graphics::DrawingSurface* s, int y) {
            return sections.beamLevel2.PrintLevel2DataList(s, y, line, first, last, SectionUse::InputData, firstOnPage);
        });
    };
    EXPECT_EQ(list(0, 0, 2, false), 2 * L() + 5 * Row12());
    EXPECT_EQ(LineTexts(), std::vector<std::string>{"水平反力(支承１)"});
    EXPECT_EQ(dump.Only().RowText(0), "No. | X(m) | 水平反力 Ｈ(tf) | ");
    EXPECT_EQ(dump.Only().RowText(1), " |  | ﾀｲﾌﾟⅠ | ﾀｲﾌﾟⅡ");
    EXPECT_EQ(list(0, 1, 2, true), 4 * Row12());  // continued: no title
    EXPECT_TRUE(dump.Lines().empty());
    // Only two rows fit: a blank line, the title, the two header rows and two bearings.
    const RowRun run = sections.beamLevel2.NextLevel2DataRun(YWithRoom(2 * L() + 4 * Row12()), 0, 0,
                                                             SectionUse::InputData, false);
    EXPECT_EQ(run.last, 1);

    Open(Fixture::DirectSi4);  // one bearing line: no reactions on line 2
    EXPECT_EQ(sections.beamLevel2.NextLevel2DataRun(Top(), 1, 0, SectionUse::InputData, false).kind, RowRun::Kind::Done);
}

}  // namespace
}  // namespace report_test
