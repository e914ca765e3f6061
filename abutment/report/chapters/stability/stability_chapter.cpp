/*
 * Connects the abutment's write-ups and input-data writers to the shared stability walk. The
 * constructor gives the walk its item numbers and write-ups and installs three writers for the
 * design conditions. PrintConditionBlock later picks one of them by block number, and each returns
 * the height it takes. The ground data writer is kept in the write-ups, the other two in this
 * class, where they can be replaced.
 */
#include "abutment/report/chapters/stability/stability_chapter.h"

#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"

namespace abutment {

namespace stability_chapter_items {

constexpr report::StabilityChapterWalk::ResultItems kAbutmentItems{
    StabilityChapter::kChapter, StabilityChapter::kItemConditions, StabilityChapter::kItemBridgeAxis,
    StabilityChapter::kItemAcross, StabilityChapter::kItemSummary};

}  // namespace stability_chapter_items

// The writers' base comes first in the class, so writeUps is already built when the walk's
// arguments are taken from it. With the bases swapped, these calls would use an object not yet
// constructed.
StabilityChapter::StabilityChapter(AbutmentReportContext& context)
    : AbutmentStabilityChapterWriters(context),
      report::StabilityChapterWalk(context, kChapter, stability_chapter_items::kAbutmentItems,
                                   {writeUps.Source(), writeUps.Cases(), writeUps.Sliding(), writeUps.Reaction(),
                                    writeUps.Bearing(), writeUps.RockFace(), writeUps.Lists()}) {
    // The design conditions: the ground data under the chapter title (use 7), the embedment and
    // slope table, and the allowables without a heading of their own.
    writeUps.SetGroundDataWriter([this](graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                        int chapterIndex, bool firstOnPage) {
        return conditions.PrintGroundDataSection(surface, y, chapterNumber, section, chapterIndex, firstOnPage ? 1 : 0);
    });
    // Chapter number and section are ignored because this block prints no numbered heading. The
    // lambda holds `this`, so it is valid only while this chapter lives.
    embedment_ = [this](graphics::DrawingSurface* surface, int y, int, int, bool firstOnPage) {
        return conditions.PrintStabilityDataBlock(surface, y, firstOnPage ? 1 : 0);
    };
    allowable_ = [this](graphics::DrawingSurface* surface, int y, int chapterNumber, int section, bool firstOnPage) {
        return conditions.PrintStabilityAllowableSection(surface, y, chapterNumber, section, -1, 0, firstOnPage ? 1 : 0);
    };
}

void StabilityChapter::SetObserver(report::TableObserver* observer) {
    report::StabilityChapterWalk::SetObserver(observer);
    // The ground data, embedment and allowables are printed by conditions, which is not among the
    // writers given to the walk, so it is told separately.
    conditions.SetObserver(observer);
}

std::string StabilityChapter::ChapterTitle() const { return GetReportChapterName(kChapter, 1); }

int StabilityChapter::PrintConditionBlock(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                          int block, bool firstOnPage) {
    switch (block) {
    case 0:
        return writeUps.HasGroundDataWriter()
                   ? writeUps.PrintGroundData(surface, y, chapterNumber, section, firstOnPage)
                   : 0;
    // Calling an empty std::function throws, so a writer replaced by none is tested first and
    // counts as height 0.
    case 1: return embedment_ ? embedment_(surface, y, chapterNumber, section, firstOnPage) : 0;
    case 2: return allowable_ ? allowable_(surface, y, chapterNumber, section, firstOnPage) : 0;
    default: return 0;
    }
}

}  // namespace abutment
