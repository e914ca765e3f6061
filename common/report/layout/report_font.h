#pragma once
// The fonts of the report by their height in logical units of the surface they are drawn on: a
// table at its font height, the runs of a header line at theirs. (Font records of the page format
// make theirs with CUseFontInfo::NewFont.)

#include "common/graphics/surface/drawing_surface.h"

#include <string_view>

namespace report {

// The face at a cell height of `height` logical units, with weight, italic and underline.
graphics::Font FontOfHeight(std::string_view face, int height, int weight, bool italic, bool underline);

}  // namespace report
