// The report table on the recorder at 10 units per millimetre (254 dpi): pad 0.5 mm = 5, columns 150
// and rows 50 units by default; the recorder sets a half-width character 7 units wide and every line
// 16 high.

#include "common/graphics/surface/recording_surface.h"
#include "common/report/table/cell_layout.h"
#include "common/report/table/print_table.h"

#include <gtest/gtest.h>

namespace {

using graphics::Point;
using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

class PrintTable : public testing::Test {
protected:
    PrintTable() : surface(graphics::MapMode::Text, 254) {}

    // Texts drawn (empty ones left out) with their positions.
    std::vector<std::pair<std::string, Point>> Texts() const {
        std::vector<std::pair<std::string, Point>> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText))
            if (!call.text.empty()) texts.emplace_back(call.text, call.points[0]);
        return texts;
    }
    std::vector<std::vector<Point>> Lines() const {
        std::vector<std::vector<Point>> lines;
        for (const auto& call : surface.CallsOf(Kind::DrawLine)) lines.push_back(call.points);
        return lines;
    }

    RecordingSurface surface;
};

TEST_F(PrintTable, StartsWithDefaultsAndKeepsFlagsOnRequest) {
    CPrintTable table(2, 3, 10.0, 1);
    EXPECT_EQ(table.GetRowHeight(1), 50);
    EXPECT_EQ(table.GetColumnWidth(2), 150);
    EXPECT_EQ(table.Cell(1, 2).m_nFlags, 0x12);
    table.SetCell(0, 0, "a", 0x14);
    EXPECT_EQ(table.SetCell(0, 0, "b", 0x8000 | 0x11), "b");
    EXPECT_EQ(table.Cell(0, 0).m_nFlags, 0x14);
    table.SetCellSymbol(0, 1, 3);
    EXPECT_EQ(table.Cell(0, 1).m_nFlags, 0x10012);
    std::array<int, 2> size{};
    EXPECT_EQ(table.GetTotalSize(size), (std::array<int, 2>{450, 100}));
    table.Resize(1, 1, 10.0, 0);
    EXPECT_EQ(table.GetTotalSize(size), (std::array<int, 2>{150, 50}));
    EXPECT_EQ(table.m_bGrid, 0);
}

TEST_F(PrintTable, ALineFeedAtTheEndMeasuresOneMoreLine) {
    CPrintTable table(1, 1, 10.0, 1);
    std::array<int, 2> size{};
    EXPECT_EQ(table.MeasureText(size, surface, 0, "ab"), (std::array<int, 2>{14, 16}));
    EXPECT_EQ(table.MeasureText(size, surface, 0, "ab\n"), (std::array<int, 2>{14, 32}));
    EXPECT_EQ(table.MeasureText(size, surface, 0, "ab\r\nabc"), (std::array<int, 2>{21, 32}));
}

TEST_F(PrintTable, MergedRightCentresOneTextOverTheRunWithoutInnerRules) {
    CPrintTable table(1, 3, 10.0, 1);
    table.SetCell(0, 0, "ab", 0x112);
    table.SetCell(0, 1, "", 0x112);
    table.SetCell(0, 2, "", 0x12);
    table.Draw(surface, 0, 0);
    EXPECT_EQ(Texts(), (std::vector<std::pair<std::string, Point>>{{"ab", {(450 - 14) / 2, (50 - 16) / 2}}}));
    EXPECT_TRUE(Lines().empty());
    const auto frame = surface.CallsOf(Kind::DrawPolyline);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].points, (std::vector<Point>{{0, 0}, {450, 0}, {450, 50}, {0, 50}, {0, 0}}));
}

TEST_F(PrintTable, RightRuleHiddenButTextKeptInItsColumn) {
    CPrintTable table(1, 3, 10.0, 1);
    table.SetCell(0, 0, "ab", 0x911);
    table.Draw(surface, 0, 0);
    EXPECT_EQ(Texts(), (std::vector<std::pair<std::string, Point>>{{"ab", {5, 17}}}));
    EXPECT_EQ(Lines(), (std::vector<std::vector<Point>>{{{300, 0}, {300, 50}}}));
}

TEST_F(PrintTable, SeveralLinesSpaceEvenlyOneLineFollowsTheVerticalFlags) {
    struct Case {
        const char* text;
        int flags;
        std::vector<int> tops;
    };
    // Row 100 high. Two lines: gap (100 − 32) / 3 = 22, tops 22 and 60, whatever the flags.
    const Case cases[] = {{"a\nb", 0x09, {22, 60}}, {"a\nb", 0x21, {22, 60}}, {"a\nb", 0x11, {22, 60}},
                          {"a", 0x09, {5}},         {"a", 0x21, {79}},        {"a", 0x11, {42}}};
    for (const Case& c : cases) {
        surface.Clear();
        CPrintTable table(1, 1, 10.0, 0);
        table.SetRowHeight(0, 100);
        table.SetCell(0, 0, c.text, c.flags);
        table.Draw(surface, 0, 0);
        std::vector<int> tops;
        for (const auto& [text, at] : Texts()) tops.push_back(at.y);
        EXPECT_EQ(tops, c.tops) << c.text << " " << c.flags;
    }
}

TEST_F(PrintTable, ASpreadCellEndsAtTheRightPad) {
    CPrintTable table(1, 1, 10.0, 0);
    table.SetCell(0, 0, "ab", 0x91);
    table.Draw(surface, 0, 0);
    // Free width 150 − 10 − 14 = 126 after the first character: "b" at 5 + 7 + 126 = 138, ending
    // at 145 = 150 − 5.
    EXPECT_EQ(Texts(), (std::vector<std::pair<std::string, Point>>{{"a", {5, 17}}, {"b", {138, 17}}}));
}

TEST_F(PrintTable, ALeaderRunsFromTwoMillimetresAfterTheLabelToTwoBeforeTheEdge) {
    for (const auto& [labelFlags, start] : {std::pair{0x11, 14 + 20}, std::pair{0x12, (150 + 14) / 2 + 20}}) {
        surface.Clear();
        CPrintTable table(1, 2, 10.0, 0);
        table.SetCell(0, 0, "ab", labelFlags);
        table.SetCell(0, 1, "", 0x200014);
        table.Draw(surface, 0, 0);
        EXPECT_EQ(Lines(), (std::vector<std::vector<Point>>{{{start, 25}, {300 - 20, 25}}}));
        const auto leader = surface.CallsOf(Kind::DrawLine);
        ASSERT_EQ(leader.size(), 1u);
        EXPECT_EQ(leader[0].pen.style, graphics::LineStyle::Dot);
        EXPECT_EQ(leader[0].pen.width, 0);
        EXPECT_EQ(surface.GetPen(), graphics::Pen{});  // the caller's pen again
    }
}

TEST_F(PrintTable, WithoutTheGridOnlyBottomRulesOfTheirOwnAreDrawn) {
    CPrintTable table(2, 2, 10.0, 0);
    table.SetCell(0, 0, "", 0x100012);
    table.SetCell(1, 1, "", 0x100012);  // also in the last row
    table.Draw(surface, 0, 0);
    EXPECT_EQ(Lines(), (std::vector<std::vector<Point>>{{{0, 50}, {150, 50}}, {{150, 100}, {300, 100}}}));
    EXPECT_TRUE(surface.CallsOf(Kind::DrawPolyline).empty());
}

TEST_F(PrintTable, AnUnderlinedLeftCellCentresItsTextOnTheUnderline) {
    CPrintTable table(1, 1, 10.0, 0);
    table.SetCell(0, 0, "ab", 0x2011);
    table.Draw(surface, 0, 0);
    // Block 2·5 + 16 = 26 high from (50 − 26) / 2 = 12; underline 5 below the line, maxW + 2 mm = 34
    // long from the pad; the text centred on it: 5 + (34 − 14) / 2 = 15.
    EXPECT_EQ(Texts(), (std::vector<std::pair<std::string, Point>>{{"ab", {15, 12}}}));
    EXPECT_EQ(Lines(), (std::vector<std::vector<Point>>{{{5, 33}, {39, 33}}}));
}

TEST_F(PrintTable, VerticalWritingStacksTheCharacters) {
    CPrintTable table(1, 1, 10.0, 0);
    table.SetCell(0, 0, "ab", 0x52);
    table.Draw(surface, 0, 0);
    // Column 14 / 2 = 7 wide, 2 × 16 high: x (150 − 7) / 2 = 71, top (50 − 32) / 2 + 5 = 14.
    EXPECT_EQ(Texts(), (std::vector<std::pair<std::string, Point>>{{"a", {71, 14}}, {"b", {71, 30}}}));
}

TEST_F(PrintTable, RulesTakeTheCallersPenWhateverTheCellsDrewWith) {
    const graphics::Pen callers{{255, 0, 0}, 3, graphics::LineStyle::Solid};
    surface.SetPen(callers);
    CPrintTable table(2, 2, 10.0, 1);
    table.SetCellSymbol(0, 0, 7);
    table.SetCell(0, 1, "", 0x24012);  // shaded, with a mid line
    table.Draw(surface, 0, 0);
    const auto arcs = surface.CallsOf(Kind::DrawArc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0].pen.width, 2);  // 0.2 mm
    EXPECT_EQ(arcs[0].rect, (graphics::Rect{55, 5, 95, 45}));
    const auto lines = surface.CallsOf(Kind::DrawLine);
    // Symbol 7's two lines and the mid line at 0.2 mm, then the rules in the caller's pen.
    ASSERT_EQ(lines.size(), 3u + 4u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(lines[i].pen.width, 2);
    for (std::size_t i = 3; i < lines.size(); ++i) EXPECT_EQ(lines[i].pen, callers);
    EXPECT_EQ(surface.CallsOf(Kind::DrawRectangle)[0].brush.colour, (graphics::Colour{192, 192, 192}));
    EXPECT_EQ(surface.GetPen(), callers);
    EXPECT_EQ(surface.GetBrush(), graphics::Brush{});
}

TEST(TableSymbols, ShapesInA150By50Box) {
    using Rect = graphics::Rect;
    const Rect box{0, 0, 150, 50};  // s = 50, centre (75, 25)
    using Polys = std::vector<std::vector<Point>>;
    EXPECT_EQ(report::MakeSymbolShape(0, box).polygons, (Polys{{{58, 8}, {92, 8}, {92, 42}, {58, 42}}}));
    EXPECT_EQ(report::MakeSymbolShape(1, box).polygons, (Polys{{{75, 8}, {92, 42}, {58, 42}}}));
    // a = 40, b = trunc(0.8 × 40 / 2) = 16.
    EXPECT_EQ(report::MakeSymbolShape(2, box).polygons, (Polys{{{55, 41}, {95, 41}, {85, 9}, {65, 9}}}));
    const report::SymbolShape framed = report::MakeSymbolShape(3, box);
    EXPECT_EQ(framed.polygons, (Polys{{{58, 8}, {92, 8}, {92, 42}, {58, 42}}, {{67, 17}, {83, 17}, {83, 33}, {67, 33}}}));
    EXPECT_EQ(framed.lines.size(), 4u);
    EXPECT_EQ(framed.lines[2], (std::pair<Point, Point>{{92, 42}, {83, 33}}));
    EXPECT_EQ(report::MakeSymbolShape(4, box).circles, (std::vector<Rect>{{55, 5, 95, 45}}));
    const report::SymbolShape half = report::MakeSymbolShape(5, box);
    ASSERT_EQ(half.arcs.size(), 1u);
    EXPECT_TRUE(half.arcs[0].chord);
    EXPECT_EQ(half.arcs[0].start, (Point{55, 5}));
    EXPECT_EQ(half.arcs[0].end, (Point{95, 45}));
    EXPECT_EQ(report::MakeSymbolShape(6, box).circles, (std::vector<Rect>{{55, 5, 95, 45}, {63, 13, 87, 37}}));
    // d = 40, r = 20, g = trunc(0.35355678 × 40) = 14.
    const report::SymbolShape seven = report::MakeSymbolShape(7, box);
    EXPECT_EQ(seven.lines, (std::vector<std::pair<Point, Point>>{{{75, 5}, {75, 45}}, {{61, 11}, {61, 39}}}));
    ASSERT_EQ(seven.arcs.size(), 2u);
    EXPECT_EQ(seven.arcs[0].start, (Point{61, 39}));
    EXPECT_EQ(seven.arcs[0].end, (Point{75, 45}));
    EXPECT_EQ(seven.arcs[1].start, (Point{75, 5}));
    EXPECT_EQ(seven.arcs[1].end, (Point{61, 11}));
    // d = 40, g = trunc(0.433 × 40) = 17, xl = 75 − 10 = 65.
    const report::SymbolShape eight = report::MakeSymbolShape(8, box);
    EXPECT_EQ(eight.lines, (std::vector<std::pair<Point, Point>>{{{65, 8}, {65, 42}}}));
    ASSERT_EQ(eight.arcs.size(), 1u);
    EXPECT_EQ(eight.arcs[0].bounds, (Rect{55, 5, 95, 45}));
    EXPECT_EQ(eight.arcs[0].start, (Point{65, 8}));
    EXPECT_EQ(eight.arcs[0].end, (Point{65, 42}));
    EXPECT_TRUE(report::MakeSymbolShape(9, box).polygons.empty());
}

}  // namespace
