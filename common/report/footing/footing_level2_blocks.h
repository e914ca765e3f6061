#pragma once
// Two blocks of a level-2 footing check position that both programs print:
//  - the totals of the forces beyond the position, one table per level-2 case: "(n)作用力の集計" and
//    the sign notes before case 0, then "n ｹｰｽ [慣性力方向:…] [浮力…]" (a pile foundation adds
//    " [地震動…] [土質常数…]"; a direct one " [地震動…]" where the program's style asks for it) and
//    the table 項目 | S | M with the total ("%s\n(%s)" for shear: the total moment and the moment
//    that decided the shear force's direction). Only the force elements the members take are listed
//    and summed (the earth pressures kept for sliding and overturning are not);
//  - the write-up of the level-2 shear capacity of a shear position in four steps: the formula
//    (ExpEqShear.wmf with the shear-span correction Cdc, Cds, else ExpEqShear2.wmf), the legends of
//    the concrete's and the hoops' shares, and the table of the position's data.
// Writers: (surface or null, y or position, …) → height; a position's y moves down by the height
// whether drawn or measured; negative when a stored result or a force element is missing or a
// figure cannot be drawn. kind 0 bending, 1 shear; section 0 or 1; side 0 upper, 1 lower bars. The
// program's positions, cases, τc and style come from its RcReportSource.

#include "common/report/rc/rc_case_rows.h"

#include <cstddef>

class CRcResultBase;

namespace report {

class FootingLevel2Blocks : public RcCaseRows {
public:
    using RcCaseRows::RcCaseRows;

    static constexpr int kShearWriteUpItems = 4;
    static constexpr const char* kFormulaWithSpan = "ExpEqShear.wmf";
    static constexpr const char* kFormulaWithoutSpan = "ExpEqShear2.wmf";

    // One level-2 case (x 8 mm): two lines of gap before case 0, one before later cases, unless first
    // on the page; case 0 carries the heading and the notes (6 lines for bending, 7 for shear, 2 fewer
    // at the page top); then the table. A failing table is passed on.
    int PrintLevel2ForceSummary(graphics::DrawingSurface* surface, int y, int itemNumber, int kind, int section,
                                int side, std::ptrdiff_t position, int caseIndex, bool firstOnPage) const;
    // The case line and the table of a stored result (null: -1) of case caseIndex of the section's
    // direction; shear adds the judging moment to the total. One line + the table; -1 when an element
    // is missing.
    int PrintLevel2ForceSummaryTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                     const CRcResultBase* result, bool shear, int section, int caseIndex) const;

    // Step 0..3 of the shear write-up (x 8 mm) with 2, 1, 0, 1 lines of gap unless first on the
    // page; 0 for any other step.
    int PrintLevel2ShearCapacityPart(graphics::DrawingSurface* surface, int y, int section, int side,
                                     std::ptrdiff_t position, int step, bool firstOnPage) const;
    // "■せん断耐力は次式により求める。" and the formula figure in 80 × 25 mm at 11 mm: 2 lines + 28 mm;
    // -1 when the figure fails.
    int PrintLevel2ShearCapacityFormula(graphics::DrawingSurface* surface, graphics::Point& position) const;
    // "ここで、" and Ps, Sc, τc, (Cdc), Cc, Ce, Cpt.
    int PrintLevel2ShearCapacityLegend(graphics::DrawingSurface* surface, graphics::Point& position) const;
    // b, d, pt (two lines), Ss, Aw, σsy, θ, s, (Cds).
    int PrintLevel2ShearReinforcementLegend(graphics::DrawingSurface* surface, graphics::Point& position) const;
    // d, b, Ast = pt·b·d·0.01, pt, a (or a_max = d/1.15), τc, Aw, σsy, θ, s, and the note when the
    // design shear was corrected for the effective height. The section values come from the first
    // case the check worked (the same in every case; a case whose tension is on the other side holds
    // none); a position without one, or without results, prints "-" for them (and no note); -1 when
    // the position is missing.
    int PrintLevel2ShearCapacityData(graphics::DrawingSurface* surface, graphics::Point& position, int section,
                                     int side, std::ptrdiff_t checkPosition) const;

    // The maximum shear span d/1.15 as the table prints it.
    static double MaximumShearSpan(double d) { return d * 0.8695652173913044; }
    // The tension bars p_t·b·d·0.01 (p_t in percent).
    static double TensionBarArea(double pt, double b, double d) { return pt * b * d * 0.01; }

private:
    // Widths of the two shear legends, shared so that they read as one table.
    void FitLegendColumns(graphics::DrawingSurface& surface, CPrintTable& table) const;
};

}  // namespace report
