#pragma once
// "3)地盤反力度" of a load case in the pier's stability chapter: the shared write-up
// (common/report/stability/stability_reaction_sections.h) over the pier's source.

#include "common/report/stability/stability_reaction_sections.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/report/chapters/stability/stability_write_up.h"

namespace pier {

class StabilityReactionSections : private PierStabilitySourceHolder, public report::StabilityReactionSections {
public:
    explicit StabilityReactionSections(PierReportContext& context);
};

}  // namespace pier
