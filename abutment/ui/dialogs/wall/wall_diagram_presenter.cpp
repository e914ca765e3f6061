/*
 * Paints one of the wall's two diagrams: Draw clears the frame, has the wall lay the diagram out
 * for the given size, and runs the painter only when that succeeded.
 */
#include "abutment/ui/dialogs/wall/wall_diagram_presenter.h"

#include "common/model/text/text_format.h"

namespace abutment::ui {

bool WallDiagramPresenter::Draw(graphics::DrawingSurface& surface, int width, int height) {
    const graphics::SurfaceStateKeeper keep(surface);
    surface.FillRectangle(graphics::Rect{0, height, width, 0}, graphics::Colour{255, 255, 255});
    // Reset on each draw, so nothing laid out for an earlier size remains.
    layout_ = CWallDiagramLayout{};
    // The frame in the surface's units, y upward from its bottom edge.
    layout_.left = 0;
    layout_.top = height;
    layout_.right = width;
    layout_.bottom = 0;
    prepared_ = (kind_ == Kind::ResistingMoment ? wall_.LayoutResistMomentDiagram(surface, layout_)
                                                : wall_.LayoutShearCapacityDiagram(surface, layout_)) != 0;
    // The painter may be empty; the layout is then still made and reported.
    if (prepared_ && painter_) painter_(surface, wall_, layout_);
    return prepared_;
}

std::string WallDiagramPresenter::ResistingLabel(int face) const {
    // The mask keeps the index at 0 or 1.
    const CWallMrListRoot& list = wall_.m_bending[static_cast<std::size_t>(face & 1)];
    if (list.m_nGoverningCase < 0) return std::string();
    return FormatNumberTrimmed("%10.1f", list.m_dMaxResisting);
}

}  // namespace abutment::ui
