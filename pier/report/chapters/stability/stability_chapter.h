#pragma once
// Chapter 8 of the pier report, "安定計算": the stability of a direct foundation, walked as both
// programs walk it (common/report/stability/stability_chapter.h) over the pier's writers. The design
// conditions are the pier's stability data sections; in the result pane items 8 and 59 show section
// 0, 60 and 61 one direction each, 62 the lists. A pile foundation's results are not read: the
// chapter then prints its note alone under the title.

#include "common/report/stability/stability_chapter.h"
#include "pier/report/chapters/stability/stability_bearing_sections.h"
#include "pier/report/chapters/stability/stability_case_sections.h"
#include "pier/report/chapters/stability/stability_reaction_sections.h"
#include "pier/report/chapters/stability/stability_sliding_sections.h"
#include "pier/report/sections/input/members/stability/stability_data_sections.h"
#include "pier/report/tables/stability/stability_list_tables.h"

#include <string>

namespace pier {

class PierReportContext;

// The pier's writers of the chapter, made before the walk that refers to them.
struct PierStabilityChapterWriters {
    explicit PierStabilityChapterWriters(PierReportContext& context);
    PierStabilitySource source;
    StabilityDataSections data;
    StabilityCaseSections cases;
    StabilitySlidingSections sliding;
    StabilityReactionSections reaction;
    StabilityBearingSections bearing;
    StabilityListTables lists;
};

class StabilityChapter : private PierStabilityChapterWriters, public report::StabilityChapterWalk {
public:
    static constexpr int kChapter = 8;
    // What the chapter prints under its title for a pile foundation.
    static constexpr const char* kPileFoundationNote = "※杭基礎のため、直接基礎としての安定照査は行いません";

    explicit StabilityChapter(PierReportContext& context, int chapterIndex = kChapter);

    std::string ChapterTitle() const override;
    int PrintConditionBlock(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int block,
                            bool firstOnPage) override;

protected:
    const char* PileFoundationNote() const override;

private:
    PierReportContext& pier_;
};

}  // namespace pier
