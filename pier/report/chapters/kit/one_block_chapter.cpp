/*
 * Gives a one-page pier chapter its context and looks its title up by chapter index.
 */
#include "pier/report/chapters/kit/one_block_chapter.h"

#include "common/model/text/name_tables.h"
#include "pier/report/pier_report_context.h"

namespace pier {

OneBlockChapter::OneBlockChapter(PierReportContext& context, int chapterIndex)
    : report::OneBlockChapter(context, chapterIndex), pier_(context) {}

// The title follows the index given to the constructor, so one class serves several chapters.
std::string OneBlockChapter::ChapterTitle() const { return GetChapterName(ChapterIndex(), 1); }

}  // namespace pier
