#pragma once
// "躯体自重による作用力", the first section of the chapter on the forces at the centre of the
// footing's underside: per direction with load cases, part by part (cap beam, column, footing, the
// volume deducted under the footing's step), the table of the part's solids and the table of their
// forces, and a totals table that adds the parts term by term. Each item first has the model compute
// its part (which leaves the part's solids in the model's solid table) and then prints.
//
// Items of a direction: 0 "梁部" solids, 1 their forces, 2 "柱部", 3, 4 "底版部", 5, 6 "控除部", 7,
// 8 "■合計". An item whose part has no weight is left out (height 0). The first present solids item
// carries the chapter and section headings and the volume formulas, unless direction 0 has load
// cases and this is direction 1; the first item of a direction carries "[direction]".
//
// A section writer (page_flow.h): (surface or null, y, ..., first on page) → height.

#include "pier/report/tables/forces/body_weight_tables.h"
#include "pier/report/tables/forces/force_notes.h"

namespace pier {

class SelfWeightSection : public ForceTableWriter {
public:
    explicit SelfWeightSection(PierReportContext& context);

    static constexpr int kItemCount = 9;
    static constexpr const char* kTitle = "躯体自重による作用力";

    // This writer and the tables it prints with tell the observer what they print.
    void SetObserver(TableObserver* observer);

    // Item 0..8 of the direction at y; 0 when the direction has no load case or the item's part has
    // no weight. Height: the item, the blank lines above it (2 above a solids item or the totals, 1
    // above a force table, none first on a page or above the section's headings), the caption line
    // and the headings with the formulas.
    int PrintSelfWeightForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int direction,
                              int item, int firstOnPage);

private:
    BodyWeightTables tables_;
    ForceNotes notes_;
};

}  // namespace pier
