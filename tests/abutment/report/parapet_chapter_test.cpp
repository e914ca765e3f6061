// Chapter 3 "胸壁の設計" of the abutment report on the parapet fixtures (fixtures/parapet_fixtures.h):
// the groups, their numbers, contents entries and page breaks; the design conditions' slab table;
// the force blocks against the forces worked by hand; the force summary and the result tables; and
// every block measured as high as it draws.

#include "abutment/calc/parapet/parapet_forces.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/parapet/parapet_chapter.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/model/globals.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/parapet_fixtures.h"
#include "../../common/rc/rc_section_fixture.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace parapet_chapter_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::ParapetChapter;
using abutment::ParapetDeviceSections;
using abutment::ParapetSections;
using parapet_fixtures::ParapetOptions;
using Kind = graphics::RecordingSurface::CallKind;

struct ParapetGrab : report::TableObserver {
    void OnLine(int, int, std::string_view text) override { lines.emplace_back(text); }
    void OnFigure(int, int, std::string_view name) override { figures.emplace_back(name); }
    void OnTable(const CPrintTable& table, int, int) override {
        std::vector<std::vector<std::string>> grid;
        for (int r = 0; r < table.GetRowCount(); ++r) {
            grid.emplace_back();
            for (int c = 0; c < table.GetColumnCount(); ++c) grid.back().push_back(table.Cell(r, c).m_strText);
        }
        tables.push_back(grid);
    }
    // Every cell text of every table, in order.
    std::vector<std::string> Cells() const {
        std::vector<std::string> all;
        for (const auto& t : tables)
            for (const auto& row : t)
                for (const auto& cell : row) all.push_back(cell);
        return all;
    }
    bool HasCell(const std::string& text) const {
        for (const std::string& c : Cells())
            if (c == text) return true;
        return false;
    }
    std::vector<std::string> lines;
    std::vector<std::string> figures;
    std::vector<std::vector<std::vector<std::string>>> tables;
};

class ParapetChapterTest : public testing::Test {
protected:
    ParapetChapterTest() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        g_UnitSystem = 1;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    }
    void Build(const ParapetOptions& options) { ASSERT_TRUE(parapet_fixtures::BuildParapet(document, options)); }
    void Start(std::int32_t mode) {
        document.SetOutputMode(mode);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), nullptr));
        report.Context().Pages().SetPrintSetActive(mode != CTamsoloDoc::kOutputPreview);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
    }
    ParapetChapter& Chapter() { return *dynamic_cast<ParapetChapter*>(report.Chapter(3)); }
    abutment::CParapetInfo& Parapet() { return document.GetModel().GetParapetInfo(); }
    // No parapet height (HP 0 in the body's and the parapet's records): nothing to weigh or draw.
    void RemoveParapetHeight() {
        abutment::CTarvoStructWall wall;
        document.GetModel().GetStructWall(wall);
        wall.m_dHP = 0.0;
        document.GetModel().SetStructWall(wall);
        Parapet().m_dHP = 0.0;
    }
    // Paginates chapter 3 alone (chapter number 4) when printing.
    std::vector<CContentsInfo> Paginate() {
        Start(CTamsoloDoc::kOutputPrinting);
        report.Context().Pages().m_nChapterCounter = 4;
        EXPECT_TRUE(Chapter().Paginate(&surface));
        return ContentsList();
    }
    std::vector<CContentsInfo> ContentsList() {
        std::vector<CContentsInfo> out;
        CPrintPageManageRoot& pages = report.Context().Pages();
        for (int n = 0; n < pages.GetContentsCount(); ++n) {
            CContentsInfo entry;
            pages.GetContents(n, entry);
            out.push_back(entry);
        }
        return out;
    }
    std::vector<CPrintPageManageInfo> Records() {
        std::vector<CPrintPageManageInfo> out;
        CPrintPageManageRoot& pages = report.Context().Pages();
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            out.push_back(record);
        }
        return out;
    }
    // The texts each page draws.
    std::vector<std::string> PageTexts(const CPrintPageManageInfo& record) {
        surface.Clear();
        EXPECT_TRUE(Chapter().PrintPage(surface, record));
        std::vector<std::string> out;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) out.push_back(call.text);
        return out;
    }
    static bool Contains(const std::vector<std::string>& texts, const std::string& part) {
        for (const std::string& t : texts)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
};

// ---- groups, numbers, contents and pages ----

struct GroupCase {
    const char* name;
    ParapetOptions options;
    // Expected level-1 and level-2 entries in order: level, section, subsection, title.
    std::vector<std::tuple<int, int, int, std::string>> entries;
};

TEST_F(ParapetChapterTest, GroupsFacesAndTheirNumbersFollowTheChecksThatAreOn) {
    ParapetOptions both;
    ParapetOptions backOnly;
    backOnly.frontBending = false;
    backOnly.shear = false;
    ParapetOptions noBending;
    noBending.frontBending = noBending.backBending = false;
    noBending.shear = true;
    const std::vector<GroupCase> cases{
        {"both faces",
         both,
         {{1, 1, -1, "設計条件"},
          {1, 2, -1, "曲げモーメントに対する照査"},
          {2, 2, 1, "前面側鉄筋の照査"},
          {2, 2, 2, "背面側鉄筋の照査"},
          {1, 3, -1, "せん断力に対する照査"},
          {2, 3, 1, "前面側鉄筋の照査"},
          {2, 3, 2, "背面側鉄筋の照査"}}},
        {"back face only, no shear",
         backOnly,
         {{1, 1, -1, "設計条件"}, {1, 2, -1, "曲げモーメントに対する照査"}, {2, 2, 1, "背面側鉄筋の照査"}}},
        {"no bending face: entry and number kept",
         noBending,
         {{1, 1, -1, "設計条件"},
          {1, 2, -1, "曲げモーメントに対する照査"},
          {1, 3, -1, "せん断力に対する照査"},
          {2, 3, 1, "前面側鉄筋の照査"},
          {2, 3, 2, "背面側鉄筋の照査"}}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.options);
        const std::vector<CContentsInfo> contents = Paginate();
        ASSERT_EQ(contents.size(), c.entries.size() + 1);
        EXPECT_EQ(contents[0].m_nLevel, 0);
        EXPECT_EQ(contents[0].m_strTitle, "胸壁の設計");
        for (std::size_t k = 0; k < c.entries.size(); ++k) {
            const auto& [level, section, subsection, title] = c.entries[k];
            const CContentsInfo& e = contents[k + 1];
            EXPECT_EQ(e.m_nLevel, level) << k;
            EXPECT_EQ(e.m_nNumbers[0], 4) << k;
            EXPECT_EQ(e.m_nNumbers[1], section) << k;
            if (level == 2) EXPECT_EQ(e.m_nNumbers[2], subsection) << k;
            EXPECT_EQ(e.m_strTitle, title) << k;
        }
        // Each group and each face begins a page: no page holds two faces or two groups.
        const std::vector<CPrintPageManageInfo> records = Records();
        ASSERT_FALSE(records.empty());
        for (const CPrintPageManageInfo& r : records) EXPECT_EQ(r.m_nChapterIndex, 3);
        // The bending group without faces adds no page: its entry points at the shear group's page.
        if (!c.options.frontBending && !c.options.backBending)
            EXPECT_EQ(contents[2].m_nPageNumber, contents[3].m_nPageNumber);
    }
}

TEST_F(ParapetChapterTest, EveryFaceStartsAPageAndEveryPageDrawsWhatItsRecordNames) {
    Build({});
    Paginate();
    const std::vector<CPrintPageManageInfo> records = Records();
    // Group 0, then the bending and shear groups of both faces: at least five pages.
    ASSERT_GE(records.size(), 5u);
    int faceStarts = 0;
    for (const CPrintPageManageInfo& r : records) {
        const std::vector<std::string> texts = PageTexts(r);
        EXPECT_FALSE(texts.empty());
        if (Contains(texts, "側鉄筋の照査")) ++faceStarts;
        // A face heading is never below another face's heading on one page.
        int headings = 0;
        for (const std::string& t : texts)
            if (t.find("側鉄筋の照査") != std::string::npos) ++headings;
        EXPECT_LE(headings, 1);
    }
    EXPECT_EQ(faceStarts, 4);
    // The first page opens with the chapter and the first section.
    const std::vector<std::string> first = PageTexts(records[0]);
    EXPECT_TRUE(Contains(first, "胸壁の設計"));
    EXPECT_TRUE(Contains(first, "設計条件"));
    EXPECT_TRUE(Contains(first, "構造寸法図"));
}

TEST_F(ParapetChapterTest, ResultPaneItemsLayOutTheirGroupWithTheFullChaptersNumbers) {
    ParapetOptions noShear;
    noShear.shear = false;
    Build(noShear);
    Start(CTamsoloDoc::kOutputPreview);
    for (const int item : {20, 21, 22}) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(report.PaginateResultItem(item, &surface));
    }
    // The bending group's heading entry of item 21: section 2 of chapter 4, with its pages.
    int found = 0;
    for (const CContentsInfo& e : ContentsList()) {
        if (e.m_nResultItem == 21 && e.m_nLevel == 1) {
            ++found;
            EXPECT_EQ(e.m_nNumbers[0], 4);
            EXPECT_EQ(e.m_nNumbers[1], 2);
            EXPECT_EQ(e.m_strTitle, "曲げモーメントに対する照査");
            EXPECT_GT(e.m_nPageCount, 0);
        }
        // No level-2 entries in the pane; shear checks off: item 22 has no pages.
        EXPECT_NE(e.m_nLevel, 2);
        if (e.m_nResultItem == 22) EXPECT_EQ(e.m_nPageCount, 0);
    }
    EXPECT_EQ(found, 1);
}

TEST_F(ParapetChapterTest, SummaryPrintShowsEachFaceHeadedByItsHeadingsWithItsTableOnly) {
    Build({});
    document.GetModel().GetPrintOrder().GetRecord(3)->m_bDetail = 0;
    Paginate();
    bool sawSummary = false;
    bool sawHeading = false;
    for (const CPrintPageManageInfo& r : Records()) {
        const std::vector<std::string> texts = PageTexts(r);
        if (Contains(texts, "作用力の集計") || Contains(texts, "Ｔ荷重による作用力")) sawSummary = true;
        if (Contains(texts, "背面側鉄筋の照査")) sawHeading = true;
    }
    EXPECT_FALSE(sawSummary);
    EXPECT_TRUE(sawHeading);
    // Each face's stress results, unnumbered, open its page under the face's heading.
    int stressPages = 0;
    for (const CPrintPageManageInfo& r : Records()) {
        const std::vector<std::string> texts = PageTexts(r);
        if (Contains(texts, "応力計算結果")) {
            ++stressPages;
            EXPECT_TRUE(Contains(texts, "側鉄筋の照査"));
            EXPECT_FALSE(Contains(texts, "(1)応力計算結果"));
        }
    }
    EXPECT_EQ(stressPages, 4);
}

TEST_F(ParapetChapterTest, NumbersCloseUpOverTheForceBlocksAFaceDoesNotHave) {
    Build({});
    Paginate();
    std::vector<std::string> all;
    for (const CPrintPageManageInfo& r : Records()) {
        if (r.m_nStartSection != ParapetChapter::kBending) continue;
        for (const std::string& t : PageTexts(r))
            if (t.size() > 1 && t[0] == '(' && t[1] >= '1' && t[1] <= '9') all.push_back(t);
    }
    // Without an approach slab the front face holds only its arbitrary load (no seat, so no slab
    // reaction), the back face the T-load, the earth pressure and an arbitrary load.
    const std::vector<std::string> expected{"(1)任意荷重による作用力", "(2)作用力の集計",     "(3)応力計算結果",
                                            "(1)Ｔ荷重による作用力",   "(2)土圧による作用力", "(3)任意荷重による作用力",
                                            "(4)作用力の集計",         "(5)応力計算結果"};
    EXPECT_EQ(all, expected);
}

TEST_F(ParapetChapterTest, ASummaryTooLongForItsPageGoesOnWithoutItsCaption) {
    Build({});
    abutment::CParapetMomentRoot& root = Parapet().GetMomentRoot(1);
    constexpr int kPositions = 30;
    while (static_cast<int>(root.GetResultCount()) < kPositions) {
        auto copy = root.CreateResult();
        copy->CopyFrom(*root.GetResult(0, 1));
        root.AddResult(std::move(copy));
    }
    Paginate();
    int captions = 0;
    int cases = 0;
    int pagesWithCases = 0;
    for (const CPrintPageManageInfo& r : Records()) {
        if (r.m_nStartSection != ParapetChapter::kBending) continue;
        const std::vector<std::string> texts = PageTexts(r);
        int here = 0;
        for (const std::string& t : texts)
            if (t.find(" ｹｰｽ :") != std::string::npos && t.find("常時") != std::string::npos) ++here;
        if (Contains(texts, "作用力の集計")) {
            ++captions;
            EXPECT_GT(here, 0) << "the caption stands over its first positions";
        }
        if (here > 0) ++pagesWithCases;
        cases += here;
    }
    EXPECT_EQ(captions, 2);  // once per face
    EXPECT_GE(pagesWithCases, 3) << "the back face's positions go over more than one page";
    EXPECT_EQ(cases, 1 + kPositions);  // the front face's one and the back face's thirty, each once
}

// ---- group 0 ----

TEST_F(ParapetChapterTest, TheSlabTableShowsTheRowsOfTheSlabsCase) {
    struct SlabCase {
        bool slab, entered;
        std::vector<std::string> symbols;
    };
    const std::vector<SlabCase> cases{{false, false, {"Ｂ", "Ｔ", "ａ", "ｂ"}},
                                      {true, true, {"Ｂ", "Ｔ", "@RD[Ｒ][V]", "@RD[Ｒ][H]"}},
                                      {true, false, {"Ｂ", "Ｔ", "@RD[ｗ][1]", "@RD[ｗ][2]", "@RD[ｋ][H]"}}};
    for (const SlabCase& c : cases) {
        SCOPED_TRACE(c.symbols.size());
        ParapetOptions options;
        options.slab = c.slab;
        options.enteredSlab = c.entered;
        options.shear = false;
        Build(options);
        Start(CTamsoloDoc::kOutputPrinting);
        ParapetGrab grab;
        Chapter().Sections().SetObserver(&grab);
        const int measured = Chapter().Sections().PrintSlabTLoadData(nullptr, 0, true);
        EXPECT_EQ(Chapter().Sections().PrintSlabTLoadData(&surface, 0, true), measured);
        ASSERT_EQ(grab.tables.size(), 1u);
        const auto& t = grab.tables[0];
        ASSERT_EQ(t.size(), c.symbols.size());
        for (std::size_t r = 0; r < t.size(); ++r) EXPECT_EQ(t[r][1], c.symbols[r]);
        EXPECT_EQ(t[0][3], "4.000");  // LW of the fixture
        EXPECT_EQ(t[1][3], "100.0");  // T of the T-load's defaults
        if (!c.slab) EXPECT_EQ(t[3][3], "2.750");  // the width the vehicle occupies
        if (c.slab && c.entered) EXPECT_EQ(t[2][3], "100.0");
        Chapter().Sections().SetObserver(nullptr);
    }
}

// The stress results print the face's section: H 400, B 1000, d = 400 − 100 = 300 mm, As 2000 mm²
// and p = As/(B·d) = 2000/300000 = 0.667 %.
TEST_F(ParapetChapterTest, TheStressResultsPrintTheFacesSection) {
    Build({});
    Start(CTamsoloDoc::kOutputPrinting);
    ParapetSections& s = Chapter().Sections();
    ParapetGrab grab;
    s.SetObserver(&grab);
    ParapetSections::FaceBlock b;
    b.face = 1;
    b.item = 4;
    s.PrintStressResults(&surface, 0, b, true);
    ASSERT_FALSE(grab.lines.empty());
    EXPECT_EQ(grab.lines[0], "(4)応力計算結果");
    ASSERT_EQ(grab.tables.size(), 2u);
    const auto& data = grab.tables[0];
    EXPECT_EQ(data[0][3], "400");
    EXPECT_EQ(data[1][3], "1000");
    EXPECT_EQ(data[2][3], "300");
    EXPECT_EQ(data[4][3], "2000.0");
    const double p = 2000.0 / (1000.0 * 300.0) * 100.0;
    char ratio[16];
    std::snprintf(ratio, sizeof ratio, "%.3f", p);
    EXPECT_EQ(data[3][3], ratio);
    EXPECT_EQ(grab.tables[1][0][4], "D19");
    s.SetObserver(nullptr);
}

// The section data and the bar rows of the stress results (the face's bending section) and of the
// device's "配筋" block (its bending bars, with their areas), in both unit systems and with and
// without bar rows. Values are printed as stored: the fixture's 400 × 1000 section, d = 400 − 100,
// one row of D19 at do 100 with 2000 mm²; the device's 10 × D19 at do 50 with 2865 mm².
TEST_F(ParapetChapterTest, StressResultsAndDeviceBarsFollowUnitsBarRowsAndTheAreaSwitch) {
    struct StressCase {
        const char* name;
        int unitSystem;
        bool device;  // the device's bar block (area switch on) in place of the face's stress results
        bool bars;    // the section keeps its bar row
        std::vector<const char*> data;  // H, B, d, As of the stress results' section table
        const char* distance;           // do of the bar row
        const char* area;               // the row's area (device only)
    };
    const std::vector<StressCase> cases{
        {"SI, face", 1, false, true, {"400", "1000", "300", "2000.0"}, "100.0", nullptr},
        {"gravitational, face", 0, false, true, {"400.0", "1000.0", "300.0", "2000.000"}, "100.00", nullptr},
        {"SI, face without bar rows", 1, false, false, {"400", "1000", nullptr, nullptr}, nullptr, nullptr},
        {"SI, device", 1, true, true, {}, "50.0", "2865.0"},
        {"gravitational, device", 0, true, true, {}, "50.00", "2865.000"},
        {"gravitational, device without bar rows", 0, true, false, {}, nullptr, nullptr},
    };
    for (const StressCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParapetOptions options;
        options.device = true;
        Build(options);
        if (!c.bars) {
            auto bare = std::make_unique<CRcRectangleSingle>(c.device ? 500.0 : 400.0, 1000.0, 0.0, 0.0);
            if (c.device)
                Parapet().m_deviceBendBars.SetSection(std::move(bare));
            else
                Parapet().GetMomentRoot(1).GetBentBarArrangement()->SetSection(std::move(bare));
        }
        g_UnitSystem = c.unitSystem;
        Start(CTamsoloDoc::kOutputPrinting);
        ParapetGrab grab;
        const int lp = Chapter().Sections().LinePitch();
        int measured = 0, drawn = 0;
        if (c.device) {
            ParapetDeviceSections& d = Chapter().Device();
            d.SetObserver(&grab);
            measured = d.PrintBendingCheck(nullptr, 0, 4, 4, 5, true);
            drawn = d.PrintBendingCheck(&surface, 0, 4, 4, 5, true);
            d.SetObserver(nullptr);
            // "配筋" and one line per bar row.
            EXPECT_EQ(drawn, lp * (c.bars ? 2 : 1));
        } else {
            ParapetSections& s = Chapter().Sections();
            s.SetObserver(&grab);
            ParapetSections::FaceBlock b;
            b.face = 1;
            b.item = 4;
            measured = s.PrintStressResults(nullptr, 0, b, true);
            drawn = s.PrintStressResults(&surface, 0, b, true);
            s.SetObserver(nullptr);
            // Caption 2 L, the figure 35 mm, five data rows and one line per bar row.
            EXPECT_EQ(drawn, 2 * lp + report.Context().Page().MmToLogical(35.0) + (5 + (c.bars ? 1 : 0)) * lp);
            ASSERT_FALSE(grab.tables.empty());
            const auto& data = grab.tables[0];
            const int dataRows[] = {0, 1, 2, 4};
            for (int k = 0; k < 4; ++k)
                if (c.data[k] != nullptr) EXPECT_EQ(data[dataRows[k]][3], c.data[k]) << k;
        }
        EXPECT_EQ(measured, drawn);
        // The bar rows' table: none without rows; 11 columns, or 15 with the areas.
        ASSERT_EQ(grab.tables.size(), (c.device ? 0u : 1u) + (c.bars ? 1u : 0u));
        if (!c.bars) continue;
        const auto& rows = grab.tables.back();
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_EQ(rows[0].size(), c.device ? 15u : 11u);
        EXPECT_EQ(rows[0][0], "@RD[d][o]");
        EXPECT_EQ(rows[0][2], c.distance);
        EXPECT_EQ(rows[0][4], "D19");
        if (c.device) {
            EXPECT_EQ(rows[0][6], "10");
            EXPECT_EQ(rows[0][11], " , @RD[A][s]");
            EXPECT_EQ(rows[0][12], "=");
            EXPECT_EQ(rows[0][13], c.area);
        }
    }
}

// The device's shear capacity worked by hand from Ss = Aw·σsy·d·(sinθ + cosθ)/(1.15·s) with the
// bars D13 × 2 (Aw 253.4 mm²) at s 300, θ 90°, σsy 345 N/mm², d 800 mm:
//   Ss = 253.4 × 345 × 800 × (1 + 0)/(1.15 × 300) = 69 938 400 / 345 = 202 720 N → 202.7 kN,
// run as the back face's shear check runs it, and the evaluation block printing it.
TEST_F(ParapetChapterTest, TheDevicesBarShareIsThatWorkedByHand) {
    const double byHand = 253.4 * 345.0 * 800.0 * (1.0 + 0.0) / (1.15 * 300.0);
    ASSERT_NEAR(byHand, 202720.0, 1e-6);
    ParapetOptions options;
    options.device = true;
    Build(options);
    abutment::CFallingBridgeResult& r = Parapet().m_device;
    CRcShearStArrInfo& bars = Parapet().m_deviceShearBars;
    bars.m_strBarName = "D13";
    bars.m_nSets = 2;
    bars.m_dAw = 253.4;
    bars.m_dSpacing = 300.0;
    bars.m_dTheta = 90.0;
    r.m_nBarsArranged = 1;
    r.m_dSigmaSy = 345.0;
    r.m_dD = 800.0;
    CRcShearRebarData work;
    ASSERT_EQ(Parapet().CalcShearCheck(work, 1), 1);
    EXPECT_NEAR(r.m_dSsRaw, 202720.0, 1e-6);
    EXPECT_DOUBLE_EQ(r.m_dSs, 202.7);
    EXPECT_DOUBLE_EQ(r.m_dPs, r.m_dSc + 202.7);

    Start(CTamsoloDoc::kOutputPrinting);
    ParapetDeviceSections& d = Chapter().Device();
    ParapetGrab grab;
    d.SetObserver(&grab);
    d.PrintShearCapacityCheck(&surface, 0, 5, true);
    d.SetObserver(nullptr);
    ASSERT_EQ(grab.tables.size(), 6u);  // Sc, its value, Ss, its value, Ps, judgement
    EXPECT_EQ(grab.tables[2][0][2], "253.4 @MM[][*] 345.000 @MM[][*] 800.0 @MM[][*] ( sin90.00 + cos90.00 )\n1.15 @MM[][*] 300.0");
    EXPECT_EQ(grab.tables[3][0][2], "202720");
    EXPECT_EQ(grab.tables[3][0][5], "202.7");
    char ps[32];
    std::snprintf(ps, sizeof ps, "%.1f", r.m_dSc + 202.7);
    EXPECT_EQ(grab.tables[4][0][4], ps);
    EXPECT_EQ(grab.tables[5][0][2], ps);
}

// The figure of the parapet with its slab (loads ｗ1, ｗ2) draws under the caption; without a parapet
// to draw only the caption stands, and the block is as high either way.
TEST_F(ParapetChapterTest, TheDimensionFigureKeepsItsHeightWhetherDrawnOrMeasured) {
    ParapetOptions options;
    options.slab = true;
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    ParapetSections& s = Chapter().Sections();
    const int measured = s.PrintDimensionFigure(nullptr, 0);
    EXPECT_EQ(measured, s.MmOf(56.0) + s.LinePitch());
    const auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) out.push_back(call.text);
        return out;
    };
    surface.Clear();
    EXPECT_EQ(s.PrintDimensionFigure(&surface, 0), measured);
    const std::vector<std::string> drawn = texts();
    EXPECT_TRUE(Contains(drawn, "構造寸法図"));
    EXPECT_TRUE(Contains(drawn, "ｗ1"));
    EXPECT_TRUE(Contains(drawn, "ｗ2"));
    EXPECT_FALSE(surface.CallsOf(Kind::DrawLine).empty() && surface.CallsOf(Kind::DrawPolyline).empty());

    RemoveParapetHeight();
    surface.Clear();
    EXPECT_EQ(s.PrintDimensionFigure(&surface, 0), measured);
    EXPECT_EQ(texts(), std::vector<std::string>{"構造寸法図"});
}

// ---- force blocks ----

// q = KA·T/(W/2), Sp = q·ln((a + h)/a), Mp = q·[(h + a)·ln((a + h)/a) − h] with KA 0.333, T 100,
// W/2 1.375, a 0.2 and h 1.0 (the shear section at ½·BP = 0.2 below HP 1.2): q = 24.2182,
// ln 6 = 1.791759, Sp = 43.39, Mp = 24.2182 × (1.2 × 1.791759 − 1.0) = 27.85.
TEST_F(ParapetChapterTest, TheTLoadValuesAreThoseWorkedByHand) {
    const double q = 0.333 * 100.0 / 1.375;
    const double ln = std::log((0.2 + 1.0) / 0.2);
    const double sp = q * ln;
    const double mp = q * ((1.0 + 0.2) * ln - 1.0);
    ASSERT_NEAR(sp, 43.39, 0.005);
    ASSERT_NEAR(mp, 27.85, 0.005);
    struct UnitCase {
        int unitSystem;
        const char* t;
        const char* sp;
        const char* mp;
    };
    for (const UnitCase& u : {UnitCase{0, "100.00", "43.39", "27.85"}, UnitCase{1, "100.0", "43.4", "27.9"}}) {
        SCOPED_TRACE(u.unitSystem);
        ParapetOptions options;
        Build(options);
        g_UnitSystem = u.unitSystem;
        abutment::CParapetInfo& p = Parapet();
        p.m_nEarthPressureMode = 1;
        p.m_dKA = 0.333;
        p.m_tLoad.m_dT = 100.0;
        p.m_tLoad.m_dW = 2.75;
        p.m_tLoad.m_dA = 0.2;
        p.m_nShearPosition = 0;  // "1/2･H位置"
        Start(CTamsoloDoc::kOutputPrinting);
        ParapetGrab grab;
        ParapetSections& s = Chapter().Sections();
        s.SetObserver(&grab);
        ParapetSections::FaceBlock block;
        block.face = 1;
        block.bending = false;
        block.item = 2;
        const int measured = s.PrintTLoadForces(nullptr, 0, block, 2, false);
        EXPECT_EQ(s.PrintTLoadForces(&surface, 0, block, 2, false), measured);
        ASSERT_EQ(grab.tables.size(), 3u);
        EXPECT_EQ(grab.tables[0][0][2], std::string("0.333 @MM[][*] ") + u.t + "\n1.375");
        EXPECT_EQ(grab.tables[0][0][3], "@MM[][*] { -1.000 + ( 1.000 + 0.200 )");
        EXPECT_EQ(grab.tables[1][0][3], "0.200 + 1.000\n0.200");
        EXPECT_EQ(grab.tables[1][0][6], u.mp);
        EXPECT_EQ(grab.tables[1][0][7], u.unitSystem == 1 ? "kN･m/m" : "tf･m/m");
        EXPECT_EQ(grab.tables[2][0][7], u.sp);
        s.SetObserver(nullptr);
    }
}

TEST_F(ParapetChapterTest, TheSlabBlockPrintsTheFormulasAndLegendOfTheFaceAndMethod) {
    ParapetOptions options;
    options.slab = true;
    options.enteredSlab = true;
    options.shear = false;
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    ParapetSections& s = Chapter().Sections();
    ParapetGrab grab;
    s.SetObserver(&grab);
    ParapetSections::FaceBlock back;
    back.face = 1;
    back.item = 2;
    s.PrintSlabForces(&surface, 0, back, 0, false);
    ASSERT_EQ(grab.tables.size(), 2u);
    EXPECT_EQ(grab.tables[0][0][2], " @RD[Ｒ][H]･@RD[ｙ][R]");
    EXPECT_EQ(grab.tables[1][0][2], "@RD[Ｒ][h]\nＢ");
    grab.tables.clear();
    const int legend = s.PrintSlabForces(nullptr, 0, back, 1, true);
    EXPECT_EQ(legend, 6 * s.LinePitch());  // "ここに、" and five rows
    s.PrintSlabForces(&surface, 0, back, 1, true);
    ASSERT_EQ(grab.tables.size(), 1u);
    EXPECT_EQ(grab.tables[0].size(), 5u);

    // The front face's reaction adds T per half the vehicle width from edition index 3 on, and its
    // moment, stored negative, prints positive.
    for (const int edition : {2, 4}) {
        SCOPED_TRACE(edition);
        g_CodeEdition = edition;
        grab.tables.clear();
        ParapetSections::FaceBlock front;
        front.face = 0;
        front.item = 2;
        s.PrintSlabForces(&surface, 0, front, 0, true);
        ASSERT_EQ(grab.tables.size(), 3u);  // Mf and R, then Rf
        EXPECT_EQ(grab.tables[1][0][2], edition <= 2 ? " @RD[Ｒ][f] + Ｔ" : " @RD[Ｒ][f] + Ｔ / 1.375");
        grab.tables.clear();
        s.PrintSlabForces(&surface, 0, front, 2, true);
        abutment::calc::CCushionSlabTerm t;
        abutment::calc::GetParapetCushionSlabTerm(document.GetModel(), 0, t, 1);
        ASSERT_LT(t.M, 0.0);
        ASSERT_EQ(grab.tables.size(), 3u);  // Rf, R, Mf
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.1f", -t.M);
        EXPECT_EQ(grab.tables[2][0][4], expected);
    }
    s.SetObserver(nullptr);
}

// Back face, slab forces computed: Rf = ½·(w1 + w2)·L = ½ × (3.2 + 10.0) × 3.5 = 23.1 kN/m, RH = 2·Rf·kH
// = 2 × 23.1 × 0.2 = 9.24 → 9.2 kN/m.
TEST_F(ParapetChapterTest, TheComputedSlabInertiaIsThatWorkedByHand) {
    const double rf = 0.5 * (3.2 + 10.0) * 3.5;
    ASSERT_NEAR(rf, 23.1, 1e-9);
    ParapetOptions options;
    options.slab = true;
    options.shear = false;
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    ParapetSections& s = Chapter().Sections();
    ParapetGrab grab;
    s.SetObserver(&grab);
    ParapetSections::FaceBlock back;
    back.face = 1;
    s.PrintSlabForces(&surface, 0, back, 2, true);
    ASSERT_EQ(grab.tables.size(), 3u);  // Rf, RH, MR
    EXPECT_EQ(grab.tables[0][0][3], "@MM[][*] ( 3.20 + 10.00 ) @MM[][*] 3.500");
    EXPECT_EQ(grab.tables[0][0][5], "23.1");
    EXPECT_EQ(grab.tables[1][0][2], " 2 @MM[][*] 23.1 @MM[][*] 0.20");
    EXPECT_EQ(grab.tables[1][0][4], "9.2");
    s.SetObserver(nullptr);
}

// The self weight above the back face's section (bending: a = 0, h = HP = 1.2) with the slab's seat,
// γc 24.5 kN/m³, kH 0.2, each part's weight and inertia to 0.1 kN as the calculation rounds them:
//   parapet  1.2 × 0.4          = 0.48 m³ → V 11.8, H = 11.8 × 0.2 = 2.4, y = 1.2/2 = 0.6, M 1.4
//   seat     HR2 0.2 × BR 0.6   = 0.12 m³ → V  2.9, H 0.6, y = 1.2 − 0.3 − 0.1 = 0.8,   M 0.5
//   haunch   ½ × HR3 0.3 × 0.6  = 0.09 m³ → V  2.2, H 0.4, y = 0.7 − 0.3/3 = 0.6,       M 0.2
//   ΣV 16.9, ΣH 3.4, ΣM 2.1
TEST_F(ParapetChapterTest, TheSelfWeightAboveTheSectionIsThatWorkedByHand) {
    ParapetOptions options;
    options.slab = true;
    options.shear = false;
    Build(options);
    abutment::CTarvoACalc& model = document.GetModel();
    std::array<double, abutment::CTarvoACalc::kUnitWeightCount> weights{};
    model.GetUnitWeights(weights);
    weights[abutment::CTarvoACalc::kWeightWallConcrete] = 24.5;
    model.SetUnitWeights(weights);
    std::array<double, abutment::CTarvoACalc::kSeismicCoefficientCount> kh{};
    model.GetSeismicCoefficients(kh);
    kh[0] = 0.2;
    model.SetSeismicCoefficients(kh);

    abutment::calc::CParapetWeightParts weight;
    abutment::calc::GetParapetWeightParts(model, 0.0, weight);
    EXPECT_NEAR(weight.total.m_dV, 16.9, 1e-9);
    EXPECT_NEAR(weight.total.m_dH, 3.4, 1e-9);
    EXPECT_NEAR(weight.total.m_dM, 2.1, 1e-9);
    EXPECT_DOUBLE_EQ(weight.unitWeight, 24.5);
    EXPECT_DOUBLE_EQ(weight.kh, 0.2);

    Start(CTamsoloDoc::kOutputPrinting);
    ParapetSections& s = Chapter().Sections();
    ParapetSections::FaceBlock back;
    back.face = 1;
    back.item = 2;
    ParapetGrab volumes;
    s.BodyTables().SetObserver(&volumes);
    surface.Clear();
    ASSERT_GT(s.PrintWeightForces(&surface, 0, back, 0, true), 0);
    s.BodyTables().SetObserver(nullptr);
    std::vector<std::string> texts;
    for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
    EXPECT_TRUE(Contains(texts, "(2)躯体自重による作用力"));
    EXPECT_TRUE(Contains(texts, "直方体(□)"));
    EXPECT_TRUE(Contains(texts, "24.5") || Contains(texts, "24.50")) << "the unit weight line";
    for (const char* v : {"11.8", "2.9", "2.2", "16.9"}) EXPECT_TRUE(volumes.HasCell(v)) << v;

    ParapetGrab forces;
    s.BodyTables().SetObserver(&forces);
    ASSERT_GT(s.PrintWeightForces(&surface, 0, back, 1, true), 0);
    s.BodyTables().SetObserver(nullptr);
    for (const char* v : {"2.4", "0.6", "0.4", "3.4", "1.4", "0.5", "0.2", "2.1", "0.800"})
        EXPECT_TRUE(forces.HasCell(v)) << v;
}

// With nothing above the section item 0 keeps its caption and the volume formulas (5 line pitches at
// the top of a page) and item 1 takes no room at all.
TEST_F(ParapetChapterTest, ASectionWithNothingAboveItPrintsOnlyTheWeightCaption) {
    ParapetOptions options;
    options.slab = true;
    Build(options);
    RemoveParapetHeight();
    Start(CTamsoloDoc::kOutputPrinting);
    ParapetSections& s = Chapter().Sections();
    ParapetSections::FaceBlock back;
    back.face = 1;
    back.item = 2;
    const int pitch = s.LinePitch();
    EXPECT_EQ(s.PrintWeightForces(nullptr, 0, back, 0, true), 5 * pitch);
    ParapetGrab grab;
    s.BodyTables().SetObserver(&grab);
    EXPECT_EQ(s.PrintWeightForces(&surface, 0, back, 0, true), 5 * pitch);
    for (const bool first : {true, false}) {
        EXPECT_EQ(s.PrintWeightForces(nullptr, 0, back, 1, first), 0);
        EXPECT_EQ(s.PrintWeightForces(&surface, 0, back, 1, first), 0);
    }
    s.BodyTables().SetObserver(nullptr);
    EXPECT_TRUE(grab.tables.empty());
    for (const int bad : {-1, 2}) EXPECT_EQ(s.PrintWeightForces(nullptr, 0, back, bad, true), -1);
}

// The back face in the seismic situation of an approach slab holds the self weight: its block comes
// first and the later numbers follow it.
TEST_F(ParapetChapterTest, TheSelfWeightBlockOpensTheBackFaceWithASlab) {
    ParapetOptions options;
    options.slab = true;
    options.shear = false;
    options.frontBending = false;
    Build(options);
    ASSERT_TRUE(abutment::calc::ParapetResultHasForceKind(document.GetModel(), 1, 1, 1));
    Paginate();
    std::vector<std::string> numbered;
    for (const CPrintPageManageInfo& r : Records()) {
        if (r.m_nStartSection != ParapetChapter::kBending) continue;
        for (const std::string& t : PageTexts(r))
            if (t.size() > 1 && t[0] == '(' && t[1] >= '1' && t[1] <= '9') numbered.push_back(t);
    }
    ASSERT_GE(numbered.size(), 3u);
    EXPECT_EQ(numbered[0], "(1)躯体自重による作用力");
    EXPECT_EQ(numbered[1], "(2)踏掛版による作用力");
}

TEST_F(ParapetChapterTest, LegendsHaveTheirRowsAndBadItemsFail) {
    Build({});
    Start(CTamsoloDoc::kOutputPrinting);
    ParapetSections& s = Chapter().Sections();
    ParapetSections::FaceBlock block;
    block.item = 2;
    const int pitch = s.LinePitch();
    EXPECT_EQ(s.PrintAnyloadForces(nullptr, 0, block, 1, true), 6 * pitch);
    EXPECT_EQ(s.PrintTLoadForces(nullptr, 0, block, 1, true), 7 * pitch);
    EXPECT_EQ(s.PrintEarthPressureForces(nullptr, 0, block, 1, true), 7 * pitch);
    for (const int bad : {-1, 3}) {
        EXPECT_EQ(s.PrintSlabForces(nullptr, 0, block, bad, true), -1);
        EXPECT_EQ(s.PrintTLoadForces(nullptr, 0, block, bad, true), -1);
        EXPECT_EQ(s.PrintEarthPressureForces(nullptr, 0, block, bad, true), -1);
        EXPECT_EQ(s.PrintAnyloadForces(nullptr, 0, block, bad, true), -1);
    }
}

// ---- force summary and result tables ----

TEST_F(ParapetChapterTest, TheCaseTableSumsTheComponentsThatTakePart) {
    Build({});
    Start(CTamsoloDoc::kOutputPrinting);
    ParapetSections& s = Chapter().Sections();
    // A flag off shows "-" and adds nothing; M falls back to the third component.
    abutment::CParapetMomentRoot& root = Parapet().GetMomentRoot(1);
    CRcResultBase* result = root.GetResult(0, 1);
    ASSERT_NE(result, nullptr);
    ASSERT_GE(result->GetElementCount(false), 2u);
    CForceTableElement* first = result->GetElement(0, false);
    CForceTableElement* second = result->GetElement(1, false);
    first->m_bUseH = 0;
    second->m_bUseMy = 0;
    second->m_bUseMx = 1;
    second->m_dMx = 7.5;
    ParapetGrab grab;
    s.SetObserver(&grab);
    const int measured = s.PrintCaseForces(nullptr, {0, 0}, false, 1, 0);
    EXPECT_EQ(s.PrintCaseForces(&surface, {0, 0}, false, 1, 0), measured);
    ASSERT_EQ(grab.lines.size(), 1u);
    EXPECT_EQ(grab.lines[0], "1 ｹｰｽ :常時");
    ASSERT_EQ(grab.tables.size(), 1u);
    const auto& t = grab.tables[0];
    const std::size_t n = result->GetElementCount(false);
    ASSERT_EQ(t.size(), n + 2);
    EXPECT_EQ(t[1][1], "-");
    EXPECT_EQ(t[2][2], "7.5");
    double s_sum = 0.0, m_sum = 0.0;
    for (std::size_t e = 0; e < n; ++e) {
        const CForceTableElement* el = result->GetElement(static_cast<std::ptrdiff_t>(e), false);
        if (el->Uses(ForceComponent::H)) s_sum += el->m_dH;
        m_sum += el->Uses(ForceComponent::My) ? el->m_dMy : (el->Uses(ForceComponent::Mx) ? el->m_dMx : 0.0);
    }
    char sExpected[32], mExpected[32];
    std::snprintf(sExpected, sizeof sExpected, "%.1f", s_sum);
    std::snprintf(mExpected, sizeof mExpected, "%.1f", m_sum);
    EXPECT_EQ(t[n + 1][0], "合　計");
    EXPECT_EQ(t[n + 1][1], sExpected);
    EXPECT_EQ(t[n + 1][2], mExpected);
    // A missing position fails.
    EXPECT_EQ(s.PrintCaseForces(nullptr, {0, 0}, false, 1, 5), -1);
    s.SetObserver(nullptr);
}

TEST_F(ParapetChapterTest, TheShearTableFitsTheColumnsItDrawsWithinTheBody) {
    Build({});
    Start(CTamsoloDoc::kOutputPrinting);
    ParapetSections& s = Chapter().Sections();
    const int perLine = s.ShearColumnsPerLine();
    ASSERT_GE(perLine, 1);
    // A full line of case columns drawn at x = 1 mm stays inside the page body.
    abutment::CParapetShearRoot& root = Parapet().GetShearRoot(1);
    while (static_cast<int>(root.GetResultCount()) < perLine + 1) root.AddResult(root.CreateResult());
    surface.Clear();
    ASSERT_GE(s.PrintShearTable(&surface, 0, 1, 0, perLine - 1, true), 0);
    int right = 0;
    for (const auto& call : surface.CallsOf(Kind::DrawLine))
        for (const auto& p : call.points) right = std::max(right, p.x);
    const int bodyRight = report.Context().Page().PageX(report.Context().Page().GetPageWidth());
    EXPECT_LE(right, bodyRight);
    // The fit is the widest that stays inside: one column more reaches past the body's edge.
    surface.Clear();
    ASSERT_GE(s.PrintShearTable(&surface, 0, 1, 0, perLine, true), 0);
    int wider = 0;
    for (const auto& call : surface.CallsOf(Kind::DrawLine))
        for (const auto& p : call.points) wider = std::max(wider, p.x);
    EXPECT_GT(wider, bodyRight);
}

// ---- the writer contract ----

TEST_F(ParapetChapterTest, EveryBlockIsMeasuredAsHighAsItDraws) {
    for (const bool slab : {false, true}) {
        SCOPED_TRACE(slab);
        ParapetOptions options;
        options.slab = slab;
        Build(options);
        Start(CTamsoloDoc::kOutputPrinting);
        ParapetSections& s = Chapter().Sections();
        EXPECT_EQ(s.PrintDesignConditions(nullptr, 0, 4, 1, false), s.PrintDesignConditions(&surface, 0, 4, 1, false));
        EXPECT_EQ(s.PrintSlabTLoadData(nullptr, 0, false), s.PrintSlabTLoadData(&surface, 0, false));
        for (const int face : {0, 1})
            for (const bool bending : {true, false})
                for (const int item : {1, 2})
                    for (int part = 0; part < 3; ++part) {
                        ParapetSections::FaceBlock b;
                        b.face = face;
                        b.bending = bending;
                        b.item = item;
                        for (const bool first : {true, false}) {
                            EXPECT_EQ(s.PrintSlabForces(nullptr, 0, b, part, first), s.PrintSlabForces(&surface, 0, b, part, first));
                            EXPECT_EQ(s.PrintTLoadForces(nullptr, 0, b, part, first), s.PrintTLoadForces(&surface, 0, b, part, first));
                            EXPECT_EQ(s.PrintEarthPressureForces(nullptr, 0, b, part, first),
                                      s.PrintEarthPressureForces(&surface, 0, b, part, first));
                            EXPECT_EQ(s.PrintAnyloadForces(nullptr, 0, b, part, first), s.PrintAnyloadForces(&surface, 0, b, part, first));
                            EXPECT_EQ(s.PrintWeightForces(nullptr, 0, b, part, first), s.PrintWeightForces(&surface, 0, b, part, first));
                        }
                    }
        for (const int face : {0, 1}) {
            ParapetSections::FaceBlock b;
            b.face = face;
            b.item = 3;
            for (const bool first : {true, false})
                EXPECT_EQ(s.PrintStressResults(nullptr, 0, b, first), s.PrintStressResults(&surface, 0, b, first));
            for (int step = 0; step < 9; ++step)
                for (const bool first : {true, false})
                    EXPECT_EQ(s.PrintShearWriteUp(nullptr, 0, face, step, first),
                              s.PrintShearWriteUp(&surface, 0, face, step, first))
                        << step;
            EXPECT_EQ(s.PrintShearWriteUp(nullptr, 0, face, 9, true), -1);
            const int count = s.PositionCount(false, face);
            EXPECT_EQ(s.PrintForceSummary(nullptr, 0, 3, false, face, 0, count - 1, false),
                      s.PrintForceSummary(&surface, 0, 3, false, face, 0, count - 1, false));
            EXPECT_EQ(s.PrintBendingTable(nullptr, 0, face, 0, count - 1, false),
                      s.PrintBendingTable(&surface, 0, face, 0, count - 1, false));
        }
    }
}

// ---- the fall-prevention device ----

struct DeviceGroupCase {
    const char* name;
    int edition;
    bool shear;
    bool pane;
    int section;  // -1: no device group
    int parts;
};

TEST_F(ParapetChapterTest, TheDeviceGroupFollowsTheEditionAndTheShearChecks) {
    const std::vector<DeviceGroupCase> cases{{"H2 edition: none", 2, true, false, -1, 0},
                                             {"H14 with shear", 4, true, false, 4, 3},
                                             {"shear off: bending part only, section 3", 4, false, false, 3, 1},
                                             {"result pane without shear: section 4", 4, false, true, 4, 1}};
    for (const DeviceGroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParapetOptions options;
        options.edition = c.edition;
        options.device = true;
        options.shear = c.shear;
        Build(options);
        std::vector<CContentsInfo> contents;
        if (c.pane) {
            Start(CTamsoloDoc::kOutputPreview);
            ASSERT_TRUE(report.PaginateResultItem(ParapetChapter::kItemDevice, &surface));
            contents = ContentsList();
            report.Context().SetCurrentResultItem(ParapetChapter::kItemDevice);  // the item the pane shows
        } else {
            contents = Paginate();
        }
        int found = -1;
        for (const CContentsInfo& e : contents)
            if (e.m_nLevel == 1 && e.m_strTitle == "落橋防止構造に対する照査") found = e.m_nNumbers[1];
        EXPECT_EQ(found, c.section);
        if (c.section < 0) continue;
        // Each part begins a page of its own: count the pages whose first unit is a part's block 0.
        int partStarts = 0;
        for (const CPrintPageManageInfo& r : Records()) {
            if (r.m_nStartSection != ParapetChapter::kDevice) continue;
            const std::vector<std::string> texts = PageTexts(r);
            if (Contains(texts, "(1)") || Contains(texts, "(2)押抜き") || Contains(texts, "(3)せん断耐力")) ++partStarts;
        }
        EXPECT_EQ(partStarts, c.parts);
    }
}

TEST_F(ParapetChapterTest, TheDeviceBendingCheckFollowsEditionAndForceMode) {
    for (const int edition : {3, 4})
        for (const int mode : {0, 1}) {
            SCOPED_TRACE(edition * 10 + mode);
            ParapetOptions options;
            options.edition = edition;
            options.device = true;
            options.deviceForceMode = mode;
            Build(options);
            Start(CTamsoloDoc::kOutputPrinting);
            ParapetDeviceSections& d = Chapter().Device();
            ParapetGrab grab;
            d.SetObserver(&grab);
            d.PrintBendingCheck(&surface, 0, 4, 4, 1, true);
            ASSERT_FALSE(grab.lines.empty());
            EXPECT_EQ(grab.lines[0], edition >= 4 ? "(1)最大抵抗曲げモーメントに対する照査" : "(1)終局曲げモーメントに対する照査");
            // The legend of Mo: 6 rows with HF = 1.5·Rd, 4 when HF is entered.
            const int pitch = d.LinePitch();
            EXPECT_EQ(d.PrintBendingCheck(nullptr, 0, 4, 4, 3, true), pitch + (mode == 0 ? 6 : 4) * pitch);
            grab.tables.clear();
            d.PrintBendingCheck(&surface, 0, 4, 4, 3, true);
            ASSERT_EQ(grab.tables.size(), 1u);
            EXPECT_EQ(grab.tables[0].back()[3], "胸壁基部から@RD[Ｈ][F]の作用する位置までの距離");
            grab.tables.clear();
            d.PrintBendingCheck(&surface, 0, 4, 4, 6, true);
            ASSERT_FALSE(grab.tables.empty());
            EXPECT_EQ(grab.tables[0][0][0], mode == 0 ? "@RD[Ｈ][F]" : "@RD[Ｍ][o]");
            d.SetObserver(nullptr);
        }
}

TEST_F(ParapetChapterTest, TheDeviceMomentsPrintAsStoredWithTheirJudgement) {
    ParapetOptions options;
    options.device = true;
    options.deviceForceMode = 1;
    Build(options);
    abutment::CFallingBridgeResult& r = Parapet().m_device;
    r.m_dMuRaw = 1307068015.0;
    r.m_dMu = 1307.068015;
    struct JudgeCase {
        int ok;
        const char* sign;
        const char* verdict;
    };
    for (const JudgeCase& j : {JudgeCase{1, "≧", " ･･･  OK"}, JudgeCase{0, "＜", " ･･･  OUT"}}) {
        r.m_nMomentOk = j.ok;
        Start(CTamsoloDoc::kOutputPrinting);
        ParapetDeviceSections& d = Chapter().Device();
        ParapetGrab grab;
        d.SetObserver(&grab);
        d.PrintBendingCheck(&surface, 0, 4, 4, 6, true);
        ASSERT_EQ(grab.tables.size(), 4u);  // Mo, Mu, Mu converted, judgement
        EXPECT_EQ(grab.tables[0][0][2], " 600.0 @MM[][*] 1.000");
        EXPECT_EQ(grab.tables[0][0][4], "600.0");
        EXPECT_EQ(grab.tables[1][0][2], " 2865.0 @MM[][*] 345.0 @MM[][*] ( 450.0 - ");
        EXPECT_EQ(grab.tables[2][0][2], "1307068015");
        EXPECT_EQ(grab.tables[2][0][5], "1307.1");
        EXPECT_EQ(grab.tables[3][0][2], "1307.1");
        EXPECT_EQ(grab.tables[3][0][4], j.sign);
        EXPECT_EQ(grab.tables[3][0][9], j.verdict);
        d.SetObserver(nullptr);
    }
}

// Ab = d·{2·(h + b + L) + π·d} for the rectangular buffer: 0.45 × (2 × 2.0 + π × 0.45) = 2.43617 m²
// → 2.4362; τ = Sp/Ab = 500 / 2.4362 = 205.2 kN/m² = 0.205 N/mm².
TEST_F(ParapetChapterTest, ThePunchingShearIsThatWorkedByHand) {
    const double ab = 0.45 * (2.0 * (0.5 + 0.5 + 1.0) + 3.14159265358979 * 0.45);
    ASSERT_NEAR(ab, 2.4362, 0.00005);
    const double tau = 500.0 / 2.4362 / 1000.0;
    ASSERT_NEAR(tau, 0.205, 0.0005);
    ParapetOptions options;
    options.device = true;
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    ParapetDeviceSections& d = Chapter().Device();
    ParapetGrab grab;
    d.SetObserver(&grab);
    d.PrintPunchingCheck(&surface, 0, 3, true);
    ASSERT_EQ(grab.tables.size(), 4u);  // Ab, its value, τ, judgement (Sp entered)
    EXPECT_EQ(grab.tables[0][0][2], " { π @MM[][*] 0.450 + 2 @MM[][*]( 0.500 + 0.500 + 1.000 )}@MM[][*] 0.450");
    EXPECT_EQ(grab.tables[1][0][2], "2.4362");
    EXPECT_EQ(grab.tables[2][0][2], "500.0\n2.4362");
    EXPECT_EQ(grab.tables[2][0][4], "205");
    EXPECT_EQ(grab.tables[2][0][7], "0.205");
    EXPECT_EQ(grab.tables[3][0][4], "≦");
    EXPECT_EQ(grab.tables[3][0][9], " ･･･  OK");
    d.SetObserver(nullptr);
}

TEST_F(ParapetChapterTest, ThePunchingCheckFollowsShapeEditionAndUnits) {
    struct PunchCase {
        int edition, shape, unitSystem;
        const char* area;
        const char* sentence;
    };
    const std::vector<PunchCase> cases{
        {4, 0, 1, " { π･(Ｄ+ｄ) + 2･Ｌ }･ｄ", "この時の割増し係数は、1.50を用いる。"},
        {3, 1, 1, " { π･ｄ + 2･(ｈ+ｂ+Ｌ) }･ｄ", "この時、許容値の割増しは行わない。"},
        {3, 1, 0, " { π･ｄ + 2･(ｈ+ｂ+Ｌ) }･ｄ", "この時、許容値の割増しは行わない。"}};
    for (const PunchCase& c : cases) {
        SCOPED_TRACE(c.area);
        ParapetOptions options;
        options.device = true;
        options.edition = c.edition;
        options.bufferShape = c.shape;
        Build(options);
        g_UnitSystem = c.unitSystem;
        // 450 mm, or 45 cm in the older units: 0.450 m either way.
        Parapet().m_device.m_dD = c.unitSystem == 1 ? 450.0 : 45.0;
        Parapet().m_device.m_nPunchingOk = 0;
        Start(CTamsoloDoc::kOutputPrinting);
        ParapetDeviceSections& d = Chapter().Device();
        ParapetGrab grab;
        d.SetObserver(&grab);
        d.PrintPunchingCheck(&surface, 0, 1, true);
        ASSERT_EQ(grab.tables.size(), 2u);
        EXPECT_EQ(grab.tables[1][0][2], c.area);
        surface.Clear();
        d.PrintPunchingCheck(&surface, 0, 0, true);
        bool sentence = false;
        for (const auto& call : surface.CallsOf(Kind::DrawText))
            if (call.text.find(c.sentence) != std::string::npos) sentence = true;
        EXPECT_TRUE(sentence);
        grab.tables.clear();
        d.PrintPunchingCheck(&surface, 0, 3, true);
        ASSERT_FALSE(grab.tables.empty());
        EXPECT_NE(grab.tables[0][0][2].find("0.450"), std::string::npos);
        EXPECT_EQ(grab.tables.back()[0][4], "＞");
        EXPECT_EQ(grab.tables.back()[0][9], " ･･･  OUT");
        // The legend: 8 rows for the rectangular buffer, 7 for the circular one (Sp entered).
        EXPECT_EQ(d.PrintPunchingCheck(nullptr, 0, 2, true), d.LinePitch() * (1 + (c.shape == 0 ? 7 : 8)));
        d.SetObserver(nullptr);
    }
}

TEST_F(ParapetChapterTest, TheShearCapacityCheckTellsMissingBarsAndAlignsItsJudgementRight) {
    ParapetOptions options;
    options.device = true;
    Build(options);
    Parapet().m_device.m_nBarsArranged = 0;
    Start(CTamsoloDoc::kOutputPrinting);
    ParapetDeviceSections& d = Chapter().Device();
    ParapetGrab grab;
    d.SetObserver(&grab);
    d.PrintShearCapacityCheck(&surface, 0, 4, true);
    ASSERT_EQ(grab.lines.size(), 1u);
    EXPECT_EQ(grab.lines[0], "※斜引張鉄筋は配筋されていません。");
    d.PrintShearCapacityCheck(&surface, 0, 5, true);
    ASSERT_EQ(grab.tables.size(), 6u);
    EXPECT_EQ(grab.tables[5][0][9], Parapet().m_device.m_nCapacityOk ? " ･･･  OK" : " ･･･  OUT");
    // Summary print leaves the three legends out; blocks 2 and 3 never add space.
    const int pitch = d.LinePitch();
    EXPECT_EQ(d.PrintShearCapacityCheck(nullptr, 0, 2, false), 4 * pitch);
    EXPECT_EQ(d.PrintShearCapacityCheck(nullptr, 0, 3, false), 6 * pitch);
    document.GetModel().GetPrintOrder().GetRecord(3)->m_bDetail = 0;
    for (const int block : {1, 2, 3}) EXPECT_EQ(d.PrintShearCapacityCheck(nullptr, 0, block, false), 0);
    EXPECT_EQ(d.PrintBendingCheck(nullptr, 0, 4, 4, 3, false), 0);
    EXPECT_EQ(d.PrintBendingCheck(nullptr, 0, 4, 4, 4, false), 0);
    EXPECT_EQ(d.PrintPunchingCheck(nullptr, 0, 2, false), 0);
    for (const int bad : {-1, 7}) EXPECT_EQ(d.PrintBendingCheck(nullptr, 0, 4, 4, bad, true), -1);
    EXPECT_EQ(d.PrintPunchingCheck(nullptr, 0, 4, true), -1);
    EXPECT_EQ(d.PrintShearCapacityCheck(nullptr, 0, 6, true), -1);
    d.SetObserver(nullptr);
}

// The device group's first block draws the device's figure (ＨF and Ｍo) into its 120 × 35 mm box;
// without a parapet to draw the block keeps its height and only the heading stands.
TEST_F(ParapetChapterTest, TheDeviceBlockDrawsTheDevicesFigure) {
    ParapetOptions options;
    options.device = true;
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    ParapetDeviceSections& d = Chapter().Device();
    const int measured = d.PrintBendingCheck(nullptr, 0, 4, 4, 0, true);
    const auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) out.push_back(call.text);
        return out;
    };
    surface.Clear();
    EXPECT_EQ(d.PrintBendingCheck(&surface, 0, 4, 4, 0, true), measured);
    EXPECT_TRUE(Contains(texts(), "ＨF"));
    EXPECT_TRUE(Contains(texts(), "Ｍo"));

    RemoveParapetHeight();
    surface.Clear();
    EXPECT_EQ(d.PrintBendingCheck(&surface, 0, 4, 4, 0, true), measured);
    EXPECT_FALSE(Contains(texts(), "ＨF"));
    EXPECT_TRUE(Contains(texts(), "落橋防止構造に対する照査"));
}

TEST_F(ParapetChapterTest, EveryDeviceBlockIsMeasuredAsHighAsItDraws) {
    for (const int shape : {0, 1}) {
        ParapetOptions options;
        options.device = true;
        options.bufferShape = shape;
        Build(options);
        Start(CTamsoloDoc::kOutputPrinting);
        ParapetDeviceSections& d = Chapter().Device();
        for (const bool first : {true, false}) {
            for (int b = 0; b < ParapetDeviceSections::kBendingBlocks; ++b)
                EXPECT_EQ(d.PrintBendingCheck(nullptr, 0, 4, 4, b, first), d.PrintBendingCheck(&surface, 0, 4, 4, b, first)) << b;
            for (int b = 0; b < ParapetDeviceSections::kPunchingBlocks; ++b)
                EXPECT_EQ(d.PrintPunchingCheck(nullptr, 0, b, first), d.PrintPunchingCheck(&surface, 0, b, first)) << b;
            for (int b = 0; b < ParapetDeviceSections::kCapacityBlocks; ++b)
                EXPECT_EQ(d.PrintShearCapacityCheck(nullptr, 0, b, first), d.PrintShearCapacityCheck(&surface, 0, b, first)) << b;
        }
    }
}

// The chapter of two fixtures as PDFs to be looked at (pdftoppm -png -r 80): only when
// ZW_REPORT_PDF names a folder.
// ---- group 0: the parapet's earth pressure ----

// Coulomb's active coefficient for a vertical wall and level backfill, φ 30° and δ = φ/3 = 10°:
//   KA = cos²φ / (cosδ · (1 + √(sin(φ+δ)·sinφ / cosδ))²) = 0.75 / (0.98481 · 1.80208²) = 0.308
constexpr const char* kCoulombKa = "0.308";

struct EarthPressureBlockCase {
    const char* name;
    bool computed;
    bool detailed;
    std::vector<const char*> values;  // printed as the record holds them
    bool figure;
};

TEST_F(ParapetChapterTest, TheParapetsEarthPressureStandsBetweenTheConditionsAndTheFigure) {
    const std::vector<EarthPressureBlockCase> cases{
        // Entered: KA 0.3 and KEA 0.5, δ 10° and 0°; no figure for entered coefficients.
        {"entered, detailed print", false, true, {"0.300", "0.500", "10.00", "0.00"}, false},
        {"entered, summary print", false, false, {"0.300", "0.500", "10.00", "0.00"}, false},
        // Computed: the chapter passes its own switch on, so the figure draws in summary print too.
        {"computed, summary print", true, false, {"主働土圧", kCoulombKa}, true},
        {"computed, detailed print", true, true, {"主働土圧", kCoulombKa}, true},
    };
    for (const EarthPressureBlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParapetOptions options;
        options.computedEarthPressure = c.computed;
        Build(options);
        document.GetModel().GetPrintOrder().GetRecord(3)->m_bDetail = c.detailed ? 1 : 0;
        Paginate();
        ParapetGrab grab;
        Chapter().Sections().SetObserver(&grab);
        std::vector<std::string> texts;
        for (const CPrintPageManageInfo& r : Records())
            if (r.m_nStartSection == ParapetChapter::kConditions)
                for (const std::string& t : PageTexts(r)) texts.push_back(t);
        Chapter().Sections().SetObserver(nullptr);
        const auto at = [&](const std::string& part) {
            int found = -1, count = 0;
            for (std::size_t k = 0; k < texts.size(); ++k)
                if (texts[k].find(part) != std::string::npos) {
                    if (found < 0) found = static_cast<int>(k);
                    ++count;
                }
            EXPECT_EQ(count, 1) << part;
            return found;
        };
        const int conditions = at("設計条件");
        const int heading = at("胸壁設計用土圧");
        const int figure = at("構造寸法図");
        EXPECT_LT(conditions, heading);
        EXPECT_LT(heading, figure);
        for (const char* v : c.values) EXPECT_TRUE(Contains(texts, v)) << v;
        const bool drewFigure =
            std::find(grab.figures.begin(), grab.figures.end(), "胸壁設計用土圧の図") != grab.figures.end();
        EXPECT_EQ(drewFigure, c.figure);
    }
}

// The block as the chapter places it: measured as high as drawn, item 0 nothing; a method the
// record cannot hold fails the chapter instead of printing a part of it.
TEST_F(ParapetChapterTest, TheEarthPressureBlockMeasuresAsItDrawsAndABadMethodFailsTheChapter) {
    for (const bool computed : {false, true}) {
        SCOPED_TRACE(computed);
        ParapetOptions options;
        options.computedEarthPressure = computed;
        Build(options);
        Start(CTamsoloDoc::kOutputPrinting);
        ParapetSections& s = Chapter().Sections();
        EXPECT_EQ(s.PrintEarthPressure(&surface, 0, 4, 1, 0, false), 0);
        for (int item = 1; item < 4; ++item)
            for (const bool first : {true, false}) {
                const int drawn = s.PrintEarthPressure(&surface, 0, 4, 1, item, first);
                EXPECT_EQ(s.PrintEarthPressure(nullptr, 0, 4, 1, item, first), drawn) << item;
                // Entered coefficients are one table under item 1; computed ones fill all three.
                if (item == 1 || computed)
                    EXPECT_GT(drawn, 0) << item;
                else
                    EXPECT_EQ(drawn, 0) << item;
            }
    }
    Parapet().m_nEarthPressureMode = 2;
    Start(CTamsoloDoc::kOutputPrinting);
    EXPECT_LT(Chapter().Sections().PrintEarthPressure(nullptr, 0, 4, 1, 1, true), 0);
    EXPECT_FALSE(Chapter().Paginate(&surface));
}

// On pages of many heights group 0 prints every line and table once, in the order of one tall page;
// a page breaking inside the earth-pressure block resumes at the item it recorded.
TEST_F(ParapetChapterTest, APageBreakInsideTheEarthPressureBlockResumesAtItsItem) {
    ParapetOptions options;
    options.computedEarthPressure = true;
    Build(options);
    const auto groupZero = [&](double heightMm, bool& resumedInside) {
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, heightMm, 600, 5));
        Paginate();
        ParapetGrab grab;
        Chapter().Sections().SetObserver(&grab);
        for (const CPrintPageManageInfo& r : Records()) {
            if (r.m_nStartSection != ParapetChapter::kConditions) continue;
            if (r.Position(3) == 1 && r.Position(4) >= 2) resumedInside = true;
            PageTexts(r);
        }
        Chapter().Sections().SetObserver(nullptr);
        std::vector<std::string> all = grab.lines;
        for (const std::string& cell : grab.Cells()) all.push_back(cell);
        all.insert(all.end(), grab.figures.begin(), grab.figures.end());
        return all;
    };
    bool unused = false;
    const std::vector<std::string> reference = groupZero(1200.0, unused);
    ASSERT_TRUE(std::find(reference.begin(), reference.end(), "胸壁設計用土圧の図") != reference.end());
    int resumed = 0;
    for (double height = 192.0; height <= 297.0; height += 3.0) {
        SCOPED_TRACE(height);
        bool inside = false;
        EXPECT_EQ(groupZero(height, inside), reference);
        if (inside) ++resumed;
    }
    EXPECT_GT(resumed, 0) << "no page height broke inside the block";
}

// The coefficients group 0 prints are those the earth-pressure force block multiplies, and the force
// is the one worked by hand from P = ½·γ·he²·K·cosδ and M = P·he/3 (γ 18 kN/m³ of the backfill):
//   ordinary (no slab): he = HP 1.2, KA 0.3, δ 10°: P = ½·18·1.44·0.3·0.98481 = 3.829 kN/m,
//     M = 3.829·1.2/3 = 1.532 kN·m/m;
//   seismic (with the slab): he = 1.2 − HR1 0.3 = 0.9, KEA 0.5, δE 0°: P = ½·18·0.81·0.5 = 3.645 kN/m,
//     M = 3.645·0.9/3 = 1.094 kN·m/m.
struct EarthForceCase {
    bool slab;
    const char* coefficient;
    const char* height;
    const char* delta;
    const char* force;
    const char* moment;
};

TEST_F(ParapetChapterTest, TheEarthPressureForceUsesTheConditionsCoefficientAndIsThatWorkedByHand) {
    const std::vector<EarthForceCase> cases{{false, "0.300", "1.200", "10.00", "3.8", "1.5"},
                                            {true, "0.500", "0.900", "0.00", "3.6", "1.1"}};
    for (const EarthForceCase& c : cases) {
        SCOPED_TRACE(c.slab);
        ParapetOptions options;
        options.slab = c.slab;
        Build(options);
        Start(CTamsoloDoc::kOutputPrinting);
        ParapetSections& s = Chapter().Sections();
        ParapetGrab conditions;
        s.SetObserver(&conditions);
        s.PrintEarthPressure(&surface, 0, 4, 1, 1, true);
        EXPECT_TRUE(conditions.HasCell(c.coefficient));
        ParapetGrab force;
        s.SetObserver(&force);
        ParapetSections::FaceBlock b;
        b.face = 1;
        b.item = 2;
        s.PrintEarthPressureForces(&surface, 0, b, 2, true);
        s.SetObserver(nullptr);
        // The P line over the M line.
        std::vector<std::vector<std::string>> lines;
        for (const auto& t : force.tables) lines.insert(lines.end(), t.begin(), t.end());
        ASSERT_EQ(lines.size(), 2u);
        const std::vector<std::string>& p = lines[0];
        const std::vector<std::string>& m = lines[1];
        ASSERT_GE(p.size(), 6u);
        const std::string formula = p[3];
        EXPECT_NE(formula.find(" 18.0 "), std::string::npos) << formula;
        EXPECT_NE(formula.find(std::string(c.height) + "@RU[][2]"), std::string::npos) << formula;
        EXPECT_NE(formula.find(std::string(" ") + c.coefficient + " "), std::string::npos) << formula;
        EXPECT_NE(formula.find(std::string("cos(") + c.delta + ")"), std::string::npos) << formula;
        EXPECT_EQ(p[5], c.force);
        EXPECT_EQ(m[5], c.moment);
    }
}

// ---- bar counts of the bar rows ----

// The count column of the face's stress results and of the device's "配筋" rows follows the
// arrangement's pitch-input switch: the real count "%10.1f" with it (a whole real count too), the
// whole count "%d" without it (a fractional real count then does not show).
struct BarCountCase {
    const char* name;
    bool device;
    bool pitchInput;
    int count;
    double real;
    const char* printed;
};

TEST_F(ParapetChapterTest, BarCountsPrintRealWhenTheArrangementIsGivenByPitch) {
    const std::vector<BarCountCase> cases{
        {"face, by count", false, false, 10, 9.5, "10"},
        {"face, by pitch", false, true, 10, 9.5, "9.5"},
        {"face, by pitch, whole real count", false, true, 10, 10.0, "10.0"},
        {"face, by pitch, rounded to one place", false, true, 7, 6.66, "6.7"},
        {"device, by count", true, false, 10, 6.66, "10"},
        {"device, by pitch", true, true, 10, 6.66, "6.7"},
    };
    for (const BarCountCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParapetOptions options;
        options.device = true;
        Build(options);
        CRcBentStArrInfo& bars =
            c.device ? Parapet().m_deviceBendBars : *Parapet().GetMomentRoot(1).GetBentBarArrangement();
        bars.m_nPitchInput = c.pitchInput ? 1 : 0;
        CRcSteelBarInfo* layer = bars.GetSection()->GetBarLayer(0, 0);
        ASSERT_NE(layer, nullptr);
        layer->SetBarCount(c.count);
        layer->SetRealCount(c.real);
        Start(CTamsoloDoc::kOutputPrinting);
        ParapetGrab grab;
        int measured = 0, drawn = 0;
        if (c.device) {
            ParapetDeviceSections& d = Chapter().Device();
            d.SetObserver(&grab);
            measured = d.PrintBendingCheck(nullptr, 0, 4, 4, 5, true);
            drawn = d.PrintBendingCheck(&surface, 0, 4, 4, 5, true);
            d.SetObserver(nullptr);
        } else {
            ParapetSections& s = Chapter().Sections();
            s.SetObserver(&grab);
            ParapetSections::FaceBlock b;
            b.face = 1;
            b.item = 4;
            measured = s.PrintStressResults(nullptr, 0, b, true);
            drawn = s.PrintStressResults(&surface, 0, b, true);
            s.SetObserver(nullptr);
        }
        EXPECT_EQ(measured, drawn);
        ASSERT_FALSE(grab.tables.empty());
        const auto& rows = grab.tables.back();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][5], "-");
        EXPECT_EQ(rows[0][6], c.printed);
        EXPECT_EQ(rows[0][7], "本");
    }
}

TEST_F(ParapetChapterTest, TheChapterAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    for (const bool slab : {false, true}) {
        ParapetOptions options;
        options.slab = slab;
        options.device = true;
        options.deviceForceMode = 1;
        Build(options);
        Paginate();
        EXPECT_GT(report_test::WritePagesPdf(report.Context().Page(), document.GetModel().GetPrintForm(),
                                             std::string(folder) + (slab ? "/abutment_parapet_slab.pdf" : "/abutment_parapet.pdf"),
                                             Records(), [&](graphics::DrawingSurface& s, const CPrintPageManageInfo& r) { return Chapter().PrintPage(s, r); }),
                  0);
    }
    // Computed parapet coefficients (with their figure) and the back face's bars given by pitch.
    ParapetOptions computed;
    computed.computedEarthPressure = true;
    Build(computed);
    CRcBentStArrInfo& bars = *Parapet().GetMomentRoot(1).GetBentBarArrangement();
    bars.m_nPitchInput = 1;
    bars.GetSection()->GetBarLayer(0, 0)->SetRealCount(6.66);
    Paginate();
    EXPECT_GT(report_test::WritePagesPdf(report.Context().Page(), document.GetModel().GetPrintForm(),
                                         std::string(folder) + "/abutment_parapet_computed.pdf", Records(), [&](graphics::DrawingSurface& s, const CPrintPageManageInfo& r) { return Chapter().PrintPage(s, r); }),
              0);
}

}  // namespace
}  // namespace parapet_chapter_test
