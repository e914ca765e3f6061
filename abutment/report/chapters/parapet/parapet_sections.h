#pragma once
// The blocks of the parapet chapter's design conditions, bending and shear groups: section writers
// (surface or null, y, ..., first on page) → height, 0 for a block that prints nothing, negative for
// a missing record. Forces are those the parapet calculation stored or gives again for the check
// section (abutment/calc/parapet/parapet_forces.h); nothing is computed here but the printed
// conversions.
//
// Check height of a force block: 0 in the bending group; in the shear group 0 at "胸壁付け根位置",
// else half the parapet height (the calculation's own rule, GetParapetReportSectionHeight).

#include "abutment/report/chapters/conditions/wall_parapet_tables.h"
#include "abutment/report/chapters/forces/soil_force_sections.h"
#include "abutment/report/chapters/parapet/parapet_layout.h"
#include "abutment/report/tables/rc/rc_check_tables.h"

#include <string>

namespace abutment {

class AbutmentReportContext;
class CTarvoACalc;
class CParapetInfo;

// A parapet figure of the figures' library into its box (page coordinates), the surface's state kept.
// The figure draws nothing when there is no parapet to draw; the block keeps its measured height
// either way.
using ParapetFigureDrawer = int (*)(const CTarvoACalc&, graphics::DrawingSurface&, graphics::Rect&);
int DrawParapetFigure(ParapetFigureDrawer drawer, const CTarvoACalc& model, graphics::DrawingSurface& surface,
                      graphics::Rect pageBox);

class ParapetSections : public ParapetLayout {
public:
    explicit ParapetSections(AbutmentReportContext& context);

    static constexpr const char* kSignNote =
        "※せん断力は前面向きを、曲げﾓｰﾒﾝﾄは背面側鉄筋が引張となる方向を＋とする。";

    // Group 0: chapter and section headings with the member's conditions; the dimension figure
    // (55 mm + 1 mm + L, measured alike); the approach-slab and T-load table.
    int PrintDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, bool first);
    int PrintDimensionFigure(graphics::DrawingSurface* surface, int y);
    // "胸壁設計用土圧", items 0..3 of the design conditions' writer with the figure always on (the
    // chapter's own switch): 0 for an item that prints nothing, -1 for an earth-pressure method
    // other than computed or entered.
    int PrintEarthPressure(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int item,
                           bool first);
    int PrintSlabTLoadData(graphics::DrawingSurface* surface, int y, bool first);

    // The face's heading block: the section heading when no earlier face of the group is on, the
    // face heading and "橋座から … 位置(…で設計を行う)".
    int PrintCheckHeading(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int subsection,
                          int face, bool bending);
    struct FaceBlock {
        int chapterNumber = 1;
        int section = 2;
        int subsection = 1;
        int item = 1;      // the "(%d)" number the block prints
        int face = 0;
        bool bending = true;
    };
    // The self weight above the check height: item 0 the caption, the volume formulas and the parts'
    // volume table (the caption and formulas alone when nothing is above), item 1 the parts' inertia
    // table (H = V･kH), 0 with nothing above; -1 for another item.
    int PrintWeightForces(graphics::DrawingSurface* surface, int y, const FaceBlock& block, int part, bool first);
    // Force blocks of items 0 (caption and formulas), 1 (legend), 2 (values); -1 for another item.
    int PrintSlabForces(graphics::DrawingSurface* surface, int y, const FaceBlock& block, int part, bool first);
    int PrintTLoadForces(graphics::DrawingSurface* surface, int y, const FaceBlock& block, int part, bool first);
    int PrintEarthPressureForces(graphics::DrawingSurface* surface, int y, const FaceBlock& block, int part,
                                 bool first);
    int PrintAnyloadForces(graphics::DrawingSurface* surface, int y, const FaceBlock& block, int part, bool first);

    // "(%d)作用力の集計" over check positions first..last of the face's bending (or shear) root.
    int PrintForceSummary(graphics::DrawingSurface* surface, int y, int item, bool shear, int face, int first,
                          int last, bool firstOnPage);
    // The case table of one check position; -1 without the root's result.
    int PrintCaseForces(graphics::DrawingSurface* surface, graphics::Point position, bool shear, int face,
                        int index);
    // Positions in the root.
    int PositionCount(bool shear, int face) const;

    // "(%d)応力計算結果" (summary print: the face's headings and "応力計算結果"), the section figure and
    // the face's section data and bar rows from its bending root.
    int PrintStressResults(graphics::DrawingSurface* surface, int y, const FaceBlock& block, bool first);
    // The shear write-up of the face, steps 0..8 (detailed print); 0 for a step whose condition
    // fails, -1 for a step outside 0..8.
    int PrintShearWriteUp(graphics::DrawingSurface* surface, int y, int face, int step, bool first);

    // The result tables over check positions (bending) or load cases (shear), first..last, at x = 1 mm.
    int PrintBendingTable(graphics::DrawingSurface* surface, int y, int face, int first, int last, bool firstOnPage);
    int PrintShearTable(graphics::DrawingSurface* surface, int y, int face, int first, int last, bool firstOnPage);
    // Columns of one table line: the bending table's by its captions, the shear table's by the
    // captions it draws (27 + 5 + 7 blanks).
    int BendingColumnsPerLine() const;
    int ShearColumnsPerLine() const;

    // The face's check height above the parapet base (m).
    double CheckHeight(bool bending) const;

    CTarvoACalc& Model();
    const CParapetInfo& Parapet() const;

    RcDesignConditions& Conditions() { return conditions_; }
    RcBendingTables& BendingTables() { return bendingTables_; }
    RcShearTables& ShearTables() { return shearTables_; }
    // The writer of the self weight's volume and force tables.
    SoilForceSections& BodyTables() { return bodyTables_; }

private:
    // The leading space of a force block: the face's heading for the first numbered block's item 0,
    // else 2 (item 0) or 1 line pitches unless first on the page.
    int ForceLeading(graphics::DrawingSurface* surface, int y, const FaceBlock& block, int part, bool first);
    const char* ForceFormat() const { return IsSi() ? "%10.1f" : "%10.2f"; }
    const char* PressureFormat() const { return IsSi() ? "%10.2f" : "%10.3f"; }

    AbutmentReportContext& abutment_;
    RcDesignConditions conditions_;
    RcBendingTables bendingTables_;
    RcShearTables shearTables_;
    RcShearWriteUp shearWriteUp_;
    SoilForceSections bodyTables_;
    WallParapetTables earthPressure_;
};

}  // namespace abutment
