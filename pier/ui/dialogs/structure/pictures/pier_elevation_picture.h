#pragma once
// The pictures of the beam-and-column dialogs and of the hollow dialog: the cap beam and the column
// in elevation along the bridge axis (left) and across it (right), side by side on the footing top
// ("ﾌｰﾁﾝｸﾞ天端"). One routine draws every variant: a level or raised beam top (raised on the start or
// the end side), a symmetric beam (L1) or one with two overhangs (L1L, L1R), a rectangular or
// circular column (B3 or D; L3 only for a rectangle), solid or hollow. The beam-and-column dialogs
// label the body's dimensions (300 × 155 pixels); the hollow dialog labels the hollow's (261 × 155).

namespace graphics {
class DrawingSurface;
}

namespace pier::ui {
class ColumnDimensionPresenter;
class HollowDimensionPresenter;
}

namespace pier::ui::pictures {

struct ElevationPicture {
    int raisedSide = 0;  // 0 level top, 1 raised on the start side, 2 on the end side
    bool symmetric = true;
    bool circle = false;
    bool hollow = false;
    bool hollowDimensions = false;  // the hollow dialog's picture
};

ElevationPicture ElevationOf(const ColumnDimensionPresenter& dialog);
ElevationPicture ElevationOf(const HollowDimensionPresenter& dialog);

void DrawPierElevation(graphics::DrawingSurface& surface, const ElevationPicture& picture);

}  // namespace pier::ui::pictures
