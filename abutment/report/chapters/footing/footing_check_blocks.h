#pragma once
// The blocks of the abutment's footing chapters around the check positions: the chapter's opening
// with the footing's design conditions, the plan of the check sections A to D, the heading block of a
// section and side (its titles and the elevation with the positions), the check result of a
// position (its caption, the check section, H, B, d, p and As or the slopes, the bar layers), the
// level-1 result tables in blocks of case columns and the shear details of a level-1 position.
//
// Writers: (surface or null, y, numbers…, first on page) → height; without a surface only measured,
// the same height as drawn; negative when a record the block needs is missing. kind 0 bending, 1
// shear; section 0..3 (A-A .. D-D); side 0 upper, 1 lower bars; level1 1 for chapter 5, 0 for 6.

#include "abutment/report/abutment_report_context.h"
#include "abutment/report/tables/rc/rc_check_tables.h"
#include "common/report/pages/row_run.h"
#include "common/report/writer/table_writer.h"

#include <cstddef>
#include <string>

class CRcPosition;
class CRcShearStArrInfo;

namespace abutment {

class FootingCheckBlocks : public report::TableWriter {
public:
    explicit FootingCheckBlocks(AbutmentReportContext& context);
    void SetObserver(report::TableObserver* observer);

    // The plan's box is at most 100 mm high and takes the room left below the design conditions; with
    // less room than this it begins a page of its own at its full height.
    static constexpr double kPlanLeastHeightMm = 40.0;
    static constexpr double kPlanHeightMm = 100.0;
    static constexpr double kSketchHeightMm = 45.0;
    static constexpr double kSectionFigureMm = 32.0;

    // Chapter title, "設計条件" and the footing's design conditions at 13 mm.
    int PrintFootingDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                     bool firstOnPage, int level1);
    // The plan with the check sections, 3 mm below y: min(100 mm, room left) high.
    int PrintFootingSectionPlan(graphics::DrawingSurface* surface, int y) const;
    // The plan due at y would be lower than kPlanLeastHeightMm.
    bool PlanBeginsPage(int y) const;
    // "曲げモーメントに対する照査" / "せん断力に対する照査" before the first group of the kind that
    // prints, the subsection title "A-A断面 (橋軸方向 起点側)[上側鉄筋]" and the elevation with the
    // positions (45 mm).
    int PrintFootingCheckGroupHeading(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                      int subsectionNo, int kind, int section, int side, int level1) const;
    // The check result of a position: -1 when it (or the bending position a shear position names) is
    // missing.
    int PrintFootingCheckResult(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                int subsectionNo, int itemNo, int kind, int section, int side,
                                std::ptrdiff_t position, bool firstOnPage, int level1) const;

    // The level-1 bending (kind 0) or shear table of a position for cases first..last at 3 mm (one
    // line lower unless first on the page); -1 when the position is missing.
    int PrintFootingResultTable(int kind, graphics::DrawingSurface* surface, int y, int section, int side,
                                std::ptrdiff_t position, int firstCase, int lastCase, bool firstOnPage);
    // The block of case columns from firstCase that goes below y: Done when no case is left, PageFull
    // when not even the first column fits, Error for a missing position or a failing table; at most
    // perLine columns (0: the columns of one line of the run's page), at least one.
    report::RowRun NextResultRun(int kind, int y, int section, int side, std::ptrdiff_t position, int firstCase,
                                 bool firstOnPage, int perLine = 0);
    // Case columns per line of the tables (indent 3 mm); at least 1.
    int ResultColumnsPerLine(int kind) const;

    // Parts 0..11 of the shear details of a level-1 position (x 8 mm); 0 for a part that does not
    // apply or a missing position.
    static constexpr int kShearDetailParts = 12;
    int PrintFootingShearDetail(graphics::DrawingSurface* surface, int y, int section, int side,
                                std::ptrdiff_t position, int part, bool firstOnPage);
    // The level-1 shear position holds results.
    bool IsShearPositionComputed(int section, int side, std::ptrdiff_t position) const;
    // It is computed and its shear bars need a diagonal tension bar area above 0.
    bool HasDiagonalTensionBars(int section, int side, std::ptrdiff_t position) const;

    // "A-A断面 (橋軸方向 起点側)[上側鉄筋]".
    static std::string CheckTitle(int section, int side);
    // No group of the kind before (section, side) in the order A-A upper, A-A lower, …, D-D lower
    // has a printable position; with section -1 no group of the kind has one.
    bool IsFirstPrintableCheck(int kind, int section, int side, int level1) const;
    // No position before `position` in its list prints.
    bool IsFirstPrintablePosition(int kind, int section, int side, std::ptrdiff_t position, int level1) const;

private:
    const CRcPosition* Position(int kind, int section, int side, std::ptrdiff_t position, int level1) const;
    int CaseCount(int kind, int section, int side, std::ptrdiff_t position) const;

    AbutmentReportContext& abutment_;
    RcDesignConditions conditions_;
    RcBendingTables bending_;
    RcShearTables shearCases_;
    RcShearWriteUp writeUp_;
};

}  // namespace abutment
