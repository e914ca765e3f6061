#pragma once
// A small chapter written to the chapter-writer contract, to copy when writing a real one. It lists
// the design load cases of both directions:
//
//     §1.荷重ケース一覧                          unit 0: the chapter title
//       1-1 .荷重ケース  (and a formula line)     unit 1: a section heading with its contents entry
//       ┌──┬──────┬────┐                          units 2..: runs of table rows that go over pages
//
// Both passes walk the units in one function (Walk), from the start of the chapter or from a page's
// record: each unit is a section writer placed through a report::PageFlow. The page-state record of a
// page keeps where the page begins: the start section (unit kind) and, for the table runs, the
// direction (position 1) and the first row (position 2).

#include "common/report/chapter/chapter_writer.h"

#include <string>

namespace pier {

class CTarvoPCalc;

class PierReportContext;

class ExampleChapter : public report::ChapterWriter {
public:
    ExampleChapter(PierReportContext& context, int chapterIndex);

    std::string ChapterTitle() const override { return "荷重ケース一覧"; }
    bool Paginate(graphics::DrawingSurface* surface) override;
    bool PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) override;

    // ---- section writers: (surface or null, y, ..., first on page) → height ----
    // The chapter title and one blank line.
    int PrintChapterBlock(graphics::DrawingSurface* surface, int y, int chapterNumber);
    // Two blank lines unless first on the page, the section heading, one blank line, a formula line
    // and one blank line.
    int PrintCasesHeading(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, bool first);
    // The table of rows firstRow..lastRow of one direction, with its caption row, at x = 8 mm.
    int PrintCaseTable(graphics::DrawingSurface* surface, int y, int direction, int firstRow, int lastRow);

    enum Unit { kChapterBlock = 0, kCasesHeading = 1, kCaseTable = 2 };

private:
    // Walks the units from `from` (a page's start or the chapter's), placing each through the flow.
    // Measure pass: records contents entries. Returns false on a writer error.
    bool Walk(report::PageFlow& flow, const CPrintPageManageInfo& from, bool measuring);
    int RowHeight() const;
    const CTarvoPCalc& Model() const;

    PierReportContext& pier_;
};

}  // namespace pier
