#pragma once
// The pictures of the surcharge soil sheet: the stepped footing in section with its column and the
// soil on it.
//   275, 276, 277 (100 × 72) the shapes: no soil, a constant slope, a constant height
//   278, 279, 280 (100 × 60) the range considered: the toe side, the back side, all
//   281, 283, 282 (130 × 130) the second page's figure of shape 0, 1, 2: Hd at the column centre, θd
//   284, 285, 286 (130 × 120) the third page's figure of shape 0, 1, 2: the limit height Hd'

#include "common/ui/dialogs/structure/pictures/soil_pictures.h"

namespace pier::ui::pictures {

using structure_dialogs::SoilPictureSize;

// The size of a soil picture; 0 × 0 for another number.
SoilPictureSize SoilPictureSizeOf(int bitmapId);
// Draws the soil picture of that number; false (nothing drawn) for another number.
bool DrawSoilPicture(graphics::DrawingSurface& surface, int bitmapId);

}  // namespace pier::ui::pictures
