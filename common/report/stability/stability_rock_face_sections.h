#pragma once
// The safety of the stepped rock faces of one load case in the stability chapter ("段切りされた岩盤面の
// 安全度", after the bearing capacity or in its place), for both programs over their source: sub-parts
// 0 the heading "4)" ("5)" after the bearing capacity), the faces (FigCutTarvo.wmf) and the judgement
// (ExpCutTarvo1.wmf); 1..3 τa, τ1 and τ2 with their formulas (ExpCutTarvo2..4.wmf); 4 the other
// symbols with n and c; 5 the check table of the faces (in the short form under the heading).
// -1 when the result is missing, or while drawing when a figure cannot be drawn or the load case is
// missing.

#include "common/report/stability/stability_list_tables.h"
#include "common/report/stability/stability_write_up.h"

#include <string>

namespace report {

class StabilityRockFaceSections : public StabilityWriteUp {
public:
    // safetyFactorLast: the symbol rows of sub-part 4 end with n (the abutment) rather than begin
    // with it (the pier).
    StabilityRockFaceSections(ReportContext& context, const StabilitySource& source, bool safetyFactorLast = false);

    static constexpr int kRockFaceSubParts = 6;
    int PrintRockFacePart(graphics::DrawingSurface* surface, int y, int direction, int caseIndex, int subPart,
                          bool firstOnPage);
    std::string RockFaceHeading() const;
    StabilityListTables& Lists() { return lists_; }

    void SetObserver(TableObserver* observer);

private:
    StabilityListTables lists_;
    bool safetyFactorLast_;
};

}  // namespace report
