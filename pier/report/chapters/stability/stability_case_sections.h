#pragma once
// The writers of one load case's block in the stability chapter ("安定計算"): part 0, the case line
// and the forces at the centre of the footing's underside; part 1, "1)転倒に対する安定"; the
// eccentricity row e = |M| / V that the overturning check prints; and the result of the stepped rock
// face. Conventions: table_writer.h; (surface or null, y, ..., first on page) → height; a blank
// line (two before the case line) above a block that is not first on its page. -1 when the case's
// result or load case is missing.

#include "pier/report/tables/common/table_writer.h"
#include "pier/report/tables/stability/stability_list_tables.h"

class CTarvoSafetyFoundResult;

namespace pier {

class StabilityCaseSections : public TableWriter {
public:
    explicit StabilityCaseSections(PierReportContext& context);

    // Part 0: above the direction's first printed case the section heading "%sの安定計算", then
    // "(n)title", "作用力" and the table of V, H, M with the dead-load parts V_D, M_D and the dead
    // load across V_L, M_L.
    int PrintCaseForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int direction,
                        int caseIndex, bool firstOnPage);
    // Part 1: "1)転倒に対する安定", the note on the forces of the sliding and overturning checks when
    // they are not the case's, and the eccentricity row with its check against B / n.
    int PrintOverturningCheck(graphics::DrawingSurface* surface, int y, int direction, int caseIndex,
                              bool firstOnPage);
    // The eccentricity row: kind 0 e (with the check), 1 e_B, 2 e_L, 3 e_D, 4 e' (M' of the
    // correction across the step); other kinds as 0 without the check. -1 when kind 0 finds no load case.
    int PrintEccentricityRow(graphics::DrawingSurface* surface, int y, int direction,
                             const CTarvoSafetyFoundResult& result, int kind);
    // The stepped rock face, sub-parts 0..5: 0 the heading "4)" ("5)" after the bearing capacity)
    // "段切りされた岩盤面の安全度", the faces (FigCutTarvo.wmf) and the judgement; 1..3 τa, τ1 and τ2
    // with their formulas; 4 the other symbols with n and c; 5 the results table (in the short
    // form under the heading). -1 when a figure cannot be drawn or the load case is missing.
    static constexpr int kRockFaceSubParts = 6;
    int PrintRockFacePart(graphics::DrawingSurface* surface, int y, int direction, int caseIndex, int subPart,
                          bool firstOnPage);
    std::string RockFaceHeading() const;

    // The M and V the eccentricity row of that kind divides.
    static void EccentricityForces(const CTarvoSafetyFoundResult& result, int kind, double& moment, double& vertical);

    void SetObserver(TableObserver* observer);

private:
    StabilityListTables lists_;
};

}  // namespace pier
