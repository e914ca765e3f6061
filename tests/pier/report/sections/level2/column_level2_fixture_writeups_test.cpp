// The column's level-2 write-ups on the fixtures' own level-2 runs: every item of every result
// block keeps the writer contract in both print modes, the values printed agree with the formulas
// worked by hand (level2_hand_values.py), every formula figure reads and fits its box, and the
// write-ups of a block go onto PDF pages to be looked at.

#include "common/graphics/wmf/metafile_figure.h"
#include "common/model/globals.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/members/member_walk.h"
#include "pier/report/sections/level2/column_level2_writeups.h"
#include "pier/report/support/report_bench.h"
#include "pier/report/support/table_dump.h"
#include "common/model/program_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace level2_fixture_writeups_test {

using report_fixtures::Fixture;
using report_test::PositionedWriter;
using namespace pier;

// One write-up as the tests below run it: the name goes into failure messages, and the writer is
// already bound to its block, item number and print mode.
struct Item {
    std::string name;
    PositionedWriter writer;
    // Tells the contract test which rule to hold the writer to: true when it moves the point down
    // by the height it returns, false when it leaves y where it was. BlockItems gives false to
    // item 10 alone.
    bool movesY = true;
};

// The items of a result block that the write-ups show, in the chapter's order.
std::vector<Item> BlockItems(ColumnLevel2WriteUps& w, CPierColumnInfo& column, int d, int s, int t, int printMode) {
    std::vector<Item> items;
    for (int k = kFirstWriteUpItem; k <= kLastWriteUpItem; ++k) {
        // Items the block does not show are left out here, so a caller may demand a positive
        // height from every entry it gets.
        if (!w.IsItemShown(column, d, s, t, k, printMode)) continue;
        // The writer keeps w and column by reference and the indices by value, so the list must
        // not outlive the write-ups object or the opened document.
        items.push_back({"item " + std::to_string(k),
                         [&w, &column, d, s, t, k, printMode](graphics::DrawingSurface* x, graphics::Point& p) {
                             return w.PrintItem(x, p, column, d, s, t, k, printMode);
                         },
                         k != 10});
    }
    return items;
}

// The items each edition shows in print mode 2 for a block computed by formula, not isolated, with
// flexural failure and without the residual check: the chapter's item table.
TEST(Level2FixtureWriteUps, TheItemsOfABlockFollowTheEditionAndThePrintMode) {
    report_test::ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    ColumnLevel2WriteUps w{bench.context};
    CPierColumnInfo& column = bench.document.GetModel().GetColumnInfo();
    // A reference into the model's own record: the assignments below change what IsItemShown
    // reads, and they add up from one check to the next.
    CColumnLevel2Result& r = *column.GetLevel2Result(0, 0, 0);
    r.m_nFailureMode = 0;
    r.m_bResidualChecked = 0;
    r.m_dMuR = 2.0;
    column.m_eqBasic.m_nKhcInputAxis = 0;
    column.m_eqBasic.m_bIsolation = 0;
    const auto shown = [&](int mode) {
        std::vector<int> ks;
        // Asks from 0 to 40, wider than the items themselves (PrintItem refuses 7 and 36 below),
        // so a number wrongly shown outside the range would spoil the comparison too.
        for (int k = 0; k <= 40; ++k)
            if (w.IsItemShown(column, 0, 0, 0, k, mode)) ks.push_back(k);
        return ks;
    };
    using V = std::vector<int>;
    // The edition is a global, switched between the checks while the same fixture stays open.
    g_CodeEdition = 4;
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments. Against this list, print mode 1 drops items 11, 12, 14 and 28.
    EXPECT_EQ(shown(2), (V{8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 25, 26, 27, 28, 30}));
    EXPECT_EQ(shown(1), (V{8, 9, 10, 13, 15, 16, 20, 21, 25, 26, 27, 30}));
    g_CodeEdition = 3;
    // The residual check is switched on in both places, the result record and the column's basic
    // data. Together with edition 3 this brings items 24 and 31 to 35, and item 21 goes.
    r.m_bResidualChecked = 1;
    column.m_eqBasic.m_bResidualCheck = 1;
    EXPECT_EQ(shown(1), (V{8, 9, 10, 13, 15, 16, 20, 24, 25, 26, 27, 30, 31, 32, 33, 34, 35}));
    // Two inputs change at once: items 22 and 23 take the place of 24, and 35 disappears while 31
    // to 34 stay.
    r.m_dMuR = 1.0;
    column.m_eqBasic.m_bIsolation = 1;
    EXPECT_EQ(shown(1), (V{8, 9, 10, 13, 15, 16, 20, 22, 23, 25, 26, 27, 30, 31, 32, 33, 34}));
    // Both residual flags are still 1 here, yet edition 2 shows none of the items 31 to 35. Items
    // 8 and 9 go as well, and 17 to 19 and 29 appear.
    g_CodeEdition = 2;
    column.m_eqBasic.m_bIsolation = 0;
    EXPECT_EQ(shown(2), (V{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24, 25, 26, 27, 28, 29, 30}));
    column.m_eqBasic.m_nKhcInputAxis = 3;  // 0.4·cZ: no period and no equivalent coefficient items
    r.m_nFailureMode = 2;
    EXPECT_EQ(shown(1), (V{10, 13, 15, 16, 20, 25, 26, 27, 30}));
    graphics::Point p = bench.Start();
    // Bad indices answer -1 even when only measuring (null surface): items just below and just
    // above the range, then a direction other than 0 or 1.
    EXPECT_EQ(w.PrintItem(nullptr, p, column, 0, 0, 0, 7, 2), -1);
    EXPECT_EQ(w.PrintItem(nullptr, p, column, 0, 0, 0, 36, 2), -1);
    EXPECT_EQ(w.PrintItem(nullptr, p, column, 2, 0, 0, 10, 2), -1);
}

TEST(Level2FixtureWriteUps, EveryItemOfEveryBlockKeepsTheWriterContractInBothPrintModes) {
    for (Fixture fixture : report_fixtures::kAllFixtures) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        report_test::ReportBench bench;
        bench.Open(fixture);
        ColumnLevel2WriteUps w{bench.context};
        CPierColumnInfo& column = bench.document.GetModel().GetColumnInfo();
        // Counts the blocks really checked. Absent results are skipped, so without the check at
        // the end a fixture with no results would pass untested.
        int blocks = 0;
        for (int d = 0; d < 2; ++d)
            for (int s = 0; s < 2; ++s)
                for (int t = 0; t < 2; ++t) {
                    const CColumnLevel2Result* r = column.GetLevel2Result(d, s, t);
                    if (r == nullptr || r->m_bPresent == 0) continue;
                    ++blocks;
                    for (int mode = 1; mode <= 2; ++mode)
                        for (const Item& item : BlockItems(w, column, d, s, t, mode)) {
                            // The contract differs by item: the point must move down by the
                            // returned height, or not move at all.
                            const auto move = item.movesY ? report_test::YMove::ByHeight() : report_test::YMove::NotAtAll();
                            EXPECT_GT(report_test::ExpectWriterContract(bench, item.writer, move,
                                                                        item.name + " mode " + std::to_string(mode)),
                                      0);
                        }
                }
        EXPECT_GT(blocks, 0);
    }
}

// The first number in a text, or NaN.
double NumberIn(const std::string& text) {
    // Reading starts at the first digit and stops where the number ends: "1.5 m" gives 1.5, and a
    // minus sign in front is not read. A text without digits gives NaN, which fails every
    // EXPECT_NEAR.
    const std::size_t at = text.find_first_of("0123456789");
    return at == std::string::npos ? std::nan("") : std::atof(text.c_str() + at);
}

// The fixture's first result block (bridge axis, side 0, type I) with writers that tell a dump.
struct FirstBlock {
    // The writers keep the address of dump, and the references below point into bench, so the
    // object is used where it was built and not copied.
    explicit FirstBlock(Fixture fixture) : opened(Open(bench, fixture)) { w.SetObserver(&dump); p = bench.Start(); }
    static bool Open(report_test::ReportBench& bench, Fixture fixture) {
        bench.Open(fixture);
        return true;
    }
    report_test::ReportBench bench;
    // Exists for its initializer. Members are initialized in the order they are declared, so the
    // fixture is opened after bench is built and before column, r and dir are bound into its
    // model. Moving it below them would bind them to a document not yet opened.
    bool opened;
    report_test::TableDump dump;
    ColumnLevel2WriteUps w{bench.context};
    CPierColumnInfo& column = bench.document.GetModel().GetColumnInfo();
    const CColumnLevel2Result& r = *column.GetLevel2Result(0, 0, 0);
    const CColumnEqDirectionInfo& dir = *column.GetLevel2Direction(0);
    graphics::Point p;
};

TEST(Level2FixtureWriteUps, PrintedValuesAgreeWithTheFormulasWorkedByHand) {
    {
        // direct_si_ed4, H14, the column 2.0 m deep along the bridge axis, its 38 bars all taken (the
        // side faces' too): Lp = 0.2·9.8 − 0.1·2.0 = 1.760 → 0.5·D = 1.000; δu = 0.03371 +
        // (0.0131845 − 0.0014243)·1.000·(9.800 − 1.000/2) = 0.03371 + 0.0117602·9.3 = 0.14308 m;
        // μa = 1 + (143.08 − 33.71)/(2.4·(33.71 − 0.56)) = 1 + 109.37/79.56 = 2.3747 from the printed
        // terms; cS = 1/√(2·2.37486 − 1) = 1/√3.74972 = 0.516, khc = cS·cZ·khc0 = 0.516·1.00·0.70 = 0.36.
        FirstBlock b(Fixture::DirectSi4);
        // The names follow the order in which FirstBlock declares its members, and a change there
        // must be repeated here. The reference makes them stand for b's own members.
        auto& [bench, opened, dump, w, column, r, dir, p] = b;
        ASSERT_GT(w.PrintUltimateDisplacement(&bench.surface, p, dir, r, 0, 1), 0);
        ASSERT_EQ(dump.Tables().size(), 4u);
        EXPECT_EQ(dump.Tables()[0].Text(0, 4), "1.760");
        EXPECT_EQ(dump.Tables()[0].Text(0, 5), "m → 1.000 m (採用値)");
        EXPECT_NEAR(NumberIn(dump.Tables()[3].Text(0, 2)), 0.14308, 0.00002);
        // Emptied before each writer, so that an index or back() finds the tables of the writer
        // just called.
        dump.Clear();
        ASSERT_GT(w.PrintAllowableDuctility(&bench.surface, p, r, false, 1), 0);
        // The hand value comes from rounded terms: 2.3747 against the unrounded 2.37486 is 0.00016
        // apart, well inside 0.002.
        EXPECT_NEAR(NumberIn(dump.Tables().back().Text(0, 5)), 2.3747, 0.002);
        dump.Clear();
        ASSERT_GT(w.PrintStructureFactor(&bench.surface, p, column, dir, r), 0);
        EXPECT_EQ(dump.Tables()[0].Text(0, 4), "0.516");
        EXPECT_EQ(dump.Tables()[1].Text(0, 4), "0.36");
    }
    {
        // direct_gravity_ed2, before H8: Ky = Py/δy = 143.87/0.02037 = 7062.8 tf/m (7061.371 from the
        // unrounded terms), WT = 500.00 + 0.3·188.65 = 556.60 tf, δ = WT/Ky = 556.60/7061.371 = 0.07882 m,
        // TEQ = 2.01·√0.07882 = 2.01·0.28075 = 0.5643 s, khc = cZ·cI·cR·khc0 = 0.70.
        FirstBlock b(Fixture::DirectGravity2);
        auto& [bench, opened, dump, w, column, r, dir, p] = b;
        ASSERT_GT(w.PrintEquivalentPeriodValues(&bench.surface, p, dir, r, dir.m_dT[0], 0), 0);
        ASSERT_EQ(dump.Tables().size(), 4u);
        // The tolerance covers the rounding of the printed terms: 7062.8 and 7061.371 differ by
        // about 1.4.
        EXPECT_NEAR(NumberIn(dump.Tables()[0].Text(0, 4)), 7062.8, 2.0);
        EXPECT_EQ(dump.Tables()[1].Text(0, 4), "556.60");
        EXPECT_NEAR(NumberIn(dump.Tables()[2].Text(0, 4)), 0.07882, 0.00002);
        EXPECT_EQ(dump.Tables()[3].Text(0, 4), "0.5643");
        dump.Clear();
        ASSERT_GT(w.PrintDesignSeismicCoefficient(&bench.surface, p, 0, column, r, 1), 0);
        EXPECT_EQ(dump.Tables().back().Text(0, 4), "0.70");
    }
}

TEST(Level2FixtureWriteUps, EveryFormulaFigureReadsAndFitsTheBoxItIsDrawnIn) {
    // Each figure with the width and height of its box. The comparison below uses only their
    // ratio.
    const struct {
        const char* name;
        double width;
        double height;
    } figures[] = {
        {"ExpLevel2Lp", 80, 12},     {"ExpLevel2Lp2", 80, 12},      {"ExpLevel2MyuA1", 60, 11},
        {"ExpLevel2MyuA2", 60, 11},  {"ExpLevel2MyuA1H2", 60, 11},  {"ExpLevel2MyuA2H2", 60, 11},
        {"ExpLevel2TEQ1", 100, 35},  {"ExpLevel2TEQ2", 100, 35},    {"ExpLevel2Khc1", 60, 17},
        {"ExpLevel2Khc2", 60, 17},   {"ExpLevel2KhcH8A", 60, 11},   {"ExpLevel2Khc3", 60, 11},
        {"ExpLevel2KhcH8B", 60, 17}, {"ExpLevel2KhcH8C", 60, 12},   {"ExpLevel2JudgeH14", 100, 11},
        {"ExpLevel2JudgeH8A", 100, 11}, {"ExpLevel2JudgeH8B", 100, 11}, {"ExpLevel2W1", 100, 11},
        {"ExpLevel2W2", 100, 11},    {"ExpLevel2WEP", 100, 11},     {"ExpLevel2Pa1", 80, 12},
        {"ExpLevel2Pa2", 80, 12},    {"ExpLevel2Pa3", 80, 12},      {"ExpLevel2Pa4", 80, 12},
        {"ExpLevel2JudgeDeltaR", 100, 11}, {"ExpLevel2DeltaRH8", 80, 6}, {"ExpLevel2DeltaRH14", 80, 6},
        {"ExpLevel2MyuRH8", 100, 14}, {"ExpLevel2MyuRH14", 100, 14},
    };
    // Declared before the object that installs it, so it is destroyed after it.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    for (const auto& f : figures) {
        SCOPED_TRACE(f.name);
        graphics::CMetafileFigure figure;
        ASSERT_EQ(figure.Load(ProgramDataFolder() / "figures" / (std::string(f.name) + ".wmf")), 1);
        const graphics::Rect box = figure.GetBoundingBox();
        // Held as doubles so that the ratio is not cut to a whole number.
        const double width = box.right - box.left, height = box.bottom - box.top;
        // Guards the division. For a box of 80 by 12 the ratio is 6.667 and two percent is 0.133,
        // so a figure between about 6.53 and 6.80 passes.
        ASSERT_GT(height, 0.0);
        // The report fills the box's height: the figure's width then is the box's width.
        EXPECT_NEAR(width / height, f.width / f.height, 0.02 * f.width / f.height);
        graphics::RecordingSurface surface;
        // Ten surface units to each unit of the box: 80 by 12 is played into 800 by 120.
        figure.Play(surface, {0, 0, static_cast<int>(f.width * 10), static_cast<int>(f.height * 10)});
        EXPECT_FALSE(surface.DrawingCalls().empty());
    }
}

TEST(Level2FixtureWriteUps, TheWriteUpsOfABlockOnPdfPages) {
    // When ZW_SHOTS is set, the PDFs go to the folder it names, otherwise to a folder under the
    // test's temporary directory.
    const char* shots = std::getenv("ZW_SHOTS");
    const std::filesystem::path folder =
        shots != nullptr ? std::filesystem::path(shots) : std::filesystem::path(testing::TempDir()) / "zw_level2_writeups";
    std::filesystem::create_directories(folder);
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::DirectGravity2}) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        report_test::ReportBench bench;
        ASSERT_TRUE(report_fixtures::Open(fixture, bench.document));
        ColumnLevel2WriteUps w{bench.context};
        CPierColumnInfo& column = bench.document.GetModel().GetColumnInfo();
        // The fixture's name is part of the file name, so the second PDF does not overwrite the
        // first.
        const std::filesystem::path path =
            folder / ("level2_writeups_" + std::string(report_fixtures::FixtureName(fixture)) + ".pdf");
        std::string failure;
        const int pages = report_test::WalkOntoPdf(
            bench, path,
            [&](report_test::SectionWalk& walk) {
                for (const Item& item : BlockItems(w, column, 0, 0, 0, 2)) {
                    EXPECT_TRUE(walk.Place(item.name, [&](graphics::DrawingSurface* s, int y, bool) {
                        // Fits a writer that takes a point to a walk that hands out a y. The point
                        // is made anew on each call, so whatever the writer does to it is dropped
                        // and the walk gets only the returned height. Item 10, which leaves y
                        // alone, therefore needs no special case.
                        graphics::Point p{bench.Mm(8.0), y};
                        return item.writer(s, p);
                    })) << walk.Failure();
                }
            },
            failure);
        // More than one page means that the walk broke the block across pages at least once.
        EXPECT_GT(pages, 1) << failure;
    }
}

}  // namespace level2_fixture_writeups_test
