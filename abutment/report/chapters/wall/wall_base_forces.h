#pragma once
// Two force blocks of the wall chapter's "竪壁基部の作用力" that act at the wall base: the overload
// on the parapet top in the ordinary (state 0) and the seismic (state 1) state, and the sum of the
// forces of each wall-base load case ("作用力の集計": every force element of the case as the wall
// bending calculation recorded it, with its totals). Writers (page_flow.h): (surface or null, y,
// chapter, section, subsection, item, first on page) → height; 0 when the item prints nothing;
// -1 when a stored result or its load case cannot be read.

#include "common/report/forces/force_tables.h"

#include <string>

namespace abutment {

class AbutmentReportContext;

class WallBaseForceSections : public report::ForceTables {
public:
    explicit WallBaseForceSections(AbutmentReportContext& context);

    static constexpr const char* kOverloadTitle = "橋台背面過載荷重による作用力";
    static constexpr const char* kSummaryTitle = "作用力の集計";

    // 0 when the wall takes no overload in the state; the first state that prints brings the
    // subsection heading.
    int PrintWallOverloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                int subsection, int state, int firstOnPage);
    // Wall-base load case `caseIndex`; case 0 brings the subsection heading. 0 for a case the wall
    // base has not.
    int PrintWallForceSummary(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                              int subsection, int caseIndex, int firstOnPage);
    // "(n)case name[ (慣性力:mark)] (浮力考慮)" of wall-base result k; empty when it cannot be read.
    std::string CaseCaption(int caseIndex) const;

private:
    AbutmentReportContext& abutment_;
};

}  // namespace abutment
