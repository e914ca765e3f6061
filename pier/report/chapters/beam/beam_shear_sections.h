#pragma once
// The shear items of a cap-beam (beam, direction) block: the headings with the number of check
// positions and the position figure, the correction factors Ce and Cpt per position, the check
// results per load case (τm against τa1, τa2) and, in the level-2 horizontal check, the shear
// capacities per level-2 case (Sc + Ss = Ps against S), with their fit companions (how many
// positions of a run fit below y). Writers follow beam_force_sections.h; texts at x = 8 mm.

#include "pier/report/chapters/beam/beam_headings.h"
#include "pier/report/tables/shear/level2_shear_write_up.h"

class CPrintTable;

namespace pier {

class BeamShearSections : public TableWriter {
public:
    explicit BeamShearSections(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    // Write-up part 0..9 of the allowable-stress shear check (stress formula, effective-height
    // shear and its legend, corrections of τa1, the deep-beam factor before H8, the diagonal bars of
    // position 0, the capacity formula, legend, check and required bars); 0 when the part does not
    // apply (its blank lines then count neither).
    int PrintBeamShearWriteUp(graphics::DrawingSurface* surface, int y, int beam, int direction, int part, bool first);
    // The level-2 write-up: part 0 the heading and the formula figure, 1 the concrete's share, 2 the
    // diagonal bars' share of position 0 of the horizontal root.
    int PrintBeamLevel2ShearWriteUp(graphics::DrawingSurface* surface, int y, const BeamHeadingNumbers& numbers,
                                    int beam, int part, bool first);
    // The write-up parts printed for (beam, direction) in the run's edition.
    bool IsWriteUpPartPrinted(int beam, int direction, int part) const;

    // Headings when due, "照査位置数 : %d" and the check-position figure (55 mm high).
    int PrintBeamShearConditions(graphics::DrawingSurface* surface, int y, const BeamHeadingNumbers& numbers, int beam,
                                 int direction, bool first);

    // Level-2 heading (level 2 in summary print), "■補正係数" from position 0, the correction table
    // of positions first..last.
    int PrintBeamShearCorrection(graphics::DrawingSurface* surface, int y, const BeamHeadingNumbers& numbers,
                                 int beam, int direction, int firstPosition, int lastPosition, bool level2,
                                 bool detailed, bool first);
    // "■照査結果" and the case line before case 0's position 0, the table of positions first..last.
    int PrintBeamShearResults(graphics::DrawingSurface* surface, int y, int beam, int direction, int caseIndex,
                              int firstPosition, int lastPosition, bool level2, bool first);

    // Positions of the shear root (level 2: the horizontal one).
    int PositionCount(int beam, int direction) const;

    // The tables at the position (y not moved); −1 for a missing position or result.
    int PrintBeamShearCorrectionTable(graphics::DrawingSurface* surface, const graphics::Point& position, int beam,
                                      int direction, int firstPosition, int lastPosition, bool level2);
    int PrintBeamShearStressTable(graphics::DrawingSurface* surface, const graphics::Point& position, int beam,
                                  int direction, int caseIndex, int firstPosition, int lastPosition);
    int PrintBeamShearCapacityTable(graphics::DrawingSurface* surface, const graphics::Point& position, int beam,
                                    int l2Case, int firstPosition, int lastPosition);

    // The case line "第 %d ｹｰｽ :%s" of a load case of the direction or of a level-2 case; empty when
    // the case is missing.
    std::string CaseLine(int direction, int caseIndex, bool level2) const;

private:
    Level2ShearWriteUp writeUp_;

    // Rows 0-2 of a caption spanning the three caption rows.
    static void SpanCaption(CPrintTable& table, int column, const std::string& text);
    // "2, 3": the numbers of the positions first..last whose level-1 allowables are doubled within
    // H/2 of the column face; empty when none is (or the beam's doubling is off). With a case index
    // (0 or more) only those that case doubles.
    std::string DoubledPositions(int beam, int direction, int firstPosition, int lastPosition, int caseIndex) const;
    // The note naming them, under a table; its height, 0 when none is doubled.
    int PrintDoubledPositionsNote(graphics::DrawingSurface* surface, int y, int beam, int direction, int firstPosition,
                                  int lastPosition, int caseIndex);
    // The "No." and distance columns and, last, "判定" for the positions; the rows from 3.
    void FillPositionColumns(CPrintTable& table, int beam, int direction, int firstPosition, int lastPosition,
                             int verdictColumn) const;
};

}  // namespace pier
