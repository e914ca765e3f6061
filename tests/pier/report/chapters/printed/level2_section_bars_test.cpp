// The column's level-2 sections take every bar the engineer placed, the side faces' too: the section
// table of a result block (chapter 5, "1)各計算位置の断面性能") against the transformed section worked by
// hand for direct_si_ed4, bent along the bridge axis: a 2.0 m (deep) × 3.0 m solid rectangle with
// D32 (794.2 mm²) at 100 mm, 9 bars on each bending face and 10 on each side face at ±100, ±300, ±500,
// ±700, ±900 mm from mid-depth, n = 7 (the ratio the table's area gives with the bars):
//   A = 2.0·3.0 + 7·38·794.2e-6 = 6.0 + 7·0.0301796 = 6.21126 m² (6.10007 with the 18 bending bars alone);
//   I = 3.0·2.0³/12 + 7·794.2e-6·(18·0.9² + 2·2·(0.1² + 0.3² + 0.5² + 0.7² + 0.9²))
//     = 2.0 + 0.0055594·(14.58 + 6.60) = 2.11775 m⁴ (2.08106 without the side bars);
//   Z = I / 1.0 (the centroid at mid-depth) = 2.11775 m³.

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace level2_section_bars_test {

using namespace report_test;

TEST(Level2SectionTable, CountsTheSideFacesBarsAsTheSectionsModelDoes) {
    ReportBench bench;
    bench.Open(report_fixtures::Fixture::DirectSi4);
    PrintedChapter printed(bench.document, 5);
    const std::vector<std::vector<std::string>> lines = printed.BaseLines();
    std::size_t at = 0;
    while (at < lines.size() && !LineHolds(lines[at], "1)各計算位置の断面性能")) ++at;
    ASSERT_LT(at, lines.size()) << "no section table printed";
    int rows = 0;
    for (std::size_t k = at + 1; k < lines.size() && !LineHolds(lines[k], "2)ひびわれ時"); ++k) {
        const std::vector<std::string>& line = lines[k];
        if (line.size() != 5 || !IsNumber(line[0]) || !IsNumber(line[2])) continue;
        ++rows;
        SCOPED_TRACE("point " + line[0]);
        EXPECT_TRUE(ShowsValue(line[2], 6.21126)) << "A " << line[2] << " m², not the section with its 38 bars";
        EXPECT_TRUE(ShowsValue(line[3], 2.11775)) << "Z " << line[3];
        EXPECT_TRUE(ShowsValue(line[4], 2.11775)) << "I " << line[4] << " m⁴, not the section with its 38 bars";
    }
    EXPECT_EQ(rows, 21) << "the table's 21 points (20 divisions)";
}

}  // namespace level2_section_bars_test
