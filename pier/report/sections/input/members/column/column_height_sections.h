#pragma once
// Two inputs of the column's level-1 block: "上部構造慣性力作用位置" (the height Ho of the
// superstructure's inertia force in each direction) and "柱の計算範囲" (the column height the
// calculation takes). Each: two blank lines unless first on the page, its subsection heading, a
// blank line, in detailed print its figure and 3 mm, then a small table.

#include "pier/report/sections/input/members/member_section_base.h"

namespace pier {

class ColumnHeightSections : public MemberSectionBase {
public:
    using MemberSectionBase::MemberSectionBase;

    static constexpr const char* kInertiaTitle = "上部構造慣性力作用位置";
    static constexpr const char* kInertiaFigure = "FigColumnSuperloadPos.wmf";
    static constexpr const char* kRangeTitle = "柱の計算範囲";
    static constexpr const char* kRangeFigure = "FigColumnCalcRange.wmf";

    // The figure (60 × 35 mm) and the table "方向 | 橋軸方向 | 橋軸直角方向", "Ｈo (m) | Ho | Ho".
    // Its height counts two body lines when first on the page (three otherwise) besides the heading,
    // the figure and the table. -1 when the figure cannot be drawn.
    int PrintColumnInertiaPositionSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                          int subsection, bool firstOnPage);
    // The figure (60 × 40 mm) and the line "柱の計算範囲 : 最高部高" (with "入力する": "入力する
    // (Hc=8.000 m)"). -1 when the figure cannot be drawn.
    int PrintColumnCalcRangeSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                    int subsection, bool firstOnPage);
};

}  // namespace pier
