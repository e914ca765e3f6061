#pragma once
// The cap-beam chapter's design-conditions section and the force items that open each (beam,
// direction) block of its bending section: the beam's self weight beyond the design section, the
// superstructure reactions per load case and the force totals per case, each also in the level-2
// form of the horizontal check (the level-2 cases instead of the load cases).
//
// Section writers: (surface or null, y, …, firstOnPage) → height in report units, negative when a
// load case, a force table or a figure is missing; at the top of a page (firstOnPage) a writer
// leaves out its leading blank lines. Texts at x = 8 mm.

#include "pier/report/chapters/beam/beam_headings.h"
#include "pier/report/tables/forces/body_weight_tables.h"
#include "pier/report/tables/forces/force_notes.h"
#include "pier/report/tables/rc/design_condition_tables.h"

class CForceTableRoot;

namespace pier {

class BeamForceSections : public ForceTableWriter {
public:
    explicit BeamForceSections(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    // Blank lines, the chapter title, "設計条件" and the beam member's design conditions at 13 mm.
    int PrintBeamDesignConditions(graphics::DrawingSurface* surface, int y, int chapter, int section, bool first);
    // The beam figure in a box 3 mm below y, 140 mm wide (centred), 100 mm high or down to the page
    // bottom.
    int PrintBeamFigure(graphics::DrawingSurface* surface, int y);

    // Part 0: headings when due, "(n)躯体自重による作用力", the solid formulas and the volume table;
    // part 1: the self-weight force table (vertical: V, X, Mx; horizontal: with H = V·kH). Level-2
    // case l2Case (−1: the level-1 form).
    int PrintBeamSelfWeightForces(graphics::DrawingSurface* surface, int y, const BeamHeadingNumbers& numbers,
                                  int n, int beam, int direction, int part, int l2Case, bool first);
    // "(n)上部工反力による作用力" (case 0 only) and the case's table.
    int PrintBeamSuperstructureForces(graphics::DrawingSurface* surface, int y, int n, int beam, int direction,
                                      int caseIndex, bool level2, bool first);
    // "(n)作用力の集計" (before case 0) and one totals table per case first..last.
    int PrintBeamForceTotals(graphics::DrawingSurface* surface, int y, int n, int beam, int direction, int firstCase,
                             int lastCase, bool level2, bool first);
    // The fit companion: 0 when no case is left from firstCase (or measuring failed: failed set);
    // else 1 with lastCase, or newPage when even firstCase does not fit.
    int FitBeamForceTotals(int y, int n, int beam, int direction, int firstCase, int& lastCase, bool& newPage,
                           bool& failed, bool level2, bool first);

    // The case line and the superstructure table (5 columns vertical, 3 headed "水平反力"
    // horizontal or level-2); y moved past them.
    int PrintBeamSuperstructureTable(graphics::DrawingSurface* surface, graphics::Point& position, int beam,
                                     int direction, int caseIndex, bool level2);
    // The case line and the table of the force elements with S, M and "合　計".
    int PrintBeamForceTotalsTable(graphics::DrawingSurface* surface, graphics::Point& position, int beam,
                                  int direction, int caseIndex, bool level2);

    // Cases of the list: the level-2 case count, else the direction's load cases.
    int CaseCount(int direction, bool level2) const;
    // "第 %d ｹｰｽ :%s"; empty when the case is missing.
    std::string CaseLine(int direction, int caseIndex, bool level2) const;
    // The stored force table of the case: the moment root's result, or its level-2 result.
    const CForceTableRoot* CaseForces(int beam, int direction, int caseIndex, bool level2) const;
    // The level-2 case's ground-motion type (0 type I, 1 type II).
    int Level2MotionType(int l2Case) const;

private:
    BodyWeightTables bodies_;
    ForceNotes notes_;
    DesignConditionTables conditions_;
};

}  // namespace pier
