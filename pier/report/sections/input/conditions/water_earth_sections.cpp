/*
 * Prints the water level and the step earth pressure, each piece returning the height it takes
 * with or without a surface. The step earth pressure is looked up by member and level, then sent
 * to a writer by part and input method: part 0 prints the conditions, entered pressures add part 1
 * only, and other methods go on to the coefficient, backfill and method tables. The figures follow
 * the detail flag of the input-data chapter.
 */
#include "pier/report/sections/input/conditions/water_earth_sections.h"

#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/earth_press_names.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier {

namespace water_earth_detail {

// An input method that is neither of these two values takes the coefficient parts, yet its water
// rows count as not applying.
constexpr int kEnteredPressures = 1;
constexpr int kCalculatedCoefficients = 0;
constexpr char kNotApplicable[] = "****************";
constexpr double kEarthFigureWidth = 80.0, kEarthFigureHeight = 35.0;

bool IsColumn(int memberKind) { return memberKind == calc::StepPressureMember::Column; }

// The design-conditions chapter's title of the member's earth pressure at the level.
const char* DesignConditionsTitle(int memberKind, int levelFlag) {
    if (IsColumn(memberKind)) return levelFlag ? "柱設計用土圧(レベル１地震時)" : "柱設計用土圧(レベル２地震時)";
    return levelFlag ? "安定計算用土圧(レベル１地震時)" : "安定計算用土圧(レベル２地震時)";
}

}  // namespace water_earth_detail

using namespace water_earth_detail;

WaterEarthSections::WaterEarthSections(PierReportContext& context)
    : ConditionSectionBase(context), weights_(context), earth_(context) {}

void WaterEarthSections::SetObserver(TableObserver* observer) {
    // The weight and earth tables do the printing here, so both need the observer as well as the
    // base.
    ConditionSectionBase::SetObserver(observer);
    weights_.SetObserver(observer);
    earth_.SetObserver(observer);
}

int WaterEarthSections::PrintWaterLevelSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                               bool firstOnPage) {
    const int above = Above(firstOnPage);
    y += above;
    const int heading = Page().PrintSectionTitle(surface, y, chapterNo, sectionNo, "水位");
    y += heading + Pitch();
    int figure = 0;
    if (Detailed(kInputDataChapter)) {
        if (!DrawFigureBox(surface, 8.0, y, 60.0, 25.0, "FigWaterLevel.wmf")) return -1;
        // The 25 mm box and 3 mm below it, counted while measuring too, although nothing is drawn
        // then.
        figure = Mm(28.0);
        y += figure;
    }
    graphics::Point at{Mm(8.0), y};
    const int table = weights_.PrintWaterLevelTable(surface, at);
    // An error goes back as it is; adding the heading and figure heights could turn it into a
    // positive height.
    if (table < 0) return table;
    return table + Pitch() + heading + above + figure;
}

int WaterEarthSections::PrintStepEarthPressureSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                      int sectionNo, int subsectionNo, int part, int memberKind,
                                                      int levelFlag, bool firstOnPage) {
    const CEarthPressInfo* info = calc::GetStepEarthPressInfo(Model(), memberKind, levelFlag);
    // Missing data is an error even without a surface, unlike a figure file, which can only fail
    // while drawing.
    if (info == nullptr) return -1;
    if (part == 0)
        return PrintEarthPressureConditions(surface, y, chapterNo, sectionNo, subsectionNo, memberKind, levelFlag,
                                            *info, true, firstOnPage);
    // Part 2 shows the split: with entered pressures it falls through to the last line and returns
    // 0, so it takes no room, while with any other method it prints the backfill soil.
    if (info->m_nInputMethod != kEnteredPressures)
        return PrintEarthPressureCoefficientPart(surface, y, part, memberKind, levelFlag, *info, firstOnPage);
    return part == 1 ? PrintEarthPressureInputPart(surface, y, memberKind, levelFlag, firstOnPage) : 0;
}

int WaterEarthSections::PrintEarthPressureConditions(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                     int sectionNo, int subsectionNo, int memberKind, int levelFlag,
                                                     const CEarthPressInfo& info, bool ownHeading,
                                                     bool firstOnPage) {
    const int pitch = Pitch();
    const int above = Above(firstOnPage);
    y += above;
    const report::ReportPage& page = Page();
    // True only for the stability data at level 1; the column at either level and the stability
    // data at level 2 get the lower kind of heading. The title call and the text line below both
    // depend on it.
    const bool section = !IsColumn(memberKind) && levelFlag != 0;
    int heading = 0;
    if (ownHeading) {
        heading = section ? page.PrintSectionTitle(surface, y, chapterNo, sectionNo, "段差背面土圧")
                          : page.PrintSubsectionTitle(surface, y, chapterNo, sectionNo, subsectionNo, "段差背面土圧");
    } else if (section) {
        heading = page.PrintSectionTitle(surface, y, chapterNo, sectionNo, DesignConditionsTitle(memberKind, levelFlag));
    } else {
        // A text line in place of a heading takes one line.
        TextLine(surface, Mm(8.0), y, DesignConditionsTitle(memberKind, levelFlag));
        heading = pitch;
    }

    const bool calculated = info.m_nInputMethod == kCalculatedCoefficients;
    std::vector<LabelValueRow> rows;
    // A row that does not apply is kept with asterisks under ownHeading and dropped otherwise. The
    // input data therefore has four rows in all cases, while the design conditions have two to
    // four: calculated coefficients at level 2 lose the ordinary row and keep three, and entered
    // pressures keep two.
    const auto water = [&](const char* label, bool applies, int flag) {
        if (applies)
            rows.push_back({label, GetConsiderName(flag, 1)});
        else if (ownHeading)
            rows.push_back({label, kNotApplicable});
    };
    // The ordinary row needs level 1 as well as calculated coefficients; the seismic row applies
    // at both levels.
    water("常時土圧の水位による影響", calculated && levelFlag != 0, info.m_bWaterOrdinary);
    water("地震時土圧の水位による影響", calculated, info.m_bWaterSeismic);
    rows.push_back({"土圧の取扱", GetEpActivePassiveRuleName(info.m_nActivePassiveRule)});
    rows.push_back({"土圧の種類", GetEpInputMethodName(info.m_nInputMethod)});
    // y already includes the lines above, so only the heading and one blank line are added here.
    // Four rows under a heading that is not first on its page come to heading + 7 L.
    const int table = LabelValueTable(surface, Mm(8.0), y + heading + pitch, rows);
    return table + pitch + heading + above;
}

int WaterEarthSections::PrintEarthPressureCoefficientPart(graphics::DrawingSurface* surface, int y, int part,
                                                          int memberKind, int levelFlag, const CEarthPressInfo& info,
                                                          bool firstOnPage) {
    graphics::Point at{Mm(8.0), y};
    int table = 0;
    // Only part 1 looks at firstOnPage; the other parts start right at y and return their table's
    // height or error unchanged.
    switch (part) {
    case 1: {
        const int above = Above(firstOnPage);
        at.y += above;
        int figure = 0;
        if (Detailed(kInputDataChapter)) {
            const char* name = IsColumn(memberKind) ? "FigColumnEarthPress.wmf" : "FigTarvoEp.wmf";
            if (!DrawFigureBox(surface, 8.0, at.y, kEarthFigureWidth, kEarthFigureHeight, name)) return -1;
            // Must equal what at.y moves by, so that the table stands 38 mm below the top of the
            // figure and the returned height covers both.
            figure = Mm(kEarthFigureHeight + 3.0);
            at.y += figure;
        }
        table = earth_.PrintEarthPressureCoefficientTable(surface, at, memberKind, levelFlag, info, 1);
        // A negative answer has to leave before above and figure are added, otherwise -1 plus 38
        // mm would pass for a valid height.
        return table < 0 ? table : table + above + figure;
    }
    case 2: return earth_.PrintBackfillSoilTable(surface, at, memberKind, levelFlag, info, 1);
    case 3: return earth_.PrintEarthPressureMethodTable(surface, at, memberKind, levelFlag, info, 1);
    default: return 0;
    }
}

// Laid out like part 1 of the coefficients, with the same box and spacing but another figure and
// table. It needs no CEarthPressInfo, since the caller has already chosen by input method.
int WaterEarthSections::PrintEarthPressureInputPart(graphics::DrawingSurface* surface, int y, int memberKind,
                                                    int levelFlag, bool firstOnPage) {
    const int above = Above(firstOnPage);
    graphics::Point at{Mm(8.0), y + above};
    int figure = 0;
    if (Detailed(kInputDataChapter)) {
        const char* name = IsColumn(memberKind) ? "FigEpColumnInputP.wmf" : "FigEpInputP.wmf";
        if (!DrawFigureBox(surface, 8.0, at.y, kEarthFigureWidth, kEarthFigureHeight, name)) return -1;
        figure = Mm(kEarthFigureHeight + 3.0);
        at.y += figure;
    }
    const int table = earth_.PrintEnteredEarthPressureTable(surface, at, memberKind, levelFlag);
    return table < 0 ? table : table + above + figure;
}

}  // namespace pier
