#pragma once
// The water level ("水位") and the earth pressure behind the footing step ("段差背面土圧") of the
// input-data chapter. The chapter prints the step earth pressure four times (the stability data at
// level 1 as a section; the column at levels 1 and 2 and the stability data at level 2 as
// subsections of the member blocks), each time in four parts that are separate units of
// pagination: 0 the conditions, 1 the coefficients (or the entered pressures), 2 the backfill soil,
// 3 the level-2 methods. The conditions writer also prints the earth-pressure headings of the
// design-conditions chapter. Conventions: condition_section_base.h.
//
// memberKind: 1 the column's earth-pressure data, any other (3) the stability and footing data.
// levelFlag: nonzero level 1, 0 level 2.

#include "pier/report/sections/input/conditions/condition_section_base.h"
#include "pier/report/tables/earth/earth_pressure_tables.h"
#include "pier/report/tables/loads/unit_weight_tables.h"

class CEarthPressInfo;

namespace pier {

class WaterEarthSections : public ConditionSectionBase {
public:
    static constexpr int kPartCount = 4;

    explicit WaterEarthSections(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    // Heading, in detailed print "FigWaterLevel.wmf" in 60 × 25 mm, and the water-level table:
    // table + L + heading (+ 2 L) (+ 28 mm); -1 when the figure cannot be drawn.
    int PrintWaterLevelSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                               bool firstOnPage);
    // Part 0..3 of the step earth pressure of the member and level: the height of the part, 0 when
    // it does not apply (parts 2 and 3 of entered pressures; another part), or an error.
    int PrintStepEarthPressureSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                      int subsectionNo, int part, int memberKind, int levelFlag, bool firstOnPage);
    // The heading and the conditions table. ownHeading (the input data): "段差背面土圧", a section
    // heading for the stability data at level 1, else a subsection; four rows, the water rows shown
    // as asterisks where they do not apply. Without (the design conditions): the member's and
    // level's title, a section heading for the stability data at level 1, else a text line; only
    // the rows that apply. rows·L + L + heading (+ 2 L).
    int PrintEarthPressureConditions(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                     int subsectionNo, int memberKind, int levelFlag, const CEarthPressInfo& info,
                                     bool ownHeading, bool firstOnPage);
    // Part 1: (+ 2 L) in detailed print "FigColumnEarthPress.wmf" or "FigTarvoEp.wmf" in 80 × 35 mm
    // (+ 38 mm) and the coefficient table; part 2 the backfill soil; part 3 the level-2 methods
    // (parts 2 and 3 without blank lines above); another part 0.
    int PrintEarthPressureCoefficientPart(graphics::DrawingSurface* surface, int y, int part, int memberKind,
                                          int levelFlag, const CEarthPressInfo& info, bool firstOnPage);
    // Entered pressures: (+ 2 L) in detailed print "FigEpColumnInputP.wmf" or "FigEpInputP.wmf"
    // (+ 38 mm) and the table of the entered pressures.
    int PrintEarthPressureInputPart(graphics::DrawingSurface* surface, int y, int memberKind, int levelFlag,
                                    bool firstOnPage);

private:
    UnitWeightTables weights_;
    EarthPressureTables earth_;
};

}  // namespace pier
