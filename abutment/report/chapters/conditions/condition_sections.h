#pragma once
// Sections of the design-conditions chapter ("設計条件") of the abutment:
//   - the chapter heading with "構造寸法図", the structure figure filling the rest of the page (at
//     most 300 mm);
//   - "上載土/裏込め土": the soil on the footing, its seismic inertia and the backfill slope;
//   - "任意荷重": per direction "[direction](荷重ｹｰｽ数:nｹｰｽ)" and one block per load acting in it.
// Section writers as input_data_sections.h: (surface or null, y, numbers, [positions], first on
// page) → height; negative when a record the section needs is missing (the chapter stops).

#include "abutment/report/chapters/input/input_data_sections.h"
#include "abutment/report/chapters/input/load_body_sections.h"
#include "common/report/pages/row_run.h"

class CEarthPressInfo;

namespace abutment {

class COverloadInfo;

class ConditionSections : public InputHeadSections {
public:
    explicit ConditionSections(AbutmentReportContext& context);
    void SetObserver(report::TableObserver* observer);

    // The chapter heading (c high); "構造寸法図" one line below it with "(単位:mm)" ending 2 mm
    // before the body's right edge; the figure box 3 lines below the heading, min(300 mm, body
    // width) wide and h = min(300 mm, room) high. c + 3 L + h in both passes.
    int PrintStructureDimensionSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo);
    // Only for a surcharge shape 1 (一定勾配) or 2 (一定高さ): heading + (6, or 10 for shape 1) L,
    // + 2 L unless first on the page.
    int PrintSurchargeSoilSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int first);
    // Row r of direction d's list; loadIndex < 0: "※任意荷重は設定されていません。". Row 0 carries
    // the section heading (direction 0) and the direction line. A load on the footing that lies
    // wholly outside it in the direction is decided in both passes alike: its block keeps its
    // height and shows its name and conditions without figure or values, and the chapter goes on.
    // -1 when the load is missing.
    int PrintAnyloadList(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int direction,
                         int loadIndex, int row, int first);
    // The load index of row r of direction d (see calc::CountCaseAnyloads): the direction's dead
    // loads first, then the loads assigned to its cases; -1 none.
    int AnyloadListLoad(int direction, int row) const;
    // The rows of direction d's list (0: the direction prints no list).
    int AnyloadListRows(int direction) const;

    // The loads assigned to case c of direction d, rows first..last (last < 0: to the end), under
    // the direction's dead loads (PrintDesignCaseAnyloadTable). With d = c = first row = 0 and no
    // list printed for direction 0 the section heading "任意荷重"; with c = first row = 0 and no list
    // for d the direction line. Not first on the page: 1 blank line above a case (2 above case 0).
    // -1 when the case is missing.
    int PrintCaseAnyloadList(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int direction,
                             int caseIndex, int firstRow, int lastRow, int first);
    // The rows of case c's list: the direction's dead loads and the case's assignments; -1 no case.
    int CaseAnyloadRows(int direction, int caseIndex) const;
    // The probe of case c's rows (common/report/pages/row_run.h WalkListRuns, three rows kept).
    int FitCaseAnyloadList(int direction, int caseIndex, int& firstRow, int& lastRow, int& y, bool paginate,
                           bool first);

    // ---- piles ----
    // Pile rows first..last of direction d. At the start (d = 0, first row 0) "杭配置" at 8 mm and
    // 2 L, "%s φ%s(n=%d 本)" (the pile name, the diameter, the total) and 2 L; with the chapter's
    // detail switch the pile arrangement box 120 × 80 mm and 3 mm below it the sign note (+ 83 mm
    // + 1 L). Then the pile-row table (no rows: its note). 2 L above unless first on the page.
    int PrintPileArrangement(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int direction,
                             int firstRow, int lastRow, int first);
    // The rows from firstRow that fit below y: 1 with lastRow the last of them (newPage set when not
    // even firstRow fits); 0 when nothing is left from firstRow, or on an error (error set). A
    // direction without rows measures rows 0..0 (the table's note).
    int FitPileArrangementRows(int y, int direction, int firstRow, int& lastRow, bool& newPage, bool& error,
                               int first);
    // The chapters' probe over the same rule (a run too big waits for the next page unless the page
    // is still empty).
    report::RowRun PileArrangementRun(int y, int direction, int firstRow, bool firstOnPage);

    // ---- earth pressures (member: 0 parapet, 1 wall, 3 stability; level 1 or 0) ----
    // Part 0 the heading and options (InputDataSections::PrintEarthPressureHeading in the design
    // conditions' wording); parts 1..3 by the record's input method: pressures or coefficients
    // entered → part 1 only, calculated → the coefficient, backfill and level-2 tables. 0 for a part
    // the method has not.
    int PrintEarthPressureSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int part,
                                  int member, int level, int first);
    // The same on the back of the footing step; 0 for every part where the step takes no pressure.
    // Coefficients entered print as calculated there.
    int PrintStepBackEpSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int part,
                               int member, int level, int first);
    // "地表面載荷荷重ｑ" with "橋軸直角方向載荷幅 Ｌ" and "竪壁中心～載荷幅中心距離 Ｘ": 3 rows × 6 columns, one
    // line each; y moves by it.
    int PrintOverloadLoadingTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                  const COverloadInfo& overload);

private:
    // The chapter's detail switch puts the earth-pressure diagram (70 × 45 mm, 3 mm above and below:
    // 51 mm) at the head of part 1.
    int DiagramBlock(graphics::DrawingSurface* surface, int y, int member, int abutmentBack) const;
    int EpCalculationPart(graphics::DrawingSurface* surface, int y, int part, int member, int level,
                          const CEarthPressInfo& record, int abutmentBack, int first);
    int EpPressureInputPart(graphics::DrawingSurface* surface, int y, int member, int level, int abutmentBack,
                            int first);
    int EpCoefInputPart(graphics::DrawingSurface* surface, int y, int member, int level, int abutmentBack, int first);

    LoadBodySections blocks_;
    InputDataSections input_;
    PileTables piles_;
};

}  // namespace abutment
