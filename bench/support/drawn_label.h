#pragma once
// The line under a drawing benchmark's row: what one call draws.

#include "bench/support/tracing_surface.h"

#include <string>

namespace zw_bench {

inline std::string DrawnLabel(const DrawnCounts& counts) {
    return "per call: " + std::to_string(counts.texts) + " texts, " + std::to_string(counts.lines) + " lines, " +
           std::to_string(counts.polygons) + " polygons, " + std::to_string(counts.fills) + " fills, " +
           std::to_string(counts.pictures) + " pictures";
}

}  // namespace zw_bench
