/*
 * Binds the shared sliding write-up to the pier source and picks the suffix of effective
 * dimensions.
 */
#include "pier/report/chapters/stability/stability_sliding_sections.h"

#include "common/calc/bearing/bearing_formulas.h"
#include "pier/report/pier_report_context.h"

namespace pier {

StabilitySlidingSections::StabilitySlidingSections(PierReportContext& context)
    : PierStabilitySourceHolder(context), report::StabilitySlidingSections(context, pierSource_) {}

std::string StabilitySlidingSections::EffectiveSuffix() {
    // Method code 0 asks about the road-bridge formula, the same question
    // PierStabilitySource::UsesH14Formula puts.
    return report::StabilitySlidingSections::EffectiveSuffix(UsesH14BearingFormula(0));
}

}  // namespace pier
