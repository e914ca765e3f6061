#pragma once
// Chapter 5 of the pier report, "柱の設計(レベル２地震時)": the column's check for level-2
// earthquake loading by the horizontal-capacity method, as a fixed table of steps:
//
//   step  section                          printed when                       inner positions
//    0    1 設計条件: headings, materials   always (a page of its own)
//    1      calculation conditions         always
//    2      step earth pressure (4 parts)  the column's level-2 pressure      part
//    3      inertia-force position figure  always (its height depends on y)
//    4..7   load cases, natural period,    detailed print
//           damping, seismic coefficients
//    8      each level-2 section: figure,  the column has level-2 sections    section n; 0 figure or 1
//           per face its bar layers and                                       faces; face k·2 + 0 layers
//           bar positions (layered shapes)                                    or 1 positions; first row
//    9      hoops of the level-2 positions the column has them   direction; first row
//   10, 11  2/3 "%sの照査" of direction 0/1 the direction holds level-2 results
//           summary print:  0; side; summary 0..3
//           detailed print: part 0 (stress-strain, section j; 0 table, 1 curve) or
//                           part 1 (side·3 + type, or side·3 + types for the summaries; item or summary)
//
// A direction takes the next section number in print runs (2 for the first with results) and 2
// or 3 in the result pane. Its subsections count the stress-strain part, every printed result
// block, and the summaries of a side without a printed block. A result block of print mode 1 is
// the write-up (items 8..35) from a page of its own; print mode 2 (every block in the result pane)
// begins with the section and displacement tables 0..7, each with rows on a page of its own and
// split by rows over pages (part 1 positions: item 0..7, first row), then the write-up on a page
// of its own. In the result pane items 5 and 29 show section 1,
// 30 direction 0, 31 direction 1; an item without results lays out nothing.

#include "pier/report/chapters/column_level2/column_level2_block.h"
#include "pier/report/chapters/column_level2/column_level2_data_sections.h"
#include "pier/report/chapters/column_level2/column_level2_section_layout.h"
#include "pier/report/chapters/column_level2/column_level2_state_tables.h"
#include "pier/report/chapters/column_level2/column_level2_stress_strain.h"
#include "pier/report/chapters/column_level2/column_level2_summaries.h"
#include "pier/report/report_kit.h"
#include "pier/report/chapters/conditions/design_condition_sections.h"

#include <string>

namespace pier {

class PierReportContext;

class ColumnLevel2Chapter : public StepChapter {
public:
    explicit ColumnLevel2Chapter(PierReportContext& context, int chapterIndex = kChapter);

    static constexpr int kChapter = 5;
    enum Step {
        kDesignConditions = 0,
        kCalcConditions = 1,
        kStepEarthPressure = 2,
        kInertiaFigure = 3,
        kLoadCases = 4,
        kNaturalPeriod = 5,
        kDamping = 6,
        kSeismicCoefficients = 7,
        kSections = 8,
        kHoops = 9,
        kDirection = 10,  // + direction
        kStepCount = 12
    };
    // The step a result item shows: kDesignConditions for 5 and 29 (section 1 whole), kDirection + d
    // for 30 and 31; -1 for another item.
    static int FirstStepOfItem(int item);

    std::string ChapterTitle() const override;
    bool IsStepPrinted(int step) const override;
    bool Paginate(graphics::DrawingSurface* surface) override;

    void SetObserver(TableObserver* observer);
    ColumnLevel2DataSections& Data() { return data_; }
    ColumnLevel2SectionLayout& Sections() { return sections_; }
    ColumnLevel2Block& Block() { return block_; }

private:
    void Enter(StepWalk& walk, int step, bool printed) const override;
    bool WalkStep(StepWalk& walk, int step, int chapterNumber) override;
    bool WalkDirection(StepWalk& walk, int d, int chapterNumber);
    // Step 8: each level-2 section's figure, then face by face its bar layers and bar positions.
    bool WalkSections(StepWalk& walk);
    // The write-up of a block from its first item; the first shown item opens a page.
    // entered: the direction's contents entry is made (on the page of its first unit).
    bool WalkBlock(StepWalk& walk, int step, int key, const Level2Block& block, int printMode, int chapterNumber,
                   bool& entered);
    // The four summaries of a side from a page of their own (key: the first summary's, its inner
    // position 3 taking the summary 0..3).
    bool WalkSummaries(StepWalk& walk, StepKey key, int d, int s, bool detailed, int blocksPrinted, int chapterNumber,
                       bool& entered);
    // The direction's contents entry, on the page the walk stands on, once.
    void DirectionEntry(StepWalk& walk, int d, int chapterNumber, bool& entered);
    bool IsDetailed() const;
    bool InItem(int step) const;

    PierReportContext& pier_;
    ColumnLevel2DataSections data_;
    ColumnLevel2SectionLayout sections_;
    ColumnLevel2Block block_;
    DesignConditionSections conditions_;
    ColumnLevel2Summaries summaries_;
    ColumnLevel2StateTables tables_;
    ColumnLevel2StressStrain stressStrain_;
};

}  // namespace pier
