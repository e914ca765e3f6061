// The abutment report's tables and its context over the abutment document: chapter names and the
// result items' chapters, the detail switch by output mode, the walk of a print order read from a
// file, and a chapter over the abutment's context cutting pages alike in both passes.
//
// Page geometry as in abutment_page_format_test.cpp: A4 at 600 dpi with 5 mm edges and 30 mm
// margins, page box (590, 590)-(4133, 6188), a body 5598 units high; 2 mm = trunc(2 × 23.622) = 47.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/report/chapter/step_chapter.h"
#include "common/report/chapter/step_walk.h"
#include "common/model/globals.h"
#include "platform/core/message_service.h"
#include "platform/core/program_folder.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace abutment_report_test {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

TEST(AbutmentReportTables, ChapterNamesLongAndShortAndNothingOutsideTheTen) {
    struct Case {
        int chapter;
        const char* longName;
        const char* shortName;
    };
    // The last three rows lie just outside both ends of 0 to 9. EXPECT_STREQ tells a null pointer
    // from "", so the lookup has to return an empty string there and not null.
    const Case cases[] = {
        {0, "入力データ", "入力ﾃﾞｰﾀ"},
        {2, "底版中心作用力", "底版中心作用力"},
        {5, "フーチングの設計(レベル１地震動)", "ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ1地震)"},
        {6, "フーチングの設計(レベル２地震動)", "ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ2地震)"},
        {9, "概算工費", "概算工費"},
        {-1, "", ""},
        {10, "", ""},
        {11, "", ""},
    };
    for (const Case& c : cases) {
        // The second argument picks the form of the name: 1 gives the full-width long name, 0 the
        // short one. Chapters 2 and 9 read the same in both.
        EXPECT_STREQ(abutment::GetReportChapterName(c.chapter, 1), c.longName) << c.chapter;
        EXPECT_STREQ(abutment::GetReportChapterName(c.chapter, 0), c.shortName) << c.chapter;
    }
}

TEST(AbutmentReportTables, EveryResultItemBelongsToTheChapterThatLaysItOut) {
    // Items are filed in ascending order, so the vectors below can be compared as they stand, with
    // no sorting.
    std::map<int, std::vector<int>> items;
    for (int item = 0; item < abutment::kResultItemCount; ++item)
        items[abutment::GetResultItemChapter(item)].push_back(item);
    // Builds a chapter's expected items: the item that has the chapter's own number, then its run
    // of sub-items. range({2}, 10, 19) gives 2, 10, 11 ... 19, eleven items in all.
    const auto range = [](std::vector<int> head, int first, int last) {
        for (int k = first; k <= last; ++k) head.push_back(k);
        return head;
    };
    EXPECT_EQ(items[0], (std::vector<int>{0}));
    EXPECT_EQ(items[1], (std::vector<int>{1}));
    EXPECT_EQ(items[2], range({2}, 10, 19));
    EXPECT_EQ(items[3], range({3}, 20, 23));
    EXPECT_EQ(items[4], range({4}, 24, 27));
    EXPECT_EQ(items[5], range({5}, 28, 38));
    EXPECT_EQ(items[6], range({6}, 39, 45));
    EXPECT_EQ(items[7], range({7}, 46, 49));
    EXPECT_EQ(items[8], (std::vector<int>{8}));
    EXPECT_EQ(items[9], (std::vector<int>{9}));
    // Reading items[0] to items[9] above has already created those ten keys, so this check is
    // about strays: an item mapped to -1, or to a chapter past 9, would make the size 11.
    EXPECT_EQ(items.size(), 10u);
    // The ten lists above hold 50 items, 0 to 49, so -1 and 50 are the nearest numbers outside and
    // must give -1 rather than a chapter.
    EXPECT_EQ(abutment::GetResultItemChapter(-1), -1);
    EXPECT_EQ(abutment::GetResultItemChapter(50), -1);
}

// A chapter of units of given heights, recording where each unit is measured and drawn.
class UnitsChapter : public report::ChapterWriter {
public:
    // With the default empty figure the units are bare lines; with a file name each unit also
    // places that figure below its line.
    UnitsChapter(report::ReportContext& context, int chapter, std::vector<int> heights, std::string figure = {})
        : report::ChapterWriter(context, chapter), heights_(std::move(heights)), figure_(std::move(figure)) {}
    std::string ChapterTitle() const override { return abutment::GetReportChapterName(ChapterIndex(), 1); }

    // The measuring pass. It ignores the surface it is given and walks all units from 0, so the
    // page cuts depend on the heights alone. A contents entry is added only for the result pane,
    // with -1 in the number levels it does not use, and it goes in before the walk, when the
    // chapter's page count is not yet known. EndChapter is reached only if the walk did not fail.
    bool Paginate(graphics::DrawingSurface*) override {
        const ChapterStart chapter = BeginChapter();
        if (Context().InResultPane())
            Pages().AddContents(MakeContents(0, {chapter.record.m_nChapterNumber, -1, -1, -1}, ChapterTitle(),
                                             chapter.firstPage));
        report::PageFlow flow = report::PageFlow::Paginate(Page(), Pages(), chapter.record);
        if (!Walk(flow, 0, measured)) return false;
        return EndChapter(chapter);
    }
    // Prints one page by resuming the same walk at the unit its record starts with. With three
    // units of 2000 the second page's record starts at unit 2, so units 0 and 1 are not visited
    // again.
    bool PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) override {
        report::PageFlow flow = report::PageFlow::Print(Page(), surface);
        return Walk(flow, record.m_nStartSection, drawn);
    }

    // Walk tells the two passes apart by the address of the list it is handed, so callers must
    // pass one of these members itself and not a copy. Otherwise the measured positions would not
    // be recorded.
    std::vector<std::pair<int, int>> measured, drawn;  // unit, y

private:
    // One loop serves measuring and printing, so the two passes cannot disagree on heights or
    // order. It returns false only on an error; a full page while printing is a normal end and
    // returns true.
    bool Walk(report::PageFlow& flow, int from, std::vector<std::pair<int, int>>& out) {
        for (int unit = from; unit < static_cast<int>(heights_.size()); ++unit) {
            report::UnitStart start;
            start.section = unit;
            const int height = heights_[static_cast<std::size_t>(unit)];
            // Called without a surface when measuring, so the line and its record are skipped
            // there, but the figure is still placed in both passes. The callback gives back the
            // unit's height, or -1 when the figure could not be placed. The figure box starts 10
            // units below the line and ends at the unit's lower edge.
            const auto placed = flow.Place(start, [&](graphics::DrawingSurface* s, int y, bool) {
                if (s != nullptr) {
                    s->DrawLine({0, y}, {100, y});
                    out.push_back({unit, y});
                }
                // A unit with a figure: the box below its line, as the figure-drawing sections place theirs.
                if (!figure_.empty() && !Page().PlaceFigureFile(s, {0, y + 10, 500, y + height}, figure_)) return -1;
                return height;
            });
            // The measure pass has no surface: where the unit went is where the flow stood before it.
            if (placed == report::Placement::Placed && &out == &measured) out.push_back({unit, flow.Y() - height});
            if (placed == report::Placement::Error) return false;
            if (placed == report::Placement::PageFull) return true;
        }
        return true;
    }
    std::vector<int> heights_;
    std::string figure_;
};

// A chapter of fixed steps on the shared step walk, as the abutment's input-data and
// design-conditions chapters are built; a step of height 0 does not print.
class StepUnitsChapter : public report::StepChapter {
public:
    // The step count is read from heights before the vector is moved: the base class is
    // initialized ahead of heights_, whatever the order in which the initializers are written.
    StepUnitsChapter(report::ReportContext& context, int chapter, std::vector<int> heights)
        : report::StepChapter(context, chapter, static_cast<int>(heights.size())), heights_(std::move(heights)) {}
    std::string ChapterTitle() const override { return abutment::GetReportChapterName(ChapterIndex(), 1); }
    bool IsStepPrinted(int step) const override { return heights_[static_cast<std::size_t>(step)] > 0; }

    std::vector<std::pair<int, int>> measured, drawn;  // step, y

protected:
    // Only printed steps advance the heading count, so a step of height 0 leaves no gap in the
    // numbering.
    void Enter(report::StepWalk& walk, int, bool printed) const override {
        if (printed) ++walk.heading;
    }
    // Places one step as a single unit; the step number is its start position and the -1 values
    // leave the finer levels unset. Place's result is handed back to the shared walk, and a
    // position is recorded as measured only if the step was really placed.
    bool WalkStep(report::StepWalk& walk, int step, int) override {
        const int height = heights_[static_cast<std::size_t>(step)];
        const bool going = walk.Place({step, -1, -1, -1, -1}, [&](graphics::DrawingSurface* s, int at, bool) {
            if (s != nullptr) {
                s->DrawLine({0, at}, {100, at});
                drawn.push_back({step, at});
            }
            return height;
        });
        // Measuring draws nothing: the unit stood where the flow was before it moved past it.
        if (going && walk.measuring) measured.push_back({step, walk.Flow().Y() - height});
        return going;
    }

private:
    std::vector<int> heights_;
};

// Holds a document and a report over it, and puts the global program number back afterwards. The
// order of the members matters: report refers to document, and installed refers to messages, so
// each must be declared after what it uses in order to be destroyed first.
class AbutmentReportRun : public testing::Test {
protected:
    AbutmentReportRun() : saved_(g_AbutmentProgram), surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    }
    ~AbutmentReportRun() override { g_AbutmentProgram = saved_; }
    // Brings the report to the state before a run: output mode, page metrics from the document's
    // print form, and empty page and contents lists. Changes to the print form belong before this
    // call, and a test may call it again for a second run. A failed ASSERT in here leaves only
    // this helper, not the test that called it.
    void Start(std::int32_t mode) {
        document.SetOutputMode(mode);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), nullptr));
        report.Context().Pages().SetPrintSetActive(mode != abutment::CTamsoloDoc::kOutputPreview);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
    }
    // Lists the chapter of each page in page order, so a chapter of three pages appears three
    // times. The const_cast is there only to reach Context() from a const method; the pages are
    // just read.
    std::vector<int> PageChapters() const {
        std::vector<int> chapters;
        const CPrintPageManageRoot& pages = const_cast<abutment::AbutmentReport&>(report).Context().Pages();
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            chapters.push_back(record.m_nChapterIndex);
        }
        return chapters;
    }

    std::int32_t saved_;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    RecordingSurface surface;
    abutment::CTamsoloDoc document;
    abutment::AbutmentReport report{document};
};

TEST_F(AbutmentReportRun, TheDetailSwitchIsThePrintOrdersFlagAndAlwaysOnInTheResultPane) {
    PrintOrder& order = document.GetModel().GetPrintOrder();
    // Only chapter 4's flag is changed. Chapters 3 and 8 show the defaults, 1 and 0, so the checks
    // cover a flag left on, one switched off and one that starts off.
    order.GetRecord(4)->m_bDetail = 0;
    abutment::AbutmentReportContext& context = report.Context();
    for (const std::int32_t mode : {abutment::CTamsoloDoc::kOutputNormal, abutment::CTamsoloDoc::kOutputPrinting}) {
        document.SetOutputMode(mode);
        EXPECT_EQ(context.OutputMode(), mode);
        EXPECT_FALSE(context.InResultPane());
        EXPECT_EQ(context.IsDetailedPrint(3), 1);
        EXPECT_EQ(context.IsDetailedPrint(4), 0);
        EXPECT_EQ(context.IsDetailedPrint(8), 0) << "数量計算 prints in summary";
    }
    document.SetOutputMode(abutment::CTamsoloDoc::kOutputPreview);
    EXPECT_TRUE(context.InResultPane());
    // Chapter 4 was switched off above and chapter 8 starts off, yet both report 1 here: the pane
    // does not consult the flags.
    for (int chapter : {4, 8, 9}) EXPECT_EQ(context.IsDetailedPrint(chapter), 1) << chapter;
}

TEST_F(AbutmentReportRun, ChaptersWithoutTheirWriterGiveNoPagesAndTheWalkFollowsTheCheckedOrder) {
    PrintOrder& order = document.GetModel().GetPrintOrder();
    // The order 6, 0, 7 is not ascending, so a chapter number taken from the index instead of the
    // place in the order would show up below.
    for (int chapter : {6, 0, 7}) order.Select(chapter);
    auto units = std::make_unique<UnitsChapter>(report.Context(), 0, std::vector<int>{1000});
    // The report takes ownership of the writer; the plain pointer is kept to read its records
    // later and is valid while the report holds that writer.
    UnitsChapter* input = units.get();
    report.SetChapter(0, std::move(units));
    // Every chapter has its writer now: chapter 6 stands in for one without, as the report builds it
    // for a chapter whose writer is not there.
    report.SetChapter(6, std::make_unique<abutment::PendingChapter>(report.Context(), 6));
    document.GetModel().GetPrintForm().m_nFirstChapterNumber = 5;
    Start(abutment::CTamsoloDoc::kOutputPrinting);
    ASSERT_TRUE(report.PaginatePrintOrder(&surface));
    // Chapter 6 has no writer; the stability chapter prints its design conditions (ground data,
    // embedment, allowables) even before any result.
    const std::vector<int> chapters = PageChapters();
    ASSERT_FALSE(chapters.empty());
    EXPECT_EQ(chapters.front(), 0);
    EXPECT_EQ(std::count(chapters.begin(), chapters.end(), 6), 0) << "no page for the chapter without writer";
    EXPECT_EQ(chapters.back(), 7);
    CPrintPageManageInfo record;
    report.Context().Pages().GetPage(0, record);
    // Chapter 6 gives no page but still uses up its number: it is first in the order and takes 5,
    // so chapter 0 gets 6 and chapter 7 gets 7.
    EXPECT_EQ(record.m_nChapterNumber, 6) << "second in the order: 5 + 1";
    report.Context().Pages().GetPage(static_cast<int>(chapters.size()) - 1, record);
    EXPECT_EQ(record.m_nChapterNumber, 7) << "third in the order: 5 + 2";
    EXPECT_EQ(input->measured.size(), 1u);
    EXPECT_EQ(report.Chapter(10), nullptr);
    EXPECT_EQ(report.Chapter(-1), nullptr);
    EXPECT_EQ(report.Chapter(9)->ChapterTitle(), "概算工費");
}

// The print order is a linked list of records, and links read from a file may be bad. The walk
// must then end by itself, keep the pages made so far and still report success.
TEST_F(AbutmentReportRun, AChainOutsideTheTenChaptersOrComingBackStopsTheWalk) {
    // Records set by hand as an older reader sets them: 2 → 0 → 2 (a circle), and 1 → 10.
    PrintOrder& order = document.GetModel().GetPrintOrder();
    std::vector<UnitsChapter*> chapters;
    for (int chapter : {0, 1, 2}) {
        auto units = std::make_unique<UnitsChapter>(report.Context(), chapter, std::vector<int>{100});
        chapters.push_back(units.get());
        report.SetChapter(chapter, std::move(units));
    }
    // The links are written straight into the records, since this chain comes back to its own
    // head. Chapter 2 is paginated, then 0, and the link back to 2 ends the walk.
    order.SetHead(2);
    order.GetRecord(2)->m_nNext = 0;
    order.GetRecord(0)->m_nNext = 2;
    Start(abutment::CTamsoloDoc::kOutputPrinting);
    ASSERT_TRUE(report.PaginatePrintOrder(&surface));
    EXPECT_EQ(PageChapters(), (std::vector<int>{2, 0}));

    // The circle between 2 and 0 is still in the records but cannot be reached from 1. Chapter 1
    // gets its page, and the link to 10 ends the walk.
    order.SetHead(1);
    order.GetRecord(1)->m_nNext = 10;
    Start(abutment::CTamsoloDoc::kOutputPrinting);
    ASSERT_TRUE(report.PaginatePrintOrder(&surface));
    EXPECT_EQ(PageChapters(), (std::vector<int>{1}));
}

// Runs the measuring pass without a surface, then prints from the page records alone, and compares
// the unit positions of the two.
TEST_F(AbutmentReportRun, BothPassesOfTheStepWalkCutTheSamePagesAndATallUnitStandsAloneClipped) {
    // Body 5598 high: units of 1000 at 47 and 1047; step 2 does not print; 6000 alone on page 2
    // (clipped); 500 on page 3.
    auto units = std::make_unique<StepUnitsChapter>(report.Context(), 3, std::vector<int>{1000, 1000, 0, 6000, 500});
    StepUnitsChapter* chapter = units.get();
    report.SetChapter(3, std::move(units));
    document.GetModel().GetPrintOrder().Select(3);
    Start(abutment::CTamsoloDoc::kOutputPrinting);
    ASSERT_TRUE(report.PaginatePrintOrder(nullptr));
    ASSERT_EQ(PageChapters(), (std::vector<int>{3, 3, 3}));
    // After two units the flow stands at 47 + 2 × 1000 = 2047, and 6000 more would pass 5598, so
    // step 3 opens page 2. Even there it is too tall, so it is cut off at the body and step 4
    // starts page 3 at 47.
    const std::vector<std::pair<int, int>> expected{{0, 47}, {1, 1047}, {3, 47}, {4, 47}};
    EXPECT_EQ(chapter->measured, expected);
    EXPECT_EQ(chapter->StepNumbers(3), (std::pair<int, int>{4, 1})) << "the third printed step's heading";
    // Step 2 has height 0 and is not printed, so it has no numbers, which is shown as -1 in both
    // places.
    EXPECT_EQ(chapter->StepNumbers(2), (std::pair<int, int>{-1, -1}));

    std::vector<int> clips;
    for (int n = 0; n < 3; ++n) {
        CPrintPageManageInfo record;
        report.Context().Pages().GetPage(n, record);
        // Cleared for each page so that the clip count belongs to that page alone; chapter->drawn,
        // in contrast, gathers over all three pages and is compared as a whole.
        surface.Clear();
        ASSERT_TRUE(chapter->PrintPage(surface, record));
        clips.push_back(static_cast<int>(surface.CallsOf(Kind::SetClipRect).size()));
    }
    EXPECT_EQ(chapter->drawn, expected) << "drawn where measured";
    EXPECT_EQ(clips, (std::vector<int>{0, 1, 0})) << "only the tall unit is clipped to the body";
}

TEST_F(AbutmentReportRun, AMissingFigureFileLeavesItsBoxAndBothPassesKeepTheirPages) {
    // A folder made for this test, with no figure files put in it, stands in as the program data
    // folder, so the lookup of the figure finds nothing.
    const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "zw_abutment_no_figures";
    std::filesystem::create_directories(empty);
    platform::OverrideProgramDataFolder(empty);
    auto units = std::make_unique<UnitsChapter>(report.Context(), 1, std::vector<int>{2000, 2000, 2000}, "FigSoil1.wmf");
    UnitsChapter* chapter = units.get();
    report.SetChapter(1, std::move(units));
    document.GetModel().GetPrintOrder().Select(1);
    Start(abutment::CTamsoloDoc::kOutputPrinting);
    ASSERT_TRUE(report.PaginatePrintOrder(nullptr));
    ASSERT_EQ(PageChapters(), (std::vector<int>{1, 1}));  // 47 + 2 × 2000 fits 5598, a third does not
    // The units draw their own line with DrawLine, so the polylines counted here are the frames of
    // the figure boxes: two on the first page and one on the second.
    int frames = 0;
    for (int n = 0; n < 2; ++n) {
        CPrintPageManageInfo record;
        report.Context().Pages().GetPage(n, record);
        surface.Clear();
        EXPECT_TRUE(chapter->PrintPage(surface, record)) << "the print goes on after page " << n + 1;
        frames += static_cast<int>(surface.CallsOf(Kind::DrawPolyline).size());
    }
    platform::OverrideProgramDataFolder({});
    EXPECT_EQ(chapter->drawn, chapter->measured);
    EXPECT_EQ(frames, 3) << "each unit's box framed";
    // The figure is placed for three units in each of two passes, yet the user is told of the
    // missing file once.
    ASSERT_EQ(messages.Shown().size(), 1u) << "the file named once in the run";
    EXPECT_NE(messages.Shown()[0].text.find("FigSoil1.wmf"), std::string::npos);
}

TEST_F(AbutmentReportRun, AResultItemsPagesAreRecordedForThePane) {
    // 47 + 3000 + 3000 = 6047 is more than 5598, so the two units need a page each.
    auto units = std::make_unique<UnitsChapter>(report.Context(), 2, std::vector<int>{3000, 3000});
    report.SetChapter(2, std::move(units));
    // Chapter 0 without its writer.
    report.SetChapter(0, std::make_unique<abutment::PendingChapter>(report.Context(), 0));
    Start(abutment::CTamsoloDoc::kOutputPreview);
    ASSERT_TRUE(report.PaginateResultItem(0, &surface)) << "chapter 0 has no writer: no pages, no failure";
    // Item 12 lies in the run 10 to 19 and so belongs to chapter 2. Item 0 left no pages before
    // it, which is why its first page is 0 below.
    ASSERT_TRUE(report.PaginateResultItem(12, &surface));
    // 50 is past the last item, so the call fails, and the pages and entry recorded for item 12
    // must survive it, as they are looked up next.
    EXPECT_FALSE(report.PaginateResultItem(50, &surface));
    CContentsInfo entry;
    int first = -1;
    ASSERT_TRUE(report.Context().Pages().FindItemFirstPage(12, entry, first));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(entry.m_nPageCount, 2);
    // In the pane the number follows the chapter index, 2 + 1 = 3, and not a place in the print
    // order, in which this test selects nothing.
    EXPECT_EQ(entry.m_nNumbers[0], 3) << "the item's chapter index + 1";
    // The last call above was the refused one, so this also shows that a failing call leaves no
    // current item behind.
    EXPECT_EQ(report.Context().CurrentResultItem(), -1) << "the item shown before is restored";
}

}  // namespace abutment_report_test
