// Chapter 6 of a pier of the older edition (平成６年), the footing's level-1 shear: the deep-beam
// block of each section's upper bars prints a1 beside the footing's end thickness d2, and a1 is the
// length L of the footing beyond the column face less d2/2, where L is what the section's
// self-weight table prints: the position's distance from the column face (柱端から) plus the length of
// the footing beyond it (the first solid: B along the bridge axis, L across it).
// By hand on direct_gravity_ed2: B-B, L = 0.000 + 3.000 m, d2 = 150.00 cm, a1 = 300 − 75 =
// 225.00 cm; C-C, L = 0.000 + 1.500 m, d2 = 100.00 cm, a1 = 150 − 50 = 100.00 cm.

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include "common/model/globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace report_test {
namespace footing_deep_beam_span {

using report_fixtures::Fixture;
using TextLine = std::vector<std::string>;

double Number(const std::string& text) { return std::atof(text.c_str()); }

// The last number of a printed line, or -1 when it holds none.
double LastNumber(const TextLine& line) {
    for (auto it = line.rbegin(); it != line.rend(); ++it)
        if (IsNumber(*it)) return Number(*it);
    return -1.0;
}

// "照査位置 1 : 柱中心から 1.000 m (柱端から 0.000 m)": the distance from the column face, m.
double FromFace(const std::string& text) {
    const std::size_t at = text.find("柱端から");
    return at == std::string::npos ? -1.0 : std::atof(text.c_str() + at + std::string("柱端から").size());
}

TEST(FootingDeepBeamSpan, TheOlderEditionsA1IsThePrintedOverhangLessHalfThePrintedEndThickness) {
    ReportBench bench;
    bench.Open(Fixture::DirectGravity2);
    ASSERT_LT(g_CodeEdition, 3);
    PrintedChapter printed(bench.document, 6);
    ASSERT_GT(printed.Pages(), 0);
    const double perMetre = g_UnitSystem != 0 ? 1000.0 : 100.0;
    const auto within = [](double printed, double expected) { return std::fabs(printed - expected) <= 0.0051; };

    std::string section;
    double fromFace = -1.0, overhang = -1.0, a1 = -1.0;
    bool shear = false, selfWeight = false;
    int worked = 0, handWorked = 0;
    for (const TextLine& line : printed.BaseLines()) {
        if (line.empty()) continue;
        // "1-3-3 .B-B断面 (橋軸方向 終点側)[上側鉄筋]": a section of the shear check begins.
        if (LineHolds(line, "せん断力に対する照査")) shear = true;
        if (line.size() == 1 && LineHolds(line, "断面 (")) {
            section = line[0];
            fromFace = overhang = a1 = -1.0;
        }
        if (!shear) continue;
        if (fromFace < 0.0 && LineHolds(line, "柱端から")) fromFace = FromFace(line[0]);
        // "No | 形状 | H(m) | B(m) | L(m) | V(tf)", then "1 | 1.500 | 3.000 | 6.000 | 66.15".
        if (LineHolds(line, "躯体自重による作用力")) selfWeight = true;
        if (selfWeight && overhang < 0.0 && line.size() == 5 && line[0] == "1" && IsNumber(line[2])) {
            overhang = fromFace + Number(line[LineHolds({section}, "橋軸方向") ? 2 : 3]);
            selfWeight = false;
        }
        if (LineHolds(line, "/2を差し引いた値")) a1 = LastNumber(line);
        if (LineHolds(line, "フーチング端部のフーチング厚")) {
            SCOPED_TRACE(section);
            const std::string d2Text = line.back() == "(cm)" || line.back() == "(mm)" ? line[line.size() - 2] : line.back();
            if (d2Text == "-") {
                EXPECT_LT(a1, 0.0) << "an a1 printed beside a d2 of \"-\"";
                continue;
            }
            ASSERT_TRUE(IsNumber(d2Text)) << "d2 printed without its value";
            ASSERT_GE(fromFace, 0.0) << "no position's distance from the column face printed";
            ASSERT_GT(overhang, 0.0) << "no self-weight table printed the footing's length";
            const double d2 = Number(d2Text);
            const double expected = std::max(overhang * perMetre - d2 / 2.0, 0.0);
            EXPECT_TRUE(within(a1, expected)) << "the printed a1 " << a1 << " is not L − d2/2 of the printed L "
                                              << overhang << " m and d2 " << d2;
            if (LineHolds({section}, "B-B断面") && LineHolds({section}, "上側鉄筋")) {
                EXPECT_DOUBLE_EQ(d2, 150.00) << "d2 by hand";
                EXPECT_DOUBLE_EQ(a1, 225.00) << "a1 = 300 − 150/2 by hand";
                ++handWorked;
            }
            if (LineHolds({section}, "C-C断面") && LineHolds({section}, "上側鉄筋")) {
                EXPECT_DOUBLE_EQ(d2, 100.00) << "d2 by hand";
                EXPECT_DOUBLE_EQ(a1, 100.00) << "a1 = 150 − 100/2 by hand";
                ++handWorked;
            }
            ++worked;
        }
    }
    EXPECT_GE(worked, 2) << "no deep-beam block printed its a1 and d2\n" << printed.Dump();
    EXPECT_EQ(handWorked, 2) << "the hand-worked sections not printed";
}

}  // namespace footing_deep_beam_span
}  // namespace report_test
