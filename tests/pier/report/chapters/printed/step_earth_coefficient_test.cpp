// Chapter 2, "段差背面土圧による作用力": every case block's earth-pressure coefficient is the one its
// printed angles give, as the legend above the blocks states the formulas (each to its last digit):
//   ordinary (kh 0, θo 0)  Coulomb:
//     KA = cos²(φ-θ) / { cos²θ·cos(θ+δ)·[1 + √( sin(φ+δ)·sin(φ-α) / (cos(θ+δ)·cos(θ-α)) )]² }
//   seismic, with a0, a1 printed (別条件で計算, the trial wedges at φpeak and φres):  KEA = a0 + a1·kh
//   seismic otherwise, Mononobe–Okabe with θo = tan⁻¹ kh:
//     KEA = cos²(φ-θo-θ) / { cosθo·cos²θ·cos(θ+θo+δ)·[1 + √( sin(φ+δ)·sin(φ-α-θo) / (cos(θ+θo+δ)·cos(θ-α)) )]² }
// with φ, α and the wall's θ from the legend and δ, kh, θo from the block. A pier whose pressures are
// entered (pile_gravity_ed4) prints no coefficient.
// By hand: direct_si_ed4, ordinary (φ 30, δ 20, θ = α = 0): sin 50·sin 30 / cos 20 = 0.4076, √ = 0.6384,
// KA = 0.75 / (cos 20·1.6384²) = 0.75 / 2.5225 = 0.297; seismic KEA = 0.22 + 0.81·0.20 = 0.382.
// direct_gravity_ed2, seismic (δ 0, kh 0.20, θo = tan⁻¹ 0.20 = 11.31°): cos² 18.69 = 0.8971,
// sin 30·sin 18.69 / cos 11.31 = 0.1634, √ = 0.4042, KEA = 0.8971 / (0.9806·0.9806·1.4042²) = 0.473.

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace report_test {
namespace {

using report_fixtures::Fixture;
using TextLine = std::vector<std::string>;

double Radians(double degrees) { return degrees * M_PI / 180.0; }

double Coulomb(double phi, double delta, double theta, double alpha) {
    const double root = std::sqrt(std::sin(Radians(phi + delta)) * std::sin(Radians(phi - alpha)) /
                                  (std::cos(Radians(theta + delta)) * std::cos(Radians(theta - alpha))));
    return std::pow(std::cos(Radians(phi - theta)), 2) /
           (std::pow(std::cos(Radians(theta)), 2) * std::cos(Radians(theta + delta)) * std::pow(1.0 + root, 2));
}

double MononobeOkabe(double phi, double delta, double theta, double alpha, double thetaO) {
    const double root = std::sqrt(std::sin(Radians(phi + delta)) * std::sin(Radians(phi - alpha - thetaO)) /
                                  (std::cos(Radians(theta + thetaO + delta)) * std::cos(Radians(theta - alpha))));
    return std::pow(std::cos(Radians(phi - thetaO - theta)), 2) /
           (std::cos(Radians(thetaO)) * std::pow(std::cos(Radians(theta)), 2) * std::cos(Radians(theta + thetaO + delta)) *
            std::pow(1.0 + root, 2));
}

// The number after the line's "=" (a block's row "δ | = | 20.00 | 度"), or the line's last number (a
// legend's row "φ | : | 裏込め土のせん断抵抗角 | 30.00 | 度"); NaN when it prints none.
double ValueOf(const TextLine& line) {
    const auto equals = std::find(line.begin(), line.end(), "=");
    if (equals != line.end())
        for (auto it = equals + 1; it != line.end(); ++it)
            if (IsNumber(*it)) return std::atof(it->c_str());
    for (auto it = line.rbegin(); it != line.rend(); ++it)
        if (IsNumber(*it)) return std::atof(it->c_str());
    return std::nan("");
}

class StepEarthCoefficients : public testing::TestWithParam<Fixture> {
protected:
    void SetUp() override { bench.Open(GetParam()); }
    ReportBench bench;
};

TEST_P(StepEarthCoefficients, EachBlocksCoefficientIsTheOneItsPrintedAnglesGive) {
    PrintedChapter printed(bench.document, 2);
    ASSERT_GT(printed.Pages(), 0);
    const int start = printed.FindContaining("段差背面土圧による作用力");
    ASSERT_GE(start, 0) << "no step earth pressure printed";
    // The legend's soil: φ, α, the wall's θ, and a0, a1 where the trial wedges give them.
    double phi = std::nan(""), alpha = 0.0, wall = 0.0, a0 = std::nan(""), a1 = std::nan("");
    struct Block {
        std::string name;
        double delta = std::nan(""), kh = std::nan(""), thetaO = std::nan(""), k = std::nan("");
    } block;
    int worked = 0;
    int handWorked = 0;  // blocks worked by hand above
    const auto check = [&] {
        if (block.name.empty() || std::isnan(block.k)) return;
        SCOPED_TRACE(block.name);
        ASSERT_FALSE(std::isnan(phi)) << "φ not printed in the legend";
        ASSERT_FALSE(std::isnan(block.delta) || std::isnan(block.kh) || std::isnan(block.thetaO)) << "δ, kh or θo not printed";
        EXPECT_NEAR(block.thetaO, std::atan(block.kh) * 180.0 / M_PI, 0.006) << "θo is not tan⁻¹ kh = tan⁻¹ " << block.kh;
        double expected = 0.0;
        std::string formula;
        if (block.kh == 0.0) {
            expected = Coulomb(phi, block.delta, wall, alpha);
            formula = "Coulomb's KA";
        } else if (!std::isnan(a0) && !std::isnan(a1)) {
            expected = a0 + a1 * block.kh;
            formula = "a0 + a1·kh";
        } else {
            expected = MononobeOkabe(phi, block.delta, wall, alpha, block.thetaO);
            formula = "Mononobe–Okabe's KEA";
        }
        EXPECT_NEAR(block.k, expected, 0.006 * expected + 0.0006)
            << "the printed K is not " << formula << " of φ " << phi << ", δ " << block.delta << ", kh " << block.kh
            << ", θo " << block.thetaO << ", α " << alpha << ", θ " << wall;
        if (GetParam() == Fixture::DirectSi4 && block.kh == 0.0) EXPECT_DOUBLE_EQ(block.k, 0.297) << "KA by hand";
        if (GetParam() == Fixture::DirectSi4 && block.kh > 0.0) EXPECT_DOUBLE_EQ(block.k, 0.382) << "KEA by hand";
        if (GetParam() == Fixture::DirectGravity2 && block.kh > 0.0) EXPECT_DOUBLE_EQ(block.k, 0.473) << "KEA by hand";
        if (GetParam() == Fixture::DirectSi4 || GetParam() == Fixture::DirectGravity2) ++handWorked;
        ++worked;
    };
    const std::vector<TextLine> lines = printed.BaseLines();
    bool inStep = false;
    for (const TextLine& line : lines) {
        if (line.empty()) continue;
        if (LineHolds(line, "段差背面土圧による作用力")) inStep = true;
        if (!inStep) continue;
        if (line[0].rfind("■", 0) == 0) {
            check();
            block = Block();
            if (line[0].find("土圧") != std::string::npos && line[0].find("合計") == std::string::npos) block.name = line[0];
            continue;
        }
        if (block.name.empty()) {
            // The legend's rows: "φ | : | 裏込め土のせん断抵抗角 | 30.00 | 度" and the like.
            if (LineHas(line, "裏込め土のせん断抵抗角")) phi = ValueOf(line);
            if (LineHas(line, "地表面と水平面のなす角")) alpha = ValueOf(line);
            if (LineHas(line, "壁背面と鉛直面とのなす角") && !std::isnan(ValueOf(line))) wall = ValueOf(line);
            if (LineHas(line, "地震時主働土圧係数を求めるための係数")) (std::isnan(a0) ? a0 : a1) = ValueOf(line);
            continue;
        }
        if (LineHas(line, "δ") && LineHas(line, "=")) block.delta = ValueOf(line);
        if (LineHas(line, "水平震度")) block.kh = ValueOf(line);
        if (line[0] == "θ" && LineHas(line, "=")) block.thetaO = ValueOf(line);
        if (LineHas(line, "土圧係数")) block.k = ValueOf(line);
    }
    check();
    if (GetParam() == Fixture::PileGravity4) {
        EXPECT_EQ(worked, 0) << "a coefficient printed beside entered pressures";
        return;
    }
    EXPECT_GE(worked, 2) << "an ordinary and a seismic block";
    if (GetParam() == Fixture::DirectSi4 || GetParam() == Fixture::DirectGravity2) EXPECT_GE(handWorked, 2) << "the hand-worked blocks not printed";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StepEarthCoefficients, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) { return std::string(report_fixtures::FixtureName(info.param)); });

}  // namespace
}  // namespace report_test
