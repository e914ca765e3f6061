// Chapter 3, the cap beam's sections and its level-2 bending (レベル２地震時に対する照査(水平方向)):
//   every section table's p is As/(B·d) of the H, B, d and As printed above it, and
//   every level-2 table's neutral axis X balances the printed As at the yield strength, T = As·fy,
//   against the concrete's compression C(X), and its Mu is C's moment about the bars, d − y.
// The concrete takes 0.85·σck down to the depth where the strain is 0.002 and the parabola
// 0.85·σck·(2t − t²), t = ε/0.002, below it, over the section's width at the depth: the horizontal
// section narrows from w to the top face's wt over hz (the compression edge). The tables print H, B
// (= w) and d but not wt and hz, so a reader cannot work C or Mu from the chapter alone: they are
// taken here from the section.
// By hand, direct_si_ed4 (σck 24, εcu 0.0035, fy 345 N/mm²; H 2500, w 2000, wt 1000, hz 250 mm, one
// layer D25 × 16 at 100 mm, e = s/(s + wt)·hz/2 = 1030.8/2030.8·125 = 63.4, d = 2500 − 163.4 =
// 2336.6 mm): T = 8107.2·345 = 2 796 984 N. The width is 1000 + 4y; with x0 = 3x/7, a = 4x/7 and
// k = 0.85·24 = 20.4: C = k·(1000·x0 + 2·x0²) + k·a·(⅔·(1000 + 4x) − (5/3)·a). At x = 137.78: x0 59.05,
// a 78.73, the constant block 1 346 863 N at 30.56 mm, the parabola 1 450 121 N at 89.66 mm, C = T.
// Mu = 1 346 863·(2336.55 − 30.56) + 1 450 121·(2336.55 − 89.66) = 6.3641·10⁹ N·mm = 6364.1 kN·m.
// p = 8107.2/(2000·2336.6) = 0.173 % (it printed 0.178 %: the ratio took e off d twice).

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include "common/model/globals.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/rc/section/rc_htrapezoid.h"
#include "pier/model/beam/beam_moment_root.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace report_test {
namespace cap_beam_level2_moment {

using report_fixtures::Fixture;
using TextLine = std::vector<std::string>;

// The numbers printed right of the line's text holding `label` (a unit's raised "2" stands apart).
std::vector<double> NumbersAfter(const TextLine& line, const std::string& label) {
    std::vector<double> numbers;
    bool after = false;
    for (const std::string& text : line) {
        if (after && IsNumber(text)) numbers.push_back(std::atof(text.c_str()));
        if (text.find(label) != std::string::npos) after = true;
    }
    return numbers;
}

// The compression of the concrete above the neutral axis at depth x, and its moment about the depth
// d: the stress law of the level-2 check over the width at each depth, in fine strips.
struct Compression {
    double force = 0.0;
    double moment = 0.0;
};

Compression ConcreteCompression(const CRcHTrapezoid& section, const CRcMember& member, double x, double d) {
    const double sigmaCk = member.m_material.m_dDesignStrength, epsCu = member.m_material.m_dUltimateStrain;
    const double hz = section.GetTaperHeight(), w = section.GetWidth(), wt = section.GetTopWidth();
    constexpr int kStrips = 20000;
    Compression c;
    for (int i = 0; i < kStrips; ++i) {
        const double y = (i + 0.5) * x / kStrips;
        const double t = (x - y) / x * epsCu / 0.002;
        const double stress = 0.85 * sigmaCk * (t >= 1.0 ? 1.0 : 2.0 * t - t * t);
        const double width = y < hz ? wt + y * (w - wt) / hz : w;
        const double force = stress * width * x / kStrips;
        c.force += force;
        c.moment += force * (d - y);
    }
    return c;
}

class CapBeamLevel2Moment : public testing::TestWithParam<Fixture> {
protected:
    void SetUp() override { bench.Open(GetParam()); }
    ReportBench bench;
};

TEST_P(CapBeamLevel2Moment, TheSectionsRatioAndTheUltimateMomentAreWhatTheirPrintedValuesGive) {
    PrintedChapter printed(bench.document, 3);
    ASSERT_GT(printed.Pages(), 0);
    const pier::CPierBeamInfo& beam = bench.document.GetModel().GetBeamInfo();
    const CRcMember& member = beam.m_member;
    const double fy = member.m_material.m_rebarAllow.GetValue(kSteelAllowYield);
    const double momentUnit = g_UnitSystem != 0 ? 1.0e6 : 1.0e5;  // N·mm per kN·m, kgf·cm per tf·m

    int side = -1, ratios = 0, moments = 0;
    bool level2 = false;
    double H = 0.0, B = 0.0, d = 0.0, p = 0.0;
    std::vector<double> mu, x;
    for (const TextLine& line : printed.BaseLines()) {
        if (line.empty()) continue;
        if (line.size() == 1 && LineHolds(line, "左側の梁")) side = 0;
        if (line.size() == 1 && LineHolds(line, "右側の梁")) side = 1;
        if (line.size() == 1 && LineHolds(line, "の設計")) level2 = false;
        if (line.size() == 1 && LineHolds(line, "レベル２地震時に対する照査")) level2 = true;
        const bool row = LineHas(line, "=");
        if (row && LineHas(line, "部材高")) H = NumbersAfter(line, "=").at(0);
        if (row && LineHas(line, "部材幅")) B = NumbersAfter(line, "=").at(0);
        if (row && LineHas(line, "有効高")) d = NumbersAfter(line, "=").at(0);
        if (row && LineHas(line, "鉄筋比")) p = NumbersAfter(line, "=").at(0);
        if (row && LineHas(line, "使用鉄筋量")) {
            const double As = NumbersAfter(line, "=").at(0);
            const double expected = As / (B * d) * 100.0;
            EXPECT_NEAR(p, expected, 0.0005 + 0.0002 * expected)
                << "the printed p " << p << " % is not As/(B·d) = " << As << "/(" << B << "·" << d << ")";
            if (GetParam() == Fixture::DirectSi4 && level2) EXPECT_DOUBLE_EQ(p, 0.173) << "p by hand";
            ++ratios;
        }
        if (!level2) continue;
        if (LineHas(line, "最大抵抗曲げﾓｰﾒﾝﾄ")) mu = NumbersAfter(line, "最大抵抗曲げﾓｰﾒﾝﾄ");
        if (LineHas(line, "中立軸位置")) x = NumbersAfter(line, "中立軸位置");
        if (row || !LineHas(line, "使用鉄筋量")) continue;
        // The level-2 table's last row of values: its bars, As of every case.
        const std::vector<double> As = NumbersAfter(line, "使用鉄筋量");
        SCOPED_TRACE(side == 0 ? "the left beam" : "the right beam");
        ASSERT_GE(side, 0);
        const pier::CPierBeamMomentRoot* root = beam.GetMomentRoot(side, 1);
        ASSERT_NE(root, nullptr);
        const auto* section = dynamic_cast<const CRcHTrapezoid*>(root->GetSection());
        ASSERT_NE(section, nullptr) << "the level-2 section is not the horizontal trapezoid";
        ASSERT_TRUE(mu.size() == As.size() && x.size() == As.size()) << "Mu, X and As print different numbers of cases";
        EXPECT_NEAR(B, section->GetWidth(), 0.006) << "B is not the section's width w";
        EXPECT_NEAR(H, section->GetHeight(), 0.006);
        for (std::size_t c = 0; c < As.size(); ++c) {
            SCOPED_TRACE("case " + std::to_string(c + 1));
            const double T = As[c] * fy;
            const Compression C = ConcreteCompression(*section, member, x[c], d);
            EXPECT_NEAR(C.force, T, 0.003 * T) << "the printed X " << x[c] << " does not balance the printed As " << As[c]
                                               << " at fy " << fy << ": C = " << C.force << ", T = " << T;
            EXPECT_NEAR(mu[c], C.moment / momentUnit, 0.003 * mu[c])
                << "the printed Mu is not the compression's moment about the bars at the printed d " << d;
            if (GetParam() == Fixture::DirectSi4 && side == 0 && c == 0) {
                EXPECT_DOUBLE_EQ(mu[c], 6364.1) << "Mu by hand";
                EXPECT_DOUBLE_EQ(x[c], 137.8) << "X by hand";
            }
            ++moments;
        }
        mu.clear();
        x.clear();
    }
    EXPECT_GE(ratios, 4) << "a section table of each beam and direction";
    EXPECT_GT(moments, 0) << "no level-2 bending table printed\n" << printed.Dump();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CapBeamLevel2Moment, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) { return std::string(report_fixtures::FixtureName(info.param)); });

}  // namespace cap_beam_level2_moment
}  // namespace report_test
