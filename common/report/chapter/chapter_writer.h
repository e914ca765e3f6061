#pragma once
// One chapter of the report: the base every chapter class derives from.
//
// A chapter is a paginate function (the measure pass: no drawing; it leaves one page-state record per
// page in the active page list and its contents entries in the active contents list), a print
// function (draws one page from its record, with the body font selected and the frame, header and
// footer already drawn) and display drawers (the pages of one result item in the result pane; by
// default the print function). Both passes walk the chapter's units with a PageFlow (page_flow.h),
// so that they cut pages alike. Section writers follow the contract told there: (surface or null, y,
// heading numbers, start positions, first on page) → height.
//
// The helpers below do what every chapter's paginate function does around its units: the chapter's
// record and contents entry, contents entries of headings as deep as the page format asks, and the
// result item's page range in the result pane. pier/report/example/example_chapter.h is a small
// chapter to copy.

#include "common/graphics/surface/drawing_surface.h"
#include "common/report/chapter/report_context.h"
#include "common/report/pages/page_flow.h"

#include <string>

namespace report {

class ChapterWriter {
public:
    ChapterWriter(ReportContext& context, int chapterIndex) : context_(context), chapterIndex_(chapterIndex) {}
    virtual ~ChapterWriter() = default;
    ChapterWriter(const ChapterWriter&) = delete;
    ChapterWriter& operator=(const ChapterWriter&) = delete;

    int ChapterIndex() const { return chapterIndex_; }
    // The chapter's title in headings and the contents ("入力データ" ...).
    virtual std::string ChapterTitle() const = 0;

    // The measure pass into the active set; false when a section writer failed (the print run
    // stops; the result pane gives the item no pages).
    virtual bool Paginate(graphics::DrawingSurface* surface) = 0;
    // Draws one page; false ends the print job after this page.
    virtual bool PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) = 0;
    // Draws a page of result item `item` in the result pane; `kind` for drawers that serve two
    // kinds of items. The print function unless a chapter draws its items otherwise.
    virtual bool DrawDisplayPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record, int item,
                                 int kind);

protected:
    ReportContext& Context() { return context_; }
    const ReportContext& Context() const { return context_; }
    ReportPage& Page() { return context_.Page(); }
    const ReportPage& Page() const { return context_.Page(); }
    CPrintPageManageRoot& Pages() { return context_.Pages(); }

    // Start of a paginate function: the chapter's record stamped from the root (its chapter number)
    // with this chapter's index, the first page index of the chapter, and, outside the result pane,
    // the chapter's contents entry on that page.
    struct ChapterStart {
        CPrintPageManageInfo record;
        int firstPage = 0;
    };
    ChapterStart BeginChapter();
    // A contents entry of a heading of level 1..3 (numbers: chapter, section, subsection,
    // sub-subsection; unused ones -1) placed on page `pageIndex`, when the chapter's contents depth
    // reaches the level; in the result pane always (it carries the result item).
    void AddHeadingContents(int level, int chapterNumber, int section, int subsection, int subsubsection,
                            const std::string& title, int pageIndex);
    // End of a paginate function: in the result pane, the result item's pages from firstPage.
    bool EndChapter(const ChapterStart& start);
    // A contents entry as the chapter makes it: level, numbers, title, page number of pageIndex and
    // the current result item.
    CContentsInfo MakeContents(int level, const std::array<int, 4>& numbers, const std::string& title,
                               int pageIndex) const;

private:
    ReportContext& context_;
    int chapterIndex_;
};

}  // namespace report
