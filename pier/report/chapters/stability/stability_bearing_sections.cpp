/*
 * Binds the shared bearing-capacity writers to a pier source that the object itself holds.
 */
#include "pier/report/chapters/stability/stability_bearing_sections.h"

#include "pier/report/pier_report_context.h"

namespace pier {

// The holder is the first base, so pierSource_ exists before the shared base receives a reference
// to it.
StabilityBearingSections::StabilityBearingSections(PierReportContext& context)
    : PierStabilitySourceHolder(context), report::StabilityBearingSections(pierSource_.Context(), pierSource_) {}

}  // namespace pier
