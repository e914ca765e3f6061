#pragma once
// Chapter 6 of the pier report, "フーチングの設計(レベル１地震時)": the footing checked against the
// level-1 earthquake by allowable stresses, as a fixed table of 18 steps:
//
//    0       chapter title, "設計条件" and the footing's design conditions    detailed print
//    1       the plan with the check sections A to D                         detailed print
//    2..9    "曲げモーメントに対する照査": section 0..3, side 0..1             a position prints
//   10..17   "せん断力に対する照査": the same                                  a position prints
//
// Every printed position of a section and side starts a page. Detailed print: the heading block
// (before its first position), the forces beyond the position under numbered headings (print state
// 2 only: self weight, surcharge soil and buoyancy item by item, the step earth pressure, the ground
// or pile reactions and the arbitrary loads in runs, then the totals case by case; a kind takes a number
// only when it prints), the stress block, the shear write-up (shear, print state 2) and the result table in runs
// of case columns. Summary print: for each position the stress block (which carries the titles
// itself) and the result table; no "設計条件", no contents entries below the chapter.
//
// Numbers: "設計条件" is section 1 (detailed), then one section per kind that prints; the subsection
// number counts the printed sections and sides of the kind. In the result pane item 6 and 32 show
// the design conditions and the plan, 33 and 35..38 the bending check of section 0..3, 34 and 39..42
// the shear check (bending numbered 2, shear 3).
//
// Units of a check step: {step, position, phase, a, b} with phase 0 heading, 1 + force kind (a the
// case or item), 8 stress block, 9 write-up item a, 10 table (a the first case column).

#include "pier/report/chapters/footing/footing_check_sections.h"
#include "pier/report/chapters/footing/footing_force_items.h"
#include "pier/report/chapters/footing/footing_reaction_items.h"
#include "pier/report/chapters/footing/footing_weight_items.h"
#include "pier/report/chapters/steps/step_chapter.h"

#include <string>

namespace pier {

class PierReportContext;

class FootingLevel1Chapter : public StepChapter {
public:
    explicit FootingLevel1Chapter(PierReportContext& context, int chapterIndex = kChapter);

    static constexpr int kChapter = 6;
    static constexpr int kStepCount = 18;
    static constexpr int kFirstCheckStep = 2;

    std::string ChapterTitle() const override;
    bool IsStepPrinted(int step) const override;

    // The step of a kind, section and side, and back.
    static int CheckStep(int kind, int section, int side) { return kFirstCheckStep + kind * 8 + section * 2 + side; }
    // The kind and section a result-pane item shows; false for the items of the design conditions
    // and for items of other chapters.
    static bool ItemSelects(int item, int& kind, int& section);

    void SetObserver(TableObserver* observer);
    FootingCheckSections& Sections() { return sections_; }
    FootingForceItems& Forces() { return forces_; }
    FootingWeightItems& Weights() { return weights_; }
    FootingReactionItems& Reactions() { return reactions_; }

private:
    void Enter(StepWalk& walk, int step, bool printed) const override;
    bool WalkStep(StepWalk& walk, int step, int chapterNumber) override;
    bool WalkCheck(StepWalk& walk, int step, int chapterNumber);
    bool IsFirstPrintedOfKind(int step) const;
    // Force kind 4 of a position: the ground reaction, or the pile reactions in their form.
    bool WalkReactions(StepWalk& walk, int step, int kind, int section, int side, int position, int number,
                       bool& pageStart);

    PierReportContext& pier_;
    FootingCheckSections sections_;
    FootingForceItems forces_;
    FootingWeightItems weights_;
    FootingReactionItems reactions_;
};

}  // namespace pier
