// The report of the pile pier grown to regular grids of piles, 2.5 m apart each way: every pile row
// and every pile stands in the tables, so that the input chapter (a row of the layout table per pile
// row) and the footing's level-1 chapter (the reactions of every pile beyond a section, per pile)
// grow with every row added, in either direction. A limit on the rows or piles a table takes would
// leave a chapter at the pages of the smaller grid.

#include "common/graphics/surface/recording_surface.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kInputChapter = 0;
constexpr int kFootingLevel1Chapter = 6;
constexpr double kSpacing = 2.5;

// Every reaction of a case becomes the case's first, on the rows of the grown layout.
void GrowReactions(CPileReactRoot* reactions, const pier::CTarvoPileArrangement& piles, int direction) {
    if (reactions == nullptr) return;
    CPileReactInfo first;
    ASSERT_NE(reactions->GetReact(0, 0, first), 0);
    reactions->MatchArrangement(&piles, direction);
    for (int row = 0; row < reactions->GetRowCount(); ++row)
        for (int index = 0; index < reactions->GetReactCount(row); ++index) reactions->SetReact(row, index, first);
}

// The pile fixture on `along` rows along the bridge axis and `across` rows across it, every pile there.
void GrowGrid(pier::CVelquinDoc& doc, int along, int across) {
    pier::CTarvoPCalc& model = doc.GetModel();
    pier::CTarvoPileArrangement& piles = model.GetPileArrangement();
    const int rows[2] = {along, across};
    for (int axis = 0; axis < 2; ++axis) {
        piles.SetRowCount(axis, rows[axis]);
        for (int row = 0; row < rows[axis]; ++row)
            piles.SetRowPosition(axis, row, kSpacing * (row - 0.5 * (rows[axis] - 1)));
    }
    piles.SetAllPresent();
    ASSERT_EQ(piles.CountPiles(), along * across);
    for (int direction = 0; direction < 2; ++direction) {
        for (int j = 0; j < model.GetSafetyResultCount(direction); ++j)
            if (CTarvoSafetyBase* result = model.GetSafetyResult(direction, j))
                GrowReactions(result->GetPileReactRoot(), piles, direction);
        for (std::ptrdiff_t c = 0; CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(direction, c); ++c)
            GrowReactions(eqCase->GetPileReactRoot(), piles, direction);
    }
}

// Pages of one chapter in detail as a print run counts them.
int ChapterPages(int along, int across, int chapter) {
    pier::CVelquinDoc doc;
    EXPECT_TRUE(report_fixtures::Open(report_fixtures::Fixture::PileSi4, doc));
    GrowGrid(doc, along, across);
    PrintOrder& order = doc.GetModel().GetPrintOrder();
    order = PrintOrder();
    order.Select(chapter);
    order.GetRecord(chapter)->m_bDetail = 1;
    pier::PierReportDriver driver(doc);
    driver.SetDocumentNames({"/home/sekkei/pile_si_ed4.zwd", "pile_si_ed4.zwd", "P1橋脚"});
    graphics::RecordingSurface surface(graphics::MapMode::Text, 600);
    report::PrintJob job;
    if (!driver.BeginPrinting(surface, report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0), job)) return 0;
    return driver.PageCount();
}

TEST(PileGridReport, EveryRowAddedInEitherDirectionAddsPages) {
    test_support::GlobalsScope globals;
    for (const int chapter : {kInputChapter, kFootingLevel1Chapter}) {
        const std::string name = chapter == kInputChapter ? "the input chapter" : "the footing's level-1 chapter";
        const int square = ChapterPages(10, 10, chapter);
        const int longer = ChapterPages(20, 10, chapter);
        const int wider = ChapterPages(10, 20, chapter);
        ASSERT_GT(square, 0) << name;
        EXPECT_GT(longer, square) << name << ": 20 x 10 piles print no more than 10 x 10 (rows along the axis cut off)";
        EXPECT_GT(wider, square) << name << ": 10 x 20 piles print no more than 10 x 10 (rows across the axis cut off)";
    }
}

}  // namespace
