#pragma once
// Chapter 7 of the pier report, "フーチングの設計(レベル２地震時)": the footing checked against the
// level-2 earthquake, built like the level-1 chapter (FootingLevel1Chapter: the same steps, the same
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

#include "pier/report/chapters/footing/footing_check_sections.h"
#include "pier/report/chapters/footing/footing_force_items.h"
#include "pier/report/chapters/footing_level2/footing_slab_sections.h"
#include "pier/report/chapters/steps/step_chapter.h"
#include "pier/report/tables/level2/level2_case_tables.h"

#include <cstddef>
#include <string>

namespace pier {

class PierReportContext;

class FootingLevel2Chapter : public StepChapter {
public:
    explicit FootingLevel2Chapter(PierReportContext& context, int chapterIndex = kChapter);

    static constexpr int kChapter = 7;
    static constexpr int kStepCount = 22;
    static constexpr int kFirstCheckStep = 2;
    static constexpr int kFirstSlabStep = 18;

    std::string ChapterTitle() const override;
    bool IsStepPrinted(int step) const override;
    // The result pane's slab item whose slab is not checked fails; else as every step chapter.
    bool Paginate(graphics::DrawingSurface* surface) override;

    static int CheckStep(int kind, int section, int side) { return kFirstCheckStep + kind * 8 + section * 2 + side; }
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
    bool WalkCheck(StepWalk& walk, int step, int chapterNumber);
    bool WalkSlab(StepWalk& walk, int step, int chapterNumber);
    bool PlaceResultTable(StepWalk& walk, int step, int kind, int section, int side, std::ptrdiff_t position);
    bool IsFirstPrintedOf(int step, int from) const;

    // The force kinds and the write-up that other writers fill in; each places its units through
    // the walk (raising itemNo when its kind prints a numbered heading) and returns false when the
    // walk stops. Until wired they place nothing.
    //  - self weight, surcharge soil and buoyancy beyond the position (force kinds 0..2, item by
    //    item): FootingForceItems' weight writers at level 2;
    bool PlaceWeightForcesHook(StepWalk& walk, int step, int kind, int section, int side, std::ptrdiff_t position,
                               int& itemNo);
    //  - step-back earth pressure (force kind 3) over the position's level-2 cases;
    bool PlaceStepEarthForcesHook(StepWalk& walk, int step, int kind, int section, int side,
                                  std::ptrdiff_t position, int& itemNo);
    //  - pile reactions of a pile foundation (force kind 4, the level-1 form over (case, row) or the
    //    case-wise form over (case, part, row)), when the position has pile rows;
    bool PlacePileReactionsHook(StepWalk& walk, int step, int kind, int section, int side, std::ptrdiff_t position,
                                int& itemNo);
    //  - ground reaction of a direct foundation (force kind 4): sub-items 0..9 of each level-2 case
    //    (the level-2 ground-reaction writer);
    bool PlaceGroundReactionHook(StepWalk& walk, int step, int kind, int section, int side,
                                 std::ptrdiff_t position, int& itemNo);
    //  - the totals (force kind 6), one level-2 case at a time (the level-2 totals writer);
    bool PlaceLevel2TotalsHook(StepWalk& walk, int step, int kind, int section, int side, std::ptrdiff_t position,
                               int& itemNo);
    //  - the level-2 shear write-up, items 0..3 (stage 3), shear positions in full only.
    bool PlaceLevel2ShearWriteUpHook(StepWalk& walk, int step, int section, int side, std::ptrdiff_t position);

    PierReportContext& pier_;
    FootingCheckSections sections_;
    FootingForceItems forces_;
    Level2CaseTables tables_;
    FootingSlabSections slabs_;
};

}  // namespace pier
