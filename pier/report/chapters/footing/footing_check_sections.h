#pragma once
// The blocks of the footing chapters around the check positions: the chapter's opening with the
// footing's design conditions, the plan with the check sections A to D, the heading block of a
// section and side (its titles and the elevation sketch with the positions), the stress block of a
// position (its line or numbered heading, the cross-section, H, B, d, p and As or the slopes, and the
// bar layers) and the level-1 result tables of a position in runs of load-case columns.
//
// Writers: (surface or null, y, numbers…, first on page) → height; without a surface only measured,
// the same height as drawn; negative when a record the block needs is missing. kind 0 bending, 1
// shear; section 0..3; side 0 upper, 1 lower bars in tension; level1 1 for chapter 6, 0 for 7.

#include "pier/report/report_kit.h"
#include "pier/report/tables/rc/bending_check_tables.h"
#include "pier/report/tables/rc/design_condition_tables.h"
#include "pier/report/tables/shear/shear_case_tables.h"
#include "pier/report/tables/shear/shear_write_up.h"

#include <cstddef>
#include <string>

namespace pier {

class FootingCheckSections : public TableWriter {
public:
    explicit FootingCheckSections(PierReportContext& context);

    // Chapter title, "設計条件" and the footing's design conditions at 13 mm.
    int PrintFootingDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                     bool firstOnPage, int level1);
    // The plan of the footing with the check sections, 3 mm below y, 100 mm high or the room left.
    int PrintFootingCheckSectionFigure(graphics::DrawingSurface* surface, int y) const;
    // "曲げモーメントに対する照査" / "せん断力に対する照査" before the first section and side of the
    // kind that prints, the subsection title "A-A断面 (橋軸方向 起点側)[上側鉄筋]" and the elevation
    // sketch of the section (45 mm).
    int PrintFootingCheckHeading(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                 int subsectionNo, int kind, int section, int side, int level1) const;
    // The stress block of a position: -1 when it (or the bending position a shear position names) is
    // missing.
    int PrintFootingStressResults(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                  int subsectionNo, int itemNo, int kind, int section, int side,
                                  std::ptrdiff_t position, bool firstOnPage, int level1) const;

    // The level-1 bending table of a position for cases first..last at 3 mm (one line lower unless
    // first on the page); -1 when the position is missing.
    int PrintFootingBendingResultTable(graphics::DrawingSurface* surface, int y, int section, int side,
                                       std::ptrdiff_t position, int firstCase, int lastCase, bool firstOnPage);

    // The level-1 shear table of a position, as for bending.
    int PrintFootingShearResultTable(graphics::DrawingSurface* surface, int y, int section, int side,
                                     std::ptrdiff_t position, int firstCase, int lastCase, bool firstOnPage);
    // The bending (kind 0) or shear table, and the run of its case columns from firstCase that goes
    // on the page below y: Done when no case is left, PageFull when not even one column fits, Error
    // for a missing position or a failing table. At least one column per line, whatever the width.
    int PrintFootingResultTable(int kind, graphics::DrawingSurface* surface, int y, int section, int side,
                                std::ptrdiff_t position, int firstCase, int lastCase, bool firstOnPage);
    RowRun NextResultRun(int kind, int y, int section, int side, std::ptrdiff_t position, int firstCase,
                         bool firstOnPage);
    static constexpr int kWriteUpItems = 12;
    // Item 0..11 of the level-1 shear write-up of a position (x 8 mm): the stress formula, the shear
    // with the varying effective height and its legend (without the shear-span correction), the
    // corrections of τa1, the shear-span factors, the diagonal bars, and with bars of area Aw > 0 the
    // capacity formula, its legend, the check and the bar-area table. A line of gap above items 0, 3,
    // 7, 8, 10 and 11 unless first on the page. 0 when the item does not apply.
    int PrintFootingShearWriteUpItem(graphics::DrawingSurface* surface, int y, int section, int side,
                                     std::ptrdiff_t position, int item, bool firstOnPage);
    // The diagonal bars of a level-1 shear position; null when none (or no such position).
    const CRcShearStArrInfo* GetFootingShearRebarData(int section, int side, std::ptrdiff_t position) const;
    // Those bars exist and their area Aw is above 0.
    bool HasFootingShearRebarCapacity(int section, int side, std::ptrdiff_t position) const;
    // The shear-span correction applies to the side: from H8 with the footing option on, at H8 only
    // to the lower bars.
    bool ShearSpanCorrection(int side) const;

    // "A-A断面 (橋軸方向 起点側)[上側鉄筋]".
    static std::string CheckTitle(int section, int side);
    // Case columns per table line at x: at least 1.
    int BendingColumnsPerLine() const;

private:
    int CaseCount(int kind, int section, int side, std::ptrdiff_t position, int level1) const;

    DesignConditionTables conditions_;
    BendingCheckTables bending_;
    ShearCaseTables shearCases_;
    ShearWriteUp writeUp_;
};

}  // namespace pier
