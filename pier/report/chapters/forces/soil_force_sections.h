#pragma once
// Two sections of the chapter on the forces at the centre of the footing's underside, in the pattern
// of the self-weight section (pier/report/sections/self_weight_section.h): every item first has the
// model compute one part (which leaves the part's solids in the model's solid table), then prints the
// part's solids table or its force table, and each group ends with a totals block.
//
// "上載土による作用力", the soil lying on the footing, per direction with load cases:
//   items 0..6 its weight: 0 "鉛直力" solids, 1 their forces, 2 "控除:柱部" (the column inside the
//   soil), 3, 4 "控除:底版部" (the footing inside the soil), 5, 6 "■合計" ΣV, ΣMx;
//   items 7..13 the same for its inertia force ("水平力"; ΣH, ΣMy), only where the direction has a case
//   with an inertia force, the soil's kh exceeds 0.0001 and its inertia is considered. The
//   horizontal items, their totals included, take the soil up to the limit height of "考慮する範囲
//   を制限する" (the height the stability forces take).
//
// "浮力による作用力", per direction and load state (0 ordinary, 1 seismic) with buoyancy cases and a
// water level above 0: 0 "柱部" below the water (only when the water stands above the footing top at
// the column), 1, 2 "底版部", 3, 4 "控除:底版部" (the void under the step), 5, 6 "■合計"; 7 "上載土部"
// (the surcharge soil below the water at the difference of its unit weights), 8, 9 "控除:柱部", 10,
// 11 "控除:底版部", 12, 13 "■合計" (only when the soil's buoyancy weighs something); 14 the summary.
// The block of a direction and state opens with "■常時 (Hw=   2.500 m)" (and "[direction]" on its
// direction's first block, the section heading on the chapter's first block).
//
// Section writers (page_flow.h): (surface or null, y, ..., first on page) → height, 0 for an item
// with nothing to print, negative after a table's error.

#include "pier/report/tables/forces/body_weight_tables.h"
#include "pier/report/tables/forces/force_notes.h"
#include "pier/report/tables/forces/superload_force_tables.h"

namespace pier {

class SoilForceSections : public ForceTableWriter {
public:
    explicit SoilForceSections(PierReportContext& context);

    static constexpr int kSurchargeItemCount = 14;
    static constexpr int kBuoyancyItemCount = 15;
    static constexpr const char* kSurchargeTitle = "上載土による作用力";
    static constexpr const char* kBuoyancyTitle = "浮力による作用力";

    void SetObserver(TableObserver* observer);

    // Item 0..13 of the direction. The section heading and the volume formulas come with item 0 of
    // direction 0 (of direction 1 when direction 0 has no case), "[direction]" with item 0 of each.
    int PrintSurchargeSoilForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                 int direction, int item, int firstOnPage);
    // Item 0..14 of the direction and state.
    int PrintBuoyancyForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int direction,
                            int state, int item, int firstOnPage);

    // The model has surcharge soil ("上載土なし" is shape 0).
    bool HasSurchargeSoil() const;
    // A stability case with buoyancy exists (in any direction and state: -1).
    bool HasBuoyancyCases(int direction = -1, int state = -1) const;
    // The block of the direction and state prints: the direction has load cases, a case with
    // buoyancy and the state's water level lies above 0.
    bool HasBuoyancyBlock(int direction, int state) const;

private:
    // The section heading, one blank line, the volume formulas, one blank line; moves y.
    void PrintSectionOpener(graphics::DrawingSurface* surface, graphics::Point& at, int chapterNumber, int section,
                            const char* title);
    // Blank lines above an item that does not open the page or the section: 1 above a force table.
    int BlankLinesAbove(bool forceTable) const;

    BodyWeightTables bodies_;
    SuperloadForceTables summary_;
    ForceNotes notes_;
};

}  // namespace pier
