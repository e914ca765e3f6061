#pragma once
// Chapter 6 of the pier report, "フーチングの設計(レベル１地震時)": the footing checked against the
// level-1 earthquake by allowable stresses, as a fixed table of 18 steps (FootingChapterBase):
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

#include "pier/report/chapters/footing/footing_chapter_base.h"

namespace pier {

class PierReportContext;

class FootingLevel1Chapter : public FootingChapterBase {
public:
    explicit FootingLevel1Chapter(PierReportContext& context, int chapterIndex = kChapter);

    static constexpr int kChapter = 6;
    static constexpr int kStepCount = 18;

    // The kind and section a result-pane item shows; false for the items of the design conditions
    // and for items of other chapters.
    static bool ItemSelects(int item, int& kind, int& section);

private:
    bool PlaceForces(PositionUnits& at) override;
    bool PlaceShearWriteUp(PositionUnits& at) override;
    bool PlaceResultTable(PositionUnits& at) override;
    // Force kind 4 of a position: the ground reaction, or the pile reactions in their form.
    bool PlaceReactions(PositionUnits& at);
};

}  // namespace pier
