// The report driver's long runs, on the fixture documents with the tests' chapters in the chapter
// table: the watcher hears every page laid out with its chapter and stops the run at will (the
// progress window's "中止"), a stopped run keeps nothing and says nothing; the result pane lays out
// only the item it shows and keeps it until the document changes.

#include "pier/report/driver/test_chapter.h"

#include "common/graphics/surface/recording_surface.h"
#include "common/model/text/name_tables.h"
#include "common/report/order/print_order.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace report_run_watch_test {
namespace {

using graphics::RecordingSurface;
using report_fixtures::Fixture;

// Keeps every progress it hears; stops the run once it has heard `stopAfter` pages (0: never).
class ListeningWatcher : public report::ReportRunWatcher {
public:
    explicit ListeningWatcher(int stopAfter = 0) : stopAfter_(stopAfter) {}
    void PageLaidOut(const report::ReportRunProgress& progress) override {
        heard.push_back(progress);
        // The page is recorded before the throw, so the stopping page counts too: with stopAfter
        // 3, the third call leaves three entries in heard and ends the run.
        if (stopAfter_ > 0 && static_cast<int>(heard.size()) >= stopAfter_) throw report::ReportRunStopped{};
    }
    std::vector<report::ReportRunProgress> heard;

private:
    int stopAfter_;
};

// The tests' chapter, counting how often each chapter index is laid out.
std::map<int, int>& Paginations() {
    // One map for the whole process, shared by every counting chapter, so SetUp must clear it or
    // counts would carry over from one test to the next.
    static std::map<int, int> counts;
    return counts;
}

class CountingChapter : public report_test::TestChapter {
public:
    using TestChapter::TestChapter;
    bool Paginate(graphics::DrawingSurface* surface) override {
        // Counted before delegating, so a pagination that fails or is cut short by the watcher's
        // exception still counts. Drawing through PrintPage does not.
        ++Paginations()[ChapterIndex()];
        return TestChapter::Paginate(surface);
    }
};

class ScopedCountingChapter {
public:
    // Captures by value because the factory is called after this constructor has returned. The
    // trailing false is the chapter's `fails` flag.
    ScopedCountingChapter(int chapter, int sections, int lines)
        : scope_(chapter, [=](pier::PierReportContext& context) {
              return std::make_unique<CountingChapter>(context, chapter, sections, lines, false);
          }) {}

private:
    pier::ScopedChapterFactory scope_;
};

class ReportRunWatch : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(report_fixtures::Open(Fixture::DirectSi4, document));
        driver.SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
        Paginations().clear();
    }
    // Starts from a default order, so a second call replaces the earlier selection instead of
    // adding to it.
    void PrintChapters(std::initializer_list<int> chapters) {
        PrintOrder& order = document.GetModel().GetPrintOrder();
        order = PrintOrder();
        for (const int chapter : chapters) order.Select(chapter);
    }
    bool Paginate() {
        // A fresh job for each run, so that continuePrinting left by an earlier run cannot reach
        // the next one.
        job = {};
        return driver.BeginPrinting(surface, device, job);
    }
    // Shows one item in result-pane mode, then returns to normal output so that a print run in the
    // same test is not taken for a pane layout.
    bool LayOutItem(int item, pier::DisplayItemPages& pages) {
        document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
        driver.SetCurrentResultItem(item);
        const bool laidOut = driver.LayoutDisplayItem(surface, paper, pages);
        document.SetOutputMode(pier::CVelquinDoc::kOutputNormal);
        return laidOut;
    }
    // Leaves exactly the listed items available; the numbers index the document's display items
    // directly.
    void MarkAvailable(std::initializer_list<int> items) {
        for (auto& item : document.DisplayItems()) item.m_nAvailable = 0;
        for (const int item : items) document.DisplayItems()[static_cast<std::size_t>(item)].m_nAvailable = 1;
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The message service is installed before the document and driver exist and outlives
    // both, and the driver holds on to a document declared before it.
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    RecordingSurface surface{graphics::MapMode::Text, 600};
    pier::CVelquinDoc document;
    pier::PierReportDriver driver{document};
    report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PanePaper paper;
    report::PrintJob job;
};

TEST_F(ReportRunWatch, TheWatcherHearsEveryPageWithItsChapter) {
    const ScopedCountingChapter input(0, 2, 150);
    const ScopedCountingChapter forces(2, 1, 150);
    PrintChapters({0, 2});
    ListeningWatcher watcher;
    driver.Run().SetWatcher(&watcher);
    ASSERT_TRUE(Paginate());
    ASSERT_GT(driver.PageCount(), 6) << "both chapters run over pages";
    // Every page record but the cover's (added before the chapters) is heard, in order.
    ASSERT_EQ(static_cast<int>(watcher.heard.size()), driver.PageCount() - 1);
    // The cover is page 1, so the first page heard (n = 0) reports 2 pages, the next 3, and so on.
    for (std::size_t n = 0; n < watcher.heard.size(); ++n)
        EXPECT_EQ(watcher.heard[n].pages, static_cast<int>(n) + 2) << "the pages so far when page " << n + 2 << " opened";
    EXPECT_EQ(watcher.heard.front().chapterName, GetChapterName(0, 0));
    EXPECT_EQ(watcher.heard.back().chapterName, "目次") << "the contents page comes last";
    bool forcesHeard = false;
    for (const auto& progress : watcher.heard) forcesHeard = forcesHeard || progress.chapterName == GetChapterName(2, 0);
    EXPECT_TRUE(forcesHeard) << "each chapter's pages are told with its name";
    EXPECT_FALSE(driver.Run().WasStopped());
}

TEST_F(ReportRunWatch, AStoppedPrintRunKeepsNoPageAndSaysNothing) {
    const ScopedCountingChapter input(0, 2, 150);
    PrintChapters({0});
    // Stops at the third page heard, which is the fourth page record since the cover is not heard.
    ListeningWatcher stopping(3);
    driver.Run().SetWatcher(&stopping);
    EXPECT_FALSE(Paginate()) << "the run ends where the watcher stopped it";
    EXPECT_TRUE(driver.Run().WasStopped());
    EXPECT_FALSE(job.continuePrinting);
    EXPECT_EQ(driver.PageCount(), 0);
    EXPECT_EQ(driver.Context().Pages().GetPageCount(), 0) << "no record of the stopped run stays";
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.Shown().empty()) << "a run the engineer stopped is not refused: " << messages.Shown().front().text;

    // The driver runs again as before.
    ListeningWatcher listening;
    // The stopping watcher must be replaced: it already holds three pages, so it would throw again
    // at the first page of the new run.
    driver.Run().SetWatcher(&listening);
    ASSERT_TRUE(Paginate());
    EXPECT_FALSE(driver.Run().WasStopped());
    EXPECT_GT(driver.PageCount(), 3);
}

TEST_F(ReportRunWatch, TheResultPaneLaysOutOnlyTheItemItShows) {
    // Items 11 and 12 are parts of chapter 2, item 18 of chapter 3.
    const ScopedCountingChapter forces(2, 3, 20);
    const ScopedCountingChapter beam(3, 2, 20);
    // All three are available at once, so the counts below show that the layout follows the shown
    // item and not availability.
    MarkAvailable({11, 12, 18});
    pier::DisplayItemPages pages;
    ASSERT_TRUE(LayOutItem(11, pages));
    EXPECT_EQ(pages.hasPages, 1);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Paginations()), (std::map<int, int>{{2, 1}})) << "item 11 alone: its chapter once, no other";

    ASSERT_TRUE(LayOutItem(18, pages));
    EXPECT_EQ(pages.hasPages, 1);
    EXPECT_EQ((Paginations()), (std::map<int, int>{{2, 1}, {3, 1}})) << "item 18 adds its own chapter";

    ASSERT_TRUE(LayOutItem(11, pages));
    EXPECT_EQ((Paginations()), (std::map<int, int>{{2, 1}, {3, 1}})) << "item 11 shown again is kept";

    // A change of the document (the data title: no result) lays the items out again as they show.
    document.GetHeader().SetText("P1橋脚");
    // Item 12 is the second part of chapter 2, so Walk gives it section 2. Chapter 2 goes from 1
    // to 2, while chapter 3 stays at 1 because item 18 is not shown again.
    ASSERT_TRUE(LayOutItem(12, pages));
    EXPECT_EQ(pages.hasPages, 1);
    EXPECT_EQ((Paginations()), (std::map<int, int>{{2, 2}, {3, 1}}));
    ASSERT_TRUE(LayOutItem(11, pages));
    EXPECT_EQ((Paginations()), (std::map<int, int>{{2, 3}, {3, 1}})) << "item 11 was laid out for the old document";
}

TEST_F(ReportRunWatch, AStoppedItemShowsNoPagesAndIsLaidOutWhenShownNext) {
    // Item 11 is the chapter's first part, so only section 1 is laid out: a heading and 200 lines
    // without the chapter title, enough to reach the second page where the watcher stops.
    const ScopedCountingChapter forces(2, 3, 200);
    MarkAvailable({11});
    ListeningWatcher stopping(2);
    driver.Run().SetWatcher(&stopping);
    pier::DisplayItemPages pages;
    EXPECT_FALSE(LayOutItem(11, pages));
    EXPECT_TRUE(driver.Run().WasStopped());
    EXPECT_EQ(pages.hasPages, 0);
    EXPECT_EQ(driver.Context().Pages().GetPageCount(), 0) << "the stopped item keeps no page";

    // Without a watcher the run goes to its end. The old one already holds two pages and would
    // throw at the next.
    driver.Run().SetWatcher(nullptr);
    // Nothing in the document has changed since the stop, so pages here prove that the stopped
    // layout was not kept as the item's result.
    ASSERT_TRUE(LayOutItem(11, pages));
    EXPECT_FALSE(driver.Run().WasStopped());
    EXPECT_EQ(pages.hasPages, 1);
    EXPECT_GT(pages.pageCount, 2);
    EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
}  // namespace report_run_watch_test
