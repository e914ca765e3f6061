#pragma once
// Chapter 7 of the pier report, "フーチングの設計(レベル２地震時)": the footing checked against the
// level-2 earthquake, walked like the level-1 chapter (FootingChapterBase: the same steps, the same
// numbering and page per printed position) with these differences:
//
//    0       chapter title, "設計条件" and the footing's design conditions (level 2)  detailed print
//    1       the plan with the check sections A to D                                 detailed print
//    2..9    "曲げモーメントに対する照査": section 0..3, side 0..1 of the level-2 lists
//   10..17   "せん断力に対する照査": the same
//   18..21   "版としての照査": slab 0..3 (pile foundation, edition index above 2, its check flag on;
//            summary print only when the slab check is done)
//
// A check position runs over its level-2 cases: the forces (print state 2), the stress block, the
// level-2 shear write-up (shear, print state 2) and the level-2 result table (bending: the yield
// check; shear: the shear capacity) in runs of columnsPerLine case columns. A slab starts a page:
// detailed print its nine sub-items (the totals case by case, the result table in runs), summary
// print the heading and the result table only.
//
// columnsPerLine is worked out once per kind and for the slab part in the measure pass and kept in
// every page record (extra 3); printing and the result pane take it from the record. At least one
// column per line, however narrow the page.
//
// Result items: 7 and 43 the design conditions; 44 and 47..50 bending of section 0..3; 45 and 51..54
// shear; 46 and 55..58 slab 0..3 (bending numbered 2, shear 3, the slab check 4). A slab item whose
// check flag is off paginates nothing and fails.
//
// Units of a check step: {step, position, phase, a, -1} with phase 0 heading, 1 + force kind (a the
// case or item), 8 stress block, 9 write-up item a, 10 table (a the first case column). Units of a
// slab step: {step, sub-item, a, -1, -1} with a the case (sub-item 1) or first case column (8).

#include "pier/report/chapters/footing/footing_chapter_base.h"
#include "pier/report/chapters/footing_level2/footing_level2_reaction_sections.h"
#include "pier/report/chapters/footing_level2/footing_level2_total_sections.h"
#include "pier/report/chapters/footing_level2/footing_slab_sections.h"
#include "pier/report/tables/level2/level2_case_tables.h"

#include <string>

namespace pier {

class PierReportContext;

class FootingLevel2Chapter : public FootingChapterBase {
public:
    explicit FootingLevel2Chapter(PierReportContext& context, int chapterIndex = kChapter);

    static constexpr int kChapter = 7;
    static constexpr int kStepCount = 22;
    static constexpr int kFirstSlabStep = 18;

    bool IsStepPrinted(int step) const override;
    // The result pane's slab item whose slab is not checked fails; else as every step chapter.
    bool Paginate(graphics::DrawingSurface* surface) override;

    // The kind and section a result-pane item of the check part shows; false for other items.
    static bool ItemSelects(int item, int& kind, int& section);
    // The slab a result-pane item shows; -1 for other items.
    static int ItemSlab(int item);
    // A pile foundation under an edition index above 2 has the slab part.
    bool HasSlabPart() const;

    void SetObserver(TableObserver* observer);
    FootingSlabSections& Slabs() { return slabs_; }

private:
    void Enter(StepWalk& walk, int step, bool printed) const override;
    bool WalkStep(StepWalk& walk, int step, int chapterNumber) override;
    bool WalkSlab(StepWalk& walk, int step, int chapterNumber);
    void BeginCheckStep(StepWalk& walk, int kind) override;
    bool PlaceForces(PositionUnits& at) override;
    bool PlaceShearWriteUp(PositionUnits& at) override;
    bool PlaceResultTable(PositionUnits& at) override;

    // The force kinds and the write-up placed by the walk below; each kind takes a number only when
    // its first unit prints. Self weight, surcharge soil, buoyancy (kinds 0..2) item by item; the
    // step-back earth pressure (3) and the pile reactions (4) in runs; the ground reaction of a
    // direct foundation (4) in sub-items 0..9 of each level-2 case; the totals (6) case by case;
    // the level-2 shear write-up in items 0..3.
    bool PlaceWeightForces(PositionUnits& at);
    bool PlaceStepEarthForces(PositionUnits& at);
    bool PlacePileReactions(PositionUnits& at);
    bool PlaceGroundReaction(PositionUnits& at);
    bool PlaceLevel2Totals(PositionUnits& at);
    bool PlaceLevel2ShearWriteUp(PositionUnits& at);

    // The writers of the force kinds and the write-up, one call each.
    //  - self weight, surcharge soil and buoyancy, item by item (wired);
    int WeightForceItemHook(graphics::DrawingSurface* surface, int y, int number, const PositionUnits& at,
                            int forceKind, int item, bool firstOnPage);
    //  - the step-back earth pressure over the level-2 cases of the position: its run probe and writer;
    RowRun StepEarthRunHook(int y, const PositionUnits& at, int first, bool firstOnPage);
    int StepEarthForcesHook(graphics::DrawingSurface* surface, int y, int number, const PositionUnits& at, int first,
                            int last, bool firstOnPage);
    //  - the pile reactions at level 2, in the vertical or the case-wise form (wired);
    RowRun PileReactionRunHook(int y, const PositionUnits& at, int first, bool firstOnPage);
    int PileReactionForcesHook(graphics::DrawingSurface* surface, int y, int number, const PositionUnits& at,
                               int first, int last, bool firstOnPage);
    //  - the level-2 ground reaction, sub-item by sub-item (wired);
    int GroundReactionItemHook(graphics::DrawingSurface* surface, int y, int number, const PositionUnits& at,
                               int caseIndex, int subItem, bool firstOnPage);
    //  - the level-2 totals, case by case (wired);
    int Level2TotalsHook(graphics::DrawingSurface* surface, int y, int number, const PositionUnits& at, int caseIndex,
                         bool firstOnPage);
    //  - the level-2 shear write-up, item by item (wired).
    int Level2ShearWriteUpHook(graphics::DrawingSurface* surface, int y, const PositionUnits& at, int item,
                               bool firstOnPage);

    Level2CaseTables tables_;
    FootingLevel2ReactionSections groundReactions_;
    FootingLevel2TotalSections totals_;
    FootingSlabSections slabs_;
};

}  // namespace pier
