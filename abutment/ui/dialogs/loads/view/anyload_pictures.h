#pragma once
// The pictures of the abutment's arbitrary-load dialogs: the wall on its footing with the load, one
// picture a load form, drawn by tools/pictures/draw_tamsolo_anyload_pictures.py into
// bitmaps/tamsolo_anyload_<number>.png. The shared dialogs ask for the pier's numbers (303 to 308
// small, 309 to 314 with the values' letters); the abutment's pictures of the same forms are
// numbered 25 lower (278 to 283, 284 to 289).

namespace graphics {
class DrawingSurface;
}

namespace abutment_loads {

// The picture file of a number the dialogs ask for; nullptr for another number.
const char* AnyloadPictureFile(int dialogBitmapId);
// The drawer the load dialogs take: the picture stretched over the frame; nothing for another
// number or a picture missing from the data folder.
void DrawAnyloadPictureInFrame(graphics::DrawingSurface& surface, int dialogBitmapId, int width, int height);

}  // namespace abutment_loads
