#include "abutment/ui/dialogs/body/pictures/body_pictures.h"

#include "common/ui/dialogs/structure/footing_section.h"
#include "common/ui/dialogs/structure/pictures/footing_section_picture.h"
#include "common/ui/dialogs/structure/pictures/soil_pictures.h"
#include "platform/core/checked_integer.h"

#include <cmath>
#include <vector>

namespace abutment::ui::body_pictures {

namespace {

using structure_pictures::LabelAt;
using structure_pictures::Oblique;
using structure_pictures::PictureCanvas;
using structure_pictures::Point;

// An abutment in elevation along the bridge axis, its back (and the backfill) on the side `back`
// (-1 left, +1 right): footing, wall, parapet on the back side and the bridge seat in front of it.
void SmallAbutment(PictureCanvas& c, int cx, int ground, int back) {
    const int footingTop = ground - 2, footingBottom = ground + 12;
    c.Box(cx - 34, footingTop, cx + 34, footingBottom);
    const int wallFront = cx - back * 12, wallBack = cx + back * 12;
    const int seat = ground - 60, top = ground - 76;
    c.Area({{wallFront, footingTop}, {wallBack, footingTop}, {wallBack, top}, {cx + back * 2, top},
            {cx + back * 2, seat}, {wallFront, seat}});
    // The backfill behind the wall.
    const int soilEdge = back < 0 ? cx - 60 : cx + 60;
    c.Area({{wallBack, top + 6}, {soilEdge, top + 6}, {soilEdge, footingTop}, {wallBack, footingTop}},
           PictureCanvas::kSoil);
}

// 170: the span between two abutments; the start side's inside (30, 35)-(125, 135), the end side's
// inside (170, 0)-(255, 95) of the picture.
void AbutPositions(PictureCanvas& c) {
    c.Text(2, 150, "起点側");
    c.RightText(c.Width() - 2, 150, "終点側");
    c.Arrow(50, 157, c.Width() - 50, 157);
    SmallAbutment(c, 84, 118, -1);
    c.CentredText(78, 122, "起点側");
    SmallAbutment(c, 212, 78, +1);
    c.CentredText(218, 82, "終点側");
    // The girder from seat to seat.
    c.Box(96, 50, 200, 58, {200, 200, 200});
}

// A stepped footing 56 long and 30 deep, its lower part on the side of the step, and the wall (long
// across the bridge) on its higher part.
void SteppedFooting(PictureCanvas& c, int left, int bottom, int direction) {
    const Oblique o{left, bottom};
    constexpr double L = 56, W = 30, high = 14, low = 8;
    double wx0 = 30, wx1 = 40, wy0 = 2, wy1 = W - 2;
    switch (direction) {
    case 0:
        o.Box(c, 0, 20, 0, W, 0, low);
        o.Box(c, 20, L, 0, W, 0, high);
        break;
    case 2:
        o.Box(c, 0, 36, 0, W, 0, high);
        o.Box(c, 36, L, 0, W, 0, low);
        wx0 = 16, wx1 = 26;
        break;
    case 1:
        o.Box(c, 0, L, 14, W, 0, low);
        o.Box(c, 0, L, 0, 14, 0, high);
        wy0 = 2, wy1 = 12;
        wx0 = 6, wx1 = 50;
        break;
    default:
        o.Box(c, 0, L, 14, W, 0, high);
        o.Box(c, 0, L, 0, 14, 0, low);
        wy0 = 16, wy1 = W - 2;
        wx0 = 6, wx1 = 50;
        break;
    }
    // The wall's thickness runs along the bridge axis for steps along it, across otherwise.
    if (direction == 0 || direction == 2) o.Box(c, wx0, wx1, wy0, wy1, high, high + 30);
    else o.Box(c, 22, 32, wy0, wy1, high, high + 30);
}

// Inside the regions [20, 95), [96, 185), [186, 265), [270, 350) of the picture, 15 to 95 high.
void StepDirections(PictureCanvas& c) {
    c.Text(2, 1, "起点側");
    c.RightText(c.Width() - 2, 1, "終点側");
    c.Arrow(50, 7, c.Width() - 50, 7);
    SteppedFooting(c, 22, 90, 0);
    SteppedFooting(c, 104, 90, 1);
    SteppedFooting(c, 190, 90, 2);
    SteppedFooting(c, 274, 90, 3);
}

// 296, 295: the abutment in section, the backfill behind its wall, its footing on the ground line or
// on three piles that go down through it.
void FoundationType(PictureCanvas& c, bool piles) {
    const int footingTop = 66, underside = 84;
    c.Area({{66, footingTop}, {126, footingTop}, {126, 14}, {84, 14}}, PictureCanvas::kSoil);
    c.Box(14, footingTop, 116, underside);
    c.Area({{48, footingTop}, {84, footingTop}, {84, 14}, {72, 14}, {72, 30}, {48, 30}});
    if (piles)
        for (const int x : {28, 65, 102}) c.Box(x - 4, underside, x + 4, 114);
    c.Ground(4, 126, underside);
}

// 177, 178: the wall in elevation on its footing, the varying one with its taper.
void WallShape(PictureCanvas& c, bool varying) {
    const int footingTop = 100, top = 12, seat = 32, front = 50;
    c.Box(22, footingTop, 108, footingTop + 12);
    if (varying) {
        c.Area({{front, footingTop}, {84, footingTop}, {84, 70}, {74, 56}, {74, top}, {64, top}, {64, seat}, {front, seat}});
    } else {
        c.Area({{front, footingTop}, {74, footingTop}, {74, top}, {64, top}, {64, seat}, {front, seat}});
    }
}

// 149, 150: the section along the step with the wall on the higher part.
void StepSection(PictureCanvas& c, bool twoSteps) {
    const structure_pictures::PickerStepSection section = structure_pictures::DrawPickerStepSection(c, twoSteps, 106);
    const int wallX = section.X(section.values.TotalLength() - 0.9);
    c.Box(wallX - 10, 8, wallX + 10, section.Y(section.values.TotalHeight()));
}

// 314, 318: the wall in elevation (front face on the left), parapet at the back, the bridge seat in
// front of it, with the dimensions of the dialog.
void WallFigure(PictureCanvas& c, bool varying) {
    const int underside = 236, footingTop = 214, top = 30, seat = 78;
    const int front = 70, parapetFront = 130, back = 160;
    const int foot = varying ? 182 : back;  // the back face at the foot
    const int taperTop = 120, taperBottom = 164;
    c.Box(30, footingTop, 214, underside);
    if (varying) {
        c.Area({{front, footingTop}, {foot, footingTop}, {foot, taperBottom}, {back, taperTop}, {back, top},
                {parapetFront, top}, {parapetFront, seat}, {front, seat}});
    } else {
        c.Area({{front, footingTop}, {back, footingTop}, {back, top}, {parapetFront, top}, {parapetFront, seat},
                {front, seat}});
    }
    c.DimensionV(18, top, underside, "H");
    c.DimensionV(back + 12, top, seat, "HP", LabelAt::Right);
    c.DimensionH(parapetFront, back, top - 8, "BP");
    c.DimensionH(front, parapetFront, seat - 8, "BS");
    c.DimensionH(front, foot, underside + 12, "BW", LabelAt::After);
    if (varying) {
        c.DimensionV(foot + 14, top, taperTop, "H1", LabelAt::Right);
        c.DimensionV(foot + 14, taperTop, taperBottom, "H2", LabelAt::Right);
    }
    c.Text(4, 2, "LW: 橋軸直角方向の竪壁幅");
}

// 317: the footing in plan, the wall on it, X and Y from the footing centre to the wall centre.
void WallPosition(PictureCanvas& c) {
    const int left = 30, right = 190, top = 24, bottom = 136;
    const int cx = (left + right) / 2, cy = (top + bottom) / 2;
    c.Box(left, top, right, bottom);
    const int wx = cx - 30, wy = cy - 12;
    c.Box(wx - 10, top + 10, wx + 10, bottom - 10, {200, 200, 200});
    c.CentreLine(cx, top - 8, cx, bottom + 8);
    c.CentreLine(left - 8, cy, right + 8, cy);
    c.CentreLine(left - 4, wy, right + 4, wy);
    c.CentreLine(wx, top - 4, wx, bottom + 4);
    c.DimensionH(wx, cx, top - 10, "X");
    c.DimensionV(right + 14, wy, cy, "Y", LabelAt::Right);
    c.Text(2, bottom + 8, "起点側");
    c.RightText(c.Width() - 2, bottom + 8, "終点側");
}

// 440: the abutment in elevation, the backfill behind it (right) rising at α from the level.
void BackfillSlope(PictureCanvas& c) {
    const int footingTop = 120, top = 30, seat = 56, front = 50, back = 76;
    c.Area({{back, top + 4}, {c.Width() - 4, top + 4 - 30}, {c.Width() - 4, footingTop}, {back, footingTop}},
           PictureCanvas::kSoil);
    c.Box(24, footingTop, 120, footingTop + 14);
    c.Area({{front, footingTop}, {back, footingTop}, {back, top}, {back - 8, top}, {back - 8, seat}, {front, seat}});
    c.DashedLine(back, top + 4, c.Width() - 10, top + 4);
    const int x0 = back, y0 = top + 4, r = 60;
    const double slope = 30.0 / (c.Width() - 4 - back);
    const int ex = x0 + platform::RoundToInteger<int>(r / std::sqrt(1 + slope * slope));
    const int ey = y0 - platform::RoundToInteger<int>(r * slope / std::sqrt(1 + slope * slope));
    c.Surface().DrawArc({x0 - r, y0 - r, x0 + r + 1, y0 + r + 1}, {x0 + r, y0}, {ex, ey});
    c.Text(x0 + r + 4, y0 - 14, "α");
}

struct SoilEntry {
    int bitmapId;
    structure_dialogs::SoilPictureSize size;
    structure_pictures::SoilScene scene;
};

const SoilEntry* FindSoilEntry(int bitmapId) {
    using R = structure_pictures::SoilRange;
    static const SoilEntry kEntries[] = {
        {206, {100, 72}, {0}},
        {207, {100, 72}, {1}},
        {208, {100, 72}, {2}},
        {209, {100, 60}, {2, R::Toe}},
        {210, {100, 60}, {2, R::Back}},
        {211, {100, 60}, {2, R::All}},
        {212, {130, 130}, {0, R::All, true}},
        {214, {130, 130}, {1, R::All, true}},
        {213, {130, 130}, {2, R::All, true}},
        {215, {130, 120}, {0, R::All, false, true}},
        {216, {130, 120}, {1, R::All, false, true}},
        {217, {130, 120}, {2, R::All, false, true}},
    };
    for (const SoilEntry& e : kEntries) {
        if (e.bitmapId == bitmapId) return &e;
    }
    return nullptr;
}

}  // namespace

structure_dialogs::SoilPictureSize SoilPictureSize(int bitmapId) {
    const SoilEntry* e = FindSoilEntry(bitmapId);
    return e != nullptr ? e->size : structure_dialogs::SoilPictureSize{0, 0};
}

bool DrawSoilPicture(graphics::DrawingSurface& surface, int bitmapId) {
    const SoilEntry* e = FindSoilEntry(bitmapId);
    if (e == nullptr) return false;
    structure_pictures::DrawSoilScene(surface, e->size.width, e->size.height, e->scene, structure_pictures::SoilBody::Wall);
    return true;
}

PictureSize BodyPictureSize(int bitmapId) {
    switch (bitmapId) {
    case kAbutPositionPicture:
    case kStepDirectionPicture: return {400, 300};
    case kConstantWallPicture:
    case kVaryingWallPicture:
    case kOneStepPicture:
    case kTwoStepsPicture:
    case kDirectFoundationPicture:
    case kPileFoundationPicture: return {kChoicePictureWidth, kChoicePictureHeight};
    case kWallConstantFigure:
    case kWallVaryingFigure: return {240, 260};
    case kWallPositionFigure: return {250, 160};
    case kBackfillSlopePicture: return {200, 150};
    default: return {0, 0};
    }
}

bool DrawPickerPicture(graphics::DrawingSurface& surface, int bitmapId) {
    const PictureSize size = BodyPictureSize(bitmapId);
    if (size.width == 0) return false;
    PictureCanvas c(surface, size.width, size.height);
    switch (bitmapId) {
    case kAbutPositionPicture: AbutPositions(c); break;
    case kStepDirectionPicture: StepDirections(c); break;
    case kConstantWallPicture: WallShape(c, false); break;
    case kVaryingWallPicture: WallShape(c, true); break;
    case kOneStepPicture: StepSection(c, false); break;
    case kTwoStepsPicture: StepSection(c, true); break;
    case kDirectFoundationPicture: FoundationType(c, false); break;
    case kPileFoundationPicture: FoundationType(c, true); break;
    case kWallConstantFigure: WallFigure(c, false); break;
    case kWallVaryingFigure: WallFigure(c, true); break;
    case kBackfillSlopePicture: BackfillSlope(c); break;
    default: WallPosition(c); break;
    }
    return true;
}

}  // namespace abutment::ui::body_pictures
