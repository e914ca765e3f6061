// The level-2 lists of the column (chapter 5, "照査結果一覧表") and the cap beam's level-2 bending
// tables (chapter 3), as an engineer checks them by hand from what they print (each figure to its last
// digit):
//   column   khc·W = khc × W (khe before H8);  Ky = Py0/(δy0 - δ0) from H8, Py/(δy - δ0) before it
//            (δ0 0 where it is not printed);  "判定 (Pc ≦ Pu)" and "判定 (khc·W ≦ Pa)" follow their
//            printed values
//   cap beam φu = εc/x (the strain compatibility at the compression edge)
// By hand: direct_si_ed4, bridge axis, type I: khc·W = 0.40·5945.6 = 2378.2 kN; Ky = 1154.3/((29.30 -
// 0.56)/1000) = 40163 ≈ 40168.376 kN/m (the printed displacements' rounding, ±0.01 mm of 28.74, is ±14);
// khc·W 2378.2 > Pa 1331.4: OUT. direct_gravity_ed2: Ky = 143.87/0.02037 = 7062.8 tf/m ≈ 7061.371 (δy's
// rounding ±0.000005 m is ±1.7). The cap beam of direct_si_ed4: φu =
// 0.0035/0.1378 = 0.02540 1/m (printed 2.54070e-002).

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include "common/model/globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace report_test {
namespace {

using report_fixtures::Fixture;
using ListLine = std::vector<std::string>;

// The numbers a list's line prints, left to right (one for each earthquake type); the verdicts ("-"
// for one not made) when `verdicts`.
std::vector<std::string> Cells(const ListLine& line, bool verdicts) {
    std::vector<std::string> out;
    for (const std::string& t : line)
        if (verdicts ? (t == "OK" || t == "OUT" || t == "-") : IsNumber(t)) out.push_back(t);
    return out;
}

bool Near(double printed, double expected) { return std::fabs(printed - expected) <= 0.006 * std::fabs(expected) + 0.006; }

class Level2Lists : public testing::TestWithParam<Fixture> {
protected:
    void SetUp() override { bench.Open(GetParam()); }
    ReportBench bench;
};

TEST_P(Level2Lists, TheColumnsListsGiveTheirSeismicForceStiffnessAndVerdictsFromTheirPrintedValues) {
    PrintedChapter printed(bench.document, 5);
    ASSERT_GT(printed.Pages(), 0);
    const std::vector<ListLine> lines = printed.BaseLines();
    int lists = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!LineHas(lines[i], "■保有水平耐力に対する照査")) continue;
        ++lists;
        SCOPED_TRACE("list " + std::to_string(lists));
        // The list's rows by their caption (the first row of a caption counts: "ひびわれ水平耐力"
        // stands in both tables with the same values), to the stiffness at its end.
        std::map<std::string, std::vector<std::string>> values, verdicts;
        bool displacementsInMm = false;
        std::vector<std::string> modes;  // 破壊形態 of each type
        const char* captions[] = {"設計水平震度", "等価水平震度", "等価重量", "地震時保有水平耐力", "終局水平耐力", "ひびわれ水平耐力",
                                  "初降伏水平耐力", "降伏水平耐力", "初期変位", "初降伏変位", "降伏変位", "降伏剛性"};
        std::size_t k = i + 1;
        for (; k < lines.size(); ++k) {
            const ListLine& line = lines[k];
            if (line.size() >= 2 && line[0] == "ｋ" && line[1] == "･Ｗ") values.emplace("khcW", Cells(line, false));
            for (const char* caption : captions)
                if (LineHas(line, caption) && !Cells(line, false).empty()) values.emplace(caption, Cells(line, false));
            if (LineHas(line, "降伏変位") && LineHas(line, "mm")) displacementsInMm = true;
            if (!line.empty() && line[0] == "破壊形態") modes.assign(line.begin() + 1, line.end());
            if (!line.empty() && line[0] == "判定 (Ｐ") verdicts.emplace("Pc≦Pu", Cells(line, true));
            if (!line.empty() && line[0] == "判定 (ｋ") verdicts.emplace("khcW≦Pa", Cells(line, true));
            if (LineHas(line, "降伏剛性") && !Cells(line, false).empty()) break;
        }
        i = k;
        const auto& khc = values.count("設計水平震度") ? values["設計水平震度"] : values["等価水平震度"];
        const auto& w = values["等価重量"];
        const auto& khcW = values["khcW"];
        ASSERT_FALSE(khc.empty() || w.empty() || khcW.empty()) << "khc, W or khc·W not printed";
        const std::size_t types = khcW.size();
        ASSERT_TRUE(khc.size() == types && w.size() == types) << "khc, W and khc·W print different numbers of types";
        for (std::size_t t = 0; t < types; ++t) {
            SCOPED_TRACE("type " + std::to_string(t + 1));
            const double force = std::atof(khcW[t].c_str()), coefficient = std::atof(khc[t].c_str()), weight = std::atof(w[t].c_str());
            EXPECT_TRUE(Near(force, coefficient * weight)) << "khc·W " << force << " is not " << coefficient << " × " << weight;
            // Pa, Pu, Pc and the verdicts.
            const double pa = std::atof(values["地震時保有水平耐力"].at(t).c_str()), pu = std::atof(values["終局水平耐力"].at(t).c_str());
            ASSERT_GT(verdicts["khcW≦Pa"].size(), t);
            ASSERT_GT(verdicts["Pc≦Pu"].size(), t);
            EXPECT_EQ(verdicts["khcW≦Pa"][t], force <= pa ? "OK" : "OUT") << "khc·W " << force << " against Pa " << pa;
            // Pc is compared with Pu from H8 on, for the bending failure; elsewhere the comparison is
            // not made (before H8 the list prints no Pc; the table of the states does): "-".
            if (IsNewerEdition() && modes.size() > t && modes[t].find("曲げ破壊") != std::string::npos) {
                const double pc = std::atof(values["ひびわれ水平耐力"].at(t).c_str());
                EXPECT_EQ(verdicts["Pc≦Pu"][t], pc < pu ? "OK" : "OUT") << "Pc " << pc << " against Pu " << pu;
            } else {
                EXPECT_EQ(verdicts["Pc≦Pu"][t], "-") << "a Pc ≦ Pu verdict printed where the older edition makes no such check";
            }
            // Ky from the first-yield point (from H8) or the yield point, over the displacement past
            // the initial one.
            const bool firstYield = values.count("初降伏水平耐力") != 0;
            const double p = std::atof(values[firstYield ? "初降伏水平耐力" : "降伏水平耐力"].at(t).c_str());
            const double dy = std::atof(values[firstYield ? "初降伏変位" : "降伏変位"].at(t).c_str());
            const double d0 = values.count("初期変位") ? std::atof(values["初期変位"].at(t).c_str()) : 0.0;
            const double metres = displacementsInMm ? 0.001 : 1.0;
            const double ky = std::atof(values["降伏剛性"].at(t).c_str());
            const double expected = p / ((dy - d0) * metres);
            EXPECT_NEAR(ky, expected, 0.003 * expected) << "Ky is not " << (firstYield ? "Py0/(δy0 - δ0)" : "Py/(δy - δ0)") << " = " << p
                                                       << "/(" << dy << " - " << d0 << ")";
            if (GetParam() == Fixture::DirectSi4 && lists == 1 && t == 0) {
                EXPECT_DOUBLE_EQ(force, 2378.2) << "khc·W by hand";
                EXPECT_NEAR(ky, 40163.0, 15.0) << "Ky by hand";
            }
            if (GetParam() == Fixture::DirectGravity2 && lists == 1 && t == 0) EXPECT_NEAR(ky, 7062.8, 2.0) << "Ky by hand";
        }
    }
    EXPECT_EQ(lists, 4) << "a list for each direction and side of the inertia force";
}

TEST_P(Level2Lists, TheCapBeamsLevel2BendingTablesPrintTheCurvatureOfTheirStrainAndNeutralAxis) {
    PrintedChapter printed(bench.document, 3);
    ASSERT_GT(printed.Pages(), 0);
    const std::vector<ListLine> lines = printed.BaseLines();
    int worked = 0;
    std::vector<std::string> x, strain;
    double perMetre = 1000.0;  // x in mm (SI) or cm
    for (const ListLine& line : lines) {
        if (LineHas(line, "中立軸位置")) {
            x = Cells(line, false);
            perMetre = LineHas(line, "cm") ? 100.0 : 1000.0;
        }
        // "圧縮端のひずみ | ε | - | 3.50000e-003": the strain in its own format.
        if (LineHas(line, "圧縮端のひずみ")) {
            strain.clear();
            for (std::size_t k = 1; k < line.size(); ++k)
                if (line[k].find("e-") != std::string::npos) strain.push_back(line[k]);
        }
        if (!LineHas(line, "曲率")) continue;
        std::vector<std::string> phi;
        for (const std::string& t : line)
            if (t.find("e-") != std::string::npos) phi.push_back(t);
        ASSERT_TRUE(x.size() == phi.size() && strain.size() == phi.size()) << "x, εc and φ print different numbers of cases";
        for (std::size_t c = 0; c < phi.size(); ++c) {
            const double depth = std::atof(x[c].c_str()) / perMetre;
            const double eps = std::atof(strain[c].c_str()), curvature = std::atof(phi[c].c_str());
            EXPECT_NEAR(curvature, eps / depth, 0.003 * curvature) << "case " << c + 1 << ": φu " << curvature << " is not εc/x = " << eps
                                                                 << "/" << depth << " m";
            if (GetParam() == Fixture::DirectSi4 && worked == 0) EXPECT_NEAR(curvature, 0.0035 / 0.1378, 2e-5) << "φu by hand";
            ++worked;
        }
        x.clear();
        strain.clear();
    }
    EXPECT_GT(worked, 0) << "no level-2 bending table printed";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Level2Lists, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) { return std::string(report_fixtures::FixtureName(info.param)); });

}  // namespace
}  // namespace report_test
