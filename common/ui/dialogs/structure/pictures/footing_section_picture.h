#pragma once
// The picture of the footing dimension dialogs: the stepped footing's section along the step
// direction with one step or two (the pier's 342 and 345, the abutment's 309 and 312), every length and height labelled with the dialog's
// names, and the totals 全幅 and 全高 (300 × 150 pixels).

#include "common/ui/dialogs/structure/footing_section.h"

namespace graphics {
class DrawingSurface;
}

namespace structure_pictures {

class PictureCanvas;

void DrawFootingSection(graphics::DrawingSurface& surface, bool twoSteps);

// The stepped footing of the shape pickers' step pictures (the pier's 178 and 181, the abutment's
// 149 and 150): a section along the step of one step or two (the first 0.8 m high and 1.2 m long,
// rising by 0.4 m over 0.4 m; a 0.4 m recess of 0.8 m under the end) at 27 pixels a metre from x 10,
// the underside's lowest level at y `base`, drawn filled. Each program draws its member on the
// section (the pier's column at the middle, the abutment's wall near the end) by the values and the
// mapping returned.
struct PickerStepSection {
    structure_dialogs::FootingSectionValues values;
    int base = 0;
    static constexpr double kScale = 27.0;  // pixels per metre
    static constexpr int kLeft = 10;        // x of the section's start
    int X(double x) const;
    int Y(double y) const;
};
PickerStepSection DrawPickerStepSection(PictureCanvas& canvas, bool twoSteps, int base);

}  // namespace structure_pictures
