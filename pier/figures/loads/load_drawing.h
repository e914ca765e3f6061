#pragma once
// What the load figures share, now common to both programs' figures
// (common/graphics/figure/load_drawing.h): their placement in a box of the page, the saturated sum
// of figure coordinates and texts placed by an edge.

#include "common/graphics/figure/load_drawing.h"

namespace pier::figures {

using graphics::DrawTextEndingAt;
using graphics::DrawTextStanding;
using graphics::FigureSum;
using graphics::PlaceFigureInBox;
using graphics::TextHeight;
using graphics::TextWidth;

}  // namespace pier::figures
