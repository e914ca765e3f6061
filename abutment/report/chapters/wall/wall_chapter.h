#pragma once
// Chapter 4 of the abutment report, "竪壁の設計": the design of the wall (the stem between the
// parapet and the footing), as a fixed table of steps:
//
//   step  section                              printed when                      inner positions
//    0    1 設計条件                            always                            part 0..2; earth part
//    1    2 竪壁基部の作用力: 上部工反力         detailed print                    bridge-axis case
//    2      躯体自重                             detailed print                    item 0..1
//    3      橋台背面過載荷重                     detailed, the wall takes overload  state 0..1
//    4      橋台背面土圧                         detailed print                    (see below)
//    5      任意荷重                             detailed, the wall has loads       0 load / 1 case; row
//    6      作用力の集計                         detailed print                    wall-base case
//    7    3 曲げモーメントに対する照査           always                            part; section; element; column
//    8    4 せん断力に対する照査                 the wall shear calculated         part; face, row, item or case; column
//
// The sections keep their numbers whatever prints (summary print leaves out section 2 and the
// bending check is still 3); the sub-parts of section 2 are numbered over those whose condition
// holds, and each begins a page at its first block that prints. Section 3: part 0 the opening and
// its figure; part 1 (detailed) per section change its position table (element 0) and its stress
// table (1); part 2 per check section (each on a page of its own) its header (element 0), its
// result table (1) and its minimum-rebar tables (2 + the check), the tables in lines of case
// columns. Section 4: part 0 the opening and its figure; part 1 (detailed) the resisting shear of
// each face with a case; part 2 the hoop ranges in runs of rows; part 3 (detailed) the write-up
// items 0..6; part 4 the shear table of each case in lines of position columns. The earth pressure
// (step 4): entered pressures (mode 1) part 0, the state and buoyancy pair 2·a + b, item; else the
// heading's items (part 0, item) and the calculation per side, state and buoyancy (part 1,
// 4·s + 2·a + b, item), each pair or triple beginning a page. A page's record keeps the step walk's
// keys (step, heading numbers and the four inner positions) in place of fixed fields.
//
// Result pane: items 4 and 24 show section 1, 25 section 2, 26 section 3, 27 section 4; the pane
// lists the sections, not the chapter.

#include "abutment/report/chapters/conditions/condition_sections.h"
#include "abutment/report/chapters/conditions/wall_parapet_tables.h"
#include "abutment/report/chapters/forces/earth_pressure_sections.h"
#include "abutment/report/chapters/wall/wall_base_forces.h"
#include "abutment/report/chapters/wall/wall_change_tables.h"
#include "abutment/report/chapters/wall/wall_force_sections.h"
#include "abutment/report/chapters/wall/wall_sections.h"
#include "common/report/chapter/step_chapter.h"
#include "common/report/chapter/step_walk.h"

#include <functional>
#include <string>

namespace abutment {

class AbutmentReportContext;

class WallChapter : public report::StepChapter {
public:
    static constexpr int kChapter = 4;
    enum Step {
        kConditions = 0,
        kReaction = 1,
        kSelfWeight = 2,
        kOverload = 3,
        kEarthPressure = 4,
        kAnyload = 5,
        kSummary = 6,
        kBending = 7,
        kShear = 8,
        kStepCount = 9
    };

    explicit WallChapter(AbutmentReportContext& context);

    // The section a result item shows (1..4); 0 for an item of another chapter.
    static int SectionOfItem(int item);
    static int SectionOfStep(int step);
    static const char* StepTitle(int step);

    std::string ChapterTitle() const override;
    bool IsStepPrinted(int step) const override;

    // The arbitrary loads at the wall base (step 5): the forces of load i of the wall's loads by
    // itself, and the rows first..last of wall-base case c with the probe of their runs. The
    // chapter sets its own (WallForceSections); a test may put others in their place.
    struct AnyloadWriters {
        std::function<int()> loadCount;
        std::function<int(graphics::DrawingSurface*, int y, int ch, int sec, int sub, int load, bool firstOnPage)> load;
        std::function<report::RowRun(int y, int c, int firstRow, bool firstOnPage)> caseRun;
        std::function<int(graphics::DrawingSurface*, int y, int ch, int sec, int c, int firstRow, int lastRow, bool firstOnPage)>
            caseRows;
    };
    void SetAnyloadWriters(AnyloadWriters writers) { anyloads_ = std::move(writers); }

    void SetObserver(report::TableObserver* observer);
    WallSections& Sections() { return own_; }
    WallChangeTables& Changes() { return changes_; }
    WallBaseForceSections& BaseForces() { return base_; }
    WallForceSections& Forces() { return forces_; }
    EarthPressureSections& EarthPressure() { return earth_; }

private:
    bool PaneChapterEntry() const override { return false; }
    void Enter(report::StepWalk& walk, int step, bool printed) const override;
    bool WalkStep(report::StepWalk& walk, int step, int chapterNumber) override;
    bool WalkConditions(report::StepWalk& walk, int chapterNumber);
    bool WalkForces(report::StepWalk& walk, int step, int chapterNumber);
    bool WalkEarthPressure(report::StepWalk& walk, int chapterNumber);
    bool WalkBending(report::StepWalk& walk, int chapterNumber);
    bool WalkShear(report::StepWalk& walk, int chapterNumber);
    // A table printed in lines of columns: `count` columns, perLine to a line, the column in slot
    // `slot` of the key.
    bool WalkColumnLines(report::StepWalk& walk, const report::StepKey& key, int slot, int count, int perLine,
                         const std::function<int(graphics::DrawingSurface*, int y, int first, int last, bool fp)>& print);
    // Contents entries of the measure pass, on the page the next unit opens.
    void Contents(report::StepWalk& walk, int chapterNumber, int level, int subsection, const std::string& title);
    bool IsDetailed() const;
    int SubsectionOf(int step) const;

    AbutmentReportContext& abutment_;
    WallSections own_;
    WallChangeTables changes_;
    WallBaseForceSections base_;
    WallForceSections forces_;
    ConditionSections conditions_;
    EarthPressureSections earth_;
    WallParapetTables hoops_;
    AnyloadWriters anyloads_;
};

}  // namespace abutment
