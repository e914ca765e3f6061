// Chapter 2, "段差背面土圧による作用力": every calculated case block's forces are what its printed
// inputs give, as an engineer checks them by hand, and a passive block's forces reach the case they
// act in as the passive limit allows:
//   intensities (passive: + 2c·√K; every printed intensity to its last digit)
//     p(top) = K·q + 2·c·√K,   p(bottom of a layer) = p(top of the layer) + K·γ·h  (γ above the
//     water level, γ' below it: the legend's "一般" and "水中"),
//   resultants   P = (p_top + p_bottom)·h / 2,
//   force lines  the printed factors multiply to the printed result, sign and all: Pv = P·sin δ·L,
//                Ph = P·cos δ·L, Mpv = Pv·X, Mph = Σ P_i·y_i·cos δ·L, with the block's own δ and L
//                (a passive block's δ is negative: its Pv and Mpv print negative),
//   names        a passive block's intensities are pp and its resultants Pp (its coefficient is Kp),
//                an active block's pa and Pa,
//   sums         ΣPv, ΣMpv, ΣPh, ΣMph are the lines' results, sign and all (a passive block's ΣPv
//                is its negative Pv line: the wedge's friction holds the footing up),
//   the case     in the case's force table (1-6 "作用力の集計") the step earth-pressure row is the
//                block's sums times one factor f ≦ 1 (V with the block's own sign), f no
//                larger than keeps the case's horizontal force from turning round (f ≦ |ΣH of the
//                other rows| / ΣPh where it would), and a cut force (f < 1) stops where one of the
//                case's sums ΣH, ΣV or ΣM' (the moment about the toe) reaches 0.
// On the saved fixtures (active blocks) and on the two direct piers pushed into the step's soil
// (passive_step_pier.h), whose passive blocks no saved fixture prints.
// By hand, direct_si_ed4 pushed in, the ordinary passive block (Kp 4.143, q 10, c 5, γ 18, H 3.0 m,
// δ −10°, L 6 m): p(top) = 4.143·10 + 2·5·√4.143 = 41.43 + 20.35 = 61.78, p(bottom) = 61.78 +
// 4.143·18·3.0 = 285.51 kN/m², P = (61.78 + 285.51)·3.0/2 = 520.94 kN/m, Ph = 520.94·cos 10°·6 =
// 3078.2 kN, Pv = 520.94·sin(−10°)·6 = −542.8 kN (ΣPv −542.8, upward). Its case "常時 段差側へ押す"
// has only the superstructure's −3000.0 kN besides: f = 3000.0/3078.2 = 0.9746, the row prints
// H 3000.0, V −542.8·0.9746 = −529.0 and the case's ΣH 0.0.

#include "passive_step_pier.h"

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include "common/model/globals.h"
#include "common/pile/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace report_test {
namespace step_earth_block_forces {

using report_fixtures::Fixture;
using TextLine = std::vector<std::string>;

double Radians(double degrees) { return degrees * M_PI / 180.0; }
double Number(const std::string& text) { return std::atof(text.c_str()); }

// Half the last printed digit of a number text ("61.78": 0.005), and a rounding's breadth more.
double HalfDigit(const std::string& text) {
    const std::size_t dot = text.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    return 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

// "sin(-10.00)" → sin(−10°); NaN for another text.
double Trig(const std::string& text) {
    for (const char* f : {"sin(", "cos("})
        if (text.rfind(f, 0) == 0) {
            const double a = Radians(std::atof(text.c_str() + 4));
            return f[0] == 's' ? std::sin(a) : std::cos(a);
        }
    return std::nan("");
}

// A force line's numbers between its first and its last "=": a product of its factors, a bracket
// holding a sum of products ("( 19.87 1.500 + 31.47 0.750 )").
double Evaluate(const TextLine& line, std::size_t from, std::size_t to) {
    double product = 1.0, sum = 0.0, term = 1.0;
    bool inBracket = false;
    for (std::size_t i = from; i < to; ++i) {
        const std::string& t = line[i];
        if (t == "(") {
            inBracket = true;
            sum = 0.0;
            term = 1.0;
        } else if (t == "+") {
            sum += term;
            term = 1.0;
        } else if (t == ")") {
            inBracket = false;
            product *= sum + term;
        } else if (IsNumber(t)) {
            (inBracket ? term : product) *= Number(t);
        } else if (!std::isnan(Trig(t))) {
            (inBracket ? term : product) *= Trig(t);
        }
    }
    return product;
}

struct Layer {
    double top = 0.0, bottom = 0.0, height = 0.0, resultant = 0.0;
    std::string topText, bottomText, resultantText;
};

// One calculated case block as printed.
struct Block {
    std::string name;
    bool passive = false, seismic = false, buoyancy = false;
    double width = std::nan(""), q = std::nan(""), delta = std::nan(""), k = std::nan("");
    std::vector<Layer> layers;
    std::vector<std::string> trigs;     // the force lines' trigonometric factors
    std::vector<std::string> results;   // the force lines' results as printed: Pv, Mpv, Ph, Mph
    std::map<std::string, double> sums; // "Pv", "Mpv", "Ph", "Mph"
    int lines = 0;                      // force lines read
    bool inSums = false;
};

// The legend of a side: γ (一般) and γ' (水中), the cohesion c.
struct Soil {
    double gamma = std::nan(""), gammaSub = std::nan(""), c = 0.0;
};

struct Variant {
    Fixture fixture;
    bool pushed;  // made over with the cases pushing into the step's soil
    const char* name;
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class StepEarthBlockForces : public testing::TestWithParam<Variant> {
protected:
    void SetUp() override {
        bench.Open(GetParam().fixture);
        if (GetParam().pushed) MakePassiveStepVariant(GetParam().fixture, bench.document);
    }
    ReportBench bench;
};

// The value after the line's "=", NaN when none.
double AfterEquals(const TextLine& line) {
    const auto equals = std::find(line.begin(), line.end(), "=");
    for (auto it = equals == line.end() ? line.end() : equals + 1; it != line.end(); ++it)
        if (IsNumber(*it)) return Number(*it);
    return std::nan("");
}

// The printed numbers holding a decimal point (a unit's raised "2" or "3" is none).
std::vector<double> Decimals(const TextLine& line) {
    std::vector<double> values;
    for (const std::string& t : line)
        if (IsNumber(t) && t.find('.') != std::string::npos) values.push_back(Number(t));
    return values;
}

// Reads chapter 2's calculated blocks: the legends' soil by side, each block's rows.
std::vector<Block> ReadBlocks(const PrintedChapter& printed, std::array<Soil, 2>& soils) {
    std::vector<Block> blocks;
    Block* block = nullptr;
    int legend = 0;
    bool inStep = false, gammaNext = false;
    std::vector<std::string> sum;     // a sums row waiting for its subscript
    std::vector<std::string> moment;  // a two-row moment line's first row
    for (const TextLine& line : printed.BaseLines()) {
        if (line.empty()) continue;
        const bool heading = line.size() == 1 && line[0].find(" .") != std::string::npos;
        if (heading && inStep && !LineHolds(line, "段差背面土圧による作用力")) break;  // the next section
        if (LineHolds(line, "段差背面土圧による作用力")) inStep = true;
        if (!inStep) continue;
        if (line[0].rfind("■", 0) == 0) {
            block = nullptr;
            if (line[0].find("土圧") != std::string::npos && line[0].find("合計") == std::string::npos) {
                blocks.push_back(Block{});
                block = &blocks.back();
                block->name = line[0];
                block->passive = line[0].find("受働") != std::string::npos;
                block->seismic = line[0].find("地震時") != std::string::npos;
                block->buoyancy = line[0].find("考慮") != std::string::npos;
            } else if (line[0].find("合計") != std::string::npos && !blocks.empty()) {
                block = &blocks.back();
                block->inSums = true;
            }
            continue;
        }
        if (block == nullptr) {
            if (blocks.empty() && LineHas(line, "主働土圧係数")) legend = 0;
            if (blocks.empty() && LineHas(line, "受働土圧係数")) legend = 1;
            Soil& soil = soils[static_cast<std::size_t>(legend)];
            if (gammaNext) {
                const std::vector<double> values = Decimals(line);
                if (values.size() == 2) {
                    soil.gamma = values[0];
                    soil.gammaSub = values[1];
                }
                gammaNext = false;
            }
            if (LineHas(line, "土の単位重量")) gammaNext = true;
            if (LineHas(line, "裏込め土の粘着力") && !Decimals(line).empty()) soil.c = Decimals(line).back();
            if (line[0] == "ΣP" || line[0] == "ΣM") break;  // a sums table without a block: none here
            continue;
        }
        if (block->inSums) {
            // "ΣP | = | 542.8 | kN", its subscript "v" on the next line.
            if (line[0] == "ΣP" || line[0] == "ΣM") sum = {line[0], line.size() > 2 ? line[2] : ""};
            else if (line.size() == 1 && sum.size() == 2) {
                block->sums[sum[0].substr(std::string("Σ").size()) + line[0]] = Number(sum[1]);
                sum.clear();
            }
            continue;
        }
        if (LineHas(line, "奥行き方向作用幅")) block->width = AfterEquals(line);
        if (LineHas(line, "地表面載荷荷重")) block->q = AfterEquals(line);
        if (LineHas(line, "δ") && LineHas(line, "=")) block->delta = AfterEquals(line);
        if (LineHas(line, "土圧係数")) block->k = AfterEquals(line);
        // A resultant line "P | = | (61.78 + 285.51) | 3.000 / 2 | = | 520.94 | kN/m" (the horizontal
        // intensities' repeat "p | ' | = | …" is left alone).
        if (line.size() >= 6 && line[0] == "P" && line[1] == "=" && LineHolds(line, " / 2")) {
            Layer layer;
            std::string numbers = line[2];
            numbers.erase(std::remove(numbers.begin(), numbers.end(), '('), numbers.end());
            numbers.erase(std::remove(numbers.begin(), numbers.end(), ')'), numbers.end());
            const std::size_t plus = numbers.find('+');
            layer.topText = plus == std::string::npos ? "0.00" : numbers.substr(0, plus);
            layer.bottomText = plus == std::string::npos ? numbers : numbers.substr(plus + 1);
            layer.topText.erase(0, layer.topText.find_first_not_of(' '));
            layer.bottomText.erase(0, layer.bottomText.find_first_not_of(' '));
            while (!layer.topText.empty() && layer.topText.back() == ' ') layer.topText.pop_back();
            layer.top = Number(layer.topText);
            layer.bottom = Number(layer.bottomText);
            layer.height = Number(line[3]);
            layer.resultantText = line[5];
            layer.resultant = Number(line[5]);
            block->layers.push_back(layer);
        }
        // A force line's numbers: "= | 520.94 | cos(-10.00) | 6.000 | = | 3078.2 | kN"; a two-row
        // moment's first row ends on ")" without a result.
        if (line[0] == "=" || !moment.empty()) {
            TextLine joined = moment;
            joined.insert(joined.end(), line.begin(), line.end());
            const std::size_t last = static_cast<std::size_t>(std::find(joined.rbegin(), joined.rend(), "=").base() - joined.begin()) - 1;
            if (last == 0) {
                moment = joined;
                continue;
            }
            moment.clear();
            const double product = Evaluate(joined, 1, last);
            const std::string& result = joined.at(last + 1);
            ++block->lines;
            block->results.push_back(result);
            for (const std::string& t : joined)
                if (!std::isnan(Trig(t))) block->trigs.push_back(t);
            // Within the result's last digit and the factors' (a lever printed to 3 decimals: 0.05 %),
            // sign and all: a passive block's sin(−10.00) gives a negative Pv.
            EXPECT_NEAR(product, Number(result), HalfDigit(result) + 0.0005 * std::fabs(product))
                << block->name << ": the printed factors of a force line give " << product << ", not its result "
                << result << (std::fabs(product + Number(result)) < HalfDigit(result) + 0.0005 * std::fabs(product)
                                  ? " (the line prints the magnitude where its factors give the opposite sign)"
                                  : "");
        }
    }
    return blocks;
}

TEST_P(StepEarthBlockForces, EveryBlocksForcesAreWhatItsPrintedInputsGive) {
    PrintedChapter printed(bench.document, 2);
    ASSERT_GT(printed.Pages(), 0);
    std::array<Soil, 2> soils;
    const std::vector<Block> blocks = ReadBlocks(printed, soils);
    int worked = 0, passive = 0, handWorked = 0;
    for (const Block& b : blocks) {
        if (std::isnan(b.k)) continue;  // entered pressures print no coefficient
        SCOPED_TRACE(b.name);
        const Soil& soil = soils[b.passive ? 1 : 0];
        ASSERT_FALSE(b.layers.empty()) << "no resultant printed";
        ASSERT_FALSE(std::isnan(soil.gamma)) << "the side's legend prints no unit weight";
        // The top intensity: K·q + 2c√K on the passive side; the active side's starts at 0 below its
        // tension depth, or at K·q − 2c√K.
        const double cohesion = 2.0 * soil.c * std::sqrt(b.k);
        const Layer& first = b.layers.front();
        if (b.passive) {
            const double expected = b.k * b.q + cohesion;
            EXPECT_NEAR(first.top, expected, HalfDigit(first.topText) + 0.0006 * b.q + 0.0006 * expected)
                << (std::fabs(first.top - (b.k * b.q - cohesion)) < 0.02 ? "the passive intensity took −2c√K, the active side's: "
                                                                        : "")
                << "p(top) is not K·q + 2c√K of K " << b.k << ", q " << b.q << ", c " << soil.c;
            ++passive;
        } else if (first.top > 0.0) {
            EXPECT_NEAR(first.top, b.k * b.q - cohesion, HalfDigit(first.topText) + 0.0006 * b.q) << "p(top) is not K·q − 2c√K";
        }
        for (std::size_t i = 0; i < b.layers.size(); ++i) {
            const Layer& layer = b.layers[i];
            // Below the water level (the second of two layers) the soil weighs γ'.
            const double gamma = b.layers.size() == 2 && i == 1 ? soil.gammaSub : soil.gamma;
            if (i > 0) EXPECT_EQ(layer.topText, b.layers[i - 1].bottomText) << "layer " << i + 1 << " does not start where the one above ends";
            const double expected = layer.top + b.k * gamma * layer.height;
            EXPECT_NEAR(layer.bottom, expected, HalfDigit(layer.bottomText) + HalfDigit(layer.topText) + 0.0006 * gamma * layer.height)
                << "layer " << i + 1 << ": p(bottom) is not p(top) + K·γ·h of K " << b.k << ", γ " << gamma << ", h "
                << layer.height;
            const double resultant = (layer.top + layer.bottom) * layer.height / 2.0;
            EXPECT_NEAR(layer.resultant, resultant, HalfDigit(layer.resultantText) + 0.0051 * layer.height)
                << "layer " << i + 1 << ": P is not (p_top + p_bottom)·h/2";
        }
        // Every force line takes the block's δ, and every sum adds up the block's lines (one line
        // of each force per block), sign and all.
        EXPECT_EQ(b.lines, 4) << "not every force line printed its numbers";
        if (b.results.size() == 4) {
            const char* names[] = {"Pv", "Mpv", "Ph", "Mph"};
            for (std::size_t i = 0; i < 4; ++i) {
                ASSERT_EQ(b.sums.count(names[i]), 1u) << "Σ" << names[i] << " not printed";
                EXPECT_DOUBLE_EQ(b.sums.at(names[i]), Number(b.results[i]))
                    << "Σ" << names[i] << " " << b.sums.at(names[i]) << " is not the sum of the block's line "
                    << b.results[i] << (b.sums.at(names[i]) == -Number(b.results[i]) ? " (the sum turned its sign)" : "");
            }
        }
        for (const std::string& t : b.trigs)
            EXPECT_NEAR(std::atof(t.c_str() + 4), b.delta, 0.0051) << "a force line's angle " << t << " is not the block's δ";
        if (GetParam().fixture == Fixture::DirectSi4 && GetParam().pushed && b.passive && !b.seismic) {
            EXPECT_EQ(first.topText, "61.78") << "p(top) by hand";
            EXPECT_EQ(first.bottomText, "285.51") << "p(bottom) by hand";
            EXPECT_EQ(first.resultantText, "520.94") << "P by hand";
            EXPECT_DOUBLE_EQ(b.sums.at("Ph"), 3078.2) << "ΣPh by hand";
            // Pv = P·sin δ·L = 520.94 × sin(−10°) × 6.000 = 520.94 × (−0.17365) × 6.000 = −542.8 kN,
            // and its total ΣPv the same, upward.
            ASSERT_FALSE(b.results.empty());
            EXPECT_EQ(b.results.front(), "-542.8") << "Pv by hand: 520.94 × sin(-10.00) × 6.000";
            EXPECT_DOUBLE_EQ(b.sums.at("Pv"), -542.8) << "ΣPv by hand: the block's one Pv line, upward";
            ++handWorked;
        }
        ++worked;
    }
    EXPECT_GE(worked, GetParam().fixture == Fixture::PileGravity4 ? 0 : 2);
    if (GetParam().pushed) EXPECT_GE(passive, 2) << "the pushed pier printed no passive blocks";
    if (GetParam().fixture == Fixture::DirectSi4 && GetParam().pushed) EXPECT_EQ(handWorked, 1) << "the hand-worked block not printed";
}

// Every calculated block names its intensities (the diagram's "pa=" / "pp=") and its resultants
// (P with the subscript a, a1, a2 or p, p1, p2) by its side, as its coefficient Ka or Kp: a passive
// block whose resultants read Pa is read as the active pressure's.
TEST_P(StepEarthBlockForces, EveryBlockNamesItsIntensitiesAndResultantsByItsSide) {
    PrintedChapter printed(bench.document, 2);
    ASSERT_GT(printed.Pages(), 0);
    struct Names {
        bool passive = false;
        std::vector<std::string> resultants, intensities;
    };
    std::map<std::string, Names> blocks;
    std::string block;
    bool inStep = false;
    const std::vector<PrintedText>& texts = printed.Texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& t = texts[i].text;
        if (t.find("段差背面土圧による作用力") != std::string::npos) inStep = true;
        if (!inStep) continue;
        if (t.rfind("■", 0) == 0) {
            const bool passive = t.rfind("■受働土圧", 0) == 0;
            block = passive || t.rfind("■主働土圧", 0) == 0 ? t : std::string();
            if (!block.empty()) blocks[block].passive = passive;
            continue;
        }
        if (block.empty()) continue;
        if (t.rfind("pa=", 0) == 0 || t.rfind("pp=", 0) == 0) blocks[block].intensities.push_back(t.substr(0, 3));
        // "P" and its lowered subscript, the next text in a smaller type: "a", "p1", … (v, h: components).
        if ((t == "P" || t == "(P" || t == "+P") && i + 1 < texts.size() && texts[i + 1].height < texts[i].height) {
            const std::string& sub = texts[i + 1].text;
            if (!sub.empty() && (sub[0] == 'a' || sub[0] == 'p')) blocks[block].resultants.push_back(sub);
        }
    }
    int passive = 0, active = 0;
    for (const auto& [caption, names] : blocks) {
        SCOPED_TRACE(caption);
        const char* own = names.passive ? "p" : "a";
        const char* side = names.passive ? "a passive block" : "an active block";
        EXPECT_FALSE(names.resultants.empty()) << side << " names no resultant";
        for (const std::string& sub : names.resultants)
            EXPECT_EQ(sub.substr(0, 1), own) << side << " names its resultant P" << sub << " where P" << own
                                             << " (its own side's) is expected";
        for (const std::string& label : names.intensities)
            EXPECT_EQ(label, std::string("p") + own + "=") << side << " labels its intensities " << label << " where p"
                                                           << own << "= is expected";
        ++(names.passive ? passive : active);
    }
    if (GetParam().pushed) EXPECT_GE(passive, 2) << "the pushed pier printed no passive blocks";
    if (GetParam().fixture != Fixture::PileGravity4) EXPECT_GE(active, 1) << "no active block was read";
}

// The case force table's row of the step's earth pressure for each case that took the passive side:
// the passive block's sums times one factor f ≦ 1, no larger than keeps the case's horizontal force
// from turning round.
TEST_P(StepEarthBlockForces, ThePassiveCasesTakeTheirBlocksSumsAsTheLimitAllows) {
    if (!GetParam().pushed) return;  // no saved fixture's case takes the passive side
    PrintedChapter printed(bench.document, 2);
    std::array<Soil, 2> soils;
    const std::vector<Block> blocks = ReadBlocks(printed, soils);
    pier::CTarvoPCalc& model = bench.document.GetModel();
    const std::vector<TextLine> lines = printed.BaseLines();
    // The force tables of the bridge axis's cases in "1-6 .作用力の集計": "(6)常時 段差側へ押す
    // (浮力無視)" and its rows.
    const auto caseRows = [&](int number) {
        std::map<std::string, std::vector<double>> rows;
        bool inTotals = false, inCase = false;
        const std::string head = "(" + std::to_string(number) + ")";
        for (const TextLine& line : lines) {
            // The section "作用力の集計", its bridge axis only.
            if (line.size() == 1 && LineHolds(line, " .作用力の集計")) inTotals = true;
            if (line.size() == 1 && line[0].rfind("[", 0) == 0 && line[0] != "[橋軸方向]") inTotals = false;
            if (!inTotals) continue;
            if (line.size() == 1 && line[0].rfind("(", 0) == 0) inCase = line[0].rfind(head, 0) == 0;
            if (inCase && (line[0] == "段差背面土圧" || line[0] == "合　計"))
                for (std::size_t i = 1; i < line.size(); ++i) rows[line[0]].push_back(line[i] == "-" ? 0.0 : Number(line[i]));
            // "ΣM' | = | -3927.74 | + | 981.93 | 8.000 | / 2", then "= | -0.02 | tf･m": the moment
            // about the footing's toe at the step.
            if (inCase && line[0] == "ΣM'") rows["ΣM'"].clear();
            if (inCase && line[0] == "=" && rows.count("ΣM'") != 0 && rows["ΣM'"].empty() && line.size() > 1)
                rows["ΣM'"].push_back(Number(line[1]));
        }
        return rows;
    };
    int checked = 0;
    for (int i = 0; i < model.GetSafetyResultCount(0); ++i) {
        const auto* result = model.GetSafetyResult(0, i);
        const auto& record = result->m_caseRecord;
        if (record.m_nSeismicStepPressure == 0 || record.m_nStepPressureState != 1) continue;
        SCOPED_TRACE("case " + std::to_string(i + 1));
        const bool seismic = result->GetInertiaDirection() != 0;
        const auto block = std::find_if(blocks.begin(), blocks.end(), [&](const Block& b) {
            return b.passive && b.seismic == seismic && b.buoyancy == (result->GetBuoyancy() != 0);
        });
        ASSERT_NE(block, blocks.end()) << "no passive block printed for the case's state";
        auto rows = caseRows(i + 1);
        ASSERT_EQ(rows["段差背面土圧"].size(), 4u) << "the case's table prints no step earth-pressure row";
        ASSERT_EQ(rows["合　計"].size(), 4u);
        const std::vector<double>& e = rows["段差背面土圧"];
        const std::vector<double>& total = rows["合　計"];
        const double ph = block->sums.at("Ph");
        ASSERT_GT(ph, 0.0);
        const double f = std::fabs(e[1]) / ph;
        EXPECT_LE(f, 1.0 + 0.0002) << "the case took more than the passive block's force";
        // Where the whole passive force would turn the case's horizontal force round, it is cut to
        // what brings it to 0 (the passive limit's rule; a case pushed the other way is not cut so).
        const double otherH = total[1] - e[1], wholeH = (e[1] < 0.0 ? -1.0 : 1.0) * ph;
        if ((otherH > 0.0001 && otherH + wholeH < -0.0001) || (otherH < -0.0001 && otherH + wholeH > 0.0001))
            EXPECT_LE(f, std::fabs(otherH) / ph + 0.0002) << "the passive pressure turned the case's horizontal force round";
        // A cut force stops where one of the case's sums reaches 0: H, V or the moment about the toe.
        const double digits = g_UnitSystem != 0 ? 0.3 : 0.03;
        if (f < 0.999) {
            const double moment = rows["ΣM'"].empty() ? 1e9 : rows["ΣM'"].front();
            EXPECT_TRUE(std::fabs(total[1]) <= digits || std::fabs(total[0]) <= digits || std::fabs(moment) <= digits)
                << "the passive force was cut to " << f << " of the block's without bringing the case's ΣH " << total[1]
                << ", ΣV " << total[0] << " or ΣM' " << moment << " to 0";
        }
        // The vertical force acts as the block computes it: a passive wedge holds the footing up.
        const double pv = block->sums.at("Pv");
        EXPECT_NEAR(e[0], f * pv, 0.06 + 0.0002 * std::fabs(pv))
            << (std::fabs(e[0] + f * pv) < 0.06 + 0.0002 * std::fabs(pv) ? "the case took the block's Pv downward: " : "")
            << "V is not f·ΣPv";
        EXPECT_NEAR(std::fabs(e[2]), f * std::fabs(block->sums.at("Mpv")), 0.06 + 0.0002 * std::fabs(block->sums.at("Mpv")))
            << "Mx is not f·ΣMpv";
        EXPECT_NEAR(std::fabs(e[3]), f * block->sums.at("Mph"), 0.11 + 0.0002 * block->sums.at("Mph")) << "My is not f·ΣMph";
        if (GetParam().fixture == Fixture::DirectSi4 && !seismic) {
            EXPECT_DOUBLE_EQ(e[1], 3000.0) << "H limited to the superstructure's 3000.0 by hand";
            EXPECT_DOUBLE_EQ(e[0], -529.0) << "V = −542.8·3000.0/3078.2 by hand, upward";
            EXPECT_DOUBLE_EQ(total[1], 0.0) << "the case's ΣH by hand";
        }
        ++checked;
    }
    EXPECT_GE(checked, 2) << "no case took the passive side";
}

INSTANTIATE_TEST_SUITE_P(Piers, StepEarthBlockForces,
                         testing::Values(Variant{Fixture::DirectSi4, false, "direct_si_ed4"},
                                         Variant{Fixture::DirectGravity2, false, "direct_gravity_ed2"},
                                         Variant{Fixture::PileSi4, false, "pile_si_ed4"},
                                         Variant{Fixture::DirectSi4, true, "direct_si_ed4_PushedIntoTheStep"},
                                         Variant{Fixture::DirectGravity2, true, "direct_gravity_ed2_PushedIntoTheStep"}),
                         [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace step_earth_block_forces
}  // namespace report_test
