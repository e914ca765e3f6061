#pragma once
// Raised and lowered runs of a formula line: the text in a font of 0.6 times the line's base
// height, raised by 0.2 of its own height or lowered so that its foot meets the line's foot.

#include "common/graphics/drawing_surface.h"

#include <string_view>

namespace report {

// Height of the reduced font: trunc(0.6 × base); a base below 1 counts as 10 points on the surface.
int ReducedRunHeight(const graphics::DrawingSurface& surface, int baseHeight);
// Extent of the text in the reduced font of the face.
graphics::Size MeasureMarkupRun(graphics::DrawingSurface& surface, std::string_view text, std::string_view face,
                                int baseHeight);
// Draws the text raised (its top trunc(0.2 × h) above the position's y) and advances the position's
// x by its width; returns its extent. The surface's font is put back.
graphics::Size DrawMarkupRun(graphics::DrawingSurface& surface, graphics::Point& position, std::string_view text,
                             std::string_view face, int baseHeight);
// The same lowered: its top at y + base − trunc(0.85 × h).
graphics::Size DrawLoweredMarkupRun(graphics::DrawingSurface& surface, graphics::Point& position,
                                    std::string_view text, std::string_view face, int baseHeight);

}  // namespace report
