#pragma once
// Two blocks of a level-2 footing check position ("フーチングの設計(レベル２地震時)"), written by the
// blocks both programs share (common/report/footing/footing_level2_blocks.h) over the pier's model:
//  - the totals of the forces beyond the position, one table per level-2 case: "(n)作用力の集計" and
//    the sign notes before case 0, then "n ｹｰｽ [慣性力方向:…] [浮力…] [地震動…]" (with
//    " [土質常数…]" for a pile foundation) and the table 項目 | S | M with the total ("%s\n(%s)" for
//    shear: the total moment and the moment that decided the shear force's direction). The slab
//    check prints the same table of a slab's case (slab mode);
//  - the write-up of the level-2 shear capacity of a shear position in four items: the formula
//    (Ps = Sc + Ss, with Cdc and Cds when the shear span corrects it), the legends of the concrete's
//    and the hoops' shares, and the table of the position's data.
// Writers: (surface or null, y or position, …) → height; a position's y moves down by the height
// whether drawn or measured; negative when a stored result or a force element is missing or a
// figure cannot be drawn. kind 0 bending, 1 shear; section 0..3; side 0 upper, 1 lower bars.

#include "common/report/footing/footing_level2_blocks.h"
#include "pier/report/tables/forces/force_table_writer.h"
#include "pier/report/tables/rc/pier_rc_writer.h"

#include <cstddef>

namespace pier {

class FootingLevel2TotalSections : public ForceTableWriter {
public:
    explicit FootingLevel2TotalSections(PierReportContext& context);
    // The observer sees the shared blocks' tables too.
    void SetObserver(report::TableObserver* observer);

    static constexpr int kShearWriteUpItems = report::FootingLevel2Blocks::kShearWriteUpItems;

    // One level-2 case (x 8 mm): two lines of gap before case 0, one before later cases, unless first
    // on the page; case 0 carries the heading and the notes (6 lines for bending, 7 for shear, 2 fewer
    // at the page top); then the table. A failing table is passed on.
    int PrintFootingLevel2ForceTotals(graphics::DrawingSurface* surface, int y, int itemNumber, int kind, int section,
                                      int side, std::ptrdiff_t position, int caseIndex, bool firstOnPage) const;
    // The case line and the table; in slab mode the stored case of the footing slab `section` (kind,
    // side and position unused). One line + the table; -1 when the result or an element is missing.
    int PrintLevel2ForceTotalsTable(graphics::DrawingSurface* surface, graphics::Point& position, int kind,
                                    int section, int side, std::ptrdiff_t checkPosition, int caseIndex,
                                    bool slabMode) const;

    // Item 0..3 of the shear write-up (x 8 mm) with 2, 1, 0, 1 lines of gap unless first on the
    // page; 0 for any other item.
    int PrintFootingLevel2ShearWriteUpItem(graphics::DrawingSurface* surface, int y, int section, int side,
                                           std::ptrdiff_t position, int item, bool firstOnPage) const;
    // "■せん断耐力は次式により求める。" and "ExpEqShear.wmf" (with the shear-span correction) or
    // "ExpEqShear2.wmf" in 80 × 25 mm: 2 lines + 28 mm; -1 when the figure fails.
    int PrintFootingLevel2ShearFormula(graphics::DrawingSurface* surface, graphics::Point& position) const;
    // "ここで、" and Ps, Sc, τc, (Cdc), Cc, Ce, Cpt.
    int PrintFootingLevel2ShearLegend(graphics::DrawingSurface* surface, graphics::Point& position) const;
    // b, d, pt (two lines), Ss, Aw, σsy, θ, s, (Cds).
    int PrintFootingLevel2HoopLegend(graphics::DrawingSurface* surface, graphics::Point& position) const;
    // d, b, Ast = pt·b·d·0.01, pt, a (or a_max = d/1.15), τc, Aw, σsy, θ, s, and the note when the
    // design shear was corrected for the effective height (see FootingLevel2Blocks); a position
    // without its own hoops "-" for A_w, θ and s; -1 when the position is missing.
    int PrintFootingLevel2ShearDataTable(graphics::DrawingSurface* surface, graphics::Point& position, int section,
                                         int side, std::ptrdiff_t checkPosition) const;

    // The maximum shear span d/1.15 as the table prints it.
    static double MaximumShearSpan(double d) { return report::FootingLevel2Blocks::MaximumShearSpan(d); }
    // The tension bars p_t·b·d·0.01 (p_t in percent).
    static double TensionBarArea(double pt, double b, double d) {
        return report::FootingLevel2Blocks::TensionBarArea(pt, b, d);
    }

private:
    PierRcWriter<report::FootingLevel2Blocks> shared_;
};

}  // namespace pier
