#pragma once
// The pictures of the abutment body's dialogs, drawn through the drawing surface on the shared
// picture kit (common/ui/dialogs/structure/pictures/picture_canvas.h):
//   170 (400 × 300) the bridge in elevation with an abutment at each end, each inside the click
//       region of its choice: "起点側" on the left, "終点側" on the right
//   153 (400 × 300) four stepped footings with their wall in perspective, stepping towards the start
//       side, the left, the end side and the right, each inside its click region
//   177, 178 (130 × 120) the wall of constant thickness, and the wall whose thickness changes
//   149, 150 (130 × 120) the footing's section with one step and with two, the wall on it
//   296, 295 (130 × 120) the abutment with the backfill behind it, its footing on the ground (a direct
//       foundation) or on three piles
//   314, 318 (240 × 260) the wall in elevation with the parapet and bridge seat: H, HP, BP, BS, BW,
//       and H1, H2 over the taper (318)
//   317 (250 × 160) the footing in plan with the wall: X and Y from the footing centre
//   206, 207, 208 (100 × 72) the surcharge soil's shapes: no soil, a constant slope, a constant height
//   209, 210, 211 (100 × 60) the range considered: the toe side, the back side, all
//   212, 214, 213 (130 × 130) the second page's figure of shape 0, 1, 2: Hd at the wall centre, θd
//   215, 216, 217 (130 × 120) the third page's figure of shape 0, 1, 2: the limit height Hd'
//   440 (200 × 150) the backfill behind the abutment rising at α from the level

#include "common/ui/dialogs/structure/pictures/picture_canvas.h"
#include "common/ui/dialogs/structure/soil_sheet_presenter.h"

namespace abutment::ui::body_pictures {

inline constexpr int kAbutPositionPicture = 170;
inline constexpr int kStepDirectionPicture = 153;
inline constexpr int kConstantWallPicture = 177;
inline constexpr int kVaryingWallPicture = 178;
inline constexpr int kOneStepPicture = 149;
inline constexpr int kTwoStepsPicture = 150;
inline constexpr int kDirectFoundationPicture = 296;
inline constexpr int kPileFoundationPicture = 295;
inline constexpr int kWallConstantFigure = 314;
inline constexpr int kWallVaryingFigure = 318;
inline constexpr int kWallPositionFigure = 317;
inline constexpr int kBackfillSlopePicture = 440;

inline constexpr int kChoicePictureWidth = 130;
inline constexpr int kChoicePictureHeight = 120;

struct PictureSize {
    int width;
    int height;
};

// The size of a body picture; 0 × 0 for another number.
PictureSize BodyPictureSize(int bitmapId);
// Draws the body picture of that number; false (nothing drawn) for another number.
bool DrawPickerPicture(graphics::DrawingSurface& surface, int bitmapId);

// The soil sheet's pictures (206 to 217): their size (0 × 0 for another number) and drawing.
structure_dialogs::SoilPictureSize SoilPictureSize(int bitmapId);
bool DrawSoilPicture(graphics::DrawingSurface& surface, int bitmapId);

}  // namespace abutment::ui::body_pictures
