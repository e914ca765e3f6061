#pragma once
// The frame every figure of a dialog or page is drawn in: a black-framed area whose inside (one
// pixel in from the frame on each side) is drawn in 0.1 mm units with y upward and the origin at the
// inside's bottom-left corner, in the figures' font "ＭＳ　ゴシック" 2.8 mm high (weight 400, fixed
// pitch), the text line height being the font's height plus its external leading, or 2.8222 mm
// (8 points) where the surface cannot tell its metrics. A dialog's figure (the column section of the
// level-2 check, the cap-beam, footing and slab pictures) is a function of the surface and the
// inside's width and height in those units; the frame's window (view/figure_frame_panel.h) paints
// it, tests call it on the recorder after BeginFrameFigure.
//
// Until a dialog has laid its figure out the figure's scale is kNoFigureScale: nothing is drawn.

#include "common/graphics/surface/drawing_surface.h"

namespace figureframe {

inline constexpr const char* kFrameFontFace = "ＭＳ　ゴシック";
inline constexpr int kFrameFontHeight = 28;  // 0.1 mm
inline constexpr double kNoFigureScale = -1.0;
// One pixel of the frame's window is left free on each side, so that the black frame stays visible.
inline constexpr int kFrameInsetPixels = 1;

// The figures' font in 0.1 mm units.
graphics::Font FrameFont();

// The figure context for a frame on a surface already mapped in 0.1 mm units with its origin at the
// inside's bottom-left corner: origin and offsets 0, the surface's units per millimetre and y sign,
// the frame font selected, and its line height. Returns that line height.
int BeginFrameFigure(graphics::DrawingSurface& surface);

// The inside of a frame window of clientWidth × clientHeight pixels on a screen of pixelsPerInch,
// in 0.1 mm units (truncated), the inset taken off every side; empty when nothing is left.
graphics::Size FrameInsideUnits(int clientWidth, int clientHeight, int pixelsPerInch);

}  // namespace figureframe
