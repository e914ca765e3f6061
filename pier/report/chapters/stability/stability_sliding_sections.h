#pragma once
// "2)滑動に対する安定" of a load case in the pier's stability chapter: the shared write-up
// (common/report/stability/stability_sliding_sections.h) over the pier's source.

#include "common/report/stability/stability_sliding_sections.h"
#include "pier/report/chapters/stability/stability_write_up.h"

namespace pier {

class StabilitySlidingSections : private PierStabilitySourceHolder, public report::StabilitySlidingSections {
public:
    explicit StabilitySlidingSections(PierReportContext& context);

    // The suffix of B, L, A under the pier's edition: "@RD[][e]" with the newest edition's bearing
    // formula, else "'".
    static std::string EffectiveSuffix();
};

}  // namespace pier
