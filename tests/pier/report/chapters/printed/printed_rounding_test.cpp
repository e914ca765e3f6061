// One rounding for each printed value: a value printed in one place and summed in another reads the
// same in both, so that the report's own figures add up.
//   The pile reactions' moments (chapter 6, pile_si_ed4): a row lists a pile's moment Mt and the
//   count n and gives MT = n·Mt rounded; for a single pile the two print the same digits (a pile's
//   65.05 kN･m reads 65.1 beside MT −65.1, not 65.0).
//   The slab check's concrete share (chapter 7): ΣSc is the sum of the three faces' printed Sc, as
//   10405.2 + 5874.8 + 5874.8 = 22154.8 kN.

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace printed_rounding_test {

using namespace report_test;
using Line = std::vector<std::string>;

double Value(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

std::string Unsigned(const std::string& text) { return !text.empty() && text[0] == '-' ? text.substr(1) : text; }

TEST(PrintedRounding, APilesMomentReadsAsTheRowsTotalTakesIt) {
    ReportBench bench;
    bench.Open(report_fixtures::Fixture::PileSi4);
    PrintedChapter printed(bench.document, 6);
    ASSERT_GT(printed.Pages(), 0);
    int single = 0;
    for (const Line& line : printed.BaseLines()) {
        // ... Mt | n | - | - | MT: the moment rows of the pile reactions' table.
        if (line.size() < 5) continue;
        const std::size_t k = line.size() - 5;
        if (!IsNumber(line[k]) || !IsNumber(line[k + 1]) || line[k + 2] != "-" || line[k + 3] != "-" || !IsNumber(line[k + 4]))
            continue;
        const double n = Value(line[k + 1]);
        if (n == 1.0) {
            ++single;
            EXPECT_EQ(Unsigned(line[k + 4]), Unsigned(line[k])) << "Mt " << line[k] << " × 1 本 prints MT " << line[k + 4];
        } else {
            EXPECT_NEAR(std::fabs(Value(line[k + 4])), n * std::fabs(Value(line[k])), 0.05 * n + 1e-9);
        }
    }
    EXPECT_GT(single, 0) << "no moment row of a single pile printed";
}

TEST(PrintedRounding, TheSlabsConcreteShareIsTheSumOfItsPrintedFaces) {
    ReportBench bench;
    bench.Open(report_fixtures::Fixture::PileSi4);
    PrintedChapter printed(bench.document, 7);
    ASSERT_GT(printed.Pages(), 0);
    const std::vector<Line> lines = printed.BaseLines();
    int sums = 0;
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        const Line& faces = lines[i];
        if (faces.size() != 6 || faces[0] != "ｺﾝｸﾘｰﾄのせん断耐力" || faces[1] != "Ｓ") continue;
        // The symbol's subscript stands on the line between.
        const Line& sum = lines[i + 2];
        if (sum.size() != 3 || sum[0] != "ΣＳ") continue;
        ++sums;
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.1f", Value(faces[3]) + Value(faces[4]) + Value(faces[5]));
        EXPECT_EQ(sum[2], expected) << "ΣSc " << sum[2] << " is not " << faces[3] << " + " << faces[4] << " + " << faces[5];
    }
    EXPECT_GT(sums, 0) << "no concrete share of the slab printed";
    EXPECT_NE(printed.Find("22154.8"), -1) << "10405.2 + 5874.8 + 5874.8 by hand";
}

}  // namespace printed_rounding_test
