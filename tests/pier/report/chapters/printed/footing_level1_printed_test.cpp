// The footing's level-1 chapter as printed: the ground-reaction table of a direct foundation and
// the totals of the self weight. Each table row is read from the page and checked against the
// trapezoid it describes, so that q1 and q2 printed in each other's place, or a deduction added,
// fail with what is wrong; one position of direct_si_ed4 is worked by hand.

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace report_test {
namespace {

using report_fixtures::Fixture;

double Value(const std::string& printed) { return std::strtod(printed.c_str(), nullptr); }

// One printed row of the ground-reaction table: the pressures q1 (at the loaded end nearer the
// section) and q2 (at the far end), the loaded length L, the lever X from the section, S and M.
struct GroundRow {
    std::string at;  // where it stands, for the failure's message
    double q1 = 0.0, q2 = 0.0, length = 0.0, lever = 0.0, s = 0.0, m = 0.0;
};

// Every case row of every ground-reaction table of the chapter: a table is known by its header
// "q | q | L | X | S | M"; its case rows are the lines below it on its page that begin with the
// case's number and hold six values. (The second width's row and the sum row of a footing with two
// widths begin with no number and are not read.)
std::vector<GroundRow> GroundRows(const PrintedChapter& printed) {
    std::vector<GroundRow> rows;
    const std::vector<PrintedText>& texts = printed.Texts();
    const std::vector<std::string> header{"q", "L", "X", "S", "M"};
    for (int q = printed.Find("q"); q >= 0; q = printed.Find("q", 0, q + 1)) {
        // The first "q" of the header: the rest of its line is the header's other columns.
        if (printed.TextsRightOf(q) != header) continue;
        const PrintedText& head = texts[static_cast<std::size_t>(q)];
        for (int case_ = 1;; ++case_) {
            int found = -1;
            for (std::size_t i = static_cast<std::size_t>(q) + 1; i < texts.size(); ++i) {
                const PrintedText& t = texts[i];
                if (t.page != head.page) break;
                if (t.y > head.y && t.x < head.x && t.text == std::to_string(case_) &&
                    printed.ValuesRightOf(static_cast<int>(i)).size() == 6) {
                    found = static_cast<int>(i);
                    break;
                }
            }
            if (found < 0) break;
            const std::vector<std::string> v = printed.ValuesRightOf(found);
            rows.push_back({"page " + std::to_string(head.page) + " case " + std::to_string(case_), Value(v[0]), Value(v[1]),
                            Value(v[2]), Value(v[3]), Value(v[4]), Value(v[5])});
        }
    }
    return rows;
}

class FootingLevel1Printed : public testing::TestWithParam<Fixture> {
protected:
    void SetUp() override { bench.Open(GetParam()); }
    pier::CTarvoPCalc& Model() { return bench.document.GetModel(); }
    ReportBench bench;
};

// A row of the ground-reaction table describes a trapezoid of pressure over L: its resultant
// S = (q1 + q2)/2 · L · B, at X = L·(q1 + 2·q2) / (3·(q1 + q2)) from the section, since q1 stands at
// the section's end; M = X·S. With q1 and q2 in each other's place X falls on the wrong side of L/2.
TEST_P(FootingLevel1Printed, GroundReactionRowsPrintQ1AtTheSectionAndQ2AtTheFarEnd) {
    PrintedChapter printed(bench.document, 6);
    ASSERT_GT(printed.Pages(), 0);
    const std::vector<GroundRow> rows = GroundRows(printed);
    if (Model().GetFoundationType() != 0) {
        EXPECT_TRUE(rows.empty()) << "a pile foundation prints no ground reaction";
        return;
    }
    ASSERT_GE(rows.size(), 4u) << printed.Dump();
    int trapezoids = 0;
    for (const GroundRow& r : rows) {
        SCOPED_TRACE(r.at);
        // A pressure printed as 0 ends the loaded length short of the section or of the far edge:
        // the lever is then not measured from an end of the row's own L.
        if (r.q1 < 0.05 || r.q2 < 0.05) continue;
        ++trapezoids;
        const double lever = r.length * (r.q1 + 2.0 * r.q2) / (3.0 * (r.q1 + r.q2));
        const double swapped = r.length * (r.q2 + 2.0 * r.q1) / (3.0 * (r.q1 + r.q2));
        EXPECT_NEAR(r.lever, lever, 0.0015)
            << "X " << r.lever << " is not the lever of q1 " << r.q1 << " at the section and q2 " << r.q2
            << " at the far end over L " << r.length
            << (std::fabs(r.lever - swapped) < 0.0015 ? ": q1 and q2 are printed in each other's place" : "");
        EXPECT_NEAR(r.m, r.lever * r.s, 0.05 + 0.0005 * r.s) << "M is not X·S";
    }
    EXPECT_GE(trapezoids, 4);
}

// By hand, direct_si_ed4, section A-A at check position 1 (1.000 m from the column's centre, the
// overhang L = 3.000 m beyond it), case 1 along the bridge axis: V = 7279.1 kN, M = 441.0 kN·m on
// the 8.000 × 6.000 m footing give edge pressures 7279.1/48·(1 ± 6·0.0606/8) = 158.5 and 144.8
// kN/m²; at the section q1 = 158.5 − (158.5 − 144.8)·3/8 = 153.4, at the edge q2 = 158.5;
// X = 3·(153.36 + 2·158.5)/(3·311.86) = 1.508 m, S = 311.86/2·3·6 = 2806.8 kN, M = 1.508·2806.8
// = 4232.7 kN·m.
TEST(FootingLevel1PrintedByHand, TheFirstGroundReactionRowOfDirectSi4) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    PrintedChapter printed(bench.document, 6);
    const std::vector<GroundRow> rows = GroundRows(printed);
    ASSERT_FALSE(rows.empty()) << printed.Dump();
    const GroundRow& r = rows.front();
    EXPECT_NEAR(r.q1, 153.4, 1e-6) << "q1, the pressure at the section";
    EXPECT_NEAR(r.q2, 158.5, 1e-6) << "q2, the pressure at the footing's edge";
    EXPECT_NEAR(r.length, 3.0, 1e-6);
    EXPECT_NEAR(r.lever, 1.508, 1e-6);
    EXPECT_NEAR(r.s, 2806.8, 1e-6);
    EXPECT_NEAR(r.m, 4232.7, 1e-6);
}

// A totals line "ΣV = a − b + c = t": the printed terms with their printed signs give the printed
// total (each term is printed as the sum takes it).
::testing::AssertionResult AddsUp(const std::vector<std::string>& values) {
    std::string line;
    for (const std::string& v : values) line += " [" + v + "]";
    if (values.size() < 2) return ::testing::AssertionFailure() << "no terms and total:" << line;
    double sum = Value(values.front());
    for (std::size_t i = 1; i + 1 < values.size(); ++i) {
        if (values[i] == "-") {
            if (i + 2 >= values.size()) return ::testing::AssertionFailure() << "a sign without its term:" << line;
            sum -= Value(values[++i]);
        } else {
            sum += Value(values[i]);
        }
    }
    if (std::fabs(sum - Value(values.back())) > 0.011)
        return ::testing::AssertionFailure() << "the terms give " << sum << ", the total printed is" << line;
    return ::testing::AssertionSuccess();
}

// Every totals line of the footing's chapters adds up as its signs say, and the self weight's
// totals take the deduction away (the footing's own concrete left out of the overhang).
TEST_P(FootingLevel1Printed, TotalsAddUpAndTheSelfWeightTakesItsDeductionAway) {
    for (int chapter : {6, 7}) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        PrintedChapter printed(bench.document, chapter);
        ASSERT_GT(printed.Pages(), 0);
        int lines = 0;
        for (const char* label : {"ΣV", "ΣMx", "ΣH", "ΣMy"})
            for (int at = printed.Find(label); at >= 0; at = printed.Find(label, 0, at + 1)) {
                EXPECT_TRUE(AddsUp(printed.ValuesRightOf(at))) << label << " on page " << printed.Texts()[static_cast<std::size_t>(at)].page;
                ++lines;
            }
        EXPECT_GT(lines, 0);
        int deducted = 0;
        for (int item = printed.FindContaining("躯体自重による作用力"); item >= 0;
             item = printed.FindContaining("躯体自重による作用力", item + 1)) {
            const int deduction = printed.Find("■控除部", 0, item);
            const int totals = printed.Find("■合計", 0, item);
            const int next = printed.FindContaining("による作用力", item + 1);
            if (deduction < 0 || totals < 0 || (next >= 0 && deduction > next)) continue;
            for (const char* label : {"ΣV", "ΣMx"}) {
                const std::vector<std::string> values = printed.ValuesRightOf(printed.Find(label, 0, totals));
                ASSERT_GE(values.size(), 4u) << label;
                EXPECT_EQ(values[1], "-") << label << ": the deduction is added to the footing's weight";
            }
            ++deducted;
        }
        if (chapter == 6) {
            EXPECT_GT(deducted, 0);
        }
    }
}

// By hand, direct_si_ed4, A-A at check position 1: the overhang beyond it, H 1.500 × L 3.000 ×
// B 6.000 m of 24.5 kN/m³, weighs 661.5 kN at 1.500 m: 992.3 kN·m; the concrete left out, 0.500 × 2.000
// × 6.000 m, 147.0 kN at 2.000 m: 294.0 kN·m. ΣV = 661.5 − 147.0 = 514.5 kN, ΣMx = 992.3 − 294.0
// = 698.3 kN·m.
TEST(FootingLevel1PrintedByHand, TheSelfWeightTotalsOfDirectSi4) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    PrintedChapter printed(bench.document, 6);
    const int totals = printed.Find("■合計", 0, printed.FindContaining("躯体自重による作用力"));
    ASSERT_GE(totals, 0) << printed.Dump();
    const std::vector<std::string> v = printed.ValuesRightOf(printed.Find("ΣV", 0, totals));
    const std::vector<std::string> mx = printed.ValuesRightOf(printed.Find("ΣMx", 0, totals));
    EXPECT_EQ(v, (std::vector<std::string>{"661.5", "-", "147.0", "514.5"})) << "ΣV of the self weight";
    EXPECT_EQ(mx, (std::vector<std::string>{"992.3", "-", "294.0", "698.3"})) << "ΣMx of the self weight";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FootingLevel1Printed, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace
}  // namespace report_test
