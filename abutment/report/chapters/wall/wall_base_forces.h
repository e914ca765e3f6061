#pragma once
// The force summary of the wall chapter's "竪壁基部の作用力": the sum of the forces of each
// wall-base load case ("作用力の集計": every force element of the case as the wall
// bending calculation recorded it, with its totals). Writers (page_flow.h): (surface or null, y,
// chapter, section, subsection, item, first on page) → height; 0 when the item prints nothing;
// -1 when a stored result or its load case cannot be read.

#include "common/report/forces/force_tables.h"

#include <string>

namespace abutment {

class AbutmentReportContext;
class CTarvoACalc;

class WallBaseForceSections : public report::ForceTables {
public:
    explicit WallBaseForceSections(AbutmentReportContext& context);

    static constexpr const char* kSummaryTitle = "作用力の集計";

    // Wall-base load case `caseIndex`; case 0 brings the subsection heading. 0 for a case the wall
    // base has not.
    int PrintWallForceSummary(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                              int subsection, int caseIndex, int firstOnPage);
    // "(n)case name[ (慣性力:mark)] (浮力考慮)" of wall-base result k; empty when it cannot be read.
    std::string CaseCaption(int caseIndex) const;
    static std::string WallCaseCaption(const CTarvoACalc& model, int caseIndex);

private:
    AbutmentReportContext& abutment_;
};

}  // namespace abutment
