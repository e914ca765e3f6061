#pragma once
// Force items 0 to 4 of a footing check position in detailed print, row by row: the weights on the
// part of the footing beyond the position with their volume tables, and the overload and buoyancy.
//
//   0 self weight   5 rows: the position caption "照査位置 n : 壁中心から x m (壁端から a m)",
//                   "(n)躯体自重による作用力", the volume notes and the body's volume table; its
//                   forces; the deduction "控除部" (the stepped underside) and its forces; "■合計"
//                   (only with a deduction)
//   1 backfill      2 rows (the section below the backfill): "(n)裏込め土による作用力" with the
//                   volume table; the force table
//   2 surcharge     7 rows: "(n)上載土による作用力" with the soil's volume table and forces,
//                   "控除:裏込め土部" (section below the backfill) and "控除:底版部" with theirs, "■合計"
//   3 overload      3 rows: "(n)過載荷重による作用力" with the overload figure; "■常時" and "■地震時"
//                   with q, B, L, S = q･B･L and M = S･X, each for a state the cases take
//   4 buoyancy      15 rows per water-level state (level 1: 常時 rows 0..14, 地震時 15..29): the body,
//                   its deduction and totals, the backfill and the surcharge soil below water (with
//                   its two deductions and totals) and the summary "[浮力による作用力集計]"
//
// Every row runs the calculation of the parts it prints just before it prints them (the footing's
// overhang terms, abutment/calc/footing/overhang_terms.h), so that a row prints the same whatever
// was measured before it. In the direction of the footing step a part's forces are the table of its
// blocks (V, X, Mx); across the step it is one rectangle and one line Mx = V ･ X with X = half the
// length beyond the position. Writers: (surface or null, y, ...) → height, the same measured as drawn;
// 0 when the row prints nothing; -1 for a missing position.

#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/forces/soil_force_sections.h"
#include "common/model/forces/force_list.h"
#include "common/model/forces/force_total.h"
#include "common/report/forces/force_tables.h"

#include <cstddef>
#include <string>
#include <vector>

namespace abutment {

class FootingWeightBlocks : public report::ForceTables {
public:
    explicit FootingWeightBlocks(AbutmentReportContext& context);
    void SetObserver(report::TableObserver* observer);

    // The forces of one part and the blocks its calculation left in the model.
    struct Part {
        CForceList forces;
        std::vector<CForceTotal> blocks;
    };

    // Row `row` of item 0..4 with its leading space (none at the top of a page; one line pitch for a
    // row other than 0, two for row 0 of items 1..4): the writer's height + the space, 0 when the
    // writer prints nothing.
    int PrintFootingForceItem(graphics::DrawingSurface* surface, int y, int itemNumber, int kind, int section,
                              int side, std::ptrdiff_t position, int item, int row, bool firstOnPage, int level1 = 1);

    // "Mx = V ･ X = V × X = Mx unit" at the point (y kept); one line pitch.
    int PrintCantileverMomentLine(graphics::DrawingSurface* surface, const graphics::Point& point, double v,
                                  double lever, double mx);

    // The parts (x the position's distance from the wall centre, as the force tables take it).
    Part SelfWeightBody(int section, double x);
    Part SelfWeightDeduction(int section, double x);
    Part Backfill(int section, double x);
    // The surcharge soil with gamma up to cap (< 0 its whole height) and its two deductions.
    Part Surcharge(int section, double x, double gamma, double cap);
    Part SurchargeBackfillPart(int section, double x, double gamma, double cap);
    Part SurchargeFootingPart(int section, double x, double gamma, double cap);
    // Below the water height hw.
    Part BuoyancyBody(int section, double x, double hw);
    Part BuoyancyDeduction(int section, double x, double hw);
    Part BuoyancyBackfill(int section, double x, double hw);

    // The surcharge soil acts on the position's side (the lower bars only with its footing option).
    bool SurchargeActs(int side, int level1) const;
    // The water height of the state (0 常時, 1 地震時) when it takes buoyancy (level 1 also: a case of the
    // section's direction in that state and with water); else 0.
    double BuoyancyWaterHeight(int section, int state, int level1) const;

private:
    int SelfWeightRow(graphics::DrawingSurface* surface, int y, int itemNumber, int section, std::ptrdiff_t position,
                      int row, double x, double fromFace);
    int BackfillRow(graphics::DrawingSurface* surface, int y, int itemNumber, int section, int row, double x);
    int SurchargeRow(graphics::DrawingSurface* surface, int y, int itemNumber, int section, int side, int row, double x,
                     int level1);
    int OverloadRow(graphics::DrawingSurface* surface, int y, int itemNumber, int section, int row, double x);
    int BuoyancyRow(graphics::DrawingSurface* surface, int y, int itemNumber, int section, int side, int row, double x,
                    int level1);

    // Caption, volume notes and one blank line (lines of text above them: leading).
    int CaptionWithNotes(graphics::DrawingSurface* surface, graphics::Point& at, const std::string& caption);
    int VolumeTable(graphics::DrawingSurface* surface, graphics::Point& at, const Part& part, const std::string& title,
                    double gamma);
    // The part's forces: the block table in the step direction (or always with blocks), else the
    // moment line; 0 for a part not present.
    int ForceRow(graphics::DrawingSurface* surface, graphics::Point& at, const Part& part, int section, double x,
                 bool blocksAlways = false);
    // "■合計" with ΣV and ΣMx of the present parts, the first added and the rest deducted; 0 when no
    // deduction is present.
    int TotalsRow(graphics::DrawingSurface* surface, graphics::Point& at, const Part& first,
                  const std::vector<const Part*>& deductions);
    double UnitWeight(int index) const;

    AbutmentReportContext& abutment_;
    SoilForceSections notes_;
};

}  // namespace abutment
