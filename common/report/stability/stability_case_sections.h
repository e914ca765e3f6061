#pragma once
// The writers of one load case's block in the stability chapter ("安定計算") of both programs: the
// case line and the forces at the centre of the footing's underside; "1)転倒に対する安定"; and the
// eccentricity row e = |M| / V that the overturning check, the effective widths and the ground
// reaction print. Conventions: table_writer.h; (surface or null, y, ..., first on page) → height; a
// blank line (two before the case line) above a block that is not first on its page. -1 when the
// case's result or load case is missing.

#include "common/report/stability/stability_write_up.h"

namespace report {

class StabilityCaseSections : public StabilityWriteUp {
public:
    using StabilityWriteUp::StabilityWriteUp;

    // Above the direction's first printed case the section heading "%sの安定計算", then
    // "(n)title", "作用力" and the table of V, H, M with the dead-load parts V_D, M_D and the dead
    // load across V_L, M_L.
    int PrintCaseForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int direction,
                        int caseIndex, bool firstOnPage);
    // "1)転倒に対する安定", the note on the forces of the sliding and overturning checks when they
    // are not the case's, and the eccentricity row with its check against B / n.
    int PrintOverturningCheck(graphics::DrawingSurface* surface, int y, int direction, int caseIndex,
                              bool firstOnPage);
    // The eccentricity row: kind 0 e (with the check), 1 e_B, 2 e_L, 3 e_D, 4 e' (M' of the
    // correction across the step); other kinds as 0 without the check. -1 when kind 0 finds no load
    // case. Without a vertical force the value prints "-"; kind 4 prints "※計算不能" (one row) when
    // the correction cannot be made.
    int PrintEccentricityRow(graphics::DrawingSurface* surface, int y, int direction,
                             const CTarvoSafetyFoundResult& result, int kind);

    // The M and V the eccentricity row of that kind divides.
    static void EccentricityForces(const CTarvoSafetyFoundResult& result, int kind, double& moment, double& vertical);
};

}  // namespace report
