// The column's cracking and ultimate capacities with the eccentric moment (chapter 5, "破壊形態の
// 判定"): each line "Ｐ_E = Ｐ − Ｍ0/ｈ = P − M0/h = P_E" prints the terms its capacity was taken from,
// read against the block's own tables: M0 is the "Ｍ0i" of the initial-displacement table at the
// governing point, P is that point's M/y in the cracking (ultimate) table, h its y, and P_E the table's
// "Ｐc" ("Ｐu") there; and the line's own arithmetic holds.
// By hand, direct_si_ed4, bridge axis, inertia to the start side, type I: M0 = Me + the dead-load
// moment at the base = 250.0 + 480.0 = 730.0 kN･m (type II: 500.0 + 480.0 = 980.0); at the base
// (y = 9.800 m) PcE = (Mc − M0)/h = Mc/h − 730.0/9.800 = Mc/h − 74.5 kN, and likewise PuE.

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace eccentric_capacity_test {

using namespace report_test;
using report_fixtures::Fixture;
using Line = std::vector<std::string>;

std::vector<std::string> Numbers(const Line& line) {
    std::vector<std::string> out;
    for (const std::string& t : line)
        if (IsNumber(t)) out.push_back(t);
    return out;
}

double Value(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

bool StartsWith(const Line& line, const std::string& text) { return !line.empty() && line[0].rfind(text, 0) == 0; }

// A point table's rows by the point's y: the row's numbers (No., y, ...).
using PointTable = std::map<std::string, std::vector<std::string>>;

// The rows of the point table that starts after line `from`, to the next numbered heading.
PointTable ReadPointTable(const std::vector<Line>& lines, std::size_t from) {
    PointTable rows;
    for (std::size_t k = from + 1; k < lines.size(); ++k) {
        const Line& line = lines[k];
        if (!line.empty() && line[0].find(")") != std::string::npos && !IsNumber(line[0])) break;
        if (line.size() >= 4 && IsNumber(line[0]) && line[0].find('.') == std::string::npos && IsNumber(line[1]))
            rows[line[1]] = line;
    }
    return rows;
}

struct Block {
    std::string name;
    PointTable cracking, ultimate, initial;
    // The capacity lines: the numbers of the line (M0, P, P_E) and of the line below it (h).
    std::vector<std::string> crackingLine, crackingBelow, ultimateLine, ultimateBelow;
};

std::vector<Block> ReadBlocks(const PrintedChapter& printed) {
    const std::vector<Line> lines = printed.BaseLines();
    std::vector<Block> blocks;
    std::string heading;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (LineHolds(line, "慣性力方向 [")) heading = line[0];
        if (LineHolds(line, "地震動") && LineHolds(line, "ﾀｲﾌﾟ")) heading = heading.substr(0, heading.find(" / ")) + " / " + line[0];
        if (StartsWith(line, "1)各計算位置の断面性能")) blocks.push_back({heading, {}, {}, {}, {}, {}, {}, {}});
        if (blocks.empty()) continue;
        Block& b = blocks.back();
        if (StartsWith(line, "2)ひびわれ時の曲げモーメント")) b.cracking = ReadPointTable(lines, i);
        if (StartsWith(line, "4)終局時の曲げモーメント")) b.ultimate = ReadPointTable(lines, i);
        if (StartsWith(line, "5)初期変位の計算")) b.initial = ReadPointTable(lines, i);
        if (i + 2 < lines.size() && line.size() == 1 && (line[0] == "ひびわれ水平耐力" || line[0] == "終局水平耐力") &&
            LineHolds(lines[i + 1], "=")) {
            const bool cracking = line[0] == "ひびわれ水平耐力";
            (cracking ? b.crackingLine : b.ultimateLine) = Numbers(lines[i + 1]);
            (cracking ? b.crackingBelow : b.ultimateBelow) = Numbers(lines[i + 2]);
        }
    }
    return blocks;
}

// One capacity line against its tables: `table` the cracking or ultimate table (M at column 5 of
// the cracking table's row: No., y, N, M, φ, P; the ultimate's: No., y, N, X, ε, M, φ, P).
void ExpectLineFollowsItsTables(const Block& b, const std::vector<std::string>& line, const std::vector<std::string>& below,
                                const PointTable& table, std::size_t momentColumn, const char* what) {
    SCOPED_TRACE(b.name + ", " + what);
    ASSERT_EQ(line.size(), 3u) << "the line prints M0, P and P_E";
    ASSERT_GE(below.size(), 1u) << "the fraction's denominator h";
    const double m0 = Value(line[0]), pe = Value(line[2]), h = Value(below[0]);
    // The point the capacity was taken at: the table's row whose P equals P_E.
    const std::vector<std::string>* governing = nullptr;
    for (const auto& [y, row] : table)
        if (ShowsValue(row.back(), pe) && std::fabs(Value(y) - h) < 0.0005) governing = &row;
    ASSERT_NE(governing, nullptr) << "no row of the table at y = " << h << " gives the printed P_E " << pe;
    const double M = Value((*governing)[momentColumn]);
    // Within the rounding of P and of the table's M.
    EXPECT_NEAR(Value(line[1]), M / h, 0.05 + 0.05 / h + 1e-6)
        << "P " << line[1] << " is not the table's M/y = " << M << " / " << h << " = " << M / h;
    const auto initial = b.initial.find((*governing)[1]);
    ASSERT_NE(initial, b.initial.end()) << "the initial-displacement table has no row at y = " << h;
    const double tableM0 = Value(initial->second[3]);
    EXPECT_NEAR(m0, std::fabs(tableM0), 0.05) << "M0 " << m0 << " is not the eccentric moment the table gives there, " << tableM0;
    EXPECT_NEAR(Value(line[1]) - (tableM0 >= 0.0 ? 1.0 : -1.0) * m0 / h, pe, 0.1) << "P − M0/h does not give the printed P_E";
}

class EccentricCapacityLines : public testing::TestWithParam<Fixture> {
protected:
    void SetUp() override { bench.Open(GetParam()); }
    ReportBench bench;
};

TEST_P(EccentricCapacityLines, PrintTheEccentricMomentAndTheCapacityTheirTablesGive) {
    PrintedChapter printed(bench.document, 5);
    ASSERT_GT(printed.Pages(), 0);
    int lines = 0;
    for (const Block& b : ReadBlocks(printed)) {
        // A block without the eccentric moment prints "Ｐc = P" alone.
        if (b.crackingLine.size() > 1) {
            ++lines;
            ExpectLineFollowsItsTables(b, b.crackingLine, b.crackingBelow, b.cracking, 3, "cracking");
        }
        if (b.ultimateLine.size() > 1) {
            ++lines;
            ExpectLineFollowsItsTables(b, b.ultimateLine, b.ultimateBelow, b.ultimate, 5, "ultimate");
        }
    }
    EXPECT_GT(lines, 0) << "no capacity line with the eccentric moment was printed";
}

INSTANTIATE_TEST_SUITE_P(EccentricPiers, EccentricCapacityLines, testing::Values(Fixture::DirectSi4, Fixture::PileSi4));

// The first block of direct_si_ed4 worked by hand (above): M0 = 250.0 + 480.0 = 730.0 where the
// entered Me is 250.0; at the base the tables give Mc 6026.4 and Mu 13777.9 kN･m: PcE = (6026.4 −
// 730.0)/9.8 = 540.4 and PuE = (13777.9 − 730.0)/9.8 = 1331.4 (the capacities judged), Pc = 614.9, Pu =
// 1405.9.
TEST(EccentricCapacityLines, TakeTheDeadLoadsMomentWithTheEnteredMe) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    PrintedChapter printed(bench.document, 5);
    const std::vector<Block> blocks = ReadBlocks(printed);
    ASSERT_GE(blocks.size(), 1u);
    const Block& b = blocks[0];
    SCOPED_TRACE(b.name);
    ASSERT_EQ(b.crackingLine.size(), 3u);
    ASSERT_EQ(b.ultimateLine.size(), 3u);
    EXPECT_TRUE(ShowsValue(b.crackingLine[0], 730.0)) << "M0 " << b.crackingLine[0] << ", not Me + the dead load's moment";
    EXPECT_TRUE(ShowsValue(b.ultimateLine[0], 730.0)) << "M0 " << b.ultimateLine[0] << ", not Me + the dead load's moment";
    EXPECT_TRUE(ShowsValue(b.crackingBelow[0], 9.8)) << "h";
    EXPECT_TRUE(ShowsValue(b.crackingLine[1], 614.9)) << "Pc = Mc/h";
    EXPECT_TRUE(ShowsValue(b.ultimateLine[1], 1405.9)) << "Pu = Mu/h";
    EXPECT_TRUE(ShowsValue(b.crackingLine[2], 540.4)) << "PcE";
    EXPECT_TRUE(ShowsValue(b.ultimateLine[2], 1331.4)) << "PuE";
}

}  // namespace eccentric_capacity_test
