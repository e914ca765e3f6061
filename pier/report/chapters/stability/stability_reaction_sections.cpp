/*
 * Binds the shared ground reaction write-up to the pier source held by the object.
 */
#include "pier/report/chapters/stability/stability_reaction_sections.h"

#include "pier/report/pier_report_context.h"

namespace pier {

StabilityReactionSections::StabilityReactionSections(PierReportContext& context)
    : PierStabilitySourceHolder(context), report::StabilityReactionSections(context, pierSource_) {}

}  // namespace pier
