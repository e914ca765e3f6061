#include "footing_shear_tables.h"

#include "printed_rows.h"

#include "common/model/globals.h"
#include "common/model/units.h"
#include "common/model/loads/calc_case_base.h"
#include "common/pile/stability/safety_results.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/materials/concrete_allow_info.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace report_test {

using report_fixtures::Fixture;

namespace {

// Before H8 every level-2 table of a section prints under "せん断スパン ａ" (the position's data
// table, and the case table's row where it prints one) the span the level-1 tables of the section
// print under that name (chapter 6, on the upper bars, which take the deep-beam factor there): the
// larger of a1 = L − d2/2 and a2 (to the outermost pile row), never the end thickness d2 that the
// result keeps in its span slot. By hand on direct_gravity_ed2: B-B a = a1 = 300 − 150/2 = 225.00 cm
// (d2 150.00 is what the case table printed), C-C 150 − 100/2 = 100.00 cm.
// The section of a printed heading "1-3-3 .B-B断面 (橋軸方向 終点側)[上側鉄筋]": "B-B"; empty for another line.
std::string SectionOf(const std::vector<std::string>& line) {
    if (line.size() != 1) return {};
    const std::size_t at = line[0].find("断面 (");
    return at == std::string::npos || at < 3 ? std::string() : line[0].substr(at - 3, 3);
}

// The printed spans of each section: every number of a "せん断スパン" row and of the deep-beam
// write-up's governing a (a level-2 length holds one decimal, a level-1 one two in cm).
std::map<std::string, std::vector<std::string>> PrintedSpans(pier::CVelquinDoc& document, int chapter) {
    PrintedChapter printed(document, chapter);
    std::map<std::string, std::vector<std::string>> spans;
    std::string section;
    for (const std::vector<std::string>& line : printed.BaseLines()) {
        if (!SectionOf(line).empty()) section = SectionOf(line);
        // The case table's row, or the deep-beam write-up's "ａ : a1またはa2のうちいずれか大きい方".
        const bool span = !line.empty() && (line[0] == "せん断スパン" || LineHolds(line, "いずれか大きい方"));
        if (!span || section.empty()) continue;
        for (const std::string& v : line)
            if (IsNumber(v) && v.find('.') != std::string::npos) spans[section].push_back(v);
    }
    return spans;
}

void ExpectOlderLevel2SpansAreTheLevel1Spans(pier::CVelquinDoc& document, std::optional<Fixture> saved) {
    const auto level1 = PrintedSpans(document, 6);
    const auto level2 = PrintedSpans(document, 7);
    int compared = 0, handWorked = 0;
    for (const auto& [section, printed] : level2) {
        SCOPED_TRACE(section);
        const auto span = level1.find(section);
        for (const std::string& v : printed) {
            if (span != level1.end()) {
                EXPECT_NEAR(std::atof(v.c_str()), std::atof(span->second.front().c_str()), 0.051)
                    << "the level-2 span " << v << " is not the span a " << span->second.front() << " the level-1 table prints";
                ++compared;
            }
            if (saved == Fixture::DirectGravity2 && (section == "B-B" || section == "C-C")) {
                EXPECT_NEAR(std::atof(v.c_str()), section == "B-B" ? 225.0 : 100.0, 0.051) << "the span a by hand";
                ++handWorked;
            }
        }
    }
    // A pier whose level-1 chapter prints no span (no upper bars checked) leaves nothing to compare.
    if (!level1.empty()) EXPECT_GT(compared, 0) << "no level-2 span compared with a level-1 one";
    if (saved == Fixture::DirectGravity2) EXPECT_GT(handWorked, 0) << "the hand-worked sections not printed";
}

}  // namespace

// Chapter 7, the footing at level 2: every shear table (each section, side and position checked)
// prints each case's design shear, factors, concrete share, capacity and verdict as stored, and its
// printed factors multiply to its printed Sc: Cc, Ce, Cpt and Cdc one each (not Cc as their product)
// and τc the stress the calculation took, which from the third edition on is the concrete's τc on
// either inertia side (the start side took τa1 before). By hand on pile_si_ed4, A-A lower bars at
// the pile row (a 2000, d 1400, b 6000; σck 24: τc 0.35): Cc·Ce·Cpt·Cdc·τc = 1.000·0.940·0.98954·
// 2.71429·0.35 = 0.884 N/mm², Sc = 0.884·6000·1400 = 7425.6 kN.
void ExpectFootingLevel2ShearTablesAddUp(pier::CVelquinDoc& document, std::optional<Fixture> saved) {
    pier::CTarvoPCalc& model = document.GetModel();
    PrintedChapter printed(document, 7);
    ASSERT_GT(printed.Pages(), 0);
    const double tauC = model.GetFootingMember().m_material.m_concreteAllow.GetAllowableStress(kConcreteShearTauC);
    int from = 0, tables = 0;
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            const CCheckPositionRoot* root = pier::calc::GetFootingCheckRoot(model, 1, section, side, 0);
            if (root == nullptr || root->m_nCalculated == 0) continue;
            for (std::ptrdiff_t i = 0; const CRcPosition* p = root->GetPosition(i); ++i) {
                if (p->IsEnabled() == 0) continue;
                const std::string block = std::string("ABCD").substr(static_cast<std::size_t>(section), 1) +
                                          (side == 0 ? " upper" : " lower") + " position " + std::to_string(i + 1);
                from = printed.Find("設計せん断力", 0, from);
                ASSERT_GE(from, 0) << block;
                const std::size_t shown = printed.ValuesRightOf(from).size();
                ASSERT_GE(shown, 1u) << block;
                // The factor rows print "-" in their unit column.
                std::vector<Cell> sd, cc{"-"}, ce{"-"}, cpt{"-"}, tau, sc, ps, verdict;
                for (std::size_t k = 0; k < shown && k < p->GetResultCount(); ++k) {
                    const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(p->GetResult(static_cast<std::ptrdiff_t>(k), 1));
                    ASSERT_NE(r, nullptr) << block;
                    sd.emplace_back(r->GetShear());
                    if (!r->IsCalculated()) {
                        for (auto* row : {&cc, &ce, &cpt, &tau, &sc, &ps, &verdict}) row->emplace_back("-");
                        continue;
                    }
                    cc.emplace_back(r->m_dCc / (r->m_dCe * r->m_dCpt * r->m_dAlphaOrCdc * r->m_dCN));
                    ce.emplace_back(r->m_dCe);
                    cpt.emplace_back(r->m_dCpt);
                    tau.emplace_back(r->m_dTauA / r->m_dCc);
                    if (IsNewerEdition()) {
                        // τa = Cc·τc rounded to the stress's decimals.
                        EXPECT_NEAR(r->m_dTauA / r->m_dCc, tauC, 0.0005 / r->m_dCc + 0.005 * (g_UnitSystem == 0))
                            << block << " case " << k + 1 << " (inertia " << r->GetInertiaDirection() << ")";
                    }
                    sc.emplace_back(r->m_dSc);
                    ps.emplace_back(r->m_dCapacityTotal);
                    verdict.emplace_back(Verdict(r->m_nJudgement != 0));
                    // The span factor as its row prints it: Cdc with the span rows, "-" (no factor)
                    // without them, where the capacity must take none.
                    const std::vector<std::string> printedCdc = printed.ValuesRightOf(printed.Find("ｺﾝｸﾘｰﾄの割増係数", 0, from));
                    const std::size_t cdcAt = k + 1;  // the unit column prints "-" first
                    ASSERT_GT(printedCdc.size(), cdcAt) << block << " case " << k + 1 << ": no Cdc printed";
                    const double cdc = printedCdc[cdcAt] == "-" ? 1.0 : std::atof(printedCdc[cdcAt].c_str());
                    // The printed factors and τc give the printed Sc (each factor printed to three
                    // decimals: within 0.5 %).
                    const double printedProduct = std::round(r->m_dCc / (r->m_dCe * r->m_dCpt * r->m_dAlphaOrCdc * r->m_dCN) * 1000) / 1000 *
                                                  std::round(r->m_dCe * 1000) / 1000 * std::round(r->m_dCpt * 1000) / 1000 *
                                                  cdc * std::round(r->m_dTauA / r->m_dCc * 1000) / 1000;
                    // N (kgf) per kN (tf); the editions before the third take half the concrete's share.
                    const double fromPrinted = printedProduct * r->m_dBw * r->m_dD / 1000.0 * (IsNewerEdition() ? 1.0 : 0.5);
                    EXPECT_NEAR(fromPrinted, r->m_dSc, 0.005 * r->m_dSc + 0.1)
                        << block << " case " << k + 1
                        << ": the printed Cc, Ce, Cpt, Cdc (\"-\": none) and τc do not give the printed Sc";
                }
                ExpectRows(printed, from,
                           {{"設計せん断力", sd},
                            {"補正係数", cc},
                            {"平均せん断応力度", tau},
                            {"ｺﾝｸﾘｰﾄのせん断耐力", sc},
                            {"せん断耐力", ps},
                            {"判定", verdict}},
                           block);
                EXPECT_TRUE(RowMatches(printed.ValuesRightOf(printed.Find("補正係数", 1, from)), ce)) << block << ": Ce";
                EXPECT_TRUE(RowMatches(printed.ValuesRightOf(printed.Find("補正係数", 2, from)), cpt)) << block << ": Cpt";
                from = printed.Find("判定", 0, from) + 1;
                ++tables;
            }
        }
    EXPECT_GE(tables, 4);
    if (g_CodeEdition < 3) ExpectOlderLevel2SpansAreTheLevel1Spans(document, saved);
    if (saved == Fixture::PileSi4) {
        // The hand-worked case: A-A lower, the position at the pile row, case 1.
        const CCheckPositionRoot* root = pier::calc::GetFootingCheckRoot(model, 1, 0, 1, 0);
        ASSERT_NE(root, nullptr);
        const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(root->GetPosition(1)->GetResult(0, 1));
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->m_dA, 2000.0, 1e-6);
        EXPECT_NEAR(r->m_dD, 1400.0, 1e-6);
        EXPECT_NEAR(r->m_dBw, 6000.0, 1e-6);
        EXPECT_NEAR(r->m_dCc / (r->m_dCe * r->m_dCpt * r->m_dAlphaOrCdc * r->m_dCN), 1.0, 1e-9);
        EXPECT_NEAR(r->m_dTauA / r->m_dCc, 0.35, 0.0005);
        EXPECT_NEAR(r->m_dTauA, 0.884, 1e-9);
        EXPECT_NEAR(r->m_dSc, 7425.6, 0.05);
    }
}

// Chapter 6, the footing's level-1 shear tables (each section, side and position checked): in every
// worked case the printed rows give the printed results, as an engineer checks them by hand:
//   τm  = Sh·1000 / (b·d)                       (Sh kN, b and d mm; the gravitational fixtures' cm, kgf)
//   τa1 = Ce·Cpt·Cdc (or α)·k·τa1'             in an ordinary case, and
//   τa1 = Ce·Cpt·Cdc·τc                         in a seismic or increased one (from the third edition
//                                               on),
// on the footing's entered concrete allowables (a factor the edition does not print counts 1; k the
// increase of the load case the column belongs to, 1.5 in a seismic case before the third edition,
// times the check position's own factor K). Before the third edition on the upper bars, where the
// check always takes the deep-beam factor, the printed a and do give the printed α = 3 − a/do
// (1 ≦ α ≦ 2), and a is never 0 (a = 0 would double τa1); the lower bars take no α and print "-"
// for a and α. Each printed figure is rounded to its last digit: within 0.6 % and the last digit.
void ExpectFootingLevel1ShearTablesAddUp(pier::CVelquinDoc& document, std::optional<Fixture> saved) {
    pier::CTarvoPCalc& model = document.GetModel();
    PrintedChapter printed(document, 6);
    ASSERT_GT(printed.Pages(), 0);
    const auto& concrete = model.GetFootingMember().m_material.m_concreteAllow;
    const double tauA1Entered = concrete.GetAllowableStress(kConcreteShearTauA1);
    const double tauCEntered = concrete.GetAllowableStress(kConcreteShearTauC);
    const double lengthScale = 1000.0;  // kN/mm² → N/mm², and tf/cm² → kgf/cm² alike
    const auto number = [](const std::vector<std::string>& row, std::size_t k, double& value) {
        if (k >= row.size() || row[k] == "-") return false;
        value = std::atof(row[k].c_str());
        return true;
    };
    int from = 0, worked = 0;
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            const CCheckPositionRoot* root = pier::calc::GetFootingCheckRoot(model, 1, section, side, 1);
            if (root == nullptr || root->m_nCalculated == 0) continue;
            for (std::ptrdiff_t i = 0; const CRcPosition* p = root->GetPosition(i); ++i) {
                if (p->IsEnabled() == 0 || p->GetResultCount() == 0) continue;
                const std::string block = std::string("ABCD").substr(static_cast<std::size_t>(section), 1) +
                                          (side == 0 ? " upper" : " lower") + " position " + std::to_string(i + 1);
                from = printed.Find("有効高変化考慮時せん断力", 0, from);
                ASSERT_GE(from, 0) << block << "\n" << printed.Dump();
                const int end = printed.Find("判定", 0, from);
                const auto row = [&](const char* label) {
                    const int at = printed.Find(label, 0, from);
                    return at >= 0 && at < end ? printed.ValuesRightOf(at) : std::vector<std::string>{};
                };
                const std::vector<std::string> sh = row("有効高変化考慮時せん断力"), b = row("部材幅"), d = row("部材有効高"),
                                               tauM = row("平均せん断応力度"), ce = row("有効高に関する補正係数"),
                                               cpt = row("引張鉄筋比に関する補正係数"), cdc = row("せん断ｽﾊﾟﾝ比による割増係数"),
                                               alpha = row("ﾃﾞｨｰﾌﾟﾋﾞｰﾑによる割増し係数"), tauA1 = row("許容せん断応力度"),
                                               span = row("せん断スパン"), depthAtFace = row("柱端位置の有効高");
                ASSERT_FALSE(tauM.empty() || tauA1.empty()) << block << ": τm or τa1 not printed";
                const int direction = (section == 0 || section == 1) ? 0 : 1;  // A-A, B-B along the bridge axis
                for (std::size_t c = 0; c < tauA1.size() && c < p->GetResultCount(); ++c) {
                    double shear = 0, width = 0, depth = 0, tm = 0, ta = 0;
                    if (!number(tauA1, c, ta) || !number(tauM, c, tm)) continue;
                    ASSERT_TRUE(number(sh, c, shear) && number(b, c, width) && number(d, c, depth))
                        << block << " case " << c + 1 << ": Sh, b or d not printed beside τm";
                    const double expectedTauM = std::fabs(shear) * lengthScale / (width * depth);
                    EXPECT_NEAR(tm, expectedTauM, 0.006 * expectedTauM + 0.0006 + 0.006 * (g_UnitSystem == 0))
                        << block << " case " << c + 1 << ": the printed τm is not the printed Sh over the printed b·d";
                    double factors = 1.0;
                    // A factor row prints "-" in its unit column before its values.
                    for (const auto* factorRow : {&ce, &cpt, &cdc, &alpha}) {
                        double f = 0.0;
                        if (!factorRow->empty() && number(*factorRow, c + 1, f)) factors *= f;
                    }
                    const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(p->GetResult(static_cast<std::ptrdiff_t>(c), 1));
                    ASSERT_NE(r, nullptr) << block;
                    // k: the load case's increase of the allowables, as the footing's forces carry it.
                    const CTarvoSafetyBase* stability = model.GetSafetyResult(direction, static_cast<int>(c));
                    ASSERT_NE(stability, nullptr) << block << " case " << c + 1;
                    const CTarvoCalcCaseBase* loadCase = model.GetCalcCase(direction, stability->GetCaseIndex());
                    ASSERT_NE(loadCase, nullptr) << block << " case " << c + 1;
                    const double own = p->GetIncreaseFactor() > 0.0 ? p->GetIncreaseFactor() : 1.0;
                    const double k = (loadCase->m_dIncreaseFactor > 0.0 ? loadCase->m_dIncreaseFactor : 1.0) * own;
                    double base = k * tauA1Entered;
                    if (IsNewerEdition() && (r->m_nIncrease != 0 || r->GetInertiaDirection() != 0))
                        base = tauCEntered;
                    if (!IsNewerEdition()) {
                        if (r->m_nIncrease != 0) base = 1.5 * tauA1Entered;
                        if (side != 0) {
                            EXPECT_TRUE(alpha.empty() || (alpha.size() > c + 1 && alpha[c + 1] == "-"))
                                << block << " case " << c + 1
                                << ": the lower bars take no deep-beam factor, yet an α is printed";
                            EXPECT_TRUE(span.empty() || (span.size() > c && span[c] == "-"))
                                << block << " case " << c + 1
                                << ": the lower bars take no deep-beam span, yet an a is printed";
                        }
                        if (side == 0) {
                            double a = 0.0, dO = 0.0, printedAlpha = 0.0;
                            ASSERT_TRUE(number(span, c, a) && number(depthAtFace, c, dO) &&
                                        number(alpha, c + 1, printedAlpha))
                                << block << " case " << c + 1
                                << ": the deep-beam factor α the upper bars take is not printed with its a and do";
                            EXPECT_GT(a, 0.0) << block << " case " << c + 1
                                              << ": the deep-beam span a is 0 (a1 and a2 never handed to the "
                                                 "check), so α = 2 doubles τa1";
                            const double byFormula = 2.0 * dO >= a ? std::clamp(3.0 - a / dO, 1.0, 2.0) : 1.0;
                            EXPECT_NEAR(printedAlpha, byFormula, 0.0006)
                                << block << " case " << c + 1 << ": the printed α is not 3 − a/do of the printed a and do";
                        }
                    }
                    const double expected = factors * base;
                    EXPECT_NEAR(ta, expected, 0.006 * expected + 0.0006 + 0.006 * (g_UnitSystem == 0))
                        << block << " case " << c + 1
                        << ": the printed Ce, Cpt, Cdc (α) on the concrete's allowable times the case's increase k = "
                        << k << " do not give the printed τa1";
                    if (saved == Fixture::DirectSi4 && section == 0 && side == 1 && i == 0 && c < 2) {
                        // By hand, A-A lower bars at the column face (b 6000, d 1400; Ce 0.940, Cpt 0.987,
                        // Cdc 1.000): case 1 ordinary, Sh 1780.6 kN: τm = 1780.6·1000/(6000·1400) = 0.212,
                        // τa1 = 0.940·0.987·1.000·0.23 = 0.2134 → 0.213; case 2 seismic, Sh 3162.1 kN:
                        // τm = 0.3764 → 0.376, τa1 = 0.940·0.987·1.000·0.35 = 0.3247 → 0.325 N/mm².
                        const double byHand[2][2] = {{0.212, 0.213}, {0.376, 0.325}};
                        EXPECT_NEAR(tm, byHand[c][0], 1e-9) << "τm by hand, case " << c + 1;
                        EXPECT_NEAR(ta, byHand[c][1], 1e-9) << "τa1 by hand, case " << c + 1;
                    }
                    if (saved == Fixture::DirectGravity2 && section == 1 && side == 0 && i == 0 && c == 1) {
                        // By hand, B-B upper bars at the column face (b 600, d 140 cm), case 2 seismic,
                        // Sh 16.62 tf: τm = 16.62·1000/(600·140) = 0.198 → 0.20 kgf/cm². The footing runs
                        // L = 3.000 m beyond the column face and is d2 = 150 cm thick: a1 = 300 − 150/2 =
                        // 225.0 cm, a2 = 0 (no piles), a = 225.0; α = 3 − 225/140 = 1.393; the seismic
                        // case raises τa1' by 1.5: τa1 = 1.3929·1.5·3.90 = 8.148 → 8.15 kgf/cm² (with
                        // a left 0 the check took α = 2 and printed 7.80 with τa1' unraised).
                        EXPECT_NEAR(tm, 0.20, 1e-9) << "τm by hand";
                        EXPECT_NEAR(ta, 8.15, 1e-9) << "τa1 by hand";
                        double printedAlpha = 0.0, printedA = 0.0;
                        EXPECT_TRUE(number(alpha, c + 1, printedAlpha) && printedAlpha == 1.393) << "α by hand";
                        EXPECT_TRUE(number(span, c, printedA) && printedA == 225.0)
                            << "a by hand: a1 = L − d2/2 = 300 − 75 = 225.0 cm";
                    }
                    ++worked;
                }
                from = end + 1;
            }
        }
    EXPECT_GT(worked, 0) << "no level-1 shear case printed";
}

}  // namespace report_test
