#pragma once
// The strip view of dialog 723: one face of the section seen along its length, the face's surface
// as a horizontal line with the concrete on one side and a band for the side names on the other
// (the band on top for faces 0 and 2, below for faces 1 and 3), cut off at the depth of the deepest
// layer and a half. This face's bars are red discs at their coordinates and do; the bars of the
// neighbouring faces that lie within the shown depth are black discs at the two ends; a bar counted
// with the perpendicular direction (its layer's range switched on, bar No. up to StartRangeEnd or
// from EndRangeStart) has a black ring around it. "<No.1 side>" is written at the left end of the
// band, "<far side>" at the right.
//
// Drawn into a frame of width × height logical units of a surface in MapMode::LoMetric whose origin
// is the frame's bottom-left corner (y upward); the frame is filled white and drawing is clipped to
// it. Nothing but the white frame is drawn when no scale can be found (no length, no depth).

#include "common/rc/level2/level2_bar_layout.h"

namespace graphics {
class DrawingSurface;
}

namespace rebardetail {

struct FaceSetup;

// The side names' font: "ＭＳ ゴシック" 28 logical units high.
inline constexpr const char* kStripFontFace = "ＭＳ ゴシック";
inline constexpr int kStripFontHeight = 28;

void DrawFaceStrip(graphics::DrawingSurface& surface, int width, int height, const FaceSetup& setup,
                   const CRcSteelBarRectangleLevel2& layout);

}  // namespace rebardetail
