// The abutment's stability chapter "安定計算" (chapter 7) as a whole: the bearing-capacity block, the
// result lists, the stepped-face table and the chapter's pages, contents and result-pane items, over
// cases that the program's own stability calculation checked on the small abutment (footing B 6.0
// along the step, L 7.0 across).
//
// Worked by hand for the bearing capacity (method 0 道路橋示方書, edition 3, c = 0, n = 3 ordinary):
//   q_d = α･κ･c･Nc + κ･q･Nq + 1/2･γ･β･B'･Nγ with the factors the calculation stored,
//   Q_u = A'･q_d (to the force decimals), Q_a = Q_u / 3.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/stability/stability_chapter.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/text_format.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/format/print_form_info.h"
#include "common/report/order/print_order.h"
#include "common/report/order/sequence_print_item.h"
#include "common/report/pages/print_page_manage_root.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/abutment_report_fixtures.h"
#include "fixtures/stability_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace abutment_stability_pages_test {
namespace {

using abutment::CTamsoloDoc;
using abutment_report_fixtures::Fixture;
using abutment_stability_fixtures::AddCase;
using abutment_stability_fixtures::Forces;

struct PagesGrab : report::TableObserver {
    using Grid = std::vector<std::vector<std::string>>;
    void OnLine(int, int, std::string_view text) override { lines.emplace_back(text); }
    void OnTable(const CPrintTable& table, int, int y) override {
        int height = 0;
        for (int r = 0; r < table.GetRowCount(); ++r) height += table.GetRowHeight(r);
        bottoms.push_back(y + height);
        Grid grid;
        for (int r = 0; r < table.GetRowCount(); ++r) {
            grid.emplace_back();
            for (int c = 0; c < table.GetColumnCount(); ++c) grid.back().push_back(table.Cell(r, c).m_strText);
        }
        tables.push_back(grid);
    }
    bool HasText(const std::string& text) const {
        for (const std::string& l : lines)
            if (l.find(text) != std::string::npos) return true;
        for (const Grid& g : tables)
            for (const auto& row : g)
                for (const std::string& cell : row)
                    if (cell.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<Grid> tables;
    std::vector<int> bottoms;  // of each table: its top + its rows' heights
    std::vector<std::string> lines;
};

class AbutmentStabilityChapter : public testing::Test {
protected:
    AbutmentStabilityChapter() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        g_UnitSystem = 1;
        EXPECT_TRUE(abutment_report_fixtures::Build(Fixture::DirectOneStep, document));
        g_CodeEdition = 3;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        Edit([](CTarvoSafetyDirectInfo& s) { s.m_nSlidingBaseWidth = 0; });
    }
    template <class F>
    void Edit(F change) {
        CTarvoSafetyDirectInfo s = Model().GetSafetyDirectRecord();
        change(s);
        Model().SetSafetyDirectInfo(s);
    }
    abutment::CTarvoACalc& Model() { return document.GetModel(); }
    CTarvoSafetyFoundResult& Result(int direction, int i) {
        return dynamic_cast<CTarvoSafetyFoundResult&>(*Model().GetSafetyResult(direction, i));
    }
    abutment::StabilityChapter& Chapter() { return *static_cast<abutment::StabilityChapter*>(report.Chapter(7)); }
    void Start(std::int32_t mode = CTamsoloDoc::kOutputPrinting) {
        document.SetOutputMode(mode);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, Model().GetPrintForm(), nullptr));
        report.Context().Pages().SetPrintSetActive(mode != CTamsoloDoc::kOutputPreview);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
        report.Context().Pages().m_nChapterCounter = 8;
        Chapter().SetObserver(&grab);
    }
    // Two cases along the step (bridge axis) and two across, checked with the bearing capacity.
    void TwoDirections(bool bearing = true) {
        AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, 1500.0, 3000.0, 0.0, 3000.0));
        AddCase(document, 0, "地震時", true, Forces(3000.0, 1200.0, 1500.0, 3000.0, 0.0, 3000.0));
        AddCase(document, 1, "常時", false, Forces(3000.0, 500.0, 600.0, 3000.0, 300.0, 3000.0, 900.0));
        AddCase(document, 1, "地震時", true, Forces(3000.0, 800.0, 600.0, 3000.0, 300.0, 3000.0, 900.0));
        ASSERT_EQ(abutment_stability_fixtures::RunStability(document, bearing), 1);
    }
    std::vector<CPrintPageManageInfo> Records() {
        std::vector<CPrintPageManageInfo> out;
        CPrintPageManageRoot& pages = report.Context().Pages();
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo r;
            pages.GetPage(n, r);
            out.push_back(r);
        }
        return out;
    }
    std::vector<CContentsInfo> Contents() {
        std::vector<CContentsInfo> out;
        CPrintPageManageRoot& pages = report.Context().Pages();
        for (int n = 0; n < pages.GetContentsCount(); ++n) {
            CContentsInfo c;
            pages.GetContents(n, c);
            out.push_back(c);
        }
        return out;
    }
    // Every page printed in order; false when one fails.
    bool PrintAll() {
        for (const CPrintPageManageInfo& r : Records())
            if (!Chapter().PrintPage(surface, r)) return false;
        return true;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    PagesGrab grab;
};

// The item count of the bearing block over (slope, methods, edition), from the Part's table; an
// on-slope method 1 runs to its slope angle at item 12, so its slope list has 13 items.
TEST_F(AbutmentStabilityChapter, BearingItemCountsFollowTheMethodsAndTheEdition) {
    struct Case {
        int slope, level, onSlope, levelOnSlope, edition, count, split;
    } const cases[] = {
        {0, 0, 1, 0, 3, 11, 0}, {0, 0, 0, 0, 4, 14, 0}, {0, 0, 1, 0, 4, 11, 0}, {0, 1, 1, 0, 3, 9, 0},
        {0, 2, 1, 0, 3, 12, 0}, {0, 3, 1, 0, 3, 12, 0}, {0, 4, 1, 0, 3, 0, 0},  {1, 0, 2, 2, 3, 26, 16},
        {1, 0, 3, 0, 3, 25, 16}, {1, 0, 2, 1, 3, 23, 16}, {1, 0, 1, 0, 3, 22, 13}, {1, 0, 1, 2, 3, 23, 13},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.slope << "/" << c.level << "/" << c.onSlope << "/" << c.levelOnSlope
                                          << "/" << c.edition);
        g_CodeEdition = c.edition;
        Edit([&](CTarvoSafetyDirectInfo& s) {
            s.m_nLevelCapacityMethod = c.level;
            s.m_nSlopeCapacityMethod = c.onSlope;
            s.m_nLevelOnSlopeMethod = c.levelOnSlope;
        });
        int split = 0;
        EXPECT_EQ(Chapter().WriteUps().Bearing().GetBearingCapacityPartCount(c.slope, split), c.count);
        EXPECT_EQ(split, c.split);
    }
}

// Q_a of a checked case against the formula worked from the stored factors, and the judgement from
// the stored flag.
TEST_F(AbutmentStabilityChapter, AllowableBearingCapacityMatchesTheHandWorkedFormula) {
    AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, 1500.0, 3000.0, 0.0, 3000.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document, true), 1);
    const CTarvoSafetyFoundResult& r = Result(0, 0);
    const DirectCheckRecord& k = r.m_checkRecord;
    const CTarvoSafetyDirectInfo& s = Model().GetSafetyDirectRecord();
    ASSERT_EQ(s.m_nLevelCapacityMethod, 0);
    // B' = 6 − 2·0.5 = 5.000, A' = 5 · 7 = 35.0000 (the sliding write-up's values).
    EXPECT_NEAR(k.m_dBearingWidth, 5.0, 1e-9);
    EXPECT_NEAR(k.m_dBearingArea, 35.0, 1e-9);
    // α = 1 + 0.3·B'/L' = 1.214, β = 1 − 0.4·B'/L' = 0.714 (L' 7.0).
    EXPECT_NEAR(k.m_dAlpha, 1.0 + 0.3 * 5.0 / 7.0, 0.0006);
    EXPECT_NEAR(k.m_dBeta, 1.0 - 0.4 * 5.0 / 7.0, 0.0006);
    const double qd = k.m_dAlpha * k.m_dKappa * s.m_dC * k.m_dNc + k.m_dKappa * k.m_dQ * k.m_dNq +
                      0.5 * k.m_dGamma * k.m_dBeta * 5.0 * k.m_dNgamma;
    EXPECT_NEAR(k.m_dQd, qd, 0.05 + 0.001 * qd);
    const double qu = std::round(35.0 * k.m_dQd * 10.0) / 10.0;
    const double qa = std::round(qu / 3.0 * 10.0) / 10.0;
    ASSERT_GT(qa, 0.0);
    Start();
    const std::string printed = FormatNumberTrimmed("%10.1f", qa);
    EXPECT_GT(Chapter().WriteUps().Bearing().PrintBearingCapacityPart(&surface, 0, 0, 0, 0, 0, true), 0);
    const std::string judgement = k.m_bBearingOK != 0 ? "≧" : "＜";
    const std::string expected = " 1/ 3.0 @MM[][*] " + FormatNumberTrimmed("%10.1f", qu) + " = " + printed + " kN " +
                                 judgement + " V = 3000.0 kN ･･･ " + (qa >= 3000.0 ? "OK" : "OUT");
    EXPECT_TRUE(grab.HasText(expected)) << expected;
    EXPECT_TRUE(grab.HasText("4)地盤の許容支持力"));
    // The judgement follows the stored flag, not a new comparison.
    const int stored = k.m_bBearingOK;
    Result(0, 0).m_checkRecord.m_bBearingOK = stored != 0 ? 0 : 1;
    grab = PagesGrab{};
    Chapter().WriteUps().Bearing().PrintBearingCapacityPart(&surface, 0, 0, 0, 0, 0, true);
    EXPECT_TRUE(grab.HasText(stored != 0 ? "･･･ OUT" : "･･･ OK"));
}

// The bearing block's printed inputs give its printed results, with and without cohesion and the
// embedment increase: q_d = α･κ･c･Nc + κ･q･Nq + 1/2･γ･β･B'･Nγ, κ = 1 + 0.3･Df'/B', Q_u = A'･q_d and
// Q_a = Q_u / n (each printed figure to its last digit: within 0.5 %). By hand on the plain abutment
// (c 0, q 0, κ 1.000): q_d = 1/2･20.0･0.714･5.000･4.10 = 146.37 → 146.4 kN/m², Q_u = 35.0000･146.4
// = 5124.0 kN, Q_a = 5124.0 / 3.0 = 1708.0 kN. With Df' 1.5 m: κ = 1 + 0.3･1.5/5.000 = 1.090.
TEST_F(AbutmentStabilityChapter, PrintedBearingInputsGiveThePrintedCapacity) {
    struct Case {
        const char* name;
        double cohesion;   // kN/m²
        double embedment;  // Df' (m), with the embedment increase on when > 0
        const char* qd;    // by hand, or nullptr
    };
    for (const Case& c : {Case{"plain", 0.0, 0.0, "146.4"}, Case{"cohesion and embedment", 10.0, 1.5, nullptr}}) {
        SCOPED_TRACE(c.name);
        grab = PagesGrab{};
        Edit([&](CTarvoSafetyDirectInfo& s) {
            s.m_dC = c.cohesion;
            s.m_bEmbedmentIncrease = c.embedment > 0.0 ? 1 : 0;
            s.m_slopes[0].m_dH2 = c.embedment;
        });
        if (Model().GetSafetyResultCount(0) == 0)
            AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, 1500.0, 3000.0, 0.0, 3000.0));
        ASSERT_EQ(abutment_stability_fixtures::RunStability(document, true), 1);
        Start();
        int split = 0;
        const int count = Chapter().WriteUps().Bearing().GetBearingCapacityPartCount(0, split);
        for (int k = 0; k < count; ++k) Chapter().WriteUps().Bearing().PrintBearingCapacityPart(&surface, 0, 0, 0, k, 0, true);
        // Each bearing row is a one-row table: symbol, ":" or "=", description, "=", value, note.
        std::map<std::string, double> v;
        double qd = -1.0, qu = -1.0, qa = -1.0, q = -1.0;
        for (std::size_t t = 0; t < grab.tables.size(); ++t) {
            const auto& row = grab.tables[t][0];
            if (row.size() >= 5 && !row[4].empty()) v[row[0].empty() ? row[2] : row[0]] = std::atof(row[4].c_str());
            // The surcharge's result line: "= q kN/m²" under its layers.
            if (row.size() >= 5 && row[0].empty() && row[2].empty() && row[3] == "=" && row[4].find("kN/") != std::string::npos)
                q = std::atof(row[4].c_str());
            if (row.size() >= 3 && row[0] == "@RD[q][d]" && row[1] == "=" && t + 1 < grab.tables.size())
                qd = std::atof(grab.tables[t + 1][0][2].c_str());
            if (row.size() >= 3 && row[0].empty() && row[2].rfind(" 1/ ", 0) == 0) {
                const std::string& line = row[2];
                const std::size_t times = line.find("@MM[][*] "), eq = line.find(" = ");
                ASSERT_NE(times, std::string::npos);
                qu = std::atof(line.c_str() + times + 9);
                qa = std::atof(line.c_str() + eq + 3);
            }
        }
        ASSERT_GT(qd, 0.0) << "q_d not printed";
        if (c.qd != nullptr) EXPECT_NEAR(qd, std::atof(c.qd), 1e-9);
        for (const char* key : {"α", "β", "ｃ", "γ", "@RD[N][c]", "@RD[N][q]", "@RD[N][r]", "A'", "n",
                                "B' = B - 2･@RD[e][B]"})
            ASSERT_TRUE(v.count(key)) << key << " not printed";
        const double kappa = v.count("κ = 1+0.3(@RD[D][f]'/B')") ? v["κ = 1+0.3(@RD[D][f]'/B')"] : v["κ"];
        const double widthB = v["B' = B - 2･@RD[e][B]"];
        if (c.embedment > 0.0) {
            ASSERT_TRUE(v.count("@RD[D][f]'")) << "Df' not printed";
            EXPECT_NEAR(kappa, 1.090, 1e-9) << "κ by hand";
            EXPECT_NEAR(v["@RD[D][f]'"], c.embedment, 1e-9);
            EXPECT_NEAR(kappa, 1.0 + 0.3 * v["@RD[D][f]'"] / widthB, 0.0006) << "κ is not 1 + 0.3･Df'/B' of the printed values";
        }
        ASSERT_GE(q, 0.0) << "q not printed";
        const double fromPrinted = v["α"] * kappa * v["ｃ"] * v["@RD[N][c]"] + kappa * q * v["@RD[N][q]"] +
                                   0.5 * v["γ"] * v["β"] * widthB * v["@RD[N][r]"];
        EXPECT_NEAR(qd, fromPrinted, 0.005 * fromPrinted + 0.06) << "the printed factors do not give the printed q_d";
        EXPECT_NEAR(qu, v["A'"] * qd, 0.005 * qu + 0.1) << "Q_u is not the printed A'･q_d";
        EXPECT_NEAR(qa, qu / v["n"], 0.06) << "Q_a is not the printed Q_u / n";
    }
}

// Under the expressway manual of H2 the block prints the size effect with its exponents, and its
// printed inputs give its printed q_d = α･c･Nc･(C*)^λ + Po･Nq･(C*)^λ + 1/2･γ･β･B'･Nγ･(B*)^μ, with
// C* = c/co and B* = B'/Bo. By hand (c 10, co 10, Bo 1.000, λ = μ = -0.3): C* = 1.000, B* = 5.000,
// q_d = 1.214･10.0･15.50 + 1/2･20.0･0.714･5.000･4.10･5.000^-0.3 = 188.17 + 146.37･0.6170 = 278.48
// → 278.5 kN/m².
TEST_F(AbutmentStabilityChapter, PrintedSizeEffectInputsGiveThePrintedCapacity) {
    Edit([](CTarvoSafetyDirectInfo& s) {
        s.m_nLevelCapacityMethod = 2;
        s.m_nSlopeCapacityMethod = 2;
        s.m_dC = 10.0;
    });
    AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, 1500.0, 3000.0, 0.0, 3000.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document, true), 1);
    Start();
    int split = 0;
    const int count = Chapter().WriteUps().Bearing().GetBearingCapacityPartCount(0, split);
    for (int k = 0; k < count; ++k) Chapter().WriteUps().Bearing().PrintBearingCapacityPart(&surface, 0, 0, 0, k, 0, true);
    std::map<std::string, double> v;
    double qd = -1.0, po = -1.0, lambda = 0.0, mu = 0.0;
    bool exponents = false;
    for (std::size_t t = 0; t < grab.tables.size(); ++t) {
        const auto& row = grab.tables[t][0];
        if (row.size() >= 5 && !row[4].empty()) v[row[0].empty() ? row[2] : row[0]] = std::atof(row[4].c_str());
        if (row.size() >= 5 && row[0].empty() && row[2].empty() && row[3] == "=" && row[4].find("kN/") != std::string::npos)
            po = std::atof(row[4].c_str());
        if (row.size() >= 3 && row[0] == "@RD[q][d]" && row[1] == "=" && t + 1 < grab.tables.size())
            qd = std::atof(grab.tables[t + 1][0][2].c_str());
        if (row.size() >= 3 && row[0] == "λ,μ") {
            const std::size_t l = row[2].find("λ="), m = row[2].find("μ=");
            ASSERT_TRUE(l != std::string::npos && m != std::string::npos) << row[2];
            lambda = std::atof(row[2].c_str() + l + std::string("λ=").size());
            mu = std::atof(row[2].c_str() + m + std::string("μ=").size());
            exponents = true;
        }
    }
    ASSERT_TRUE(exponents) << "λ and μ not printed";
    ASSERT_GE(po, 0.0) << "Po not printed";
    EXPECT_EQ(qd, 278.5) << "q_d by hand";
    for (const char* key : {"α", "β", "ｃ", "γ", "@RD[N][c]", "@RD[N][q]", "@RD[N][r]", "@RU[Ｃ][*]", "@RD[ｃ][o]",
                            "@RU[B][*]", "@RD[B][o]", "B' = B - 2･@RD[e][B]"})
        ASSERT_TRUE(v.count(key)) << key << " not printed";
    const double widthB = v["B' = B - 2･@RD[e][B]"];
    EXPECT_NEAR(v["@RU[Ｃ][*]"], v["ｃ"] / v["@RD[ｃ][o]"], 0.0006) << "C* is not the printed c/co";
    EXPECT_NEAR(v["@RU[B][*]"], widthB / v["@RD[B][o]"], 0.0006) << "B* is not the printed B'/Bo";
    const double cStar = std::pow(v["@RU[Ｃ][*]"], lambda), bStar = std::pow(v["@RU[B][*]"], mu);
    const double fromPrinted = v["α"] * v["ｃ"] * v["@RD[N][c]"] * cStar + po * v["@RD[N][q]"] * cStar +
                               0.5 * v["γ"] * v["β"] * widthB * v["@RD[N][r]"] * bStar;
    EXPECT_NEAR(qd, fromPrinted, 0.005 * fromPrinted + 0.06)
        << "the printed factors and size effects do not give the printed q_d";
}

// The shape factors and, under the road-bridge code's newest edition, the size-effect rows of the
// bearing block: the printed widths give the printed α = 1 + 0.3･B'/L' and β = 1 - 0.4･B'/L', and the
// printed ratios and exponents give the printed Sc = (C*)^λ, Sq = (q*)^υ, Sr = (B*)^μ, which with the
// other printed factors give the printed q_d = α･κ･c･Nc･Sc + κ･q･Nq･Sq + 1/2･γ･β･Be･Nγ･Sr.
// The older edition does not print the width across: L' is then worked back from the printed α
// (L' = 0.3･B'/(α - 1)), and must equal the footing's 7.0 m and give the printed β.
// By hand (B' 5.000, L' 7.0): α = 1 + 0.3･5/7 = 1.214, β = 1 - 0.4･5/7 = 0.714. Newest edition with
// c 20, co 10, Bo 1.000, exponents -1/3: C* = 2.000, Sc = 2^(-1/3) = 0.794, B* = 5.000,
// Sr = 5^(-1/3) = 0.585.
TEST_F(AbutmentStabilityChapter, PrintedShapeAndSizeEffectFactorsFollowFromThePrintedInputs) {
    struct Case {
        const char* name;
        int edition;
        double cohesion;
    };
    for (const Case& c : {Case{"older edition", 3, 0.0}, Case{"newest edition", 4, 20.0}}) {
        SCOPED_TRACE(c.name);
        grab = PagesGrab{};
        g_CodeEdition = c.edition;
        Edit([&](CTarvoSafetyDirectInfo& s) {
            s.m_nLevelCapacityMethod = 0;
            s.m_nSlopeCapacityMethod = 0;
            s.m_dC = c.cohesion;
            s.m_dCo = 10.0;
            s.m_dBo = 1.0;
        });
        if (Model().GetSafetyResultCount(0) == 0)
            AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, 1500.0, 3000.0, 0.0, 3000.0));
        ASSERT_EQ(abutment_stability_fixtures::RunStability(document, true), 1);
        Start();
        int split = 0;
        const int count = Chapter().WriteUps().Bearing().GetBearingCapacityPartCount(0, split);
        for (int k = 0; k < count; ++k) Chapter().WriteUps().Bearing().PrintBearingCapacityPart(&surface, 0, 0, 0, k, 0, true);
        std::map<std::string, double> v;
        double qd = -1.0, q = -1.0;
        std::string exponents;
        for (std::size_t t = 0; t < grab.tables.size(); ++t) {
            const auto& row = grab.tables[t][0];
            if (row.size() >= 5 && !row[4].empty()) v[row[0].empty() ? row[2] : row[0]] = std::atof(row[4].c_str());
            if (row.size() >= 5 && row[0].empty() && row[2].empty() && row[3] == "=" && row[4].find("kN/") != std::string::npos)
                q = std::atof(row[4].c_str());
            if (row.size() >= 3 && row[0] == "@RD[q][d]" && row[1] == "=" && t + 1 < grab.tables.size())
                qd = std::atof(grab.tables[t + 1][0][2].c_str());
            if (row.size() >= 3 && row[0] == "μ") exponents = row[2];
        }
        ASSERT_TRUE(v.count("α") && v.count("β")) << "α, β not printed";
        const double alpha = v["α"], beta = v["β"];
        EXPECT_NEAR(alpha, 1.214, 1e-9) << "α by hand";
        EXPECT_NEAR(beta, 0.714, 1e-9) << "β by hand";
        if (c.edition < 4) {
            ASSERT_TRUE(v.count("B' = B - 2･@RD[e][B]")) << "B' not printed";
            const double widthB = v["B' = B - 2･@RD[e][B]"];
            ASSERT_GT(alpha, 1.0) << "the printed α is not above 1: L' cannot be worked back from it";
            const double across = 0.3 * widthB / (alpha - 1.0);  // L' worked back from the printed α
            EXPECT_NEAR(across, 7.0, 0.03) << "the printed α does not give the footing's L' 7.0 m with the printed B'";
            // α's last digit (±0.0005) carries into β as ±0.0005･0.4/0.3, on top of β's own rounding.
            EXPECT_NEAR(beta, 1.0 - 0.4 * widthB / across, 0.0006 + 0.0005 * 0.4 / 0.3)
                << "the printed β is not 1 - 0.4･B'/L' with the L' of the printed α";
            continue;
        }
        for (const char* key : {"B@RD[][e] = B - 2･@RD[e][B]", "D@RD[][e] = D - 2･@RD[e][D]", "@RD[S][c]", "@RD[S][q]",
                                "@RD[S][r]", "@RU[Ｃ][*]", "@RU[q][*]", "@RU[B][*]", "@RD[ｃ][o]", "@RD[q][o]",
                                "@RD[B][o]", "ｃ", "γ", "@RD[N][c]", "@RD[N][q]", "@RD[N][r]"})
            ASSERT_TRUE(v.count(key)) << key << " not printed" << [&] {
                std::string all;
                for (const auto& kv : v) all += "[" + kv.first + "]";
                return all;
            }();
        const double widthB = v["B@RD[][e] = B - 2･@RD[e][B]"], across = v["D@RD[][e] = D - 2･@RD[e][D]"];
        EXPECT_NEAR(across, 7.0, 1e-9) << "the width across by hand";
        EXPECT_NEAR(alpha, std::min(1.3, 1.0 + 0.3 * widthB / across), 0.0006) << "the printed α is not 1 + 0.3･Be/De";
        EXPECT_NEAR(beta, std::max(0.6, 1.0 - 0.4 * widthB / across), 0.0006) << "the printed β is not 1 - 0.4･Be/De";
        ASSERT_EQ(exponents, "λ=-1/3 , υ=-1/3 , μ=-1/3 とする。") << "the exponents' row";
        const double e = -1.0 / 3.0;
        EXPECT_NEAR(v["@RU[Ｃ][*]"], 2.0, 1e-9) << "C* by hand";
        EXPECT_NEAR(v["@RD[S][c]"], 0.794, 1e-9) << "Sc by hand";
        EXPECT_NEAR(v["@RD[S][r]"], 0.585, 1e-9) << "Sr by hand";
        EXPECT_NEAR(v["@RD[S][c]"], std::pow(v["@RU[Ｃ][*]"], e), 0.0006) << "Sc is not the printed (C*)^λ";
        EXPECT_NEAR(v["@RD[S][q]"], std::pow(v["@RU[q][*]"], e), 0.0006) << "Sq is not the printed (q*)^υ";
        EXPECT_NEAR(v["@RD[S][r]"], std::pow(v["@RU[B][*]"], e), 0.0006) << "Sr is not the printed (B*)^μ";
        EXPECT_NEAR(v["@RU[B][*]"], widthB / v["@RD[B][o]"], 0.0006) << "B* is not the printed Be/Bo";
        ASSERT_GE(q, 0.0) << "q not printed";
        ASSERT_GT(qd, 0.0) << "q_d not printed";
        const std::string kappaKey = "κ = 1+0.3(@RD[D][f]'/B@RD[][e])";
        ASSERT_TRUE(v.count(kappaKey) || v.count("κ")) << "κ not printed";
        const double kappa = v.count(kappaKey) ? v[kappaKey] : v["κ"];
        const double fromPrinted = alpha * kappa * v["ｃ"] * v["@RD[N][c]"] * v["@RD[S][c]"] +
                                   kappa * q * v["@RD[N][q]"] * v["@RD[S][q]"] +
                                   0.5 * v["γ"] * beta * widthB * v["@RD[N][r]"] * v["@RD[S][r]"];
        EXPECT_NEAR(qd, fromPrinted, 0.005 * fromPrinted + 0.06)
            << "the printed factors and size effects do not give the printed q_d";
    }
}

// The result list has 12 columns with the bearing check and 10 without; every printed value stands
// in its row of the case it belongs to.
TEST_F(AbutmentStabilityChapter, ResultListColumnsAndValuesPerCase) {
    TwoDirections();
    Start();
    for (const bool bearing : {true, false}) {
        SCOPED_TRACE(bearing);
        Edit([&](CTarvoSafetyDirectInfo& s) { s.m_bBearingCapacityCheck = bearing ? 1 : 0; });
        grab = PagesGrab{};
        graphics::Point at{0, 0};
        const int measured = Chapter().WriteUps().Lists().PrintStabilityResultListTable(nullptr, at, 1, 0, 1);
        EXPECT_EQ(Chapter().WriteUps().Lists().PrintStabilityResultListTable(&surface, at, 1, 0, 1), measured);
        ASSERT_EQ(grab.tables.size(), 1u);
        const PagesGrab::Grid& t = grab.tables[0];
        ASSERT_EQ(t.size(), 4u);
        ASSERT_EQ(t[0].size(), bearing ? 12u : 10u);
        EXPECT_EQ(t[0][0], "直角方向");
        for (int i = 0; i < 2; ++i) {
            const CTarvoSafetyFoundResult& r = Result(1, i);
            const auto& row = t[static_cast<std::size_t>(i + 2)];
            EXPECT_EQ(row[2], FormatNumberTrimmed("%10.1f", r.m_caseRecord.m_dV) + "\n" +
                                  FormatNumberTrimmed("%10.1f", r.m_caseRecord.m_dH) + "\n" +
                                  FormatNumberTrimmed("%10.1f", r.m_caseRecord.m_dM));
            EXPECT_EQ(row[4].substr(0, row[4].find('\n')), FormatNumberTrimmed("%10.3f", r.m_checkRecord.m_dE));
            if (bearing)
                EXPECT_EQ(row[10].substr(0, row[10].find('\n')), FormatNumberTrimmed("%10.0f", r.m_checkRecord.m_dQa));
        }
    }
    // A missing load case fails the list in both passes.
    Model().GetSafetyResult(1, 1)->m_caseRecord.m_nCaseIndex = 99;
    graphics::Point at{0, 0};
    EXPECT_EQ(Chapter().WriteUps().Lists().PrintStabilityResultListTable(nullptr, at, 1, 0, 1), -1);
    EXPECT_EQ(Chapter().WriteUps().Lists().PrintStabilityResultListTable(&surface, at, 1, 0, 1), -1);
}

// Detailed print of both directions: every printed case and each direction's list begin a page,
// the records carry (section, direction, case, part, sub-part) and (section, direction, list, row),
// the contents hold the chapter, 設計条件 … 計算結果集計 and the case titles; a result of print state 0
// takes no page and no number; print state 1 is the short write-up.
TEST_F(AbutmentStabilityChapter, DetailedPrintPagesContentsAndPrintStates) {
    TwoDirections();
    Model().GetSafetyResult(0, 1)->m_caseRecord.m_nPrintSetting = 0;
    Model().GetSafetyResult(1, 1)->m_caseRecord.m_nPrintSetting = 1;
    Start();
    ASSERT_TRUE(Chapter().Paginate(&surface));
    const std::vector<CPrintPageManageInfo> records = Records();
    std::vector<std::vector<int>> starts;
    for (const CPrintPageManageInfo& r : records) {
        EXPECT_EQ(r.m_nChapterIndex, 7);
        if (r.m_nStartSection == report::StabilityChapterWalk::kDirections &&
            r.Position(3) == report::StabilityChapterWalk::kForcesPart)
            starts.push_back({r.Position(1), r.Position(2)});
        if (r.m_nStartSection == report::StabilityChapterWalk::kSummary && r.Position(3) == 0)
            starts.push_back({10 + r.Position(1), r.Position(2)});
    }
    // Cases (0,0), (1,0), (1,1) and the lists of both directions; the step face list (switch off) none.
    const std::vector<std::vector<int>> expected{{0, 0}, {1, 0}, {1, 1}, {10, 0}, {11, 0}};
    EXPECT_EQ(starts, expected);
    std::vector<std::string> titles;
    for (const CContentsInfo& c : Contents()) titles.push_back(std::to_string(c.m_nLevel) + ":" + c.m_strTitle);
    ASSERT_GE(titles.size(), 6u);
    EXPECT_EQ(titles[0], "0:安定計算");
    EXPECT_NE(std::find(titles.begin(), titles.end(), "1:設計条件"), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "1:橋軸方向の安定計算"), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "1:橋軸直角方向の安定計算"), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "1:計算結果集計"), titles.end());
    int caseTitles = 0;
    for (const std::string& t : titles) caseTitles += t.rfind("2:", 0) == 0 ? 1 : 0;
    EXPECT_EQ(caseTitles, 3);  // the case of print state 0 has no entry
    // The case entries number the printed cases of each direction from 1: 7-2-1 along the bridge
    // axis, then 7-3-1 and 7-3-2 across it (not 7-3-2 and 7-3-3 running on from the first direction).
    std::vector<std::vector<int>> caseNumbers;
    for (const CContentsInfo& c : Contents())
        if (c.m_nLevel == 2) caseNumbers.push_back({c.m_nNumbers[1], c.m_nNumbers[2]});
    const std::vector<std::vector<int>> expectedNumbers{{2, 1}, {3, 1}, {3, 2}};
    EXPECT_EQ(caseNumbers, expectedNumbers) << "the across-direction cases must restart at subsection 1";
    ASSERT_TRUE(PrintAll());
    bool listHeading = false;
    for (const auto& call : surface.DrawingCalls())
        listHeading = listHeading || call.text.find("安定計算結果一覧表") != std::string::npos;
    EXPECT_TRUE(listHeading);
    EXPECT_TRUE(grab.HasText("4)地盤の許容支持力"));
    // No message, no stored change.
    EXPECT_TRUE(messages.Shown().empty());
}

// Printing a page of a long chapter looks at the cases on that page only: walking every case before
// the page made a report of 500 cases a direction grow with the square of its pages (minutes to
// print). Each page of the cases looks at its own case (each case starts a page) and at most the
// next one, at 3 and at 24 cases a direction; the pages print the case they start with.
TEST_F(AbutmentStabilityChapter, APageLooksAtItsOwnCasesOnlyWhateverTheCasesBeforeIt) {
    for (const int perDirection : {3, 24}) {
        SCOPED_TRACE(::testing::Message() << perDirection << " cases a direction");
        CTamsoloDoc many;
        ASSERT_TRUE(abutment_report_fixtures::Build(Fixture::DirectOneStep, many));
        for (int d = 0; d < 2; ++d)
            for (int n = 0; n < perDirection; ++n)
                AddCase(many, d, "常時" + std::to_string(n + 1), false,
                        Forces(3000.0, 900.0 + 10.0 * n, 1500.0, 3000.0, 0.0, 3000.0));
        ASSERT_EQ(abutment_stability_fixtures::RunStability(many, true), 1);
        abutment::AbutmentReport manyReport{many};
        manyReport.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        many.SetOutputMode(CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(manyReport.Context().Page().SetupPrintMetrics(surface, many.GetModel().GetPrintForm(), nullptr));
        CPrintPageManageRoot& pages = manyReport.Context().Pages();
        pages.SetPrintSetActive(true);
        pages.m_nChapterCounter = 8;
        auto& chapter = *static_cast<abutment::StabilityChapter*>(manyReport.Chapter(7));
        ASSERT_TRUE(chapter.Paginate(&surface));
        EXPECT_EQ(chapter.CasesWalked(), 2 * perDirection) << "pagination looks at every case once";
        int casePages = 0;
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo r;
            pages.GetPage(n, r);
            if (r.m_nStartSection != report::StabilityChapterWalk::kDirections) continue;
            ++casePages;
            PagesGrab pageGrab;
            chapter.SetObserver(&pageGrab);
            ASSERT_TRUE(chapter.PrintPage(surface, r)) << "page " << n;
            EXPECT_LE(chapter.CasesWalked(), 2)
                << "page " << n << " (direction " << r.Position(1) << ", case " << r.Position(2)
                << ") walked the cases before it";
            if (r.Position(3) == report::StabilityChapterWalk::kForcesPart)
                EXPECT_TRUE(pageGrab.HasText("常時" + std::to_string(r.Position(2) + 1)) ||
                            [&] {
                                for (const auto& call : surface.DrawingCalls())
                                    if (call.text.find("常時" + std::to_string(r.Position(2) + 1)) != std::string::npos)
                                        return true;
                                return false;
                            }())
                    << "page " << n << " does not print its case " << r.Position(2) + 1;
            surface.Clear();
        }
        EXPECT_GE(casePages, 2 * perDirection);
    }
}

// The design conditions of the chapter print through the input data's own writers: the ground
// data under the chapter title, the embedment and slope table, and the allowables with the values
// entered (qa 250 kN/m², Fs 1.5, B / 6.0 ordinary; qa 375, Fs 1.2, B / 3.0 seismic). Each block
// ends below the one before it.
TEST_F(AbutmentStabilityChapter, DesignConditionsPrintTheGroundEmbedmentAndAllowableTables) {
    Edit([](CTarvoSafetyDirectInfo& s) {
        s.m_ordinaryAllow.m_dQa = 250.0;
        s.m_seismicAllow.m_dQa = 375.0;
        s.m_slopes[0].m_dH1 = 1.25;
    });
    TwoDirections();
    Start();
    ASSERT_TRUE(Chapter().Paginate(&surface));
    const std::vector<CPrintPageManageInfo> records = Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].m_nStartSection, report::StabilityChapterWalk::kConditions);
    ASSERT_TRUE(Chapter().PrintPage(surface, records[0]));
    const auto tableWith = [&](const std::string& label) -> const PagesGrab::Grid* {
        for (const PagesGrab::Grid& g : grab.tables)
            for (const auto& row : g)
                if (!row.empty() && row[0] == label) return &g;
        return nullptr;
    };
    const PagesGrab::Grid* allow = tableWith("許容地盤反力度");
    ASSERT_NE(allow, nullptr) << "the allowables";
    EXPECT_EQ((*allow)[1][1], "250");
    EXPECT_EQ((*allow)[1][3], "375");
    EXPECT_EQ((*allow)[2][1], "1.5");
    EXPECT_EQ((*allow)[2][3], "1.2");
    EXPECT_EQ((*allow)[3][1], "B / 6.0");
    EXPECT_EQ((*allow)[3][3], "B / 3.0");
    EXPECT_TRUE(grab.HasText("1.250")) << "H1 of the embedment table";
    EXPECT_GE(grab.tables.size(), 3u) << "ground data, embedment, allowables";
    for (std::size_t i = 1; i < grab.bottoms.size() && i < 3; ++i) EXPECT_GT(grab.bottoms[i], grab.bottoms[i - 1]);
    EXPECT_TRUE(messages.Shown().empty());
}

// Summary print: the chapter heading and the lists alone, one level-0 entry; with the largest body
// font every list row is printed once and no list runs past the page body.
TEST_F(AbutmentStabilityChapter, SummaryPrintListsEveryRowOnceAlsoWithALargeFont) {
    constexpr int kListCases = 15;
    // 15 cases: more than one page of rows.
    for (int k = 0; k < kListCases; ++k) AddCase(document, 0, "常時" + std::to_string(k), false,
                                        Forces(3000.0, 900.0, 1500.0, 3000.0, 0.0, 3000.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document, true), 1);
    Model().GetPrintOrder().GetRecord(7)->m_bDetail = 0;
    for (const bool largest : {false, true}) {
        SCOPED_TRACE(largest);
        // The largest body font of the page format (20 pt).
        if (largest) Model().GetPrintForm().m_bodyFont.m_nSize = CPrintFormInfo::kHighestFontSize;
        Start();
        ASSERT_TRUE(Chapter().Paginate(&surface));
        const std::vector<CContentsInfo> contents = Contents();
        ASSERT_EQ(contents.size(), 1u);
        EXPECT_EQ(contents[0].m_nLevel, 0);
        grab = PagesGrab{};
        ASSERT_TRUE(PrintAll());
        std::map<std::string, int> printed;
        for (const PagesGrab::Grid& g : grab.tables)
            for (std::size_t r = 2; r < g.size(); ++r) ++printed[g[r][0]];
        EXPECT_EQ(printed.size(), static_cast<std::size_t>(kListCases));
        // No list runs past the page body (a row beyond it would be cut off).
        const int bottom = report.Context().Page().GetPageHeight();
        for (const int b : grab.bottoms) EXPECT_LE(b, bottom);
        for (const auto& [label, times] : printed) EXPECT_EQ(times, 1) << label;
    }
}

// The stepped rock faces of the step direction: heading "5)" after the bearing block, "4)" without
// it; item 0 on top of a page has no blank line, items 1..4 no 3 mm gap; the symbol rows end with
// n; print state 1 prints the heading and the 5-row table (one face: 4 columns), as the bearing block
// prints its heading and judgement alone.
TEST_F(AbutmentStabilityChapter, SteppedRockFacesHeadingsGapsAndShortForm) {
    AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, 1500.0, 3000.0, 0.0, 3000.0));
    Edit([](CTarvoSafetyDirectInfo& s) { s.m_bStepSurfaceCheck = 1; });
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document, true), 1);
    ASSERT_GT(Result(0, 0).GetStepFaceCount(), 0);
    Start();
    report::StabilityRockFaceSections& faces = Chapter().WriteUps().RockFace();
    EXPECT_EQ(faces.RockFaceHeading(), "5)段切りされた岩盤面の安全度");
    const int pitch = report.Context().Page().Metrics().linePitch;
    const int mm3 = report.Context().Page().MmToLogical(3.0);
    EXPECT_EQ(faces.PrintRockFacePart(nullptr, 0, 0, 0, 0, false), faces.PrintRockFacePart(nullptr, 0, 0, 0, 0, true) + pitch);
    for (int item = 1; item <= 5; ++item)
        EXPECT_EQ(faces.PrintRockFacePart(nullptr, 0, 0, 0, item, false),
                  faces.PrintRockFacePart(nullptr, 0, 0, 0, item, true) + mm3) << item;
    EXPECT_GT(faces.PrintRockFacePart(&surface, 0, 0, 0, 4, true), 0);
    ASSERT_FALSE(grab.tables.empty());
    const PagesGrab::Grid& symbols = grab.tables.back();
    ASSERT_EQ(symbols.size(), 5u);
    EXPECT_EQ(symbols[0][0], "ｃ");
    EXPECT_EQ(symbols[4][0], "ｎ");
    EXPECT_EQ(symbols[4][3], "3.0");
    Result(0, 0).m_caseRecord.m_nPrintSetting = 1;
    grab = PagesGrab{};
    EXPECT_GT(faces.PrintRockFacePart(&surface, 0, 0, 0, 5, true), 0);
    ASSERT_EQ(grab.tables.size(), 1u);
    EXPECT_EQ(grab.tables[0].size(), 5u);
    EXPECT_EQ(grab.tables[0][0].size(), 4u);
    EXPECT_EQ(grab.tables[0][4][0], "判定");
    int split = 0;
    EXPECT_EQ(Chapter().WriteUps().Bearing().GetBearingCapacityPartCount(0, split), 11);
    grab = PagesGrab{};
    const int shortBearing = Chapter().WriteUps().Bearing().PrintBearingCapacityPart(&surface, 0, 0, 0, 0, 0, true);
    EXPECT_EQ(Chapter().WriteUps().Bearing().PrintBearingCapacityPart(nullptr, 0, 0, 0, 1, 0, true), 0);
    EXPECT_GT(shortBearing, 0);
    Edit([](CTarvoSafetyDirectInfo& s) { s.m_bBearingCapacityCheck = 0; });
    EXPECT_EQ(faces.RockFaceHeading(), "4)段切りされた岩盤面の安全度");
}

// The two-step fixture's footing has two stepped rock faces: the table has six columns, one pair per
// face, and each face's judgement is its own (its stored flag, which the run sets from its own
// τ1 + τ2 against its τa): a failing second face leaves the first one OK.
TEST_F(AbutmentStabilityChapter, TwoSteppedRockFacesAreJudgedEachAlone) {
    ASSERT_TRUE(abutment_report_fixtures::Build(Fixture::DirectTwoSteps, document));
    g_CodeEdition = 3;
    Edit([](CTarvoSafetyDirectInfo& s) {
        s.m_nSlidingBaseWidth = 0;
        s.m_bStepSurfaceCheck = 1;
    });
    AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, 1500.0, 3000.0, 0.0, 3000.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document, true), 1);
    DirectCheckRecord& check = Result(0, 0).m_checkRecord;
    ASSERT_EQ(check.m_nStepFaceCount, 2);
    for (const StepFaceRecord& face : check.m_stepFaces)
        EXPECT_EQ(face.m_bOK != 0, face.m_dTauSum <= face.m_dTauA) << face.m_dTauSum << " / " << face.m_dTauA;
    Start();
    report::StabilityRockFaceSections& faces = Chapter().WriteUps().RockFace();
    const auto verdicts = [&](int printSetting) {
        Result(0, 0).m_caseRecord.m_nPrintSetting = printSetting;
        grab = PagesGrab{};
        const int drawn = faces.PrintRockFacePart(&surface, 0, 0, 0, 5, true);
        EXPECT_EQ(faces.PrintRockFacePart(nullptr, 0, 0, 0, 5, true), drawn);
        EXPECT_EQ(grab.tables.size(), 1u);
        const PagesGrab::Grid& t = grab.tables.at(0);
        EXPECT_EQ(t.size(), printSetting == 1 ? 5u : 14u);
        EXPECT_EQ(t[0].size(), 6u);
        EXPECT_EQ(t[0][2], "1段目");
        EXPECT_EQ(t[0][4], "2段目");
        EXPECT_EQ(t.back()[0], "判定");
        return std::pair<std::string, std::string>{t.back()[2], t.back()[4]};
    };
    const auto word = [](const StepFaceRecord& face) { return std::string(face.m_bOK != 0 ? "OK" : "OUT"); };
    for (int printSetting : {1, 2}) {
        SCOPED_TRACE(printSetting);
        EXPECT_EQ(verdicts(printSetting), std::make_pair(word(check.m_stepFaces[0]), word(check.m_stepFaces[1])));
        const StepFaceRecord kept = check.m_stepFaces[1];
        check.m_stepFaces[0].m_bOK = 1;
        check.m_stepFaces[1].m_bOK = 0;
        check.m_bStepOK = 0;
        EXPECT_EQ(verdicts(printSetting), std::make_pair(std::string("OK"), std::string("OUT")));
        check.m_stepFaces[0].m_bOK = 0;
        check.m_stepFaces[1].m_bOK = 1;
        EXPECT_EQ(verdicts(printSetting), std::make_pair(std::string("OUT"), std::string("OK")));
        check.m_stepFaces[1] = kept;
    }
}

// Result pane: item 48 alone prints its direction as section 3; items 47/48 of a direction without
// results have no pages; a missing load case fails the chapter and its page.
TEST_F(AbutmentStabilityChapter, ResultPaneItemsAndFailures) {
    AddCase(document, 1, "常時", false, Forces(3000.0, 500.0, 600.0, 3000.0, 300.0, 3000.0, 900.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document, true), 1);
    Start(CTamsoloDoc::kOutputPreview);  // the result pane
    ASSERT_TRUE(report.PaginateResultItem(47, &surface));
    EXPECT_EQ(report.Context().Pages().GetPageCount(), 0);
    ASSERT_TRUE(report.PaginateResultItem(48, &surface));
    const std::vector<CContentsInfo> contents = Contents();
    ASSERT_FALSE(contents.empty());
    EXPECT_EQ(contents.back().m_strTitle, "橋軸直角方向の安定計算");
    EXPECT_EQ(contents.back().m_nNumbers[1], 3);
    EXPECT_GT(report.Context().Pages().GetPageCount(), 0);
    // Printing with only the perpendicular direction: its section is 2.
    Start();
    ASSERT_TRUE(Chapter().Paginate(&surface));
    bool found = false;
    for (const CContentsInfo& c : Contents())
        if (c.m_strTitle == "橋軸直角方向の安定計算") {
            found = true;
            EXPECT_EQ(c.m_nNumbers[1], 2);
        }
    EXPECT_TRUE(found);
    // The load case the result names is gone: the chapter fails, in pagination and on its page.
    const std::vector<CPrintPageManageInfo> before = Records();
    Model().GetSafetyResult(1, 0)->m_caseRecord.m_nCaseIndex = 99;
    bool pageFailed = false;
    for (const CPrintPageManageInfo& r : before) pageFailed = pageFailed || !Chapter().PrintPage(surface, r);
    EXPECT_TRUE(pageFailed);
    Start();
    EXPECT_FALSE(Chapter().Paginate(&surface));
}

// The chapter of the two-direction fixture as a PDF to be looked at (pdftoppm -png -r 80): only
// when ZW_REPORT_PDF names a folder, where abutment_stability_chapter.pdf is written.
TEST_F(AbutmentStabilityChapter, ChapterAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    TwoDirections();
    Edit([](CTarvoSafetyDirectInfo& s) { s.m_bStepSurfaceCheck = 1; });
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document, true), 1);
    Start();
    ASSERT_TRUE(Chapter().Paginate(&surface));
    EXPECT_GE(report_test::WritePagesPdf(report.Context().Page(), Model().GetPrintForm(),
                                         std::string(folder) + "/abutment_stability_chapter.pdf", Records(), [&](graphics::DrawingSurface& s, const CPrintPageManageInfo& r) { return Chapter().PrintPage(s, r); }),
              5);
}

}  // namespace
}  // namespace abutment_stability_pages_test
