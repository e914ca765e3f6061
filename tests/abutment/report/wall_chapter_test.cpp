// The abutment's wall chapter "竪壁の設計" (chapter 4) on walls designed by the program's own wall
// calculations (fixtures/wall_fixtures.h): its groups, sub-parts and page breaks, its contents and
// result-pane items, the printed values of its result tables against what they label, a section
// change and a shear check with a hoop range as the wall dialogs run them, and the section-change and
// shear tables' edge cases on hand-set section-change and shear records.
//
// Worked by hand (fixture: H_wall 7.0, HP 1.2, Zw the footing top, LW 4.0; case 1 "常時" with the
// horizontal reaction H = 120 kN entered V-H-M, the vertical reaction VD = 400 kN at the wall
// centre, no earth pressure, no eccentric moments; the wall 1.0 thick):
//   the wall-base moment per metre  M = H·(7.0 − 1.2 − Zw) / 4.0 (the reaction acts at the seat),
//   its axial force per metre        N = (VD + the wall's weight) / 4.0;
//   σc and σs of the singly reinforced section b 1000, h 1000, d 900, As 1432.5 mm² (the front
//   face's 5 D19, in tension under the negative M), n 15 under M
//   and N at the centre, from the two equilibrium equations (forces and moments about the bars):
//     N = σc·(b·x/2 − n·As·(d − x)/x),   M + N·(d − h/2) = σc·b·x/2·(d − x/3),   σs = n·σc·(d − x)/x.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/wall/wall_chapter.h"
#include "abutment/ui/sheets/wall/wall_moment_display.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/report/format/print_form_info.h"
#include "common/report/order/print_order.h"
#include "common/report/order/sequence_print_item.h"
#include "common/report/pages/print_page_manage_root.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "common/ui/results/asmin_result_table.h"
#include "fixtures/wall_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace wall_chapter_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::WallChapter;
using abutment_wall_fixtures::WallOptions;
using Kind = graphics::RecordingSurface::CallKind;

struct WallGrab : report::TableObserver {
    using Grid = std::vector<std::vector<std::string>>;
    void OnLine(int, int, std::string_view text) override { lines.emplace_back(text); }
    void OnTable(const CPrintTable& table, int, int) override {
        Grid grid;
        std::vector<std::vector<int>> cellFlags;
        std::vector<int> heights;
        for (int r = 0; r < table.GetRowCount(); ++r) {
            grid.emplace_back();
            cellFlags.emplace_back();
            heights.push_back(table.GetRowHeight(r));
            for (int c = 0; c < table.GetColumnCount(); ++c) {
                grid.back().push_back(table.Cell(r, c).m_strText);
                cellFlags.back().push_back(table.Cell(r, c).m_nFlags);
            }
        }
        tables.push_back(grid);
        flags.push_back(cellFlags);
        rowHeights.push_back(heights);
    }
    void OnFigure(int, int, std::string_view name) override { figures.emplace_back(name); }
    bool HasLine(const std::string& text) const {
        for (const std::string& l : lines)
            if (l == text) return true;
        return false;
    }
    // The first table whose cell (r, c) reads text; null when none.
    const Grid* TableWith(int r, int c, const std::string& text) const {
        for (const Grid& g : tables)
            if (r < static_cast<int>(g.size()) && c < static_cast<int>(g[r].size()) && g[r][c] == text) return &g;
        return nullptr;
    }
    int IndexOf(const Grid* grid) const {
        for (std::size_t i = 0; i < tables.size(); ++i)
            if (&tables[i] == grid) return static_cast<int>(i);
        return -1;
    }
    void Clear() { *this = WallGrab{}; }
    std::vector<Grid> tables;
    std::vector<std::vector<std::vector<int>>> flags;
    std::vector<std::vector<int>> rowHeights;
    std::vector<std::string> lines;
    std::vector<std::string> figures;
};

class WallChapterTest : public testing::Test {
protected:
    WallChapterTest() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        g_UnitSystem = 1;
        g_CodeEdition = 2;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    }
    void Build(const WallOptions& options = {}) {
        std::string why;
        ASSERT_TRUE(abutment_wall_fixtures::BuildWall(document, options, &why))
            << why << (messages.Shown().empty() ? std::string() : " " + messages.Shown().back().text);
        messages.Clear();
    }
    abutment::CTarvoACalc& Model() { return document.GetModel(); }
    abutment::CAbutTWallInfo& Wall() { return Model().GetWallInfo(); }
    WallChapter& Chapter() { return *static_cast<WallChapter*>(report.Chapter(4)); }
    void Start(std::int32_t mode = CTamsoloDoc::kOutputPrinting) {
        document.SetOutputMode(mode);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, Model().GetPrintForm(), nullptr));
        report.Context().Pages().SetPrintSetActive(mode != CTamsoloDoc::kOutputPreview);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
        report.Context().Pages().m_nChapterCounter = 5;
        Chapter().SetObserver(&grab);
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
    std::vector<CContentsInfo> Entries() {
        std::vector<CContentsInfo> out;
        CPrintPageManageRoot& pages = report.Context().Pages();
        for (int n = 0; n < pages.GetContentsCount(); ++n) {
            CContentsInfo e;
            pages.GetContents(n, e);
            out.push_back(e);
        }
        return out;
    }
    // Paginates the chapter and prints every page; the observer then holds what the chapter drew.
    std::vector<CPrintPageManageInfo> PrintAll() {
        Start();
        EXPECT_TRUE(Chapter().Paginate(&surface));
        const std::vector<CPrintPageManageInfo> records = Records();
        grab.Clear();
        for (const CPrintPageManageInfo& r : records) EXPECT_TRUE(Chapter().PrintPage(surface, r));
        return records;
    }
    // The texts each page draws, page by page.
    std::vector<std::vector<std::string>> PageTexts(const std::vector<CPrintPageManageInfo>& records,
                                                    const std::vector<int>& order) {
        std::vector<std::vector<std::string>> out(records.size());
        for (int n : order) {
            surface.Clear();
            EXPECT_TRUE(Chapter().PrintPage(surface, records[static_cast<std::size_t>(n)]));
            for (const auto& call : surface.CallsOf(Kind::DrawText)) out[static_cast<std::size_t>(n)].push_back(call.text);
        }
        return out;
    }
    void SetDetail(int detail) { Model().GetPrintOrder().GetRecord(4)->m_bDetail = detail; }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    WallGrab grab;
};

// The entries of the chapter as (level, section, subsection, title).
struct EntryCase {
    int level, section, subsection;
    const char* title;
};
void ExpectEntries(const std::vector<CContentsInfo>& entries, const std::vector<EntryCase>& expected) {
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(entries[i].m_nLevel, expected[i].level);
        EXPECT_EQ(entries[i].m_strTitle, expected[i].title);
        if (expected[i].level >= 1) EXPECT_EQ(entries[i].m_nNumbers[1], expected[i].section);
        if (expected[i].level >= 2) EXPECT_EQ(entries[i].m_nNumbers[2], expected[i].subsection);
    }
}

TEST_F(WallChapterTest, GroupsAreSectionsOneToFourAndSubPartsAreNumberedOverThoseThatHold) {
    Build({});
    // Without overload and arbitrary loads the earth pressure is 3 and the summary 4.
    Start();
    ASSERT_TRUE(Chapter().Paginate(&surface));
    ExpectEntries(Entries(), {{0, 0, 0, "竪壁の設計"},
                              {1, 1, 0, "設計条件"},
                              {1, 2, 0, "竪壁基部の作用力"},
                              {2, 2, 1, "上部工反力による作用力"},
                              {2, 2, 2, "躯体自重による作用力"},
                              {2, 2, 3, "橋台背面土圧による作用力"},
                              {2, 2, 4, "作用力の集計"},
                              {1, 3, 0, "曲げモーメントに対する照査"},
                              {1, 4, 0, "せん断力に対する照査"}});
    // Every group and every sub-part that prints begins a page, whose record names its step and
    // numbers; each entry stands on the page its heading begins.
    const std::vector<CPrintPageManageInfo> records = Records();
    std::vector<int> firstOfStep(WallChapter::kStepCount, -1);
    for (int n = static_cast<int>(records.size()) - 1; n >= 0; --n)
        firstOfStep[static_cast<std::size_t>(records[static_cast<std::size_t>(n)].m_nStartSection)] = n;
    for (int step : {0, 1, 2, 6, 7, 8}) {
        SCOPED_TRACE(step);
        ASSERT_GE(firstOfStep[static_cast<std::size_t>(step)], 0);
        const CPrintPageManageInfo& r = records[static_cast<std::size_t>(firstOfStep[static_cast<std::size_t>(step)])];
        EXPECT_EQ(r.m_nSectionCounter, WallChapter::SectionOfStep(step));
        EXPECT_EQ(r.m_nChapterIndex, 4);
    }
    EXPECT_EQ(records[static_cast<std::size_t>(firstOfStep[6])].Position(1), 4) << "作用力の集計 is subsection 4";
    const std::vector<CContentsInfo> entries = Entries();
    EXPECT_EQ(entries[3].m_nPageNumber, report.Context().Page().Format().GetPageNumberForContents(firstOfStep[1]));
    EXPECT_EQ(entries[7].m_nPageNumber, report.Context().Page().Format().GetPageNumberForContents(firstOfStep[7]));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(WallChapterTest, OverloadTakesSubsectionThreeAndSummaryPrintLeavesOutTheForcesAndTheDetails) {
    WallOptions options;
    options.parapetOverload = true;
    Build(options);
    Start();
    ASSERT_TRUE(Chapter().Paginate(&surface));
    std::vector<std::string> level2;
    for (const CContentsInfo& e : Entries())
        if (e.m_nLevel == 2) level2.push_back(std::to_string(e.m_nNumbers[2]) + e.m_strTitle);
    EXPECT_EQ(level2, (std::vector<std::string>{"1上部工反力による作用力", "2躯体自重による作用力",
                                                "3橋台背面過載荷重による作用力", "4橋台背面土圧による作用力",
                                                "5作用力の集計"}));
    grab.Clear();
    for (const CPrintPageManageInfo& r : Records()) ASSERT_TRUE(Chapter().PrintPage(surface, r));
    EXPECT_TRUE(grab.HasLine(abutment::WallSections::kResistingCaption));
    EXPECT_TRUE(grab.HasLine("帯鉄筋"));

    // Summary print: no page of section 2, no section-change tables, no resisting shear, no write-up.
    SetDetail(0);
    const std::vector<CPrintPageManageInfo> records = PrintAll();
    for (const CPrintPageManageInfo& r : records) EXPECT_NE(r.m_nSectionCounter, 2);
    ExpectEntries(Entries(), {{0, 0, 0, "竪壁の設計"},
                              {1, 1, 0, "設計条件"},
                              {1, 3, 0, "曲げモーメントに対する照査"},
                              {1, 4, 0, "せん断力に対する照査"}});
    EXPECT_FALSE(grab.HasLine(abutment::WallSections::kResistingCaption));
    EXPECT_TRUE(grab.HasLine("帯鉄筋")) << "the hoop ranges stay";
    EXPECT_EQ(grab.TableWith(0, 0, "壁基部からの位置") != nullptr, true) << "the case tables stay";
}

// The neutral axis of a singly reinforced rectangle under M (N·mm) and N (N, compression) at the
// centre: the x in (0, d) where σc from the moment equation also meets the force equation.
struct HandStresses {
    double x = 0.0, sigmaC = 0.0, sigmaS = 0.0;
};
HandStresses SinglyReinforced(double m, double n, double b, double h, double d, double as, double ratio) {
    const double ms = m + n * (d - h / 2.0);
    const auto residual = [&](double x) {
        const double sc = ms / (b * x / 2.0 * (d - x / 3.0));
        return sc * (b * x / 2.0 - ratio * as * (d - x) / x) - n;
    };
    double lo = 1.0, hi = d - 1e-6;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2.0;
        (residual(lo) < 0.0) == (residual(mid) < 0.0) ? lo = mid : hi = mid;
    }
    HandStresses out;
    out.x = (lo + hi) / 2.0;
    out.sigmaC = ms / (b * out.x / 2.0 * (d - out.x / 3.0));
    out.sigmaS = ratio * out.sigmaC * (d - out.x) / out.x;
    return out;
}

// The resisting moment (kN·m) of that section under N (kN, compression) when the bars reach σsa:
// σc = σsa·x/(n·(d − x)) and σc·b·x/2 = N + As·σsa give x; Ms = (N + As·σsa)(d − x/3) about the bars,
// Mr = Ms − N·(d − h/2) about the centre.
double HandResistingMoment(double nKn, double as, double b, double h, double d, double ratio, double sigmaSa) {
    const double n = nKn * 1e3;
    const double c = n + as * sigmaSa;
    const double qa = sigmaSa * b / (2.0 * ratio);
    const double x = (-c + std::sqrt(c * c + 4.0 * qa * c * d)) / (2.0 * qa);
    return (c * (d - x / 3.0) - n * (d - h / 2.0)) / 1e6;
}

TEST_F(WallChapterTest, TheWallBaseTablePrintsTheMomentAndStressesWorkedByHand) {
    Build({});
    PrintAll();
    const WallGrab::Grid* table = grab.TableWith(4, 0, abutment::WallResultTables::kBaseCaption);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), 14u) << "the wall base: 4 header rows and 10 stress rows";
    const auto& t = *table;
    EXPECT_EQ(t[1][4], "常時");
    EXPECT_EQ(t[4][1], "曲げﾓｰﾒﾝﾄ");
    EXPECT_EQ(t[7][2], "@RD[σ][c]");
    EXPECT_EQ(t[8][2], "@RD[σ][s]");

    const auto& structure = Model().GetStructWallRecord();
    const double zw = structure.m_dFootingTopLevel;
    // The horizontal reaction at the seat, H_wall − HP above the underside; on the start side it
    // pushes the wall's front into tension: M < 0. Per metre of the 4.0 m wall.
    const double g = structure.m_dH - structure.m_dHP - zw;
    const double m = -120.0 * g / 4.0;
    EXPECT_NEAR(std::stod(t[4][4]), m, 0.051) << "g = " << g;
    // N: VD and the wall above the base (1.2 thick below the seat, the 0.4 × 1.2 parapet), 24.5 kN/m3.
    const double weight = 24.5 * 4.0 * (1.0 * (structure.m_dH - structure.m_dHP - zw) + 0.4 * 1.2);
    const double n = (400.0 + weight) / 4.0;
    EXPECT_NEAR(std::stod(t[5][4]), n, 0.11);
    // The front face in tension: its 5 D19 at d = 900 of the 1000 section.
    const HandStresses hand = SinglyReinforced(std::abs(m) * 1e6, n * 1e3, 1000.0, 1000.0, 900.0,
                                               abutment_wall_fixtures::kFrontBarArea, 15.0);
    EXPECT_NEAR(std::stod(t[7][4]), hand.sigmaC, 0.005 * hand.sigmaC + 0.001) << "x = " << hand.x << " printed " << t[6][4] << " N " << t[5][4] << " M " << t[4][4];
    EXPECT_NEAR(std::stod(t[8][4]), hand.sigmaS, 0.005 * hand.sigmaS + 0.001);
}

// The wall checked as a column up to H6 (the chapter's wall: edition index 2, range "柱部材") prints
// the axial block "ΣAs ≧ 0.0015･Ac (0.008･A')", whose A' = Nd/(0.008·σsa + σca) takes the bars'
// compressive allowable σsa' (SD345: 200 N/mm², × 1.5 = 300 in the seismic case, whose increase
// factor is 1.5 here) with the concrete's axial allowable σca (σck 24: 6.50 N/mm², × 1.5 = 9.75). The
// block's σsa row is that σsa', in the print and in the result window's tab alike, and the printed
// σsa, σca and Nd give the printed A'. By hand, with Nd 229.4 kN in both cases:
//   常時    A' = 229400/(0.008 × 200 + 6.50) = 229400/8.10 = 28321.0 mm²;
//   地震時  A' = 229400/(0.008 × 300 + 9.75) = 229400/12.15 = 18880.7 mm².
TEST_F(WallChapterTest, TheColumnMinimumPrintsTheCompressiveAllowableItsATakes) {
    WallOptions options;
    options.seismicCase = true;
    options.seismicIncrease = 1.5;
    options.shear = false;
    options.shearBars = false;
    Build(options);
    ASSERT_EQ(Wall().m_member.m_nMinRebarRange, 0);
    PrintAll();
    const WallGrab::Grid* printed = nullptr;
    for (const WallGrab::Grid& g : grab.tables)
        for (const auto& row : g)
            if (row.size() > 1 && row[1] == "鉄筋の圧縮応力度") printed = &g;
    ASSERT_NE(printed, nullptr) << "the axial minimum-rebar block was not printed";
    const auto print = [&](const std::string& symbol, std::size_t c) {
        for (const auto& row : *printed)
            if (row.size() > 4 + c && row[2] == symbol) return row[4 + c];
        return "(no row " + symbol + ")";
    };
    const abutment::ui::WallAsminPage page = abutment::ui::WallAsminPageOf(0, 0);
    const std::vector<std::string> names{"常時", "地震時"};
    results::AsminResultInputs inputs;
    inputs.m_nRecordSelector = page.recordSelector;
    inputs.m_nColumnLayout = page.columnLayout;
    inputs.m_pMember = &Wall().m_member;
    inputs.m_pResultRoot = Wall().GetMomentRoot(0);
    inputs.m_pCaseNames = &names;
    inputs.m_nLeastColumns = 7;
    const results::ResultTable window = results::BuildAsminResultTable(inputs, 1, 2);
    const auto shown = [&](const std::string& symbol, std::size_t c) {
        for (int r = 0; r < window.Rows(); ++r)
            if (window.Text(r, 1) == symbol) {
                std::string text = window.Text(r, window.FixedCols() + static_cast<int>(c));
                return text.erase(0, text.find_first_not_of(' '));
            }
        return "(no row " + symbol + ")";
    };
    const struct {
        const char* name;
        double sigmaSa, sigmaCa;  // the case's σsa' and σca, N/mm²
        const char* a;            // A' by hand
    } hand[] = {{"常時", 200.0, 6.50, "28321.0"}, {"地震時", 300.0, 9.75, "18880.7"}};
    for (std::size_t c = 0; c < 2; ++c) {
        SCOPED_TRACE(hand[c].name);
        const std::string sigmaSa = print("@RD[σ][sa]", c), sigmaCa = print("@RD[σ][ca]", c);
        const std::string nd = print("@RD[Ｎ][d]", c), a = print("Ａ'", c);
        EXPECT_DOUBLE_EQ(std::atof(sigmaSa.c_str()), hand[c].sigmaSa)
            << "σsa of A' = Nd/(0.008·σsa + σca) is the bars' compressive allowable σsa' (" << hand[c].sigmaSa
            << " N/mm²), not " << sigmaSa;
        EXPECT_DOUBLE_EQ(std::atof(sigmaCa.c_str()), hand[c].sigmaCa) << "σca is the concrete's axial allowable";
        EXPECT_EQ(nd, "229.4");
        EXPECT_EQ(a, hand[c].a) << "A' by hand";
        // The printed factors give the printed A', within Nd's last digit (0.05 kN).
        const double divisor = 0.008 * std::atof(sigmaSa.c_str()) + std::atof(sigmaCa.c_str());
        const double byPrint = std::atof(nd.c_str()) * 1000.0 / divisor;
        EXPECT_NEAR(std::atof(a.c_str()), byPrint, 0.05 + 50.0 / divisor)
            << "the printed Nd " << nd << ", σsa " << sigmaSa << " and σca " << sigmaCa << " give A' " << byPrint
            << ", not the printed " << a;
        const std::pair<const char*, const char*> windowAndPrint[] = {
            {"σsa", "@RD[σ][sa]"}, {"σca", "@RD[σ][ca]"}, {"Nd", "@RD[Ｎ][d]"}, {"A'", "Ａ'"}};
        for (const auto& [symbol, printedSymbol] : windowAndPrint)
            EXPECT_EQ(shown(symbol, c), print(printedSymbol, c)) << "the window's " << symbol << " differs from the print's";
    }
}

// The older minimum-rebar rules of the program options ("最小鉄筋量") check the wall as a column with
// the case's own design axial force Nd, as the road-bridge code up to H6 does (the test above): the
// expressway manuals S55 and H2 with A' = Nd/(0.008·σsa' + σca), the ministry's S57 guide with A' =
// 3·Nd/(0.008·σsy + 0.85·σck). Nd 229.4 kN is the axial force of the wall-base stress table. By hand:
//   S55, H2  常時    A' = 229400/(0.008 × 200 + 6.50) = 229400/8.10 = 28321.0 mm², 0.008·A' = 226.6 mm²;
//            地震時  A' = 229400/(0.008 × 300 + 9.75) = 229400/12.15 = 18880.7 mm², 0.008·A' = 151.0 mm²;
//   S57      both    A' = 3 × 229400/(0.008 × 345 + 0.85 × 24) = 688200/23.16 = 29715.0 mm².
TEST_F(WallChapterTest, TheOlderColumnRulesTakeTheCasesAxialForce) {
    const struct {
        const char* rule;
        int option;
        const char* a[2];  // A' by hand, 常時 and 地震時
    } rules[] = {{"NEXCO(S55)", 2, {"28321.0", "18880.7"}},
                 {"NEXCO(H2)", 3, {"28321.0", "18880.7"}},
                 {"国交省(S57)", 1, {"29715.0", "29715.0"}}};
    for (const auto& r : rules) {
        SCOPED_TRACE(r.rule);
        WallOptions options;
        options.seismicCase = true;
        options.seismicIncrease = 1.5;
        options.shear = false;
        options.shearBars = false;
        options.minRebarRule = r.option;
        Build(options);
        ASSERT_EQ(Wall().m_member.m_material.m_nMinRebarStandard, r.option);
        ASSERT_EQ(Wall().m_member.m_nMinRebarRange, 0);
        PrintAll();
        const WallGrab::Grid* stresses = grab.TableWith(4, 0, abutment::WallResultTables::kBaseCaption);
        ASSERT_NE(stresses, nullptr);
        const WallGrab::Grid* block = nullptr;
        for (const WallGrab::Grid& g : grab.tables)
            for (const auto& row : g)
                if (row.size() > 1 && row[1] == "設計軸力(A'算出用)") block = &g;
        ASSERT_NE(block, nullptr) << "the column-member block was not printed";
        const auto cell = [](const WallGrab::Grid& g, std::size_t column, const std::string& text, std::size_t c) {
            for (const auto& row : g)
                if (row.size() > 4 + c && row[column] == text) return row[4 + c];
            return "(no row " + text + ")";
        };
        for (std::size_t c = 0; c < 2; ++c) {
            SCOPED_TRACE(c == 0 ? "常時" : "地震時");
            const std::string nd = cell(*block, 1, "設計軸力(A'算出用)", c);
            const std::string n = cell(*stresses, 2, "Ｎ", c);
            EXPECT_EQ(nd, n) << "Nd of A' is the design axial force of the case's stress check (N " << n << "), not " << nd;
            EXPECT_EQ(nd, "229.4");
            EXPECT_EQ(cell(*block, 2, "Ａ'", c), r.a[c]) << "A' by hand";
        }
    }
}

TEST_F(WallChapterTest, SectionChangeTablesShowDashesForAFaceWithoutACaseAndTheAdoptedAnchorage) {
    Build({});
    // A section change at 2.5 m with hand-set values: face 1 (背面側) anchorage 2.9, face 0 3.4.
    auto root = abutment::CAbutTWallInfo::CreateSectionRoot(1);
    root->GetBentBarArrangement()->m_dValues[0] = 2.5;
    abutment::CWallChangeInfo& change = *root->GetChangeInfo();
    using K = abutment::CWallChangeInfo;
    for (int f = 0; f < 2; ++f) {
        change.m_faces[f].changeType = 3;
        change.m_faces[f].ho = 2.0 + f;
        change.m_faces[f].values.fill(1.5);
        change.m_faces[f].values[K::kHx] = f == 0 ? 3.4 : 2.9;
    }
    change.m_dAdoptedHo = 2.0;
    change.m_dDecidedAnchorage = 3.0;
    change.m_results[1][0].m_nStressState = kStressFullCompression;
    change.m_results[1][1].m_dX = 123.456;
    change.m_results[1][1].m_nStressState = kStressPartialCompression;
    ASSERT_EQ(Wall().SetSection(std::move(root), 1), 1);
    Start();
    abutment::WallChangeTables& tables = Chapter().Changes();

    struct Row {
        const char* name;
        int front, back;    // governing cases of the faces
        int method;         // section-change method (1: the τa2 rows)
        int rows, hxRow;
        const char* adoptedHx;
    };
    const Row rows[] = {
        {"back face only", -1, 0, 0, 11, 8, "2.900 m"},
        {"both faces, method B", 0, 0, 1, 15, 12, "3.400 m"},
        {"no face holds a case", -1, -1, 0, 11, 8, "-"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Wall().m_bending[0].m_nGoverningCase = row.front;
        Wall().m_bending[1].m_nGoverningCase = row.back;
        Wall().m_member.m_nSectionChangeMethod = row.method;
        grab.Clear();
        const int measured = tables.PrintSectionChangePositionBlock(nullptr, 0, 1, 1);
        EXPECT_EQ(tables.PrintSectionChangePositionBlock(&surface, 0, 1, 1), measured);
        ASSERT_EQ(grab.tables.size(), 1u);
        const auto& t = grab.tables[0];
        ASSERT_EQ(static_cast<int>(t.size()), row.rows);
        EXPECT_EQ(grab.lines.front(), "第 1 断面変化位置(竪壁基部から 2.500 m)");
        EXPECT_EQ(t[row.hxRow][0], "計算から求めた定着位置");
        EXPECT_EQ(t[row.hxRow][4], row.adoptedHx);
        EXPECT_EQ(t[row.hxRow][3], row.back >= 0 ? "2.900 m" : "-");
        EXPECT_EQ(t[2][4], "2.000 m") << "the adopted ho";
        for (int r = 1; r < row.rows; ++r) {
            if (row.front < 0) EXPECT_EQ(t[r][2], "-") << "row " << r;
            if (r != 2 && r != row.hxRow) EXPECT_EQ(t[r][4], "-") << "row " << r;
        }
        EXPECT_EQ(t[row.hxRow + 1][3], row.back >= 0 ? "3.000 m" : "-") << "hx' on a face with a case";
    }

    // The stress table: the back face's first height in full compression shows the state centred.
    Wall().m_bending[0].m_nGoverningCase = -1;
    Wall().m_bending[1].m_nGoverningCase = 0;
    grab.Clear();
    const int measured = tables.PrintSectionChangeStressBlock(nullptr, 0, 1, 0);
    EXPECT_EQ(tables.PrintSectionChangeStressBlock(&surface, 0, 1, 0), measured);
    ASSERT_EQ(grab.tables.size(), 1u);
    const auto& t = grab.tables[0];
    EXPECT_EQ(t[0][3], "前面側\n壁基部から\n-");
    EXPECT_EQ(t[0][5], "背面側\n壁基部から\n3.000 m");
    EXPECT_EQ(t[3][5], "全圧縮");
    EXPECT_EQ(grab.flags[0][3][5] & 0x7, cell::kCentre);
    EXPECT_EQ(t[3][6], "123.46");
    EXPECT_EQ(t[4][3], "-");
}

TEST_F(WallChapterTest, ARealSectionChangePrintsTheCrossingWorkedByHandAndTheStressesItIsFoundBy) {
    // H 250: M = −250·(g − z)/4 per metre at z above the base; 3 of the 5 D19 of the front face go
    // on above the change (As 859.5). The crossing is where |M| reaches the resisting moment of that
    // section under the axial force there, N = (VD + the wall and parapet above z)/4.
    WallOptions options;
    options.sectionChange = true;
    options.horizontal = 250.0;
    std::string why;
    ASSERT_TRUE(abutment_wall_fixtures::BuildWall(document, options, &why)) << why;
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
    ASSERT_EQ(Wall().GetSectionCount(), 2u);

    const auto& structure = Model().GetStructWallRecord();
    const double g = structure.m_dH - structure.m_dHP - structure.m_dFootingTopLevel;
    const double area = abutment_wall_fixtures::kFrontBarArea * 3.0 / 5.0;
    const auto moment = [&](double z) { return 250.0 * (g - z) / 4.0; };
    const auto axial = [&](double z) { return (400.0 + 24.5 * 4.0 * (1.0 * (g - z) + 0.4 * 1.2)) / 4.0; };
    // Mr with the steel at σsa 180 (HandResistingMoment), the section's σc well below σca.
    const auto resisting = [&](double z) { return HandResistingMoment(axial(z), area, 1000.0, 1000.0, 900.0, 15.0, 180.0); };
    double lo = 0.0, hi = g;  // |M| > Mr at the base, below it at the seat
    ASSERT_GT(moment(lo), resisting(lo));
    ASSERT_LT(moment(hi), resisting(hi));
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2.0;
        (moment(mid) > resisting(mid) ? lo : hi) = mid;
    }
    const double ho = std::ceil(lo * 1000.0) / 1000.0;
    const abutment::CWallChangeInfo& change = *Wall().GetMomentRoot(1)->GetChangeInfo();
    EXPECT_NEAR(change.m_faces[0].ho, ho, 0.0025) << "hand " << lo;
    EXPECT_NEAR(change.m_dAdoptedHo, ho, 0.0025);

    // Position 2-2: where σs of that section under the case falls to ½σsa = 90 (SinglyReinforced).
    const auto sigmaS = [&](double z) {
        return SinglyReinforced(moment(z) * 1e6, axial(z) * 1e3, 1000.0, 1000.0, 900.0, area, 15.0).sigmaS;
    };
    lo = ho;
    hi = g;
    ASSERT_GT(sigmaS(lo), 90.0);
    ASSERT_LT(sigmaS(hi), 90.0);
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2.0;
        (sigmaS(mid) > 90.0 ? lo : hi) = mid;
    }
    const double halfStress = std::ceil(lo * 1000.0) / 1000.0;
    const double la = 30.0 * 19.1 / 1000.0;  // 30 φ of D19
    const double anchorage = std::max(ho + la, halfStress);

    Start();
    abutment::WallChangeTables& tables = Chapter().Changes();
    grab.Clear();
    tables.PrintSectionChangePositionBlock(&surface, 0, 1, 1);
    tables.PrintSectionChangeStressBlock(&surface, 0, 1, 0);
    ASSERT_EQ(grab.tables.size(), 2u);
    const auto metres = [](const std::string& cell) { return std::stod(cell.substr(0, cell.find(' '))); };
    const double start = Wall().GetMomentRoot(1)->GetHeight();
    EXPECT_NEAR(start, ho, 0.0025) << "the shear condition does not raise it: the section starts at ho";
    char heading[64];
    std::snprintf(heading, sizeof heading, "第 1 断面変化位置(竪壁基部から %.3f m)", start);
    EXPECT_EQ(grab.lines.front(), heading);
    const auto& p = grab.tables[0];
    ASSERT_EQ(p.size(), 11u);
    EXPECT_EQ(p[1][2], "定着");
    EXPECT_NEAR(metres(p[2][2]), ho, 0.0025) << "front face ho";
    EXPECT_EQ(p[2][4], p[2][2]) << "adopted ho";
    EXPECT_EQ(p[2][3], "-") << "the back face holds no case";
    EXPECT_NEAR(metres(p[5][2]), la, 1e-9);
    EXPECT_NEAR(metres(p[7][2]), halfStress, 0.0025) << "σs = ½σsa";
    EXPECT_NEAR(metres(p[8][4]), anchorage, 0.0025) << "hx";
    // The stresses the heights were found by: σs reaches σsa at ho and ½σsa at 2-2, under M and N
    // of the case there.
    const auto& t = grab.tables[1];
    const double found = metres(p[2][2]);
    EXPECT_NEAR(std::stod(t[1][3]), -moment(found), 0.06);
    EXPECT_NEAR(std::stod(t[2][3]), axial(found), 0.06);
    EXPECT_NEAR(std::stod(t[5][3]), 180.0, 0.3);
    EXPECT_NEAR(std::stod(t[5][4]), 90.0, 0.3);
    EXPECT_EQ(t[7][3], "180.000");

    // The check of the section after the change at its anchorage position hx' ("定着位置"): the
    // case's M and N there and the stresses of the 3 D19 under them, not a section left unloaded.
    const double decided = Wall().GetMomentRoot(1)->GetArrangement().m_dValues[3];
    EXPECT_NEAR(decided, metres(p[8][4]), 1e-9);
    CRcStressAnswerInfo* section = Wall().GetMomentResult(1, 0);
    ASSERT_NE(section, nullptr);
    const auto* anchored = dynamic_cast<const CRcStressAnswerInfo*>(section->GetPart(0));
    ASSERT_NE(anchored, nullptr);
    ASSERT_NE(anchored, section);
    EXPECT_NEAR(anchored->GetMoment(), -moment(decided), 0.06);
    EXPECT_NEAR(anchored->m_dAxialForce, axial(decided), 0.06);
    const HandStresses there =
        SinglyReinforced(moment(decided) * 1e6, axial(decided) * 1e3, 1000.0, 1000.0, 900.0, area, 15.0);
    EXPECT_NEAR(anchored->m_dSigmaS, there.sigmaS, 0.005 * there.sigmaS);
    EXPECT_NEAR(anchored->m_dSigmaC, there.sigmaC, 0.005 * there.sigmaC);
    EXPECT_EQ(anchored->GetCaseIndex(), section->GetCaseIndex());
}

TEST_F(WallChapterTest, TheShearCheckRunAgainWithTheHoopRangePrintsTheShareOfItsBarsWorkedByHand) {
    // The fixture enters D13-2 @250 from the base after the first check and runs the check again, as
    // the hoop dialog's OK does: every position lies in that range, and its bars carry
    // Ss = σsa·Aw·(d/1.15)/s with σsa 180, Aw 2 × 126.7, d 900, s 250 (vertical bars).
    std::string why;
    ASSERT_TRUE(abutment_wall_fixtures::BuildWall(document, {}, &why)) << why;
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
    ASSERT_EQ(Wall().IsShearDone(), 1);
    const double ss = 180.0 * (2.0 * 126.7) * (900.0 / 1.15) / 250.0 / 1000.0;
    ASSERT_GT(Wall().GetShearCaseCount(), 0u);
    const abutment::CWallShearCaseInfo& shearCase = *Wall().GetShearCase(0);
    ASSERT_GE(shearCase.GetCount(), 2u);
    for (std::size_t i = 0; i < shearCase.GetCount(); ++i) {
        const auto& position = dynamic_cast<const abutment::CWallShearInfo&>(*shearCase.GetPosition(static_cast<std::ptrdiff_t>(i)));
        SCOPED_TRACE(position.m_dHeight);
        EXPECT_EQ(position.m_nBarRange, 0);
        EXPECT_NEAR(position.m_result.m_dSs, ss, 0.05);
    }
    // The printed case table: the range's bars, and the verdict of each position. S = H/LW = 30 kN
    // per metre: τm = S/(b·d) = 0.033, within τa1, so concrete alone suffices: "OK".
    Start();
    grab.Clear();
    ASSERT_GT(Chapter().Sections().Tables().PrintWallShearCaseTable(&surface, {0, 0}, 0, 0, 1), 0);
    ASSERT_EQ(grab.tables.size(), 1u);
    const auto& t = grab.tables[0];
    ASSERT_EQ(t.size(), 14u);
    for (std::size_t c = 3; c < t[0].size(); ++c) {
        SCOPED_TRACE(t[0][c]);
        EXPECT_EQ(t[7][c], "0.033") << "τm";
        EXPECT_LT(std::stod(t[7][c]), std::stod(t[8][c])) << "τm within τa1";
        EXPECT_EQ(t[11][c], "D13-2本\n@250.0mm\n253.4");
        EXPECT_EQ(t[13][0], "判定");
        EXPECT_EQ(t[13][c], "OK");
    }
}

TEST_F(WallChapterTest, ShearCaseTableRowsFollowTheEditionAndTheOptionsAndTheBarsItNames) {
    Build({});
    ASSERT_GT(Wall().GetShearCaseCount(), 0u);
    abutment::CWallShearCaseInfo& shearCase = *Wall().GetShearCase(0);
    ASSERT_GE(shearCase.GetCount(), 2u);
    auto& first = dynamic_cast<abutment::CWallShearInfo&>(*shearCase.GetPosition(0));
    auto& second = dynamic_cast<abutment::CWallShearInfo&>(*shearCase.GetPosition(1));
    first.m_result.m_dAw = 253.4;
    first.m_result.m_dTauM = 0.123456;
    first.m_nBarRange = 0;
    second.m_result.m_dAw = 100.0;
    second.m_nBarRange = -1;
    Start();
    abutment::WallResultTables& tables = Chapter().Sections().Tables();
    struct Row {
        const char* name;
        int edition, correction, unitSystem;
        int rows, awRow;
        const char* tauM;
        const char* aw;
    };
    const Row rows[] = {
        {"H6", 2, 0, 1, 14, 11, "0.123", "D13-2本\n@250.0mm\n253.4"},
        {"H8 with the correction", 3, 1, 1, 18, 15, "0.123", "D13-2本\n@250.0mm\n253.4"},
        {"gravitational", 3, 0, 0, 16, 13, "0.12", "D13-2本\n@250.00cm\n253.400"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_CodeEdition = row.edition;
        g_UnitSystem = row.unitSystem;
        Wall().m_nAxialCorrection = row.correction;
        Start();
        grab.Clear();
        const int measured = tables.PrintWallShearCaseTable(nullptr, {0, 0}, 0, 0, 1);
        EXPECT_EQ(tables.PrintWallShearCaseTable(&surface, {0, 0}, 0, 0, 1), measured);
        ASSERT_EQ(grab.tables.size(), 1u);
        const auto& t = grab.tables[0];
        ASSERT_EQ(static_cast<int>(t.size()), row.rows);
        EXPECT_EQ(t[row.awRow][0], "使用鉄筋量");
        EXPECT_EQ(t[row.awRow][3], row.aw);
        EXPECT_EQ(t[row.awRow][4], "-") << "Aw > 0 without a shear-bar range";
        EXPECT_GE(grab.rowHeights[0][static_cast<std::size_t>(row.awRow)], grab.rowHeights[0][1] * 3 - 2)
            << "three lines where a range is named";
        EXPECT_EQ(t[row.rows - 1][0], "判定");
        const int tauRow = row.edition > 2 ? 6 : 7;
        EXPECT_EQ(t[tauRow][1], "@RD[τ][m]");
        EXPECT_EQ(t[tauRow][3], row.tauM);
    }
}

TEST_F(WallChapterTest, WithoutTheShearCheckTheShearGroupAndItsItemAreAbsent) {
    WallOptions options;
    options.shear = false;
    Build(options);
    Start();
    ASSERT_TRUE(Chapter().Paginate(&surface));
    for (const CContentsInfo& e : Entries()) EXPECT_NE(e.m_strTitle, "せん断力に対する照査");
    for (const CPrintPageManageInfo& r : Records()) EXPECT_NE(r.m_nStartSection, WallChapter::kShear);

    Start(CTamsoloDoc::kOutputPreview);
    for (const int item : {24, 25, 26, 27}) {
        ASSERT_TRUE(report.PaginateResultItem(item, &surface)) << item;
    }
    CContentsInfo entry;
    int firstPage = -1;
    EXPECT_FALSE(report.Context().Pages().FindItemFirstPage(27, entry, firstPage));
    // The pane lists each item's section alone (level 1), numbered as in the whole chapter.
    for (const int item : {24, 25, 26}) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(report.Context().Pages().FindItemFirstPage(item, entry, firstPage));
        EXPECT_EQ(entry.m_nLevel, 1);
        EXPECT_EQ(entry.m_nNumbers[0], 5);
        EXPECT_EQ(entry.m_nNumbers[1], WallChapter::SectionOfItem(item));
        EXPECT_GT(entry.m_nPageCount, 0);
    }
    for (const CContentsInfo& e : Entries()) EXPECT_NE(e.m_nLevel, 0);
}

TEST_F(WallChapterTest, EveryPageDrawsTheSameAloneAndInAnyOrderAndTheDocumentIsUnchanged) {
    WallOptions options;
    options.seismicCase = true;
    Build(options);
    Start();
    ASSERT_TRUE(Chapter().Paginate(&surface));
    const std::vector<CPrintPageManageInfo> records = Records();
    ASSERT_GE(records.size(), 6u);
    std::vector<int> forward, backward;
    for (int n = 0; n < static_cast<int>(records.size()); ++n) {
        forward.push_back(n);
        backward.insert(backward.begin(), n);
    }
    const auto a = PageTexts(records, forward);
    const auto b = PageTexts(records, backward);
    EXPECT_EQ(a, b);
    for (std::size_t n = 0; n < a.size(); ++n) EXPECT_FALSE(a[n].empty()) << "page " << n;
}

// The openings' figures take 130 mm or the rest of the body; a rest too small for the figures' own
// height rule to find a scale asks for more than the room, so both passes move the figure to the
// next page, where it takes the full box (the chapter no longer fails there). That rule: the frame
// must exceed 2 x (line + 1 mm) + 1.5 lines, the line being the 8-point figure font's line height
// measured for the run. A rest just above it stays on the page and is laid out and drawn there; a
// block taller than an empty page is placed alone.
TEST_F(WallChapterTest, AFigureThatDoesNotFitTheRestMovesToTheNextPageWithTheFullBox) {
    Build({});
    Start();
    const report::ReportPage& page = report.Context().Page();
    abutment::WallSections& sections = Chapter().Sections();
    const int body = page.GetPageHeight();
    const int mm = page.MmToLogical(1.0);
    // By hand: 2 x (L + 1 mm) + 1.5 L + 1 unit, L the measured line height (8 points when the
    // surface tells no metrics), the millimetre and the 1.5 lines cut to whole units.
    const int line = page.Metrics().figureLineHeight;
    ASSERT_GT(line, 0) << "the run measured no figure line height";
    const int oneMm = static_cast<int>(page.UnitsPerMm());
    const int least = 2 * (line + oneMm) + static_cast<int>(1.5 * line) + 1;
    EXPECT_EQ(sections.FigureLeastHeight(), least);
    EXPECT_LT(least, 30 * mm) << "the layout's rule needs far less than the old fixed 40 mm";
    enum Expect { kMoves, kTheRest, kFullBox };
    struct Row {
        const char* name;
        int room;  // below y, logical units
        bool first;
        Expect expected;
    };
    const Row rows[] = {
        {"the full box", 200 * mm, false, kFullBox},
        {"the rest ends at the body's foot", 60 * mm, false, kTheRest},
        {"a 30 mm rest the layout still scales into", 30 * mm, false, kTheRest},
        {"the least rest the layout scales into", least, false, kTheRest},
        {"one unit below it", least - 1, false, kMoves},
        {"first on a short page", 30 * mm, true, kTheRest},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int y = body - row.room;
        for (const bool shear : {false, true}) {
            SCOPED_TRACE(shear ? "shear" : "bending");
            const int h = shear ? sections.PrintWallShearFigure(nullptr, y, row.first ? 1 : 0)
                                : sections.PrintWallBendingFigure(nullptr, y, row.first ? 1 : 0);
            if (row.expected == kMoves) {
                EXPECT_GT(h, page.GetRoomBelow(y)) << "a rest the layout cannot scale into kept the figure";
                continue;
            }
            EXPECT_EQ(h, row.expected == kFullBox ? page.MmToLogical(130.0) : page.GetRoomBelow(y))
                << "the figure left the page or did not end at the foot";
            surface.Clear();
            const int drawn = shear ? sections.PrintWallShearFigure(&surface, y, row.first ? 1 : 0)
                                    : sections.PrintWallBendingFigure(&surface, y, row.first ? 1 : 0);
            EXPECT_EQ(drawn, h) << "the layout failed in a box the page kept for it";
            EXPECT_FALSE(surface.CallsOf(Kind::DrawText).empty()) << "nothing drawn in the box";
        }
    }
}

// The opening figures on page formats where the body left below the governing-case table is short,
// through the chapter's own pages: A4 gives the full 130 mm box; the shortest page the program
// prints on (130 mm between the margins) leaves less, and the figure takes the rest and ends at the
// body's foot on the opening's page. Both passes agree (every page prints, alone and in any order,
// what the run measured) and each figure is drawn once. The opening begins its page, so no page
// format the program accepts leaves less below its table than the figures' height rule needs:
// moving the figure to the next page with the full box is the writer's answer for such a rest (the
// test above).
TEST_F(WallChapterTest, OnTheShortestPageTheOpeningFiguresTakeTheRestAndEndAtTheFoot) {
    Build({});
    const CPrintFormInfo& format = Model().GetPrintForm();
    const double shortest = format.m_dTopMargin + format.m_dBottomMargin + 130.0;
    for (const double height : {297.0, shortest}) {
        SCOPED_TRACE(height);
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, height, 600, 5));
        Start();
        const report::ReportPage& page = report.Context().Page();
        abutment::WallSections& sections = Chapter().Sections();
        // The rest below the opening's table, the opening being first on its page.
        const int top = page.TopOfPage();
        const int below = top + sections.PrintWallBendingOverview(nullptr, top, 5, 3);
        const int rest = page.GetRoomBelow(below);
        const int box = page.MmToLogical(130.0);
        if (height < 297.0) {
            EXPECT_LT(rest, box) << "the page is short enough to matter";
            EXPECT_GE(rest, sections.FigureLeastHeight());
        }
        for (const bool shear : {false, true}) {
            const int h = shear ? sections.PrintWallShearFigure(nullptr, below, 0)
                                : sections.PrintWallBendingFigure(nullptr, below, 0);
            EXPECT_EQ(h, std::min(box, rest));
            if (rest < box) EXPECT_EQ(below + h, page.GetPageHeight()) << "ends at the body's foot";
            surface.Clear();
            const int drawn = shear ? sections.PrintWallShearFigure(&surface, below, 0)
                                    : sections.PrintWallBendingFigure(&surface, below, 0);
            EXPECT_EQ(drawn, h) << "laid out and drawn in that box";
            EXPECT_FALSE(surface.CallsOf(Kind::DrawText).empty());
        }

        // Through the chapter: each figure on its opening's page.
        ASSERT_TRUE(Chapter().Paginate(&surface));
        const std::vector<CPrintPageManageInfo> records = Records();
        int openings = 0, figures = 0;
        for (std::size_t n = 0; n < records.size(); ++n) {
            grab.Clear();
            ASSERT_TRUE(Chapter().PrintPage(surface, records[n])) << "page " << n;
            const bool opening = grab.TableWith(0, 0, "竪壁基部作用力") != nullptr;
            openings += opening ? 1 : 0;
            for (const std::string& f : grab.figures)
                if (f == "竪壁基部の曲げモーメント図" || f == "竪壁基部のせん断力図") {
                    ++figures;
                    EXPECT_TRUE(opening) << f << " on page " << n;
                }
        }
        EXPECT_EQ(openings, 2);
        EXPECT_EQ(figures, 2) << "each opening figure once";
        std::vector<int> forward, backward;
        for (int n = 0; n < static_cast<int>(records.size()); ++n) {
            forward.push_back(n);
            backward.insert(backward.begin(), n);
        }
        EXPECT_EQ(PageTexts(records, forward), PageTexts(records, backward));

        // The two openings' pages on the shortest page, to be looked at (ZW_REPORT_PDF=<folder>).
        const char* folder = std::getenv("ZW_REPORT_PDF");
        if (folder == nullptr || height >= 297.0) continue;
        graphics::PdfPaper shortPaper;
        shortPaper.heightMm = height;
        shortPaper.edgeMm = 5.0;
        graphics::PdfSurface pdf(std::string(folder) + "/abutment_wall_openings_short.pdf", shortPaper);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(pdf, Model().GetPrintForm(), nullptr));
        for (const CPrintPageManageInfo& r : records) {
            if (r.m_nStartSection != WallChapter::kBending && r.m_nStartSection != WallChapter::kShear) continue;
            if (r.Position(3) != 0) continue;  // the openings
            pdf.BeginPage();
            EXPECT_TRUE(Chapter().PrintPage(pdf, r));
            pdf.EndPage();
        }
        EXPECT_EQ(pdf.PageCount(), 2);
    }
}

// The openings draw the wall's own figures in their boxes from the wall's layouts (the bending
// figure: the bar lines of both faces red and 3 units wide, the face names, the levels; the shear
// figure: its capacity areas). A wall whose figure cannot be laid out (its diagram maxima cleared)
// fails the opening with the full box, while a box on a page too small for any figure (below the
// figures' height rule) stays an empty frame.
TEST_F(WallChapterTest, TheOpeningsDrawTheWallsFiguresOrFailWithoutALayout) {
    Build({});
    Start();
    const report::ReportPage& page = report.Context().Page();
    abutment::WallSections& sections = Chapter().Sections();
    const int top = page.TopOfPage();
    const auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) out.push_back(call.text);
        return out;
    };
    const auto has = [](const std::vector<std::string>& all, const char* text) {
        return std::find(all.begin(), all.end(), text) != all.end();
    };

    surface.Clear();
    EXPECT_EQ(sections.PrintWallBendingFigure(&surface, top, 1), page.MmToLogical(130.0));
    const std::vector<std::string> bending = texts();
    for (const char* text : {"橋座", "壁基部", "前面側", "背面側"}) EXPECT_TRUE(has(bending, text)) << text;
    int barLines = 0;
    for (const auto& call : surface.CallsOf(Kind::DrawLine))
        if (call.pen.width == 3 && call.pen.colour == graphics::Colour{255, 0, 0} && call.points[0].x == call.points[1].x)
            ++barLines;
    EXPECT_GE(barLines, 2) << "the bar lines of both faces";
    EXPECT_TRUE(surface.CallsOf(Kind::DrawRectangle).empty()) << "no stand-in frame";

    surface.Clear();
    EXPECT_EQ(sections.PrintWallShearFigure(&surface, top, 1), page.MmToLogical(130.0));
    EXPECT_FALSE(surface.CallsOf(Kind::DrawPolygon).empty()) << "the capacity areas";

    for (auto& list : Wall().m_bending) list.m_dDiagramMax = 0.0;
    for (auto& governing : Wall().m_governingShear) governing.m_dDiagramMax = 0.0;
    for (const bool shear : {false, true}) {
        SCOPED_TRACE(shear ? "shear" : "bending");
        const auto print = [&](int y, int first) {
            return shear ? sections.PrintWallShearFigure(&surface, y, first)
                         : sections.PrintWallBendingFigure(&surface, y, first);
        };
        surface.Clear();
        EXPECT_EQ(print(top, 1), -1);
        const int y = page.GetPageHeight() - (sections.FigureLeastHeight() - 1);
        surface.Clear();
        EXPECT_EQ(print(y, 1), page.GetRoomBelow(y));
        EXPECT_EQ(surface.CallsOf(Kind::DrawRectangle).size(), 1u);
        EXPECT_TRUE(surface.CallsOf(Kind::DrawText).empty());
    }
}

// The chapter as a PDF to be looked at (pdftoppm -png -r 80): only when ZW_REPORT_PDF names a folder.
TEST_F(WallChapterTest, ChapterAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    WallOptions options;
    options.seismicCase = true;
    options.parapetOverload = true;
    options.sectionChange = true;  // above the base with H 250
    options.horizontal = 250.0;
    Build(options);
    Start();
    ASSERT_TRUE(Chapter().Paginate(&surface));
    EXPECT_GE(report_test::WritePagesPdf(report.Context().Page(), Model().GetPrintForm(),
                                         std::string(folder) + "/abutment_wall_chapter.pdf", Records(), [&](graphics::DrawingSurface& s, const CPrintPageManageInfo& r) { return Chapter().PrintPage(s, r); }),
              6);
}

}  // namespace
}  // namespace wall_chapter_test
