#pragma once
// Chapter 4 of the pier report, "柱の設計(レベル１地震時)": the allowable-stress check of the column
// under level-1 earthquake loading, as a fixed table of steps:
//
//   step  section                          printed when                       inner positions
//    0    1 設計条件                        always                             part 0..2; earth item
//    1    2 柱基部の作用力: 上部工反力       detailed print                     direction; case
//    2      躯体自重                         detailed print                     direction; element 0..4
//    3      任意荷重                         detailed, the column has loads     direction; 0 load / 1 case; row
//    4      段差背面土圧                     detailed, the column's pressure    (as the forces chapter)
//    5      作用力の集計                     detailed print                     direction; case
//    6, 7 3 曲げモーメントに対する照査, per direction with results
//                                                                               part; check section; element; column
//             part 0 the opening; part 1 (detailed print) per section change its position table
//             (element 0) and its stresses or yield state (1); part 2 per check section its heading,
//             main bars, stress and minimum-rebar tables (elements 0..3) and, from H8 with more
//             than one check section, its stress-strain table, curve and yield moments (4..6)
//    8, 9 4 せん断力に対する照査, per direction with results, shear computed
//                                                                               part; side, item or case; column
//
// The sections keep their numbers whatever prints (the forces count in summary print too, so the
// bending check is always 3 and the shear check 4); the subsections are numbered over the parts and
// directions that print. Every section's first unit, each direction's first force unit, each
// direction's bending and shear opening and every check section start a page. The check tables
// run in blocks of case columns (GetBendingTableColumnsPerLine) and split over pages block by
// block. In the result pane item 4 and 25 show the design conditions, 26 the forces, 27 the
// bending check, 28 the shear check.

#include "pier/report/chapters/column/column_level1_changes.h"
#include "pier/report/chapters/column/column_level1_sections.h"
#include "pier/report/chapters/conditions/design_condition_sections.h"
#include "pier/report/chapters/forces/force_totals_section.h"
#include "pier/report/chapters/forces/load_force_sections.h"
#include "pier/report/chapters/forces/step_earth_case_section.h"
#include "pier/report/chapters/forces/step_earth_general_section.h"
#include "pier/report/report_kit.h"

#include <string>

namespace pier {

class PierReportContext;

class ColumnLevel1Chapter : public StepChapter {
public:
    explicit ColumnLevel1Chapter(PierReportContext& context, int chapterIndex = kChapter);

    static constexpr int kChapter = 4;
    enum Step {
        kConditions = 0,
        kSuperstructure = 1,
        kSelfWeight = 2,
        kAnyload = 3,
        kStepEarthPressure = 4,
        kTotals = 5,
        kBending = 6,  // + direction
        kShear = 8,    // + direction
        kStepCount = 10
    };
    // Result items of the chapter and the section each shows (1 design conditions .. 4 shear); 0
    // for any other item.
    static int SectionOfItem(int item);
    // The fixed number of the section a step belongs to.
    static int SectionOfStep(int step);

    std::string ChapterTitle() const override;
    bool IsStepPrinted(int step) const override;

    void SetObserver(TableObserver* observer);
    ColumnLevel1Sections& Sections() { return own_; }
    ColumnLevel1Changes& Changes() { return changes_; }

private:
    void Enter(StepWalk& walk, int step, bool printed) const override;
    bool WalkStep(StepWalk& walk, int step, int chapterNumber) override;
    bool WalkForces(StepWalk& walk, int step, int chapterNumber);
    bool WalkStepEarthPressure(StepWalk& walk, int chapterNumber);
    bool WalkBending(StepWalk& walk, int direction, int chapterNumber);
    bool WalkShear(StepWalk& walk, int direction, int chapterNumber);
    // The check table of check section c in blocks of case columns (element 2 stress, 3 minimum rebar).
    bool WalkCheckTable(StepWalk& walk, int step, int direction, int section, int element, int rule);
    // A level-1 contents entry of the section and, printing, level 2 of a direction, on the page
    // the walk stands on (measure pass only).
    void Contents(StepWalk& walk, int chapterNumber, int level, int subsection, const std::string& title);
    bool IsDetailed() const;
    int SubsectionOf(int step) const;

    PierReportContext& pier_;
    ColumnLevel1Sections own_;
    ColumnLevel1Changes changes_;
    DesignConditionSections conditions_;
    LoadForceSections loads_;
    StepEarthGeneralSection earthGeneral_;
    StepEarthCaseSection earthCases_;
    ForceTotalsSection totals_;
};

}  // namespace pier
