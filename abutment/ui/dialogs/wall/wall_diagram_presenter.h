#pragma once
// The wall's two diagram windows, each the shared resizable figure window (frame 1416) laid out
// again at every size:
//   797 "竪壁の抵抗ﾓｰﾒﾝﾄ": the wall-base bending figure of both faces (CAbutTWallInfo::
//       LayoutResistMomentDiagram, drawn by DrawWallBaseMomentFigure);
//   633 "竪壁のせん断耐力": the shear-capacity diagram of the wall base's governing cases
//       (LayoutShearCapacityDiagram).
// The frame is filled white first; a diagram that cannot be laid out leaves it white. The painter
// is the figures' (the view passes it), so that this side needs no figure library.

#include "abutment/model/wall/wall_info.h"
#include "common/graphics/surface/drawing_surface.h"

#include <functional>
#include <string>

namespace abutment::ui {

class WallDiagramPresenter {
public:
    enum class Kind { ResistingMoment, ShearCapacity };
    static constexpr int kIdFrame = 1416;
    static constexpr const char* kMomentCaption = "竪壁の抵抗ﾓｰﾒﾝﾄ";
    static constexpr const char* kShearCaption = "竪壁のせん断耐力";
    using Painter = std::function<int(graphics::DrawingSurface&, const CAbutTWallInfo&, const CWallDiagramLayout&)>;

    WallDiagramPresenter(Kind kind, const CAbutTWallInfo& wall, Painter painter = {})
        : kind_(kind), wall_(wall), painter_(std::move(painter)) {}

    int TemplateId() const { return kind_ == Kind::ResistingMoment ? 797 : 633; }
    const char* Caption() const { return kind_ == Kind::ResistingMoment ? kMomentCaption : kShearCaption; }

    // The diagram in a frame of width × height units (the figure frame's, its context begun): white,
    // the layout, then the painter when it was laid out. False when it was not.
    bool Draw(graphics::DrawingSurface& surface, int width, int height);
    bool Prepared() const { return prepared_; }
    const CWallDiagramLayout& Layout() const { return layout_; }

    // 797's label of a face's largest resisting moment; empty for a face without a governing case.
    std::string ResistingLabel(int face) const;

private:
    Kind kind_;
    const CAbutTWallInfo& wall_;
    Painter painter_;
    CWallDiagramLayout layout_;
    bool prepared_ = false;
};

}  // namespace abutment::ui
