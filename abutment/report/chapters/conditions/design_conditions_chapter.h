#pragma once
// Chapter 1 of the abutment report, "設計条件": the conditions the calculations used, as a table of
// 27 steps (design_conditions_chapter.cpp holds it):
//
//    0, 1   the chapter heading with the structure figure; the pile arrangement on piles
//    2..6   unit weights, seismic coefficients, surcharge soil (when there is some), the stability's
//           earth pressure at level 1 (abutment back; step back where it takes one)
//    7, 8   load cases and superstructure reactions per direction, in blocks of cases
//    9, 10  arbitrary loads, in all and per case                      loads assigned to cases
//   11..14  the parapet                                              its results valid
//   15..17  the wall                                                 its results valid
//   18..23  the footing (pile reactions, level-2 data); begins a page  its results valid
//   24..26  the stability's ground data, embedment, allowables; begins a page
//                                                                    direct foundation, stability valid
//
// A step takes its section number (a member block also resets the subsection number) when it
// prints, before its units. The record of a page keeps its start step, the numbers and the step's
// own positions. A step whose writer prints nothing yet still takes its number.

#include "abutment/report/chapters/conditions/condition_sections.h"
#include "abutment/report/chapters/conditions/wall_parapet_tables.h"
#include "abutment/report/chapters/input/foundation_input_sections.h"
#include "abutment/report/chapters/input/input_data_sections.h"
#include "common/report/chapter/step_chapter.h"
#include "common/report/chapter/step_walk.h"

#include <string>

namespace abutment {

class AbutmentReportContext;

class DesignConditionsChapter : public report::StepChapter {
public:
    explicit DesignConditionsChapter(AbutmentReportContext& context);

    static constexpr int kChapter = 1;
    static constexpr int kStepCount = 27;

    // Result masks of CTarvoACalc::IsCalcDone.
    static constexpr int kParapetResults = 3, kWallResults = 12, kFootingResults = 480;
    static constexpr int kFootingLevel1Results = 96, kFootingLevel2Results = 384, kStabilityResults = 512;

    std::string ChapterTitle() const override;
    bool IsStepPrinted(int step) const override;
    void SetObserver(report::TableObserver* observer);

private:
    void Enter(report::StepWalk& walk, int step, bool printed) const override;
    bool WalkStep(report::StepWalk& walk, int step, int chapterNumber) override;
    bool IsPile() const;
    bool ResultsValid(int mask, int anyFoundation = 0) const;

    AbutmentReportContext& abutment_;
    InputDataSections sections_;
    ConditionSections own_;
    WallParapetTables walls_;
    FoundationInputSections foundation_;
};

}  // namespace abutment
