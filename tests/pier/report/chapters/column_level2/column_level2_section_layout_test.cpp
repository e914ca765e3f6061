// The level-2 sections of the column in chapter 5's design conditions: the section figure under its
// heading, the bar layers of each face under the face's side name, and the bar positions of a
// layered section split by rows. The fixtures hold one layered level-2 rectangle at the column base
// (one layer per face: 10 bars on faces 0 and 1 from -900 mm by 200 mm, 9 bars on faces 2 and 3
// from -1200 mm by 300 mm); the tests add a circle from 2.5 m as the first section change.

#include "pier/report/support/report_bench.h"

#include "common/model/globals.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/report/layout/report_page.h"
#include "pier/model/column/level2/column_level2_sections.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/column_level2/column_level2_section_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace column_level2_section_layout_test {

using namespace pier;
using report_fixtures::Fixture;

// A circle of the base section's width with one layer of 24 bars, from `height` m above the base.
void AddCircleSection(CTarvoPCalc& model, double height) {
    CPierColumnInfo& column = model.GetColumnInfo();
    const double width = column.GetLevel2Section(0)->GetSection()->GetShapeWidth();
    auto circle = std::make_unique<CRcCircle>(width / 2.0, 0.0);
    CRcSteelBarDan* layout = circle->GetBarLayout(0);
    layout->SetLayerCount(1);
    layout->GetLayer(0)->SetBarName("D29");
    layout->GetLayer(0)->SetBarCount(24);
    auto record = std::make_unique<CColumnSteelArrangeInfoLevel2>();
    record->m_dStartHeight = height;
    record->SetSection(std::move(circle));
    column.AddLevel2Section(std::move(record));
}

class SectionLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        bench.Open(Fixture::DirectSi4);
        ASSERT_EQ(layout.SectionCount(), 1);
        AddCircleSection(bench.document.GetModel(), 2.5);
        pitch = bench.Pitch();
        row = bench.context.Page().Metrics().bodyFontHeight * 12 / 10;
    }
    std::vector<std::string> Draw(const report_test::SectionWriter& writer) {
        return report_test::TextsDrawn(bench, writer);
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    report_test::ReportBench bench;
    ColumnLevel2SectionLayout layout{bench.context};
    int pitch = 0;
    int row = 0;  // a table row, 1.2 body-font heights
};

TEST_F(SectionLayoutTest, FacesAreHeadedByTheColumnsFaceNumbering) {
    // Face 0 holds the bars of the end side, face 1 those of the start side (as the bending check
    // and the rebar dialogs number them), faces 2 and 3 the left and right sides.
    const char* expected[] = {"[終点側]", "[起点側]", "[左側]", "[右側]"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(ColumnLevel2SectionLayout::FaceHeading(k), expected[k]) << k;
        const auto texts =
            Draw([&](graphics::DrawingSurface* s, int y) { return layout.PrintColumnLevel2RebarTable(s, y, 0, k, 1); });
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), expected[k]) << k;
    }
}

TEST_F(SectionLayoutTest, TheFigureStandsUnderItsHeadingFiftyFiveMillimetresHigh) {
    const int figure = bench.Mm(55.0);
    // Column base: "配筋断面", a blank line, "■柱基部", a blank line; two blank lines above it when
    // it is not first on the page.
    EXPECT_EQ(layout.PrintColumnLevel2SectionFigure(nullptr, 0, 0, 1), 4 * pitch + figure);
    EXPECT_EQ(layout.PrintColumnLevel2SectionFigure(nullptr, 0, 0, 0), 6 * pitch + figure);
    // A section change: its heading and a blank line; one blank line above it.
    EXPECT_EQ(layout.PrintColumnLevel2SectionFigure(nullptr, 0, 1, 1), 2 * pitch + figure);
    EXPECT_EQ(layout.PrintColumnLevel2SectionFigure(nullptr, 0, 1, 0), 3 * pitch + figure);
    EXPECT_EQ(layout.PrintColumnLevel2SectionFigure(nullptr, 0, 2, 1), -1);

    auto texts = Draw([&](graphics::DrawingSurface* s, int y) { return layout.PrintColumnLevel2SectionFigure(s, y, 0, 1); });
    EXPECT_TRUE(Has(texts, "配筋断面"));
    EXPECT_TRUE(Has(texts, "■柱基部"));
    // 2.5 m in "%10.3f", leading blanks removed.
    texts = Draw([&](graphics::DrawingSurface* s, int y) { return layout.PrintColumnLevel2SectionFigure(s, y, 1, 1); });
    EXPECT_TRUE(Has(texts, "■第 1 断面変化位置(柱基部から 2.500 m)"));
}

TEST_F(SectionLayoutTest, RebarTablesOfALayeredSectionAndOfACircle) {
    // The layered rectangle: one layer per face, so the table is its head row and one layer row.
    const int table = 2 * row;
    EXPECT_EQ(layout.PrintColumnLevel2RebarTable(nullptr, 0, 0, 0, 1), pitch + table);      // heading only
    EXPECT_EQ(layout.PrintColumnLevel2RebarTable(nullptr, 0, 0, 0, 0), 2 * pitch + table);  // a blank line above
    for (int k = 1; k < 4; ++k) EXPECT_EQ(layout.PrintColumnLevel2RebarTable(nullptr, 0, 0, k, 1), 2 * pitch + table) << k;
    // The circle: one table for the whole section at face 0, no heading and no blank lines.
    EXPECT_EQ(layout.PrintColumnLevel2RebarTable(nullptr, 0, 1, 0, 0), table);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(layout.PrintColumnLevel2RebarTable(nullptr, 0, 1, k, 0), 0) << k;
    const auto texts =
        Draw([&](graphics::DrawingSurface* s, int y) { return layout.PrintColumnLevel2RebarTable(s, y, 1, 0, 0); });
    EXPECT_TRUE(Has(texts, "D29"));
    EXPECT_TRUE(Has(texts, "24"));
    EXPECT_FALSE(Has(texts, "[終点側]"));
    EXPECT_EQ(layout.PrintColumnLevel2RebarTable(nullptr, 0, 5, 0, 1), -1);
}

TEST_F(SectionLayoutTest, BarPositionsOfALayeredSectionSplitByRows) {
    // The fixture's section, 2 m along the bridge axis and 3 m across: nine bars on the 3 m faces 0
    // and 1, ten on the 2 m faces 2 and 3.
    EXPECT_EQ(layout.BarRowCount(0, 0), 9);
    EXPECT_EQ(layout.BarRowCount(0, 2), 10);
    EXPECT_EQ(layout.BarRowCount(1, 0), 0);  // the circle has no bar-position table
    EXPECT_EQ(layout.PrintColumnLevel2BarPositions(nullptr, 0, 1, 0, 0, 9, 0), 0);
    // Rows 0..9 of face 2: a blank line, the caption, the two head rows ("段", "No.") and ten rows.
    EXPECT_EQ(layout.PrintColumnLevel2BarPositions(nullptr, 0, 0, 2, 0, 9, 0), 2 * pitch + 12 * row);
    EXPECT_EQ(layout.PrintColumnLevel2BarPositions(nullptr, 0, 0, 2, 0, 9, 1), pitch + 12 * row);
    // A continuation, rows 4..9: the head rows again, no caption.
    EXPECT_EQ(layout.PrintColumnLevel2BarPositions(nullptr, 0, 0, 2, 4, 9, 1), 8 * row);
    EXPECT_EQ(layout.PrintColumnLevel2BarPositions(nullptr, 0, 0, 2, 4, 9, 0), pitch + 8 * row);

    // The bars of faces 0 and 1 run from the left side to the right side, those of faces 2 and 3
    // from the start side to the end side.
    const std::string across = "[左側(1) ～ 右側(9)] (※断面中心を０とし、左側を－に、右側を＋に取る)";
    const std::string along = "[起点側(1) ～ 終点側(10)] (※断面中心を０とし、起点側を－に、終点側を＋に取る)";
    EXPECT_EQ(ColumnLevel2SectionLayout::BarPositionCaption(1, 9), across);
    EXPECT_EQ(ColumnLevel2SectionLayout::BarPositionCaption(3, 10), along);
    auto texts = Draw(
        [&](graphics::DrawingSurface* s, int y) { return layout.PrintColumnLevel2BarPositions(s, y, 0, 0, 0, 8, 1); });
    EXPECT_TRUE(Has(texts, across));
    EXPECT_TRUE(Has(texts, "-1200.0"));  // bar 1: -1200 mm
    EXPECT_TRUE(Has(texts, "1200.0"));   // bar 9: -1200 + 8 × 300 = 1200 mm
    texts = Draw(
        [&](graphics::DrawingSurface* s, int y) { return layout.PrintColumnLevel2BarPositions(s, y, 0, 2, 0, 9, 1); });
    EXPECT_TRUE(Has(texts, along));
    EXPECT_TRUE(Has(texts, "-900.0"));  // bar 1: -900 mm
    EXPECT_TRUE(Has(texts, "900.0"));   // bar 10: -900 + 9 × 200 = 900 mm
    texts = Draw(
        [&](graphics::DrawingSurface* s, int y) { return layout.PrintColumnLevel2BarPositions(s, y, 0, 2, 4, 9, 1); });
    EXPECT_FALSE(Has(texts, along));
    EXPECT_TRUE(Has(texts, "No."));
    EXPECT_FALSE(Has(texts, "-900.0"));
    EXPECT_TRUE(Has(texts, "-100.0"));  // bar 5: -900 + 4 × 200 = -100 mm
}

TEST(SectionLayoutContract, EveryWriterDrawsTheHeightItMeasures) {
    for (Fixture fixture : report_fixtures::kAllFixtures) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        report_test::ReportBench bench;
        bench.Open(fixture);
        AddCircleSection(bench.document.GetModel(), 2.5);
        ColumnLevel2SectionLayout layout(bench.context);
        for (int n = 0; n < layout.SectionCount(); ++n)
            for (int first : {0, 1}) {
                const std::string at = "section " + std::to_string(n) + " first " + std::to_string(first);
                EXPECT_GT(report_test::ExpectSectionContract(
                              bench,
                              [&](graphics::DrawingSurface* s, int y) {
                                  return layout.PrintColumnLevel2SectionFigure(s, y, n, first);
                              },
                              "figure " + at),
                          0);
                for (int k = 0; k < 4; ++k) {
                    EXPECT_GE(report_test::ExpectSectionContract(
                                  bench,
                                  [&](graphics::DrawingSurface* s, int y) {
                                      return layout.PrintColumnLevel2RebarTable(s, y, n, k, first);
                                  },
                                  "rebar " + at),
                              0);
                    const int rows = layout.BarRowCount(n, k);
                    for (int from : {0, rows / 2})
                        EXPECT_GE(report_test::ExpectSectionContract(
                                      bench,
                                      [&](graphics::DrawingSurface* s, int y) {
                                          return layout.PrintColumnLevel2BarPositions(s, y, n, k, from, rows - 1,
                                                                                      first);
                                      },
                                      "positions " + at),
                                  0);
                }
            }
    }
}

}  // namespace column_level2_section_layout_test
