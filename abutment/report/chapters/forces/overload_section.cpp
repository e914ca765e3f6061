/*
 * Measures and prints the overload table for two uses: the overload behind the abutment in chapter
 * 2 and the overload on the parapet top in the wall chapter. The short method forwards to the long
 * one, so both uses share one layout. A call without a surface walks through the gaps, headings
 * and the still empty table to get the height; a call with one draws the headings on the same
 * walk, then calculates the record, fills the cells and draws. Because one running position serves
 * both passes, measured and printed heights agree.
 */
#include "abutment/report/chapters/forces/overload_section.h"

#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/calc/loads/overload_forces.h"
#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/figures/loads/overload_figure.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>

namespace abutment {

OverloadSection::OverloadSection(AbutmentReportContext& context) : report::ForceTables(context), abutment_(context) {}

// Passes 0 as the subsection number, which the long form reads just for the wall heading.
int OverloadSection::PrintOverloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                         int item, int firstOnPage) {
    return PrintOverloadForces(surface, y, chapterNumber, section, 0, item, kFootingUse, firstOnPage);
}

int OverloadSection::PrintOverloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                         int subsection, int item, int use, int firstOnPage) {
    const bool wall = use == kWallUse;
    // The wall use accepts items 0 and 1, so its direction below comes out as 0. In chapter 2 item
    // 3 gives direction 1, state 1.
    if (item < 0 || item >= (wall ? 2 : kItemCount)) return 0;
    const CTarvoACalc& model = abutment_.Model();
    const int direction = item / 2;
    const int state = item % 2;
    // Chapter 2: a stability case of the direction and state; the wall: the wall takes the overload
    // on the parapet top in the state.
    const auto applies = [&](int s) {
        return wall ? calc::IsParapetTopOverloadActive(model, s) != 0 : calc::AnyFlagInTable(model, direction, s, -1) != 0;
    };
    if (!applies(state)) return 0;
    // State 1 brings the label itself when state 0 does not print; otherwise state 0 has already
    // brought it.
    const bool label = state == 0 || !applies(0);
    // Direction 1 leaves the title to direction 0 when that one has calculation cases. For the
    // wall use the direction is 0, so heading equals label.
    const bool heading = label && !(direction == 1 && model.GetCalcCases().GetCalcCaseCount(0) > 0);

    const int pitch = Pitch();
    const int x = Mm(8.0);
    int at = y;
    if (firstOnPage == 0 && !heading) at += 2 * pitch;
    if (heading && wall) {
        at += Page().PrintSubsectionTitle(surface, at, chapterNumber, section, subsection, kTitle) + pitch;
        TextLine(surface, x, at, kWallSignNote);
        DrawnFigure(surface, x, at + pitch, kFigureWidthMm, kFigureHeightMm, "過載荷重図",
                    [&](graphics::Rect& box) { figures::DrawOverloadFigure(model, *surface, box); });
        // The space for the figure is a fixed amount added in both passes: one pitch for the sign
        // note, then 45 + 3 = 48 mm.
        at += pitch + Mm(kFigureHeightMm + 3.0);
    } else if (heading) {
        at += Page().PrintSectionTitle(surface, at, chapterNumber, section, kTitle) + pitch;
    }
    if (label && !wall) {
        TextLine(surface, x, at, report::FormatText("[%s]", GetDirectionName(direction, 0)));
        at += 2 * pitch;
    }
    auto table = NewTable(8, 9, pitch, false);
    // The row height is fixed when the table is made, so its height is known before any cell is
    // filled and measuring can stop before the calculation.
    const int height = at - y + TableHeight(*table);
    if (!surface) return height;

    calc::OverloadForceRecord record;
    calc::CalcOverloadRecord(model, direction, state, record, wall ? 0 : 1);
    const bool si = IsSi();
    const std::string q = Number(si ? "%8.2f" : "%8.3f", record.q);
    const std::string b = Number("%8.3f", record.length);
    const std::string l = Number("%8.3f", record.width);
    const std::string v = Number(si ? "%8.1f" : "%8.2f", record.v);
    const std::string m = Number(si ? "%8.1f" : "%8.2f", record.m);
    const std::string lever = Number("%8.3f", record.lever);
    const std::string metre = UnitText(12);
    CPrintTable& t = *table;
    t.SetCell(0, 0, report::FormatText("■%s", GetLoadStateName(state, 1)), cell::kLeftMiddle);
    const auto row = [&](int r, const char* name, const char* symbol) {
        t.SetCell(r, 0, name, cell::kLeftMiddle);
        t.SetCell(r, 1, symbol, cell::kLeftMiddle);
        t.SetCell(r, 2, "=", cell::kDefault);
    };
    // Rows 1 and 5 stay empty and separate the state title, the inputs and the results.
    row(2, "荷重強度", "ｑ");
    t.SetCell(2, 3, q, cell::kRightMiddle);
    t.SetCell(2, 4, UnitText(30), cell::kLeftMiddle);
    row(3, "橋軸方向作用幅", "Ｂ");
    t.SetCell(3, 3, b, cell::kRightMiddle);
    t.SetCell(3, 4, metre, cell::kLeftMiddle);
    row(4, "直角方向作用幅", "Ｌ");
    t.SetCell(4, 3, l, cell::kRightMiddle);
    t.SetCell(4, 4, metre, cell::kLeftMiddle);
    // Built from the formatted strings, so the factors read exactly as in rows 2 to 4. The results
    // V and M are printed from the record, not multiplied out from these rounded factors, so a
    // check by hand may differ in the last digit.
    const std::string vFormula =
        report::FormatText("%s %s %s %s %s", q.c_str(), "@MM[][*]", b.c_str(), "@MM[][*]", l.c_str());
    const std::string mFormula = report::FormatText("%s %s %s", v.c_str(), "@MM[][*]", lever.c_str());
    row(6, "鉛直力", "Ｖ");
    row(7, "Ｖによるﾓｰﾒﾝﾄ", "Ｍ");
    t.SetCell(7, 2, "=", cell::kRightMiddle);
    for (int r : {6, 7}) {
        // The formula starts in column 3 and merges through column 4 into column 5, since it is
        // wider than the input values above it.
        t.SetCell(r, 3, r == 6 ? vFormula : mFormula, cell::kLeftMiddle | cell::kMergeRight);
        t.SetCell(r, 4, "", cell::kLeftMiddle | cell::kMergeRight);
        t.SetCell(r, 5, "", cell::kLeftMiddle);
        t.SetCell(r, 6, "=", cell::kDefault);
        t.SetCell(r, 7, r == 6 ? v : m, cell::kRightMiddle);
        t.SetCell(r, 8, UnitText(r == 6 ? 17 : 37), cell::kLeftMiddle);
    }

    const int margin = Mm(2.0);
    t.SetColumnWidth(0, Widest(*surface, t, {"荷重強度", "橋軸方向作用幅", "直角方向作用幅", "鉛直力", "Ｖによるﾓｰﾒﾝﾄ"}) + margin);
    t.SetColumnWidth(1, Widest(*surface, t, {"ｑ", "Ｂ", "Ｌ", "Ｖ", "Ｍ"}) + margin);
    t.SetColumnWidth(2, TextWidth(*surface, "=") + margin);
    t.SetColumnWidth(6, TextWidth(*surface, "=") + margin);
    t.SetColumnWidth(3, Widest(*surface, t, {q, b, l}) + margin);
    t.SetColumnWidth(4, TextWidth(*surface, t, UnitText(30)) + margin);
    t.SetColumnWidth(7, Widest(*surface, t, {v, m}) + margin);
    t.SetColumnWidth(8, Widest(*surface, t, {UnitText(17), UnitText(37)}) + margin);
    const int formulas = Widest(*surface, t, {vFormula, mFormula}) + margin;
    const int beside = t.GetColumnWidth(3) + t.GetColumnWidth(4);
    // Column 5 gets just the width the formula needs beyond columns 3 and 4: with formulas 400 and
    // beside 250 it is 150, and with formulas 200 it is 0, never negative.
    t.SetColumnWidth(5, std::max(formulas, beside) - beside);
    DrawTable(*surface, t, x, at);
    return height;
}

}  // namespace abutment
