#pragma once
// The sections of chapter 2 "底版中心作用力" that show how the weights of the abutment body, of the
// backfill and of the soil on the footing, and their buoyancy, become forces at the centre of the
// footing's underside, per direction (0 the bridge axis, 1 across it):
//   躯体自重による作用力   items 0..6: wall parts and forces, footing parts and forces, the
//                         deduction under the steps, totals (the chapter heading with its first item)
//   裏込め土による作用力   items 0..1: the backfill's parts and forces
//   上載土による作用力     items 0..6 dead load, 7..13 inertia (with inertia cases, a surcharge
//                         coefficient above 0.0001 and the soil's inertia option on)
//   浮力による作用力       per state (常時, 地震時, each its own water level) items 0..16: the body,
//                         the backfill and the surcharge soil below the water, and a summary
//
// Every item runs the calculation whose parts it prints itself, just before it prints them, so that
// an item prints the same whatever was measured or drawn before it. Writers follow the section
// contract (common/report/pages/page_flow.h): (surface or null, y, chapter number, section number,
// indices, first on page) → height; 0 when the item has nothing to print. Tables stand at x = 8 mm.

#include "common/report/forces/force_tables.h"

#include <string>

namespace abutment {

class AbutmentReportContext;

class SoilForceSections : public report::ForceTables {
public:
    explicit SoilForceSections(AbutmentReportContext& context);

    static constexpr const char* kBodyTitle = "躯体自重による作用力";
    static constexpr const char* kBackfillTitle = "裏込め土による作用力";
    static constexpr const char* kSurchargeTitle = "上載土による作用力";
    static constexpr const char* kBuoyancyTitle = "浮力による作用力";
    static constexpr int kBodyItemCount = 7;
    static constexpr int kBackfillItemCount = 2;
    static constexpr int kSurchargeItemCount = 14;
    static constexpr int kBuoyancyItemCount = 17;

    int PrintBodyWeightForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int direction,
                              int item, int firstOnPage);
    int PrintBackfillForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int direction,
                            int item, int firstOnPage);
    int PrintSurchargeSoilForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                 int direction, int item, int firstOnPage);
    int PrintBuoyancyForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int direction,
                            int state, int item, int firstOnPage);

    // "直方体(□)", ":V=H･B･L･γ", "三角柱(△)", ":V=1/2･H･B･L･γ" on two lines; with a mode other
    // than 0 a blank line and the sign note of the mode (2 counter-clockwise, 3 the wall's front
    // face in compression, any other clockwise). Drawn, the position moves down by the lines.
    // Height: 2 lines, or 4 with a note (also without a surface).
    int PrintVolumeFormulaNotes(graphics::DrawingSurface* surface, graphics::Point& position, int mode);

    // The direction has a load case with an inertia force.
    bool HasInertiaCases(int direction) const;
    // Load cases of the direction.
    int CaseCount(int direction) const;

private:
    struct Item;
    int PrintItem(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, const Item& item,
                  int firstOnPage);

    AbutmentReportContext& abutment_;
};

}  // namespace abutment
