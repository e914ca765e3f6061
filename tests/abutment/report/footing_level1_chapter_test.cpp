// Chapter 5 of the abutment report, "フーチングの設計(レベル１地震動)", on the footing fixtures
// (fixtures/footing_fixtures.h): the pages and numbers of the walk, what a position prints by its
// print state, the pile table against values worked by hand, a bending stress against the cracked
// section formula, the shear details with and without diagonal bars, the plan's page rule and the
// oversize rule of the design conditions.

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/footing/footing_level1_chapter.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/model/forces/force_kind.h"
#include "common/model/loads/anyload_info.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/pile/stability/safety_results.h"
#include "abutment/model/loads/calc_case_info.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/report/footing/footing_check_walk.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "common/rc/steel_bar_table_scope.h"
#include "fixtures/footing_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace abutment_footing_level1_test {
namespace {

using abutment::CTamsoloDoc;
using abutment_footing_fixtures::FootingFixture;
using Kind = graphics::RecordingSurface::CallKind;

// The lines and table cells the chapter's writers print, in order.
struct PrintedGrab : report::TableObserver {
    struct Grid {
        int rows = 0, columns = 0;
        std::vector<std::vector<std::string>> text;
        const std::string& At(int r, int c) const { return text[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    };
    void OnLine(int, int, std::string_view text) override { lines.emplace_back(text); }
    void OnFigure(int, int, std::string_view name) override { figures.emplace_back(name); }
    void OnTable(const CPrintTable& table, int, int) override {
        Grid grid{table.GetRowCount(), table.GetColumnCount(), {}};
        for (int r = 0; r < grid.rows; ++r) {
            grid.text.emplace_back();
            for (int c = 0; c < grid.columns; ++c) grid.text.back().push_back(table.Cell(r, c).m_strText);
        }
        tables.push_back(grid);
    }
    std::vector<std::string> lines;
    std::vector<Grid> tables;
    std::vector<std::string> figures;
};

class FootingLevel1Chapter : public testing::Test {
protected:
    FootingLevel1Chapter() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    }

    void Build(const FootingFixture& fixture) {
        ASSERT_TRUE(abutment_footing_fixtures::BuildFootingChapter(document, fixture));
        ASSERT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
    }
    abutment::FootingLevel1Chapter& Chapter() {
        return *static_cast<abutment::FootingLevel1Chapter*>(report.Chapter(abutment::FootingLevel1Chapter::kChapter));
    }
    void Start(std::int32_t mode, int detailed) {
        document.SetOutputMode(mode);
        document.GetModel().GetPrintOrder().GetRecord(5)->m_bDetail = detailed;
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), nullptr))
            << (messages.Shown().empty() ? std::string() : messages.Shown().back().text);
        report.Context().Pages().SetPrintSetActive(mode != CTamsoloDoc::kOutputPreview);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
    }
    // Paginates the chapter alone; its page records.
    std::vector<CPrintPageManageInfo> Paginate(int detailed = 1) {
        Start(CTamsoloDoc::kOutputPrinting, detailed);
        EXPECT_TRUE(Chapter().Paginate(&surface));
        std::vector<CPrintPageManageInfo> records;
        CPrintPageManageRoot& pages = report.Context().Pages();
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            records.push_back(record);
        }
        return records;
    }
    std::vector<std::string> Contents() {
        std::vector<std::string> titles;
        CPrintPageManageRoot& pages = report.Context().Pages();
        for (int n = 0; n < pages.GetContentsCount(); ++n) {
            CContentsInfo entry;
            pages.GetContents(n, entry);
            titles.push_back(std::to_string(entry.m_nLevel) + ":" + entry.m_strTitle);
        }
        return titles;
    }
    // What each page prints (lines and tables), after a pagination.
    std::vector<PrintedGrab> PrintPages(const std::vector<CPrintPageManageInfo>& records) {
        std::vector<PrintedGrab> printed(records.size());
        for (std::size_t n = 0; n < records.size(); ++n) {
            Chapter().SetObserver(&printed[n]);
            surface.Clear();
            EXPECT_TRUE(Chapter().PrintPage(surface, records[n])) << "page " << n;
            pageTexts.push_back({});
            for (const auto& call : surface.CallsOf(Kind::DrawText)) pageTexts.back().push_back(call.text);
        }
        Chapter().SetObserver(nullptr);
        return printed;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    static bool HasPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }

    test_support::GlobalsScope globals;
    rc_test::SteelBarTableScope steelBars{{}};
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    std::vector<std::vector<std::string>> pageTexts;
};

// Every texts drawn on a page, joined, for order checks.
std::string Joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) all += t + "\n";
    return all;
}

const PrintedGrab::Grid* FindTable(const std::vector<PrintedGrab>& pages, int rows, int columns, const std::string& head) {
    for (const PrintedGrab& page : pages)
        for (const PrintedGrab::Grid& grid : page.tables)
            if (grid.rows == rows && grid.columns == columns && grid.At(0, 0) == head) return &grid;
    return nullptr;
}

std::vector<std::string> AllLines(const std::vector<PrintedGrab>& pages) {
    std::vector<std::string> lines;
    for (const PrintedGrab& page : pages) lines.insert(lines.end(), page.lines.begin(), page.lines.end());
    return lines;
}

using Walk = report::FootingCheckWalk;

// Detailed print: the design conditions open the chapter, each printed position begins a page with
// its group's heading, the force items number themselves as they print and the check result takes
// the next number; the contents list the kinds and groups.
TEST_F(FootingLevel1Chapter, DetailedPrintNumbersTheForceItemsAndOpensAPageForEveryPosition) {
    struct Case {
        bool piles;
        std::vector<std::string> numbered;  // the force captions in order, then the check result's
    };
    const Case cases[] = {
        // The direct fixture has surcharge soil and water; on piles no water and no soil on the footing.
        {false,
         {"(1)躯体自重による作用力", "(2)裏込め土による作用力", "(3)上載土による作用力", "(4)過載荷重による作用力",
          "(5)浮力による作用力", "(6)作用力の集計", "(7)応力計算結果"}},
        {true,
         {"(1)躯体自重による作用力", "(2)裏込め土による作用力", "(3)過載荷重による作用力", "(4)杭反力による作用力",
          "(5)作用力の集計", "(6)応力計算結果"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piles ? "piles" : "direct");
        FootingFixture fixture;
        fixture.piles = c.piles;
        Build(fixture);
        const auto records = Paginate();
        ASSERT_GE(records.size(), 3u);
        for (const auto& r : records) EXPECT_EQ(r.m_nChapterIndex, abutment::FootingLevel1Chapter::kChapter);
        EXPECT_EQ(records[0].m_nStartSection, 0);
        // Both positions (bending and shear of A-A upper) open a page with their heading.
        for (const int step : {Walk::CheckStep(0, 0, 0), Walk::CheckStep(1, 0, 0)}) {
            const auto opens = std::count_if(records.begin(), records.end(), [&](const CPrintPageManageInfo& r) {
                return r.m_nStartSection == step && r.Position(4) == Walk::kHeadingPhase;
            });
            EXPECT_EQ(opens, 1) << "step " << step;
        }
        EXPECT_EQ(Contents(), (std::vector<std::string>{"0:フーチングの設計(レベル１地震動)", "1:設計条件",
                                                        "1:曲げモーメントに対する照査",
                                                        "2:A-A断面 (橋軸方向 起点側)[上側鉄筋]",
                                                        "1:せん断力に対する照査",
                                                        "2:A-A断面 (橋軸方向 起点側)[上側鉄筋]"}));
        const auto printed = PrintPages(records);
        // The bending position's pages: its lines in order, the caption of the position first.
        std::vector<std::string> bending;
        for (std::size_t n = 0; n < records.size(); ++n)
            if (records[n].m_nStartSection == Walk::CheckStep(0, 0, 0))
                bending.insert(bending.end(), printed[n].lines.begin(), printed[n].lines.end());
        ASSERT_FALSE(bending.empty());
        EXPECT_EQ(bending.front(), "照査位置 1 : 壁中心から 0.600 m (壁端から 0.000 m)");
        std::vector<std::string> numbered;
        for (const std::string& line : bending)
            if (line.rfind("(", 0) == 0 && line.find(")") != std::string::npos && line.find("ｹｰｽ") == std::string::npos)
                numbered.push_back(line);
        EXPECT_EQ(numbered, c.numbered);
        // The group heading: the kind's title, then the group's, on the page the position opens.
        for (std::size_t n = 0; n < records.size(); ++n) {
            if (records[n].m_nStartSection != Walk::CheckStep(0, 0, 0) || records[n].Position(4) != Walk::kHeadingPhase)
                continue;
            const std::string page = Joined(pageTexts[n]);
            const auto kindAt = page.find("曲げモーメントに対する照査");
            const auto groupAt = page.find("A-A断面 (橋軸方向 起点側)[上側鉄筋]");
            ASSERT_NE(kindAt, std::string::npos);
            ASSERT_NE(groupAt, std::string::npos);
            EXPECT_LT(kindAt, groupAt);
        }
        pageTexts.clear();
    }
}

// Summary print: no design conditions, no forces, bending numbered 1 and shear 2, the caption of
// the position with the wall's words, and no contents entries below the chapter's.
TEST_F(FootingLevel1Chapter, SummaryPrintNumbersBendingOneAndShearTwoWithoutEntries) {
    Build({});
    const auto records = Paginate(0);
    EXPECT_EQ(Contents(), (std::vector<std::string>{"0:フーチングの設計(レベル１地震動)"}));
    ASSERT_EQ(records.size(), 2u) << "a page for each position";
    for (const auto& r : records) {
        EXPECT_GE(r.m_nStartSection, Walk::kFirstCheckStep);
        EXPECT_EQ(r.m_nSectionCounter, r.m_nStartSection == Walk::CheckStep(0, 0, 0) ? 1 : 2);
    }
    const auto printed = PrintPages(records);
    const auto lines = AllLines(printed);
    EXPECT_TRUE(Has(lines, "照査位置 1 : 竪壁中心から 0.600 m (竪壁端から 0.000 m)"));
    EXPECT_FALSE(HasPrefix(lines, "(1)"));
    EXPECT_FALSE(Has(lines, "■せん断応力度の照査は次式にて行う。"));
    const std::string first = Joined(pageTexts[0]);
    EXPECT_NE(first.find("フーチングの設計(レベル１地震動)"), std::string::npos) << "the chapter title above the first";
    EXPECT_EQ(Joined(pageTexts[1]).find("フーチングの設計(レベル１地震動)"), std::string::npos) << "once";
    EXPECT_NE(Joined(pageTexts[1]).find("せん断力に対する照査"), std::string::npos);
}

// Print state 1 ("概略"): the check result with the position's caption and the tables, no forces
// and no shear details; print state 0 and positions switched off print nothing but the opening.
TEST_F(FootingLevel1Chapter, PrintStatesDecideWhatAPositionPrints) {
    FootingFixture fixture;
    fixture.printMode = 1;
    Build(fixture);
    auto printed = PrintPages(Paginate());
    auto lines = AllLines(printed);
    EXPECT_TRUE(Has(lines, "照査位置 1 : 竪壁中心から 0.600 m (竪壁端から 0.000 m)"));
    EXPECT_FALSE(HasPrefix(lines, "(1)"));
    EXPECT_FALSE(Has(lines, "■せん断応力度の照査は次式にて行う。"));
    EXPECT_NE(FindTable(printed, 5, 5, "部材高"), nullptr);

    // No printable position: detailed print the design conditions and the plan alone, summary print
    // nothing but the chapter's entry.
    for (const int shear : {0, 1}) {
        CCheckPositionRoot& root = *abutment::calc::GetFootingCheckRoot(document.GetModel(), shear, 0, 0, 1);
        root.GetPosition(0)->m_nPrintMode = 0;
    }
    const auto detailed = Paginate(1);
    ASSERT_FALSE(detailed.empty());
    for (const auto& r : detailed) EXPECT_LT(r.m_nStartSection, Walk::kFirstCheckStep);
    EXPECT_EQ(Contents(), (std::vector<std::string>{"0:フーチングの設計(レベル１地震動)", "1:設計条件"}));
    EXPECT_TRUE(Paginate(0).empty());
    EXPECT_EQ(Contents(), (std::vector<std::string>{"0:フーチングの設計(レベル１地震動)"}));
}

// Bending positions only on C-C: the first group heading is C-C's under "曲げモーメントに対する照査",
// numbered 2-1.
TEST_F(FootingLevel1Chapter, PositionsOnlyOnCCOpenTheKindWithTheirGroup) {
    FootingFixture fixture;
    fixture.bendingSection = 2;
    fixture.shear = false;
    Build(fixture);
    const auto records = Paginate();
    EXPECT_EQ(Contents(), (std::vector<std::string>{"0:フーチングの設計(レベル１地震動)", "1:設計条件",
                                                    "1:曲げモーメントに対する照査",
                                                    "2:C-C断面 (直角方向 左側)[上側鉄筋]"}));
    const auto opening = std::find_if(records.begin(), records.end(), [](const CPrintPageManageInfo& r) {
        return r.m_nStartSection == Walk::CheckStep(0, 2, 0);
    });
    ASSERT_NE(opening, records.end());
    EXPECT_EQ(opening->m_nSectionCounter, 2);
    EXPECT_EQ(opening->Position(1), 1) << "subsection 1";
}

// The pile table of A-A's wall face by hand: row 0 alone lies beyond it, 2.5 - 1.0 - 0.6 = 0.9 m
// away. Rows as a whole ("同じ杭反力とする"): 4 piles of 100 kN, V = 400.0, M = 400 × 0.9 = 360.0.
// Pile by pile: 100, 101, 102, 103 kN, M = 90.0, 90.9, 91.8, 92.7, the case total 406.0 and 365.4;
// the row number once over the row's four entries; the second case (R + 50) cut after its second
// entry shows its number again on the next part.
TEST_F(FootingLevel1Chapter, PileTableRowsAgainstValuesWorkedByHand) {
    FootingFixture fixture;
    fixture.piles = true;
    Build(fixture);
    const auto printed = PrintPages(Paginate());
    const PrintedGrab::Grid* table = FindTable(printed, 3, 7, "ｹｰｽ");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text[1], (std::vector<std::string>{"1", "1", "100.0", "4", "400.0", "0.900", "360.0"}));
    EXPECT_EQ(table->text[2], (std::vector<std::string>{"", "計", "-", "-", "400.0", "-", "360.0"}));

    FootingFixture oneByOne = fixture;
    oneByOne.pilesOneByOne = true;
    oneByOne.pileCases = 2;
    Build(oneByOne);
    Start(CTamsoloDoc::kOutputPrinting, 1);
    abutment::PileReactionTables& piles = Chapter().Forces().PileTables();
    ASSERT_EQ(piles.EntryCount(0, 0, 0, 0), 4);
    PrintedGrab grab;
    piles.SetObserver(&grab);
    surface.SetFont(*report.Context().Page().BodyFont());
    graphics::Point at{0, 0};
    const int whole = piles.PrintPileReactionTable(&surface, at, 0, 0, 0, 0, 0, 3);
    EXPECT_EQ(at.y, whole);
    ASSERT_EQ(grab.tables.size(), 1u);
    const PrintedGrab::Grid& all = grab.tables[0];
    ASSERT_EQ(all.rows, 6);
    const char* moments[] = {"90.0", "90.9", "91.8", "92.7"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(all.At(k + 1, 0), k == 0 ? "1" : "");
        EXPECT_EQ(all.At(k + 1, 1), k == 0 ? "1" : "") << "the pile row's number once";
        EXPECT_EQ(all.At(k + 1, 2), std::to_string(100 + k) + ".0");
        EXPECT_EQ(all.At(k + 1, 3), "1");
        EXPECT_EQ(all.At(k + 1, 6), moments[k]);
    }
    EXPECT_EQ(all.At(5, 4), "406.0");
    EXPECT_EQ(all.At(5, 6), "365.4");

    // Rows 6..9 of the through-count: case 1 from its third entry, its total, nothing more.
    grab.tables.clear();
    at = {0, 0};
    ASSERT_GT(piles.PrintPileReactionTable(&surface, at, 0, 0, 0, 0, 6, 7), 0);
    ASSERT_EQ(grab.tables.size(), 1u);
    const PrintedGrab::Grid& cut = grab.tables[0];
    ASSERT_EQ(cut.rows, 4);
    EXPECT_EQ(cut.At(1, 0), "2") << "the case number again where its rows continue";
    EXPECT_EQ(cut.At(1, 2), "152.0");
    EXPECT_EQ(cut.At(3, 1), "計");
    EXPECT_EQ(cut.At(3, 4), "606.0") << "150 + 151 + 152 + 153";

    // A case whose forces hold no pile reaction: 0 in its total.
    const CRcPosition& position = *abutment::calc::GetFootingCheckPosition(document.GetModel(), 0, 0, 0, 0, 1);
    const_cast<CRcResultBase*>(position.GetResult(1, 0))->RemoveForcesOfKind(ForceKind::PileReaction);
    grab.tables.clear();
    at = {0, 0};
    ASSERT_GT(piles.PrintPileReactionTable(&surface, at, 0, 0, 0, 0, 7, 7), 0);
    EXPECT_EQ(grab.tables[0].At(2, 4), "0.0");
    EXPECT_EQ(grab.tables[0].At(2, 6), "0.0");
    piles.SetObserver(nullptr);
}

// The bending stresses of the pile fixture's position against the cracked rectangle by hand:
// M = 168.1 + 423.4 + 39.2 - 360.0 = 270.7 kN·m (the summary's elements); As 7000 mm², b 7000 mm,
// d = 1000 - 100 = 900 mm, n 15: np = 15·7000/(7000·900) = 1/60, k = √(2np + (np)²) − np = 1/6,
// x = k d = 150.00 mm, j = 1 − k/3 = 17/18; σs = M/(As j d) = 270.7e6/5.95e6 = 45.496 N/mm²,
// σc = 2M/(k j b d²) = 541.4e6/892.5e6 = 0.607 N/mm²; p = As/(b d) = 0.111 %.
TEST_F(FootingLevel1Chapter, BendingStressesAgainstTheCrackedSectionByHand) {
    FootingFixture fixture;
    fixture.piles = true;
    fixture.shear = false;
    Build(fixture);
    const auto printed = PrintPages(Paginate());
    const PrintedGrab::Grid* summary = FindTable(printed, 6, 3, "項　目");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->At(5, 0), "合　計");
    EXPECT_EQ(summary->At(5, 2), "270.7");
    EXPECT_EQ(summary->At(4, 0), "杭反力");
    EXPECT_EQ(summary->At(4, 2), "-360.0");
    const PrintedGrab::Grid* member = FindTable(printed, 5, 5, "部材高");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->At(2, 3), "900.0");
    EXPECT_EQ(member->At(3, 3), "0.111");
    EXPECT_EQ(member->At(4, 3), "7000.0");
    const PrintedGrab::Grid* stresses = nullptr;
    for (const PrintedGrab& page : printed)
        for (const PrintedGrab::Grid& grid : page.tables)
            if (grid.columns == 5 && grid.rows > 10 && grid.At(4, 1) == "曲げﾓｰﾒﾝﾄ") stresses = &grid;
    ASSERT_NE(stresses, nullptr);
    const struct {
        int row;
        const char* caption;
        const char* value;
    } rows[] = {{4, "曲げﾓｰﾒﾝﾄ", "270.7"}, {5, "中立軸位置", "150.00"}, {6, "ｺﾝｸﾘｰﾄ圧縮応力度", "0.607"},
                {7, "鉄筋引張応力度", "45.496"}};
    for (const auto& r : rows) {
        EXPECT_EQ(stresses->At(r.row, 1), r.caption);
        EXPECT_EQ(stresses->At(r.row, 4), r.value);
    }
    // The bar layer under the member table.
    const PrintedGrab::Grid* layers = FindTable(printed, 1, 11, "@RD[d][o]");
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->text[0], (std::vector<std::string>{"@RD[d][o]", "=", "100.0", "mm", "D25", "-", "14", "本", "＠",
                                                         "125.0", "mm"}));
}

// The shear details of the position: without diagonal bars needed parts 0 to 7 and the lead of
// the required area ("必要斜引張鉄筋は、…"), never "τm exceeds τa1"; with bars needed (a required
// area set by hand) part 7 lists the bars and parts 8 to 11 follow.
TEST_F(FootingLevel1Chapter, ShearDetailsFollowWhetherDiagonalBarsAreNeeded) {
    Build({});
    Start(CTamsoloDoc::kOutputPrinting, 1);
    abutment::FootingCheckBlocks& blocks = Chapter().Blocks();
    surface.SetFont(*report.Context().Page().BodyFont());
    const auto printedParts = [&]() {
        std::vector<int> parts;
        for (int part = 0; part < abutment::FootingCheckBlocks::kShearDetailParts; ++part)
            if (blocks.PrintFootingShearDetail(nullptr, 0, 0, 0, 0, part, false) > 0) parts.push_back(part);
        return parts;
    };
    const auto partTexts = [&](int part) {
        surface.Clear();
        blocks.PrintFootingShearDetail(&surface, 0, 0, 0, 0, part, false);
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        return Joined(texts);
    };
    ASSERT_TRUE(blocks.IsShearPositionComputed(0, 0, 0));
    ASSERT_FALSE(blocks.HasDiagonalTensionBars(0, 0, 0));
    const std::vector<int> without = printedParts();
    EXPECT_TRUE(std::all_of(without.begin(), without.end(), [](int p) { return p <= 7; }));
    EXPECT_NE(std::find(without.begin(), without.end(), 7), without.end());
    std::string bars = partTexts(7);
    EXPECT_NE(bars.find("必要斜引張鉄筋は、次式によって求める。"), std::string::npos);
    EXPECT_EQ(bars.find("超えるため"), std::string::npos);

    CRcPosition& shear = *abutment::calc::GetFootingCheckPosition(document.GetModel(), 1, 0, 0, 0, 1);
    shear.GetShearArrangement()->m_dRequiredArea = 500.0;
    shear.GetShearArrangement()->m_dAw = 506.7;
    ASSERT_TRUE(blocks.HasDiagonalTensionBars(0, 0, 0));
    const std::vector<int> with = printedParts();
    for (int part : {7, 8, 11}) EXPECT_NE(std::find(with.begin(), with.end(), part), with.end()) << part;
    bars = partTexts(7);
    EXPECT_NE(bars.find("斜引張鉄筋断面積"), std::string::npos);
    EXPECT_EQ(bars.find("必要斜引張鉄筋は、次式によって求める。"), std::string::npos);
}

// The plan takes the room left below the design conditions, but with less than 40 mm left it begins
// a page of its own at its full 100 mm.
TEST_F(FootingLevel1Chapter, ThePlanBeginsItsOwnPageWhenTooLittleRoomIsLeft) {
    Build({});
    abutment::FootingCheckBlocks& blocks = Chapter().Blocks();
    const auto planOwnPage = [](const std::vector<CPrintPageManageInfo>& records) {
        return std::any_of(records.begin(), records.end(), [](const auto& r) { return r.m_nStartSection == 1; });
    };
    EXPECT_FALSE(planOwnPage(Paginate())) << "A4: the plan under the design conditions";
    // A line pitch that leaves between 10 and 35 mm below the design conditions.
    double found = 0.0;
    for (double pitch = 12.0; pitch < 80.0 && found == 0.0; pitch += 0.25) {
        document.GetModel().GetPrintForm().m_dLinePitch = pitch;
        Start(CTamsoloDoc::kOutputPrinting, 1);
        const report::ReportPage& page = report.Context().Page();
        const int y = page.TopOfPage() + blocks.PrintFootingDesignConditions(nullptr, page.TopOfPage(), 1, 1, true, 1);
        const int room = page.GetRoomBelow(y + page.MmToLogical(3.0));
        if (room > page.MmToLogical(10.0) && room < page.MmToLogical(35.0)) found = pitch;
    }
    ASSERT_NE(found, 0.0);
    const auto records = Paginate();
    ASSERT_TRUE(planOwnPage(records));
    const report::ReportPage& page = report.Context().Page();
    EXPECT_EQ(blocks.PrintFootingSectionPlan(nullptr, page.TopOfPage()),
              std::min(page.MmToLogical(100.0), page.GetRoomBelow(page.TopOfPage() + page.MmToLogical(3.0))) +
                  page.MmToLogical(3.0));
    EXPECT_TRUE(blocks.PlanBeginsPage(page.GetPageHeight() - page.MmToLogical(30.0)));
    EXPECT_FALSE(blocks.PlanBeginsPage(page.GetPageHeight() - page.MmToLogical(50.0)));
}

// Design conditions taller than the page body (a line pitch of 80 pt): they stand alone on their page (clipped there), the
// chapter goes on with the plan, and every page prints.
TEST_F(FootingLevel1Chapter, DesignConditionsTallerThanAPageStandAlone) {
    Build({});
    document.GetModel().GetPrintForm().m_dLinePitch = 80.0;  // 28 mm a line: the conditions exceed the page
    const auto records = Paginate();
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records[0].m_nStartSection, 0);
    EXPECT_EQ(records[1].m_nStartSection, 1) << "the plan on the next page";
    Start(CTamsoloDoc::kOutputPrinting, 1);
    const report::ReportPage& page = report.Context().Page();
    EXPECT_GT(Chapter().Blocks().PrintFootingDesignConditions(nullptr, page.TopOfPage(), 1, 1, true, 1),
              page.GetRoomBelow(page.TopOfPage()));
    for (const auto& r : records) EXPECT_TRUE(Chapter().PrintPage(surface, r));
}

// The result pane: item 29 shows the pages of item 31 (bending A-A), 30 those of 35 (shear A-A),
// and 28 the design conditions.
TEST_F(FootingLevel1Chapter, ResultPaneItemsShowTheirSectionsPages) {
    Build({});
    const auto pagesOf = [&](int item) {
        Start(CTamsoloDoc::kOutputPreview, 1);
        EXPECT_TRUE(report.PaginateResultItem(item, &surface)) << item;
        std::vector<std::pair<int, int>> keys;
        CPrintPageManageRoot& pages = report.Context().Pages();
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            keys.emplace_back(record.m_nStartSection, record.Position(4));
        }
        return keys;
    };
    const auto bending = pagesOf(31);
    ASSERT_FALSE(bending.empty());
    for (const auto& k : bending) EXPECT_EQ(k.first, Walk::CheckStep(0, 0, 0));
    EXPECT_EQ(pagesOf(29), bending);
    const auto shear = pagesOf(35);
    ASSERT_FALSE(shear.empty());
    for (const auto& k : shear) EXPECT_EQ(k.first, Walk::CheckStep(1, 0, 0));
    EXPECT_EQ(pagesOf(30), shear);
    for (const auto& k : pagesOf(28)) EXPECT_LT(k.first, Walk::kFirstCheckStep);
    EXPECT_TRUE(pagesOf(32).empty()) << "B-B has no position";
}

// Every block draws within the height it measures, the same height measured and drawn.
TEST_F(FootingLevel1Chapter, EveryBlockDrawsTheHeightItMeasures) {
    for (const bool piles : {false, true}) {
        SCOPED_TRACE(piles ? "piles" : "direct");
        FootingFixture fixture;
        fixture.piles = piles;
        fixture.pileCases = 2;
        fixture.groundReaction = !piles;
        Build(fixture);
        Start(CTamsoloDoc::kOutputPrinting, 1);
        abutment::FootingCheckBlocks& blocks = Chapter().Blocks();
        abutment::FootingForceBlocks& forces = Chapter().Forces();
        const report::ReportPage& page = report.Context().Page();
        const int y0 = page.MmToLogical(20.0);
        const auto contract = [&](const std::string& what, const std::function<int(graphics::DrawingSurface*)>& write) {
            SCOPED_TRACE(what);
            const int measured = write(nullptr);
            surface.Clear();
            surface.SetFont(*page.BodyFont());
            const int drawn = write(&surface);
            EXPECT_EQ(drawn, measured);
            EXPECT_GE(measured, 0);
            if (measured <= 0) return;
            int top = 1 << 30, bottom = -(1 << 30);
            for (const auto& call : surface.DrawingCalls()) {
                if (call.kind == Kind::DrawText && !call.points.empty()) {
                    // Reduced markup fonts stand a little off their line: count full-size text only.
                    if (call.font.height * 10 < page.Metrics().bodyFontHeight * 7) continue;
                    top = std::min(top, call.points.front().y);
                    bottom = std::max(bottom, call.points.front().y + call.font.height);
                } else if (call.kind == Kind::DrawRectangle) {
                    top = std::min(top, call.rect.top);
                    bottom = std::max(bottom, call.rect.bottom);
                } else {
                    for (const auto& p : call.points) {
                        top = std::min(top, p.y);
                        bottom = std::max(bottom, p.y);
                    }
                }
            }
            EXPECT_GE(top, page.PageY(y0) - page.Metrics().bodyFontHeight / 8);
            // A glyph's cell (the font's full height) reaches up to a third of the body font below the
            // foot of a row one line pitch high; a block that drew a line more would stand out.
            EXPECT_LE(bottom, page.PageY(y0 + measured) + page.Metrics().bodyFontHeight / 3);
        };
        for (const bool first : {true, false}) {
            contract("design conditions", [&](auto* s) { return blocks.PrintFootingDesignConditions(s, y0, 1, 1, first, 1); });
            for (const int kind : {0, 1}) {
                contract("check result " + std::to_string(kind), [&](auto* s) {
                    return blocks.PrintFootingCheckResult(s, y0, 1, 2, 1, 3, kind, 0, 0, 0, first, 1);
                });
                contract("result table " + std::to_string(kind), [&](auto* s) {
                    return blocks.PrintFootingResultTable(kind, s, y0, 0, 0, 0, 0, 0, first);
                });
                contract("forces summary", [&](auto* s) {
                    return forces.PrintFootingForceSummary(s, y0, 2, kind, 0, 0, 0, 0, first);
                });
            }
            for (int part = 0; part < abutment::FootingCheckBlocks::kShearDetailParts; ++part)
                contract("shear part " + std::to_string(part),
                         [&](auto* s) { return blocks.PrintFootingShearDetail(s, y0, 0, 0, 0, part, first); });
            if (piles)
                contract("piles", [&](auto* s) { return forces.PrintFootingPileReactionForces(s, y0, 2, 0, 0, 0, 0, 0, 1, first); });
            else
                contract("ground reaction",
                         [&](auto* s) { return forces.PrintFootingGroundReactionForces(s, y0, 2, 0, 0, 0, 0, 0, 1, first); });
        }
        contract("plan", [&](auto* s) { return blocks.PrintFootingSectionPlan(s, y0); });
        contract("group heading", [&](auto* s) { return blocks.PrintFootingCheckGroupHeading(s, y0, 1, 2, 1, 0, 0, 0, 1); });
        for (int item = 0; item <= 4; ++item)
            for (int row = 0; row < 30; ++row)
                contract("weights " + std::to_string(item) + "/" + std::to_string(row), [&](auto* s) {
                    return Chapter().Weights().PrintFootingForceItem(s, y0, 1, 0, 0, 0, 0, item, row, row == 0);
                });
    }
}

// A missing position fails its blocks (-1), never a crash.
TEST_F(FootingLevel1Chapter, AMissingPositionFailsItsBlocks) {
    Build({});
    Start(CTamsoloDoc::kOutputPrinting, 1);
    abutment::FootingCheckBlocks& blocks = Chapter().Blocks();
    EXPECT_EQ(blocks.PrintFootingCheckResult(nullptr, 0, 1, 2, 1, 1, 0, 0, 0, 5, true, 1), -1);
    EXPECT_EQ(blocks.PrintFootingResultTable(0, nullptr, 0, 0, 0, 5, 0, 0, true), -1);
    EXPECT_EQ(blocks.NextResultRun(1, 0, 0, 0, 5, 0, true).kind, report::RowRun::Kind::Error);
    EXPECT_EQ(blocks.PrintFootingShearDetail(nullptr, 0, 0, 0, 5, 0, true), 0);
    // A shear position whose bending position is gone.
    document.GetModel().GetMomentCheckRoot(0, 0)->DeleteAllPositions();
    EXPECT_EQ(blocks.PrintFootingCheckResult(nullptr, 0, 1, 2, 1, 1, 1, 0, 0, 0, true, 1), -1);
}

// The pages of the bending position (step 0: A-A upper bars, or the fixture's section) merged.
PrintedGrab BendingPages(const std::vector<CPrintPageManageInfo>& records, const std::vector<PrintedGrab>& printed,
                         int section) {
    PrintedGrab all;
    for (std::size_t n = 0; n < records.size(); ++n) {
        if (records[n].m_nStartSection != Walk::CheckStep(0, section, 0)) continue;
        all.lines.insert(all.lines.end(), printed[n].lines.begin(), printed[n].lines.end());
        all.tables.insert(all.tables.end(), printed[n].tables.begin(), printed[n].tables.end());
        all.figures.insert(all.figures.end(), printed[n].figures.begin(), printed[n].figures.end());
    }
    return all;
}

double Value(const std::string& text) { return std::stod(text); }

// Items 0 to 4 on the direct fixture's A-A (the heel: footing 1.0 m high, 1.4 m beyond the wall
// face, 7.0 m wide; backfill 6.0 m over the 4.0 m of the wall; surcharge soil 1.0 m above the
// footing top; water 1.5 m (常時) and 1.2 m (地震時)). Volumes V = H･B･L･γ by hand, in print order.
TEST_F(FootingLevel1Chapter, WeightItemsAgainstVolumesWorkedByHand) {
    Build({});
    const auto records = Paginate();
    const std::vector<PrintedGrab> pages{BendingPages(records, PrintPages(records), 0)};
    const PrintedGrab& bending = pages.front();

    const double byHand[] = {
        1.0 * 1.4 * 7.0 * 24.5,  // footing body, γ of the footing concrete: 240.1
        6.0 * 1.4 * 4.0 * 18.0,  // backfill over the heel: 604.8
        2.0 * 1.4 * 7.0 * 18.0,  // surcharge soil up to 1.0 m above the footing top: 352.8
        1.0 * 1.4 * 4.0 * 18.0,  // 控除:裏込め土部: 100.8
        1.0 * 1.4 * 7.0 * 18.0,  // 控除:底版部: 176.4
        1.0 * 1.4 * 7.0 * 10.0,  // 常時 Hw 1.5: the body below water, γw: 98.0
        1.5 * 1.4 * 7.0 * 9.0,   // the surcharge soil below water, γ - γ': 132.3
        0.5 * 1.4 * 4.0 * 9.0,   // its backfill part: 25.2
        1.0 * 1.4 * 7.0 * 9.0,   // its footing part: 88.2
        1.0 * 1.4 * 7.0 * 10.0,  // 地震時 Hw 1.2: 98.0
        1.2 * 1.4 * 7.0 * 9.0,   // 105.8
        0.2 * 1.4 * 4.0 * 9.0,   // 10.1
        1.0 * 1.4 * 7.0 * 9.0,   // 88.2
    };
    std::vector<const PrintedGrab::Grid*> volumes;
    for (const auto& grid : bending.tables)
        if (grid.columns == 6 && grid.At(0, 0) == "No" && grid.At(0, 1) == "形状") volumes.push_back(&grid);
    ASSERT_EQ(volumes.size(), std::size(byHand));
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        SCOPED_TRACE("volume table " + std::to_string(i));
        EXPECT_NEAR(Value(volumes[i]->At(1, 5)), byHand[i], 0.051);
        // Each part's force table prints the same V with its lever X and Mx = V･X.
    }
    std::vector<const PrintedGrab::Grid*> forces;
    for (const auto& grid : bending.tables)
        if (grid.columns == 4 && grid.At(0, 0) == "No" && grid.At(1, 0) == "1") forces.push_back(&grid);
    ASSERT_EQ(forces.size(), volumes.size());
    for (std::size_t i = 0; i < forces.size(); ++i) {
        SCOPED_TRACE("force table " + std::to_string(i));
        EXPECT_EQ(forces[i]->At(1, 1), volumes[i]->At(1, 5));
        EXPECT_EQ(forces[i]->At(1, 2), "0.700");  // half of the 1.4 m beyond the face
        EXPECT_NEAR(Value(forces[i]->At(1, 3)), byHand[i] * 0.7, 0.1);
    }

    // "■合計": the surcharge soil and its two deductions, in each water state; the body has no
    // deduction here, so no totals of its own.
    EXPECT_EQ(std::count(bending.lines.begin(), bending.lines.end(), "■合計"), 3);
    std::vector<std::string> sums;
    for (const auto& grid : bending.tables)
        if (grid.At(0, 0) == "ΣV") sums.push_back(grid.At(0, grid.columns - 2) + "/" + grid.At(1, grid.columns - 2));
    // 352.8 - 100.8 - 176.4 = 75.6 and 247.0 - 70.6 - 123.5 = 52.9; 132.3 - 25.2 - 88.2 = 18.9 and
    // 92.6 - 17.6 - 61.7 = 13.3; 105.8 - 10.1 - 88.2 = 7.5 and 74.1 - 7.1 - 61.7 = 5.3.
    EXPECT_EQ(sums, (std::vector<std::string>{"75.6/52.9", "18.9/13.3", "7.5/5.3"}));

    // The overload behind the abutment: S = q･B･L = 10.0 × 1.4 × 4.0, M = S･X = 56.0 × 0.700; the
    // fixture's seismic case takes no overload, so only 常時 prints.
    const PrintedGrab::Grid* overload = FindTable(pages, 5, 8, "荷重強度");
    ASSERT_NE(overload, nullptr);
    EXPECT_EQ(overload->At(3, 6), "56.0");
    EXPECT_EQ(overload->At(4, 6), "39.2");
    EXPECT_TRUE(Has(bending.lines, "■常時"));
    EXPECT_FALSE(Has(bending.lines, "■地震時"));

    // The buoyancy: one caption over the two states, each with its own Hw; the summaries equal
    // what the force summary counts (body 98.0 + soil 18.9 = 116.9; 98.0 + 7.5 = 105.5).
    EXPECT_EQ(std::count_if(bending.lines.begin(), bending.lines.end(),
                            [](const std::string& l) { return l.find("浮力による作用力") != std::string::npos &&
                                                              l.rfind("(", 0) == 0; }),
              1);
    EXPECT_TRUE(Has(bending.lines, "《常時》 (Hw=1.500 m)"));
    EXPECT_TRUE(Has(bending.lines, "《地震時》 (Hw=1.200 m)"));
    std::vector<std::string> buoyancy, counted;
    for (const auto& grid : bending.tables) {
        if (grid.columns == 3 && grid.At(grid.rows - 1, 0) == "合計" && grid.At(1, 0) == "躯体")
            buoyancy.push_back(grid.At(grid.rows - 1, 1));
        if (grid.columns == 3 && grid.At(0, 0) == "項　目")
            for (int r = 1; r < grid.rows; ++r)
                if (grid.At(r, 0) == "浮力") counted.push_back(grid.At(r, 1));
    }
    EXPECT_EQ(buoyancy, (std::vector<std::string>{"116.9", "105.5"}));
    // The cases with water: one ordinary (常時 level), two seismic (地震時 level), in any order.
    std::sort(counted.begin(), counted.end());
    EXPECT_EQ(counted, (std::vector<std::string>{"-105.5", "-105.5", "-116.9"}));
    // The position caption belongs to item 0 alone.
    EXPECT_EQ(std::count_if(bending.lines.begin(), bending.lines.end(),
                            [](const std::string& l) { return l.rfind("照査位置", 0) == 0; }),
              1);
}

// Across the footing step (C-C) each part is one rectangle: one line Mx = V ･ X with X half the
// 1.0 m beyond the wall face (the footing 7.0 m across, the wall 4.0 m standing 0.5 m off the
// footing centre toward C-C: 7.0 / 2 - 0.5 - 4.0 / 2), never a block table; no backfill off the heel.
TEST_F(FootingLevel1Chapter, AcrossTheStepEachWeightIsOneMomentLine) {
    FootingFixture fixture;
    fixture.bendingSection = 2;
    fixture.shear = false;
    Build(fixture);
    const auto records = Paginate();
    const std::vector<PrintedGrab> pages{BendingPages(records, PrintPages(records), 2)};
    const PrintedGrab& bending = pages.front();
    int lines = 0;
    for (const auto& grid : bending.tables) {
        if (grid.columns == 4 && grid.At(0, 0) == "No" && grid.At(0, 1).rfind("V", 0) == 0) ADD_FAILURE() << "a block table";
        if (grid.columns != 10 || grid.At(0, 2) != "V ･ X") continue;
        ++lines;
        EXPECT_EQ(grid.At(0, 6), "0.500");
        EXPECT_NEAR(Value(grid.At(0, 8)), Value(grid.At(0, 4)) * 0.5, 0.051);
    }
    EXPECT_GE(lines, 3);  // the body, the surcharge soil and its footing part at least
    // Measured as drawn, row by row.
    const int y0 = report.Context().Page().MmToLogical(20.0);
    for (int item = 0; item <= 4; ++item)
        for (int row = 0; row < 30; ++row) {
            auto& weights = Chapter().Weights();
            const int measured = weights.PrintFootingForceItem(nullptr, y0, 1, 0, 2, 0, 0, item, row, false);
            surface.Clear();
            EXPECT_EQ(weights.PrintFootingForceItem(&surface, y0, 1, 0, 2, 0, 0, item, row, false), measured)
                << item << "/" << row;
        }
    EXPECT_FALSE(HasPrefix(bending.lines, "(2)裏込め土"));
    for (const std::string& line : bending.lines) EXPECT_EQ(line.find("裏込め土による作用力"), std::string::npos);
}

// Across the step with "段差直角方向の地盤反力度の補正" the ground reaction acts over B1 and B2: three
// rows a case, the third "合計" with the sums; each part's S is the trapezoid (q1 + q2) / 2 ･ L ･ B.
TEST_F(FootingLevel1Chapter, GroundReactionOverTwoWidthsTakesThreeRowsACase) {
    FootingFixture fixture;
    fixture.bendingSection = 2;
    fixture.shear = false;
    fixture.groundReaction = true;
    fixture.moreInput = [](abutment::CTarvoACalc& model) {
        CTarvoSafetyDirectInfo direct;
        direct.CopyFrom(model.GetSafetyDirectRecord());
        direct.m_bStepReactionCorrection = 1;
        model.SetSafetyDirectInfo(direct);
    };
    Build(fixture);
    const auto records = Paginate();
    const std::vector<PrintedGrab> pages{BendingPages(records, PrintPages(records), 2)};
    const PrintedGrab& bending = pages.front();
    EXPECT_TRUE(std::find(bending.figures.begin(), bending.figures.end(), "FigFootingGReact1.wmf") != bending.figures.end());
    const PrintedGrab::Grid* widths = FindTable(pages, 2, 5, "計算直角方向作用幅");
    ASSERT_NE(widths, nullptr);
    EXPECT_EQ(widths->At(0, 1), "B1");
    EXPECT_EQ(widths->At(1, 1), "B2");
    const double b[2] = {Value(widths->At(0, 3)), Value(widths->At(1, 3))};
    EXPECT_NEAR(b[0] + b[1], document.GetModel().GetFootingLength(0), 0.0011);
    const int cases = document.GetModel().GetSafetyResultCount(1);
    ASSERT_GE(cases, 1);
    const PrintedGrab::Grid* table = FindTable(pages, 1 + 3 * cases, 8, "ｹｰｽ");
    ASSERT_NE(table, nullptr);
    for (int c = 0; c < cases; ++c) {
        SCOPED_TRACE("case " + std::to_string(c));
        const int r = 1 + 3 * c;
        EXPECT_EQ(table->At(r, 0), std::to_string(c + 1));
        EXPECT_EQ(table->At(r + 1, 0), "");
        EXPECT_EQ(table->At(r + 2, 1), "合計");
        for (int col = 2; col < 6; ++col) EXPECT_EQ(table->At(r + 2, col), "-");
        double s = 0.0, m = 0.0;
        for (int part = 0; part < 2; ++part) {
            const auto& at = [&](int col) { return Value(table->At(r + part, col)); };
            EXPECT_NEAR(at(6), (at(2) + at(3)) / 2.0 * at(4) * b[part], 0.15) << "part " << part;
            EXPECT_NEAR(at(7), at(6) * at(5), 0.1) << "part " << part;
            s += at(6);
            m += at(7);
        }
        EXPECT_NEAR(Value(table->At(r + 2, 6)), s, 0.051);
        EXPECT_NEAR(Value(table->At(r + 2, 7)), m, 0.051);
        EXPECT_GT(s, 0.0);
    }
    // The three-row cases measure as they draw.
    auto& forces = Chapter().Forces();
    const int y0 = report.Context().Page().MmToLogical(20.0);
    for (const bool first : {true, false}) {
        const int measured = forces.PrintFootingGroundReactionForces(nullptr, y0, 2, 0, 2, 0, 0, 0, cases - 1, first);
        surface.Clear();
        EXPECT_EQ(forces.PrintFootingGroundReactionForces(&surface, y0, 2, 0, 2, 0, 0, 0, cases - 1, first), measured);
        EXPECT_GT(measured, 0);
    }
}

// "杭頭作用力の取扱" all forces: per case the vertical, horizontal and pile-head-moment tables of
// row 0 (four piles 0.9 m beyond the face), and under the last the moment sum. By hand for case 1:
// MX = 4 × 100.0 × 0.900 = 360.0; H = 4 × 10.0 = 40.0 with MY = 40.0 × Y (the reactions pushing
// the start-side overhang, upper tension positive); MT = 4 × 5.0 = 20.0; ΣM = -360.0 + MY + 20.0.
TEST_F(FootingLevel1Chapter, PileReactionsWithHeadForcesSumTheirMomentsByHand) {
    FootingFixture fixture;
    fixture.piles = true;
    fixture.shear = false;
    fixture.pileCases = 2;
    fixture.pileHeadForces = true;
    Build(fixture);
    const auto records = Paginate();
    const std::vector<PrintedGrab> pages{BendingPages(records, PrintPages(records), 0)};
    const PrintedGrab& bending = pages.front();
    EXPECT_TRUE(std::find(bending.figures.begin(), bending.figures.end(), "FigFootingPileReactLV2.wmf") !=
                bending.figures.end());
    const PrintedGrab::Grid* legend = nullptr;
    for (const auto& grid : bending.tables)
        if (grid.rows == 6 && grid.columns == 5 && grid.At(5, 0) == "Y") legend = &grid;
    ASSERT_NE(legend, nullptr);
    const double y = Value(legend->At(5, 3));
    EXPECT_EQ(legend->At(5, 3), "0.500");  // the position's moment level, the footing's mid-height

    std::vector<const PrintedGrab::Grid*> tables;
    for (const auto& grid : bending.tables)
        if (grid.columns == 7 && grid.At(0, 0) == "荷重") tables.push_back(&grid);
    ASSERT_EQ(tables.size(), 6u);  // two cases, three components each
    const auto& vertical = *tables[0];
    const auto& horizontal = *tables[1];
    const auto& head = *tables[2];
    EXPECT_EQ(vertical.rows, 3);  // header, row 0, "計"
    EXPECT_EQ(vertical.At(1, 0), "@RD[P][V]");
    EXPECT_EQ(vertical.At(1, 1), "1");
    EXPECT_EQ(vertical.At(1, 4), "400.0");
    EXPECT_EQ(vertical.At(1, 5), "0.900");
    EXPECT_EQ(vertical.At(2, 6), "360.0");
    EXPECT_EQ(horizontal.At(1, 2), "10.0");
    EXPECT_EQ(horizontal.At(1, 4), "40.0");
    EXPECT_NEAR(Value(horizontal.At(1, 5)), y, 0.0005);
    const double my = Value(horizontal.At(2, 6));
    EXPECT_NEAR(my, 40.0 * y, 0.051);
    EXPECT_EQ(head.At(1, 2), "5.0");
    EXPECT_EQ(head.At(1, 4), "-");
    EXPECT_EQ(head.At(2, 6), "20.0");
    // The sum lines follow the pile-head-moment table of each case, never the other two.
    EXPECT_EQ(std::count(bending.lines.begin(), bending.lines.end(),
                         "合計モーメント ΣＭ = -@RD[Ｍ][X] + @RD[Ｍ][Y] + @RD[Ｍ][T] (上側引張を＋とする)"),
              2);
    const double sum = -360.0 + my + 20.0;
    char expected[96];
    std::snprintf(expected, sizeof expected, "ΣＭ = -360.0 + %.1f + 20.0 = %.1f kN･m", my, sum);
    EXPECT_TRUE(Has(bending.lines, expected)) << expected;
    // The moment the section takes from the piles is that sum (the force summary's element).
    const CRcPosition* position = document.GetModel().GetMomentCheckRoot(0, 0)->GetPosition(0);
    ASSERT_NE(position, nullptr);
    const CForceTableElement* element = position->GetResult(0, 0)->FindElement(ForceKind::PileReaction);
    ASSERT_NE(element, nullptr);
    EXPECT_NEAR(element->m_dMx, sum, 0.051);
    EXPECT_TRUE(HasPrefix(bending.lines, "■ 1ｹｰｽ"));
    EXPECT_TRUE(HasPrefix(bending.lines, "■ 2ｹｰｽ"));
    // Measured as drawn, each case and component.
    auto& forces = Chapter().Forces();
    const int y0 = report.Context().Page().MmToLogical(20.0);
    for (int c = 0; c < 2; ++c)
        for (int component = 0; component < 3; ++component) {
            const int measured = forces.PrintFootingPileReactionForcesLV2(nullptr, y0, 2, 0, 0, 0, 0, c, component, false);
            surface.Clear();
            EXPECT_EQ(forces.PrintFootingPileReactionForcesLV2(&surface, y0, 2, 0, 0, 0, 0, c, component, false), measured);
            EXPECT_GT(measured, 0);
        }
}

// A case whose piles beyond the section carry no vertical reaction: MX = 0 and the sum line reads
// "0.0" for it, never "-0.0"; by hand MY = 4 piles × 10 kN × 0.500 m = 20.0, MT = 4 × 5 = 20.0 kN･m.
TEST_F(FootingLevel1Chapter, AZeroPileMomentPrintsWithoutASign) {
    FootingFixture fixture;
    fixture.piles = true;
    fixture.shear = false;
    fixture.pileHeadForces = true;
    Build(fixture);
    auto* result = dynamic_cast<CTarvoSafetyPileResult*>(document.GetModel().GetSafetyResult(0, 0));
    ASSERT_NE(result, nullptr);
    CPileReactRoot& reactions = *result->GetPileReactRoot();
    for (int row = 0; row < reactions.GetRowCount(); ++row)
        for (int pile = 0; pile < 4; ++pile) {
            CPileReactInfo react;
            ASSERT_EQ(reactions.GetReact(row, pile, react), 1);
            react.m_dR = 0.0;
            reactions.SetReact(row, pile, react);
        }
    Start(CTamsoloDoc::kOutputPrinting, 1);
    auto& forces = Chapter().Forces();
    PrintedGrab grab;
    forces.SetObserver(&grab);
    EXPECT_GT(forces.PrintFootingPileReactionForcesLV2(&surface, 0, 2, 0, 0, 0, 0, 0, 2, true), 0);
    forces.SetObserver(nullptr);
    EXPECT_TRUE(Has(grab.lines, "ΣＭ = 0.0 + 20.0 + 20.0 = 40.0 kN･m")) << Joined(grab.lines);
}

// Arbitrary loads on A-A (0.6 m from the wall centre, the overhang reaching 2.0 m on the start
// side): case of load case 0 takes "P1" 100 kN at 1.5 m (X = 0.900, Mx = 90.0), "P2" 20 kN at 1.9 m
// (X = 1.300, Mx = 26.0) and "M1" a moment of 50 kN･m (Mx = -50.0): three rows and "合計" V = 120.0,
// Mx = 90.0 + 26.0 - 50.0 = 66.0; load case 1 takes P1 alone: one row, no "合計".
TEST_F(FootingLevel1Chapter, ArbitraryLoadsRowByRowWithTheCaseTotal) {
    FootingFixture fixture;
    fixture.shear = false;
    fixture.moreInput = [](abutment::CTarvoACalc& model) {
        const auto add = [&](const char* name, int form, double value, double at) {
            CAnyloadInfo load;
            load.m_strName = name;
            load.m_nLoadForm = form;
            load.m_dValues[0] = value;
            load.m_dValues[3] = -at;  // toward the start side
            model.AddAnyload(load);
        };
        add("P1", AnyloadForm::VerticalConcentrated, 100.0, 1.5);
        add("P2", AnyloadForm::VerticalConcentrated, 20.0, 1.9);
        add("M1", AnyloadForm::ConcentratedMoment, 50.0, 1.0);
        const auto assign = [&](int loadCase, std::initializer_list<int> loads) {
            abutment::CTarvoCalcCaseInfo* c = model.GetCalcCases().GetCalcCase(0, loadCase);
            for (const int n : loads) {
                CAssignAnyloadInfo slot;
                slot.m_nLoadNumber = n;
                c->InsertAssignedAnyload(c->GetAssignCount(), slot);
            }
        };
        assign(0, {0, 1, 2});
        assign(1, {0});
    };
    Build(fixture);
    const auto records = Paginate();
    const std::vector<PrintedGrab> pages{BendingPages(records, PrintPages(records), 0)};
    const PrintedGrab& bending = pages.front();
    EXPECT_TRUE(HasPrefix(bending.lines, "※Vは下向きを、Mxは上側鉄筋が引張となる方向を＋とする。"));
    const PrintedGrab::Grid* table = nullptr;
    for (const auto& grid : bending.tables)
        if (grid.columns == 7 && grid.At(0, 2) == "荷重名") table = &grid;
    ASSERT_NE(table, nullptr);
    struct Row {
        std::string caseNo, load, v, x, mx;
    };
    std::vector<Row> printed;
    for (int r = 1; r < table->rows; ++r)
        printed.push_back({table->At(r, 0), table->At(r, 1) == "合計" ? "合計" : table->At(r, 2), table->At(r, 4),
                           table->At(r, 5), table->At(r, 6)});
    // Every stability result of a load case takes its loads (with and without water alike), in the
    // results' order, which names the printed case numbers.
    std::vector<Row> expected;
    for (int c = 0; c < document.GetModel().GetSafetyResultCount(0); ++c) {
        const int loadCase = document.GetModel().FindSafetyResult(0, c)->GetCaseIndex();
        const std::string number = std::to_string(c + 1);
        if (loadCase == 0) {
            expected.push_back({number, "P1", "100.0", "0.900", "90.0"});
            expected.push_back({"", "P2", "20.0", "1.300", "26.0"});
            expected.push_back({"", "M1", "-", "-", "-50.0"});
            expected.push_back({"", "合計", "120.0", "-", "66.0"});
        } else if (loadCase == 1) {
            expected.push_back({number, "P1", "100.0", "0.900", "90.0"});
        }
    }
    ASSERT_EQ(printed.size(), expected.size());
    for (std::size_t i = 0; i < printed.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(printed[i].caseNo, expected[i].caseNo);
        EXPECT_EQ(printed[i].load, expected[i].load);
        EXPECT_EQ(printed[i].v, expected[i].v);
        EXPECT_EQ(printed[i].x, expected[i].x);
        EXPECT_EQ(printed[i].mx, expected[i].mx);
    }
    // Cut after the second load, the rest continues with the case number again.
    auto& forces = Chapter().Forces();
    const int y0 = report.Context().Page().MmToLogical(20.0);
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{0, 4}, {0, 1}, {2, 4}}) {
        const int measured = forces.PrintFootingAnyloadForces(nullptr, y0, 3, 0, 0, 0, 0, a, b, false);
        surface.Clear();
        PrintedGrab cut;
        forces.SetObserver(&cut);
        EXPECT_EQ(forces.PrintFootingAnyloadForces(&surface, y0, 3, 0, 0, 0, 0, a, b, false), measured);
        forces.SetObserver(nullptr);
        ASSERT_EQ(cut.tables.size(), 1u);
        EXPECT_NE(cut.tables[0].At(1, 0), "") << a << ".." << b;
    }
}

// Ten load cases on A4 at 600 dpi, the texts measured in the body font as a printer measures them
// (a blank of half the body font's height): a body 3543 units wide, a blank w = 41 and the tables at
// 3 mm = 70 units. Case columns per line by hand: shear (3543 - 39･41 - 70) / (11･41) = 1874 / 451
// = 4, bending (3543 - 41･41 - 70) / 451 = 1792 / 451 = 3. The shear position prints three tables of
// 4, 4 and 2 cases, the bending position four of 3, 3, 3 and 1, each case once and in order; the
// page records keep those columns per line.
TEST_F(FootingLevel1Chapter, TenCasesRunOverLinesOfTheColumnsThatFit) {
    surface.SetMeasuresFollowFont(true);
    FootingFixture fixture;
    fixture.piles = true;
    fixture.pileCases = 10;
    Build(fixture);
    const auto records = Paginate();
    const report::ReportPage& page = report.Context().Page();
    ASSERT_EQ(page.GetPageWidth(), 3543);
    ASSERT_EQ(page.Metrics().blankWidth, 41);
    ASSERT_EQ(page.MmToLogical(3.0), 70);
    EXPECT_EQ(Chapter().Blocks().ResultColumnsPerLine(1), 4);
    EXPECT_EQ(Chapter().Blocks().ResultColumnsPerLine(0), 3);
    auto printed = PrintPages(records);
    // The case numbers heading each result table of the kind, in print order (the bending table's
    // caption "計算ｹｰｽ名" stands in column 0, the shear table's "荷重ｹｰｽ名" in column 1).
    const auto splitOf = [&](int kind) {
        std::vector<std::vector<std::string>> tables;
        for (std::size_t n = 0; n < records.size(); ++n) {
            if (records[n].m_nStartSection != Walk::CheckStep(kind, 0, 0)) continue;
            for (const auto& grid : printed[n].tables) {
                if (grid.rows < 2 || grid.columns < 5) continue;
                if ((kind == 0 ? grid.At(1, 0) : grid.At(1, 1)) != (kind == 0 ? "計算ｹｰｽ名" : "荷重ｹｰｽ名")) continue;
                tables.emplace_back();
                for (int c = 4; c < grid.columns; ++c) tables.back().push_back(grid.At(0, c));
            }
        }
        return tables;
    };
    using Split = std::vector<std::vector<std::string>>;
    const Split shear{{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"9", "10"}};
    const Split bending{{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"10"}};
    EXPECT_EQ(splitOf(1), shear);
    EXPECT_EQ(splitOf(0), bending);
    for (const auto& r : records) {
        if (r.m_nStartSection == Walk::CheckStep(0, 0, 0)) EXPECT_EQ(r.Extra(3), 3);
        if (r.m_nStartSection == Walk::CheckStep(1, 0, 0)) EXPECT_EQ(r.Extra(3), 4);
    }

    // Printed on a surface that measures otherwise (a blank of 7 units, as a preview may measure
    // it): the pages print the cases they were cut for, none lost and none twice.
    surface.SetMeasuresFollowFont(false);
    ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), nullptr));
    ASSERT_GT(Chapter().Blocks().ResultColumnsPerLine(1), 10);
    printed = PrintPages(records);
    EXPECT_EQ(splitOf(1), shear);
    EXPECT_EQ(splitOf(0), bending);
}

// Both fixtures' chapters as PDF to be looked at (pdftoppm -png -r 80): only when ZW_REPORT_PDF
// names a folder, where abutment_footing_direct.pdf, abutment_footing_piles.pdf, (with the
// pile-head forces) abutment_footing_pile_heads.pdf and (ten pile cases, paginated with the texts
// measured in the body font as the PDF measures them) abutment_footing_ten_cases.pdf are written.
TEST_F(FootingLevel1Chapter, BothFixturesAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    for (const int variant : {0, 1, 2, 3}) {
        const bool piles = variant != 0;
        FootingFixture fixture;
        fixture.piles = piles;
        fixture.groundReaction = !piles;
        fixture.pileHeadForces = variant == 2;
        fixture.pileCases = variant == 2 ? 2 : variant == 3 ? 10 : 1;
        surface.SetMeasuresFollowFont(variant == 3);
        Build(fixture);
        const auto records = Paginate();
        const char* names[4] = {"/abutment_footing_direct.pdf", "/abutment_footing_piles.pdf",
                                "/abutment_footing_pile_heads.pdf", "/abutment_footing_ten_cases.pdf"};
        EXPECT_EQ(report_test::WritePagesPdf(report.Context().Page(), document.GetModel().GetPrintForm(),
                                             std::string(folder) + names[variant], records, [&](graphics::DrawingSurface& s, const CPrintPageManageInfo& r) { return Chapter().PrintPage(s, r); }),
                  static_cast<int>(records.size()));
    }
}

}  // namespace
}  // namespace abutment_footing_level1_test
