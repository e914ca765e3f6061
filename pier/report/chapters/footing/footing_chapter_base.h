#pragma once
// What the two footing chapters of the pier report (level 1 and level 2 earthquake) walk alike:
//
//    0       chapter title, "設計条件" and the footing's design conditions    detailed print
//    1       the plan with the check sections A to D                         detailed print
//    2..9    "曲げモーメントに対する照査": section 0..3, side 0..1             a position prints
//   10..17   "せん断力に対する照査": the same                                  a position prints
//
// Every printed position of a section and side starts a page: detailed print the heading block
// before the group's first position, then (print state 2) the forces beyond the position, the stress
// block, the shear write-up (shear, print state 2) and the result table. A chapter says which forces,
// which write-up and which table, and the result items that show its design conditions and checks.
//
// Units of a check step: {step, position, phase, a, b} with phase 0 heading, 1 + force kind (a the
// case or item), 8 stress block, 9 write-up item a, 10 table (a the first case column).

#include "pier/report/chapters/footing/footing_check_sections.h"
#include "pier/report/chapters/footing/footing_force_items.h"
#include "pier/report/chapters/footing/footing_reaction_items.h"
#include "pier/report/chapters/footing/footing_weight_items.h"
#include "pier/report/report_kit.h"

#include <cstddef>
#include <string>

namespace pier {

class PierReportContext;

class FootingChapterBase : public StepChapter {
public:
    static constexpr int kFirstCheckStep = 2;
    // The result items of a chapter: the one beside the chapter's own that shows the design
    // conditions, the bending and shear items of section 0, and the first bending item of sections
    // 0..3 (shear follows bending's four).
    struct ResultItems {
        int conditions, kindFirst, sectionFirst;
    };
    // Phases of a check position's units.
    static constexpr int kHeadingPhase = 0, kForcePhase = 1, kStressPhase = 8, kWriteUpPhase = 9, kTablePhase = 10;

    std::string ChapterTitle() const override;
    // Steps 0..17 as above; later steps are the chapter's own (none printed here).
    bool IsStepPrinted(int step) const override;

    // The step of a kind, section and side.
    static int CheckStep(int kind, int section, int side) { return kFirstCheckStep + kind * 8 + section * 2 + side; }

    void SetObserver(TableObserver* observer);
    FootingCheckSections& Sections() { return sections_; }
    FootingForceItems& Forces() { return forces_; }
    FootingWeightItems& Weights() { return weights_; }
    FootingReactionItems& Reactions() { return reactions_; }

protected:
    // level: the footing check level the chapter prints (1: level 1, 0: level 2).
    FootingChapterBase(PierReportContext& context, int chapterIndex, int stepCount, int chapter, int level,
                       ResultItems items);

    // The kind and section a check item of `items` shows; false for other items.
    static bool SelectsCheckItem(const ResultItems& items, int item, int& kind, int& section);

    // Where a check position's units go: its step and address, whether its next unit opens its page,
    // the running number of its force headings, and (level 2) the position's level-2 cases.
    struct PositionUnits {
        StepWalk& walk;
        int step, kind, section, side;
        std::ptrdiff_t position;
        bool& pageStart;
        int& itemNo;
        int level2Cases;
    };
    // One unit of the position (newPage while it is the position's first), a run list likewise.
    bool PlaceUnit(PositionUnits& at, int phase, int a, int b, const report::SectionWriter& writer);
    bool PlaceRuns(PositionUnits& at, int phase, const StepWalk::RunProbe& probe, const StepWalk::RunWriter& writer);

    void Enter(StepWalk& walk, int step, bool printed) const override;
    bool WalkStep(StepWalk& walk, int step, int chapterNumber) override;
    bool IsFirstPrintedOf(int step, int from) const;
    bool IsDetailed() const;

    // What differs between the chapters, per check step and position.
    //  - before the step's positions (both passes);
    virtual void BeginCheckStep(StepWalk&, int /*kind*/) {}
    //  - the forces beyond the position (detailed print, print state 2);
    virtual bool PlaceForces(PositionUnits& at) = 0;
    //  - the shear write-up (shear, detailed print, print state 2);
    virtual bool PlaceShearWriteUp(PositionUnits& at) = 0;
    //  - the result table in runs.
    virtual bool PlaceResultTable(PositionUnits& at) = 0;

    // The arbitrary loads beyond the position in runs; a number only when they have rows.
    bool PlaceAnyloads(PositionUnits& at);
    // The pile reactions of the position in their form (vertical or case-wise): a run probe and writer.
    RowRun NextPileReactionRun(int y, const PositionUnits& at, int first, bool firstOnPage);
    int PrintPileReactions(graphics::DrawingSurface* surface, int y, int number, const PositionUnits& at, int first,
                           int last, bool firstOnPage);

    PierReportContext& pier_;
    const int chapter_;
    const int level_;
    const ResultItems items_;
    FootingCheckSections sections_;
    FootingForceItems forces_;
    FootingWeightItems weights_;
    FootingReactionItems reactions_;

private:
    bool WalkCheck(StepWalk& walk, int step, int chapterNumber);
};

}  // namespace pier
