#pragma once
// The abutment report's chapters over one context: the ten chapter writers by chapter index, the
// walk of the print order that paginates them, and the result item's chapter. A chapter whose
// writer is not installed yet answers with no pages (PendingChapter).

#include "abutment/report/abutment_report_context.h"
#include "common/report/chapter/chapter_writer.h"

#include <array>
#include <memory>

namespace abutment {

// A chapter of the report without its writer: paginating adds nothing, a page draws nothing.
class PendingChapter : public report::ChapterWriter {
public:
    using report::ChapterWriter::ChapterWriter;
    std::string ChapterTitle() const override;
    bool Paginate(graphics::DrawingSurface*) override { return true; }
    bool PrintPage(graphics::DrawingSurface&, const CPrintPageManageInfo&) override { return true; }
};

class AbutmentReport {
public:
    explicit AbutmentReport(CTamsoloDoc& document);

    AbutmentReportContext& Context() { return context_; }
    // The writer of chapter 0..9; null outside (a chain read from a file may name any index).
    report::ChapterWriter* Chapter(int chapter);
    // Installs the writer of chapter 0..9 (built over Context()); another index is ignored.
    void SetChapter(int chapter, std::unique_ptr<report::ChapterWriter> writer);

    // Paginates the chapters of the document's print order into the active page set, each with the
    // running chapter number, which starts at the page format's first chapter number and grows by 1
    // after each chapter. The walk stops at an index outside 0..9 or one met before. False when a
    // chapter fails (the print job stops).
    bool PaginatePrintOrder(graphics::DrawingSurface* surface);
    // The result pane's layout of item 0..49: the current item set to it, the chapter counter to its
    // chapter index + 1, and its chapter paginated. False for an item outside 0..49 or a failure.
    bool PaginateResultItem(int item, graphics::DrawingSurface* surface);

private:
    AbutmentReportContext context_;
    std::array<std::unique_ptr<report::ChapterWriter>, 10> chapters_;
};

}  // namespace abutment
