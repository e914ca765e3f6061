// The shear check of the column's level-1 chapter: the governing cases with the shear figure and the
// hoop listing.

#include "pier/report/chapters/column/column_level1_sections.h"

#include "common/graphics/figure/figure_context.h"
#include "common/model/forces/force_names.h"
#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "pier/calc/print/column_report_queries.h"
#include "pier/figures/members/column/column_diagrams.h"
#include "pier/model/column/column_figure_layout.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_shear_positions.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>

namespace pier {

// Writes the shear part of the column's level-1 chapter, where direction and side pick the data
// and every printing method takes a top position y and returns a height. The governing entry of a
// direction and side leads to its shear case, and that case leads to the load case that supplies
// the name. When a link is missing, the text methods answer with placeholders or an empty string.
// Tables that can run over several pages are printed by row range: the call with first equal to 0
// adds the headings, and later calls continue with rows only. Negative heights from the table
// writers are handed on unchanged.
std::pair<std::string, std::string> ColumnLevel1Sections::ShearCaseTexts(int direction, int side) const {
    const CTarvoPCalc& model = Model();
    // This test has to come first, because the governing entry fetched next is dereferenced
    // without a null check of its own.
    if (!calc::HasColumnShearSide(model, direction, side)) return {kNoCaseText, kNoCaseStars};
    const CColumnSrListRoot* governing = model.GetColumnInfo().GetGoverningShear(direction, side);
    const CColumnShearCaseInfo* shearCase = model.GetColumnInfo().GetShearCase(direction, governing->m_nShearCase);
    const CTarvoCalcCaseBase* loadCase = shearCase ? model.GetCalcCase(direction, shearCase->m_nCaseIndex) : nullptr;
    if (!loadCase) return {kNoCaseText, kNoCaseStars};
    // Case numbers are stored from 0 and printed from 1, so a stored 2 reads as 3 ｹｰｽ.
    return {std::to_string(governing->m_nShearCase + 1) + " ｹｰｽ",
            loadCase->m_strName + " " + GetInertiaDirectionMark(shearCase->m_nInertiaDirection, true) + " , 浮力" +
                GetConsiderName(shearCase->m_nBuoyancy, 0)};
}

// Returns the same height with and without a surface as long as there is something to scale the
// figure to, because the box height is fixed before the surface is looked at. That lets a
// measuring call stand for the later drawing.
int ColumnLevel1Sections::PrintColumnShearConditions(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                     int sectionNo, int subsectionNo, int direction) {
    const int pitch = Pitch();
    const report::ReportPage& page = Page();
    int at = y;
    // The section title belongs to whichever direction prints first. Direction 1 prints it only
    // when direction 0 has no base results; otherwise direction 1 starts straight at its
    // subsection title.
    if (direction == 0 || calc::GetColumnBaseResultCount(Model(), 0) < 1)
        at += page.PrintSectionTitle(surface, at, chapterNo, sectionNo, kShearTitle) + pitch;
    const std::string subtitle = std::string(GetDirectionName(direction, 1)) + "の照査";
    at += page.PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, subtitle) + pitch;
    at += PrintGoverningCaseTable(surface, at, direction, 2, true,
                                  [&](int side) { return ShearCaseTexts(direction, side); });
    // The figure scales to the largest governing shear or capacity. A direction whose governing
    // cases carry neither (no horizontal force and no capacity, as an allowable factor near 0 gives)
    // has no scale: the page keeps its tables and says that the figure is left out.
    bool anyShear = false;
    // One side is enough to give the figure a scale. A side counts only when its governing entry
    // exists, its case number is not negative and its value is above zero.
    for (int side = 0; side < 2; ++side) {
        const CColumnSrListRoot* governing = Model().GetColumnInfo().GetGoverningShear(direction, side);
        anyShear = anyShear || (governing && governing->m_nShearCase >= 0 && governing->m_dSecondValue > 0.0);
    }
    if (!anyShear) return at - y + FigureLeftOutNote(surface, at, kShearFigureLeftOut);
    const int height = FigureBoxHeight(at);
    if (surface) {
        const graphics::SurfaceStateKeeper keep(*surface);
        // The figure context is shared through GetFigureContext, so a copy is kept here and put
        // back after the drawing. Without that, settings made for this figure would carry over to
        // whatever is drawn next.
        const graphics::FigureContext saved = graphics::GetFigureContext();
        ColumnFigureLayout layout = BeginColumnFigure(*surface, at, direction);
        const CPierColumnInfo& column = Model().GetColumnInfo();
        const bool fits = column.LayoutShearFigure(layout, *surface) != 0;
        if (fits) figures::DrawColumnShearDiagram(*surface, column, layout);
        // Restored before the note is written, so the note is already printed with the caller's
        // figure context.
        graphics::GetFigureContext() = saved;
        // Only the drawing knows whether the labels leave the diagram room: the box stays, with the
        // note in it.
        if (!fits) FigureLeftOutNote(surface, at, kFigureDoesNotFit);
    }
    return at - y + height;
}

int ColumnLevel1Sections::HoopRowCount(int direction) const { return Model().GetColumnInfo().GetTieCount(direction); }

// Prints rows first to last of the hoop listing. A negative first means there is nothing to print
// and gives 0, while a negative height from the table writer is returned alone, without the
// heading's height added.
int ColumnLevel1Sections::PrintHoopBarTable(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                            int direction, int first, int last, int mode, int firstOnPage) {
    if (first < 0) return 0;
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    // The gap is needed only where the listing starts below other content. In mode 1, two pitches
    // of gap and two for the heading line put the table four pitches below y.
    if (!firstOnPage && first == 0) at.y += 2 * pitch;
    if (first == 0) {
        if (mode == 0) {
            // Only mode 0 gives the listing a numbered subsection title, with the fixed number 4.
            // The other modes write a plain line, at 8 mm in mode 1 and at 1 mm otherwise.
            at.y += Page().PrintSubsectionTitle(surface, at.y, chapterNo, sectionNo, 4, "帯鉄筋") + pitch;
        } else {
            TextLine(surface, mode == 1 ? Mm(8.0) : Mm(1.0), at.y, "帯鉄筋");
            at.y += 2 * pitch;
        }
    }
    const std::vector<HoopRow> rows = Level1HoopRows(Model(), direction);
    // The table writer gets its own copy of the position, so at.y still marks the top of the table
    // when the total height is summed up.
    graphics::Point table = at;
    const bool withTies = Model().GetColumnInfo().UsesLateralTies() != 0;
    const int height = hoops_.PrintHoopTable(surface, table, rows, first, last, withTies);
    if (height < 0) return height;
    return at.y - y + height;
}

// The side test guards the dereference of the governing entry. A side without shear results
// therefore reports 0 positions.
int ColumnLevel1Sections::ResistingShearPositions(int direction, int side) const {
    if (!calc::HasColumnShearSide(Model(), direction, side)) return 0;
    const CPierColumnInfo& column = Model().GetColumnInfo();
    return ShearCasePositions(direction, column.GetGoverningShear(direction, side)->m_nShearCase);
}

// An index without a shear case counts as 0 positions, so callers need no null check.
int ColumnLevel1Sections::ShearCasePositions(int direction, int caseIndex) const {
    const CColumnShearCaseInfo* shearCase = Model().GetColumnInfo().GetShearCase(direction, caseIndex);
    return shearCase ? shearCase->m_nNumberedCount : 0;  // the numbered check positions
}

int ColumnLevel1Sections::ShearCaseCount(int direction) const {
    return static_cast<int>(Model().GetColumnInfo().GetShearCaseCount(direction));
}

// Uses the same 1 mm left edge at which the shear tables in this group are started. Change both
// together, since the number of columns is asked for that edge.
int ColumnLevel1Sections::ShearColumnsPerLine() const { return shearTables_.GetCaseTableColumnsPerLine(Mm(1.0)); }

// Prints one part of a side's resisting shear table. With first equal to 0 on side 0, below other
// content, the table starts four pitches under y: one of gap, two for the title and one for the
// side name.
int ColumnLevel1Sections::PrintColumnResistingShear(graphics::DrawingSurface* surface, int y, int direction, int side,
                                                    int first, int last, int firstOnPage) {
    const int pitch = Pitch();
    graphics::Point at{Mm(1.0), y + (firstOnPage ? 0 : pitch)};
    if (first == 0) {
        // The common title is written once per direction, above the first side that has results.
        // Side 1 takes it over when side 0 has none.
        if (side == 0 || !calc::HasColumnShearSide(Model(), direction, 0)) {
            TextLine(surface, at.x, at.y, "抵抗せん断力計算結果");
            at.y += 2 * pitch;
        }
        TextLine(surface, at.x, at.y, std::string("[") + GetSideName(direction, side) + "]");
        at.y += pitch;
    }
    graphics::Point table = at;
    const int height = shearTables_.PrintColumnResistingShearTable(surface, table, direction, side, first, last);
    if (height < 0) return height;
    return at.y - y + height;
}

// Prints one numbered item of the shear write-up. The answer is -1 for an item out of range, 0 for
// an item that does not apply, and otherwise the height including the blank line above.
int ColumnLevel1Sections::PrintColumnShearWriteUp(graphics::DrawingSurface* surface, int y, int direction, int item,
                                                  int firstOnPage) {
    if (item < 0 || item >= kShearWriteUpItems) return -1;
    const CTarvoPCalc& model = Model();
    const CPierColumnInfo& column = model.GetColumnInfo();
    const bool beforeH8 = !IsNewerEdition();
    const bool ties = calc::HasColumnTies(model, direction);
    // Items 1 and 2, the effective height and its legend, appear only for editions before H8.
    if ((item == 1 || item == 2) && !beforeH8) return 0;
    // Everything from item 4 on deals with tie reinforcement and capacity, so it is dropped for a
    // direction without ties.
    if (item >= 4 && !ties) return 0;
    // Items 0, 3, 4 and 5 stand a blank line below what precedes them (3 to 5 only when they print).
    const int blank = (!firstOnPage && (item == 0 || item == 3 || item == 4 || item == 5)) ? Pitch() : 0;
    graphics::Point at{Mm(8.0), y + blank};
    int height = 0;
    switch (item) {
    case 0: height = shearWriteUp_.PrintShearStressFormula(surface, at, beforeH8); break;
    case 1: height = shearWriteUp_.PrintEffectiveHeightShear(surface, at); break;
    case 2: height = shearWriteUp_.PrintEffectiveHeightShearLegend(surface, at); break;
    case 3: height = shearWriteUp_.PrintShearAllowableCorrection(surface, at, column.m_bAxialCorrection != 0); break;
    case 4:
        height = shearWriteUp_.PrintDiagonalTensionRebar(surface, at, nullptr, column.AnyGoverningShearFlag(-1) != 0,
                                                         column.IsLaterStandard() != 0, true, true, true);
        break;
    case 5: height = shearWriteUp_.PrintShearCapacityFormula(surface, at); break;
    default: height = shearWriteUp_.PrintShearCapacityLegend(surface, at, nullptr); break;
    }
    // The blank line is added only to a real height. An item whose writer prints nothing thus
    // takes no room, and a negative answer stays recognisable.
    if (height <= 0) return height;
    return blank + height;
}

// Builds the heading line of one shear case. An empty string means that the shear case or its load
// case does not exist, which PrintColumnShearResults turns into -1.
std::string ColumnLevel1Sections::ShearCaseLine(int direction, int caseIndex) const {
    const CTarvoPCalc& model = Model();
    const CColumnShearCaseInfo* shearCase = model.GetColumnInfo().GetShearCase(direction, caseIndex);
    const CTarvoCalcCaseBase* loadCase = shearCase ? model.GetCalcCase(direction, shearCase->m_nCaseIndex) : nullptr;
    if (!loadCase) return {};
    // The inertia part, with its trailing comma, is left out when the case has no inertia
    // direction, so no stray separator remains.
    const std::string inertia = shearCase->m_nInertiaDirection != 0
                                    ? "慣性力" + GetInertiaDirectionMark(shearCase->m_nInertiaDirection, false) + ", "
                                    : std::string();
    return "(" + std::to_string(caseIndex + 1) + "ｹｰｽ)" + loadCase->m_strName + ", " + inertia + "浮力" +
           GetConsiderName(shearCase->m_nBuoyancy, 0);
}

// Prints one part of a case's check table. Only the part that starts at row 0 carries the case
// line, and a case without a line stops there with -1 before anything is drawn.
int ColumnLevel1Sections::PrintColumnShearResults(graphics::DrawingSurface* surface, int y, int direction,
                                                  int caseIndex, int first, int last, int firstOnPage) {
    const int pitch = Pitch();
    graphics::Point at{Mm(1.0), y + (firstOnPage ? 0 : pitch)};
    if (first == 0) {
        const std::string line = ShearCaseLine(direction, caseIndex);
        if (line.empty()) return -1;
        TextLineWithinBody(surface, at.x, at.y, line);
        at.y += pitch;
    }
    graphics::Point table = at;
    const int height = shearTables_.PrintColumnShearCheckTable(surface, table, direction, caseIndex, first, last);
    if (height < 0) return height;
    return at.y - y + height;
}

}  // namespace pier
