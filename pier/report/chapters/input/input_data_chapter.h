#pragma once
// Chapter 0 of the pier report, "入力データ": the whole input of the pier in one fixed order, as a
// table of 49 steps (input_data_chapter.cpp holds the table):
//
//    0..16  file and options, foundation type, shapes, unit weights, seismic coefficients, surcharge
//           soil, water level, step earth pressure, load cases, superstructure reactions,
//           arbitrary loads and their assignment, body dimensions            always
//   17..23  the cap beam ("レベル２地震時データ" with its level-2 check on)
//   24..28  the column at level 1;  29..34 the column at level 2
//   35..38  the footing at level 1 (pile layout and reactions of a pile foundation)
//   39..42  the footing at level 2                                          editions 3 and 4
//   43..46  "安定計算"                                                      direct foundation
//   47, 48  "数量計算", "概算工費"                                          always
//
// Level-2 headings are numbered through the chapter; the level-3 headings of a member block count
// from 1 within the block. A block left out (the level-2 footing of an older edition, the stability
// of a pile foundation) takes no number. A page's record keeps its start step, the heading number
// (section counter), the sub-heading number (position 1) and the inner positions 1..4 (positions
// 3..6: part or direction, case or row, bearing line or row, row).

#include "pier/report/report_kit.h"
#include "pier/report/sections/input/conditions/anyload_sections.h"
#include "pier/report/sections/input/conditions/beam_option_sections.h"
#include "pier/report/sections/input/conditions/body_dimension_sections.h"
#include "pier/report/sections/input/conditions/load_case_sections.h"
#include "pier/report/sections/input/conditions/water_earth_sections.h"
#include "pier/report/sections/input/conditions/weight_soil_sections.h"
#include "pier/report/sections/input/members/member_sections.h"
#include "pier/report/tables/input/input_head_sections.h"

#include <array>
#include <string>
#include <utility>

namespace pier {

class PierReportContext;

class InputDataChapter : public StepChapter {
public:
    explicit InputDataChapter(PierReportContext& context, int chapterIndex = kChapter);

    static constexpr int kChapter = 0;
    static constexpr int kStepCount = 49;

    std::string ChapterTitle() const override;

    bool IsStepPrinted(int step) const override;

    void SetObserver(TableObserver* observer);

private:
    // The numbering of step s: before its units (a block's first sub-heading) and after them.
    void Enter(StepWalk& walk, int step, bool printed) const override;
    void Leave(StepWalk& walk, int step, bool printed) const override;
    bool WalkStep(StepWalk& walk, int step, int chapterNumber) override;
    bool IsPile() const;

    PierReportContext& pier_;
    InputHeadSections head_;
    WeightSoilSections weights_;
    WaterEarthSections waterEarth_;
    LoadCaseSections loadCases_;
    AnyloadSections anyloads_;
    BodyDimensionSections body_;
    BeamOptionSections beamOptions_;
    MemberSections members_;
};

}  // namespace pier
