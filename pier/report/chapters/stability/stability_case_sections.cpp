/*
 * Joins the shared case writers and the shared rock face writer over one pier source, and forwards
 * the rock face calls to the latter.
 */
#include "pier/report/chapters/stability/stability_case_sections.h"

#include "pier/report/pier_report_context.h"

namespace pier {

StabilityCaseSections::StabilityCaseSections(PierReportContext& context)
    : PierStabilitySourceHolder(context),
      report::StabilityCaseSections(pierSource_.Context(), pierSource_),
      rockFace_(pierSource_.Context(), pierSource_) {}

// The rock face writer is a separate member object, so the observer is handed to both; the base
// call alone would not reach it.
void StabilityCaseSections::SetObserver(report::TableObserver* observer) {
    report::StabilityCaseSections::SetObserver(observer);
    rockFace_.SetObserver(observer);
}

std::string StabilityCaseSections::RockFaceHeading() const { return rockFace_.RockFaceHeading(); }

int StabilityCaseSections::PrintRockFacePart(graphics::DrawingSurface* surface, int y, int direction, int caseIndex,
                                             int subPart, bool firstOnPage) {
    return rockFace_.PrintRockFacePart(surface, y, direction, caseIndex, subPart, firstOnPage);
}

}  // namespace pier
