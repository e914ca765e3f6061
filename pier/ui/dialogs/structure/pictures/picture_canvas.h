#pragma once
// The drawing kit of the dialogs' pictures is shared with the abutment's; the pier's pictures name
// it in their namespace as before.

#include "common/ui/dialogs/structure/pictures/picture_canvas.h"

namespace pier::ui::pictures {
using structure_pictures::LabelAt;
using structure_pictures::Oblique;
using structure_pictures::PictureCanvas;
using structure_pictures::Point;
}  // namespace pier::ui::pictures
