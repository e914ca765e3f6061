#pragma once
// The pier's "4)地盤の許容支持力": the shared bearing-capacity writers
// (common/report/stability/stability_bearing_sections.h) over the pier's source, with the pier's
// methods up to 道路公団設計要領(H21).

#include "common/report/stability/stability_bearing_sections.h"
#include "pier/report/chapters/stability/stability_write_up.h"

namespace pier {

class StabilityBearingSections : private PierStabilitySourceHolder, public report::StabilityBearingSections {
public:
    explicit StabilityBearingSections(PierReportContext& context);
};

}  // namespace pier
