#pragma once
// Chapter 0 of the abutment report, "入力データ": the whole input of the abutment in one fixed
// order, as a table of 46 steps (input_data_chapter.cpp holds it):
//
//    0..4   file and options, foundation type, body shape, unit weights, seismic coefficients
//    5..8   surcharge soil and backfill (with the inertia and slope blocks), water level
//    9, 10  the stability's earth pressure at level 1: abutment back; step back where it takes one
//   11..13  overload, load cases, superstructure reactions (per direction, in blocks of cases)
//   14, 15  arbitrary loads and their assignment to the cases
//   16..18  body dimensions
//   19..26  the parapet (seat and approach slab with the slab on, the device from edition index 3)
//   27..30  the wall (materials, earth pressure, hoop ties)
//   31..34  the footing (pile layout and reactions on piles)
//   35..39  the footing at level 2                                    piles, edition index above 2
//   40..43  "安定計算"                                               direct foundation
//   44, 45  "数量計算", "概算工費"
//
// A step takes its section number (and resets or advances the subsection number) when it prints,
// before its units; a step that is left out takes no number. The record of a page keeps its start
// step, the section number, the subsection number (position 1) and the step's own positions (part,
// direction, case, row). A step whose writer prints nothing yet still takes its number.

#include "abutment/report/chapters/conditions/wall_parapet_tables.h"
#include "abutment/report/chapters/input/foundation_input_sections.h"
#include "abutment/report/chapters/input/input_data_sections.h"
#include "abutment/report/chapters/input/load_body_sections.h"
#include "common/report/chapter/step_chapter.h"
#include "common/report/chapter/step_walk.h"

#include <string>

namespace abutment {

class AbutmentReportContext;

class InputDataChapter : public report::StepChapter {
public:
    explicit InputDataChapter(AbutmentReportContext& context);

    static constexpr int kChapter = 0;
    static constexpr int kStepCount = 46;

    std::string ChapterTitle() const override;
    bool IsStepPrinted(int step) const override;
    void SetObserver(report::TableObserver* observer);

private:
    void Enter(report::StepWalk& walk, int step, bool printed) const override;
    bool WalkStep(report::StepWalk& walk, int step, int chapterNumber) override;
    bool IsPile() const;
    bool HasLevel2Block() const;

    AbutmentReportContext& abutment_;
    InputDataSections sections_;
    LoadBodySections loads_;
    FoundationInputSections foundation_;
    WallParapetTables walls_;
};

}  // namespace abutment
