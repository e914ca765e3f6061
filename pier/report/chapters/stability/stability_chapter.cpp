/*
 * Assembles the pier's stability chapter from its writers and hands them to the shared walk, which
 * calls back for the title, the pile note and the design condition blocks. The writers sit in a
 * base class so that they outlive the walk's references to them.
 */
#include "pier/report/chapters/stability/stability_chapter.h"

#include "common/model/text/name_tables.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

namespace pier {

namespace stability_chapter_items {

constexpr report::StabilityChapterWalk::ResultItems kPierItems{StabilityChapter::kChapter, 59, 60, 61, 62};

}  // namespace stability_chapter_items

// The case, sliding, reaction and bearing writers each hold a source of their own over the same
// context; the member built here is the one passed to the walk.
PierStabilityChapterWriters::PierStabilityChapterWriters(PierReportContext& context)
    : source(context), data(context), cases(context), sliding(context), reaction(context), bearing(context),
      lists(context) {}

// Bases are built in declaration order, writers first, so the walk's references name finished
// objects.
StabilityChapter::StabilityChapter(PierReportContext& context, int chapterIndex)
    : PierStabilityChapterWriters(context),
      report::StabilityChapterWalk(context, chapterIndex, stability_chapter_items::kPierItems,
                                   {source, cases, sliding, reaction, bearing, cases.RockFace(), lists.Shared()}),
      pier_(context) {}

std::string StabilityChapter::ChapterTitle() const { return GetChapterName(kChapter, 1); }

// Foundation type 0 is the direct foundation and gives null, meaning no note; any other type gives
// the note.
const char* StabilityChapter::PileFoundationNote() const {
    return pier_.Model().GetFoundationType() != 0 ? kPileFoundationNote : nullptr;
}

// Blocks 0, 1 and 2 are ground data, embedment and allowable values; any other block prints
// nothing and returns 0.
int StabilityChapter::PrintConditionBlock(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                          int block, bool firstOnPage) {
    switch (block) {
    case 0:
        return data.PrintStabilityGroundDataSection(surface, y, chapterNumber, section, SectionUse::StabilityChapter,
                                                    firstOnPage);
    case 1: return data.PrintEmbedmentBlock(surface, y, firstOnPage);
    case 2: return data.PrintStabilityAllowableSection(surface, y, chapterNumber, section, -1, false, firstOnPage);
    default: return 0;
    }
}

}  // namespace pier
