// Chapter 8, the stability of a direct foundation, each case's write-up as an engineer checks it by
// hand: every formula's printed inputs give its printed result (each figure to its last digit, within
// 0.6 % and the last digit), and each verdict follows its printed comparison:
//   overturning  e = M/V ≦ B/n                              (e from the footing's centre)
//   sliding      ω = 45 + φ/2 - θ, Bs = B - h/tan ω, V' = (q + q')/2·Bs·L,
//                e = M/V, B' = B - 2e, L' = L - 2e, A' = B'·L', Hu = c·A' + V'·tanφ, f = Hu/H > n
//   reaction     X = 3·(B/2 - e); X > B: q = V/(L·B) ± 6M/(L·B²); else q = 2V/(L·X); q ≦ qa
//   bearing      Qa = 1/n·A'·qd ≧ V
// By hand on direct_si_ed4, the first case (常時, buoyancy ignored; V 7279.1 kN, H 104.4 kN, M 441.0
// kN·m; B 8.000, L 6.000 m): e = 441.0/7279.1 = 0.0606 → 0.061 ≦ 8.000/6.0 = 1.333 m; ω = 45 +
// 35.00/2 - 0.94 = 61.56°; Bs = 8.000 - 0.500/tan 61.56° = 7.729 m; V' = (137.0 + 129.1)/2·7.729·6.000
// = 6170.1 kN; Hu = 5.0·46.7637 + 6170.1·0.600 = 233.8 + 3702.1 = 3935.9 kN; f = 3935.9/104.4 =
// 37.70 > 1.50; X = 3·(4.000 - 0.061) = 11.817 m > B; qmax = 7279.1/48.0 + 6·441.0/384.0 = 151.65 +
// 6.89 = 158.5 kN/m² ≦ 600.

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace report_test {
namespace {

using report_fixtures::Fixture;

using PrintedLine = std::vector<std::string>;

// Every number a line prints, inside texts too ("45 + 35.00/2 - 0.94" gives 45, 35.00, 2, 0.94), in
// the order they stand; a sign is not read ("- 2" gives 2).
std::vector<double> NumbersIn(const PrintedLine& line) {
    static const std::regex number(R"(\d+(\.\d+)?)");
    std::vector<double> out;
    for (const std::string& text : line)
        for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
            out.push_back(std::atof(it->str().c_str()));
    return out;
}

std::string Joined(const PrintedLine& line) {
    std::string out;
    for (const std::string& t : line) out += " | " + t;
    return out;
}

// The texts of a line that are numbers on their own, in order.
std::vector<double> ValuesIn(const PrintedLine& line) {
    std::vector<double> out;
    for (const std::string& text : line)
        if (IsNumber(text)) out.push_back(std::atof(text.c_str()));
    return out;
}

// The printed value shows `expected` to its last digit.
::testing::AssertionResult GivesToItsDigit(double printed, double expected, double digit, const std::string& what) {
    if (std::fabs(printed - expected) <= 0.006 * std::fabs(expected) + digit) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": printed " << printed << ", its printed inputs give " << expected;
}

// The value a ground reaction's fraction starting on line `from` gives, on the first line below it
// with a number after its "=" ("2 | 2 | = | 158.5 | kN/m | ≦ | Q | = | 600 | ･･･ | OK"; a
// subscript's line may stand between): its index, or `from` when there is none.
std::size_t ResultLine(const std::vector<PrintedLine>& lines, std::size_t from) {
    for (std::size_t k = from + 2; k < lines.size() && k < from + 5; ++k) {
        const auto equals = std::find(lines[k].begin(), lines[k].end(), "=");
        if (equals != lines[k].end() && !ValuesIn(PrintedLine(equals, lines[k].end())).empty()) return k;
    }
    return from;
}

// The reaction that line gives, and, where the line compares it, the allowable qa and the verdict.
void ExpectReaction(const PrintedLine& line, double expected, const std::string& formula) {
    SCOPED_TRACE(Joined(line));
    const std::vector<double> after = ValuesIn(PrintedLine(std::find(line.begin(), line.end(), "="), line.end()));
    ASSERT_FALSE(after.empty()) << "no reaction printed";
    EXPECT_TRUE(GivesToItsDigit(after[0], expected, 0.06, formula));
    if (LineHolds(line, "･･･")) {
        ASSERT_GE(after.size(), 2u);
        const bool within = after[0] <= after.back();
        EXPECT_TRUE(LineHas(line, within ? "≦" : "＞")) << "the comparison sign of q against qa " << after.back();
        EXPECT_EQ(line.back(), within ? "OK" : "OUT") << "the verdict of q against qa " << after.back();
    }
}

class StabilityWriteUp : public testing::TestWithParam<Fixture> {
protected:
    void SetUp() override { bench.Open(GetParam()); }
    ReportBench bench;
};

TEST_P(StabilityWriteUp, EveryCasesPrintedInputsGiveItsEccentricitySafetyFactorAndReactions) {
    PrintedChapter printed(bench.document, 8);
    ASSERT_GT(printed.Pages(), 0);
    const std::vector<PrintedLine> lines = printed.BaseLines();
    // The last digits: forces and lengths of the write-up (a rounding's breadth more).
    const double force = 0.06, length = 0.0006, angle = 0.006;
    std::string where;
    std::map<std::string, int> seen;  // the formulas worked, by their result's symbol
    int cases = 0, eccentricities = 0, factors = 0, reactions = 0;
    struct Limit {
        double printed = -1.0, n = 0.0;
    } limit;             // the overturning check's B/n of the case being read
    bool widthB = true;  // the last X formula is the direction's own ("3 ･ ( B / 2 - e )")
    bool handWorked = false;
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        const PrintedLine& line = lines[i];
        if (line.empty()) continue;
        const PrintedLine& next = lines[i + 1];
        if (line.size() == 1 && line[0].rfind("(", 0) == 0 && line[0].find(")") != std::string::npos &&
            LineHolds(next, "作用力")) {
            where = line[0];
            ++cases;
        }
        SCOPED_TRACE(where);
        // "M | 441.0 | e | = | = | = | 0.061 | m [| ≦ | B / 6.0 | = | 1.333 | m | ･･･ | OK]" over
        // "V | 7279.1": e = M/V, and in the overturning check e against B/n.
        if (line.size() >= 7 && line[0] == "M" && line[2] == "e" && !next.empty() && next[0] == "V") {
            const std::vector<double> v = ValuesIn(line), below = ValuesIn(next);
            ASSERT_GE(v.size(), 2u);
            ASSERT_FALSE(below.empty());
            EXPECT_TRUE(GivesToItsDigit(v[1], std::fabs(v[0] / below[0]), length, "e = M/V"));
            if (LineHolds(line, "B / ")) {
                ASSERT_GE(v.size(), 3u);
                const bool within = v[1] <= v[2];
                EXPECT_TRUE(LineHas(line, within ? "≦" : "＞")) << "the comparison sign of e " << v[1] << " and B/n " << v[2];
                EXPECT_EQ(line.back(), within ? "OK" : "OUT") << "the overturning verdict of e " << v[1] << " against " << v[2];
                // The footing's B is printed further on (with X): B/n is checked there.
                for (const std::string& t : line)
                    if (t.rfind("B / ", 0) == 0) limit = {v[2], std::atof(t.c_str() + 4)};
            }
            ++eccentricities;
        }
        // "= | 45 + 35.00/2 - 0.94 | = | 61.56 | 度": ω = 45 + φ/2 - θ.
        if (LineHolds(line, "45 + ") && LineHolds(line, "度")) {
            const std::vector<double> v = NumbersIn(line);
            ASSERT_EQ(v.size(), 5u);
            EXPECT_TRUE(GivesToItsDigit(v[4], v[0] + v[1] / v[2] - v[3], angle, "ω = 45 + φ/2 - θ"));
            ++seen["ω"];
        }
        // "= | 8.000 - 0.500 / tan(61.56) | = | 7.729 | m": Bs = B - h/tan ω.
        if (LineHolds(line, "/ tan(") && !NumbersIn(line).empty()) {
            const std::vector<double> v = NumbersIn(line);
            ASSERT_EQ(v.size(), 4u);
            EXPECT_TRUE(GivesToItsDigit(v[3], v[0] - v[1] / std::tan(v[2] * M_PI / 180.0), length, "Bs = B - h/tan ω"));
            ++seen["Bs"];
        }
        // "V' | = | ( q | + q' ) / 2 ･ B | ･ L", then "= | ( | 137.0 | + | 129.1 | ) / 2 | 7.729 | 6.000"
        // and "= | 6170.1 | kN".
        if (!line.empty() && line[0] == "V'" && LineHolds(line, "( q")) {
            std::size_t k = i + 1;
            while (k < lines.size() && (lines[k].empty() || lines[k][0] != "=")) ++k;
            ASSERT_LT(k + 1, lines.size());
            const std::vector<double> v = ValuesIn(lines[k]), result = ValuesIn(lines[k + 1]);
            ASSERT_EQ(v.size(), 4u);
            ASSERT_FALSE(result.empty());
            EXPECT_TRUE(GivesToItsDigit(result[0], (v[0] + v[1]) / 2.0 * v[2] * v[3], force, "V' = (q + q')/2·Bs·L"));
            ++seen["V'"];
        }
        // "B' | = | B - 2･e | = | 8.000 | - 2 | 0.024 | = | 7.952 | m" (Be at H14), and L'.
        if (LineHas(line, "B - 2･e") || LineHas(line, "L - 2･e")) {
            const std::vector<double> v = ValuesIn(line);
            ASSERT_EQ(v.size(), 3u) << Joined(line);
            EXPECT_TRUE(GivesToItsDigit(v[2], v[0] - 2.0 * v[1], length, "the effective width B - 2e"));
            ++seen["B'"];
        }
        // "2 | A' | = | B'･L' | = | 7.952 | 5.940 | = | 47.2349 | m".
        if (LineHolds(line, "･L") && (LineHas(line, "A'") || LineHas(line, "A"))) {
            // The unit's raised 2 stands last: the product is the value after the last "=".
            const auto last = std::find(line.rbegin(), line.rend(), "=");
            ASSERT_NE(last, line.rend()) << Joined(line);
            const PrintedLine before(line.begin(), last.base() - 1), after(last.base(), line.end());
            const std::vector<double> inputs = ValuesIn(before), result = ValuesIn(after);
            ASSERT_GE(inputs.size(), 2u) << Joined(line);
            ASSERT_FALSE(result.empty()) << Joined(line);
            const std::size_t n = inputs.size();
            EXPECT_TRUE(GivesToItsDigit(result[0], inputs[n - 2] * inputs[n - 1], 0.0006, "the effective area B'·L'")) << Joined(line);
            ++seen["A'"];
        }
        // "基礎底面におけるせん断抵抗力 H", then "= | 5.0 | 46.7637 | + | 6170.1 | 0.600 | = | 3935.9 | kN".
        if (LineHolds(line, "基礎底面におけるせん断抵抗力")) {
            std::size_t k = i + 1;
            while (k < lines.size() && (lines[k].empty() || lines[k][0] != "=")) ++k;
            ASSERT_LT(k, lines.size());
            const std::vector<double> v = ValuesIn(lines[k]);
            ASSERT_EQ(v.size(), 5u);
            EXPECT_TRUE(GivesToItsDigit(v[4], v[0] * v[1] + v[2] * v[3], force, "Hu = c·A' + V'·tanφ"));
            ++seen["Hu"];
        }
        // "H | 3935.9 | f | = | = | = | 37.700 | ＞ | 1.50 | ･･･ | OK" over "H | 104.4 | u".
        if (line.size() >= 7 && line[0] == "H" && line[2] == "f") {
            const std::vector<double> v = ValuesIn(line), below = ValuesIn(next);
            ASSERT_FALSE(below.empty());
            const bool infinite = LineHas(line, "∞");
            ASSERT_GE(v.size(), infinite ? 2u : 3u);
            const double n = v.back();
            if (infinite)
                EXPECT_LT(below[0], 1e-3 * v[0]) << "f printed ∞ beside the acting H " << below[0];
            else
                EXPECT_TRUE(GivesToItsDigit(v[1], v[0] / below[0], 0.0006, "f = Hu/H"));
            const bool safe = infinite || v[1] > n;
            EXPECT_TRUE(LineHas(line, safe ? "＞" : "＜")) << "the comparison sign of f against n " << n;
            EXPECT_EQ(line.back(), safe ? "OK" : "OUT") << "the sliding verdict against n " << n;
            if (GetParam() == Fixture::DirectSi4 && cases == 1 && !infinite) {
                EXPECT_DOUBLE_EQ(v[0], 3935.9) << "Hu by hand";
                EXPECT_DOUBLE_EQ(v[1], 37.7) << "f by hand";
                handWorked = true;
            }
            ++factors;
        }
        if (LineHolds(line, "3 ･ ( B / 2")) widthB = true;
        if (LineHolds(line, "3 ･ ( L / 2")) widthB = false;
        // "= | 3 | ( | 8.000 | / 2 - | 0.061 | ) | = | 11.817 | m | ＞ | B = | 8.000 | m".
        if (!line.empty() && line[0] == "=" && line.size() > 3 && line[1] == "3" && line[2] == "(") {
            const std::vector<double> v = ValuesIn(line);
            ASSERT_EQ(v.size(), 5u);
            EXPECT_TRUE(GivesToItsDigit(v[3], 3.0 * (v[1] / 2.0 - v[2]), length, "X = 3·(B/2 - e)"));
            ++seen["X"];
            // The overturning limit is B/n of the direction's own width (the "B / 2" form of X; the
            // across direction also prints the width of the step's direction, "L / 2").
            if (limit.n > 0.0 && widthB) EXPECT_TRUE(GivesToItsDigit(limit.printed, v[4] / limit.n, length, "the overturning limit B/n"));
            if (widthB) limit = Limit();
            const bool trapezoid = v[3] > v[4];
            EXPECT_TRUE(LineHolds(next, trapezoid ? "台形分布" : "三角形分布")) << "X " << v[3] << " against B " << v[4];
        }
        // Trapezoid: "V | 6･M | 7279.1 | 6 | 441.0 | q | = | + | = | +", "2 | 2 | L･B | L･B | 6.000 |
        // 8.000 | 6.000 | 8.000", "2 | 2 | = | 158.5 | kN/m | ≦ | Q | = | 600 | ...".
        if (line.size() >= 5 && line[0] == "V" && line[1] == "6･M") {
            const std::vector<double> v = ValuesIn(line), sizes = ValuesIn(next);
            ASSERT_EQ(v.size(), 3u) << Joined(line);
            ASSERT_GE(sizes.size(), 4u) << Joined(next);
            const std::size_t k = ResultLine(lines, i);
            ASSERT_NE(k, i) << "no reaction printed below " << Joined(line);
            // The width squared is the last printed: "L･B | L･B | 6.000 | 8.000" is L·B and L·B².
            const double L = sizes[sizes.size() - 2], B = sizes.back();
            const double sign = LineHas(line, "+") ? 1.0 : -1.0;
            const double q = v[0] / (L * B) + sign * v[2] * v[1] / (L * B * B);
            ExpectReaction(lines[k], q, sign > 0 ? "q = V/(L·B) + 6M/(L·B²)" : "q = V/(L·B) - 6M/(L·B²)");
            if (GetParam() == Fixture::DirectSi4 && cases == 1 && sign > 0 && reactions == 0)
                EXPECT_TRUE(LineHas(lines[k], "158.5")) << "qmax by hand: " << Joined(lines[k]);
            ++reactions;
        }
        // Triangle: "2･V | 2 | 833.18 | q | = | =", "L･X | 6.000 | 6.285 | max", "2 | 2 | = | 44.19 | ...".
        if (line.size() >= 3 && line[0] == "2･V") {
            const std::vector<double> v = ValuesIn(line), sizes = ValuesIn(next);
            ASSERT_EQ(v.size(), 2u) << Joined(line);
            ASSERT_EQ(sizes.size(), 2u) << Joined(next);
            const std::size_t k = ResultLine(lines, i);
            ASSERT_NE(k, i) << "no reaction printed below " << Joined(line);
            ExpectReaction(lines[k], 2.0 * v[1] / (sizes[0] * sizes[1]), "q = 2V/(L·X)");
            ++reactions;
        }
        // "= | 1/ 3.0 | 103658.5 = 34552.8 kN ≧ V = 7279.1 kN ･･･ OK": Qa = 1/n·A'·qd against V.
        if (!line.empty() && line[0] == "=" && LineHolds(line, "1/ ")) {
            const std::vector<double> v = NumbersIn(line);
            ASSERT_EQ(v.size(), 5u);
            EXPECT_TRUE(GivesToItsDigit(v[3], v[2] / v[1], force, "Qa = 1/n·A'·qd"));
            ++seen["Qa"];
            const bool carries = v[3] >= v[4];
            EXPECT_TRUE(LineHolds(line, carries ? "≧ V" : "＜ V")) << "Qa " << v[3] << " against V " << v[4];
        }
    }
    EXPECT_EQ(cases, 10) << "five cases in each direction";
    EXPECT_GE(eccentricities, 3 * cases) << "e = M/V of overturning, B' and L' in every case";
    EXPECT_EQ(factors, cases) << "a sliding safety factor in every case";
    EXPECT_GE(reactions, cases) << "a ground reaction in every case";
    for (const char* symbol : {"ω", "Bs", "V'", "B'", "A'", "Hu", "X"}) EXPECT_GT(seen[symbol], 0) << symbol << " not worked";
    if (GetParam() == Fixture::DirectSi4) EXPECT_GT(seen["Qa"], 0) << "Qa not worked";
    if (GetParam() == Fixture::DirectSi4) EXPECT_TRUE(handWorked) << "the hand-worked case not printed";
}

INSTANTIATE_TEST_SUITE_P(DirectFoundations, StabilityWriteUp, testing::Values(Fixture::DirectSi4, Fixture::DirectGravity2),
                         [](const testing::TestParamInfo<Fixture>& info) { return std::string(report_fixtures::FixtureName(info.param)); });

}  // namespace
}  // namespace report_test
