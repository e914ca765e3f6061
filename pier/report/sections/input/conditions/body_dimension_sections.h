#pragma once
// "躯体の構造寸法", the dimensions of the pier body in the input-data chapter, in four units of
// pagination: subsection 1 "柱中心位置" (the column on the footing), 2 "梁・柱部の構造寸法" (cap beam
// and column), the column's hollow part ("[中空断面部]", a solid column takes no room) and 3
// "フーチング部の構造寸法" (footing). In detailed print each unit opens with a figure file of
// 70 × 40 mm (+ 43 mm) naming its dimensions, whose values the tables list under the same names.
// The caller advances the section number after the footing. Conventions:
// condition_section_base.h; every writer returns -1 when its figure cannot be drawn.
//
// Dimension table: label, "=", value (m, "%10.3f") and unit in three groups of four columns (heights,
// widths, lengths) side by side, the groups sharing their widths.

#include "pier/report/sections/input/conditions/condition_section_base.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace pier {

class BodyDimensionSections : public ConditionSectionBase {
public:
    using ConditionSectionBase::ConditionSectionBase;

    // Heading, subsection 1, "FigWallPos.wmf" ("FigWallPos2.wmf" for a circular column), the offsets
    // X and Y of the column centre from the centre of the footing's underside: 4 L + both headings
    // (+ 2 L) (+ 43 mm).
    int PrintBodyDimensionSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                  bool firstOnPage);
    // Subsection 2, "FigColumnStruct" + H/F/B + R/C + S/U (+ V) + ".wmf", the beam's and column's
    // dimensions: rows·L + L + heading (+ 2 L) (+ 43 mm).
    int PrintBeamColumnDimensions(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                  bool firstOnPage);
    // A hollow column only: "[中空断面部]", "FigVoidStruct" + H/F/B + R/C + ".wmf", the hollow's
    // dimensions: 5 L (+ L) (+ 43 mm); 0 for a solid column.
    int PrintHollowDimensions(graphics::DrawingSurface* surface, int y, bool firstOnPage);
    // Subsection 3, "FigFootingStruct1.wmf" or "FigFootingStruct2.wmf", the footing's step profile,
    // LF, 全高 and 全幅: rows·L + L + heading (+ 2 L) (+ 43 mm).
    int PrintFootingDimensions(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                               bool firstOnPage);

    // The figure files of the body's shapes.
    static std::string BeamColumnFigure(int topShape, int columnShape, bool symmetric, bool hollow);
    static std::string HollowFigure(int topShape, int columnShape);

private:
    using Group = std::vector<std::pair<std::string, double>>;
    // The dimension table of the three groups at (8 mm, y): rows·L, the rows those of the longest
    // group.
    int PrintDimensionTable(graphics::DrawingSurface* surface, int y, const std::array<Group, 3>& groups) const;
    // In detailed print the unit's figure at y: 43 mm (0 in summary print), -1 when it cannot be drawn.
    int UnitFigure(graphics::DrawingSurface* surface, int y, const std::string& name) const;
};

}  // namespace pier
