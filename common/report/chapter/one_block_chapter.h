#pragma once
// A chapter that is one block on one page: the chapter heading and what follows it (the quantities
// and the approximate construction cost). Pagination stamps the chapter's record, adds its level-0
// contents entry (in every mode: in the result pane it carries the item) and the one page, whatever
// the block's height; the result pane records the item's page range. The block goes through a
// PageFlow like any unit, so a block taller than the page body is drawn from the top of its
// page, clipped to the body, instead of leaving the page empty.
//
// A chapter derives from it, names itself (ChapterTitle) and writes its block:
//     int PrintBlock(surface or null, y, chapterNumber) → height (negative: the chapter has no page).

#include "common/report/chapter/chapter_writer.h"

#include <string>

namespace report {

class OneBlockChapter : public ChapterWriter {
public:
    OneBlockChapter(ReportContext& context, int chapterIndex) : ChapterWriter(context, chapterIndex) {}

    bool Paginate(graphics::DrawingSurface* surface) override;
    bool PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) override;

    // The block at y: without a surface only measured.
    virtual int PrintBlock(graphics::DrawingSurface* surface, int y, int chapterNumber) = 0;
};

}  // namespace report
