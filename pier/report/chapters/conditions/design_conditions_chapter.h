#pragma once
// Chapter 1 of the pier report, "設計条件": the input the member and foundation checks use, in the
// order of the design, as a fixed table of 28 steps (design_conditions_steps.cpp holds the table):
//
//    0     chapter title, "構造寸法図" (section 1)          always
//    1     "杭配置" and the pile rows of each direction      pile foundation
//    2..4  "単位重量", "水平震度", "上載土"                  always (上載土: surcharge soil)
//    5     "安定計算用土圧(レベル１地震時)"                  always
//    6, 7  "荷重ケース", "上部工反力" per direction           always
//    8, 9  "任意荷重": the cards, then each case's table    the model has arbitrary loads
//   10..15 the cap beam (materials, load cases, reactions, level-2 data)   its results exist
//   16..19 the column (materials, earth pressure, level-2 data)            its results exist
//   20..24 the footing (materials, pile reactions, inertia data, earth pressure) its results exist;
//          begins a page
//   25..27 "安定計算": ground data, embedment, allowable values   direct foundation with results;
//          begins a page
//
// Sections (steps 2..8, 10, 16, 20, 25) take the next number only when printed; the subsection
// number starts at 1 with each member block and counts its printed subsection steps (step 22 also
// when its inertia data print nothing). A page's record keeps its start step, the section number
// (section counter), the subsection number (position 1) and the step's sub-indices (positions
// 3..6: direction or item, case or row, bearing line or row, row).

#include "pier/report/report_kit.h"
#include "pier/report/chapters/conditions/design_condition_sections.h"
#include "pier/report/sections/input/conditions/load_case_sections.h"
#include "pier/report/sections/input/conditions/weight_soil_sections.h"
#include "pier/report/sections/input/members/member_sections.h"

#include <array>
#include <string>
#include <utility>

namespace pier {

class PierReportContext;

class DesignConditionsChapter : public StepChapter {
public:
    explicit DesignConditionsChapter(PierReportContext& context, int chapterIndex = kChapter);

    static constexpr int kChapter = 1;
    static constexpr int kStepCount = 28;

    std::string ChapterTitle() const override;

    bool IsStepPrinted(int step) const override;
    // Each pass counts the arbitrary loads' cards afresh.
    bool Paginate(graphics::DrawingSurface* surface) override;
    bool PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) override;

    void SetObserver(TableObserver* observer);
    DesignConditionSections& Sections() { return own_; }

private:
    // The numbering of step s before its units and after them.
    void Enter(StepWalk& walk, int step, bool printed) const override;
    bool WalkStep(StepWalk& walk, int step, int chapterNumber) override;
    bool IsPile() const;
    bool ResultsExist(int mask) const;

    PierReportContext& pier_;
    DesignConditionSections own_;
    WeightSoilSections weights_;
    LoadCaseSections loadCases_;
    MemberSections members_;
};

}  // namespace pier
