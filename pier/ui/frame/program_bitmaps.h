#pragma once
// The pier program's bitmaps by their resource ids. Each is a PNG file in the bitmaps folder beside
// the program (the about box's a .bmp), drawn by the project's own scripts in tools/ (draw_about_bitmap.py,
// draw_main_window_bitmaps.py).

namespace pier::ui {

inline constexpr int kToolbarBitmapId = 85;   // toolbar 85: 17 images of 16 x 15, grey 192 transparent
inline constexpr int kSplashBitmapId = 131;   // the splash window's picture
inline constexpr int kAboutBitmapId = 451;    // the about box's picture, a .bmp read by CResourceBitmap:
inline constexpr const char* kAboutBitmapFile = "velquin_about.bmp";
// The trees' images 327, 330, 333, 336 and 338 (16 x 16, black transparent): see tree_items.h.

// The file of the bitmap (relative to the program's folder); null for an id without a bitmap.
const char* ProgramBitmapFile(int resourceId);

}  // namespace pier::ui
