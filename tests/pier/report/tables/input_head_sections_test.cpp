// The input-data chapter's first sections: the file name and title, the options, the foundation type
// and the body shapes, and the option line of the chapter's option sections.

#include "pier/report/tables/tables_test.h"

#include "common/report/layout/report_page.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;

class InputHeadSectionsTest : public TablesTest {
protected:
    int Section(int (pier::InputHeadSections::*writer)(graphics::DrawingSurface*, int, int, int, bool) const,
                bool first, bool draw) {
        dump.Clear();
        return (writers.input.*writer)(draw ? &bench.surface : nullptr, bench.Start().y, 1, 2, first);
    }
};

TEST_F(InputHeadSectionsTest, TheFileNameWrapsUncutAndTheTitleIsCutToOneRow) {
    Open(Fixture::PileSi4);
    const report::ReportPage& page = bench.context.Page();
    // A path three times the body width: what does not fit the first row goes to the second whole.
    std::string path = "/home/sekkei/";
    while (Width(path) < 3 * page.GetPageWidth()) path += "橋梁設計/";
    path += "P1橋脚.zwd";
    bench.context.Page().Format().Run().documentPath = path;
    const std::string title(60, 'A');  // 60 half-width letters, then whole double-byte characters
    bench.document.GetHeader().SetText(title + "橋脚の設計計算書（長い表題）橋脚の設計計算書（長い表題）橋脚の設計計算書");

    const int height = writers.input.PrintFileAndOptionsSection(&bench.surface, bench.Start().y, 1, 1);
    EXPECT_EQ(height, writers.input.PrintFileAndOptionsSection(nullptr, bench.Start().y, 1, 1));
    const int headings = page.Metrics().chapterHeadingHeight + page.Metrics().sectionHeadingHeight;
    EXPECT_EQ(height, headings + 9 * L());

    ASSERT_EQ(dump.Tables().size(), 2u) << dump.Text();
    const DumpedTable& file = dump.Tables()[0];
    ASSERT_EQ(file.rows, 3);
    EXPECT_EQ(file.Text(0, 0), "ﾌｧｲﾙ名");
    EXPECT_EQ(file.Text(0, 1), ":");
    EXPECT_EQ(file.Text(1, 0), "");
    EXPECT_EQ(file.Text(1, 1), "");  // the second row has no label and no colon
    EXPECT_EQ(file.Text(0, 2) + file.Text(1, 2), path);
    const int room = page.GetPageWidth() - file.widths[0] - file.widths[1] - Mm(8.0) - Mm(2.0);
    EXPECT_LE(Width(file.Text(0, 2)), room);
    EXPECT_GT(Width(file.Text(1, 2)), room);  // the rest is not cut again
    EXPECT_EQ(file.Text(2, 0), "表題");
    const std::string& shown = file.Text(2, 2);
    EXPECT_LE(Width(shown), room);
    EXPECT_TRUE(bench.document.GetHeader().GetText().starts_with(shown));
    EXPECT_GT(shown.size(), title.size());
    EXPECT_EQ((shown.size() - title.size()) % 3, 0u) << "a double-byte character was split";

    const DumpedTable& options = dump.Tables()[1];
    EXPECT_EQ(options.RowText(0), "適用道路橋示方書 | : | 平成１４年３月");
    EXPECT_EQ(options.RowText(1), "使用単位系 | : | ＳＩ単位系");
    EXPECT_EQ(options.RowText(2), "最小鉄筋量の計算方法 | : | NEXCO(旧日本道路公団)(H2)");
    // The options stand a heading and a line below the file table's gap.
    EXPECT_EQ(options.y, bench.Start().y + page.Metrics().chapterHeadingHeight + 5 * L() +
                             page.Metrics().sectionHeadingHeight + L());
}

TEST_F(InputHeadSectionsTest, FirstOnPageASectionIsTwoLinesShorter) {
    Open(Fixture::DirectGravity2);
    const int heading = bench.context.Page().Metrics().sectionHeadingHeight;
    for (auto writer : {&pier::InputHeadSections::PrintFoundationTypeSection,
                        &pier::InputHeadSections::PrintBodyShapeSection}) {
        const int rows = writer == &pier::InputHeadSections::PrintFoundationTypeSection ? 1 : 4;
        EXPECT_EQ(Section(writer, true, false), heading + (rows + 1) * L());
        EXPECT_EQ(Section(writer, false, false), heading + (rows + 3) * L());
        EXPECT_EQ(Section(writer, false, true), heading + (rows + 3) * L());
    }
    Section(&pier::InputHeadSections::PrintBodyShapeSection, false, true);
    const DumpedTable& shapes = dump.Only();
    EXPECT_EQ(shapes.y, bench.Start().y + 2 * L() + heading + L());
    EXPECT_EQ(shapes.RowText(0), "段差の形状 | : | １段段差");
    EXPECT_EQ(shapes.RowText(1), "段差の方向 | : | 起点方向");
    EXPECT_EQ(shapes.RowText(2), "梁の形状 | : | 起点側突出 (左右非対称)");
    EXPECT_EQ(shapes.RowText(3), "柱の形状 | : | 矩形断面 (中実断面)");
    Section(&pier::InputHeadSections::PrintFoundationTypeSection, true, true);
    EXPECT_EQ(dump.Only().RowText(0), "基礎の形式 | : | 直接基礎");
}

TEST_F(InputHeadSectionsTest, AnOptionLineWithoutValueShowsStarsAndTheColon) {
    Open(Fixture::DirectSi4);
    writers.input.PrintOptionLine(&bench.surface, 300, "鉄筋の種類", std::nullopt, std::nullopt, -1, -1, -1,
                                  pier::InputHeadSections::kColon);
    const DumpedTable& line = dump.Only();
    EXPECT_EQ(line.RowText(0), "鉄筋の種類 | : | *****");
    EXPECT_EQ(line.Flags(0, 2), 0x12);  // centred
    EXPECT_EQ(line.widths[0], 38 * Blank() + Mm(2.0));
    EXPECT_EQ(line.x, Mm(8.0));
    EXPECT_EQ(line.grid, 0);

    // With a unit the value stands right before it; a right-aligned label and "=".
    dump.Clear();
    writers.input.PrintOptionLine(&bench.surface, 300, "σck", "24.0", "N/@RU[mm][2]", Mm(20.0), Mm(30.0), -1,
                                  pier::InputHeadSections::kEquals | pier::InputHeadSections::kRightLabel);
    const DumpedTable& unit = dump.Only();
    EXPECT_EQ(unit.RowText(0), "σck | = | 24.0 | N/@RU[mm][2]");
    EXPECT_EQ(unit.Flags(0, 0), 0x14);
    EXPECT_EQ(unit.Flags(0, 2), 0x14);
    EXPECT_EQ(unit.widths[0], Mm(30.0));
    EXPECT_EQ(unit.x, Mm(20.0));
    // Nothing without a surface.
    dump.Clear();
    writers.input.PrintOptionLine(nullptr, 300, "a", "b", std::nullopt, -1, -1, -1, 1);
    EXPECT_TRUE(dump.Tables().empty());
}

}  // namespace
}  // namespace report_test
