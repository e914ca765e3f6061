// What each chapter prints is what the calculation holds: every fixture's chapter is printed on the
// recorder, and beside each label the values must be the stored (or recomputed) ones it names, in
// their place — a row printed in another's place, or one direction's value in the other's, fails.
// One table of label → values for each chapter.

#include "footing_shear_tables.h"
#include "printed_rows.h"

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include "common/model/units.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/loads/kh_info.h"
#include "common/model/loads/unit_weight.h"
#include "common/model/soil/water_level_info.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/materials/concrete_allow_info.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/pile/stability/safety_results.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "common/model/globals.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/structure/tarvo_volume.h"
#include "pier/model/footing/footing_slab_result.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/tarvo_pcalc.h"

#include "support/min_rebar_coefficient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace report_test {
namespace {

using report_fixtures::Fixture;

using Answers = std::vector<const CRcStressAnswerInfo*>;

// The stored answers of a result record, part 1, for every case (side -1: the record's own list).
Answers AnswersOf(const CRcResultRootBase& record, int side) {
    Answers answers;
    const std::size_t count = side < 0 ? record.GetResultCount() : record.GetResultCount(side);
    for (std::size_t k = 0; k < count; ++k) {
        const auto i = static_cast<std::ptrdiff_t>(k);
        answers.push_back(dynamic_cast<const CRcStressAnswerInfo*>(side < 0 ? record.GetResult(i, 1) : record.GetResult(side, i, 1)));
    }
    return answers;
}

// The rows of a stress block (FillStressRows) for the stored answers, with or without the axial
// rows; a case not calculated prints "-" below its moment (and axial force).
std::vector<Expected> StressRows(const Answers& answers, bool axial, bool withMoment = true) {
    std::vector<Expected> rows;
    auto row = [&](const char* label, bool always, const std::function<double(const CRcStressAnswerInfo&)>& value) {
        Expected e{label, {}};
        for (const CRcStressAnswerInfo* a : answers) {
            if (always || a->IsCalculated())
                e.cells.emplace_back(value(*a));
            else
                e.cells.emplace_back("-");
        }
        rows.push_back(e);
    };
    if (withMoment) row("曲げﾓｰﾒﾝﾄ", true, [](const CRcStressAnswerInfo& a) { return a.GetMoment(); });
    if (axial) row("軸力", true, [](const CRcStressAnswerInfo& a) { return a.m_dAxialForce; });
    row("ｺﾝｸﾘｰﾄ圧縮応力度", false, [](const CRcStressAnswerInfo& a) { return a.m_dSigmaC; });
    row("鉄筋引張応力度", false, [](const CRcStressAnswerInfo& a) { return a.m_dSigmaS; });
    if (axial) row("鉄筋圧縮応力度", false, [](const CRcStressAnswerInfo& a) { return a.m_dSigmaSC; });
    row("ｺﾝｸﾘｰﾄ許容圧縮応力度", false, [](const CRcStressAnswerInfo& a) { return a.m_dSigmaCa; });
    row("鉄筋許容引張応力度", false, [](const CRcStressAnswerInfo& a) { return a.m_dSigmaSa; });
    if (axial) row("鉄筋許容圧縮応力度", false, [](const CRcStressAnswerInfo& a) { return a.m_dSigmaSaC; });
    Expected verdicts{"判定", {}};
    for (const CRcStressAnswerInfo* a : answers)
        verdicts.cells.emplace_back(a->IsCalculated() ? Verdict(a->IsOk() != 0) : "-");
    rows.push_back(verdicts);
    return rows;
}

// The stress blocks of a chapter in print order: block b is found from its "計算ｹｰｽ名" row on, after
// the block before it; its rows must show answers[b].
void ExpectStressBlocks(const PrintedChapter& printed, const std::vector<Answers>& blocks, bool axial,
                        const std::vector<std::string>& names) {
    int from = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        from = printed.Find("計算ｹｰｽ名", 0, from);
        ASSERT_GE(from, 0) << names[b] << ": the chapter prints fewer blocks than " << blocks.size();
        ExpectRows(printed, from, StressRows(blocks[b], axial), names[b]);
        from = printed.Find("判定", 0, from) + 1;
    }
}

class PrintedValues : public testing::TestWithParam<Fixture> {
protected:
    void SetUp() override { bench.Open(GetParam()); }
    pier::CTarvoPCalc& Model() { return bench.document.GetModel(); }
    ReportBench bench;
};

// Chapter 4, the column at level 1: each direction's section (its own H and B: 2 m along the bridge
// axis, 3 m across it, as the structure has them) and the stresses of every case at the base.
TEST_P(PrintedValues, TheColumnsLevel1ChapterPrintsEachDirectionsSectionAndStresses) {
    PrintedChapter printed(bench.document, 4);
    ASSERT_GT(printed.Pages(), 0);
    const pier::CPierColumnInfo& column = Model().GetColumnInfo();
    const double mm = LengthPerMetre() / 1000.0;  // section lengths per mm
    int from = 0;
    for (int d = 0; d < 2; ++d) {
        const std::string block = d == 0 ? "bridge axis" : "across the axis";
        const pier::CColumnMomentRoot* record = column.FindChangeSection(d, 0, 1);
        ASSERT_NE(record, nullptr);
        const Answers answers = AnswersOf(*record, d);
        ASSERT_FALSE(answers.empty());
        for (const CRcStressAnswerInfo* a : answers) ASSERT_NE(a, nullptr);
        from = printed.Find("部材高", 0, from);
        ASSERT_GE(from, 0) << block << "\n" << printed.Dump();
        // Worked by hand from the structure: the depth of the check is the column's side along the
        // direction's axis.
        const double H = d == 0 ? 2000.0 : 3000.0, B = d == 0 ? 3000.0 : 2000.0;
        ExpectRows(printed, from, {{"部材高", {H * mm}}, {"部材幅", {B * mm}}}, block);
        ExpectRows(printed, from, StressRows(answers, true), block);
        ++from;
    }
}

// Chapter 3, the cap beam: the bending blocks of each overhang and direction (vertical, then
// horizontal), every case's moment, stresses, allowables and verdict as stored.
TEST_P(PrintedValues, TheCapBeamsChapterPrintsEachBlocksStresses) {
    PrintedChapter printed(bench.document, 3);
    ASSERT_GT(printed.Pages(), 0);
    const pier::CPierBeamInfo& beam = Model().GetBeamInfo();
    std::vector<Answers> blocks;
    std::vector<std::string> names;
    for (int side = 0; side < 2; ++side)
        for (int d = 0; d < 2; ++d) {
            const pier::CPierBeamMomentRoot* root = beam.GetMomentRoot(side, d);
            if (root == nullptr || beam.GetCheckFlag(side, d) == 0) continue;
            blocks.push_back(AnswersOf(*root, -1));
            names.push_back("overhang " + std::to_string(side + 1) + (d == 0 ? ", vertical" : ", horizontal"));
        }
    ASSERT_EQ(blocks.size(), 4u);
    ExpectStressBlocks(printed, blocks, false, names);
}

// Chapter 6, the footing at level 1: the bending blocks of every section (A-A to D-D), upper then
// lower bars, at every position checked; an upper side in compression prints "-".
TEST_P(PrintedValues, TheFootingsLevel1ChapterPrintsEveryPositionsStresses) {
    PrintedChapter printed(bench.document, 6);
    ASSERT_GT(printed.Pages(), 0);
    std::vector<Answers> blocks;
    std::vector<std::string> names;
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            const CCheckPositionRoot* root = pier::calc::GetFootingCheckRoot(Model(), 0, section, side, 1);
            if (root == nullptr || root->m_nCalculated == 0) continue;
            for (std::ptrdiff_t i = 0; const CRcPosition* p = root->GetPosition(i); ++i) {
                if (p->IsEnabled() == 0) continue;
                blocks.push_back(AnswersOf(*p, -1));
                names.push_back(std::string("ABCD").substr(static_cast<std::size_t>(section), 1) + (side == 0 ? " upper" : " lower") +
                                " position " + std::to_string(i + 1));
            }
        }
    ASSERT_GE(blocks.size(), 8u);
    ExpectStressBlocks(printed, blocks, false, names);
    // The shear write-ups: stirrups not arranged print no bar, no count and no pitch.
    for (int at = printed.Find("使用鉄筋"); at >= 0; at = printed.Find("使用鉄筋", 0, at + 1)) {
        std::string line;
        for (const PrintedText& t : printed.Texts())
            if (t.page == printed.Texts()[static_cast<std::size_t>(at)].page &&
                std::fabs(t.y - printed.Texts()[static_cast<std::size_t>(at)].y) < 1.0)
                line += t.text + " ";
        EXPECT_EQ(line.find("本"), std::string::npos) << line;
    }
}

// Chapter 8, the stability of a direct foundation: the list of results of each direction, every
// case's forces V, H, M, eccentricity e, sliding safety factor f and verdict as stored. A pile
// foundation prints no list.
TEST_P(PrintedValues, TheStabilityListPrintsEveryCasesForcesAndSafetyFactors) {
    PrintedChapter printed(bench.document, 8);
    int from = printed.FindContaining("安定計算結果一覧表");
    if (Model().GetFoundationType() != 0) {
        EXPECT_LT(from, 0);
        return;
    }
    ASSERT_GE(from, 0) << printed.Dump();
    for (int d = 0; d < 2; ++d)
        for (int i = 0; i < Model().GetSafetyResultCount(d); ++i) {
            const auto* result = dynamic_cast<const CTarvoSafetyFoundResult*>(Model().FindSafetyResult(d, i));
            ASSERT_NE(result, nullptr);
            const DirectCheckRecord& check = result->m_checkRecord;
            const SafetyCaseRecord& forces = result->m_caseRecord;
            const std::string block = (d == 0 ? "bridge axis case " : "across case ") + std::to_string(i + 1);
            from = printed.Find("V=", 0, from);
            ASSERT_GE(from, 0) << block;
            const bool ok = check.m_bEccentricityOK && check.m_bSlidingOK && check.m_bReactionOK &&
                            (check.m_bBearingOK || Model().GetSafetyDirectInfo().m_bBearingCapacityCheck == 0);
            const Cell factor = check.m_dSlidingFactor >= 1000.0 ? Cell("∞") : Cell(check.m_dSlidingFactor);
            ExpectRows(printed, from,
                       {{"V=", {forces.m_dV}},
                        {"H=", {forces.m_dH}},
                        {"M=", {forces.m_dM}},
                        {"e=", {check.m_dE}},
                        {"f=", {factor}}},
                       block);
            const std::vector<std::string> line = printed.ValuesRightOf(printed.Find("H=", 0, from));
            ASSERT_FALSE(line.empty()) << block;
            EXPECT_EQ(line.back(), Verdict(ok)) << block;
            ++from;
        }
}

// Chapter 8, the bearing block of a direct foundation (every case and direction printed): the
// printed inputs give the printed results, as an engineer checks them by hand (each printed figure
// to its last digit: within 0.5 % and the last digit):
//   α = 1 + 0.3･Be/De (≦ 1.3), β = 1 - 0.4･Be/De (≧ 0.6), κ = 1 + 0.3･Df'/Be,
//   Sc = (C*)^λ, Sq = (q*)^υ, Sr = (B*)^μ with C* = c/co, q* = q/qo, B* = Be/Bo (1.0 at least),
//   q_d = α･κ･c･Nc･Sc + κ･q･Nq･Sq + 1/2･γ･β･Be･Nγ･Sr, Q_u = Ae･q_d, Q_a = Q_u / n.
// By hand on direct_si_ed4, the first block (Be 7.878, De 5.906, Df' 1.5, c 10, q 39.00, γ 20.0, Nc
// 44.72, Nq 32.38, Nγ 32.22, exponents -1/3): α = 1 + 0.3･1.334 = 1.400 → 1.300, β = 1 - 0.4･1.334 =
// 0.466 → 0.600, κ = 1 + 0.3･1.5/7.878 = 1.057, Sq = 3.9^(-1/3) = 0.635, Sr = 7.878^(-1/3) = 0.503,
// q_d = 1.3･1.057･10･44.72･1.000 + 1.057･39.00･32.38･0.635 + 0.5･20.0･0.6･7.878･32.22･0.503
//     = 614.5 + 847.6 + 766.1 = 2228.2 ≈ 2227.9 kN/m² (the printed factors' rounding).
// The piers without a direct foundation's bearing check print no such block.
TEST_P(PrintedValues, TheBearingBlocksPrintedInputsGiveTheirPrintedCapacity) {
    PrintedChapter printed(bench.document, 8);
    const auto valueAfter = [&](const std::string& label, int from, int end, double& value) {
        const int at = printed.Find(label, 0, from);
        if (at < 0 || (end >= 0 && at >= end)) return false;
        for (const std::string& v : printed.ValuesRightOf(at))
            if (!v.empty() && v != "-") {
                value = std::atof(v.c_str());
                return true;
            }
        return false;
    };
    const auto nearly = [](double printed, double expected) { return std::fabs(printed - expected) <= 0.005 * std::fabs(expected) + 0.0006; };
    int blocks = 0;
    for (int from = printed.Find("4)地盤の許容支持力"); from >= 0; from = printed.Find("4)地盤の許容支持力", 0, from + 1)) {
        const int next = printed.Find("4)地盤の許容支持力", 0, from + 1);
        const int end = next >= 0 ? next : static_cast<int>(printed.Texts().size());
        const std::string block = "bearing block " + std::to_string(blocks + 1);
        SCOPED_TRACE(block);
        double alpha = 0, beta = 0, kappa = 0, df = 0, c = 0, be = 0, de = 0, gamma = 0, nc = 0, nq = 0, nr = 0, sc = 1,
               sq = 1, sr = 1, cStar = 0, co = 0, qStar = 0, qo = 0, bStar = 0, bo = 0, ae = 0, n = 0;
        ASSERT_TRUE(valueAfter("α", from, end, alpha) && valueAfter("β", from, end, beta)) << "α, β not printed\n" << printed.Dump();
        ASSERT_TRUE(valueAfter("κ = 1+0.3(D", from, end, kappa) && valueAfter("支持層への根入れ深さ", from, end, df)) << "κ, Df' not printed";
        ASSERT_TRUE(valueAfter("支持地盤の粘着力", from, end, c) && valueAfter("支持地盤の単位重量", from, end, gamma)) << "c, γ not printed";
        const int widthAlong = printed.Find("= B - 2･e", 0, from), widthAcross = printed.Find("= D - 2･e", 0, from);
        ASSERT_TRUE(widthAlong >= 0 && widthAlong < end && widthAcross >= 0 && widthAcross < end) << "Be, De not printed";
        ASSERT_TRUE(valueAfter("= B - 2･e", from, end, be) && valueAfter("= D - 2･e", from, end, de));
        const int factors = printed.Find("支持力係数", 0, from);
        ASSERT_TRUE(factors >= 0 && factors < end) << "Nc, Nq, Nγ not printed";
        ASSERT_TRUE(valueAfter("支持力係数", factors, end, nc) && valueAfter("支持力係数", factors + 1, end, nq) &&
                    valueAfter("支持力係数", printed.Find("支持力係数", 0, factors + 1) + 1, end, nr));
        ASSERT_TRUE(valueAfter("有効載荷面積", from, end, ae) && valueAfter("極限支持力の安全率", from, end, n)) << "Ae, n not printed";
        // The surcharge's result "q kN/m" under its layers.
        const int surcharge = printed.Find("上載荷重", 0, from);
        ASSERT_TRUE(surcharge >= 0 && surcharge < end) << "q not printed";
        const int qLine = printed.FindContaining(" kN/m", surcharge);
        ASSERT_TRUE(qLine >= 0 && qLine < end) << "q's value not printed";
        const double q = std::atof(printed.Texts()[static_cast<std::size_t>(qLine)].text.c_str());
        // q_d: the value on the formula's result line.
        const int formula = printed.FindContaining("･γ･β･B", from);
        ASSERT_TRUE(formula >= 0 && formula < end) << "the q_d formula not printed";
        double qd = 0;
        ASSERT_TRUE(valueAfter("=", formula, end, qd)) << "q_d not printed";
        // Q_u and Q_a: "Qu = Qa kN ≧ V = ... kN ･･･ OK", drawn just before the block's heading.
        int capacity = -1;
        for (int t = from - 1; t >= 0 && t >= from - 20 && capacity < 0; --t) {
            const std::string& text = printed.Texts()[static_cast<std::size_t>(t)].text;
            if (text.find("･･･") != std::string::npos && text.find(" = ") != std::string::npos) capacity = t;
        }
        ASSERT_GE(capacity, 0) << "Q_u, Q_a not printed";
        const std::string& line = printed.Texts()[static_cast<std::size_t>(capacity)].text;
        const double qu = std::atof(line.c_str()), qa = std::atof(line.c_str() + line.find(" = ") + 3);
        const bool sizeEffect = valueAfter("= (C", from, end, sc);
        double lambda = -1.0 / 3.0, nu = -1.0 / 3.0, mu = -1.0 / 3.0;
        if (sizeEffect) {
            ASSERT_TRUE(valueAfter("= (q", from, end, sq) && valueAfter("= (B", from, end, sr)) << "Sq, Sr not printed";
            ASSERT_TRUE(valueAfter("= ｃ/ｃ", from, end, cStar) && valueAfter("基礎の粘着力の基準値", from, end, co) &&
                        valueAfter("= q/q", from, end, qStar) && valueAfter("上載荷重の基準値", from, end, qo) &&
                        valueAfter("/B", from, end, bStar) && valueAfter("基礎幅の補正の基準値", from, end, bo))
                << "C*, q*, B* or their references not printed";
            const int exponents = printed.FindContaining("λ=", from);
            ASSERT_TRUE(exponents >= 0 && exponents < end) << "λ, υ, μ not printed";
            const std::string& e = printed.Texts()[static_cast<std::size_t>(exponents)].text;
            const auto exponent = [&](const char* name) {
                const std::string text = e.substr(e.find(name) + std::string(name).size());
                return text.rfind("-1/3", 0) == 0 ? -1.0 / 3.0 : std::atof(text.c_str());
            };
            lambda = exponent("λ=");
            nu = exponent("υ=");
            mu = exponent("μ=");
            EXPECT_TRUE(nearly(cStar, std::max(1.0, c / co))) << "C* " << cStar << " is not the printed c/co";
            EXPECT_TRUE(nearly(qStar, std::max(1.0, q / qo))) << "q* " << qStar << " is not the printed q/qo";
            EXPECT_TRUE(nearly(bStar, std::max(1.0, be / bo))) << "B* " << bStar << " is not the printed Be/Bo";
            EXPECT_TRUE(nearly(sc, std::pow(cStar, lambda))) << "Sc " << sc << " is not the printed (C*)^λ";
            EXPECT_TRUE(nearly(sq, std::pow(qStar, nu))) << "Sq " << sq << " is not the printed (q*)^υ";
            EXPECT_TRUE(nearly(sr, std::pow(bStar, mu))) << "Sr " << sr << " is not the printed (B*)^μ";
        }
        EXPECT_TRUE(nearly(alpha, std::min(1.3, 1.0 + 0.3 * be / de))) << "α " << alpha << " is not 1 + 0.3･Be/De (≦ 1.3)";
        EXPECT_TRUE(nearly(beta, std::max(0.6, 1.0 - 0.4 * be / de))) << "β " << beta << " is not 1 - 0.4･Be/De (≧ 0.6)";
        EXPECT_TRUE(nearly(kappa, 1.0 + 0.3 * df / be)) << "κ " << kappa << " is not 1 + 0.3･Df'/Be";
        const double fromPrinted = alpha * kappa * c * nc * sc + kappa * q * nq * sq + 0.5 * gamma * beta * be * nr * sr;
        EXPECT_NEAR(qd, fromPrinted, 0.005 * fromPrinted + 0.06) << "the printed factors do not give the printed q_d";
        EXPECT_NEAR(qu, ae * qd, 0.005 * qu + 0.1) << "Q_u is not the printed Ae･q_d";
        EXPECT_NEAR(qa, qu / n, 0.06) << "Q_a is not the printed Q_u / n";
        if (GetParam() == Fixture::DirectSi4 && blocks == 0) {
            EXPECT_DOUBLE_EQ(alpha, 1.3) << "α by hand";
            EXPECT_DOUBLE_EQ(beta, 0.6) << "β by hand";
            EXPECT_DOUBLE_EQ(kappa, 1.057) << "κ by hand";
            EXPECT_DOUBLE_EQ(sq, 0.635) << "Sq by hand";
            EXPECT_DOUBLE_EQ(sr, 0.503) << "Sr by hand";
            EXPECT_NEAR(qd, 2228.2, 0.005 * 2228.2) << "q_d by hand";
        }
        ++blocks;
    }
    if (GetParam() == Fixture::DirectSi4) EXPECT_GT(blocks, 0) << "no bearing block printed";
    if (Model().GetFoundationType() != 0) EXPECT_EQ(blocks, 0) << "a pile foundation prints a bearing block";
}

// Chapter 4, the column's level-1 shear tables (one per case and direction, a column per position):
// from the third edition on, in every position the printed rows give the printed results:
//   τm  = S·1000 / (b·d),
//   τa1 = Ce·Cpt (·CN where printed)·k·τa1' in an ordinary case ("常時" in the case's heading; k one of
//         the load cases' increases), Ce·Cpt·CN·τc in a seismic one,
// on the column's entered concrete allowables. By hand on direct_si_ed4, the first seismic table at
// the column base (S 1097.5 kN, b 3000, d 1900; Ce 0.865, Cpt 1.211): τm = 1097.5·1000/(3000·1900) =
// 0.1925 → 0.193, τa1 = 0.865·1.211·0.35 = 0.3666 → 0.366 N/mm². Before H8 every case takes k·τa1'
// (its own increase, 1.5 in a seismic case) with no size factor; by hand on direct_gravity_ed2, the
// seismic case along the bridge axis at the base (Sh 157.81 tf, b 300, d 190 cm): τm =
// 157.81·1000/(300·190) = 2.769 → 2.77, τa1 = 1.5·3.90 = 5.85 kgf/cm².
TEST_P(PrintedValues, TheColumnsLevel1ShearTablesPrintRowsThatGiveTheirStressAndAllowable) {
    PrintedChapter printed(bench.document, 4);
    ASSERT_GT(printed.Pages(), 0);
    const auto& concrete = Model().GetColumnInfo().m_member.m_material.m_concreteAllow;
    const double tauA1Entered = concrete.GetAllowableStress(kConcreteShearTauA1);
    const double tauCEntered = concrete.GetAllowableStress(kConcreteShearTauC);
    std::vector<double> increases{1.0};
    for (int direction = 0; direction < 2; ++direction)
        for (int i = 0; const CTarvoCalcCaseBase* c = Model().GetCalcCase(direction, i); ++i)
            if (c->m_dIncreaseFactor > 0.0) increases.push_back(c->m_dIncreaseFactor);
    const auto number = [](const std::vector<std::string>& row, std::size_t k, double& value) {
        if (k >= row.size() || row[k] == "-") return false;
        value = std::atof(row[k].c_str());
        return true;
    };
    const double digit = g_UnitSystem != 0 ? 0.0006 : 0.006;  // the last printed digit (3 or 2 decimals)
    int worked = 0, tables = 0;
    bool handWorked = false;
    for (int from = printed.Find("柱基部からの位置"); from >= 0; from = printed.Find("柱基部からの位置", 0, from + 1)) {
        // The table runs to its verdict row; a table of another kind (no verdict) to the next one.
        const int nextTable = printed.Find("柱基部からの位置", 0, from + 1);
        int end = printed.Find("判定", 0, from);
        if (end < 0 || (nextTable >= 0 && nextTable < end)) end = nextTable >= 0 ? nextTable : static_cast<int>(printed.Texts().size());
        const auto row = [&](const char* label, int occurrence = 0) {
            int at = from - 1;
            for (int k = 0; k <= occurrence && at + 1 < end; ++k) at = printed.Find(label, 0, at + 1);
            return at >= 0 && at < end ? printed.ValuesRightOf(at) : std::vector<std::string>{};
        };
        const std::vector<std::string> s = row("せん断力"), b = row("部材幅"), d = row("有効高"), tauM = row("平均せん断応力度"),
                                       ce = row("補正係数", 0), cpt = row("補正係数", 1), cn = row("補正係数", 2),
                                       tauA1 = row("許容せん断応力度");
        if (tauM.empty()) continue;  // a table of another kind
        ++tables;
        // The case's heading "(Nｹｰｽ)常時, ..." stands just above the table on its page.
        std::string heading;
        const PrintedText& top = printed.Texts()[static_cast<std::size_t>(from)];
        double headingY = -1.0;
        for (const PrintedText& t : printed.Texts())
            if (t.page == top.page && t.y < top.y && t.y > headingY && t.text.find("ｹｰｽ)") != std::string::npos) {
                heading = t.text;
                headingY = t.y;
            }
        ASSERT_FALSE(heading.empty()) << "table " << tables << ": no case heading";
        const bool ordinary = heading.find("常時") != std::string::npos;
        SCOPED_TRACE(heading);
        for (std::size_t c = 0; c < tauM.size(); ++c) {
            double shear = 0, width = 0, depth = 0, tm = 0, ta = 0;
            if (!number(tauM, c, tm) || !number(tauA1, c, ta)) continue;
            ASSERT_TRUE(number(s, c, shear) && number(b, c, width) && number(d, c, depth))
                << "position " << c + 1 << ": S, b or d not printed beside τm";
            const double expectedTauM = std::fabs(shear) * 1000.0 / (width * depth);
            EXPECT_NEAR(tm, expectedTauM, 0.006 * expectedTauM + digit)
                << "position " << c + 1 << ": the printed τm is not the printed S over the printed b·d";
            // A factor row prints "-" in its unit column before its values.
            double factors = 1.0;
            for (const auto* factorRow : {&ce, &cpt, &cn}) {
                double f = 0.0;
                if (!factorRow->empty() && number(*factorRow, c + 1, f)) factors *= f;
            }
            bool matches = false;
            std::string tried;
            if (ordinary || !IsNewerEdition()) {
                for (double k : increases) {
                    const double expected = factors * k * tauA1Entered;
                    matches = matches || std::fabs(ta - expected) <= 0.006 * expected + digit;
                    tried += " " + std::to_string(expected);
                }
            } else {
                const double expected = factors * tauCEntered;
                matches = std::fabs(ta - expected) <= 0.006 * expected + digit;
                tried = std::to_string(expected);
            }
            EXPECT_TRUE(matches) << "position " << c + 1 << ": the printed Ce, Cpt, CN on the concrete's allowable ("
                                 << tried << ") do not give the printed τa1 " << ta;
            if (GetParam() == Fixture::DirectSi4 && !ordinary && !handWorked && c == 0) {
                EXPECT_DOUBLE_EQ(tm, 0.193) << "τm by hand";
                EXPECT_DOUBLE_EQ(ta, 0.366) << "τa1 by hand";
                handWorked = true;
            }
            if (GetParam() == Fixture::DirectGravity2 && !ordinary && !handWorked && c == 0) {
                EXPECT_DOUBLE_EQ(tm, 2.77) << "τm by hand";
                EXPECT_DOUBLE_EQ(ta, 5.85) << "τa1 by hand";
                handWorked = true;
            }
            ++worked;
        }
        from = end - 1;
    }
    EXPECT_GT(worked, 0) << "no level-1 shear position printed";
    if (GetParam() == Fixture::DirectSi4 || GetParam() == Fixture::DirectGravity2)
        EXPECT_TRUE(handWorked) << "the hand-worked table not printed";
}

// Chapter 3, the cap beam's level-1 shear tables: from the third edition on, every position's row of
// every case's table gives its printed τm and τa1 from the printed rows of the position in the
// correction table above it (b, d, Ce, Cpt):
//   τm  = Sh·1000 / (b·d),
//   τa1 = Ce·Cpt·k·τa1' in an ordinary case (k one of the load cases' increases), Ce·Cpt·τc in a
//         seismic one, on the beam's entered concrete allowables,
// each printed figure to its last digit (within 0.6 % and the last digit). Before the third edition
// the chapter prints no correction table (no b, d beside τm).
// A note under the correction table names the positions within H/2 of the column face whose τa1
// and τa2 the check doubles. By hand on direct_si_ed4 (σck 24: τa1' 0.23, τc 0.35, τa2 1.7):
// - the first table's outermost position (b 2433, d 1567, Sh 1429.8 kN; pt 0.2658): τm =
//   1429.8·1000/(2433·1567) = 0.3750, Ce = 1 - 0.3·567/2000 = 0.915, Cpt = 0.9 + 0.1·0.658 = 0.966,
//   τa1 = 0.915·0.966·0.23 = 0.203 N/mm²;
// - the horizontal section's tip, 3.0 m (b 1622, d 2337, Sh 292.3 kN): τm = 292300/3790614 = 0.0771
//   → 0.077 (the stress check's own bar centroid gave 0.076);
// - the horizontal section at 1.5 m, within H/2, seismic (d 2337: Ce 0.799; pt 0.1826: Cpt =
//   0.7 + 0.2·0.826 = 0.865): τa1 = 2·0.799·0.865·0.35 = 0.484, τa2 = 2·1.7 = 3.400 N/mm².
TEST_P(PrintedValues, TheCapBeamsLevel1ShearTablesPrintRowsThatGiveTheirStressAndAllowable) {
    if (!IsNewerEdition()) GTEST_SKIP() << "the older editions print no correction table beside the shear tables";
    PrintedChapter printed(bench.document, 3);
    ASSERT_GT(printed.Pages(), 0);
    const auto& concrete = Model().GetBeamInfo().m_member.m_material.m_concreteAllow;
    const double tauA1Entered = concrete.GetAllowableStress(kConcreteShearTauA1);
    const double tauCEntered = concrete.GetAllowableStress(kConcreteShearTauC);
    const double tauA2Entered = concrete.GetAllowableStress(kConcreteShearTauA2);
    std::vector<double> increases{1.0};
    for (int direction = 0; direction < 2; ++direction)
        for (std::ptrdiff_t i = 0; const CTarvoCalcCaseBase* c = Model().GetBeamInfo().GetCalcCase(direction, i); ++i)
            if (c->m_dIncreaseFactor > 0.0) increases.push_back(c->m_dIncreaseFactor);
    const auto within = [](double printed, double expected) {
        return std::fabs(printed - expected) <= 0.006 * std::fabs(expected) + 0.0006 + 0.006 * (g_UnitSystem == 0);
    };
    const int start = printed.Find("■補正係数");
    ASSERT_GE(start, 0) << "no correction table printed\n" << printed.Dump();
    struct Section {
        double b, d, ce, cpt;
    };
    std::map<std::string, Section> sections;  // by the position's printed distance
    std::set<std::string> doubled;            // the positions' numbers the note under the table names
    int corrections = 0, worked = 0, notes = 0;
    bool handWorked = false, tipWorked = false, doubledWorked = false;
    for (const std::vector<std::string>& line : LinesFrom(printed, start)) {
        if (line.size() == 1 && line[0] == "■補正係数") {
            sections.clear();
            doubled.clear();
        }
        // "※No.2, 3 は1/2H以内の照査位置のため、τa1、τa2を２倍(割増係数 2.000)とする。"
        if (!line.empty() && line[0].rfind("※No.", 0) == 0) {
            for (const std::string& number : NamedPositions(line[0])) doubled.insert(number);
            ++notes;
            continue;
        }
        const bool numbers = std::all_of(line.begin(), line.end() - (line.size() == 9 ? 1 : 0), IsNumber);
        if (line.empty() || !numbers) continue;
        // No., distance, b, d, Ast, pt, Ce, Cpt.
        if (line.size() == 8) {
            sections[line[1]] = {std::atof(line[2].c_str()), std::atof(line[3].c_str()), std::atof(line[6].c_str()),
                                 std::atof(line[7].c_str())};
            ++corrections;
            continue;
        }
        // No., distance, M, S, Sh, τm, τa1, τa2, verdict.
        if (line.size() != 9 || (line[8] != "OK" && line[8] != "OUT")) continue;
        const std::string where = "position " + line[0] + " at " + line[1] + " m";
        SCOPED_TRACE(where);
        const auto section = sections.find(line[1]);
        ASSERT_NE(section, sections.end()) << "no correction row printed for the position";
        const Section& s = section->second;
        const double sh = std::atof(line[4].c_str()), tauM = std::atof(line[5].c_str()), tauA1 = std::atof(line[6].c_str()),
                     tauA2 = std::atof(line[7].c_str());
        const double expectedTauM = std::fabs(sh) * 1000.0 / (s.b * s.d);
        EXPECT_TRUE(within(tauM, expectedTauM)) << "the printed τm " << tauM << " is not the printed Sh over the printed b·d ("
                                                << expectedTauM << ")";
        // A position the note names takes twice the allowables, but in a case whose allowables are
        // increased instead.
        const std::vector<double> doublings = doubled.count(line[0]) != 0 ? std::vector<double>{1.0, 2.0} : std::vector<double>{1.0};
        bool allowable = false, upper = false;
        std::string tried;
        for (double m : doublings) {
            allowable = allowable || within(tauA1, m * s.ce * s.cpt * tauCEntered);
            upper = upper || within(tauA2, m * tauA2Entered);
            tried += " " + std::to_string(m * s.ce * s.cpt * tauCEntered);
            for (double k : increases) {
                allowable = allowable || within(tauA1, m * s.ce * s.cpt * k * tauA1Entered);
                upper = upper || within(tauA2, m * k * tauA2Entered);
                tried += " " + std::to_string(m * s.ce * s.cpt * k * tauA1Entered);
            }
        }
        EXPECT_TRUE(allowable) << "the printed Ce, Cpt (and the printed doubling) on the concrete's allowable (" << tried
                               << ") do not give the printed τa1 " << tauA1;
        EXPECT_TRUE(upper) << "the printed τa2 " << tauA2 << " is not the concrete's τa2 " << tauA2Entered
                           << " (times a load case's increase and the printed doubling)";
        if (GetParam() == Fixture::DirectSi4) {
            if (worked == 0) {
                EXPECT_DOUBLE_EQ(tauM, 0.375) << "τm by hand";
                EXPECT_DOUBLE_EQ(tauA1, 0.203) << "τa1 by hand";
                handWorked = true;
            }
            if (line[4] == "292.3") {
                EXPECT_DOUBLE_EQ(tauM, 0.077) << "τm at the tip of the horizontal section by hand";
                tipWorked = true;
            }
            if (line[1] == "1.500" && doubled.count(line[0]) != 0 && !doubledWorked) {
                EXPECT_DOUBLE_EQ(tauA1, 0.484) << "the doubled τa1 by hand";
                EXPECT_DOUBLE_EQ(tauA2, 3.4) << "the doubled τa2 by hand";
                doubledWorked = true;
            }
        }
        ++worked;
    }
    EXPECT_GT(corrections, 0) << "no correction row printed";
    EXPECT_GT(worked, 0) << "no level-1 shear position printed";
    if (GetParam() == Fixture::DirectSi4) {
        EXPECT_TRUE(handWorked && tipWorked && doubledWorked) << "a hand-worked row not printed";
        EXPECT_GT(notes, 0) << "the positions within H/2 are not named as doubled";
    }
}

// Chapter 4, the column's resisting shear tables (one per direction and side): the last row Sc + Ss
// is the sum of the printed Sc and Ss at every position. By hand at the base: direct_si_ed4 Sc =
// τa1·b·d = 0.366·3000·1900/1000 = 2086.2 kN (τa1 of the seismic case's check table); before H8
// direct_gravity_ed2 Sc = ½·τa1'·b·d = 0.5·3.90·300·190/1000 = 111.15 tf.
TEST_P(PrintedValues, TheColumnsResistingShearTablesAddUpTheirShares) {
    PrintedChapter printed(bench.document, 4);
    ASSERT_GT(printed.Pages(), 0);
    const auto numbers = [](const std::vector<std::string>& line) {
        std::vector<double> values;
        for (const std::string& t : line)
            if (IsNumber(t)) values.push_back(std::atof(t.c_str()));
        return values;
    };
    const double digit = g_UnitSystem != 0 ? 0.06 : 0.006;
    int tables = 0;
    for (int from = printed.Find("抵抗せん断力計算結果"); from >= 0; from = printed.Find("抵抗せん断力計算結果", 0, from + 1)) {
        SCOPED_TRACE("table " + std::to_string(tables + 1));
        std::vector<std::vector<double>> shares;  // the rows of symbol Ｓ (Sh where printed, Sc, Ss)
        std::vector<double> sum;
        for (const std::vector<std::string>& line : LinesFrom(printed, from)) {
            if (line.size() >= 2 && line[0] == "Ｓ" && line[1] == "+Ｓ") {
                sum = numbers(line);
                break;
            }
            if (!line.empty() && line[0] == "Ｓ") shares.push_back(numbers(line));
        }
        ASSERT_GE(shares.size(), 2u) << "Sc and Ss not printed";
        const std::vector<double>& sc = shares[shares.size() - 2];
        const std::vector<double>& ss = shares.back();
        ASSERT_FALSE(sum.empty()) << "Sc + Ss not printed";
        ASSERT_TRUE(sc.size() == sum.size() && ss.size() == sum.size()) << "the rows print different numbers of positions";
        for (std::size_t k = 0; k < sum.size(); ++k)
            EXPECT_NEAR(sum[k], sc[k] + ss[k], digit) << "position " << k + 1 << ": Sc + Ss is not the printed Sc and Ss added";
        if (tables == 0 && GetParam() == Fixture::DirectSi4) EXPECT_DOUBLE_EQ(sc[0], 2086.2) << "Sc by hand";
        if (tables == 0 && GetParam() == Fixture::DirectGravity2) EXPECT_DOUBLE_EQ(sc[0], 111.15) << "Sc by hand";
        ++tables;
    }
    EXPECT_GT(tables, 0) << "no resisting shear table printed";
}

using test_support::SigmaBtCoefficient;

// The minimum-rebar blocks (cap beam, column and footing chapters at level 1): in every case column
// the printed σbt is c·σck^(2/3) of the printed σck with c by the member's minimum-rebar standard and
// the edition (0.23 SI from H8 under the road-bridge rule, 0.42 under standard 3, …); and
// the printed Zc and σbt give the printed cracking moment Mc = σbt·Zc (N/mm²·m³ → kN·m, kgf/cm²·m³ →
// tf·m) and 1.7Md is 1.7 times the printed Md (where the rule prints it). By hand on direct_si_ed4, the cap beam's first block (σck 24, Zc 1.4838 m³, Md 2462.2 kN·m): σbt =
// 0.23·24^(2/3) = 1.9137 → 1.914, Mc = 1.9137·1.4838·1000 = 2839.5 (2839.4 printed from the unrounded
// Zc), 1.7Md = 4185.7 kN·m.
TEST_P(PrintedValues, TheMinimumRebarBlocksPrintTheCrackingMomentOfTheirPrintedStrengthAndModulus) {
    const double perUnit = g_UnitSystem != 0 ? 1000.0 : 10.0;
    int blocks = 0;
    bool handWorked = false;
    for (int chapter : {3, 4, 6}) {
        PrintedChapter printed(bench.document, chapter);
        for (int at = printed.Find("ひびわれﾓｰﾒﾝﾄ"); at >= 0; at = printed.Find("ひびわれﾓｰﾒﾝﾄ", 0, at + 1)) {
            const std::string block = "chapter " + std::to_string(chapter) + " block " + std::to_string(blocks + 1);
            SCOPED_TRACE(block);
            // The block's rows stand between its design moment (above Mc) and its ultimate moment.
            int md = at;
            while (md >= 0 && printed.Texts()[static_cast<std::size_t>(md)].text != "設計曲げﾓｰﾒﾝﾄ") --md;
            ASSERT_GE(md, 0) << "Md not printed above Mc";
            const auto row = [&](const char* label) {
                const int r = printed.Find(label, 0, md);
                std::vector<double> values;
                if (r < 0) return values;
                for (const std::string& v : printed.ValuesRightOf(r))
                    if (IsNumber(v)) values.push_back(std::atof(v.c_str()));
                return values;
            };
            const std::vector<double> mdRow = row("設計曲げﾓｰﾒﾝﾄ"), sck = row("設計基準強度"), sbt = row("ｺﾝｸﾘｰﾄの曲げ引張強度"),
                                      zc = row("ｺﾝｸﾘｰﾄ部材の断面係数"), mc = row("ひびわれﾓｰﾒﾝﾄ"), md17 = row("1.7設計曲げﾓｰﾒﾝﾄ");
            if (mc.empty()) continue;  // no case worked out ("-")
            // The 1.7Md row stands only under the rules that compare it.
            const bool withMd17 = !md17.empty();
            ASSERT_TRUE(mdRow.size() == mc.size() && sck.size() == mc.size() && sbt.size() == mc.size() &&
                        zc.size() == mc.size() && (!withMd17 || md17.size() == mc.size()))
                << "the block's rows print different numbers of cases: Md " << mdRow.size() << ", σck " << sck.size()
                << ", σbt " << sbt.size() << ", Zc " << zc.size() << ", Mc " << mc.size() << ", 1.7Md " << md17.size();
            const CRcMember& member = chapter == 3   ? Model().GetBeamInfo().m_member
                                      : chapter == 4 ? Model().GetColumnInfo().m_member
                                                     : Model().GetFootingMember();
            const double c = SigmaBtCoefficient(member.m_material.m_nMinRebarStandard);
            for (std::size_t k = 0; k < mc.size(); ++k) {
                const double expectedSbt = c * std::pow(sck[k], 2.0 / 3.0);
                EXPECT_NEAR(sbt[k], expectedSbt, 0.0006 * expectedSbt + 0.0006 + 0.06 * (g_UnitSystem == 0))
                    << "case " << k + 1 << ": σbt is not " << c << "·σck^(2/3) of the printed σck " << sck[k]
                    << " (minimum-rebar standard " << member.m_material.m_nMinRebarStandard << ", edition "
                    << g_CodeEdition << ")";
                const double expectedMc = sbt[k] * zc[k] * perUnit;
                EXPECT_NEAR(mc[k], expectedMc, 0.0006 * expectedMc + 0.06)
                    << "case " << k + 1 << ": Mc is not σbt·Zc of the printed values (" << expectedMc << ")";
                if (withMd17)
                    EXPECT_NEAR(md17[k], 1.7 * mdRow[k], 0.0002 * md17[k] + 0.06) << "case " << k + 1 << ": 1.7Md is not 1.7 times Md";
            }
            if (GetParam() == Fixture::DirectSi4 && chapter == 3 && blocks == 0) {
                EXPECT_DOUBLE_EQ(sbt[0], 1.914) << "σbt by hand";
                EXPECT_NEAR(mc[0], 2839.5, 0.11) << "Mc by hand";
                EXPECT_TRUE(withMd17 && md17[0] == 4185.7) << "1.7Md by hand";
                handWorked = true;
            }
            if (GetParam() == Fixture::PileSi4 && chapter == 3 && blocks == 0) {
                // The pile fixtures' members take minimum-rebar standard 3: σbt = 0.42·24^(2/3) =
                // 0.42·8.3203 = 3.4945 → 3.495 N/mm².
                EXPECT_DOUBLE_EQ(sbt[0], 3.495) << "σbt by hand (standard 3)";
                handWorked = true;
            }
            ++blocks;
        }
    }
    if (GetParam() == Fixture::DirectSi4 || GetParam() == Fixture::PileSi4) {
        EXPECT_GT(blocks, 0) << "no minimum-rebar block printed";
        EXPECT_TRUE(handWorked) << "the hand-worked block not printed";
    }
}

// Chapter 3, the cap beam's level-2 bending tables: each case prints "OK" exactly when its printed
// design moment Md does not exceed its printed ultimate moment Mu. By hand on direct_si_ed4, the left
// beam: Md = 435.3 + 1200.0 = 1635.3 kN·m (the body's and the horizontal reaction's moments of its
// forces table) ≦ Mu 6364.1 kN·m, OK.
TEST_P(PrintedValues, TheCapBeamsLevel2BendingVerdictsFollowTheirPrintedMoments) {
    PrintedChapter printed(bench.document, 3);
    ASSERT_GT(printed.Pages(), 0);
    int tables = 0;
    for (int mu = printed.Find("最大抵抗曲げﾓｰﾒﾝﾄ"); mu >= 0; mu = printed.Find("最大抵抗曲げﾓｰﾒﾝﾄ", 0, mu + 1)) {
        SCOPED_TRACE("table " + std::to_string(tables + 1));
        int md = mu;
        while (md >= 0 && printed.Texts()[static_cast<std::size_t>(md)].text != "設計曲げﾓｰﾒﾝﾄ") --md;
        ASSERT_GE(md, 0) << "Md not printed above Mu";
        const int verdict = printed.Find("判定", 0, mu);
        ASSERT_GE(verdict, 0) << "no verdict row";
        const std::vector<std::string> mdRow = printed.ValuesRightOf(md), muRow = printed.ValuesRightOf(mu),
                                       verdicts = printed.ValuesRightOf(verdict);
        ASSERT_FALSE(muRow.empty());
        ASSERT_TRUE(mdRow.size() == muRow.size() && verdicts.size() == muRow.size())
            << "Md, Mu and the verdicts print different numbers of cases";
        for (std::size_t k = 0; k < muRow.size(); ++k) {
            if (!IsNumber(mdRow[k]) || !IsNumber(muRow[k])) continue;
            const double d = std::atof(mdRow[k].c_str()), u = std::atof(muRow[k].c_str());
            EXPECT_EQ(verdicts[k], Verdict(d <= u)) << "case " << k + 1 << ": the verdict is not Md ≦ Mu of " << d << ", " << u;
            if (GetParam() == Fixture::DirectSi4 && tables == 0 && k == 0) {
                EXPECT_EQ(d, 1635.3) << "Md by hand";
                EXPECT_EQ(u, 6364.1) << "Mu as printed";
            }
        }
        ++tables;
    }
    EXPECT_GT(tables, 0) << "no level-2 bending table printed";
}

// The size factor Ce of the effective depth d (m) and the bar-ratio factor Cpt of pt (%), as the
// design standard tabulates them (linear between its points).
double CeOfDepth(double d) {
    if (d <= 0.3) return 1.4;
    if (d <= 1.0) return 1.4 - (d - 0.3) * 0.4 / 0.7;
    if (d <= 3.0) return 1.0 - (d - 1.0) * 0.15;
    if (d <= 5.0) return 0.7 - (d - 3.0) * 0.05;
    return d < 10.0 ? 0.6 - (d - 5.0) * 0.02 : 0.5;
}
double CptOfRatio(double pt) {
    if (pt <= 0.2) return 0.7 + 2.0 * (pt - 0.1);
    if (pt <= 0.3) return 0.9 + (pt - 0.2);
    if (pt <= 0.5) return 1.0 + (pt - 0.3);
    return pt < 1.0 ? 1.2 + 0.6 * (pt - 0.5) : 1.5;
}

// Chapter 3, the cap beam's level-2 shear checks (each overhang): the correction table's printed b, d
// and Ast give its pt = Ast/(b·d)·100, its d gives Ce and its pt Cpt (from the third edition on;
// before it Ce = Cpt = 1 and no pt is worked out, "-"), and every case's row gives
//   Sc = Cc·Ce·Cpt·τc·b·d / 1000   (Cc and τc as the legend prints them),  Ps = Sc + Ss,
// and "OK" exactly when Sh ≦ Ps. By hand on direct_si_ed4, the left beam at 3.000 m (b 1622.2, d
// 2336.6, Ast 8107.2): pt = 0.2139 → 0.214, Ce = 1 − 0.15·1.3366 = 0.7995 → 0.800, Cpt = 0.9139 →
// 0.914, Sc = 0.7995·0.9139·0.35·1622.2·2336.6/1000 = 969.3 kN; at 1.500 m Sh 1078.5 > Ps 1074.9: OUT.
TEST_P(PrintedValues, TheCapBeamsLevel2ShearTablesPrintFactorsThatGiveTheirCapacity) {
    PrintedChapter printed(bench.document, 3);
    ASSERT_GT(printed.Pages(), 0);
    const int shear = printed.FindContaining(".せん断力に対する照査");
    ASSERT_GE(shear, 0) << printed.Dump();
    const double u = LengthPerMetre();
    const auto value = [](const std::string& text) { return std::atof(text.c_str()); };
    const auto near = [](double printed, double expected, double digit) {
        return std::fabs(printed - expected) <= 0.003 * std::fabs(expected) + digit;
    };
    struct Correction {
        double b, d, as, ce, cpt;
        std::string pt;
    };
    int blocks = 0, rows = 0;
    bool handWorked = false, outWorked = false;
    for (int from = printed.FindContaining("レベル２地震時に対する照査", shear); from >= 0;
         from = printed.FindContaining("レベル２地震時に対する照査", from + 1)) {
        const std::string block = printed.Texts()[static_cast<std::size_t>(from)].text;
        SCOPED_TRACE(block);
        double tauC = -1.0, cc = -1.0;
        std::map<int, Correction> corrections;
        enum { Legend, Factors, Results } stage = Legend;
        int caseRows = 0;
        bool first = true;
        for (const std::vector<std::string>& line : LinesFrom(printed, from)) {
            if (line.empty()) continue;
            if (!first && line[0].rfind("1-", 0) == 0) break;  // the next heading
            first = false;
            const auto after = [&](const char* label) {
                for (std::size_t k = 0; k + 1 < line.size(); ++k)
                    if (line[k] == label)
                        for (std::size_t v = k + 1; v < line.size(); ++v)
                            if (IsNumber(line[v])) return value(line[v]);
                return -1.0;
            };
            if (tauC < 0.0) tauC = after("ｺﾝｸﾘｰﾄが負担できる平均せん断応力度");
            if (cc < 0.0) cc = after("荷重の正負交番作用の影響に関する補正係数");
            if (line[0] == "■補正係数") stage = Factors;
            if (line[0] == "■照査結果") stage = Results;
            if (!IsNumber(line[0]) || line[0].find('.') != std::string::npos) continue;
            const int no = std::atoi(line[0].c_str());
            if (stage == Factors && line.size() == 8) {
                corrections[no] = {value(line[2]), value(line[3]), value(line[4]), value(line[6]), value(line[7]), line[5]};
                const Correction& c = corrections[no];
                if (IsNewerEdition()) {
                    ASSERT_TRUE(IsNumber(c.pt)) << "No." << no << ": pt not printed";
                    EXPECT_TRUE(near(value(c.pt), c.as / (c.b * c.d) * 100.0, 0.0006))
                        << "No." << no << ": pt " << c.pt << " is not the printed Ast/(b·d)·100";
                    EXPECT_NEAR(c.ce, CeOfDepth(c.d / u), 0.0006) << "No." << no << ": Ce is not that of the printed d";
                    EXPECT_NEAR(c.cpt, CptOfRatio(value(c.pt)), 0.0016) << "No." << no << ": Cpt is not that of the printed pt";
                } else {
                    EXPECT_EQ(c.pt, "-") << "No." << no << ": a bar ratio the older edition never works out";
                    EXPECT_EQ(c.ce, 1.0);
                    EXPECT_EQ(c.cpt, 1.0);
                }
            } else if (stage == Results && line.size() == 10) {
                ASSERT_TRUE(corrections.count(no) != 0) << "No." << no << ": no correction row printed for the position";
                ASSERT_TRUE(tauC > 0.0 && cc > 0.0) << "τc or Cc not printed in the legend";
                const Correction& c = corrections[no];
                const double sh = value(line[4]), sc = value(line[5]), ss = value(line[6]), ps = value(line[7]);
                const double digit = g_UnitSystem != 0 ? 0.06 : 0.006;
                const double expectedSc = cc * c.ce * c.cpt * tauC * c.b * c.d / 1000.0;
                EXPECT_TRUE(near(sc, expectedSc, digit))
                    << "No." << no << ": Sc " << sc << " is not Cc·Ce·Cpt·τc·b·d of the printed values (" << expectedSc << ")";
                EXPECT_NEAR(ps, sc + ss, digit) << "No." << no << ": Ps is not the printed Sc + Ss";
                EXPECT_EQ(line[9], Verdict(sh <= ps)) << "No." << no << ": the verdict is not Sh ≦ Ps of the printed values";
                if (GetParam() == Fixture::DirectSi4 && blocks == 0) {
                    if (no == 1 && caseRows == 0) {
                        EXPECT_EQ(sc, 969.3) << "Sc by hand";
                        EXPECT_EQ(value(c.pt), 0.214) << "pt by hand";
                        handWorked = true;
                    }
                    if (no == 2 && caseRows == 1) {
                        EXPECT_EQ(line[9], "OUT") << "Sh 1078.5 > Ps 1074.9 by hand";
                        outWorked = true;
                    }
                }
                ++caseRows;
                ++rows;
            }
        }
        EXPECT_GT(caseRows, 0) << "no case row printed";
        ++blocks;
    }
    EXPECT_GT(blocks, 0) << "no level-2 shear check printed";
    if (GetParam() == Fixture::DirectSi4) EXPECT_TRUE(handWorked && outWorked) << "a hand-worked row not printed";
}

// Chapter 5, the column at level 2: the list of results of each direction and inertia side, every
// motion type's capacities, demand, weights, ductility and verdicts as stored.
TEST_P(PrintedValues, TheColumnsLevel2ListsPrintEachSidesCapacitiesAndVerdicts) {
    PrintedChapter printed(bench.document, 5);
    ASSERT_GT(printed.Pages(), 0);
    const int types = g_CodeEdition >= 3 ? 2 : 1;
    int from = 0, lists = 0;
    for (int d = 0; d < 2; ++d) {
        const pier::CColumnEqDirectionInfo* dir = Model().GetColumnInfo().GetLevel2Direction(d);
        ASSERT_NE(dir, nullptr);
        for (int side = 0; side < 2; ++side) {
            if (dir->HasLevel2Result(side, -1) == 0) continue;
            ++lists;
            const std::string block = std::string(d == 0 ? "bridge axis" : "across") + ", inertia side " + std::to_string(side);
            from = printed.FindContaining("照査結果一覧表", from);
            ASSERT_GE(from, 0) << block;
            std::vector<Cell> pa, khw, kh, w, pu, ps0, ps, mua, pcPu, capacity;
            for (int t = 0; t < types; ++t) {
                const pier::CColumnLevel2Result* r = dir->HasLevel2Result(side, t) != 0 ? dir->GetLevel2Result(side, t) : nullptr;
                auto value = [&](double v) { return r != nullptr ? Cell(v) : Cell("-"); };
                pa.push_back(value(r ? r->m_dPa : 0.0));
                khw.push_back(value(r ? r->m_dKhW : 0.0));
                kh.push_back(value(r ? r->m_dKhUsed : 0.0));
                w.push_back(value(r ? r->m_dW : 0.0));
                pu.push_back(value(r ? r->m_dPu : 0.0));
                ps0.push_back(value(r ? r->m_ps0.m_dPs : 0.0));
                ps.push_back(value(r ? r->m_ps.m_dPs : 0.0));
                mua.push_back(value(r ? r->m_dMua : 0.0));
                // Pc is compared with Pu only from H8 on, for the bending failure: elsewhere "-".
                const bool compared = r != nullptr && IsNewerEdition() && r->m_nFailureMode == 0;
                pcPu.push_back(compared ? Cell(Verdict(r->m_bPcBelowPu != 0)) : Cell("-"));
                capacity.push_back(r ? Cell(Verdict(r->m_bCapacityOk != 0)) : Cell("-"));
            }
            std::vector<Expected> rows{{"地震時保有水平耐力", pa}, {"･Ｗ", khw},       {g_CodeEdition >= 4 ? "設計水平震度" : "等価水平震度", kh},
                                       {"等価重量", w},           {"終局水平耐力", pu}, {"許容塑性率", mua}};
            ExpectRows(printed, from, rows, block);
            // The two shear capacities: Ps0 (failure mode) first from the third edition on, then Ps.
            const int first = printed.Find("せん断耐力", 0, from);
            if (g_CodeEdition >= 3) {
                EXPECT_TRUE(RowMatches(printed.ValuesRightOf(first), ps0)) << block << ": Ps0";
                EXPECT_TRUE(RowMatches(printed.ValuesRightOf(printed.Find("せん断耐力", 0, first + 1)), ps)) << block << ": Ps";
            } else {
                EXPECT_TRUE(RowMatches(printed.ValuesRightOf(first), ps)) << block << ": Ps";
            }
            EXPECT_TRUE(RowMatches(printed.ValuesRightOf(printed.FindContaining("判定 (Ｐ", from)), pcPu)) << block;
            EXPECT_TRUE(RowMatches(printed.ValuesRightOf(printed.FindContaining("判定 (ｋ", from)), capacity)) << block;
            ++from;
        }
    }
    EXPECT_GE(lists, 2);
}

// Chapter 7, the footing's level-2 shear tables: footing_shear_tables.h.
TEST_P(PrintedValues, TheFootingsLevel2ShearTablesPrintFactorsThatGiveTheirConcreteShare) {
    ExpectFootingLevel2ShearTablesAddUp(bench.document, GetParam());
}

// Chapter 6, the footing's level-1 shear tables: footing_shear_tables.h.
TEST_P(PrintedValues, TheFootingsLevel1ShearTablesPrintRowsThatGiveTheirStressAndAllowable) {
    ExpectFootingLevel1ShearTablesAddUp(bench.document, GetParam());
}

// Chapter 6, the footing's level-1 shear write-ups: the span legend's do (from H8) and the deep-beam
// block's α, a1 and do (before H8) are the values the position's table beside them shows for the
// cases checked on the position's side; with no case checked there, "-". A footing case is checked
// only on the side its face moment puts in tension, so case 1 of a position may hold no span values:
// printed from it, the legend showed do = 0.00 beside a table of d = 1400.0.
TEST_P(PrintedValues, TheFootingsShearWriteUpsPrintTheSpanValuesTheirTableShows) {
    PrintedChapter printed(bench.document, 6);
    ASSERT_GT(printed.Pages(), 0);
    // The first value of a table row that is not "-" (a factor row's unit column prints "-"), or "-".
    const auto firstChecked = [](const std::vector<std::string>& row) {
        for (const std::string& v : row)
            if (v != "-") return v;
        return std::string("-");
    };
    struct Pair {
        const char* writeUp;  // the write-up's label
        const char* table;    // the label of the table row it must agree with
    };
    const std::vector<Pair> pairs = {{"位置で求める。", "柱端位置の有効高"},
                                     {"壁前面におけるフーチングの有効高", "柱端位置の有効高"},
                                     {"ディープビームによる割増し係数", "ﾃﾞｨｰﾌﾟﾋﾞｰﾑによる割増し係数"}};
    int compared = 0;
    for (const Pair& pair : pairs) {
        for (int at = printed.Find(pair.writeUp); at >= 0; at = printed.Find(pair.writeUp, 0, at + 1)) {
            const std::vector<std::string> legend = printed.ValuesRightOf(at);
            ASSERT_EQ(legend.size(), 1u) << pair.writeUp << ": " << legend.size() << " values printed";
            const int row = printed.Find(pair.table, 0, at);
            ASSERT_GE(row, 0) << pair.writeUp << ": no table after the write-up";
            const std::string shown = firstChecked(printed.ValuesRightOf(row));
            // The legend prints do with one more (or one fewer) decimal than the table.
            const bool same = legend[0] == "-" || shown == "-"
                                  ? legend[0] == shown
                                  : std::fabs(std::atof(legend[0].c_str()) - std::atof(shown.c_str())) <= 0.051;
            EXPECT_TRUE(same) << pair.writeUp << " prints " << legend[0] << " where the table's "
                                        << pair.table << " of the first case checked is " << shown;
            ++compared;
        }
    }
    EXPECT_GT(compared, 0) << "no span legend printed";
}

// Chapter 7, the footing's level-2 bending: every yield-moment table (each section, side and
// position checked) prints each case's design moment Md, yield moment My, bars used and the verdict
// Md ≦ My as stored; a row of one position printed in another's place fails it.
TEST_P(PrintedValues, TheFootingsLevel2YieldTablesPrintEachCasesMomentsAndVerdict) {
    PrintedChapter printed(bench.document, 7);
    ASSERT_GT(printed.Pages(), 0);
    const std::vector<PrintedText>& texts = printed.Texts();
    int from = 0, tables = 0;
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            const CCheckPositionRoot* root = pier::calc::GetFootingCheckRoot(Model(), 0, section, side, 0);
            if (root == nullptr || root->m_nCalculated == 0) continue;
            for (std::ptrdiff_t i = 0; const CRcPosition* p = root->GetPosition(i); ++i) {
                if (p->IsEnabled() == 0) continue;
                const std::string block = std::string("ABCD").substr(static_cast<std::size_t>(section), 1) +
                                          (side == 0 ? " upper" : " lower") + " position " + std::to_string(i + 1);
                const int my = printed.Find("降伏曲げﾓｰﾒﾝﾄ", 0, from);
                ASSERT_GE(my, 0) << block;
                // The design moment's row stands just above.
                int md = my;
                while (md >= 0 && texts[static_cast<std::size_t>(md)].text != "設計曲げﾓｰﾒﾝﾄ") --md;
                ASSERT_GE(md, from) << block;
                const std::size_t shown = printed.ValuesRightOf(md).size();
                ASSERT_GE(shown, 1u) << block;
                std::vector<Cell> mdRow, myRow, asRow, verdict;
                for (std::size_t k = 0; k < shown && k < p->GetResultCount(); ++k) {
                    const auto* r = dynamic_cast<const CRcFootingYieldMomentInfo*>(p->GetResult(static_cast<std::ptrdiff_t>(k), 1));
                    ASSERT_NE(r, nullptr) << block;
                    mdRow.emplace_back(r->GetMoment());
                    if (!r->IsCalculated()) {
                        for (auto* row : {&myRow, &asRow, &verdict}) row->emplace_back("-");
                        continue;
                    }
                    myRow.emplace_back(r->m_dMy);
                    asRow.emplace_back(r->m_dAs);
                    verdict.emplace_back(Verdict(r->m_nMomentOk != 0));
                }
                EXPECT_TRUE(RowMatches(printed.ValuesRightOf(md), mdRow)) << block << ": Md";
                ExpectRows(printed, my, {{"降伏曲げﾓｰﾒﾝﾄ", myRow}, {"使用鉄筋量", asRow}, {"判定", verdict}}, block);
                from = printed.Find("判定", 0, my) + 1;
                ++tables;
            }
        }
    EXPECT_GE(tables, 4);
}

// Chapter 7, the footing as a slab (pile piers): each slab's result table prints every case's
// design shear, the faces' concrete shares, ΣSc, Ss, Ps and the verdict as the check judged them,
// and the verdict is Sd ≦ Ps.
TEST_P(PrintedValues, TheSlabChecksPrintEachCasesShearCapacityAndVerdict) {
    PrintedChapter printed(bench.document, 7);
    ASSERT_GT(printed.Pages(), 0);
    int from = printed.FindContaining("版としての照査");
    int slabs = 0;
    for (int i = 0; i < 4; ++i) {
        const pier::CFootingSlabRoot* slab = Model().GetFootingSlabRoot(i);
        if (slab == nullptr || slab->GetResultCount() == 0) continue;
        const std::string block = std::string("slab ") + "ABCD"[i] + "-" + "ABCD"[i];
        ASSERT_GE(from, 0) << block;
        // The result table's rows stand below its case header; the label "設計せん断力" printed
        // first belongs to the formula lines above it, which hold no case's values.
        from = printed.Find("地震動タイプ・土質低減", 0, from);
        ASSERT_GE(from, 0) << block << ": no result table\n" << printed.Dump();
        from = printed.Find("設計せん断力", 0, from);
        ASSERT_GE(from, 0) << block;
        const std::size_t shown = printed.ValuesRightOf(from).size();
        ASSERT_GE(shown, 1u) << block << ": the result table prints no case\n" << printed.Dump();
        std::vector<Cell> sd, faces[3], sum, ss, ps, verdict;
        for (std::size_t k = 0; k < shown && k < slab->GetResultCount(); ++k) {
            const auto* r = dynamic_cast<const pier::CFootingSlabResult*>(slab->GetResult(static_cast<std::ptrdiff_t>(k), 1));
            ASSERT_NE(r, nullptr) << block;
            const bool judged = r->IsCalculated() != 0;
            sd.push_back(judged ? Cell(r->GetResultValueB()) : Cell("-"));
            for (int f = 0; f < 3; ++f) faces[f].emplace_back(slab->m_faces[static_cast<std::size_t>(f)].m_dSc);
            sum.emplace_back(r->m_dR[0]);
            ss.emplace_back(r->m_dR[1]);
            ps.emplace_back(r->m_dR[2]);
            verdict.push_back(judged ? Cell(Verdict(r->m_nJudgement != 0)) : Cell("-"));
            if (judged) {
                EXPECT_EQ(r->m_nJudgement != 0, r->GetResultValueB() <= r->m_dR[2] + 1e-9) << block << " case " << k + 1;
            }
        }
        ExpectRows(printed, from,
                   {{"設計せん断力", sd},
                    {"断面(C)のせん断耐力", faces[0]},
                    {"断面(L)のせん断耐力", faces[1]},
                    {"断面(R)のせん断耐力", faces[2]},
                    {"ｺﾝｸﾘｰﾄのせん断耐力", sum},
                    {"鉄筋のせん断耐力", ss},
                    {"せん断耐力", ps},
                    {"判定", verdict}},
                   block);
        // The printed rows add up as the slab's capacity is built: ΣSc is the three faces' Sc, and
        // Ps = ΣSc + Ss (a share printed in another's row breaks one of the sums).
        auto row = [&](const char* label) { return printed.ValuesRightOf(printed.Find(label, 0, from)); };
        const std::vector<std::string> c = row("断面(C)のせん断耐力"), l = row("断面(L)のせん断耐力"),
                                       rr = row("断面(R)のせん断耐力"), sc = row("ｺﾝｸﾘｰﾄのせん断耐力"),
                                       bars = row("鉄筋のせん断耐力"), total = row("せん断耐力");
        for (std::size_t k = 0; k < shown && k < sc.size() && k < bars.size() && k < total.size(); ++k) {
            const auto value = [&](const std::vector<std::string>& v) { return std::strtod(v.at(k).c_str(), nullptr); };
            EXPECT_NEAR(value(sc), value(c) + value(l) + value(rr), 0.2)
                << block << " case " << k + 1 << ": the concrete's share ΣSc is not the sum of the faces' Sc";
            EXPECT_NEAR(value(total), value(sc) + value(bars), 0.2)
                << block << " case " << k + 1 << ": the capacity Ps is not ΣSc + Ss";
        }
        from = printed.Find("判定", 0, from) + 1;
        ++slabs;
    }
    if (Model().GetFoundationType() != 0) {
        EXPECT_EQ(slabs, 4);
    }
}

// Chapter 0, the input data: the unit weights of the concrete and the seismic coefficients of
// each part, along the bridge axis and across it (0.20 / 0.25 as entered: a direction's value in the
// other's place fails), the seismic water level.
TEST_P(PrintedValues, TheInputDataPrintsEachPartsWeightAndSeismicCoefficients) {
    PrintedChapter printed(bench.document, 0);
    ASSERT_GT(printed.Pages(), 0);
    const CUnitWeight& weights = Model().GetUnitWeight();
    const CKhInfo& kh = Model().GetKhInfo();
    ExpectRows(printed, 0,
               {{"梁部", {weights.m_dBeamConcrete}}, {"柱部", {weights.m_dColumnConcrete}}, {"底版部", {weights.m_dFootingConcrete}}},
               "unit weights");
    const int seismic = printed.Find("梁部", 1);
    ASSERT_GE(seismic, 0);
    ExpectRows(printed, seismic,
               {{"梁部", {kh.GetBeamKh(0), kh.GetBeamKh(1)}},
                {"柱部", {kh.GetColumnKh(0), kh.GetColumnKh(1)}},
                {"底版部", {kh.GetFootingKh(0), kh.GetFootingKh(1)}}},
               "seismic coefficients");
    EXPECT_NEAR(kh.GetBeamKh(1), 0.25, 1e-9);  // entered across the bridge axis
    CWaterLevelInfo water;
    Model().GetWaterLevel(water, 1);
    const std::vector<std::string> level = printed.ValuesRightOf(printed.FindContaining("水位高"));
    ASSERT_FALSE(level.empty());
    EXPECT_TRUE(ShowsValue(level.back(), water.m_dHw)) << level.back();
}

// Chapter 1, the design conditions: each member's allowable stresses of concrete and reinforcement
// beside their labels, as its material holds them; worked by hand for σck 24 N/mm² and SD345 (SI
// fixtures): σca 8.0, σcaN 6.5, τa1 0.23, τc 0.35, τa2 1.70; σsa 180, in water 160, seismic 200,
// compression 200, yield 345.
TEST_P(PrintedValues, TheDesignConditionsPrintEachMembersAllowableStresses) {
    PrintedChapter printed(bench.document, 1);
    ASSERT_GT(printed.Pages(), 0);
    struct Member {
        const char* heading;
        const CRcMember* member;
    };
    const Member members[] = {{"梁の設計", &Model().GetBeamInfo().m_member},
                              {"柱の設計", &Model().GetColumnInfo().m_member},
                              {"フーチングの設計", &Model().GetFootingMember()}};
    for (const Member& m : members) {
        const int from = printed.FindContaining(m.heading);
        ASSERT_GE(from, 0) << m.heading;
        const CConcreteAllowInfo& concrete = m.member->m_material.m_concreteAllow;
        const auto& steel = m.member->m_material.m_rebarAllow;
        auto c = [&](ConcreteAllowKind kind) { return std::vector<Cell>{concrete.GetAllowableStress(kind)}; };
        auto r = [&](int kind) { return std::vector<Cell>{steel.GetValue(kind)}; };
        // τc is a value of the third edition on.
        if (IsNewerEdition()) ExpectRows(printed, from, {{"地震の影響考慮時(τ", c(kConcreteShearTauC)}}, m.heading);
        ExpectRows(printed, from,
                   {{"曲げ圧縮応力度", c(kConcreteBendingCompression)},
                    {"軸圧縮応力度", c(kConcreteAxialCompression)},
                    {"ｺﾝｸﾘｰﾄのみで負担(τ", c(kConcreteShearTauA1)},
                    {"斜引張鉄筋と協同して負担(τ", c(kConcreteShearTauA2)},
                    {"一般の部材", r(kSteelAllowGeneral)},
                    {"水中に設ける部材", r(kSteelAllowInWater)},
                    {"荷重の組合せに衝突、地震の影響を含む", r(kSteelAllowSeismic)},
                    {"降伏応力度", r(kSteelAllowYield)}},
                   m.heading);
        if (g_UnitSystem != 0) {
            const double byHand[] = {8.0, 6.5, 0.23, 0.35, 0.0, 1.70};
            for (int kind : {0, 1, 2, 3, 5}) EXPECT_NEAR(concrete.GetAllowableStress(kind), byHand[kind], 1e-9) << m.heading << " " << kind;
            const double steelByHand[] = {180.0, 160.0, 200.0, 200.0, 200.0, 345.0};
            for (int kind = 0; kind < 6; ++kind) EXPECT_NEAR(steel.GetValue(kind), steelByHand[kind], 1e-9) << m.heading << " " << kind;
        }
    }
}

// Chapter 2, the forces at the footing: the summary of every case of each direction prints the
// case's total V and H as the stability result stores them, and the moment at the footing's centre
// ΣM' = ΣM + ΣV·B/2 (along the bridge axis, where the table sums at the step's toe; across it ΣM is
// already at the centre) equals the stored M.
TEST_P(PrintedValues, TheFootingForcesSummaryPrintsEveryCasesTotals) {
    PrintedChapter printed(bench.document, 2);
    ASSERT_GT(printed.Pages(), 0);
    int from = printed.FindContaining("作用力の集計");
    ASSERT_GE(from, 0) << printed.Dump();
    for (int d = 0; d < 2; ++d)
        for (int i = 0; i < Model().GetSafetyResultCount(d); ++i) {
            const CTarvoSafetyBase* result = Model().FindSafetyResult(d, i);
            ASSERT_NE(result, nullptr);
            const SafetyCaseRecord* forces = &result->m_caseRecord;
            const std::string block = (d == 0 ? "bridge axis case " : "across case ") + std::to_string(i + 1);
            from = printed.Find("合　計", 0, from);
            ASSERT_GE(from, 0) << block;
            const std::vector<std::string> totals = printed.ValuesRightOf(from);
            EXPECT_TRUE(RowMatches(totals, {forces->m_dV})) << block << ": V";
            ASSERT_GE(totals.size(), 2u) << block;
            if (totals[1] != "-") {
                EXPECT_TRUE(ShowsValue(totals[1], forces->m_dH)) << block << ": H printed " << totals[1] << ", stored " << forces->m_dH;
            }
            const std::vector<std::string> sum = printed.ValuesRightOf(printed.Find("ΣM", 0, from));
            ASSERT_GE(sum.size(), 3u) << block;
            // ΣMx, its sign, ΣMy, ΣM: the sum stands last on its line.
            const double sigmaM = std::strtod(sum.back().c_str(), nullptr);
            const double atCentre = d == 0 ? sigmaM + forces->m_dV * Model().GetFootingLength(0) / 2.0 : sigmaM;
            EXPECT_NEAR(atCentre, forces->m_dM, 0.05 + 0.0005 * forces->m_dV * Model().GetFootingLength(0)) << block << ": ΣM'";
            ++from;
        }
}

// Chapters 9 and 10, the quantities and the cost: each part's concrete, formwork and reinforcement
// and each item's quantity, unit price and cost as stored, in their rows. By hand (all four piers
// share the footing): the footing's concrete 8·6·1.0 + 5·6·0.5 + ½·1·0.5·6 − 2·6·0.5 = 58.5 m³, its
// reinforcement 0.08·58.5 = 4.68 → 4.7 tf; the cap beam's concrete at 15000.4 yen: 41.0·15000.4 = 615 thousand yen.
// The footing's formwork on all its sides: the two ends 2·9.75 (its profile, 58.5/6) = 19.5, the toe face
// 1.0, the sloping top R3(√(1² + 0.5²)) = 1.118 and the heel face 1.5 − 0.5 = 1.0 on the width
// 6·3.118 = 18.7, less the sloping top's own face R1(1.118·6) = 6.7: 31.5 m² (the toe, the slope and the
// ends alone gave 25.5); at the fixtures' 5,000 yen a square metre 31.5·5000 = 157,500 → 158 thousand yen.
TEST_P(PrintedValues, TheQuantitiesAndCostPrintEachPartsAmountsInTheirRows) {
    const pier::CTarvoVolume& volume = Model().GetVolume();
    const auto& q = volume.m_dQuantity;
    {
        PrintedChapter printed(bench.document, 9);
        ASSERT_GT(printed.Pages(), 0);
        const char* parts[] = {"梁部", "柱部", "底版部"};
        // Concrete, normal formwork and reinforcement, in that order; the column's circular and hollow
        // formwork rows stand between the formwork and the reinforcement.
        const int occurrence[3][3] = {{0, 0, 0}, {1, 1, 1}, {2, 4, 2}};
        const int rows[3] = {pier::CTarvoVolume::kConcrete, pier::CTarvoVolume::kNormalFormwork, pier::CTarvoVolume::kRebar};
        for (int r = 0; r < 3; ++r)
            for (int part = 0; part < 3; ++part) {
                const std::vector<std::string> values = printed.ValuesRightOf(printed.Find(parts[part], occurrence[r][part]));
                EXPECT_TRUE(RowMatches(values, {q[static_cast<std::size_t>(rows[r])][static_cast<std::size_t>(part)]}))
                    << "quantity row " << rows[r] << ", " << parts[part];
            }
        EXPECT_NEAR(q[pier::CTarvoVolume::kConcrete][2], 58.5, 1e-6);
        EXPECT_NEAR(q[pier::CTarvoVolume::kRebar][2], 4.7, 1e-6);  // 0.08·58.5 = 4.68, kept to 0.1 tf
        EXPECT_TRUE(RowMatches(printed.ValuesRightOf(printed.Find("底版部", 1)), {31.5}))
            << "the footing's formwork is not every face of it";
        EXPECT_TRUE(RowMatches(printed.ValuesRightOf(printed.Find("掘　　削")), {volume.m_dExcavation}));
    }
    {
        PrintedChapter printed(bench.document, 10);
        ASSERT_GT(printed.Pages(), 0);
        // Concrete of each part: quantity, unit price, cost (items 0..2); reinforcement (items 6..8).
        const char* parts[] = {"梁部", "柱部", "底版部"};
        for (int part = 0; part < 3; ++part) {
            const auto p = static_cast<std::size_t>(part);
            EXPECT_TRUE(RowMatches(printed.ValuesRightOf(printed.Find(parts[part], 0)),
                                   {q[pier::CTarvoVolume::kConcrete][p], volume.m_dUnitPrice[p], volume.m_dAmount[p]}))
                << "concrete, " << parts[part];
            const int rebar = part == 1 ? 4 : 2;
            EXPECT_TRUE(RowMatches(printed.ValuesRightOf(printed.Find(parts[part], rebar)),
                                   {q[pier::CTarvoVolume::kRebar][p], volume.m_dUnitPrice[6 + p], volume.m_dAmount[6 + p]}))
                << "reinforcement, " << parts[part];
        }
        EXPECT_TRUE(RowMatches(printed.ValuesRightOf(printed.Find("合　計")), {"-", "-", "-", "-", volume.m_dTotalCost}));
        EXPECT_NEAR(volume.m_dAmount[0], 41.0 * 15000.4 / 1000.0, 0.5);
        EXPECT_TRUE(RowMatches(printed.ValuesRightOf(printed.Find("底版部", 1)), {31.5, 5000.0, 158.0}))
            << "the footing's formwork is not priced on every face of it";
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PrintedValues, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace
}  // namespace report_test
