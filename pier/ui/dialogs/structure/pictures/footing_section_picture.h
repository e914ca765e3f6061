#pragma once
// The picture of the footing dimension dialogs: the stepped footing's section along the step
// direction with one step (342) or two (345), every length and height labelled with the dialog's
// names, and the totals 全幅 and 全高 (300 × 150 pixels).

namespace graphics {
class DrawingSurface;
}

namespace pier::ui::pictures {

void DrawFootingSection(graphics::DrawingSurface& surface, bool twoSteps);

}  // namespace pier::ui::pictures
