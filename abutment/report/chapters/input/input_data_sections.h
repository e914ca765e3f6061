#pragma once
// Sections of the input-data chapter ("入力データ") that repeat the soil, water, earth-pressure and
// load input: the surcharge soil and backfill, the water level, the earth-pressure records, the
// overload behind the abutment, the load cases and the superstructure reactions. The load cases and
// the superstructure reactions also serve the design-conditions chapter ("設計条件"), and so does
// the heading of an earth-pressure record.
//
// A section writer: (surface or null, y, heading numbers, [positions], first on page) → height in
// report units. Without a surface it only measures and returns the height that drawing takes
// (figures included); a section not first on its page leaves its leading blank lines above and
// counts them. 0: nothing to print for these positions (the chapter skips it). Negative: a table
// the section prints refused its record; the chapter stops. A figure file that cannot be played is
// drawn as an empty framed box in both passes (ReportPage::PlaceFigureFile), so it never stops a page.

#include "abutment/report/tables/data_tables.h"

class CEarthPressInfo;

namespace abutment {

class InputDataSections : public InputHeadSections {
public:
    using InputHeadSections::InputHeadSections;

    // The chapters whose detail switch decides the figures.
    static constexpr int kInputDataChapter = 0;
    static constexpr int kDesignConditionsChapter = 1;
    // Parts of an earth-pressure record: 0 the heading with its options, 1..3 the input data.
    static constexpr int kEarthPressureParts = 4;
    // Uses of an earth-pressure record: the wall's design and the stability (and the footing).
    static constexpr int kWallUse = 1;
    static constexpr int kStabilityUse = 3;

    // ---- surcharge soil, backfill, water level ----
    // "上載土/裏込め土": the shape and, as it applies, range, height H_d, slope θ_d, seismic inertia
    // and its limit height, and in summary print the backfill slope α; in detailed print with
    // surcharge soil "FigSoil1.wmf" (slope) or "FigSoil2.wmf" (height) 60 × 35 mm below (+ 38 mm).
    int PrintSurchargeBackfillSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                      int first);
    // Detailed print, surcharge soil whose inertia is limited to a height: the rule, H_d' and
    // "FigSoilEQ1.wmf" / "FigSoilEQ2.wmf": 2 L + 38 mm (+ L); else 0.
    int PrintSurchargeSeismicBlock(graphics::DrawingSurface* surface, int y, int first);
    // Detailed print: α and "FigBackSoilAngle.wmf" 60 × 25 mm: L + 28 mm (+ L); 0 in summary print.
    int PrintBackfillSlopeBlock(graphics::DrawingSurface* surface, int y, int first);
    // "水位": in detailed print "FigWaterLevel.wmf" 60 × 25 mm (+ 28 mm), then the water-level table.
    int PrintWaterLevelSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int first);

    // ---- earth-pressure records ----
    // Part 0..3 (heading, input data) of the record of use (3 the stability, 1 the wall), level (1 level 1, 0 level 2) and
    // face (abutmentBack 1 the abutment back, 0 the step back); 0 for the step back at a level where
    // the step takes no pressure, and for a part the record's input method has not.
    int PrintInputEarthPressureSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                       int subsectionNo, int part, int use, int level, int abutmentBack, int first);
    // The heading and the option table of a record. inputChapter 1: a section heading for the
    // stability at level 1, else a subsection heading, and 4 rows (those that do not apply show
    // stars); 0: the design conditions' wording, a section heading only for the stability at level 1
    // (else a plain line), and the rows that apply.
    int PrintEarthPressureHeading(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                  int subsectionNo, int use, int level, const CEarthPressInfo& record, int abutmentBack,
                                  int inputChapter, int first);
    // Coefficients calculated: part 1 the figure (detailed print, 80 × 35 mm) and the friction and
    // coefficient table, part 2 the backfill, part 3 the level-2 methods; 0 for another part.
    int PrintInputEpCalculationPart(graphics::DrawingSurface* surface, int y, int part, int use, int level,
                                    const CEarthPressInfo& record, int abutmentBack, int first);
    // Pressures entered: the figure (detailed print) and the entered intensities.
    int PrintInputEpPressurePart(graphics::DrawingSurface* surface, int y, int use, int level, int abutmentBack,
                                 int first);
    // Coefficients entered: the coefficient table (+ L when not first).
    int PrintInputEpCoefPart(graphics::DrawingSurface* surface, int y, int use, int level, int abutmentBack,
                             int first);
    // The figure file of the calculated record's part 1.
    std::string EarthPressureFigure(int use, int level, int abutmentBack) const;

    // ---- overload, load cases, superstructure reactions ----
    // "橋台背面の過載荷重": in detailed print "FigAbutOverload.wmf" 60 × 30 mm (+ 33 mm), the options
    // (3 rows, 5 with an entered width) and the intensities.
    int PrintOverloadSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int first);
    // Cases first..last of the direction; direction 0 from case 0 with the heading and the note on the
    // inertia force (heading + 3 L), a first block + 2 L when not first on its page.
    int PrintLoadCaseSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int direction,
                             int firstCase, int lastCase, int first);
    // The probe of the load cases (common/report/pages/row_run.h WalkListRuns): a split block keeps at
    // least three cases and never leaves one or two for the next page. 1 page break, 0 not, -1 error.
    int FitLoadCaseRows(int direction, int& firstCase, int& lastCase, int& y, bool paginate, bool first);
    // Cases first..last of the direction; with case 0 the heading (direction 0), "[direction](全nｹｰｽ)",
    // in the input data the input method, in detailed print a figure 80 × 30 mm (+ 33 mm: the files
    // "FigSuperload1..4.wmf" in the input data, the model's figure in the design conditions), the
    // action positions of "V-X-H-Y" (+ L) or in summary print a blank line; then the reaction
    // tables at 11 mm.
    int PrintSuperstructureReactionSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                           int direction, int firstCase, int lastCase, int inputChapter, int first);
    // Its probe: blocks of any length from one case on.
    int FitSuperstructureReactionRows(int direction, int& firstCase, int& lastCase, int& y, int inputChapter,
                                      bool paginate, bool first);
    // The figure file of the superstructure reactions in the input data.
    std::string SuperstructureFigure(int direction) const;

private:
    bool Detailed(int chapter) const;
    int Gap(int first, int lines = 2) const { return first != 0 ? 0 : lines * Pitch(); }
};

}  // namespace abutment
