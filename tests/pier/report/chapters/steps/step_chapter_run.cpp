/*
 * Runs one chapter through its measure pass and its page printing, and reduces each page to its
 * texts and the height of the topmost thing drawn. Run gathers these from two sources: the
 * recording surface, which holds the draw calls, and a table dump that observes the chapter. The
 * page list in the bench's context links the two passes, as Paginate fills it and the print loop
 * reads it back. The free functions work on the collected pages only, so they can compare runs
 * made on different paper.
 */
#include "pier/report/chapters/steps/step_chapter_run.h"

#include "pier/report/chapters/column/column_level1_chapter.h"

#include "common/report/layout/report_page.h"
#include "common/report/order/print_order.h"
#include "common/report/pages/print_page_manage_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/support/table_dump.h"
#include "pier/report/chapters/conditions/design_conditions_chapter.h"
#include "pier/report/chapters/input/input_data_chapter.h"

#include <algorithm>
#include <cstdlib>

namespace report_test {

StepChapterRun::StepChapterRun(report_fixtures::Fixture fixture, double paperHeightMm) {
    bench.context.Page().SetDevicePage(report::DevicePage::ForPaper(210, paperHeightMm, 600, 5));
    bench.Open(fixture);
}

// Call before Run, which lays the chapter out by the switch. The record of this chapter must exist
// in the print order.
void StepChapterRun::SetDetail(int chapter, bool detailed) {
    Model().GetPrintOrder().GetRecord(chapter)->m_bDetail = detailed ? 1 : 0;
}

// On failure, pages keeps those printed before the failing one. On success, failure is left
// untouched.
bool StepChapterRun::Run(const Factory& make, std::vector<PrintedPage>& pages, std::string& failure) {
    pages.clear();
    CPrintPageManageRoot& root = bench.context.Pages();
    root.SetPrintSetActive(true);
    // Pages and contents entries of an earlier run would otherwise stay in the lists and be
    // printed or counted again.
    root.RemoveAllPages();
    root.RemoveAllContents();
    chapter = make(bench.context);
    TableDump dump;
    // Each chapter type has its own SetObserver, hence one cast per type. A chapter of any other
    // type still runs, but its firstY then comes from the surface alone.
    if (auto* input = dynamic_cast<pier::InputDataChapter*>(chapter.get())) input->SetObserver(&dump);
    if (auto* conditions = dynamic_cast<pier::DesignConditionsChapter*>(chapter.get())) conditions->SetObserver(&dump);
    if (auto* column = dynamic_cast<pier::ColumnLevel1Chapter*>(chapter.get())) column->SetObserver(&dump);
    if (!chapter->Paginate(nullptr)) {
        failure = "the measure pass failed";
        return false;
    }
    // The figures' texts (8 points) depend on the room their box had: left out.
    const int figureFont = bench.Mm(2.8222);
    for (int n = 0; n < root.GetPageCount(); ++n) {
        PrintedPage page;
        root.GetPage(n, page.record);
        // The index runs over the whole page list, so the page number in a failure message counts
        // skipped records too.
        if (page.record.m_nChapterIndex != chapter->ChapterIndex()) continue;
        bench.surface.Clear();
        dump.Clear();
        // Set anew for each page, so that a page does not start with the font the previous one
        // ended with.
        bench.surface.SetFont(*bench.context.Page().BodyFont());
        if (!chapter->PrintPage(bench.surface, page.record)) {
            failure = "page " + std::to_string(n + 1) + " failed";
            return false;
        }
        for (const auto& call : bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText))
            if (std::abs(call.font.height - figureFont) > 2) {
                page.texts.push_back(call.text);
            }
        // The topmost thing drawn: texts and lines by their points, figures and boxes by their frames.
        int top = 1 << 30;
        // A rectangle counts only when it has a height, so a call with an empty one cannot pull
        // the top to 0. If nothing at all is drawn, firstY stays near 1 << 30 and fails any upper
        // bound.
        for (const auto& call : bench.surface.DrawingCalls()) {
            for (const graphics::Point& point : call.points) top = std::min(top, point.y);
            if (call.rect.bottom > call.rect.top) top = std::min(top, call.rect.top);
        }
        page.firstY = top - bench.context.Page().PageY(0);
        // A figure drawn from the model has its box's top where the observer heard of it.
        for (const DumpedLine& figure : dump.Figures()) page.firstY = std::min(page.firstY, figure.y);
        for (const DumpedLine& line : dump.Lines()) page.firstY = std::min(page.firstY, line.y);
        for (const DumpedTable& table : dump.Tables()) page.firstY = std::min(page.firstY, table.y);
        pages.push_back(std::move(page));
    }
    return true;
}

std::vector<std::string> Headings(const std::vector<PrintedPage>& pages) {
    // The whole text must match: one to three numbers, a space, a dot and at least one character
    // of title. "1-16-3 .杭配置" is a heading, "1-16-3-1 .杭配置" and "1-16 ." are not.
    static const std::regex heading(R"(^[0-9]+(-[0-9]+){0,2} \..+)");
    std::vector<std::string> found;
    for (const PrintedPage& page : pages)
        for (const std::string& text : page.texts)
            if (std::regex_match(text, heading)) found.push_back(text);
    return found;
}

std::vector<std::string> AllTexts(const std::vector<PrintedPage>& pages) {
    std::vector<std::string> all;
    for (const PrintedPage& page : pages) all.insert(all.end(), page.texts.begin(), page.texts.end());
    return all;
}

bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    std::size_t at = 0;
    // Taking the earliest match leaves the most texts for the rest, so no backtracking is needed.
    // Each match is used up: {a, a} is not found in {a, b}, while an empty part always is.
    for (const std::string& text : part) {
        while (at < whole.size() && whole[at] != text) ++at;
        if (at == whole.size()) return false;
        ++at;
    }
    return true;
}

std::unique_ptr<report::ChapterWriter> MakeInputData(pier::PierReportContext& context) {
    return std::make_unique<pier::InputDataChapter>(context);
}

std::unique_ptr<report::ChapterWriter> MakeDesignConditions(pier::PierReportContext& context) {
    return std::make_unique<pier::DesignConditionsChapter>(context);
}

bool PageHas(const PrintedPage& page, const std::string& text) {
    return std::find(page.texts.begin(), page.texts.end(), text) != page.texts.end();
}

// The index is 0-based, and the text must equal a whole drawn text, not just a part of it.
int PageOf(const std::vector<PrintedPage>& pages, const std::string& text) {
    for (std::size_t n = 0; n < pages.size(); ++n)
        if (PageHas(pages[n], text)) return static_cast<int>(n);
    return -1;
}

}  // namespace report_test
