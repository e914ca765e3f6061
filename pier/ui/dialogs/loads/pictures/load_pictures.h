#pragma once
// The pictures of the pier's load dialogs, drawn through the drawing surface:
//   303 to 308 (79 × 68) the arbitrary-load forms, small: 鉛直分布-2, 水平集中, ﾓｰﾒﾝﾄ集中, 水平分布,
//              鉛直分布-1, 鉛直集中 (the column on its stepped footing in grey, the load in red, a
//              distributed load as a yellow trapezoid with red arrows);
//   309 to 314 (119 × 126) the same forms with the dimension lines and labels of their values;
//   165, 168, 301, 302 (150 × 130) the superstructure reactions: the pier top seen from the side
//              ("起点側", "終点側") for the bridge axis, the cap beam from the front ("左側", "右側")
//              across it; V, H and M at the centre (168, 302) or two bearings with their vertical
//              forces at −X and +X and the horizontal force at the height Y (165, 301).

namespace graphics {
class DrawingSurface;
}

namespace pier::ui::pictures {

struct LoadPictureSize {
    int width;
    int height;
};

// The size of a load picture; 0 × 0 for another number.
LoadPictureSize LoadPictureSizeOf(int bitmapId);
// Draws the picture from the surface's top-left corner; false (nothing drawn) for another number.
bool DrawLoadPicture(graphics::DrawingSurface& surface, int bitmapId);
// The drawer the load dialogs take (the frame's size is not used: the picture keeps its own).
void DrawLoadPictureInFrame(graphics::DrawingSurface& surface, int bitmapId, int width, int height);

}  // namespace pier::ui::pictures
