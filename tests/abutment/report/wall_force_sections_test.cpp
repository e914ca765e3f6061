// The wall chapter's force blocks that chapter 2 prints at the footing's underside, in their
// wall-base form (chapter 4, "竪壁基部の作用力"): the overload on the parapet top and the arbitrary
// loads, on walls designed by the program's own wall calculations (fixtures/wall_fixtures.h) and
// printed through the chapter's pages.
//
// Worked by hand (fixture: BS 0.6, BP 0.4, BW 1.0, the wall 4.0 wide across the bridge axis; the
// overload q = 10 kN/m², seismic qE = 5 kN/m², loaded on the parapet top):
//   V = q·B·L with B = BP = 0.4 and L = 4.0:  10 × 0.4 × 4.0 = 16.0 kN (seismic 5 × 0.4 × 4.0 = 8.0),
//   x from the wall's centre to the middle of the parapet = BS + BP − BW/2 − BP/2 = 0.300 m,
//   M = V·x = 16.0 × 0.300 = 4.8 kN·m (seismic 8.0 × 0.300 = 2.4).
// The arbitrary loads of the wall's case "常時": the bridge-axis dead load 50 kN and the load
// assigned to the case, 100 kN at x = 0.2 m from the wall's centre (Mx = 100 × 0.2 = 20.0 kN·m):
// ΣV = 150.0 kN.

#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/wall/wall_chapter.h"
#include "abutment/report/chapters/wall/wall_result_tables.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/report/format/print_form_info.h"
#include "common/report/order/print_order.h"
#include "common/report/order/sequence_print_item.h"
#include "common/report/pages/print_page_manage_root.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/wall_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/support/grabbed_tables.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace wall_force_sections_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::WallChapter;
using abutment_wall_fixtures::WallOptions;

struct WfsGrab : report_test::GrabbedTables {
    void OnFigure(int, int, std::string_view name) override { figures.emplace_back(name); }
    int Count(const std::string& text) const {
        int n = 0;
        for (const std::string& l : lines) n += l == text ? 1 : 0;
        return n;
    }
    std::vector<const Grid*> TablesWith(int r, int c, const std::string& text) const {
        std::vector<const Grid*> out;
        for (const Grid& g : tables)
            if (r < static_cast<int>(g.size()) && c < static_cast<int>(g[r].size()) && g[r][c] == text)
                out.push_back(&g);
        return out;
    }
    std::vector<std::string> figures;
};

// A page of the earth-pressure sub-part with the texts it draws.
struct WfsEarthPage {
    CPrintPageManageInfo record;
    std::vector<std::string> texts;
};

class WallForceSectionsTest : public testing::Test {
protected:
    WallForceSectionsTest() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        g_UnitSystem = 1;
        g_CodeEdition = 2;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    }
    void Build(const WallOptions& options) {
        std::string why;
        ASSERT_TRUE(abutment_wall_fixtures::BuildWall(document, options, &why))
            << why << (messages.Shown().empty() ? std::string() : " " + messages.Shown().back().text);
        messages.Clear();
    }
    abutment::CTarvoACalc& Model() { return document.GetModel(); }
    WallChapter& Chapter() { return *static_cast<WallChapter*>(report.Chapter(4)); }
    void Start() {
        document.SetOutputMode(CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, Model().GetPrintForm(), nullptr));
        report.Context().Pages().SetPrintSetActive(true);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
        report.Context().Pages().m_nChapterCounter = 5;
        Chapter().SetObserver(&grab);
    }
    // The wall built with its seismic case and the backfill's pressures of `earth`, the chapter
    // paginated.
    void PaginateWithEarth(WallOptions::Earth earth) {
        WallOptions options;
        options.earthPressure = earth;
        options.seismicCase = true;
        ASSERT_NO_FATAL_FAILURE(Build(options));
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(Chapter().Paginate(&surface));
    }
    // Paginates the chapter and prints every page; the observer then holds what the chapter drew.
    void PrintAll() {
        Start();
        ASSERT_TRUE(Chapter().Paginate(&surface));
        CPrintPageManageRoot& pages = report.Context().Pages();
        grab = WfsGrab{};
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo r;
            pages.GetPage(n, r);
            ASSERT_TRUE(Chapter().PrintPage(surface, r));
        }
    }
    // The texts a page draws on its own.
    std::vector<std::string> PageTexts(const CPrintPageManageInfo& record) {
        std::vector<std::string> out;
        surface.Clear();
        EXPECT_TRUE(Chapter().PrintPage(surface, record));
        for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) out.push_back(call.text);
        return out;
    }
    // The pages of the earth-pressure sub-part of the last pagination, in order, each with its texts.
    std::vector<WfsEarthPage> EarthPages() {
        std::vector<WfsEarthPage> out;
        CPrintPageManageRoot& pages = report.Context().Pages();
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo r;
            pages.GetPage(n, r);
            if (r.m_nStartSection == WallChapter::kEarthPressure) out.push_back({r, PageTexts(r)});
        }
        return out;
    }
    std::vector<std::string> Level2Entries() {
        std::vector<std::string> out;
        CPrintPageManageRoot& pages = report.Context().Pages();
        for (int n = 0; n < pages.GetContentsCount(); ++n) {
            CContentsInfo e;
            pages.GetContents(n, e);
            if (e.m_nLevel == 2) out.push_back(std::to_string(e.m_nNumbers[2]) + e.m_strTitle);
        }
        return out;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    WfsGrab grab;
};

constexpr char kOverloadNote[] = "※モーメントは竪壁前面側が引張となる方向を＋とする。";

// The overload table of one state: row 0 the state, rows 2..4 q, B, L, rows 6 and 7 V and M with
// their formulas.
struct OverloadCase {
    const char* name;
    double q, qE;
    bool seismicCase;
    std::vector<std::string> states;  // "■常時", "■地震時" as printed, in order
    std::vector<std::string> v, m;    // V and M of each, worked by hand
};

TEST_F(WallForceSectionsTest, TheOverloadOnTheParapetTopPrintsTheChapterTwoTableWithItsNoteAndFigure) {
    const OverloadCase cases[] = {
        {"both states", 10.0, 5.0, true, {"■常時", "■地震時"}, {"16.0", "8.0"}, {"4.8", "2.4"}},
        {"ordinary only (no seismic case)", 10.0, 5.0, false, {"■常時"}, {"16.0"}, {"4.8"}},
        // Only the seismic state: its item carries the heading, the note and the figure.
        {"seismic only", 0.0, 5.0, true, {"■地震時"}, {"8.0"}, {"2.4"}},
    };
    for (const OverloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        WallOptions options;
        options.parapetOverload = true;
        options.overloadQ = c.q;
        options.overloadQE = c.qE;
        options.seismicCase = c.seismicCase;
        Build(options);
        PrintAll();
        EXPECT_EQ(Level2Entries()[2], "3橋台背面過載荷重による作用力");
        EXPECT_EQ(grab.Count(kOverloadNote), 1);
        int figures = 0;
        for (const std::string& f : grab.figures) figures += f == "過載荷重図" ? 1 : 0;
        EXPECT_EQ(figures, 1) << "one figure, with the heading";
        const std::vector<const WfsGrab::Grid*> tables = grab.TablesWith(2, 0, "荷重強度");
        ASSERT_EQ(tables.size(), c.states.size());
        for (std::size_t k = 0; k < tables.size(); ++k) {
            const WfsGrab::Grid& t = *tables[k];
            ASSERT_EQ(t.size(), 8u);
            EXPECT_EQ(t[0][0], c.states[k]);
            EXPECT_EQ(t[3][3], "0.400") << "B = BP";
            EXPECT_EQ(t[4][3], "4.000") << "L = the wall's width";
            EXPECT_EQ(t[6][3], t[2][3] + " @MM[][*] 0.400 @MM[][*] 4.000");
            EXPECT_EQ(t[6][7], c.v[k]);
            EXPECT_EQ(t[7][3], c.v[k] + " @MM[][*] 0.300");
            EXPECT_EQ(t[7][7], c.m[k]);
        }
    }
}

TEST_F(WallForceSectionsTest, TheOverloadBlocksMeasureWhatTheyDraw) {
    WallOptions options;
    options.parapetOverload = true;
    options.seismicCase = true;
    Build(options);
    Start();
    abutment::WallForceSections& forces = Chapter().Forces();
    const int y = 400;
    for (int state = 0; state < 2; ++state)
        for (int first = 0; first < 2; ++first) {
            SCOPED_TRACE(testing::Message() << "state " << state << " first " << first);
            const int measured = forces.PrintWallOverloadForces(nullptr, y, 5, 2, 3, state, first);
            surface.Clear();
            const int drawn = forces.PrintWallOverloadForces(&surface, y, 5, 2, 3, state, first);
            EXPECT_GT(measured, 0);
            EXPECT_EQ(measured, drawn);
        }
    EXPECT_EQ(forces.PrintWallOverloadForces(nullptr, y, 5, 2, 3, 2, 1), 0) << "the wall has two states only";
}

TEST_F(WallForceSectionsTest, TheArbitraryLoadsPrintAtTheWallBaseLoadByLoadAndCaseByCase) {
    WallOptions options;
    options.anyloads = true;
    Build(options);
    PrintAll();
    EXPECT_EQ(Level2Entries(), (std::vector<std::string>{"1上部工反力による作用力", "2躯体自重による作用力",
                                                          "3橋台背面土圧による作用力", "4任意荷重による作用力",
                                                          "5作用力の集計"}));
    EXPECT_EQ(grab.Count("■各荷重の竪壁中心、竪壁基部位置の作用力"), 1);
    EXPECT_EQ(grab.Count("■各ｹｰｽの任意荷重による作用力"), 1);
    EXPECT_EQ(grab.Count("(死荷重)"), 1);
    EXPECT_EQ(grab.Count("(活荷重)"), 1);
    EXPECT_EQ(grab.Count("(1)常時 (浮力無視)"), 2) << "the case's line in the load table and in the summary";
    // Nothing of the footing's forms: no footing-centre line and no correction of Mx.
    for (const std::string& l : grab.lines) {
        EXPECT_EQ(l.find("底版"), std::string::npos) << l;
    }
    // Each load by itself: the dead load first (the wall's listing holds its dead loads first).
    const std::vector<const WfsGrab::Grid*> loads = grab.TablesWith(0, 0, "荷重名");
    ASSERT_EQ(loads.size(), 3u) << "two load property tables and the case table";
    EXPECT_EQ((*loads[0])[0][2], "壁死荷重B");
    EXPECT_EQ((*loads[1])[0][2], "壁荷重A");
    const std::vector<const WfsGrab::Grid*> forces = grab.TablesWith(0, 0, "Ｖ(kN)");
    ASSERT_EQ(forces.size(), 2u);
    EXPECT_EQ((*forces[0])[1][0], "50.0");
    EXPECT_EQ((*forces[1])[1][0], "100.0");
    EXPECT_EQ((*forces[1])[1][1], "0.200");
    EXPECT_EQ((*forces[1])[1][2], "20.0") << "Mx = V·X = 100 × 0.200 about the wall's centre";
    // The case's table: the two loads and the total ΣV = 50 + 100.
    const WfsGrab::Grid& table = *loads[2];
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[3][0], "合　計");
    EXPECT_EQ(table[3][1], "150.0");
    EXPECT_EQ(std::stod(table[3][3]), std::stod(table[1][3]) + std::stod(table[2][3])) << "ΣMx";
}

TEST_F(WallForceSectionsTest, TheRunOfACaseTableIsTheLongestThatFitsAndWhatTheWriterDraws) {
    WallOptions options;
    options.anyloads = true;
    Build(options);
    Start();
    abutment::WallForceSections& forces = Chapter().Forces();
    ASSERT_EQ(forces.CaseLoadCount(0), 2);
    const int whole = forces.PrintWallCaseAnyloadForces(nullptr, 0, 0, 0, 1, 0);
    const int one = forces.PrintWallCaseAnyloadForces(nullptr, 0, 0, 0, 0, 0);
    ASSERT_GT(whole, one);
    const int page = report.Context().Page().GetPageHeight();
    struct FitCase {
        const char* name;
        int room;  // below y
        int last, newPage;
    };
    const FitCase cases[] = {
        {"all rows fit", whole, 1, 0},
        {"one row short of the whole", whole - 1, 0, 0},
        {"only the first row", one, 0, 0},
        {"not even the first row", one - 1, 0, 1},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int y = page - c.room;
        int last = -1, newPage = -1, error = -1;
        EXPECT_EQ(forces.FitWallCaseAnyloadRows(y, 0, 0, last, newPage, error, 0), 1);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(newPage, c.newPage);
        EXPECT_EQ(error, 0);
        if (newPage == 0) {
            const int measured = forces.PrintWallCaseAnyloadForces(nullptr, y, 0, 0, last, 0);
            surface.Clear();
            EXPECT_EQ(forces.PrintWallCaseAnyloadForces(&surface, y, 0, 0, last, 0), measured);
            EXPECT_LE(measured, c.room);
        }
    }
    int last = 0, newPage = 0, error = 0;
    EXPECT_EQ(forces.FitWallCaseAnyloadRows(0, 0, 2, last, newPage, error, 1), 0) << "no row left";
    EXPECT_EQ(forces.FitWallCaseAnyloadRows(0, 5, 0, last, newPage, error, 1), 0) << "no such case";
    EXPECT_EQ(error, 0);
}

TEST_F(WallForceSectionsTest, ALoadTheWallBaseNamesButTheDocumentLacksStopsTheChapterBeforeAnyPage) {
    WallOptions options;
    options.anyloads = true;
    Build(options);
    // The loads removed after the wall was calculated: the results still name them.
    Model().RemoveAllAnyloads();
    Start();
    EXPECT_FALSE(Chapter().Paginate(&surface));
    abutment::WallForceSections& forces = Chapter().Forces();
    EXPECT_EQ(forces.PrintWallAnyloadForces(nullptr, 0, 5, 2, 4, 0, 1), -1);
    EXPECT_EQ(forces.PrintWallCaseAnyloadForces(nullptr, 0, 0, 0, 1, 1), -1);
}

// ---- the wall's own earth pressure (sub-part "橋台背面土圧による作用力")

// The wall's earth-pressure cases are those its wall-base results took over: (state, seismic,
// buoyancy) of each case whose backfill pressure yields a force, on the abutment back at level 1.
TEST_F(WallForceSectionsTest, TheWallsEarthPressureCasesAreThoseOfItsWallBaseResults) {
    using abutment::calc::HasEarthPressCases;
    struct Ask {
        int state, seismic, buoyancy, level1, abutmentBack;
        bool expected;
    };
    struct Case {
        const char* name;
        WallOptions::Earth earth;
        int rule;
        double horizontal;
        std::vector<Ask> asks;
    };
    const Case cases[] = {
        {"nothing entered: no case", WallOptions::Earth::None, 0, 120.0, {{-1, -1, -1, 1, 1, false}}},
        {"entered, both states",
         WallOptions::Earth::Entered,
         1,
         120.0,
         {{-1, 0, 0, 1, 1, true},
          {-1, 1, 0, 1, 1, true},
          {-1, -1, 1, 1, 1, false},
          {1, -1, -1, 1, 1, false},
          {-1, -1, -1, 0, 1, false},
          {-1, -1, -1, 1, 0, false}}},
        {"computed, active", WallOptions::Earth::Computed, 1, 120.0, {{0, 0, 0, 1, 1, true}, {0, 1, 0, 1, 1, true}, {1, -1, -1, 1, 1, false}}},
        // H 300 at the seat: the other forces' moment at the base (−300 × 4.8) outweighs the
        // backfill's (1048.1): "判定する" turns the pressure passive.
        {"computed, decided passive", WallOptions::Earth::Computed, 0, 300.0, {{1, 0, 0, 1, 1, true}, {0, 0, -1, 1, 1, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallOptions options;
        options.earthPressure = c.earth;
        options.earthRule = c.rule;
        options.horizontal = c.horizontal;
        options.seismicCase = true;
        options.shear = false;
        options.shearBars = false;
        Build(options);
        for (const Ask& a : c.asks)
            EXPECT_EQ(HasEarthPressCases(Model(), a.state, a.seismic, a.buoyancy, 1, a.level1, a.abutmentBack), a.expected)
                << a.state << " " << a.seismic << " " << a.buoyancy << " level1 " << a.level1 << " back " << a.abutmentBack;
    }
}

// Entered pressures (mode 1): the force blocks per (seismic, buoyancy) pair with a case, each pair
// beginning a page, the subsection title and diagram with the first only. By hand (L = LW = 4.0,
// X = BW/2 = 0.5, y above the wall base):
//   常時  Pv = 10.00 × 4.000 = 40.0, Mpv = 40.0 × 0.500 = 20.0, Ph = 50.00 × 4.000 = 200.0,
//         Mph = 200.0 × 2.000 = 400.0;
//   地震時 Pv = 0.0, Ph = 60.00 × 4.000 = 240.0, Mph = 240.0 × 2.500 = 600.0.
TEST_F(WallForceSectionsTest, EnteredPressuresPrintTheForceBlocksOfEachCasePairWorkedByHand) {
    ASSERT_NO_FATAL_FAILURE(PaginateWithEarth(WallOptions::Earth::Entered));
    EXPECT_EQ(Level2Entries()[2], "3橋台背面土圧による作用力");
    const std::vector<WfsEarthPage> pages = EarthPages();
    ASSERT_EQ(pages.size(), 2u) << "one page per pair: 常時, 地震時";
    const std::string title = "5-2-3 .橋台背面土圧による作用力";
    const struct {
        const char* caseLine;
        bool heading;
        const char* ph;
        const char* pv;
        const char* y;
        const char* forces[4];  // Pv, Mpv, Ph, Mph
    } expected[] = {{"■主働土圧  常時 (浮力無視)", true, "50.00", "10.00", "2.000", {"40.0", "20.0", "200.0", "400.0"}},
                    {"■主働土圧  地震時 (浮力無視)", false, "60.00", "0.00", "2.500", {"0.0", "0.0", "240.0", "600.0"}}};
    for (std::size_t n = 0; n < pages.size(); ++n) {
        SCOPED_TRACE(expected[n].caseLine);
        EXPECT_EQ(pages[n].record.Position(4), static_cast<int>(n) * 2) << "the pair (a, b) recorded";
        grab = WfsGrab{};
        ASSERT_TRUE(Chapter().PrintPage(surface, pages[n].record));
        EXPECT_EQ(grab.Count(expected[n].caseLine), 1);
        EXPECT_EQ(std::count(pages[n].texts.begin(), pages[n].texts.end(), title), expected[n].heading ? 1 : 0);
        EXPECT_EQ(grab.figures.size(), expected[n].heading ? 1u : 0u) << "the diagram with the first pair";
        const auto values = grab.TablesWith(0, 0, "奥行き方向作用幅");
        ASSERT_EQ(values.size(), 1u);
        const auto& v = *values[0];
        EXPECT_EQ(v[0][3], "4.000");
        EXPECT_EQ(v[1][3], expected[n].ph);
        EXPECT_EQ(v[2][3], expected[n].pv);
        EXPECT_EQ(v[3][0], "竪壁基部からの作用高");
        EXPECT_EQ(v[3][3], expected[n].y);
        const char* names[] = {"@RD[P][v]", "@RD[M][pv]", "@RD[P][h]", "@RD[M][ph]"};
        for (int k = 0; k < 4; ++k) {
            const auto rows = grab.TablesWith(0, 0, names[k]);
            ASSERT_EQ(rows.size(), 1u) << names[k];
            EXPECT_EQ((*rows[0])[0][8], expected[n].forces[k]) << names[k];
        }
    }
}

// Coefficients computed (the other modes): the nine heading items, then the write-up per (state,
// seismic, buoyancy) triple with a case, each beginning a page. By hand, Coulomb's coefficient with
// φ 30°, δ = φ/3 = 10°, θ = α = 0:
//   KA = cos²φ / (cos δ · (1 + √(sin(φ + δ)·sin φ / cos δ))²) = 0.75 / (0.98481 × 1.57127²) = 0.308
//   (the tabulated Coulomb value for φ 30°, δ 10° is 0.3085);
//   h = H − Zw = 7.0 − 1.0 = 6.000 m, γ 19.0, q 10:
//   p top = KA·q = 3.08, p foot = KA·(q + γ·h) = 0.308 × 124 = 38.19 kN/m²,
//   Pa = (3.08 + 38.19) × 6.000 / 2 = 123.81 kN/m at Y = (38.19 + 2 × 3.08) / (3.08 + 38.19) × 6.000 / 3
//   = 2.149 m; with L 4.0: Ph = Pa·cos δ·L = 487.7 kN, Mph = Ph·Y = 1048.1 kN·m, Pv = Pa·sin δ·L =
//   86.0 kN, Mpv = Pv·BW/2 = 43.0 kN·m.
// Seismic (Mononobe-Okabe, kH 0.2, θo = atan 0.2 = 11.31°, δ 0, q 0):
//   KEA = cos²(φ − θo) / (cos²θo · (1 + √(sin φ·sin(φ − θo) / cos θo))²) = 0.89732 / (0.96154 × 1.40423²)
//   = 0.473; p foot = 0.473 × 19.0 × 6.000 = 53.92, Pa = 53.92 × 6.000 / 2 = 161.76 kN/m.
// The wall base takes the backfill's moment per metre with the superstructure's:
//   M = (1048.1 − 120 × (7.0 − 1.2 − 1.0)) / 4.0 = 118.0 kN·m/m.
TEST_F(WallForceSectionsTest, ComputedPressuresPrintTheHeadingAndEachCasesWriteUpWorkedByHand) {
    ASSERT_NO_FATAL_FAILURE(PaginateWithEarth(WallOptions::Earth::Computed));
    const std::vector<WfsEarthPage> pages = EarthPages();
    ASSERT_EQ(pages.size(), 3u) << "the heading, 常時, 地震時";
    EXPECT_EQ(pages[0].record.Position(3), 0);
    EXPECT_EQ(std::count(pages[0].texts.begin(), pages[0].texts.end(), "5-2-3 .橋台背面土圧による作用力"), 1);
    const int triples[] = {0, 2};  // (s, a, b) = (0, 0, 0), (0, 1, 0)
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(pages[static_cast<std::size_t>(n)].record.Position(3), 1);
        EXPECT_EQ(pages[static_cast<std::size_t>(n)].record.Position(4), triples[n - 1]);
    }

    grab = WfsGrab{};
    ASSERT_TRUE(Chapter().PrintPage(surface, pages[1].record));
    EXPECT_EQ(grab.Count("■主働土圧  常時 (浮力無視)"), 1);
    const auto conditions = grab.TablesWith(0, 0, "奥行き方向作用幅");
    ASSERT_EQ(conditions.size(), 1u);
    const auto& c = *conditions[0];
    EXPECT_EQ(c[0][3], "4.000");
    EXPECT_EQ(c[1][3], "10.00") << "q";
    EXPECT_EQ(c[2][3], "10.00") << "δ = φ/3";
    EXPECT_EQ(c[5][1], "@RD[Ｋ][A]");
    EXPECT_EQ(c[5][3], "0.308");
    const auto pa = grab.TablesWith(0, 0, "@RD[P][a]");
    ASSERT_EQ(pa.size(), 1u);
    EXPECT_EQ((*pa[0])[0][2], "( 3.08 + 38.19 ) @MM[][*] 6.000 / 2");
    EXPECT_EQ((*pa[0])[0][4], "123.81");
    // The component lines: the value before "=" and the result after it, by the symbol above them.
    const auto result = [&](const char* symbol) -> std::vector<std::string> {
        for (std::size_t i = 0; i + 1 < grab.tables.size(); ++i)
            if (grab.tables[i][0][0] == symbol) return grab.tables[i + 1][0];
        return {};
    };
    const std::vector<std::string> ph = result("@RD[P][h]");
    ASSERT_FALSE(ph.empty());
    EXPECT_EQ(ph[ph.size() - 2], "487.7");
    const std::vector<std::string> mph = result("@RD[M][ph]");
    ASSERT_FALSE(mph.empty());
    EXPECT_EQ(mph[4], "2.149") << "Y";
    EXPECT_EQ(mph[mph.size() - 2], "1048.1");
    const std::vector<std::string> pv = result("@RD[P][v]");
    ASSERT_FALSE(pv.empty());
    EXPECT_EQ(pv[pv.size() - 2], "86.0");
    const std::vector<std::string> mpv = result("@RD[M][pv]");
    ASSERT_FALSE(mpv.empty());
    EXPECT_EQ(mpv[mpv.size() - 2], "43.0");

    grab = WfsGrab{};
    ASSERT_TRUE(Chapter().PrintPage(surface, pages[2].record));
    EXPECT_EQ(grab.Count("■主働土圧  地震時 (浮力無視)"), 1);
    const auto seismic = grab.TablesWith(0, 0, "奥行き方向作用幅");
    ASSERT_EQ(seismic.size(), 1u);
    EXPECT_EQ((*seismic[0])[3][3], "0.20") << "kH";
    EXPECT_EQ((*seismic[0])[4][3], "11.31") << "θo";
    EXPECT_EQ((*seismic[0])[5][3], "0.473");
    const auto paSeismic = grab.TablesWith(0, 0, "@RD[P][a]");
    ASSERT_EQ(paSeismic.size(), 1u);
    EXPECT_EQ((*paSeismic[0])[0][4], "161.76");

    // The wall base: the bending table's moment of case 1.
    const auto& structure = Model().GetStructWallRecord();
    const double g = structure.m_dH - structure.m_dHP - structure.m_dFootingTopLevel;
    PrintAll();
    const auto bases = grab.TablesWith(4, 0, abutment::WallResultTables::kBaseCaption);
    ASSERT_EQ(bases.size(), 1u);
    EXPECT_EQ((*bases[0])[4][1], "曲げﾓｰﾒﾝﾄ");
    EXPECT_NEAR(std::stod((*bases[0])[4][4]), (1048.1 - 120.0 * g) / 4.0, 0.051);
}

// Coefficients entered (Kh 0.3, Kv 0.05; the Kv/Kh form of the other modes): the heading with
// "ExpEp2.wmf", then per case the vertical and the horizontal pass. By hand (h 6.000, γ 19.0, L 4.0):
//   常時 (q 10): ph = 0.3 × 10 = 3.00 at the top, 0.3 × (10 + 19.0 × 6.000) = 37.20 at the foot,
//        ph' = (3.00 + 37.20) × 6.000 / 2 = 120.60 kN/m, Ph = 120.60 × 4.000 = 482.4 kN at
//        Y = (37.20 + 2 × 3.00) / (3.00 + 37.20) × 6.000 / 3 = 2.149 m, Mph = 1036.7 kN·m;
//        pv = 0.50 … 6.20, pv' = 20.10 kN/m, Pv = 80.4 kN, Mpv = 20.10 × 0.500 × 4.000 = 40.2 kN·m;
//   地震時 (q 0): ph' = 0.3 × 19.0 × 6.000 × 6.000 / 2 = 102.60 kN/m, Ph = 410.4 kN at Y = 2.000,
//        Mph = 820.8 kN·m.
TEST_F(WallForceSectionsTest, EnteredCoefficientsPrintTheKvKhWriteUpWorkedByHand) {
    ASSERT_NO_FATAL_FAILURE(PaginateWithEarth(WallOptions::Earth::Coefficients));
    const std::vector<WfsEarthPage> pages = EarthPages();
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages[0].record.Position(3), 0) << "the heading first";
    grab = WfsGrab{};
    for (const WfsEarthPage& page : pages) ASSERT_TRUE(Chapter().PrintPage(surface, page.record));
    EXPECT_EQ(grab.Count("土圧は次式によって求める。"), 1);
    EXPECT_EQ(grab.Count("■主働土圧  常時 (浮力無視)"), 1);
    EXPECT_EQ(grab.Count("■主働土圧  地震時 (浮力無視)"), 1);
    // The resultant per metre and the result line under each symbol, in the order printed.
    const auto rows = [&](const std::string& symbol) {
        std::vector<std::vector<std::string>> out;
        for (std::size_t i = 0; i < grab.tables.size(); ++i) {
            if (grab.tables[i][0][0] != symbol) continue;
            out.push_back(symbol.back() == '\'' ? grab.tables[i][0] : grab.tables[i + 1][0]);
        }
        return out;
    };
    const auto ph = rows("@RD[p][h]'");
    ASSERT_EQ(ph.size(), 2u);
    EXPECT_EQ(ph[0][2], "( 3.00 + 37.20 ) @MM[][*] 6.000 / 2");
    EXPECT_EQ(ph[0][4], "120.60");
    EXPECT_EQ(ph[1][4], "102.60");
    const auto pv = rows("@RD[p][v]'");
    ASSERT_EQ(pv.size(), 2u);
    EXPECT_EQ(pv[0][2], "( 0.50 + 6.20 ) @MM[][*] 6.000 / 2");
    EXPECT_EQ(pv[0][4], "20.10");
    const struct {
        const char* symbol;
        const char* ordinary;
        const char* seismic;
    } results[] = {{"@RD[P][v]", "80.4", "68.4"},
                   {"@RD[M][pv]", "40.2", "34.2"},
                   {"@RD[P][h]", "482.4", "410.4"},
                   {"@RD[M][ph]", "1036.7", "820.8"}};
    for (const auto& r : results) {
        const auto lines = rows(r.symbol);
        ASSERT_EQ(lines.size(), 2u) << r.symbol;
        EXPECT_EQ(lines[0][lines[0].size() - 2], r.ordinary) << r.symbol;
        EXPECT_EQ(lines[1][lines[1].size() - 2], r.seismic) << r.symbol;
    }
    EXPECT_EQ(rows("@RD[M][ph]")[0][4], "2.149") << "Y";
}

// Each earth-pressure page prints alone what the run drew there, and each block measures what it
// draws, first on its page or not, in every mode.
TEST_F(WallForceSectionsTest, TheEarthPressurePagesPrintAloneWhatTheRunDrewAndMeasureWhatTheyDraw) {
    for (const auto earth :
         {WallOptions::Earth::Entered, WallOptions::Earth::Computed, WallOptions::Earth::Coefficients}) {
        SCOPED_TRACE(static_cast<int>(earth));
        ASSERT_NO_FATAL_FAILURE(PaginateWithEarth(earth));
        const std::vector<WfsEarthPage> pages = EarthPages();
        ASSERT_FALSE(pages.empty());
        for (auto it = pages.rbegin(); it != pages.rend(); ++it) EXPECT_EQ(PageTexts(it->record), it->texts);
        abutment::EarthPressureSections& ep = Chapter().EarthPressure();
        const int y = 400;
        for (int first = 0; first < 2; ++first)
            for (int item = 0; item < 10; ++item) {
                SCOPED_TRACE(testing::Message() << "item " << item << " first " << first);
                const auto both = [&](graphics::DrawingSurface* s) {
                    if (earth == WallOptions::Earth::Entered)
                        return item < 5 ? ep.PrintAbutBackEpForces(s, y, 5, 2, 3, 0, 0, item, 1, 1, first) : 0;
                    return ep.PrintAbutBackEpCalculation(s, y, 0, 0, 0, item, -1, 1, 1, first);
                };
                const int measured = both(nullptr);
                surface.Clear();
                EXPECT_EQ(measured, both(&surface));
                if (earth != WallOptions::Earth::Entered && item < 9) {
                    const int heading = ep.PrintAbutBackEpHeading(nullptr, y, 5, 2, 3, item, 1, 1, first);
                    surface.Clear();
                    EXPECT_EQ(heading, ep.PrintAbutBackEpHeading(&surface, y, 5, 2, 3, item, 1, 1, first));
                }
            }
    }
}

// The earth-pressure pages of both modes as PDF, to be looked at: ZW_REPORT_PDF=<folder> writes
// <folder>/abutment_wall_earth_entered.pdf and abutment_wall_earth_computed.pdf.
TEST_F(WallForceSectionsTest, TheEarthPressurePagesAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    for (const auto earth : {WallOptions::Earth::Entered, WallOptions::Earth::Computed}) {
        const bool entered = earth == WallOptions::Earth::Entered;
        ASSERT_NO_FATAL_FAILURE(PaginateWithEarth(earth));
        std::vector<CPrintPageManageInfo> records;
        for (const WfsEarthPage& page : EarthPages()) records.push_back(page.record);
        EXPECT_EQ(report_test::WritePagesPdf(
                      report.Context().Page(), Model().GetPrintForm(),
                      std::string(folder) + (entered ? "/abutment_wall_earth_entered.pdf" : "/abutment_wall_earth_computed.pdf"),
                      records, [&](graphics::DrawingSurface& s, const CPrintPageManageInfo& r) { return Chapter().PrintPage(s, r); }),
                  entered ? 2 : 3);
    }
}

// The wall-base forces (section 2) of a wall with overload, arbitrary loads and a seismic case as
// PDF, to be looked at: ZW_REPORT_PDF=<folder> writes <folder>/abutment_wall_forces.pdf.
TEST_F(WallForceSectionsTest, TheWallBaseForcesAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    WallOptions options;
    options.seismicCase = true;
    options.parapetOverload = true;
    options.anyloads = true;
    Build(options);
    Start();
    ASSERT_TRUE(Chapter().Paginate(&surface));
    std::vector<CPrintPageManageInfo> forcePages;
    for (const CPrintPageManageInfo& r : report_test::PageRecords(report.Context().Pages()))
        if (r.m_nSectionCounter == 2) forcePages.push_back(r);
    // A page for each sub-part but the earth pressure, which the fixture's wall has none of.
    EXPECT_EQ(report_test::WritePagesPdf(report.Context().Page(), Model().GetPrintForm(),
                                         std::string(folder) + "/abutment_wall_forces.pdf", forcePages, [&](graphics::DrawingSurface& s, const CPrintPageManageInfo& r) { return Chapter().PrintPage(s, r); }),
              5);
}

}  // namespace
}  // namespace wall_force_sections_test
