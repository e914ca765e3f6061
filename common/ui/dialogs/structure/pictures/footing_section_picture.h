#pragma once
// The picture of the footing dimension dialogs: the stepped footing's section along the step
// direction with one step or two (the pier's 342 and 345, the abutment's 309 and 312), every length and height labelled with the dialog's
// names, and the totals 全幅 and 全高 (300 × 150 pixels).

namespace graphics {
class DrawingSurface;
}

namespace structure_pictures {

void DrawFootingSection(graphics::DrawingSurface& surface, bool twoSteps);

}  // namespace structure_pictures
