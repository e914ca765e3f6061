// The earth-pressure sections of the design conditions (condition_sections.h).

#include "abutment/report/chapters/conditions/condition_sections.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/figures/loads/earth_pressure_diagram.h"
#include "abutment/model/loads/overload_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"

#include <algorithm>
#include <string>

namespace abutment {

namespace {

// Prints the earth pressure of one member and level in parts: part 0 is the heading, later parts
// are a pressure diagram and the tables that suit how the pressure was given. The two entry
// points, for the abutment back and the step back, fetch the matching record and branch on its
// input method. A null surface means measuring: the same path runs and returns the height without
// drawing, so both modes must add up their heights alike. A result of 0 means the part has nothing
// to print, and a negative one is passed up unchanged.
constexpr int kEpConditionsChapter = 1;
constexpr double kEpDiagramWidth = 70.0, kEpDiagramHeight = 45.0, kEpDiagramSpace = 3.0;
constexpr int kEpLengthUnit = 12;
constexpr int kEnteredPressures = 1, kEnteredCoefficients = 2;
constexpr int kEnteredWidth = 1;

}  // namespace

// Returns the height taken, which is 0 when chapter 1 is not printed in detail and otherwise 45 +
// 2 × 3 = 51 mm, with or without a surface. Callers add it to their lead, so the table below moves
// up by itself when the diagram is left out.
int ConditionSections::DiagramBlock(graphics::DrawingSurface* surface, int y, int member, int abutmentBack) const {
    if (Abutment().IsDetailedPrint(kEpConditionsChapter) == 0) return 0;
    if (surface) {
        const int top = y + Mm(kEpDiagramSpace);
        graphics::Rect box{Mm(8.0), top, Mm(8.0 + kEpDiagramWidth), top + Mm(kEpDiagramHeight)};
        // The observer gets the box in layout coordinates. This has to come before ToPageRect,
        // which changes the same box in place.
        if (Observer()) Observer()->OnFigure(box.left, box.top, "土圧図");
        const graphics::SurfaceStateKeeper keep(*surface);
        Page().ToPageRect(box);
        const graphics::Size size{box.right - box.left, box.bottom - box.top};
        figures::DrawEarthPressureDiagram(Model(), *surface, member, 0, box, size, abutmentBack, 0);
    }
    return Mm(kEpDiagramHeight + 2 * kEpDiagramSpace);
}

// Handles the abutment back, hence the 1 passed on as abutmentBack. Entered pressures or
// coefficients fit into part 1 and give 0 for later parts, while a calculated pressure has tables
// in parts 1 to 3.
int ConditionSections::PrintEarthPressureSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                 int sectionNo, int part, int member, int level, int first) {
    const CEarthPressInfo& record = calc::GetEarthPressInfo(Model(), member, 1, level);
    if (part == 0)
        return input_.PrintEarthPressureHeading(surface, y, chapterNo, sectionNo, 0, member, level, record, 1, 0, first);
    switch (record.m_nInputMethod) {
    case kEnteredPressures: return part == 1 ? EpPressureInputPart(surface, y, member, level, 1, first) : 0;
    case kEnteredCoefficients: return part == 1 ? EpCoefInputPart(surface, y, member, level, 1, first) : 0;
    default: return EpCalculationPart(surface, y, part, member, level, record, 1, first);
    }
}

// The step-back twin, with abutmentBack 0 throughout. It gives 0 for the heading too when the
// level does not use step earth pressure, so no heading is left standing without tables. Only
// entered pressures are split off here; other methods go to the calculation tables.
int ConditionSections::PrintStepBackEpSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                              int sectionNo, int part, int member, int level, int first) {
    if (!calc::UsesStepEarthPressure(Model(), level)) return 0;
    const CEarthPressInfo& record = calc::GetEarthPressInfo(Model(), member, 0, level);
    if (part == 0)
        return input_.PrintEarthPressureHeading(surface, y, chapterNo, sectionNo, 0, member, level, record, 0, 0, first);
    if (record.m_nInputMethod == kEnteredPressures)
        return part == 1 ? EpPressureInputPart(surface, y, member, level, 0, first) : 0;
    return EpCalculationPart(surface, y, part, member, level, record, 0, first);
}

// Parts 1, 2 and 3 are the coefficient, backfill and level-2 method tables, one per call, so that
// a page can break between them. Only part 1 has the gap and the diagram above its table; parts 2
// and 3 start right at y.
int ConditionSections::EpCalculationPart(graphics::DrawingSurface* surface, int y, int part, int member, int level,
                                         const CEarthPressInfo& record, int abutmentBack, int first) {
    if (part < 1 || part > 3) return 0;
    EarthPressureCoefficientTables tables(Abutment());
    tables.SetObserver(Observer());
    int lead = 0;
    if (part == 1) {
        lead = first != 0 ? 0 : 2 * Pitch();
        lead += DiagramBlock(surface, y + lead, member, abutmentBack);
    }
    graphics::Point at{Mm(8.0), y + lead};
    const int t = part == 1   ? tables.PrintSeismicEpCoefficientTable(surface, at, member, level, record, abutmentBack, 0)
                  : part == 2 ? tables.PrintBackfillDataTable(surface, at, member, level, record, abutmentBack, 0)
                              : tables.PrintLevel2EpMethodTable(surface, at, member, level, record, abutmentBack, 0);
    // A negative result must leave before the lead is added, or -1 plus a lead of some hundred
    // units would pass for a height.
    return t < 0 ? t : t + lead;
}

// Entered pressures need a single table, so gap, diagram and table go out as one block. The gap of
// two pitches falls away when the block is the first on its page.
int ConditionSections::EpPressureInputPart(graphics::DrawingSurface* surface, int y, int member, int level,
                                           int abutmentBack, int first) {
    int lead = first != 0 ? 0 : 2 * Pitch();
    lead += DiagramBlock(surface, y + lead, member, abutmentBack);
    EnteredEarthPressureTables tables(Abutment());
    tables.SetObserver(Observer());
    graphics::Point at{Mm(8.0), y + lead};
    const int t = tables.PrintEarthPressureIntensityTable(surface, at, member, level, abutmentBack, 0);
    return t < 0 ? t : t + lead;
}

// Stacks up to three tables under the diagram: coefficients, the overload's loading width where it
// is entered, and the surface load. They are one part and cannot be split over pages. The gap
// above is one pitch here, not two as for entered pressures.
int ConditionSections::EpCoefInputPart(graphics::DrawingSurface* surface, int y, int member, int level,
                                       int abutmentBack, int first) {
    int lead = first != 0 ? 0 : Pitch();
    lead += DiagramBlock(surface, y + lead, member, abutmentBack);
    EnteredEarthPressureTables tables(Abutment());
    tables.SetObserver(Observer());
    graphics::Point at{Mm(8.0), y + lead};
    const int coefficients = tables.PrintEarthPressureCoefficientTable(surface, at, member, level, abutmentBack, 0);
    if (coefficients < 0) return coefficients;
    // The writers move y only while drawing; measured, the heights carry the position on.
    at.y = y + lead + coefficients + 2 * Pitch();
    int overloadHeight = 0;
    COverloadInfo overload;
    Model().GetOverload(overload);
    if (overload.m_nWidthRule == kEnteredWidth) {
        overloadHeight = PrintOverloadLoadingTable(surface, at, overload);
        if (overloadHeight < 0) return overloadHeight;
        // Set from y again rather than increased, because the loading table has already moved at.y
        // when drawing but not when measuring. Both modes reach the same position this way.
        at.y = y + lead + coefficients + 2 * Pitch() + overloadHeight;
    }
    const int surfaceLoad = tables.PrintSurfaceLoadTable(surface, at);
    if (surfaceLoad < 0) return surfaceLoad;
    // The same terms that placed the last table, plus its own height. A new table in between has
    // to be added both here and to at.y.
    return lead + coefficients + 2 * Pitch() + overloadHeight + surfaceLoad;
}

// Rows 1 and 2 hold the loading width and its distance as label, symbol, equals sign, value and
// unit in columns 1 to 5; row 0 holds just the title in column 0. The position moves down by the
// height only when drawing.
int ConditionSections::PrintOverloadLoadingTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                 const COverloadInfo& overload) {
    auto table = NewTable(3, 6, Pitch(), false);
    const int height = TableHeight(*table);
    // The height depends on the row count and pitch alone, so measuring can stop before any text
    // is set. The column widths below need a real surface.
    if (!surface) return height;
    CPrintTable& t = *table;
    t.SetCell(0, 0, "地表面載荷荷重ｑ", cell::kLeftMiddle);
    const char* labels[2] = {"橋軸直角方向載荷幅", "竪壁中心～載荷幅中心距離"};
    const char* symbols[2] = {"Ｌ", "Ｘ"};
    const double values[2] = {overload.m_dL, overload.m_dX};
    const std::string unit = UnitText(kEpLengthUnit);
    for (int k = 0; k < 2; ++k) {
        t.SetCell(1 + k, 1, labels[k], cell::kLeftMiddle);
        t.SetCell(1 + k, 2, symbols[k], cell::kLeftMiddle);
        t.SetCell(1 + k, 3, "=", cell::kRightMiddle);
        t.SetCell(1 + k, 4, Number("%10.3f", values[k]), cell::kRightMiddle);
        t.SetCell(1 + k, 5, unit, cell::kLeftMiddle);
    }
    // Column 0 is as wide as the title plus 2 mm, which indents the two value rows to the right of
    // the title's end.
    t.SetColumnWidth(0, TextWidth(*surface, "地表面載荷荷重ｑ") + Mm(2.0));
    for (int c = 1; c < 6; ++c) FitColumn(*surface, t, c);
    DrawTable(*surface, t, position.x, position.y);
    position.y += height;
    return height;
}

}  // namespace abutment
