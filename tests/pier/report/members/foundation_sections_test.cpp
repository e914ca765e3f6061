// The foundation data of the footing blocks: the pile layout with its pile data and figure, the pile
// reactions of the level-1 and level-2 cases (one row per pile row or per pile), the entered level-2
// foundation reactions of a direct foundation, and the probes that split them at the room left.
// Reactions of the fixtures (their README): R = 1000 + 100·row + 10·pile + n, H = R/10, M = R/20, n
// the stability result's index or 500 + the level-2 case's.

#include "common/model/globals.h"
#include "common/report/layout/report_page.h"
#include "pier/report/members/members_test.h"

namespace report_test {
namespace {

using pier::RowRun;
using pier::SectionUse;
using report_fixtures::Fixture;
using Level = pier::FoundationSections::ReactionLevel;

class FoundationSectionsTest : public MembersTest {
protected:
    int Reactions(int direction, int c, int first, int last, Level level, SectionUse use, bool firstOnPage) {
        return Draw([=, this](graphics::DrawingSurface* s, int y) {
            return sections.foundation.PrintPileReactionSection(s, y, 1, 8, 4, direction, c, first, last, level, use,
                                                                firstOnPage);
        });
    }
    int Layout(int direction, int first, int last, bool firstOnPage) {
        return Draw([=, this](graphics::DrawingSurface* s, int y) {
            return sections.foundation.PrintPileLayoutSection(s, y, 1, 8, 3, direction, first, last, firstOnPage);
        });
    }
    int Level2(int direction, int first, int last, bool firstOnPage) {
        return Draw([=, this](graphics::DrawingSurface* s, int y) {
            return sections.foundation.PrintLevel2FoundationReactionSection(s, y, 1, 9, 3, direction, first, last,
                                                                            firstOnPage);
        });
    }
    int YWithRoom(int room) const { return bench.context.Page().GetPageHeight() - room; }
};

TEST_F(FoundationSectionsTest, ARunOfPilesStartsAndStopsInsideThePileRows) {
    Open(Fixture::PileSi4);  // level 1: a reaction per pile; rows of 2, 3, 3 and 3 piles
    // Piles 2..6 counted through the rows: the second pile of row 1 to the first pile of row 3. A
    // continued run: one blank line, then the table (a header two lines high, a line per pile).
    EXPECT_EQ(Reactions(0, 0, 1, 5, Level::Level1, SectionUse::InputData, false), L() + 2 * L() + 5 * L());
    EXPECT_TRUE(dump.Lines().empty());
    const DumpedTable& t = dump.Only();
    ASSERT_EQ(t.rows, 6);
    EXPECT_EQ(t.RowText(1), "1 | 2 | 1010.0 | 101.0 | 50.5");   // row 0, pile 1: 1000 + 10
    EXPECT_EQ(t.RowText(2), "2 | 1 | 1100.0 | 110.0 | 55.0");   // row 1, pile 0: 1000 + 100
    EXPECT_EQ(t.RowText(4), " | 3 | 1120.0 | 112.0 | 56.0");
    EXPECT_EQ(t.RowText(5), "3 | 1 | 1200.0 | 120.0 | 60.0");   // row 2, pile 0
}

TEST_F(FoundationSectionsTest, TheTitleOncePerLevelAndTheCaseCountPerDirection) {
    Open(Fixture::PileSi4);
    // Direction 0's first case: two blank lines, the heading and a blank line, "■...", then the
    // case's caption and its reactions.
    const int rows = 11;  // piles of the bridge axis
    EXPECT_EQ(Reactions(0, 0, 0, rows - 1, Level::Level1, SectionUse::InputData, false),
              2 * L() + SubH() + L() + L() + L() + 2 * L() + rows * L());
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"1-8-4 .杭反力データ (震度法)", "■橋軸方向(全3ｹｰｽ)",
                                                     "(1)常時 [慣性力:なし][浮力:無視]"}));
    Reactions(0, 1, 0, rows - 1, Level::Level1, SectionUse::InputData, false);
    EXPECT_EQ(LineTexts().size(), 1u);  // the caption alone
    // Direction 1 starts with its count line only, one blank line above it.
    const int across = Reactions(1, 0, 0, 0, Level::Level1, SectionUse::InputData, false);
    EXPECT_EQ(LineTexts().front(), "■橋軸直角方向(全" + std::to_string(Model().GetSafetyResultCount(1)) + "ｹｰｽ)");
    EXPECT_EQ(across, L() + L() + L() + 3 * L());
    // Level 2 (a reaction per pile row), and the design conditions' plain title.
    Reactions(0, 0, 0, 3, Level::Level2, SectionUse::DesignConditions, true);
    EXPECT_EQ(LineTexts()[0], "杭反力データ (レベル２地震時)");
    EXPECT_EQ(LineTexts()[1], "■橋軸方向(全" + std::to_string(Model().GetEqCaseRoot().GetCaseCount(0)) + "ｹｰｽ)");
    EXPECT_EQ(dump.Only().RowText(1), "1 | 1500.0");  // row 0 of level-2 case 0: 1000 + 500
}

TEST_F(FoundationSectionsTest, TheReactionProbeFitsTheRoomLeft) {
    Open(Fixture::PileSi4);
    const auto probe = [this](int room, int first, bool firstOnPage) {
        return sections.foundation.NextPileReactionRun(YWithRoom(room), 0, Level::Level2, 1, first, SectionUse::InputData,
                                                       firstOnPage);
    };
    // Case 2 of level 2, by pile row: a blank line, the caption, the header's two lines, a line per row.
    EXPECT_EQ(probe(6 * L(), 0, false).last, 1);
    EXPECT_EQ(probe(6 * L() - 1, 0, false).last, 0);
    EXPECT_EQ(probe(5 * L() - 1, 0, false).kind, RowRun::Kind::PageFull);
    EXPECT_EQ(probe(100 * L(), 0, false).last, 3);
    // From the third row on a new page: the header and the two rows left; with room for one of them,
    // that one.
    EXPECT_EQ(probe(4 * L() - 1, 2, true).last, 2);
    const RowRun rest = probe(4 * L(), 2, true);
    EXPECT_EQ(rest.last, 3);
    EXPECT_EQ(probe(3 * L(), rest.next, true).kind, RowRun::Kind::Done);
}

TEST_F(FoundationSectionsTest, ThePileLayoutWithItsDataTableAndFigure) {
    Open(Fixture::PileGravity4);
    // Two blank lines, the heading and a blank line, the pile data (4 lines), the figure's 20 mm and
    // 3 mm, then the list: its title and a table of five rows 1.2 L high.
    const int list = L() + 5 * (L() * 12 / 10);
    EXPECT_EQ(Layout(0, 0, 3, false), 2 * L() + SubH() + L() + 4 * L() + Mm(23.0) + list);
    EXPECT_EQ(dump.Figures().front().text, "FigPileAngle.wmf");
    ASSERT_EQ(dump.Tables().size(), 2u);
    const DumpedTable& data = dump.Tables()[0];
    EXPECT_EQ(data.RowText(1), "杭径 | : | 1.000 | m");
    EXPECT_EQ(data.RowText(3), "総杭本数 | : | 11 | 本");
    EXPECT_GE(data.widths[2] + data.widths[3], bench.surface.GetTextExtent(data.Text(0, 2)).width + Mm(2.0));
    SetDetailed(false);
    EXPECT_EQ(Layout(0, 0, 3, false), 2 * L() + SubH() + L() + 4 * L() + list);
    // Direction 1 and continued runs: the list alone.
    EXPECT_EQ(Layout(1, 0, 2, false), 2 * L() + L() + 4 * (L() * 12 / 10));
    EXPECT_EQ(Layout(0, 2, 3, true), 3 * (L() * 12 / 10));
    // A direction without pile rows: one run with the list's note, then done.
    Model().GetPileArrangement().SetRows(1, {});
    const RowRun run = sections.foundation.NextPileLayoutRun(Top(), 1, 0, false);
    ASSERT_TRUE(run.IsRun());
    EXPECT_EQ(Layout(1, run.first, run.last, false), 2 * L() + 2 * L());
    EXPECT_EQ(LineTexts().back(), "※杭列は設定されていません。");
    EXPECT_EQ(sections.foundation.NextPileLayoutRun(Top(), 1, run.next, false).kind, RowRun::Kind::Done);
}

TEST_F(FoundationSectionsTest, Level2FoundationReactionsOfADirectFoundation) {
    Open(Fixture::DirectSi4);
    pier::CEqCaseRoot& cases = Model().GetEqCaseRoot();
    const int n = cases.GetCaseCount(0);
    ASSERT_GE(n, 2);
    auto* first = dynamic_cast<pier::CTarvoSafetyLV2FoundResult*>(cases.GetCase(0, 0));
    auto* second = dynamic_cast<pier::CTarvoSafetyLV2FoundResult*>(cases.GetCase(0, 1));
    ASSERT_TRUE(first && second);
    first->m_bMLEntered = 1;
    first->m_dML = 1234.56;
    second->m_bMLEntered = 0;
    // Edition index 4: whether ML is entered, and ML.
    EXPECT_EQ(Level2(0, 0, n - 1, false), 2 * L() + SubH() + L() + Mm(38.0) + L() + (n + 1) * Row12());
    EXPECT_EQ(dump.Figures().front().text, "FigLV2FoundReactH14.wmf");
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"1-9-3 .基礎反力", "■橋軸方向 (全 " + std::to_string(n) + " ｹｰｽ)"}));
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.RowText(0), "ｹｰｽ | 地震動ﾀｲﾌﾟ | 慣性力方向 | 浮力 | ＭL入力 | ＭL (kN･m)");
    EXPECT_EQ(t.Text(1, 4), "行う");
    EXPECT_EQ(t.Text(1, 5), "1234.6");
    EXPECT_EQ(t.Text(2, 4), "行わない");
    EXPECT_EQ(t.Text(2, 5), "-");
    EXPECT_EQ(t.Flags(2, 5), 0x12);
    // Editions before index 4: the entered V and H.
    g_CodeEdition = 3;
    first->m_dV = 5000.0;
    first->m_dHN = 1500.26;
    Level2(0, 0, 0, true);
    EXPECT_EQ(dump.Figures().front().text, "FigLV2FoundReact.wmf");
    EXPECT_EQ(dump.Only().RowText(0), "ｹｰｽ | 地震動ﾀｲﾌﾟ | 慣性力方向 | 浮力 | Ｖ (kN) | Ｈ (kN)");
    EXPECT_EQ(dump.Only().Text(1, 4), "5000.0");
    EXPECT_EQ(dump.Only().Text(1, 5), "1500.3");
    EXPECT_EQ(dump.Only().widths[4], dump.Only().widths[5]);
    // Direction 1 continues without heading; a direction without cases prints nothing.
    Level2(1, 0, 0, false);
    EXPECT_EQ(LineTexts().front().rfind("■橋軸直角方向", 0), 0u);
    while (cases.GetCaseCount(1) > 0) cases.RemoveTail(1);
    EXPECT_EQ(sections.foundation.NextLevel2FoundationReactionRun(Top(), 1, 0, false).kind, RowRun::Kind::Done);
    // A run continued on a new page: the table alone.
    EXPECT_EQ(Level2(0, 1, n - 1, true), n * Row12());
    EXPECT_TRUE(dump.Lines().empty());
}

}  // namespace
}  // namespace report_test
