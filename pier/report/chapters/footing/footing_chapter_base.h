#pragma once
// What the two footing chapters of the pier report (level 1 and level 2 earthquake) share beyond the
// walk of the check positions (common/report/footing/footing_check_walk.h): the pier's answers to
// the walk (print states, the design conditions, the plan, the heading block and the stress block of
// a position) and the writers of the forces both chapters place (arbitrary loads, pile reactions).

#include "pier/report/chapters/footing/footing_check_sections.h"
#include "pier/report/chapters/footing/footing_force_items.h"
#include "pier/report/chapters/footing/footing_reaction_items.h"
#include "pier/report/chapters/footing/footing_weight_items.h"
#include "common/report/footing/footing_check_walk.h"
#include "pier/report/report_kit.h"

#include <cstddef>
#include <string>

namespace pier {

class PierReportContext;

class FootingChapterBase : public report::FootingCheckWalk {
public:
    std::string ChapterTitle() const override;

    void SetObserver(TableObserver* observer);
    FootingCheckSections& Sections() { return sections_; }
    FootingForceItems& Forces() { return forces_; }
    FootingWeightItems& Weights() { return weights_; }
    FootingReactionItems& Reactions() { return reactions_; }

protected:
    // level: the footing check level the chapter prints (1: level 1, 0: level 2).
    FootingChapterBase(PierReportContext& context, int chapterIndex, int stepCount, int chapter, int level,
                       ResultItems items);

    int CheckPrintState(int kind, int section, int side, std::ptrdiff_t position) const override;
    bool AnyCheckPositionPrintable(int kind, int section, int side) const override;
    int CheckPositionCount(int kind, int section, int side) const override;
    int Level2CaseCount(int kind, int section, int side, std::ptrdiff_t position) const override;
    std::string CheckGroupTitle(int section, int side) const override;
    int PrintDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                              bool firstOnPage) override;
    int PrintSectionPlan(graphics::DrawingSurface* surface, int y) override;
    int PrintCheckGroupHeading(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                               int subsection, int kind, int checkSection, int side) override;
    int PrintCheckResult(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int subsection,
                         int itemNo, int kind, int checkSection, int side, std::ptrdiff_t position,
                         bool firstOnPage) override;

    // The arbitrary loads beyond the position in runs; a number only when they have rows.
    bool PlaceAnyloads(PositionUnits& at);
    // The pile reactions of the position in their form (vertical or case-wise): a run probe and writer.
    RowRun NextPileReactionRun(int y, const PositionUnits& at, int first, bool firstOnPage);
    int PrintPileReactions(graphics::DrawingSurface* surface, int y, int number, const PositionUnits& at, int first,
                           int last, bool firstOnPage);

    PierReportContext& pier_;
    FootingCheckSections sections_;
    FootingForceItems forces_;
    FootingWeightItems weights_;
    FootingReactionItems reactions_;
};

}  // namespace pier
