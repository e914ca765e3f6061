// Chapter 6 of the abutment report, "フーチングの設計(レベル２地震動)", on the level-2 footing fixtures
// (fixtures/footing_level2_fixtures.h): the pages, numbers and contents of the walk in detailed and
// summary print, the force summary's captions and totals, the yield check and the shear capacity
// table against values worked by hand, the shear capacity write-up by option and edition, the
// columns-per-line queries on a narrow page, and both fixtures as PDF when asked.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/report/chapters/footing_level2/footing_level2_chapter.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/rc/steel_bar_table_scope.h"
#include "common/report/footing/footing_check_walk.h"
#include "common/report/format/contents_level_info.h"
#include "common/report/format/print_form_info.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/footing_level2_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/common/report/support/contents_depth.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace abutment_footing_level2_test {
namespace {

using abutment::CTamsoloDoc;
using abutment_footing_level2_fixtures::Level2Fixture;
using Walk = report::FootingCheckWalk;

// The lines, tables and figures the chapter's writers print, in order.
struct Level2Grab : report::TableObserver {
    struct Grid {
        int rows = 0, columns = 0;
        std::vector<std::vector<std::string>> text;
        const std::string& At(int r, int c) const { return text[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    };
    void OnLine(int, int, std::string_view text) override { lines.emplace_back(text); }
    void OnTable(const CPrintTable& table, int, int) override {
        Grid grid{table.GetRowCount(), table.GetColumnCount(), {}};
        for (int r = 0; r < grid.rows; ++r) {
            grid.text.emplace_back();
            for (int c = 0; c < grid.columns; ++c) grid.text.back().push_back(table.Cell(r, c).m_strText);
        }
        tables.push_back(grid);
    }
    void OnFigure(int, int, std::string_view name) override { figures.emplace_back(name); }
    std::vector<std::string> lines;
    std::vector<Grid> tables;
    std::vector<std::string> figures;
};

class FootingLevel2Chapter : public testing::Test {
protected:
    FootingLevel2Chapter() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    }

    void Build(const Level2Fixture& fixture) {
        ASSERT_TRUE(abutment_footing_level2_fixtures::BuildFootingLevel2Chapter(document, fixture));
        ASSERT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
    }
    abutment::FootingLevel2Chapter& Chapter() {
        return *static_cast<abutment::FootingLevel2Chapter*>(report.Chapter(abutment::FootingLevel2Chapter::kChapter));
    }
    void Start(std::int32_t mode, int detailed) {
        document.SetOutputMode(mode);
        document.GetModel().GetPrintOrder().GetRecord(abutment::FootingLevel2Chapter::kChapter)->m_bDetail = detailed;
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), nullptr));
        report.Context().Pages().SetPrintSetActive(mode != CTamsoloDoc::kOutputPreview);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
    }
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
    std::vector<Level2Grab> PrintPages(const std::vector<CPrintPageManageInfo>& records) {
        std::vector<Level2Grab> printed(records.size());
        for (std::size_t n = 0; n < records.size(); ++n) {
            Chapter().SetObserver(&printed[n]);
            surface.Clear();
            EXPECT_TRUE(Chapter().PrintPage(surface, records[n]))
                << "page " << n << " step " << records[n].m_nStartSection << " unit " << records[n].Position(1) << ","
                << records[n].Position(2) << "," << records[n].Position(3) << "," << records[n].Position(4) << ","
                << records[n].Position(5);
        }
        Chapter().SetObserver(nullptr);
        return printed;
    }
    // One block drawn alone through the observer.
    template <typename Draw>
    Level2Grab Grab(const Draw& draw) {
        Level2Grab grab;
        Chapter().SetObserver(&grab);
        surface.Clear();
        EXPECT_GE(draw(&surface), 0);
        Chapter().SetObserver(nullptr);
        return grab;
    }
    // The fixture's position of the kind (A-A, upper bars).
    const CRcPosition& Position(int kind) {
        abutment::CTarvoACalc& model = document.GetModel();
        const CCheckPositionRoot* root = kind == 0 ? static_cast<const CCheckPositionRoot*>(model.GetEqMomentCheckRoot(0, 0))
                                                   : model.GetEqShearCheckRoot(0, 0);
        return *root->GetPosition(0);
    }

    test_support::GlobalsScope globals;
    rc_test::SteelBarTableScope steelBars{{}};
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
};

bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

std::vector<std::string> Level2Lines(const std::vector<Level2Grab>& pages) {
    std::vector<std::string> lines;
    for (const Level2Grab& page : pages) lines.insert(lines.end(), page.lines.begin(), page.lines.end());
    return lines;
}

std::vector<Level2Grab::Grid> TablesOf(const std::vector<Level2Grab>& pages, int rows, int columns) {
    std::vector<Level2Grab::Grid> found;
    for (const Level2Grab& page : pages)
        for (const Level2Grab::Grid& grid : page.tables)
            if (grid.rows == rows && (columns < 0 || grid.columns == columns)) found.push_back(grid);
    return found;
}

double Cell(const Level2Grab::Grid& grid, int r, int c) { return std::stod(grid.At(r, c)); }

Level2Fixture OverhangFixture(int earthPressure);

// Detailed print on piles and on a direct foundation: every printed position opens a page (its
// group heading only before the first of its group), the force summary takes number (1) with one
// table per level-2 case, and the contents list the three groups and one entry per section and side.
TEST_F(FootingLevel2Chapter, DetailedPrintOpensAPageForEveryPositionAndListsTheGroups) {
    for (const bool piles : {true, false}) {
        SCOPED_TRACE(piles ? "piles" : "direct");
        Level2Fixture fixture;
        fixture.piles = piles;
        Build(fixture);
        const auto records = Paginate();
        ASSERT_GE(records.size(), 3u);
        EXPECT_EQ(records[0].m_nStartSection, 0);
        for (const int step : {Walk::CheckStep(0, 0, 0), Walk::CheckStep(1, 0, 0)}) {
            const auto opens = std::count_if(records.begin(), records.end(), [&](const CPrintPageManageInfo& r) {
                return r.m_nStartSection == step && r.Position(4) == Walk::kHeadingPhase;
            });
            EXPECT_EQ(opens, 1) << "step " << step;
        }
        EXPECT_EQ(Contents(), (std::vector<std::string>{"0:フーチングの設計(レベル２地震動)", "1:設計条件",
                                                        "1:曲げモーメントに対する照査",
                                                        "2:A-A断面 (橋軸方向 起点側)[上側鉄筋]",
                                                        "1:せん断力に対する照査",
                                                        "2:A-A断面 (橋軸方向 起点側)[上側鉄筋]"}));
        const auto printed = PrintPages(records);
        const auto lines = Level2Lines(printed);
        // The force items before it take their numbers; the summary follows them, once per position.
        const auto summaries = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.size() > 2 && l[0] == '(' && l.find(")作用力の集計") != std::string::npos;
        });
        EXPECT_EQ(summaries, 2) << "one per position";
        EXPECT_TRUE(HasLine(lines, "※()内は、せん断力の作用方向の判定に用いる曲げモーメント。"));
        // The case captions: a direct foundation's ends after the buoyancy.
        std::vector<std::string> captions;
        for (const std::string& l : lines)
            if (l.find(" ｹｰｽ [慣性力方向:") != std::string::npos) captions.push_back(l);
        ASSERT_EQ(captions.size(), 6u) << "three cases for each of the two positions";
        for (const std::string& caption : captions) {
            const std::string tail = "[浮力無視]";
            const bool endsAtBuoyancy =
                caption.size() >= tail.size() && caption.compare(caption.size() - tail.size(), tail.size(), tail) == 0;
            EXPECT_EQ(endsAtBuoyancy, !piles) << caption;
        }
        if (piles) EXPECT_NE(captions[2].find("[地震動ﾀｲﾌﾟⅡ] [土質常数低減有]"), std::string::npos) << captions[2];
        // The shear write-up prints once, for the shear position, with the figure without the span.
        std::vector<std::string> figures;
        for (const auto& page : printed) figures.insert(figures.end(), page.figures.begin(), page.figures.end());
        EXPECT_EQ(std::count(figures.begin(), figures.end(), std::string("ExpEqShear2.wmf")), 1);
        EXPECT_TRUE(HasLine(lines, "■せん断耐力は次式により求める。"));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("※判定は、@RD[Ｍ][d]≦@RD[Ｍ][y]で行います。")), 1);
    }
}

// The force summary of each case lists only the elements the members take; its printed total is the
// sum of its printed rows and the stored total; shear's total carries the judging moment below.
TEST_F(FootingLevel2Chapter, ForceSummaryTotalsAreTheSumOfTheListedElements) {
    Build({});
    Start(CTamsoloDoc::kOutputPrinting, 1);
    for (const int kind : {0, 1}) {
        const CRcPosition& position = Position(kind);
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " case " + std::to_string(c));
            const Level2Grab grab = Grab([&](graphics::DrawingSurface* s) {
                return Chapter().Level2Blocks().PrintLevel2ForceSummary(s, 0, 1, kind, 0, 0, 0, c, true);
            });
            ASSERT_EQ(grab.tables.size(), 1u);
            const Level2Grab::Grid& grid = grab.tables[0];
            const CRcResultBase* result = position.GetResult(c, 1);
            ASSERT_NE(result, nullptr);
            const int n = static_cast<int>(result->GetElementCount(false));
            ASSERT_EQ(grid.rows, n + 2);
            EXPECT_EQ(grid.At(0, 1), "S\n(kN)");
            EXPECT_EQ(grid.At(0, 2), "M\n(kN･m)");
            double s = 0.0, m = 0.0;
            for (int r = 1; r <= n; ++r) {
                s += Cell(grid, r, 1);
                m += Cell(grid, r, 2);
            }
            EXPECT_EQ(grid.At(n + 1, 0), "合　計");
            EXPECT_NEAR(Cell(grid, n + 1, 1), s, 0.05 * n + 1e-9);
            EXPECT_NEAR(Cell(grid, n + 1, 1), result->GetTotal(ForceComponent::V), 0.05);
            const std::string total = grid.At(n + 1, 2);
            const std::size_t bracket = total.find("\n(");
            EXPECT_EQ(bracket != std::string::npos, kind == 1) << total;
            EXPECT_NEAR(std::stod(total.substr(0, bracket)), m, 0.05 * n + 1e-9);
            EXPECT_NEAR(std::stod(total.substr(0, bracket)), result->GetTotal(ForceComponent::Mx), 0.05);
        }
    }
    // Case 0's moment at the wall face is the body and the soil beyond it, 591.5 kN·m (worked by hand
    // in the calculation tests), and bends the upper bars.
    const Level2Grab grab = Grab([&](graphics::DrawingSurface* s) {
        return Chapter().Level2Blocks().PrintLevel2ForceSummary(s, 0, 1, 0, 0, 0, 0, 0, true);
    });
    const auto& grid = grab.tables.at(0);
    EXPECT_EQ(grid.At(grid.rows - 1, 2), "591.5");
}

// The yield check: Md of case 0 by hand, a case not computed "-" from My down, the pile form of
// row 3 and the direct one, Ast the bars chosen, and the judgement.
TEST_F(FootingLevel2Chapter, YieldCheckTableShowsEachCase) {
    struct Case {
        bool piles;
        const char* motion[3];
    };
    const Case cases[] = {{true, {"Ⅰ/低減無", "Ⅰ/低減無", "Ⅱ/低減有"}}, {false, {"ﾀｲﾌﾟⅠ", "ﾀｲﾌﾟⅠ", "ﾀｲﾌﾟⅡ"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piles ? "piles" : "direct");
        Level2Fixture fixture;
        fixture.piles = c.piles;
        Build(fixture);
        Start(CTamsoloDoc::kOutputPrinting, 1);
        const Level2Grab grab = Grab([&](graphics::DrawingSurface* s) {
            return Chapter().Tables().PrintFootingLevel2YieldCheck(s, 0, 0, 0, 0, 0, 2, true);
        });
        ASSERT_EQ(grab.lines, (std::vector<std::string>{"※判定は、@RD[Ｍ][d]≦@RD[Ｍ][y]で行います。"}));
        ASSERT_EQ(grab.tables.size(), 1u);
        const auto& t = grab.tables[0];
        ASSERT_EQ(t.rows, 13);
        ASSERT_EQ(t.columns, 6);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(t.At(0, 3 + k), std::to_string(k + 1));
            EXPECT_EQ(t.At(3, 3 + k), c.motion[k]);
        }
        EXPECT_EQ(t.At(4, 3), "591.5") << "Md, by hand";
        EXPECT_EQ(t.At(4, 2), "kN･m");
        EXPECT_EQ(t.At(11, 3), "7000.0") << "Ast, the bars chosen";
        EXPECT_EQ(t.At(12, 3), "OK");
        // My ≥ Md for the passing case (2070.7 kN·m by hand in the calculation tests, within 0.1 %).
        EXPECT_NEAR(Cell(t, 5, 3), 2070.7, 2.0);
        // Case 2 bends the lower bars: Md printed, "-" from My to the judgement.
        EXPECT_NE(t.At(4, 4), "-");
        for (int r = 5; r <= 12; ++r) EXPECT_EQ(t.At(r, 4), "-") << "row " << r;
        // A later column group: no note, one line pitch of space.
        const Level2Grab later = Grab([&](graphics::DrawingSurface* s) {
            return Chapter().Tables().PrintFootingLevel2YieldCheck(s, 0, 0, 0, 0, 1, 2, false);
        });
        EXPECT_TRUE(later.lines.empty());
    }
}

// The level-2 shear capacity table: forces in kN (kind 17), the hoops' share by hand, a case the
// check does not apply to, the three-line bar record, and the span rows of the upper bars at H8.
TEST_F(FootingLevel2Chapter, ShearCapacityTableRowsByHandAndByOption) {
    Level2Fixture fixture;
    fixture.hoopRecord = true;
    Build(fixture);
    Start(CTamsoloDoc::kOutputPrinting, 1);
    const auto table = [&]() {
        const Level2Grab grab = Grab([&](graphics::DrawingSurface* s) {
            return Chapter().Tables().PrintFootingLevel2ShearResultTable(s, 0, 0, 0, 0, 0, 2, true);
        });
        EXPECT_EQ(grab.tables.size(), 1u);
        return grab.tables.at(0);
    };
    const auto t = table();
    ASSERT_EQ(t.rows, 20);
    for (const int row : {4, 14, 15, 16}) EXPECT_EQ(t.At(row, 2), "kN") << "row " << row;
    EXPECT_EQ(t.At(3, 3), "Ⅰ/低減無");
    EXPECT_EQ(t.At(3, 5), "Ⅱ/低減有");
    // Ss = σsy·Aw·(d/1.15)/s = 345·1000·(900/1.15)/300 N = 900.0 kN.
    EXPECT_EQ(t.At(15, 3), "900.0");
    EXPECT_NEAR(Cell(t, 16, 3), Cell(t, 14, 3) + Cell(t, 15, 3), 0.1) << "Ps = Sc + Ss";
    EXPECT_EQ(t.At(6, 3), "7000.0") << "Apt";
    EXPECT_EQ(t.At(13, 3), "0.399") << "τc as the calculation took it (τa rounded, divided by its factors)";
    EXPECT_EQ(t.At(17, 3), "D13-4本\n@300.0mm\n1000.0");
    // Option off: a, Cdc and Cds "-".
    for (const int row : {5, 11, 12}) EXPECT_EQ(t.At(row, 3), "-");
    // Case 2 does not apply (lower bars in tension): its number, conditions and Sd, the rest "-".
    EXPECT_EQ(t.At(0, 4), "2");
    EXPECT_NE(t.At(4, 4), "-");
    for (int r = 5; r <= 19; ++r) EXPECT_EQ(t.At(r, 4), "-") << "row " << r;

    // With the span option: edition 4 prints a, Cdc, Cds; edition 3 (H8) counts the option as off for
    // the upper bars.
    document.GetModel().GetFootingOptionRecord().Set(abutment::kFootShearSpanCorrection, 1);
    EXPECT_NE(table().At(11, 3), "-");
    g_CodeEdition = 3;
    const auto h8 = table();
    for (const int row : {5, 11, 12}) EXPECT_EQ(h8.At(row, 3), "-") << "row " << row;
}

// The printed factors and τc of every worked case give its printed concrete share, with and without
// the span option, on the upper and the lower bars: Sc = Cc·Ce·Cpt·Cdc·τc·b·d with b 7000 and d 900
// mm (a factor printed "-" counts 1; each printed to three decimals, so within 0.5 %). By hand for
// the upper bars at edition 4 without the option: 1.000·Ce·Cpt·τc·7000·900 with τc printed 0.399.
TEST_F(FootingLevel2Chapter, PrintedFactorsAndTauCGiveThePrintedConcreteShare) {
    struct Case {
        bool spanOption;
        int side;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 0}, Case{false, 1}, Case{true, 1}}) {
        SCOPED_TRACE(testing::Message() << "span option " << c.spanOption << " side " << c.side);
        Level2Fixture fixture;
        fixture.spanOption = c.spanOption;
        fixture.side = c.side;
        Build(fixture);
        Start(CTamsoloDoc::kOutputPrinting, 1);
        const Level2Grab grab = Grab([&](graphics::DrawingSurface* s) {
            return Chapter().Tables().PrintFootingLevel2ShearResultTable(s, 0, 0, c.side, 0, 0, 2, true);
        });
        ASSERT_EQ(grab.tables.size(), 1u);
        const auto& t = grab.tables[0];
        int worked = 0;
        for (int col = 3; col < t.columns; ++col) {
            if (t.At(14, col) == "-" || t.At(14, col).empty()) continue;
            double product = 1.0;
            for (const int row : {8, 9, 10, 11, 13})
                if (t.At(row, col) != "-") product *= Cell(t, row, col);
            const double fromPrinted = product * abutment_footing_level2_fixtures::kLevel2Width * abutment_footing_level2_fixtures::kLevel2Depth / 1000.0;
            EXPECT_NEAR(fromPrinted, Cell(t, 14, col), 0.005 * Cell(t, 14, col) + 0.1)
                << "column " << col << ": the printed factors and τc do not give the printed Sc";
            ++worked;
        }
        EXPECT_GE(worked, 1);
    }
}

// With no stirrups entered the write-up's hoop rows print "-" (never the placeholder spacing
// "1.0 mm"), as the pier's do.
TEST_F(FootingLevel2Chapter, ShearDataWithoutStirrupsPrintsDashesForTheHoops) {
    Build({});
    CRcResultRootBase* position = document.GetModel().GetEqShearCheckRoot(0, 0)->GetPosition(0);
    ASSERT_NE(position, nullptr);
    CRcShearStArrInfo* bars = position->GetShearArrangement();
    ASSERT_NE(bars, nullptr);
    bars->m_dAw = 0.0;
    bars->m_dSpacing = 1.0;
    bars->m_dTheta = 90.0;
    Start(CTamsoloDoc::kOutputPrinting, 1);
    const Level2Grab data = Grab([&](graphics::DrawingSurface* s) {
        graphics::Point at{0, 0};
        return Chapter().Level2Blocks().PrintLevel2ShearCapacityData(s, at, 0, 0, 0);
    });
    ASSERT_EQ(data.tables.size(), 1u);
    for (const int row : {6, 8, 9}) EXPECT_EQ(data.tables[0].At(row, 3), "-") << "row " << row << ": no stirrups entered";
    EXPECT_EQ(data.tables[0].At(7, 3), "345.0") << "σsy";
}

// Without a shear-reinforcement record row 17 is single height with "-".
TEST_F(FootingLevel2Chapter, ShearCapacityTableWithoutABarRecord) {
    Build({});
    Start(CTamsoloDoc::kOutputPrinting, 1);
    const Level2Grab grab = Grab([&](graphics::DrawingSurface* s) {
        return Chapter().Tables().PrintFootingLevel2ShearResultTable(s, 0, 0, 0, 0, 0, 0, true);
    });
    ASSERT_EQ(grab.tables.size(), 1u);
    EXPECT_EQ(grab.tables[0].At(17, 3), "-");
}

// The write-up: legends by option (6 and 9 rows off, 7 and 10 on), the abutment's Ce text, and the
// data table's rows by edition and side, with a_max = d/1.15 and Ast = pt·b·d/100 by hand.
TEST_F(FootingLevel2Chapter, ShearWriteUpByOptionAndEdition) {
    Build({});
    Start(CTamsoloDoc::kOutputPrinting, 1);
    const auto& blocks = Chapter().Level2Blocks();
    const auto part = [&](int step) {
        return Grab([&](graphics::DrawingSurface* s) {
            return blocks.PrintLevel2ShearCapacityPart(s, 0, 0, 0, 0, step, true);
        });
    };
    for (const bool option : {false, true}) {
        SCOPED_TRACE(option ? "span option" : "no span option");
        document.GetModel().GetFootingOptionRecord().Set(abutment::kFootShearSpanCorrection, option ? 1 : 0);
        EXPECT_EQ(part(0).figures, (std::vector<std::string>{option ? "ExpEqShear.wmf" : "ExpEqShear2.wmf"}));
        const Level2Grab first = part(1);
        EXPECT_EQ(first.lines.at(0), "ここで、") << "at a page top directly";
        EXPECT_EQ(first.tables.at(0).rows, option ? 7 : 6);
        bool ce = false;
        for (int r = 0; r < first.tables[0].rows; ++r)
            if (first.tables[0].At(r, 0) == "@RD[Ｃ][e]") ce = first.tables[0].At(r, 2) == "断面の有効高ｄに関する補正係数";
        EXPECT_TRUE(ce);
        EXPECT_EQ(part(2).tables.at(0).rows, option ? 10 : 9);
    }
    // Step 2 at a page top: no leading space; elsewhere none either (it continues step 1); step 1
    // below other blocks one line.
    EXPECT_EQ(blocks.PrintLevel2ShearCapacityPart(nullptr, 0, 0, 0, 0, 2, true),
              blocks.PrintLevel2ShearCapacityPart(nullptr, 0, 0, 0, 0, 2, false));
    EXPECT_GT(blocks.PrintLevel2ShearCapacityPart(nullptr, 0, 0, 0, 0, 1, false),
              blocks.PrintLevel2ShearCapacityPart(nullptr, 0, 0, 0, 0, 1, true));

    struct Case {
        int edition, side;
        const char* caption;
        const char* symbol;
        const char* note;
    };
    const Case cases[] = {
        {2, 0, "せん断スパン", "ａ", ""},
        {3, 0, "最大せん断スパン", "@RD[ａ][max]", ""},
        {4, 0, "最大せん断スパン", "@RD[ａ][max]", "(=d/1.15)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " side " + std::to_string(c.side));
        g_CodeEdition = c.edition;
        const int side = c.side;
        const Level2Grab data = Grab([&](graphics::DrawingSurface* s) {
            graphics::Point at{0, 0};
            return blocks.PrintLevel2ShearCapacityData(s, at, 0, side, 0);
        });
        ASSERT_EQ(data.tables.size(), 1u);
        const auto& t = data.tables[0];
        EXPECT_EQ(t.At(0, 3), "900.0") << "d";
        // Ast = pt·b·d/100 = 0.1111 %·7000·900/100 = 7000.0 mm².
        EXPECT_EQ(t.At(2, 3), "7000.0");
        EXPECT_EQ(t.At(4, 0), c.caption);
        EXPECT_EQ(t.At(4, 1), c.symbol);
        EXPECT_EQ(t.At(4, 5), c.note);
        // a_max = d/1.15 = 900/1.15 = 782.6 mm.
        if (c.edition >= 3) EXPECT_EQ(t.At(4, 3), "782.6");
        // Hoops without an arrangement of their own: their values, no bar note.
        EXPECT_EQ(t.At(6, 3), "1000.0");
        EXPECT_EQ(t.At(6, 5), "");
        EXPECT_EQ(t.At(7, 3), "345.0") << "σsy";
        EXPECT_EQ(t.At(9, 3), "300.0");
    }
}

// Summary print: only the chapter in the contents, no design conditions, every position a page of
// its own with its check result and table; the write-up and the forces left out.
TEST_F(FootingLevel2Chapter, SummaryPrintListsOnlyTheChapter) {
    Build({});
    const auto records = Paginate(0);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(Contents(), (std::vector<std::string>{"0:フーチングの設計(レベル２地震動)"}));
    for (const auto& r : records) EXPECT_GT(r.Extra(3), 0) << "columns per line kept in the record";
    const auto lines = Level2Lines(PrintPages(records));
    EXPECT_FALSE(HasLine(lines, "(1)作用力の集計"));
    EXPECT_FALSE(HasLine(lines, "■せん断耐力は次式により求める。"));
}

// Print setting 1: the check result and the table only, also in detailed print.
TEST_F(FootingLevel2Chapter, PrintSettingOneLeavesOutForcesAndWriteUp) {
    Level2Fixture fixture;
    fixture.printMode = 1;
    Build(fixture);
    const auto lines = Level2Lines(PrintPages(Paginate()));
    EXPECT_FALSE(HasLine(lines, "(1)作用力の集計"));
    EXPECT_FALSE(HasLine(lines, "■せん断耐力は次式により求める。"));
    EXPECT_TRUE(HasLine(lines, "※判定は、@RD[Ｍ][d]≦@RD[Ｍ][y]で行います。"));
}

// No bending position prints: shear is the chapter's second section when printing (the design
// conditions the first), and its group heading opens the first check page.
TEST_F(FootingLevel2Chapter, WithoutBendingTheShearIsTheSecondSection) {
    Level2Fixture fixture;
    fixture.bendingPrintMode = 0;
    Build(fixture);
    const auto records = Paginate();
    std::vector<int> sections;
    CPrintPageManageRoot& pages = report.Context().Pages();
    for (int n = 0; n < pages.GetContentsCount(); ++n) {
        CContentsInfo entry;
        pages.GetContents(n, entry);
        if (entry.m_nLevel == 1) sections.push_back(entry.m_nNumbers[1]);
    }
    EXPECT_EQ(sections, (std::vector<int>{1, 2}));
    EXPECT_EQ(Contents(), (std::vector<std::string>{"0:フーチングの設計(レベル２地震動)", "1:設計条件", "1:せん断力に対する照査",
                                                    "2:A-A断面 (橋軸方向 起点側)[上側鉄筋]"}));
    for (const auto& r : records) EXPECT_NE(r.m_nStartSection, Walk::CheckStep(0, 0, 0));
}

// A shear position without stored results prints "-" for the values of its data table (no note),
// its hoops as entered.
TEST_F(FootingLevel2Chapter, ShearDataWithoutResultsPrintsDashes) {
    Build({});
    Start(CTamsoloDoc::kOutputPrinting, 1);
    document.GetModel().GetEqShearCheckRoot(0, 0)->GetPosition(0)->DeleteResults();
    const Level2Grab data = Grab([&](graphics::DrawingSurface* s) {
        graphics::Point at{0, 0};
        return Chapter().Level2Blocks().PrintLevel2ShearCapacityData(s, at, 0, 0, 0);
    });
    ASSERT_EQ(data.tables.size(), 1u);
    for (const int row : {0, 1, 2, 3, 4, 7}) EXPECT_EQ(data.tables[0].At(row, 3), "-") << "row " << row;
    EXPECT_EQ(data.tables[0].At(5, 3), "0.400") << "τc of the concrete";
    EXPECT_TRUE(data.lines.empty());
}

// However narrow the page, the yield and shear runs take at least one case per line.
TEST_F(FootingLevel2Chapter, ColumnsPerLineAtLeastOne) {
    struct Case {
        int body, blank, x, yield, inertia;
    };
    // By hand: (body − 30 w − x) / (14 w) and (body − 39 w − x) / (11 w).
    const Case cases[] = {{1000, 10, 0, 5, 5}, {700, 10, 0, 2, 2}, {300, 10, 0, 1, 1}, {100, 10, 50, 1, 1}, {500, 0, 0, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(report::Level2CaseTables::UltimateColumnsPerLine(c.body, c.blank, c.x), c.yield) << c.body;
        EXPECT_EQ(report::Level2CaseTables::InertiaCaseColumnsPerLine(c.body, c.blank, c.x), c.inertia) << c.body;
    }
}

// The result pane: item 40 shows the pages of item 42, item 41 those of item 44; the conditions
// items 6 and 39 lay out group 0 only.
TEST_F(FootingLevel2Chapter, ResultItemsSelectTheirSections) {
    int kind = -1, section = -1;
    const struct {
        int item, kind, section;
    } cases[] = {{40, 0, 0}, {41, 1, 0}, {42, 0, 0}, {43, 0, 1}, {44, 1, 0}, {45, 1, 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(abutment::FootingLevel2Chapter::ItemSelects(c.item, kind, section)) << c.item;
        EXPECT_EQ(kind, c.kind) << c.item;
        EXPECT_EQ(section, c.section) << c.item;
    }
    EXPECT_FALSE(abutment::FootingLevel2Chapter::ItemSelects(39, kind, section));
    EXPECT_FALSE(abutment::FootingLevel2Chapter::ItemSelects(46, kind, section));
}

// The lower bars (bent by the second case, 2000 kN on the heel row): their bending position takes
// the bars the arrangement dialog chooses for them (As 7000 mm²), and the shear position on it reads
// that area, Ast = pt･b･d/100 = 7000.0 mm². Row 4 of the data table by edition: before H8 "せん断スパン"
// without a note; from H8 on a_max = d/1.15 = 900/1.15 = 782.6 mm with "(=d/1.15)", at H8 for the lower
// bars only (the upper bars' H8 row stands without it, ShearWriteUpByOptionAndEdition).
TEST_F(FootingLevel2Chapter, LowerBarsTakeTheSpanNoteFromH8) {
    struct Case {
        int edition;
        const char* caption;
        const char* symbol;
        const char* note;
    };
    const Case cases[] = {{2, "せん断スパン", "ａ", ""},
                          {3, "最大せん断スパン", "@RD[ａ][max]", "(=d/1.15)"},
                          {4, "最大せん断スパン", "@RD[ａ][max]", "(=d/1.15)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition));
        Level2Fixture fixture;
        fixture.side = 1;
        fixture.edition = c.edition;
        Build(fixture);
        const auto* shear = document.GetModel().GetEqShearCheckRoot(0, 1)->GetPosition(0);
        ASSERT_NE(shear, nullptr);
        EXPECT_GT(shear->GetCalculatedCount(), 0) << "the lower bars' shear is checked";
        Start(CTamsoloDoc::kOutputPrinting, 1);
        const Level2Grab data = Grab([&](graphics::DrawingSurface* s) {
            graphics::Point at{0, 0};
            return Chapter().Level2Blocks().PrintLevel2ShearCapacityData(s, at, 0, 1, 0);
        });
        ASSERT_EQ(data.tables.size(), 1u);
        const auto& t = data.tables[0];
        EXPECT_EQ(t.At(0, 3), "900.0") << "d";
        EXPECT_EQ(t.At(2, 3), "7000.0") << "Ast of the lower bars";
        EXPECT_EQ(t.At(4, 0), c.caption);
        EXPECT_EQ(t.At(4, 1), c.symbol);
        EXPECT_EQ(t.At(4, 5), c.note);
        if (c.edition >= 3) EXPECT_EQ(t.At(4, 3), "782.6");
        // The chapter lists and prints the lower bars' group.
        const auto records = Paginate();
        const auto contents = Contents();
        EXPECT_NE(std::find(contents.begin(), contents.end(), "2:A-A断面 (橋軸方向 起点側)[下側鉄筋]"), contents.end());
        const auto lines = Level2Lines(PrintPages(records));
        EXPECT_TRUE(HasLine(lines, "■せん断耐力は次式により求める。"));
    }
}

// Contents depth 1: the chapter and its three groups, no entry per section and side.
TEST_F(FootingLevel2Chapter, ContentsDepthOneListsTheGroupsAlone) {
    Build({});
    ASSERT_TRUE(report_test::SetContentsDepth(document.GetModel().GetPrintForm(),
                                              static_cast<std::size_t>(abutment::FootingLevel2Chapter::kChapter), 1));
    const auto records = Paginate();
    EXPECT_EQ(Contents(), (std::vector<std::string>{"0:フーチングの設計(レベル２地震動)", "1:設計条件",
                                                    "1:曲げモーメントに対する照査", "1:せん断力に対する照査"}));
    EXPECT_GE(records.size(), 3u) << "the pages stay";
}

// Seven level-2 cases on A4 at 600 dpi, measured in the body font (blank w = 41, body 3543, the
// tables at 1 mm = 23): yield check (3543 - 30･41 - 23) / (14･41) = 2290 / 574 = 3 cases a line,
// shear capacity (3543 - 39･41 - 23) / (11･41) = 1921 / 451 = 4. The yield check prints 3, 3 and 1
// cases with its note once, above the first group, the shear table 4 and 3; each page record of the
// run keeps its columns per line.
TEST_F(FootingLevel2Chapter, CasesRunOverLinesWithTheNoteOnce) {
    surface.SetMeasuresFollowFont(true);
    Level2Fixture fixture;
    fixture.heelRows = {0.0, 2000.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    Build(fixture);
    const auto records = Paginate();
    const report::ReportPage& page = report.Context().Page();
    ASSERT_EQ(page.GetPageWidth(), 3543);
    ASSERT_EQ(page.Metrics().blankWidth, 41);
    ASSERT_EQ(page.MmToLogical(1.0), 23);
    for (const auto& r : records) {
        if (r.m_nStartSection == Walk::CheckStep(0, 0, 0)) EXPECT_EQ(r.Extra(3), 3);
        if (r.m_nStartSection == Walk::CheckStep(1, 0, 0)) EXPECT_EQ(r.Extra(3), 4);
    }
    const auto printed = PrintPages(records);
    using Split = std::vector<std::vector<std::string>>;
    const auto splitOf = [&](int rows) {
        Split split;
        for (const auto& grid : TablesOf(printed, rows, -1)) {
            if (grid.columns < 4 || grid.At(0, 3) == "") continue;
            split.emplace_back();
            for (int c = 3; c < grid.columns; ++c) split.back().push_back(grid.At(0, c));
        }
        return split;
    };
    EXPECT_EQ(splitOf(13), (Split{{"1", "2", "3"}, {"4", "5", "6"}, {"7"}}));
    EXPECT_EQ(splitOf(20), (Split{{"1", "2", "3", "4"}, {"5", "6", "7"}}));
    const auto lines = Level2Lines(printed);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("※判定は、@RD[Ｍ][d]≦@RD[Ｍ][y]で行います。")), 1);
}

// The smallest body the program prints on (140 × 130 mm: paper 200 × 190 mm inside the document's
// 30 mm margins) with a line pitch of 40 pt: the design conditions, each position's check result and
// the shear data table are taller than the body. Each stands alone on a page of its own (drawn
// clipped), the next block begins the next page, and every page prints. Phases of a position's
// pages: 11 the check result (after the ten force items), 12 the shear write-up by step, 13 the table.
TEST_F(FootingLevel2Chapter, BlocksTallerThanATinyPageStandAlone) {
    Build({});
    CPrintFormInfo& form = document.GetModel().GetPrintForm();
    report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(
        140.0 + form.m_dLeftMargin + form.m_dRightMargin, 130.0 + form.m_dTopMargin + form.m_dBottomMargin, 600, 5));
    form.m_dLinePitch = 40.0;
    Start(CTamsoloDoc::kOutputPrinting, 1);
    const report::ReportPage& page = report.Context().Page();
    const int top = page.TopOfPage();
    const int body = page.GetRoomBelow(top);
    EXPECT_GT(Chapter().Blocks().PrintFootingDesignConditions(nullptr, top, 1, 1, true, 0), body);
    for (const int kind : {0, 1})
        EXPECT_GT(Chapter().Blocks().PrintFootingCheckResult(nullptr, top, 1, 2, 1, 1, kind, 0, 0, 0, true, 0), body);
    EXPECT_GT(Chapter().Level2Blocks().PrintLevel2ShearCapacityPart(nullptr, top, 0, 0, 0, 3, true), body);

    const auto records = Paginate();
    ASSERT_GE(records.size(), 4u);
    EXPECT_EQ(records[0].m_nStartSection, 0);
    EXPECT_EQ(records[1].m_nStartSection, 1) << "the plan after the design conditions' own page";
    // The page that begins with (step, phase, index) is followed by one that begins later in the walk.
    const auto standsAlone = [&](int step, int phase, int index) {
        for (std::size_t n = 0; n + 1 < records.size(); ++n) {
            const auto& r = records[n];
            if (r.m_nStartSection != step || r.Position(4) != phase || (index >= 0 && r.Position(5) != index)) continue;
            const auto& next = records[n + 1];
            return next.m_nStartSection > step || next.Position(4) > phase ||
                   (next.Position(4) == phase && next.Position(5) > r.Position(5));
        }
        return false;
    };
    EXPECT_TRUE(standsAlone(Walk::CheckStep(0, 0, 0), 11, -1)) << "bending check result";
    EXPECT_TRUE(standsAlone(Walk::CheckStep(1, 0, 0), 11, -1)) << "shear check result";
    EXPECT_TRUE(standsAlone(Walk::CheckStep(1, 0, 0), 12, 3)) << "shear data table";
    const auto printed = PrintPages(records);
    EXPECT_EQ(printed.size(), records.size());
}

// Measured height = drawn height for the chapter's own blocks.
TEST_F(FootingLevel2Chapter, MeasuredHeightIsDrawnHeight) {
    Build({});
    Start(CTamsoloDoc::kOutputPrinting, 1);
    const auto& blocks = Chapter().Level2Blocks();
    const auto& tables = Chapter().Tables();
    for (const bool first : {true, false}) {
        for (int step = 0; step < 4; ++step)
            EXPECT_EQ(blocks.PrintLevel2ShearCapacityPart(nullptr, 100, 0, 0, 0, step, first),
                      blocks.PrintLevel2ShearCapacityPart(&surface, 100, 0, 0, 0, step, first))
                << "step " << step;
        for (const int kind : {0, 1})
            EXPECT_EQ(blocks.PrintLevel2ForceSummary(nullptr, 100, 1, kind, 0, 0, 0, 0, first),
                      blocks.PrintLevel2ForceSummary(&surface, 100, 1, kind, 0, 0, 0, 0, first));
        EXPECT_EQ(tables.PrintFootingLevel2YieldCheck(nullptr, 100, 0, 0, 0, 0, 2, first),
                  tables.PrintFootingLevel2YieldCheck(&surface, 100, 0, 0, 0, 0, 2, first));
        EXPECT_EQ(tables.PrintFootingLevel2ShearResultTable(nullptr, 100, 0, 0, 0, 0, 2, first),
                  tables.PrintFootingLevel2ShearResultTable(&surface, 100, 0, 0, 0, 0, 2, first));
    }
    // A missing position fails, never a crash.
    EXPECT_EQ(tables.PrintFootingLevel2YieldCheck(nullptr, 0, 0, 0, 5, 0, 0, true), -1);
    EXPECT_EQ(tables.PrintFootingLevel2ShearResultTable(nullptr, 0, 0, 0, 5, 0, 0, true), -1);
    EXPECT_EQ(blocks.PrintLevel2ShearCapacityPart(nullptr, 0, 0, 0, 5, 3, true), -1);
    EXPECT_EQ(blocks.PrintLevel2ForceSummary(nullptr, 0, 1, 0, 0, 0, 5, 0, true), -1);
}

// Both fixtures' chapters as PDF to be looked at (pdftoppm -png -r 80): only when ZW_REPORT_PDF
// names a folder, where abutment_footing_level2_piles.pdf and ..._direct.pdf are written.
TEST_F(FootingLevel2Chapter, BothFixturesAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    // The third: the positions 0.6 m from the wall centre with the level-2 earth pressures (option 3),
    // the pile-head forces and a dead-load arbitrary load, so that every force item of a pile
    // foundation prints. The fourth: the lower bars at H8 with seven cases, paginated with the texts
    // measured in the body font as the PDF measures them.
    for (const int variant : {0, 1, 2, 3}) {
        const bool piles = variant > 0;
        Level2Fixture fixture = variant == 2 ? OverhangFixture(3) : Level2Fixture{};
        fixture.pileHeadForces = fixture.deadLoadAnyload = variant == 2;
        fixture.piles = piles;
        fixture.hoopRecord = piles;
        if (variant == 3) {
            fixture.side = 1;
            fixture.edition = 3;
            fixture.heelRows = {0.0, 2000.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        }
        surface.SetMeasuresFollowFont(variant == 3);
        Build(fixture);
        const auto records = Paginate();
        const char* names[4] = {"/abutment_footing_level2_direct.pdf", "/abutment_footing_level2_piles.pdf",
                                "/abutment_footing_level2_forces.pdf", "/abutment_footing_level2_lower_bars.pdf"};
        EXPECT_EQ(report_test::WritePagesPdf(report.Context().Page(), document.GetModel().GetPrintForm(),
                                             std::string(folder) + names[variant], records, [&](graphics::DrawingSurface& s, const CPrintPageManageInfo& r) { return Chapter().PrintPage(s, r); }),
                  static_cast<int>(records.size()));
    }
}

// ---- force items 0 to 8 at level 2 ----

// The position's force captions "(n)…による作用力" / "(n)作用力の集計" in print order.
std::vector<std::string> ForceCaptions(const std::vector<std::string>& lines) {
    std::vector<std::string> captions;
    for (const std::string& l : lines)
        if (!l.empty() && l[0] == '(' &&
            (l.find("による作用力") != std::string::npos || l.find(")作用力の集計") != std::string::npos))
            captions.push_back(l);
    return captions;
}

// Positions 0.6 m from the wall centre, at the wall face of A-A (BW = 1.2 m), the overhang beyond
// them a = 1.4 m; piles; the earth pressure as "土圧による作用力の取扱" asks.
Level2Fixture OverhangFixture(int earthPressure) {
    Level2Fixture fixture;
    fixture.distance = 0.6;
    fixture.earthPressure = earthPressure;
    return fixture;
}

// A position printed in detail lists its force items from (1), each numbered only when it prints
// and in the level-1 chapter's order, the level-2 summary last; the check result takes the next
// number. There is no ground reaction and no overload at level 2.
TEST_F(FootingLevel2Chapter, ForceItemsAreNumberedInOrderOnlyWhenPrinted) {
    Build(OverhangFixture(3));
    const auto printed = PrintPages(Paginate());
    const auto lines = Level2Lines(printed);
    const auto captions = ForceCaptions(lines);
    // Two positions: each numbers its own items from 1.
    std::vector<std::string> first(captions.begin(), captions.begin() + static_cast<long>(captions.size() / 2));
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first.front(), "(1)躯体自重による作用力");
    EXPECT_EQ(first.back(), report::FormatText("(%d)作用力の集計", static_cast<int>(first.size())));
    for (std::size_t n = 0; n < first.size(); ++n)
        EXPECT_EQ(first[n].rfind("(" + std::to_string(n + 1) + ")", 0), 0u) << first[n];
    EXPECT_TRUE(std::find(first.begin(), first.end(), "(2)裏込め土による作用力") != first.end()) << "A-A is the heel";
    EXPECT_TRUE(std::find_if(first.begin(), first.end(), [](const std::string& l) {
                    return l.find("橋台背面土圧による作用力") != std::string::npos;
                }) != first.end());
    for (const std::string& l : captions) {
        EXPECT_EQ(l.find("地盤反力"), std::string::npos) << l;
        EXPECT_EQ(l.find("過載荷重"), std::string::npos) << l;
    }
    EXPECT_TRUE(HasLine(lines, report::FormatText("(%d)応力計算結果", static_cast<int>(first.size()) + 1)));
}

// The earth pressure behind the abutment per level-2 case, by each "土圧による作用力の取扱" from
// the entered intensities (level-1 ordinary 10, seismic 20, level-2 type I 30, type II 40 kN/m; case
// 2 is type II): Pv = pv·4.0 m (the abutment back's loading width, the wall's 4.0 m across), spread as the triangle 0 at the wall
// face to 2·Pv/a at the edge, so beyond the face S = Pv and M = Pv·X with the lever X = 2a/3 =
// 0.933 m (a = 1.4 m, rounded to the millimetre as lengths are), by hand; the
// printed S and M are the stored element of the case. Without a handling (0) the item is absent.
TEST_F(FootingLevel2Chapter, EarthPressurePrintsTheStoredForcesOfEachHandling) {
    struct Case {
        int handling;
        double pv[3];  // kN/m, per level-2 case
    };
    const Case cases[] = {{1, {10.0, 10.0, 10.0}}, {2, {20.0, 20.0, 20.0}}, {3, {30.0, 30.0, 40.0}}};
    for (const Case& k : cases) {
        SCOPED_TRACE("handling " + std::to_string(k.handling));
        Build(OverhangFixture(k.handling));
        Start(CTamsoloDoc::kOutputPrinting, 1);
        abutment::FootingForceBlocks& forces = Chapter().Forces();
        ASSERT_EQ(forces.GetFootingForceItemCount(0, 0, 0, 0, abutment::FootingForceBlocks::kAbutmentBackEarth, 0), 1);
        const Level2Grab grab = Grab([&](graphics::DrawingSurface* s) {
            return forces.PrintFootingEarthPressureForces(s, 0, 4, 0, 0, 0, 0, 0, 2, true, true);
        });
        EXPECT_TRUE(HasLine(grab.lines, "(4)橋台背面土圧による作用力"));
        const auto tables = TablesOf(std::vector<Level2Grab>{grab}, 4, 8);
        ASSERT_EQ(tables.size(), 1u);
        const auto& t = tables[0];
        const CRcPosition& position = Position(0);
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE("case " + std::to_string(c));
            const double pv = k.pv[c] * 4.0;
            EXPECT_EQ(t.At(c + 1, 0), std::to_string(c + 1));
            EXPECT_EQ(t.At(c + 1, 1), "地震時");
            EXPECT_NEAR(Cell(t, c + 1, 2), pv, 0.05) << "Pv";
            EXPECT_NEAR(Cell(t, c + 1, 6), pv, 0.05) << "S = Pv beyond the face";
            EXPECT_EQ(t.At(c + 1, 5), "0.933") << "X = 2a/3";
            EXPECT_NEAR(Cell(t, c + 1, 7), pv * 0.933, 0.05) << "M = Pv·X";
            const CForceTableElement* stored = position.GetResult(c, 0)->FindElement(ForceKind::AbutmentEarthPressure);
            ASSERT_NE(stored, nullptr);
            EXPECT_NEAR(Cell(t, c + 1, 6), stored->m_dV, 0.05);
            EXPECT_NEAR(Cell(t, c + 1, 7), stored->m_dMx, 0.05);
        }
    }
    Build(OverhangFixture(0));
    EXPECT_EQ(Chapter().Forces().GetFootingForceItemCount(0, 0, 0, 0, abutment::FootingForceBlocks::kAbutmentBackEarth, 0),
              0);
}

// The footing body beyond the face by hand: V = H·B·L·γ = 1.0 × 1.4 × 7.0 × 24.5 = 240.1 kN, X =
// 1.4 / 2 = 0.700 m, Mx = 168.1 kN·m; the level-2 summary lists the same body force.
TEST_F(FootingLevel2Chapter, SelfWeightBeyondThePositionByHand) {
    Build(OverhangFixture(3));
    Start(CTamsoloDoc::kOutputPrinting, 1);
    abutment::FootingWeightBlocks& weights = Chapter().Weights();
    const Level2Grab volume = Grab([&](graphics::DrawingSurface* s) {
        return weights.PrintFootingForceItem(s, 0, 1, 0, 0, 0, 0, 0, 0, true, 0);
    });
    EXPECT_TRUE(HasLine(volume.lines, "(1)躯体自重による作用力"));
    bool found = false;
    for (const auto& t : volume.tables)
        for (int r = 0; r < t.rows; ++r)
            for (int c = 0; c < t.columns; ++c) found = found || t.At(r, c) == "240.1";
    EXPECT_TRUE(found) << "V = 1.0·1.4·7.0·24.5";
    const Level2Grab force = Grab([&](graphics::DrawingSurface* s) {
        return weights.PrintFootingForceItem(s, 0, 1, 0, 0, 0, 0, 0, 1, true, 0);
    });
    ASSERT_FALSE(force.tables.empty());
    std::string all;
    for (const auto& t : force.tables)
        for (const auto& row : t.text)
            for (const auto& cell : row) all += cell + "|";
    EXPECT_NE(all.find("0.700"), std::string::npos) << all;
    EXPECT_NE(all.find("168.1"), std::string::npos) << all;
    const CForceTableElement* body = Position(0).GetResult(0, 0)->FindElement(ForceKind::Body);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->m_dV, 240.1, 0.05);
    EXPECT_NEAR(body->m_dMx, 168.1, 0.05);
}

// The pile reactions over the level-2 cases: each case's "計" row is its stored pile-reaction
// element (negated, as the level-1 table prints it); the heel row carries 0, 2000 and 0 kN a pile.
TEST_F(FootingLevel2Chapter, PileReactionsFollowTheLevel2Cases) {
    Build(OverhangFixture(3));
    Start(CTamsoloDoc::kOutputPrinting, 1);
    abutment::FootingForceBlocks& forces = Chapter().Forces();
    ASSERT_EQ(forces.CaseCount(0), 3);
    ASSERT_EQ(forces.GetFootingForceItemCount(0, 0, 0, 0, abutment::FootingForceBlocks::kReactions, 0), 1);
    const int n = forces.PileTables().EntryCount(0, 0, 0, 0);
    ASSERT_GT(n, 0);
    if (forces.UsesPileReactionMoments(0)) GTEST_SKIP() << "the fixture's level-2 pile option takes the moments form";
    const Level2Grab grab = Grab([&](graphics::DrawingSurface* s) {
        return forces.PrintFootingPileReactionForces(s, 0, 5, 0, 0, 0, 0, 0, 3 * n - 1, true);
    });
    EXPECT_TRUE(HasLine(grab.lines, "(5)杭反力による作用力"));
    const auto& t = grab.tables.back();
    std::vector<int> totals;
    for (int r = 1; r < t.rows; ++r)
        if (t.At(r, 1) == "計") totals.push_back(r);
    ASSERT_EQ(totals.size(), 3u);
    const CRcPosition& position = Position(0);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE("case " + std::to_string(c));
        const CForceTableElement* stored = position.GetResult(c, 0)->FindElement(ForceKind::PileReaction);
        const double v = stored != nullptr ? stored->m_dV : 0.0;
        const double m = stored != nullptr ? stored->m_dMx : 0.0;
        EXPECT_NEAR(Cell(t, totals[static_cast<std::size_t>(c)], 4), -v, 0.05);
        EXPECT_NEAR(Cell(t, totals[static_cast<std::size_t>(c)], 6), -m, 0.05);
    }
    EXPECT_NE(Cell(t, totals[1], 4), 0.0) << "the 2000 kN case loads the heel row";
}

// Measured = drawn for every level-2 force block of the position, and a missing position fails.
TEST_F(FootingLevel2Chapter, ForceBlocksDrawTheHeightTheyMeasure) {
    Build(OverhangFixture(3));
    Start(CTamsoloDoc::kOutputPrinting, 1);
    abutment::FootingForceBlocks& forces = Chapter().Forces();
    abutment::FootingWeightBlocks& weights = Chapter().Weights();
    for (const bool first : {true, false}) {
        for (int item = 0; item <= 4; ++item)
            for (int row = 0; row < 15; ++row)
                EXPECT_EQ(weights.PrintFootingForceItem(nullptr, 100, 1, 0, 0, 0, 0, item, row, first, 0),
                          weights.PrintFootingForceItem(&surface, 100, 1, 0, 0, 0, 0, item, row, first, 0))
                    << "item " << item << " row " << row;
        for (const auto& range : {std::pair<int, int>{0, 2}, {1, 2}})
            EXPECT_EQ(forces.PrintFootingEarthPressureForces(nullptr, 100, 2, 0, 0, 0, 0, range.first, range.second,
                                                             true, first),
                      forces.PrintFootingEarthPressureForces(&surface, 100, 2, 0, 0, 0, 0, range.first, range.second,
                                                             true, first));
        for (int c = 0; c < 3; ++c)
            for (int component = 0; component < 3; ++component)
                EXPECT_EQ(forces.PrintFootingPileReactionForcesLV2(nullptr, 100, 3, 0, 0, 0, 0, c, component, first),
                          forces.PrintFootingPileReactionForcesLV2(&surface, 100, 3, 0, 0, 0, 0, c, component, first));
        EXPECT_EQ(forces.PrintFootingPileReactionForces(nullptr, 100, 3, 0, 0, 0, 0, 0, 1, first),
                  forces.PrintFootingPileReactionForces(&surface, 100, 3, 0, 0, 0, 0, 0, 1, first));
    }
    EXPECT_EQ(forces.PrintFootingEarthPressureForces(nullptr, 0, 2, 0, 0, 0, 5, 0, 0, true, true), -1);
    EXPECT_EQ(forces.PrintFootingEarthPressureForces(&surface, 0, 2, 0, 0, 0, 0, 0, 3, true, true), -1)
        << "a fourth case does not exist";
}

// With the pile-head forces of the level-2 cases the pile item is the moments form, case by case:
// each case's title names its inertia direction, buoyancy, motion type and soil constants, and its
// ΣM line sums -MX + MY + MT into the stored pile-reaction element. The 2000 kN case by hand: MX =
// 3 piles × 2000 × 0.800 = 4800.0 kN·m, MY = H·Y = 3 × 10 × 0.5 = 15.0 kN·m (Y the position's
// moment level), MT = 3 × 5 = 15.0 kN·m, ΣM = -4770.0 kN·m.
TEST_F(FootingLevel2Chapter, PileHeadForcesPrintTheMomentsFormPerLevel2Case) {
    Level2Fixture fixture = OverhangFixture(3);
    fixture.pileHeadForces = true;
    Build(fixture);
    Start(CTamsoloDoc::kOutputPrinting, 1);
    abutment::FootingForceBlocks& forces = Chapter().Forces();
    ASSERT_TRUE(forces.UsesPileReactionMoments(0));
    const CRcPosition& position = Position(0);
    const char* titles[3] = {"■ 1 ｹｰｽ [慣性力方向:起点方向] [浮力無視] [地震動ﾀｲﾌﾟⅠ] [低減無]",
                             "■ 2 ｹｰｽ [慣性力方向:起点方向] [浮力無視] [地震動ﾀｲﾌﾟⅠ] [低減無]",
                             "■ 3 ｹｰｽ [慣性力方向:起点方向] [浮力無視] [地震動ﾀｲﾌﾟⅡ] [低減有]"};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE("case " + std::to_string(c));
        Level2Grab all;
        for (int component = 0; component < 3; ++component) {
            const Level2Grab part = Grab([&](graphics::DrawingSurface* s) {
                return forces.PrintFootingPileReactionForcesLV2(s, 0, 4, 0, 0, 0, 0, c, component, true);
            });
            all.lines.insert(all.lines.end(), part.lines.begin(), part.lines.end());
        }
        EXPECT_EQ(HasLine(all.lines, "(4)杭反力による作用力"), c == 0);
        EXPECT_TRUE(HasLine(all.lines, titles[c]));
        const CForceTableElement* element = position.GetResult(c, 0)->FindElement(ForceKind::PileReaction);
        ASSERT_NE(element, nullptr);
        std::string sum;
        for (const std::string& l : all.lines)
            if (l.rfind("ΣＭ = ", 0) == 0) sum = l;
        const std::string tail = report::FormatText("= %.1f kN･m", element->m_dMx);
        ASSERT_GE(sum.size(), tail.size()) << sum;
        EXPECT_EQ(sum.substr(sum.size() - tail.size()), tail) << sum;
        if (c == 1) EXPECT_EQ(sum, "ΣＭ = -4800.0 + 15.0 + 15.0 = -4770.0 kN･m");
        // No vertical reaction on the heel row: MX = 0 prints without a sign.
        if (c == 0) EXPECT_EQ(sum, "ΣＭ = 0.0 + 15.0 + 15.0 = 30.0 kN･m");
    }
}

// The arbitrary loads at level 2 are the dead-load case's, in every level-2 case: P1 100 kN at 1.5 m
// from the wall centre, 0.6 m beyond the position, X = 1.5 - 0.6 = 0.900 m and Mx = 100 × 0.9 =
// 90.0 kN·m by hand, the stored element of each case; one load, so no "合計" row.
TEST_F(FootingLevel2Chapter, DeadLoadArbitraryLoadsInEveryLevel2Case) {
    Level2Fixture fixture = OverhangFixture(3);
    fixture.deadLoadAnyload = true;
    Build(fixture);
    Start(CTamsoloDoc::kOutputPrinting, 1);
    abutment::FootingForceBlocks& forces = Chapter().Forces();
    ASSERT_EQ(forces.GetFootingForceItemCount(0, 0, 0, 0, abutment::FootingForceBlocks::kAnyloads, 0), 1);
    std::vector<abutment::FootingForceBlocks::AnyloadRow> rows;
    ASSERT_TRUE(forces.AnyloadRows(0, 0, 0, 0, rows));
    ASSERT_EQ(rows.size(), 3u);
    const Level2Grab grab = Grab([&](graphics::DrawingSurface* s) {
        return forces.PrintFootingAnyloadForces(s, 0, 6, 0, 0, 0, 0, 0, 2, true);
    });
    EXPECT_TRUE(HasLine(grab.lines, "(6)任意荷重による作用力"));
    ASSERT_EQ(grab.tables.size(), 1u);
    const auto& t = grab.tables[0];
    ASSERT_EQ(t.rows, 4);
    const CRcPosition& position = Position(0);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE("case " + std::to_string(c));
        EXPECT_EQ(t.At(c + 1, 0), std::to_string(c + 1));
        EXPECT_EQ(t.At(c + 1, 1), "地震時");
        EXPECT_EQ(t.At(c + 1, 2), "P1");
        EXPECT_EQ(t.At(c + 1, 4), "100.0");
        EXPECT_EQ(t.At(c + 1, 5), "0.900");
        EXPECT_EQ(t.At(c + 1, 6), "90.0");
        const CForceTableElement* stored = position.GetResult(c, 0)->FindElement(ForceKind::Anyload);
        ASSERT_NE(stored, nullptr);
        EXPECT_NEAR(stored->m_dV, 100.0, 0.05);
        EXPECT_NEAR(stored->m_dMx, 90.0, 0.05);
    }
    EXPECT_EQ(forces.PrintFootingAnyloadForces(nullptr, 100, 6, 0, 0, 0, 0, 1, 2, false),
              forces.PrintFootingAnyloadForces(&surface, 100, 6, 0, 0, 0, 0, 1, 2, false));
}

}  // namespace
}  // namespace abutment_footing_level2_test
