/*
 * Draws one of two column diagrams, bending or shear, for one direction. Each drawing whitens the
 * frame, lets the column record lay the figure out for the given size, and paints the diagram when
 * the layout succeeds.
 */
#include "pier/ui/dialogs/column/column_section_figure_presenter.h"

#include "pier/figures/members/column/column_diagrams.h"
#include "pier/model/column/pier_column_info.h"

namespace pier {

std::string ColumnSectionFigurePresenter::Caption() const {
    if (kind_ == Kind::ShearCapacity) return kShearCaption;
    return yieldTitle_ ? kYieldCaption : kMomentCaption;
}

bool ColumnSectionFigurePresenter::Draw(graphics::DrawingSurface& surface, int width, int height) {
    const graphics::SurfaceStateKeeper keep(surface);
    surface.FillRectangle(graphics::Rect{0, height, width, 0}, graphics::Colour{255, 255, 255});
    // Starts from an empty layout, so that nothing from an earlier window size remains.
    layout_ = ColumnFigureLayout{};
    layout_.direction = direction_;
    // The frame in the surface's units, y upward from its bottom edge.
    layout_.frameLeft = 0;
    layout_.frameTop = height;
    layout_.frameRight = width;
    layout_.frameBottom = 0;
    // The layout call both fills layout_ and tells whether the figure fits; the diagram below
    // relies on those filled values.
    layoutOk_ = (kind_ == Kind::ResistingMoment ? column_.LayoutMomentSectionFigure(layout_, surface)
                                                : column_.LayoutShearFigure(layout_, surface)) != 0;
    if (!layoutOk_) return false;
    if (kind_ == Kind::ResistingMoment)
        figures::DrawColumnMomentDiagram(surface, column_, layout_);
    else
        figures::DrawColumnShearDiagram(surface, column_, layout_);
    return true;
}

}  // namespace pier
