#pragma once
// The first three force kinds at a footing check position, item by item, as both footing chapters
// print them (level 1, level1 = 1; level 2, level1 = 0): 0 the footing's own weight, 1 the surcharge
// soil on the part beyond the position, 2 the buoyancy. Every item is measured and drawn on its own
// so that a page may break between any two; an item with nothing to show returns 0 and the chapter
// skips it. Each item has the model compute its part again (the body tables list the solids of the
// latest computation).
//
//   self weight   0 position line, "(n)躯体自重による作用力", volume formulas, the part's volumes;
//                 1 its force; 2 the void deducted ("控除部"); 3 its force; 4 "■合計"
//   surcharge     0 "(n)上載土による作用力", formulas, the soil block; 1 its force; 2 the footing
//                 inside it ("控除:底版部"); 3 its force; 4 "■合計"
//   buoyancy      per water level a group of 11: 0 heading (once), "《常時》 (Hw= …)", "[躯体の浮力]"
//                 and the footing below the water; 1 its force; 2, 3 its deduction; 4 total; 5..9
//                 the same for "[上載土の浮力]"; 10 "[浮力による作用力集計]". Level 1: items 0..10 the
//                 ordinary water level, 11..21 the seismic one; level 2: items 0..10, the seismic one.
//
// A part's force is the body force table (V, X, Mx) where the section lies in the footing's step
// direction, else the line "Mx = V ･ X = V × X = Mx" with X = half the length beyond the position.
// Conventions: pier/report/tables/common/table_writer.h.

#include "pier/report/chapters/footing/footing_force_items.h"
#include "pier/report/tables/forces/body_weight_tables.h"
#include "pier/report/tables/forces/force_notes.h"
#include "pier/report/tables/forces/superload_force_tables.h"

#include <cstddef>
#include <functional>

class CForceList;

namespace pier {

class FootingWeightItems : public ForceTableWriter {
public:
    explicit FootingWeightItems(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    static constexpr int kSelfWeightItems = 5;
    static constexpr int kSurchargeItems = 5;
    static constexpr int kBuoyancyGroup = 11;

    // One item of force kind 0, 1 or 2 at x = 8 mm with the gap above it (none first on the page; 1
    // line before every item but item 0, 2 before item 0 of the soil and the buoyancy). 0 when the
    // item has nothing to show.
    int PrintFootingWeightForceItem(graphics::DrawingSurface* surface, int y, int itemNumber, int kind, int section,
                                    int side, std::ptrdiff_t position, int forceKind, int item, bool firstOnPage,
                                    int level1);

    // The item writers: drawn at the position, y moved down by what they draw; the height returned.
    int PrintSelfWeightForceItem(graphics::DrawingSurface* surface, graphics::Point& position, int itemNumber,
                                 int section, std::ptrdiff_t checkPosition, int item, double fromCentre,
                                 double fromFace, double overhang);
    int PrintSurchargeSoilForceItem(graphics::DrawingSurface* surface, graphics::Point& position, int itemNumber,
                                    int section, int side, int item, double fromCentre, double lengthBeyond,
                                    int level1);
    int PrintBuoyancyForceItem(graphics::DrawingSurface* surface, graphics::Point& position, int itemNumber,
                               int section, int side, int item, double fromCentre, double lengthBeyond, int level1);

    // Whether any of the kind's items shows something (the kind then takes a heading number).
    bool KindPrints(int kind, int section, int side, std::ptrdiff_t position, int forceKind, int items, int level1);
    // Whether the buoyancy group of water level w (0 ordinary, 1 seismic) shows at the level.
    bool ShowsBuoyancyGroup(int section, int w, int level1) const;

private:
    // A part made of a gross body and a deduction, printed as five items: 0 the gross volumes (after
    // `before`; `after` once the gross body is known to weigh something), 1 its force, 2 the
    // deduction's volumes, 3 its force, 4 "■合計" (nothing without a deduction, nor without the gross
    // body where totalNeedsGross).
    struct CompositePart {
        std::function<void(CForceList&)> gross;
        std::function<void(CForceList&)> deduction;
        std::function<void()> before;
        std::function<void()> after;
        double gamma = 0.0;
        const char* deductionTitle = "";
        bool totalNeedsGross = false;
    };
    int PrintCompositeItem(graphics::DrawingSurface* surface, graphics::Point& position, int section, int k,
                           const CompositePart& part, double lengthBeyond);
    int PrintPartForce(graphics::DrawingSurface* surface, graphics::Point& position, int section,
                       const CForceList& part, double lengthBeyond);
    int PrintPartTotal(graphics::DrawingSurface* surface, graphics::Point& position, const CForceList* gross,
                       const CForceList& deduction);
    int PrintFormulaNotes(graphics::DrawingSurface* surface, graphics::Point& position);

    FootingForceItems lever_;
    BodyWeightTables bodies_;
    ForceNotes notes_;
    SuperloadForceTables summary_;
};

}  // namespace pier
