/*
 * Prints the unit weights, the seismic coefficients and the surcharge soil. The first two share
 * one routine that puts a heading over a table chosen by member pointer; the surcharge soil builds
 * its rows from the model. A limited seismic inertia appears either as rows of the surcharge table
 * or, in detailed print, as a block of its own, so the conditions in those two methods must stay
 * opposites or the rows come out twice or not at all.
 */
#include "pier/report/sections/input/conditions/weight_soil_sections.h"

#include "common/model/loads/load_names.h"
#include "common/model/soil/surcharge_soil.h"
#include "common/report/layout/report_page.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier {

namespace weight_soil_detail {

constexpr int kNoSurcharge = 0;
constexpr int kSlopedSurcharge = 1;
constexpr int kLimitedInertia = 2;
constexpr double kSoilFigureWidth = 60.0, kSoilFigureHeight = 35.0;

// Every shape but the sloped one gets the second file, so callers rule out kNoSurcharge first.
const char* SoilFigure(int shape) { return shape == kSlopedSurcharge ? "FigSoil1.wmf" : "FigSoil2.wmf"; }
const char* InertiaFigure(int shape) { return shape == kSlopedSurcharge ? "FigSoilEQ1.wmf" : "FigSoilEQ2.wmf"; }

}  // namespace weight_soil_detail

using namespace weight_soil_detail;

WeightSoilSections::WeightSoilSections(PierReportContext& context) : ConditionSectionBase(context), weights_(context) {}

void WeightSoilSections::SetObserver(TableObserver* observer) {
    ConditionSectionBase::SetObserver(observer);
    weights_.SetObserver(observer);
}

int WeightSoilSections::PrintHeadedTable(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                         bool firstOnPage, std::string_view title,
                                         int (UnitWeightTables::*table)(graphics::DrawingSurface*, graphics::Point&)) {
    const int above = Above(firstOnPage);
    const int heading = Page().PrintSectionTitle(surface, y + above, chapterNo, sectionNo, title);
    // The table takes this point by reference and may move it, so the height is built from the
    // returned value and not from at.y.
    graphics::Point at{Mm(8.0), y + above + heading + Pitch()};
    const int height = (weights_.*table)(surface, at);
    // Errors leave before the heading and blank lines are added, which could hide the sign.
    if (height < 0) return height;
    return height + Pitch() + heading + above;
}

int WeightSoilSections::PrintUnitWeightSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                               bool firstOnPage) {
    return PrintHeadedTable(surface, y, chapterNo, sectionNo, firstOnPage, "単位重量",
                            &UnitWeightTables::PrintUnitWeightTable);
}

int WeightSoilSections::PrintSeismicCoefficientSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                       int sectionNo, bool firstOnPage) {
    return PrintHeadedTable(surface, y, chapterNo, sectionNo, firstOnPage, "水平震度",
                            &UnitWeightTables::PrintSeismicCoefficientTable);
}

int WeightSoilSections::PrintSurchargeSoilSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                  int sectionNo, bool firstOnPage) {
    const CTarvoSoilData& soil = Model().GetSoilData();
    const bool detailed = Detailed(kInputDataChapter);
    const int shape = soil.m_nShape;
    const int pitch = Pitch();
    const int above = Above(firstOnPage);
    y += above;
    const int heading = Page().PrintSectionTitle(surface, y, chapterNo, sectionNo, "上載土");
    y += heading + pitch;

    const std::string metre = UnitText(12);
    std::vector<LabelValueRow> rows{{"上載土の形状", GetSurchargeShapeName(shape)}};
    // Without surcharge the table is the shape row alone and no figure follows. A sloped one with
    // limited inertia has six rows in summary print: shape, range, height, slope, inertia and
    // limit. In detailed print it has four, the last two moving to the inertia block.
    if (shape != kNoSurcharge) {
        if (shape == kSlopedSurcharge) rows.push_back({"計算に考慮する範囲", GetSurchargeRangeName(soil.m_nRange)});
        rows.push_back({"上載土の高さ @RD[Ｈ][d]", Number("%8.3f", soil.m_dHd) + " " + metre});
        if (shape == kSlopedSurcharge)
            rows.push_back({"上載土の勾配 @RD[θ][d]", Number("%8.2f", soil.m_dThetaD) + " " + UnitText(41)});
        // In detailed print a limited inertia has a block of its own, with its figure.
        if (!(detailed && soil.m_nSeismicInertia == kLimitedInertia)) {
            rows.push_back({"地震時慣性力の考慮", GetSurchargeConsiderName(soil.m_nSeismicInertia)});
            if (soil.m_nSeismicInertia == kLimitedInertia)
                rows.push_back({"制限高 @RD[Ｈ][d]'", Number("%8.3f", soil.m_dHdLimit) + " " + metre});
        }
    }
    const int table = LabelValueTable(surface, Mm(8.0), y, rows);
    y += table;
    // One flag decides both the drawing and the 38 mm in the returned height, so the two cannot
    // drift apart.
    const bool figure = detailed && shape != kNoSurcharge;
    if (figure && !DrawFigureBox(surface, 8.0, y, kSoilFigureWidth, kSoilFigureHeight, SoilFigure(shape))) return -1;
    return table + pitch + heading + above + (figure ? Mm(kSoilFigureHeight + 3.0) : 0);
}

int WeightSoilSections::PrintSurchargeInertiaBlock(graphics::DrawingSurface* surface, int y, bool firstOnPage) {
    const CTarvoSoilData& soil = Model().GetSoilData();
    // Returns before any blank line is counted, so a block that does not apply adds no height.
    if (!Detailed(kInputDataChapter) || soil.m_nShape == kNoSurcharge || soil.m_nSeismicInertia != kLimitedInertia)
        return 0;
    const int pitch = Pitch();
    // One blank line instead of the usual two.
    const int above = Above(firstOnPage, 1);
    y += above;
    // The table's height is not read back: its two rows are counted as 2 L both for the figure's
    // position and in the result. Adding a row means changing both places.
    LabelValueTable(surface, Mm(8.0), y,
                    {{"地震時慣性力の考慮", GetSurchargeConsiderName(soil.m_nSeismicInertia)},
                     {"制限高 @RD[Ｈ][d]'", Number("%8.3f", soil.m_dHdLimit) + " " + UnitText(12)}});
    if (!DrawFigureBox(surface, 8.0, y + 2 * pitch, kSoilFigureWidth, kSoilFigureHeight, InertiaFigure(soil.m_nShape)))
        return -1;
    // With the blank line above, the block comes to 3 L + 38 mm; first on its page, to 2 L + 38
    // mm.
    return 2 * pitch + Mm(kSoilFigureHeight + 3.0) + above;
}

}  // namespace pier
