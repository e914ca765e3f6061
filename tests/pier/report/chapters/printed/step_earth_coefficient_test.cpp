// Chapter 2, "段差背面土圧による作用力": every case block's earth-pressure coefficient is the one its
// printed angles give, as the legend of its side (主働 or 受働) states the formulas (each to its last
// digit):
//   active, ordinary (kh 0, θo 0)  Coulomb:
//     KA = cos²(φ-θ) / { cos²θ·cos(θ+δ)·[1 + √( sin(φ+δ)·sin(φ-α) / (cos(θ+δ)·cos(θ-α)) )]² }
//   seismic, with a0, a1 printed in the side's legend (別条件で計算, the trial wedges at φpeak and
//   φres; on the passive side "主働土圧係数を用いる"):  K = a0 + a1·kh
//   active, seismic otherwise, Mononobe–Okabe with θo = tan⁻¹ kh:
//     KEA = cos²(φ-θo-θ) / { cosθo·cos²θ·cos(θ+θo+δ)·[1 + √( sin(φ+δ)·sin(φ-α-θo) / (cos(θ+θo+δ)·cos(θ-α)) )]² }
//   passive (ordinary with θo 0, seismic with θo = tan⁻¹ kh):
//     KP = cos²(φ+θ-θo) / { cosθo·cos²θ·cos(θ+δ-θo)·[1 - √( sin(φ-δ)·sin(φ+α-θo) / (cos(θ+δ-θo)·cos(θ-α)) )]² }
// with φ, α and the wall's θ from the side's legend and δ, kh, θo from the block. Each block labels
// its coefficient by its side: "Ｋa" on the active blocks, "Ｋp" on the passive ones. A pier whose
// pressures are entered (pile_gravity_ed4) prints no coefficient.
// No saved fixture pushes its footing into the step's soil; the passive blocks are those of the two
// direct piers built afresh and made over with cases that do (passive_step_pier.h).
// By hand: direct_si_ed4, ordinary (φ 30, δ 20, θ = α = 0): sin 50·sin 30 / cos 20 = 0.4076, √ = 0.6384,
// KA = 0.75 / (cos 20·1.6384²) = 0.75 / 2.5225 = 0.297; seismic KEA = 0.22 + 0.81·0.20 = 0.382.
// direct_gravity_ed2, seismic (δ 0, kh 0.20, θo = tan⁻¹ 0.20 = 11.31°): cos² 18.69 = 0.8971,
// sin 30·sin 18.69 / cos 11.31 = 0.1634, √ = 0.4042, KEA = 0.8971 / (0.9806·0.9806·1.4042²) = 0.473.
// Passive, direct_si_ed4 ordinary (φ 30, δ −10 entered): sin 40·sin 30 / cos(−10) = 0.32635, √ =
// 0.57127, KP = 0.75 / (cos 10·0.42873²) = 0.75 / 0.18102 = 4.143.

#include "passive_step_pier.h"

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace report_test {
namespace step_earth_coefficients {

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

// The passive coefficient (θo 0 in the ordinary state).
double Passive(double phi, double delta, double theta, double alpha, double thetaO) {
    const double root = std::sqrt(std::sin(Radians(phi - delta)) * std::sin(Radians(phi + alpha - thetaO)) /
                                  (std::cos(Radians(theta + delta - thetaO)) * std::cos(Radians(theta - alpha))));
    return std::pow(std::cos(Radians(phi + theta - thetaO)), 2) /
           (std::cos(Radians(thetaO)) * std::pow(std::cos(Radians(theta)), 2) * std::cos(Radians(theta + delta - thetaO)) *
            std::pow(1.0 - root, 2));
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

bool Near(double printed, double expected) { return std::fabs(printed - expected) <= 0.006 * std::fabs(expected) + 0.0006; }

// What a side's legend prints of the soil: φ, α, the wall's θ, and a0, a1 where they give the
// seismic coefficient.
struct Legend {
    double phi = std::nan(""), alpha = 0.0, wall = 0.0, a0 = std::nan(""), a1 = std::nan("");
};

// One case block: its side, δ, kh, θo and the coefficient with its label's subscript.
struct Block {
    std::string name;
    int side = 0;
    double delta = std::nan(""), kh = std::nan(""), thetaO = std::nan(""), k = std::nan("");
    std::string label;  // the coefficient's symbol and its subscript ("Ｋ a"), as printed
};

struct Worked {
    double expected = 0.0;
    std::string formula;
};

// The coefficient the block's printed angles give by the formula its side's legend states.
Worked Expected(const Block& block, const Legend& legend) {
    const bool seismic = block.kh != 0.0;
    if (seismic && !std::isnan(legend.a0) && !std::isnan(legend.a1)) return {legend.a0 + legend.a1 * block.kh, "a0 + a1·kh"};
    if (block.side == 1)
        return {Passive(legend.phi, block.delta, legend.wall, legend.alpha, seismic ? block.thetaO : 0.0),
                seismic ? "Mononobe–Okabe's KEP" : "Coulomb's KP"};
    if (!seismic) return {Coulomb(legend.phi, block.delta, legend.wall, legend.alpha), "Coulomb's KA"};
    return {MononobeOkabe(legend.phi, block.delta, legend.wall, legend.alpha, block.thetaO), "Mononobe–Okabe's KEA"};
}

// What a printed passive coefficient that is not the passive formula's is: the active formula's
// value, or the passive one with δ of the other sign.
std::string PassiveFault(const Block& block, const Legend& legend) {
    const double thetaO = block.kh != 0.0 ? block.thetaO : 0.0;
    const double active = block.kh != 0.0 ? MononobeOkabe(legend.phi, block.delta, legend.wall, legend.alpha, thetaO)
                                          : Coulomb(legend.phi, block.delta, legend.wall, legend.alpha);
    if (Near(block.k, active)) return "the passive block prints the active formula's coefficient";
    if (Near(block.k, Passive(legend.phi, -block.delta, legend.wall, legend.alpha, thetaO)))
        return "the passive coefficient took δ with the other sign than the block prints";
    return "the passive coefficient is neither the passive formula's nor a known fault's";
}

struct CoefficientCase {
    Fixture fixture;
    bool passive;  // made over with the case pushing toward the step (passive_step_pier.h)
    const char* name;
};

void PrintTo(const CoefficientCase& c, std::ostream* os) { *os << c.name; }

class StepEarthCoefficients : public testing::TestWithParam<CoefficientCase> {
protected:
    void SetUp() override {
        if (!GetParam().passive) {
            bench.Open(GetParam().fixture);
            return;
        }
        // Built afresh, so that its coefficients are worked by the calculation under test (a saved
        // document keeps those it was saved with).
        report_fixtures::Build(GetParam().fixture, bench.document);
        MakePassiveStepVariant(GetParam().fixture, bench.document);
        bench.StartRun();
    }
    ReportBench bench;
};

TEST_P(StepEarthCoefficients, EachBlocksCoefficientIsTheOneItsPrintedAnglesGive) {
    const Fixture fixture = GetParam().fixture;
    const bool saved = !GetParam().passive;
    PrintedChapter printed(bench.document, 2);
    ASSERT_GT(printed.Pages(), 0);
    const int start = printed.FindContaining("段差背面土圧による作用力");
    ASSERT_GE(start, 0) << "no step earth pressure printed";
    std::array<Legend, 2> legends;
    int legendSide = 0;
    Block block;
    std::array<int, 2> worked{};
    int handWorked = 0;  // blocks worked by hand above
    const auto check = [&] {
        if (block.name.empty() || std::isnan(block.k)) return;
        SCOPED_TRACE(block.name);
        const Legend& legend = legends[static_cast<std::size_t>(block.side)];
        ASSERT_FALSE(std::isnan(legend.phi) && std::isnan(legend.a0)) << "φ not printed in the side's legend";
        ASSERT_FALSE(std::isnan(block.delta) || std::isnan(block.kh) || std::isnan(block.thetaO)) << "δ, kh or θo not printed";
        EXPECT_NEAR(block.thetaO, std::atan(block.kh) * 180.0 / M_PI, 0.006) << "θo is not tan⁻¹ kh = tan⁻¹ " << block.kh;
        EXPECT_EQ(block.label, block.side == 0 ? "Ｋ a" : "Ｋ p") << "the block labels another side's coefficient";
        const Worked w = Expected(block, legend);
        EXPECT_TRUE(Near(block.k, w.expected))
            << (block.side == 1 && w.formula != "a0 + a1·kh" ? PassiveFault(block, legend) + ": " : std::string())
            << "the printed K " << block.k << " is not " << w.formula << " " << w.expected << " of φ " << legend.phi
            << ", δ " << block.delta << ", kh " << block.kh << ", θo " << block.thetaO << ", α " << legend.alpha
            << ", θ " << legend.wall;
        const bool ordinary = block.kh == 0.0;
        if (fixture == Fixture::DirectSi4 && block.side == 0) {
            EXPECT_DOUBLE_EQ(block.k, ordinary ? 0.297 : 0.382) << "KA, KEA by hand";
            ++handWorked;
        }
        if (fixture == Fixture::DirectGravity2 && block.side == 0 && !ordinary) {
            EXPECT_DOUBLE_EQ(block.k, 0.473) << "KEA by hand";
            ++handWorked;
        }
        if (fixture == Fixture::DirectSi4 && block.side == 1 && ordinary) {
            EXPECT_DOUBLE_EQ(block.k, 4.143) << "KP by hand";
            ++handWorked;
        }
        ++worked[static_cast<std::size_t>(block.side)];
    };
    const std::vector<TextLine> lines = printed.BaseLines();
    bool inStep = false;
    bool subscriptNext = false;  // the coefficient's subscript stands on a line of its own below it
    for (const TextLine& line : lines) {
        if (line.empty()) continue;
        if (subscriptNext) {
            subscriptNext = false;
            if (line.size() == 1) {
                block.label += " " + line[0];
                continue;
            }
        }
        if (LineHolds(line, "段差背面土圧による作用力")) inStep = true;
        if (!inStep) continue;
        if (line[0].rfind("■", 0) == 0) {
            check();
            block = Block();
            if (line[0].find("土圧") != std::string::npos && line[0].find("合計") == std::string::npos) {
                block.name = line[0];
                block.side = line[0].find("受働") != std::string::npos ? 1 : 0;
            }
            continue;
        }
        if (block.name.empty()) {
            // A legend names its side's coefficient ("@RD[Ｋ][P] : 受働土圧係数"), then its soil table:
            // "φ | : | 裏込め土のせん断抵抗角 | 30.00 | 度" and the like.
            if (LineHas(line, "主働土圧係数")) legendSide = 0;
            if (LineHas(line, "受働土圧係数")) legendSide = 1;
            Legend& legend = legends[static_cast<std::size_t>(legendSide)];
            if (LineHas(line, "裏込め土のせん断抵抗角")) legend.phi = ValueOf(line);
            if (LineHas(line, "地表面と水平面のなす角")) legend.alpha = ValueOf(line);
            if (LineHas(line, "壁背面と鉛直面とのなす角") && !std::isnan(ValueOf(line))) legend.wall = ValueOf(line);
            if (LineHas(line, "地震時主働土圧係数を求めるための係数")) (std::isnan(legend.a0) ? legend.a0 : legend.a1) = ValueOf(line);
            continue;
        }
        if (LineHas(line, "δ") && LineHas(line, "=")) block.delta = ValueOf(line);
        if (LineHas(line, "水平震度")) block.kh = ValueOf(line);
        if (line[0] == "θ" && LineHas(line, "=")) block.thetaO = ValueOf(line);
        if (LineHas(line, "土圧係数")) {
            block.k = ValueOf(line);
            block.label.clear();
            for (std::size_t i = 1; i < line.size() && line[i] != "="; ++i) block.label += (i > 1 ? " " : "") + line[i];
            subscriptNext = true;
        }
    }
    check();
    if (fixture == Fixture::PileGravity4) {
        EXPECT_EQ(worked[0] + worked[1], 0) << "a coefficient printed beside entered pressures";
        return;
    }
    EXPECT_GE(worked[0], 2) << "an ordinary and a seismic active block";
    if (saved) EXPECT_EQ(worked[1], 0) << "a saved fixture printed a passive block";
    if (!saved) EXPECT_GE(worked[1], 1) << "the case pushing toward the step printed no passive block";
    if (fixture == Fixture::DirectSi4 || fixture == Fixture::DirectGravity2) EXPECT_GE(handWorked, 1) << "the hand-worked blocks not printed";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StepEarthCoefficients,
                         testing::Values(CoefficientCase{Fixture::DirectSi4, false, "direct_si_ed4"},
                                         CoefficientCase{Fixture::DirectGravity2, false, "direct_gravity_ed2"},
                                         CoefficientCase{Fixture::PileSi4, false, "pile_si_ed4"},
                                         CoefficientCase{Fixture::PileGravity4, false, "pile_gravity_ed4"},
                                         CoefficientCase{Fixture::DirectSi4, true, "direct_si_ed4_PushedIntoTheStep"},
                                         CoefficientCase{Fixture::DirectGravity2, true, "direct_gravity_ed2_PushedIntoTheStep"}),
                         [](const testing::TestParamInfo<CoefficientCase>& info) { return std::string(info.param.name); });

}  // namespace step_earth_coefficients
}  // namespace report_test
