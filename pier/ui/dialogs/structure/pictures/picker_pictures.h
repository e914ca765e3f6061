#pragma once
// The pictures of the shape and type pickers, each inside the click region of its choice:
//   139 (320 × 125) three cap beams in elevation: level top, raised on the start side, on the end side
//   157 (255 × 145) a rectangular and a circular column, each with its cross-section below
//   185 (360 × 100) four stepped footings in perspective, stepping towards the start side, the left,
//                   the end side and the right, under an arrow from "起点側" to "終点側"
//   178, 181 (130 × 90) the footing's section with one step and with two
//   296, 295 (130 × 120) a pier on a spread footing in the ground, and one on piles

namespace graphics {
class DrawingSurface;
}

namespace pier::ui::pictures {

// Draws the picker's picture of that number; false (nothing drawn) for another number.
bool DrawPickerPicture(graphics::DrawingSurface& surface, int bitmapId);

}  // namespace pier::ui::pictures
