// The section and displacement tables of a print-mode-2 result block: which tables apply and how
// they are numbered by edition and initial displacement, the write-up's titles continuing after
// them, a table split over pages (title, note and block heading on the first chunk only, the sum
// row only on the chunk that reaches the last position), and the chapter's pages of a block.

#include "pier/report/chapters/steps/step_chapter_run.h"

#include "common/model/globals.h"
#include "common/report/layout/report_page.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/column_level2/column_level2_chapter.h"
#include "pier/report/chapters/column_level2/column_level2_state_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace column_level2_state_tables_test {

using report_fixtures::Fixture;
using namespace pier;
using Kind = graphics::RecordingSurface::CallKind;

class StateTablesTest : public testing::Test {
protected:
    void SetUp() override {
        bench.Open(Fixture::DirectSi4);
        positions = static_cast<int>(Result().GetItemCount());
        ASSERT_GT(positions, 3);
    }
    CColumnLevel2Result& Result() { return *bench.document.GetModel().GetColumnInfo().GetLevel2Result(0, 0, 0); }
    int Row() const { return bench.context.Page().Metrics().bodyFontHeight * 12 / 10; }
    std::vector<std::string> Draw(int k, int first, int last, int* number) {
        bench.surface.Clear();
        bench.surface.SetFont(*bench.context.Page().BodyFont());
        const int h = tables.PrintColumnLevel2StateTable(&bench.surface, 0, {5, 2, 1}, number, {0, 0, 0}, k, first, last, 1);
        EXPECT_GT(h, 0);
        std::vector<std::string> texts;
        for (const auto& call : bench.surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        return texts;
    }
    static bool HasPrefix(const std::vector<std::string>& texts, const std::string& prefix) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
    }

    report_test::ReportBench bench;
    ColumnLevel2Block block{bench.context};
    ColumnLevel2StateTables tables{bench.context, block};
    int positions = 0;
};

TEST_F(StateTablesTest, TablesAndTheirNumbersFollowTheEditionAndTheInitialDisplacement) {
    struct Case {
        int edition;
        bool initial;
        std::vector<int> applying;  // tables with rows
        std::vector<int> numbers;   // their title numbers
        int next;                   // where the write-up continues
    };
    const Case cases[] = {
        {4, false, {0, 1, 2, 3, 6}, {1, 2, 3, 4, 5}, 6},
        {3, true, {0, 1, 2, 3, 4, 6}, {1, 2, 3, 4, 5, 6}, 7},
        {2, false, {0, 1, 2, 3, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}, 8},
        {2, true, {0, 1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "E " << c.edition << " initial " << c.initial);
        g_CodeEdition = c.edition;
        Result().m_bEccentricPresent = c.initial;
        std::vector<int> applying, numbers;
        for (int k = 0; k < 8; ++k) {
            const int rows = tables.RowCount({0, 0, 0}, k);
            if (rows == 0) {
                EXPECT_EQ(tables.PrintColumnLevel2StateTable(nullptr, 0, {5, 2, 1}, nullptr, {0, 0, 0}, k, 0, 0, 1), 0);
                continue;
            }
            EXPECT_EQ(rows, positions);
            applying.push_back(k);
            int number = 0;
            const auto texts = Draw(k, 0, 0, &number);
            numbers.push_back(number - 1);
            EXPECT_TRUE(HasPrefix(texts, std::to_string(number - 1) + ")" + ColumnLevel2StateTables::TableTitle(k, c.edition)));
        }
        EXPECT_EQ(applying, c.applying);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(tables.NextTitleNumber({0, 0, 0}), c.next);
    }
    EXPECT_EQ(tables.PrintColumnLevel2StateTable(nullptr, 0, {5, 2, 1}, nullptr, {0, 0, 0}, 8, 0, 0, 1), -1);
    EXPECT_EQ(tables.PrintColumnLevel2StateTable(nullptr, 0, {5, 2, 1}, nullptr, {0, 0, 0}, -1, 0, 0, 1), -1);
}

TEST_F(StateTablesTest, ASplitTableKeepsItsTitleOnTheFirstChunkAndItsSumOnTheLast) {
    g_CodeEdition = 4;
    Result().m_bEccentricPresent = 0;
    const int row = Row();
    const int pitch = bench.Pitch();
    const int heading = block.PrintBlockHeading(nullptr, 0, {5, 2, 1}, {0, 0, 0});
    const int last = positions - 1;
    // Table 6 (displacements): heading row 2 rows high; the first chunk of rows 0..1 with title and
    // note (2 lines); the last chunk with the sum row.
    EXPECT_EQ(tables.PrintColumnLevel2StateTable(nullptr, 0, {5, 2, 1}, nullptr, {0, 0, 0}, 6, 0, 1, 1),
              2 * pitch + (2 + 2) * row);
    EXPECT_EQ(tables.PrintColumnLevel2StateTable(nullptr, 0, {5, 2, 1}, nullptr, {0, 0, 0}, 6, 2, last, 1),
              (2 + (last - 1) + 1) * row);
    // Not first on the page: two blank lines above.
    EXPECT_EQ(tables.PrintColumnLevel2StateTable(nullptr, 0, {5, 2, 1}, nullptr, {0, 0, 0}, 6, 2, last, 0),
              2 * pitch + (2 + (last - 1) + 1) * row);
    // Table 0 carries the block heading on its first chunk only.
    EXPECT_EQ(tables.PrintColumnLevel2StateTable(nullptr, 0, {5, 2, 1}, nullptr, {0, 0, 0}, 0, 0, 0, 1),
              heading + 2 * pitch + 3 * row);
    EXPECT_EQ(tables.PrintColumnLevel2StateTable(nullptr, 0, {5, 2, 1}, nullptr, {0, 0, 0}, 0, 1, 1, 1), 3 * row);
    int number = 0;
    auto texts = Draw(6, 2, last, &number);
    EXPECT_EQ(number, 0);  // a continuation leaves the number alone
    EXPECT_FALSE(HasPrefix(texts, "5)"));
    EXPECT_TRUE(HasPrefix(texts, "No."));  // the column headings repeat

    // The fit: on an empty page the rows that fit; a first row taller than the page alone.
    const RowRun all = tables.FitColumnLevel2StateTable(0, {5, 2, 1}, {0, 0, 0}, 6, 0, true);
    ASSERT_TRUE(all.IsRun());
    const int room = bench.context.Page().GetRoomBelow(0);
    const int whole = tables.PrintColumnLevel2StateTable(nullptr, 0, {5, 2, 1}, nullptr, {0, 0, 0}, 6, 0, all.last, 1);
    EXPECT_LE(whole, room);
    if (all.last < last) {
        EXPECT_GT(tables.PrintColumnLevel2StateTable(nullptr, 0, {5, 2, 1}, nullptr, {0, 0, 0}, 6, 0, all.last + 1, 1), room);
    }
    const int nearBottom = room - row;
    const RowRun none = tables.FitColumnLevel2StateTable(nearBottom, {5, 2, 1}, {0, 0, 0}, 6, 0, false);
    EXPECT_EQ(none.kind, RowRun::Kind::PageFull);
    const RowRun forced = tables.FitColumnLevel2StateTable(nearBottom, {5, 2, 1}, {0, 0, 0}, 6, 0, true);
    ASSERT_TRUE(forced.IsRun());
    EXPECT_EQ(forced.last, 0);
    EXPECT_EQ(tables.FitColumnLevel2StateTable(0, {5, 2, 1}, {0, 0, 0}, 6, positions, true).kind, RowRun::Kind::Done);
}

TEST(StateTablesChapter, APrintModeTwoBlockOpensWithItsTablesAndTheWriteUpContinuesTheNumbers) {
    report_test::StepChapterRun run(Fixture::DirectSi4);
    g_CodeEdition = 4;
    CPierColumnInfo& column = run.Model().GetColumnInfo();
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 2; ++s)
            for (int t = 0; t < 2; ++t) column.GetLevel2Result(d, s, t)->SetPrintMode(d == 0 && s == 0 && t == 0 ? 2 : 0);
    column.GetLevel2Result(0, 0, 0)->m_bEccentricPresent = 0;
    std::vector<report_test::PrintedPage> pages;
    std::string failure;
    ASSERT_TRUE(run.Run([](PierReportContext& c) { return std::make_unique<ColumnLevel2Chapter>(c); }, pages, failure))
        << failure;
    const auto texts = report_test::AllTexts(pages);
    const auto at = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) - texts.begin();
    };
    const auto end = static_cast<long>(texts.size());
    // The direction's heading and its stress-strain curves (subsection 1) come first.
    EXPECT_LT(at("1-2 .橋軸方向の照査"), at("1-2-1 .応力ひずみ曲線"));
    EXPECT_LT(at("1-2-1 .応力ひずみ曲線"), at("1-2-2 .慣性力方向 [橋軸方向 - 起点方向]"));
    EXPECT_LT(at("1-2-2 .慣性力方向 [橋軸方向 - 起点方向]"), at("1)各計算位置の断面性能"));
    EXPECT_LT(at("1)各計算位置の断面性能"), at("5)初降伏時の変位の計算"));
    EXPECT_LT(at("5)初降伏時の変位の計算"), at("6)骨格曲線における降伏曲率および降伏変位の計算"));
    EXPECT_LT(at("6)骨格曲線における降伏曲率および降伏変位の計算"), end);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("1-2-2 .慣性力方向 [橋軸方向 - 起点方向]")), 1);
    // Every table begins a page: its title is the page's first text.
    for (const char* title : {"1)各計算位置の断面性能", "2)ひびわれ時の曲げモーメントおよび曲率の計算",
                              "5)初降伏時の変位の計算", "6)骨格曲線における降伏曲率および降伏変位の計算"}) {
        const int page = report_test::PageOf(pages, title);
        ASSERT_GE(page, 0) << title;
        const auto& first = pages[static_cast<std::size_t>(page)].texts;
        EXPECT_TRUE(first[0] == title || (first.size() > 2 && first[2] == title)) << title << " " << first[0];
    }
}

}  // namespace column_level2_state_tables_test
