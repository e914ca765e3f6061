#pragma once
// The unit weights ("単位重量"), the horizontal seismic coefficients ("水平震度") and the surcharge
// soil on the footing ("上載土") of the input-data chapter; the first two also serve the design-
// conditions chapter. Conventions: condition_section_base.h (L the line pitch; a section not first
// on its page leaves 2 L above its heading and counts them).

#include "pier/report/sections/input/conditions/condition_section_base.h"
#include "pier/report/tables/loads/unit_weight_tables.h"

#include <string_view>

namespace pier {

class WeightSoilSections : public ConditionSectionBase {
public:
    explicit WeightSoilSections(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    // Heading and the unit-weight table: table + heading + L (+ 2 L).
    int PrintUnitWeightSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                               bool firstOnPage);
    // Heading and the table of the coefficients per direction: table + heading + L (+ 2 L).
    int PrintSeismicCoefficientSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                       bool firstOnPage);
    // Heading, the conditions (shape; range and slope of a sloped soil; height; the seismic inertia
    // unless the inertia block of detailed print shows it) and, in detailed print, "FigSoil1.wmf" or
    // "FigSoil2.wmf" in 60 × 35 mm: rows·L + L + heading (+ 2 L) (+ 38 mm). -1 when the figure
    // cannot be drawn. Without surcharge soil one row and no figure.
    int PrintSurchargeSoilSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                  bool firstOnPage);
    // In detailed print with the inertia limited to a height: the inertia option, the limit height
    // H_d' and "FigSoilEQ1.wmf" or "FigSoilEQ2.wmf" 2 L below: 2 L + 38 mm (+ L when not first on
    // the page); 0 otherwise; -1 when the figure cannot be drawn.
    int PrintSurchargeInertiaBlock(graphics::DrawingSurface* surface, int y, bool firstOnPage);

private:
    // The section heading and the table a line below it: table + L + heading (+ 2 L).
    int PrintHeadedTable(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, bool firstOnPage,
                         std::string_view title,
                         int (UnitWeightTables::*table)(graphics::DrawingSurface*, graphics::Point&));

    UnitWeightTables weights_;
};

}  // namespace pier
