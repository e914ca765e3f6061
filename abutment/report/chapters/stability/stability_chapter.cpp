#include "abutment/report/chapters/stability/stability_chapter.h"

#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"

namespace abutment {

namespace stability_chapter_items {

constexpr report::StabilityChapterWalk::ResultItems kAbutmentItems{
    StabilityChapter::kChapter, StabilityChapter::kItemConditions, StabilityChapter::kItemBridgeAxis,
    StabilityChapter::kItemAcross, StabilityChapter::kItemSummary};

}  // namespace stability_chapter_items

StabilityChapter::StabilityChapter(AbutmentReportContext& context)
    : AbutmentStabilityChapterWriters(context),
      report::StabilityChapterWalk(context, kChapter, stability_chapter_items::kAbutmentItems,
                                   {writeUps.Source(), writeUps.Cases(), writeUps.Sliding(), writeUps.Reaction(),
                                    writeUps.Bearing(), writeUps.RockFace(), writeUps.Lists()}) {}

std::string StabilityChapter::ChapterTitle() const { return GetReportChapterName(kChapter, 1); }

int StabilityChapter::PrintConditionBlock(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                          int block, bool firstOnPage) {
    switch (block) {
    case 0:
        return writeUps.HasGroundDataWriter()
                   ? writeUps.PrintGroundData(surface, y, chapterNumber, section, firstOnPage)
                   : 0;
    case 1: return embedment_ ? embedment_(surface, y, chapterNumber, section, firstOnPage) : 0;
    case 2: return allowable_ ? allowable_(surface, y, chapterNumber, section, firstOnPage) : 0;
    default: return 0;
    }
}

}  // namespace abutment
