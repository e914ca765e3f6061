#pragma once
// The two small figure windows of the column's level-1 checks, each a resizable dialog whose only
// control is the figure frame (1416), fitted to the window and laid out again at every size:
//   762 "柱の抵抗ﾓｰﾒﾝﾄ" ("柱の降伏曲げﾓｰﾒﾝﾄ" with the yield title): the bending diagram of the direction
//       (design and resisting moments along the column with the main bars and their section changes);
//   633 "柱のせん断耐力": the shear diagram of the direction (shear capacities and the acting shear).
// Both show a column record for one direction and change nothing. A figure that does not fit the
// frame leaves it white. The window cannot be made smaller than it opened (plus 2 pixels).

#include "common/graphics/surface/drawing_surface.h"
#include "pier/model/column/column_figure_layout.h"

#include <string>

namespace pier {

class CPierColumnInfo;

class ColumnSectionFigurePresenter {
public:
    enum class Kind { ResistingMoment, ShearCapacity };
    static constexpr int kIdFrame = 1416;
    static constexpr const char* kMomentCaption = "柱の抵抗ﾓｰﾒﾝﾄ";
    static constexpr const char* kYieldCaption = "柱の降伏曲げﾓｰﾒﾝﾄ";
    static constexpr const char* kShearCaption = "柱のせん断耐力";

    ColumnSectionFigurePresenter(Kind kind, const CPierColumnInfo& column, int direction, bool yieldTitle = false)
        : kind_(kind), column_(column), direction_(direction), yieldTitle_(yieldTitle) {}

    int TemplateId() const { return kind_ == Kind::ResistingMoment ? 762 : 633; }
    std::string Caption() const;
    Kind GetKind() const { return kind_; }
    int Direction() const { return direction_; }

    // The figure in a frame of width × height units (the figure frame's; the figure context begun):
    // the layout, then the diagram when it fits. False when it does not (the frame stays white).
    bool Draw(graphics::DrawingSurface& surface, int width, int height);
    bool LayoutOk() const { return layoutOk_; }
    const ColumnFigureLayout& Layout() const { return layout_; }

private:
    Kind kind_;
    const CPierColumnInfo& column_;
    int direction_;
    bool yieldTitle_;
    ColumnFigureLayout layout_;
    bool layoutOk_ = false;
};

}  // namespace pier
