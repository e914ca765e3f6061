#pragma once
// The section writers of the column's level-1 chapter that belong to the column alone: the design
// conditions with the column figure, the superstructure reactions and the self weight at the column
// base, and the bending check of each direction (the governing cases with the bending figure, each
// check section's heading, section figure and main bars, the stress table and the minimum-rebar
// table in blocks of case columns). The arbitrary-load, earth-pressure and totals writers are the
// forces chapter's, called at the column base (footing flag 0).
//
// Writers (page_flow.h): (surface or null, y, ..., first on page) → height; 0 with nothing to print;
// negative when a record is missing. A bending or shear figure that cannot be drawn leaves a line that
// says so.

#include "pier/model/column/column_figure_layout.h"
#include "pier/report/tables/common/table_writer.h"
#include "pier/report/tables/forces/body_weight_tables.h"
#include "pier/report/tables/forces/force_notes.h"
#include "pier/report/tables/forces/superload_force_tables.h"
#include "pier/report/tables/rc/bending_check_tables.h"
#include "pier/report/tables/rc/column_case_tables.h"
#include "pier/report/tables/rc/column_rebar_tables.h"
#include "pier/report/tables/rc/column_hoop_tables.h"
#include "pier/report/tables/rc/design_condition_tables.h"
#include "pier/report/tables/shear/shear_case_tables.h"
#include "pier/report/tables/shear/shear_write_up.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CRcBase;


namespace pier {

class CColumnMomentRoot;

class ColumnLevel1Sections : public TableWriter {
public:
    explicit ColumnLevel1Sections(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    static constexpr const char* kConditionsTitle = "設計条件";
    static constexpr const char* kForcesTitle = "柱基部の作用力";
    static constexpr const char* kSuperstructureTitle = "上部工反力による作用力";
    static constexpr const char* kSelfWeightTitle = "躯体自重による作用力";
    static constexpr const char* kBendingTitle = "曲げモーメントに対する照査";
    static constexpr const char* kShearTitle = "せん断力に対する照査";
    static constexpr const char* kMinRebarLine = "最小鉄筋量に対する照査";
    static constexpr const char* kNoCaseText = " -  ｹｰｽ";
    static constexpr const char* kNoCaseStars = "******************";
    // The lines that stand where a figure is left out: the bending and shear figures scale to the
    // direction's largest moment and shear, and their labels need room in the box.
    static constexpr const char* kBendingFigureLeftOut = "※ 曲げモーメントがないため、曲げモーメント図は省略します";
    static constexpr const char* kShearFigureLeftOut = "※ 作用せん断力とせん断耐力がともに0のため、せん断力図は省略します";
    static constexpr const char* kFigureDoesNotFit = "※ 図が枠に収まらないため省略します";
    // Height of the column figure and of the figure box of the bending and shear figures.
    static constexpr double kColumnFigureMm = 101.0;
    static constexpr double kFigureWidthMm = 150.0;
    static constexpr double kFigureHeightMm = 130.0;

    // Chapter title, "設計条件" and the column member's design-condition table.
    int PrintColumnDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                    int firstOnPage);
    // The column with the inertia action position, 101 mm.
    int PrintColumnFigure(graphics::DrawingSurface* surface, int y);
    // Load case `caseIndex` of the direction's superstructure reactions at the column base; case 0
    // of the first direction with cases brings the section and subsection headings and the sign note.
    int PrintColumnSuperstructureForces(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                        int subsectionNo, int direction, int caseIndex, int firstOnPage);
    // Element 0..4 of the self weight: beam volume, beam forces, column volume, column forces, totals.
    int PrintColumnSelfWeightForces(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                    int subsectionNo, int direction, int element, int firstOnPage);

    // The bending check's opening of a direction: headings, governing-case table, bending figure.
    int PrintColumnBendingConditions(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                     int subsectionNo, int direction);
    // Rows of the governing-case table: 2 for a rectangular-like base section whose direction's bars
    // are not symmetric, else 1.
    int GoverningRowCount(int direction) const;
    // The text of a side's governing case ("%s %s , 浮力%s" with inertia, else "%s , 浮力%s") and
    // its number text; the no-case texts when the side has none.
    std::pair<std::string, std::string> GoverningCaseTexts(int direction, int side) const;

    // The dimension rows of a check section's shape in the direction: circle R (Ro) Rs; ovals and
    // rounded rectangles H B R (Ho Bo Ro); rectangles H B (Ho Bo).
    struct DimensionRow {
        std::string name;
        std::string symbol;
        double value = 0.0;
    };
    static std::vector<DimensionRow> DimensionRows(const CRcBase& shape, int direction);

    // Check section c's title, section figure, dimension table and (round and oval shapes) the used
    // rebar.
    int PrintColumnCheckSectionHeader(graphics::DrawingSurface* surface, int y, int direction, int section,
                                      int firstOnPage);
    // The main-bar tables of check section c (per side for rectangular shapes).
    int PrintColumnMainBars(graphics::DrawingSurface* surface, int y, int direction, int section, int firstOnPage);
    // Cases first..last of the stress table and of the minimum-rebar table of check section c.
    int PrintColumnBendingCheck(graphics::DrawingSurface* surface, int y, int direction, int section, int first,
                                int last, int firstOnPage);
    // The minimum-rebar table of the rule read as `rule` (0 a beam member, 1 a column member: the
    // member's range gives the rules, GetMinRebarRules); the heading above the first block of the
    // first rule.
    int PrintColumnMinimumRebarCheck(graphics::DrawingSurface* surface, int y, int direction, int section, int rule,
                                     int first, int last, int firstOnPage);
    // The first and the last rule the column's minimum-rebar check ran (0 beam member, 1 column member).
    std::pair<int, int> GetMinRebarRules() const;
    // Case columns of the check tables on one line, and the number of cases of a check section.
    int CaseColumnsPerLine() const;
    int CheckSectionCaseCount(int direction, int section) const;
    // The title of check section c: "■柱基部", "■中空部下端位置(柱基部から %s m)" or
    // "■第 %d 断面変化位置(柱基部から %s m)"; empty when the section does not exist.
    std::string CheckSectionTitle(int direction, int section) const;

    // ---- the shear check (column_level1_shear.cpp) ----
    // The shear check's opening of a direction: headings, governing-case table, shear figure.
    int PrintColumnShearConditions(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                   int subsectionNo, int direction);
    // The governing shear case of a side: its number text and "%s %s , 浮力%s"; the no-case texts
    // when the side has none.
    std::pair<std::string, std::string> ShearCaseTexts(int direction, int side) const;
    // Hoop rows first..last (last < 0: to the end) of the direction's level-1 ties, "帯鉄筋" above
    // the first chunk: mode 0 a numbered subsection, 1 a line at 8 mm, 2 a line at 1 mm.
    int PrintHoopBarTable(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int direction,
                          int first, int last, int mode, int firstOnPage);
    int HoopRowCount(int direction) const;
    // Check positions first..last of the resisting shear of a side's governing case, under
    // "抵抗せん断力計算結果" (above side 0, or above side 1 when side 0 has no governing case) and
    // "[side]" on the first block.
    int PrintColumnResistingShear(graphics::DrawingSurface* surface, int y, int direction, int side, int first,
                                  int last, int firstOnPage);
    // Item 0..6 of the allowable-stress shear write-up (0 when the item does not apply: editions
    // from H8 leave out 1 and 2, a direction without hoop ties 4 to 6); -1 for an unknown item.
    int PrintColumnShearWriteUp(graphics::DrawingSurface* surface, int y, int direction, int item, int firstOnPage);
    static constexpr int kShearWriteUpItems = 7;
    // Check positions first..last of the shear table of shear case k, under its case line.
    int PrintColumnShearResults(graphics::DrawingSurface* surface, int y, int direction, int caseIndex, int first,
                                int last, int firstOnPage);
    // "(%dｹｰｽ)%s, %s浮力%s" of shear case k ("慣性力%s, " only with an inertia direction).
    std::string ShearCaseLine(int direction, int caseIndex) const;
    // Check positions of a side's governing case and of shear case k; position columns on a line.
    int ResistingShearPositions(int direction, int side) const;
    int ShearCasePositions(int direction, int caseIndex) const;
    int ShearCaseCount(int direction) const;
    int ShearColumnsPerLine() const;

private:
    // The table "柱基部作用力" with a row per side: [side], "%d ｹｰｽ", ":", the case text; drawn at 8 mm.
    int PrintGoverningCaseTable(graphics::DrawingSurface* surface, int y, int direction, int rows, bool sideColumn,
                                const std::function<std::pair<std::string, std::string>(int side)>& texts);
    // A figure box below y: 150 mm wide centred (the page width when narrower), 130 mm high or the
    // room left; its frame in page units with the figure font selected.
    int FigureBoxHeight(int y) const;
    // The figure font selected and the figure context set for a column figure in that box; the
    // layout's frame is the box with its origin at the bottom-left corner, y upward.
    ColumnFigureLayout BeginColumnFigure(graphics::DrawingSurface& surface, int y, int direction) const;
    bool IsCircularColumn() const;
    int PrintDimensionTable(graphics::DrawingSurface* surface, graphics::Point at, const CRcBase& shape, int direction);
    graphics::Font FigureFont() const;
    CColumnMomentRoot* CheckSection(int direction, int section) const;
    bool IsRectangularLike(int direction) const;
    // The bending figure of the direction in a box below y; the left-out line in its place when the
    // direction has no governing bending case with moments to draw, and in its box when the drawing
    // finds no room for it.
    bool HasBendingFigureData(int direction) const;
    int PrintBendingFigure(graphics::DrawingSurface* surface, int y, int direction);
    // A blank line, then `note` at 8 mm; its height.
    int FigureLeftOutNote(graphics::DrawingSurface* surface, int y, std::string_view note) const;

    DesignConditionTables conditions_;
    SuperloadForceTables superloads_;
    BodyWeightTables bodies_;
    ForceNotes notes_;
    BendingCheckTables bending_;
    ColumnCaseTables caseTables_;
    ColumnRebarTables rebar_;
    ColumnHoopTables hoops_;
    ShearCaseTables shearTables_;
    ShearWriteUp shearWriteUp_;
};

}  // namespace pier
