#pragma once
// The walk of a footing chapter (level 1 or level 2 earthquake) through its check positions, as both
// programs print it:
//
//    0       chapter title, "設計条件" and the footing's design conditions    detailed print
//    1       the plan with the check sections A to D                         detailed print
//    2..9    "曲げモーメントに対する照査": section 0..3, side 0..1             a position prints
//   10..17   "せん断力に対する照査": the same                                  a position prints
//
// Every printed position of a section and side starts a page: in detailed print the heading block
// before the group's first position, then (print state 2) the forces beyond the position, the check
// result block, the shear write-up (shear, print state 2) and the result table. In summary print
// only the check result (which then carries the titles itself) and the result table. Numbers:
// "設計条件" is section 1 (detailed print), then one section per kind that prints (summary: bending
// 1, shear 2); the subsection counts the printed sections and sides of the kind. In the result pane
// the items of a kind or section show bending as section 2 and shear as section 3.
//
// A program's chapter answers the hooks below: which positions print (its document's print
// states), the blocks around the positions (design conditions, plan, group heading, check result)
// and what goes between them (the forces, the shear write-up and the result table, placed through
// PlaceUnit and PlaceRuns so that both passes cut the same pages).
//
// Units of a check step: {step, position, phase, a, b} with phase 0 heading, 1 + force item (a the
// row, case or entry; a chapter names how many force items it has), then the check result, the
// write-up part a and the table (a the first case column): the keys grow in the order of the walk,
// so that a page resumes at the right unit.

#include "common/report/chapter/step_chapter.h"
#include "common/report/chapter/step_walk.h"
#include "common/report/pages/row_run.h"

#include <cstddef>
#include <string>

namespace report {

class FootingCheckWalk : public StepChapter {
public:
    static constexpr int kFirstCheckStep = 2;
    static constexpr int kCheckStepCount = 16;
    // The result items of a chapter: the one beside the chapter's own that shows the design
    // conditions, the bending and shear items of section 0, and the first bending item of sections
    // 0..sectionsPerKind-1 (shear follows bending's; four sections, or two for a chapter whose
    // lists have sections 0 and 1 only).
    struct ResultItems {
        int conditions, kindFirst, sectionFirst;
        int sectionsPerKind = 4;
    };
    // Phases of a check position's units: the force items 0..forceItems-1 take kForcePhase + item,
    // the check result, the write-up and the table follow them.
    static constexpr int kHeadingPhase = 0, kForcePhase = 1;
    int StressPhase() const { return kForcePhase + forceItems_; }
    int WriteUpPhase() const { return StressPhase() + 1; }
    int TablePhase() const { return StressPhase() + 2; }
    // "曲げモーメントに対する照査", "せん断力に対する照査".
    static const char* KindTitle(int kind);

    // Steps 0..17 as above; later steps are the chapter's own (none printed here).
    bool IsStepPrinted(int step) const override;

    // The step of a kind, section and side, and back.
    static int CheckStep(int kind, int section, int side) { return kFirstCheckStep + kind * 8 + section * 2 + side; }
    static int StepKind(int step) { return (step - kFirstCheckStep) / 8; }
    static int StepSection(int step) { return (step - kFirstCheckStep) % 8 / 2; }
    static int StepSide(int step) { return (step - kFirstCheckStep) % 2; }

    // The kind and section a check item of `items` shows; false for other items.
    static bool SelectsCheckItem(const ResultItems& items, int item, int& kind, int& section);

protected:
    // chapter: the chapter index whose detail flag rules the print; level: 1 level 1, 0 level 2;
    // forceItems: the force items a position lists before its check result.
    FootingCheckWalk(ReportContext& context, int chapterIndex, int stepCount, int chapter, int level,
                     ResultItems items, int forceItems);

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
    bool PlaceUnit(PositionUnits& at, int phase, int a, int b, const SectionWriter& writer);
    bool PlaceRuns(PositionUnits& at, int phase, const StepWalk::RunProbe& probe, const StepWalk::RunWriter& writer);

    void Enter(StepWalk& walk, int step, bool printed) const override;
    bool WalkStep(StepWalk& walk, int step, int chapterNumber) override;
    bool IsFirstPrintedOf(int step, int from) const;
    bool IsDetailed() const;

    // ---- what the program answers ----
    // The print state of a position (0 none, 1 result only, 2 with forces and write-up).
    virtual int CheckPrintState(int kind, int section, int side, std::ptrdiff_t position) const = 0;
    // Some position of the group prints.
    virtual bool AnyCheckPositionPrintable(int kind, int section, int side) const = 0;
    // The positions of the group's list.
    virtual int CheckPositionCount(int kind, int section, int side) const = 0;
    // Level 2: the level-2 cases of a position (0 at level 1).
    virtual int Level2CaseCount(int /*kind*/, int /*section*/, int /*side*/, std::ptrdiff_t /*position*/) const {
        return 0;
    }
    // The contents title of a group, "A-A断面 (橋軸方向 起点側)[上側鉄筋]".
    virtual std::string CheckGroupTitle(int section, int side) const = 0;
    // Step 0: the chapter title, "設計条件" and the footing's design conditions.
    virtual int PrintDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                      bool firstOnPage) = 0;
    // Step 1: the plan of the check sections.
    virtual int PrintSectionPlan(graphics::DrawingSurface* surface, int y) = 0;
    // Whether the plan, due at y, begins a page of its own (the room left would shrink it below a
    // useful size); never by default.
    virtual bool SectionPlanBeginsPage(int /*y*/) const { return false; }
    // The heading block of a group before its first printed position.
    virtual int PrintCheckGroupHeading(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                       int subsection, int kind, int checkSection, int side) = 0;
    // The check result block of a position (numbered itemNo in detailed print with print state 2).
    virtual int PrintCheckResult(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                 int subsection, int itemNo, int kind, int checkSection, int side,
                                 std::ptrdiff_t position, bool firstOnPage) = 0;
    //  - before the step's positions (both passes);
    virtual void BeginCheckStep(StepWalk&, int /*kind*/) {}
    //  - the forces beyond the position (detailed print, print state 2);
    virtual bool PlaceForces(PositionUnits& at) = 0;
    //  - the shear write-up (shear, detailed print, print state 2);
    virtual bool PlaceShearWriteUp(PositionUnits& at) = 0;
    //  - the result table in runs.
    virtual bool PlaceResultTable(PositionUnits& at) = 0;

    const int chapter_;
    const int level_;
    const ResultItems items_;
    const int forceItems_;

private:
    bool WalkCheck(StepWalk& walk, int step, int chapterNumber);
};

}  // namespace report
