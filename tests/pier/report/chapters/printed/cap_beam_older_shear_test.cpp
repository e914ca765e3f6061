// Chapter 3 of a pier of the older edition (平成６年), the cap beam's level-1 shear: before H8 no
// correction table is printed (no b, d, Ce, Cpt), so an engineer checks each results table from what
// stands above and beside it:
//   α   = 3 - a/do, within 1.0 ≦ α ≦ 2.0, a = the larger of a1 and a2 (the deep-beam block, printed
//         when ﾃﾞｨｰﾌﾟﾋﾞｰﾑによる割増 is on),
//   τa1 = α·m·τa1', τa2 = m·τa2' with m = 2 at a position the note under the table names as
//         within H/2 (1/2H以内の許容せん断応力度を２倍にする), else 1; α·m at most 2 when the
//         increase is limited (許容せん断応力度の割増を２倍に制限する),
//   判定 OK where τm ≦ τa1 and τm ≦ τa2, OUT where τm > τa2,
// on the beam's entered allowables (τa1' 3.90, τa2' 17.00 kgf/cm²). Each printed figure to its last
// digit. The document is the saved direct_gravity_ed2, as saved and with the deep-beam increase
// switched on through the cap beam's option sheet, its checks then run again as the forms run them.
//
// By hand: the saved pier's horizontal section at 1.500 m (within H/2): τa1 = 2·3.90 = 7.80,
// τa2 = 2·17.00 = 34.00 kgf/cm². With the deep-beam increase (the saved pier does not limit the
// increase), the left beam's vertical section: a = max(a1 300.00, a2 150.00) = 300.00, do 190.00 cm,
// α = 3 - 300/190 = 1.421, τa1 = 1.421·3.90 = 5.54; its horizontal section: a = 225.00, do 233.66,
// α = 3 - 0.963 = 2.037 → 2.000, and at 1.500 m, within H/2, τa1 = 2.000·2·3.90 = 15.60, τa2 =
// 34.00 kgf/cm². The block's a1 is the beam's length beyond the column face, as its self-weight table
// prints it (L1), less half the printed end thickness d2: the left beam's vertical section 350 −
// 100/2 = 300.00 cm (d2 the end height), its horizontal section 350 − 250/2 = 225.00 cm (d2 the
// beam's width).

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include "common/model/globals.h"
#include "common/rc/materials/concrete_allow_info.h"
#include "common/rc/materials/rc_member.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/fixtures/fixture_member_checks.h"
#include "pier/ui/sheets/beam/beam_option_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace report_test {
namespace {

using report_fixtures::Fixture;

// The engineer ticks "ﾃﾞｨｰﾌﾟﾋﾞｰﾑによる割増を行なう" on the page "せん断照査" of the cap beam's option
// sheet and presses OK; the form stores the choice and clears the cap beam's results (0x3), and the
// check sheets are run again.
void SwitchDeepBeamOn(pier::CVelquinDoc& doc) {
    pier::CPierBeamInfo& beam = doc.GetModel().GetBeamInfo();
    pier::BeamOptionSheetPresenter sheet;
    pier::ui::BeamOptionBlock block;
    block.deepBeam = beam.m_bDeepBeam;
    block.halfHDouble = beam.m_bHalfHDouble;
    block.limitIncrease = beam.m_bLimitIncrease;
    sheet.CopyIn(block, g_CodeEdition);
    ASSERT_TRUE(sheet.EditionShearOptionsEnabled()) << "the older edition offers the deep-beam increase";
    sheet.Values().deepBeam = 1;
    beam.m_bDeepBeam = sheet.Result().deepBeam;
    doc.GetModel().ClearCalcDone(0x3);
    report_fixtures::RunCapBeamChecks(doc);
}

double Number(const std::string& text) { return std::atof(text.c_str()); }

// The last number of a printed line, or -1 when it holds none.
double LastNumber(const std::vector<std::string>& line) {
    for (auto it = line.rbegin(); it != line.rend(); ++it)
        if (IsNumber(*it)) return Number(*it);
    return -1.0;
}

struct Variant {
    const char* name;
    bool deepBeam;
};

class CapBeamOlderShear : public testing::TestWithParam<Variant> {
protected:
    void SetUp() override {
        bench.Open(Fixture::DirectGravity2);
        ASSERT_LT(g_CodeEdition, 3);
        if (GetParam().deepBeam) SwitchDeepBeamOn(bench.document);
    }
    ReportBench bench;
};

TEST_P(CapBeamOlderShear, TheResultsTablesPrintAllowablesTheirDeepBeamFactorAndDoublingGive) {
    PrintedChapter printed(bench.document, 3);
    ASSERT_GT(printed.Pages(), 0);
    const pier::CPierBeamInfo& beam = bench.document.GetModel().GetBeamInfo();
    const auto& concrete = beam.m_member.m_material.m_concreteAllow;
    const double tauA1Entered = concrete.GetAllowableStress(kConcreteShearTauA1);
    const double tauA2Entered = concrete.GetAllowableStress(kConcreteShearTauA2);
    const bool limited = beam.m_bLimitIncrease != 0;
    const auto within = [](double printed, double expected) { return std::fabs(printed - expected) <= 0.006 * std::fabs(expected) + 0.006; };

    // What stands above the table of the (beam, direction) being read.
    double alpha = 1.0, a = -1.0, a1 = -1.0, a2 = -1.0, depth = -1.0;
    // The beam's length beyond the column face, L1 of the first solid of each (beam, direction)'s
    // self-weight table, by the beam's and the direction's headings.
    std::map<std::string, double> overhangs;
    std::string beamName;
    bool selfWeight = false;
    int endThicknesses = 0;
    const double perMetre = g_UnitSystem != 0 ? 1000.0 : 100.0;
    const auto after = [](const std::string& headingText) {
        const std::size_t dot = headingText.find(" .");
        return dot == std::string::npos ? headingText : headingText.substr(dot + 2);
    };
    bool alphaPrinted = false;
    std::set<std::string> doubled;
    std::vector<std::vector<std::string>> rows;  // the results rows of the case being read
    int alphaBlocks = 0, worked = 0, notes = 0;
    bool handDoubled = false, handAlpha = false;

    const auto checkTable = [&](const std::string& where) {
        for (const std::vector<std::string>& row : rows) {
            const std::string position = where + ", position " + row[0] + " at " + row[1] + " m";
            SCOPED_TRACE(position);
            const double tauM = Number(row[5]), tauA1 = Number(row[6]), tauA2 = Number(row[7]);
            const double m = doubled.count(row[0]) != 0 ? 2.0 : 1.0;
            const double factor = limited ? std::min(alpha * m, 2.0) : alpha * m;
            EXPECT_TRUE(within(tauA1, factor * tauA1Entered))
                << "the printed τa1 " << tauA1 << " is not α·m·τa1' = " << alpha << "·" << m << "·" << tauA1Entered
                << (alphaPrinted ? "" : " (no deep-beam factor printed)") << (m == 2.0 ? " (named within H/2)" : " (not named within H/2)");
            EXPECT_TRUE(within(tauA2, m * tauA2Entered))
                << "the printed τa2 " << tauA2 << " is not m·τa2' = " << m << "·" << tauA2Entered;
            if (tauM <= tauA1 && tauM <= tauA2) EXPECT_EQ(row[8], "OK") << "τm " << tauM << " within both allowables";
            if (tauM > tauA2) EXPECT_EQ(row[8], "OUT") << "τm " << tauM << " over τa2 " << tauA2;
            if (!GetParam().deepBeam && row[1] == "1.500" && m == 2.0) {
                EXPECT_DOUBLE_EQ(tauA1, 7.80) << "the doubled τa1 by hand";
                EXPECT_DOUBLE_EQ(tauA2, 34.00) << "the doubled τa2 by hand";
                handDoubled = true;
            }
            if (GetParam().deepBeam && where.find("1-3-1-1 ") == 0 && row[0] == "1") {
                EXPECT_DOUBLE_EQ(alpha, 1.421) << "α by hand";
                EXPECT_DOUBLE_EQ(tauA1, 5.54) << "τa1 = α·τa1' by hand";
                handAlpha = true;
            }
            if (GetParam().deepBeam && where.find("1-3-1-2 ") == 0 && row[0] == "2") {
                EXPECT_DOUBLE_EQ(tauA1, 15.60) << "τa1 = α·2·τa1' by hand";
                EXPECT_DOUBLE_EQ(tauA2, 34.00) << "τa2 = 2·τa2' by hand";
                handDoubled = true;
            }
            ++worked;
        }
        rows.clear();
    };

    std::string where;
    std::string heading;
    for (const std::vector<std::string>& line : LinesFrom(printed, 0)) {
        if (line.empty()) continue;
        if (LineHolds(line, "の設計") && line.size() == 1) heading = line[0];
        if (line.size() == 1 && line[0].size() > 6 && line[0].compare(line[0].size() - 6, 6, "の梁") == 0)
            beamName = after(line[0]);
        // "(1)躯体自重による作用力", then "No | 形状 | H(m) | B1(m) | L1(m) | B2(m) | L2(m) | V(tf)" and
        // the solids: "1 | 1.000 | 2.500 | 3.500 | - | - | 21.44".
        if (LineHolds(line, "躯体自重による作用力")) selfWeight = true;
        if (selfWeight && line.size() >= 7 && line[0] == "1" && IsNumber(line[3])) {
            overhangs.emplace(beamName + " " + after(heading), Number(line[3]));
            selfWeight = false;
        }
        if (LineHolds(line, "■せん断応力度の照査は次式にて行う。")) {
            checkTable(where);
            alpha = 1.0;
            alphaPrinted = false;
            a = a1 = a2 = depth = -1.0;
        }
        // The deep-beam block's legend.
        if (LineHolds(line, "ディープビームによる割増し係数")) {
            alpha = LastNumber(line);
            alphaPrinted = true;
            ++alphaBlocks;
        }
        if (LineHolds(line, "のうちいずれか大きい方")) a = LastNumber(line);
        if (LineHolds(line, "/2を差し引いた値")) a1 = LastNumber(line);
        if (LineHolds(line, "最外支承位置までの長さ")) a2 = LastNumber(line);
        if (LineHolds(line, "壁前面における梁の有効高")) {
            depth = LastNumber(line);
            SCOPED_TRACE(heading + ": the deep-beam block");
            ASSERT_GT(depth, 0.0) << "do not printed";
            EXPECT_TRUE(within(a, std::max(a1, a2))) << "the printed a " << a << " is not the larger of a1 " << a1 << " and a2 " << a2;
            const double expected = std::clamp(3.0 - a / depth, 1.0, 2.0);
            EXPECT_NEAR(alpha, expected, 0.0006) << "the printed α is not 3 - a/do = 3 - " << a << "/" << depth;
        }
        if (LineHolds(line, "梁端部の梁厚")) {
            SCOPED_TRACE(beamName + " " + heading + ": the deep-beam block");
            const double d2 = LastNumber(line);
            ASSERT_GT(d2, 0.0) << "d2 printed without its value";
            const auto overhang = overhangs.find(beamName + " " + after(heading));
            ASSERT_NE(overhang, overhangs.end()) << "no self-weight table printed the beam's length";
            const double byPrint = std::max(overhang->second * perMetre - d2 / 2.0, 0.0);
            EXPECT_TRUE(within(a1, byPrint)) << "the printed a1 " << a1 << " is not L − d2/2 of the printed L "
                                             << overhang->second << " m and d2 " << d2;
            if (after(heading) == "鉛直方向の設計" && beamName == "左側の梁") {
                EXPECT_DOUBLE_EQ(d2, 100.00) << "the left beam's end height by hand";
                EXPECT_DOUBLE_EQ(a1, 300.00) << "a1 = 350 − 100/2 by hand";
            }
            ++endThicknesses;
        }
        if (line[0].rfind("第 ", 0) == 0 && LineHolds(line, "ｹｰｽ :")) {
            checkTable(where);
            where = heading + " " + line[0];
            doubled.clear();
        }
        // "※No.2 は1/2H以内の照査位置のため、τa1、τa2を２倍(割増係数 2.000)とする。" under the table.
        if (line[0].rfind("※No.", 0) == 0) {
            for (const std::string& number : NamedPositions(line[0])) doubled.insert(number);
            ++notes;
            checkTable(where);
            continue;
        }
        // No., distance, M, S, Sh, τm, τa1, τa2, verdict.
        if (line.size() == 9 && (line[8] == "OK" || line[8] == "OUT") &&
            std::all_of(line.begin(), line.end() - 1, [](const std::string& t) { return IsNumber(t); }))
            rows.push_back(line);
    }
    checkTable(where);
    EXPECT_GT(worked, 0) << "no level-1 shear row printed\n" << printed.Dump();
    if (GetParam().deepBeam) {
        EXPECT_GT(alphaBlocks, 0) << "the deep-beam factor is not printed";
        EXPECT_EQ(endThicknesses, alphaBlocks) << "a deep-beam block without its end thickness d2";
        EXPECT_TRUE(handAlpha && handDoubled) << "a hand-worked row not printed";
    } else {
        EXPECT_EQ(alphaBlocks, 0) << "a deep-beam factor printed with the increase off";
        EXPECT_GT(notes, 0) << "the positions within H/2 are not named as doubled";
        EXPECT_TRUE(handDoubled) << "the hand-worked row not printed";
    }
}

INSTANTIATE_TEST_SUITE_P(OlderEdition, CapBeamOlderShear,
                         testing::Values(Variant{"AsSaved", false}, Variant{"DeepBeamOn", true}),
                         [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace report_test
