#include "pier/ui/dialogs/structure/pictures/picker_pictures.h"

#include "common/ui/dialogs/structure/pictures/footing_section_picture.h"
#include "pier/ui/dialogs/structure/footing_section.h"
#include "pier/ui/dialogs/structure/pictures/picture_canvas.h"
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"

#include <cmath>
#include "platform/core/checked_integer.h"

namespace pier::ui::pictures {

namespace {

// 139: a cap beam on its column in elevation along the bridge axis, its top raised on one side.
void SmallPier(PictureCanvas& c, int cx, int raisedSide) {
    const int beamTop = 36, h1 = 50, h2 = 60, footingTop = 98;
    c.Area({{cx - 30, beamTop}, {cx + 30, beamTop}, {cx + 30, h1}, {cx + 18, h2}, {cx - 18, h2}, {cx - 30, h1}});
    if (raisedSide == 1) c.Box(cx - 30, beamTop - 9, cx - 10, beamTop);
    if (raisedSide == 2) c.Box(cx + 10, beamTop - 9, cx + 30, beamTop);
    c.Box(cx - 10, h2, cx + 10, footingTop);
    c.Box(cx - 28, footingTop, cx + 28, footingTop + 12);
}

void BeamTops(PictureCanvas& c) {
    c.Text(2, 0, "起点側");
    c.RightText(c.Width() - 2, 0, "終点側");
    c.Arrow(44, 6, c.Width() - 44, 6);
    // Centred in the regions of "天端水平", "起点側突出", "終点側突出" (picture pixels).
    SmallPier(c, 57, 0);
    SmallPier(c, 160, 1);
    SmallPier(c, 270, 2);
}

// 157: each column with its section under it.
void ColumnShapes(PictureCanvas& c) {
    for (const int circle : {0, 1}) {
        const int cx = circle ? 190 : 62;
        c.Box(cx - 30, 14, cx + 30, 24);  // the beam's underside
        c.Box(cx - 16, 24, cx + 16, 78);
        if (circle) {
            c.Line(cx - 8, 26, cx - 8, 76);
            c.Line(cx + 8, 26, cx + 8, 76);
        }
        c.DashedLine(cx - 26, 60, cx + 26, 60);  // where the section is cut
        c.Arrow(cx, 80, cx, 90);
        if (circle) {
            c.Ellipse(cx - 20, 94, cx + 21, 135);
            c.DimensionH(cx - 20, cx + 20, 114, "D");
        } else {
            c.Box(cx - 20, 98, cx + 21, 130);
            c.DimensionH(cx - 20, cx + 20, 138, "B3", LabelAt::After);
            c.DimensionV(cx + 27, 130, 98, "L3", LabelAt::Right);
        }
    }
    c.CentredText(62, 0, "矩形");
    c.CentredText(190, 0, "円形");
}

// A stepped footing 50 long (along the bridge) and 30 deep, 14 high with its lower part (8 high) on
// the side of the step, and the column on its higher part.
void SteppedFooting(PictureCanvas& c, int left, int bottom, int direction) {
    const Oblique o{left, bottom};
    constexpr double L = 50, W = 30, high = 14, low = 8;
    double cx = L / 2, cy = W / 2;
    switch (direction) {
    case 0:  // towards the start side: the lower part on the left
        o.Box(c, 0, 18, 0, W, 0, low);
        o.Box(c, 18, L, 0, W, 0, high);
        cx = 34;
        break;
    case 2:  // towards the end side
        o.Box(c, 0, 32, 0, W, 0, high);
        o.Box(c, 32, L, 0, W, 0, low);
        cx = 16;
        break;
    case 1:  // towards the left of the bridge: the far part lower
        o.Box(c, 0, L, 12, W, 0, low);
        o.Box(c, 0, L, 0, 12, 0, high);
        cy = 6;
        break;
    default:  // towards the right: the near part lower
        o.Box(c, 0, L, 12, W, 0, high);
        o.Box(c, 0, L, 0, 12, 0, low);
        cy = 21;
        break;
    }
    o.Box(c, cx - 5, cx + 5, cy - 4, cy + 4, high, high + 24);
}

void StepDirections(PictureCanvas& c) {
    c.Text(2, 1, "起点側");
    c.RightText(c.Width() - 2, 1, "終点側");
    c.Arrow(44, 7, c.Width() - 44, 7);
    // Inside the regions [20, 95), [96, 185), [186, 265), [270, 350) of the picture, 15 to 95 high.
    SteppedFooting(c, 24, 88, 0);
    SteppedFooting(c, 108, 88, 1);
    SteppedFooting(c, 192, 88, 2);
    SteppedFooting(c, 276, 88, 3);
}

// 178, 181: the section along the step direction with the column on it.
void StepSection(PictureCanvas& c, bool twoSteps) {
    const structure_pictures::PickerStepSection section = structure_pictures::DrawPickerStepSection(c, twoSteps, 76);
    const FootingSectionValues& v = section.values;
    // The column on the top at the section's middle.
    const double middle = v.TotalLength() / 2;
    double topAt = v.ha1;
    for (const NamedSegment& s : v.TopSegments()) {
        if (middle >= s.segment.x0 && middle <= s.segment.x1) topAt = LineHeightAt(s.segment, middle);
    }
    const int columnX = section.X(middle);
    c.Box(columnX - 9, 6, columnX + 9, section.Y(topAt));
}

// 296, 295: the pier in the ground, on its footing or on piles.
void Foundation(PictureCanvas& c, bool piles) {
    const int ground = 62, footingTop = 70, footingBottom = 86;
    c.Area({{2, ground}, {c.Width() - 2, ground}, {c.Width() - 2, c.Height() - 2}, {2, c.Height() - 2}},
           PictureCanvas::kSoil);
    c.Ground(2, c.Width() - 2, ground);
    c.Area({{35, 10}, {95, 10}, {95, 22}, {80, 30}, {50, 30}, {35, 22}});
    c.Box(54, 30, 76, footingTop);
    c.Box(25, footingTop, 105, footingBottom);
    if (piles) {
        for (const int x : {33, 53, 77, 97}) c.Box(x - 4, footingBottom, x + 4, c.Height() - 4, {190, 190, 190});
    }
}

}  // namespace

bool DrawPickerPicture(graphics::DrawingSurface& surface, int bitmapId) {
    const auto canvas = [&surface](const PickerLayout& layout, bool choicePicture) {
        return choicePicture ? std::make_unique<PictureCanvas>(surface, layout.choicePictureWidth, layout.choicePictureHeight)
                             : std::make_unique<PictureCanvas>(surface, layout.pictureWidth, layout.pictureHeight);
    };
    switch (bitmapId) {
    case 139: BeamTops(*canvas(BeamTopShapeLayout(), false)); return true;
    case 157: ColumnShapes(*canvas(ColumnShapeLayout(), false)); return true;
    case 185: StepDirections(*canvas(StepDirectionLayout(), false)); return true;
    case 178: StepSection(*canvas(StepShapeLayout(), true), false); return true;
    case 181: StepSection(*canvas(StepShapeLayout(), true), true); return true;
    case 296: Foundation(*canvas(FoundationTypeLayout(), true), false); return true;
    case 295: Foundation(*canvas(FoundationTypeLayout(), true), true); return true;
    default: return false;
    }
}

}  // namespace pier::ui::pictures
