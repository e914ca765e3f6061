/*
 * Writes the soil, water level, earth pressure, overload, load case and superstructure reaction
 * sections. The Print methods work down from y, adding up gap, title, figure and tables, and
 * return the height used: 0 when nothing applies, negative when a figure or table fails. They read
 * the model through the report context and hand the current observer to the table writers they
 * create. The two Fit methods call the same Print code with a null surface to measure a range of
 * cases, so a height must not depend on whether anything is drawn.
 */
#include "abutment/report/chapters/input/input_data_sections.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/figures/loads/reaction_figure.h"
#include "abutment/model/loads/calc_case_lists.h"
#include "abutment/model/loads/overload_info.h"
#include "abutment/model/loads/superload_method.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/earth_press_names.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/row_run.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "common/report/writer/table_observer.h"

#include <string>
#include <utility>
#include <vector>

namespace abutment {

namespace {

// Unit kinds of the soil's lengths (m) and angles (度).
constexpr int kLengthUnit = 12;
constexpr int kAngleUnit = 41;

// A row of an earth-pressure record's options that does not apply, in the input data.
constexpr char kNotApplicable[] = "****************";

// Tells the reader that a case with inertia in both directions is split into a left and a right
// case at calculation time, so one listed case can stand for two calculated ones.
constexpr char kLoadCaseNote[] = "※慣性力[←→]のｹｰｽは、計算時に、[←左]と[右→]に展開します。";

// Figure boxes, mm; a figure leaves 3 mm below its box.
constexpr double kSoilFigureWidth = 60.0, kSoilFigureHeight = 35.0;
constexpr double kSlopeFigureHeight = 25.0;
constexpr double kEpFigureWidth = 80.0, kEpFigureHeight = 35.0;
constexpr double kOverloadFigureHeight = 30.0;
constexpr double kSuperloadFigureWidth = 80.0, kSuperloadFigureHeight = 30.0;
constexpr double kFigureSpace = 3.0;

// The use numbers go straight to the selection functions as the member, so a difference between
// the two sets would pick another member's record without any error. This stops the build instead.
static_assert(InputDataSections::kWallUse == calc::EarthPressMember::Wall &&
                  InputDataSections::kStabilityUse == calc::EarthPressMember::Footing,
              "the record uses are the selection's members");

using Rows = std::vector<std::pair<std::string, std::string>>;

}  // namespace

// The detail setting belongs to a chapter, and a nonzero value turns it on. In detail the sections
// gain figures, and some of the soil rows move into blocks of their own.
bool InputDataSections::Detailed(int chapter) const { return Abutment().IsDetailedPrint(chapter) != 0; }

// ---- surcharge soil, backfill, water level ----

int InputDataSections::PrintSurchargeBackfillSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                     int sectionNo, int first) {
    // Rows depend on shape, inertia and detail. Shape 1 with inertia 2 gives seven rows in the
    // plain print: shape, range, height, slope, inertia, limit height and backfill slope. In the
    // detailed print it gives the first four, and the other three appear in the two blocks that
    // follow, beside their own figures.
    const bool detailed = Detailed(kInputDataChapter);
    SoilOnFootingBlock soil;
    Model().GetSoilOnFooting(soil);
    const int pitch = Pitch();
    const int gap = Gap(first);
    const int heading = Page().PrintSectionTitle(surface, y + gap, chapterNo, sectionNo, "上載土/裏込め土");
    const int y1 = y + gap + heading + pitch;
    const std::string metres = " " + UnitText(kLengthUnit);
    const std::string degrees = " " + UnitText(kAngleUnit);

    // Shapes 1 and 2 are the ones with a height to show. The slope and the range belong to shape 1
    // alone.
    const bool present = soil.m_nShape == 1 || soil.m_nShape == 2;
    Rows rows{{"上載土の形状", GetSurchargeShapeName(soil.m_nShape)}};
    if (soil.m_nShape == 1) rows.push_back({"計算に考慮する範囲", GetSurchargeRangeName(soil.m_nRange)});
    if (present) rows.push_back({"上載土の高さ @RD[Ｈ][d]", Number("%8.3f", soil.m_dHd) + metres});
    if (soil.m_nShape == 1) rows.push_back({"上載土の勾配 @RD[θ][d]", Number("%8.2f", soil.m_dThetaD) + degrees});
    // In detail, inertia 2 is left to PrintSurchargeSeismicBlock, which prints the same two rows
    // with a figure. The two conditions have to stay opposite, or the rows would appear twice or
    // not at all.
    const bool inertiaRow = present && (!detailed || soil.m_nInertia != 2);
    if (inertiaRow) {
        rows.push_back({"地震時慣性力の考慮", GetSurchargeConsiderName(soil.m_nInertia)});
        if (soil.m_nInertia == 2) rows.push_back({"制限高 @RD[Ｈ][d]'", Number("%8.3f", soil.m_dHdLimit) + metres});
    }
    // In detail, PrintBackfillSlopeBlock shows this row with its figure.
    if (!detailed) rows.push_back({"裏込め土の勾配 α", Number("%8.2f", soil.m_dAlpha) + degrees});
    const int table = LabelTable(surface, Mm(8.0), y1, rows);

    int figure = 0;
    if (detailed && present) {
        // The figure goes below the table here, while the water level and overload sections put
        // theirs above. A failure is reported as -1 although the title and the table have been
        // handled by then.
        if (!FigureFile(surface, Mm(8.0), y1 + table, kSoilFigureWidth, kSoilFigureHeight,
                        soil.m_nShape == 1 ? "FigSoil1.wmf" : "FigSoil2.wmf"))
            return -1;
        // The height taken is the box and the space below it, here 35 + 3 = 38 mm.
        figure = Mm(kSoilFigureHeight + kFigureSpace);
    }
    return gap + heading + pitch + table + figure;
}

// The second half of the surcharge section in the detailed print: the inertia rows that
// PrintSurchargeBackfillSection leaves out. Height 0 tells the caller that there was nothing to
// print.
int InputDataSections::PrintSurchargeSeismicBlock(graphics::DrawingSurface* surface, int y, int first) {
    SoilOnFootingBlock soil;
    Model().GetSoilOnFooting(soil);
    // Without detail, the section above has already printed these rows; with another inertia
    // setting there is no limit height to show.
    if (!Detailed(kInputDataChapter) || soil.m_nShape == 0 || soil.m_nInertia != 2) return 0;
    const int gap = Gap(first, 1);
    const int table = LabelTable(surface, Mm(8.0), y + gap,
                                 {{"地震時慣性力の考慮", GetSurchargeConsiderName(soil.m_nInertia)},
                                  {"制限高 @RD[Ｈ][d]'", Number("%8.3f", soil.m_dHdLimit) + " " + UnitText(kLengthUnit)}});
    if (!FigureFile(surface, Mm(8.0), y + gap + table, kSoilFigureWidth, kSoilFigureHeight,
                    soil.m_nShape == 1 ? "FigSoilEQ1.wmf" : "FigSoilEQ2.wmf"))
        return -1;
    return gap + table + Mm(kSoilFigureHeight + kFigureSpace);
}

// Detailed counterpart of the last row in PrintSurchargeBackfillSection. It does not look at the
// surcharge shape, since the slope is that of the backfill.
int InputDataSections::PrintBackfillSlopeBlock(graphics::DrawingSurface* surface, int y, int first) {
    if (!Detailed(kInputDataChapter)) return 0;
    SoilOnFootingBlock soil;
    Model().GetSoilOnFooting(soil);
    const int gap = Gap(first, 1);
    const int table = LabelTable(surface, Mm(8.0), y + gap,
                                 {{"裏込め土の勾配 α", Number("%8.2f", soil.m_dAlpha) + " " + UnitText(kAngleUnit)}});
    if (!FigureFile(surface, Mm(8.0), y + gap + table, kSoilFigureWidth, kSlopeFigureHeight, "FigBackSoilAngle.wmf"))
        return -1;
    return gap + table + Mm(kSlopeFigureHeight + kFigureSpace);
}

int InputDataSections::PrintWaterLevelSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                              int first) {
    const int pitch = Pitch();
    const int gap = Gap(first);
    const int heading = Page().PrintSectionTitle(surface, y + gap, chapterNo, sectionNo, "水位");
    int y1 = y + gap + heading + pitch;
    int figure = 0;
    if (Detailed(kInputDataChapter)) {
        if (!FigureFile(surface, Mm(8.0), y1, kSoilFigureWidth, kSlopeFigureHeight, "FigWaterLevel.wmf")) return -1;
        figure = Mm(kSlopeFigureHeight + kFigureSpace);
        // Moves the table below the figure. The same amount stays in figure, because the returned
        // height is built from the parts and not from y1.
        y1 += figure;
    }
    BasicDataTables tables(Abutment());
    tables.SetObserver(Observer());
    graphics::Point at{Mm(8.0), y1};
    const int g = tables.PrintWaterLevelTable(surface, at);
    // A failure has to go back unchanged: adding the other heights to -1 would turn it into what
    // looks like a valid height. The other sections with tables follow the same rule.
    return g < 0 ? g : g + gap + heading + pitch + figure;
}

// ---- earth-pressure records ----

int InputDataSections::PrintInputEarthPressureSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                      int sectionNo, int subsectionNo, int part, int use, int level,
                                                      int abutmentBack, int first) {
    // Entry point for one part of an earth pressure record. Part 0 is the heading with the options
    // for every input method; the record's method then decides what the later parts print. Unused
    // parts return 0, so the chapter can loop over a fixed number of parts.
    const CTarvoACalc& model = Model();
    // The step back has no section where the calculation does not use it at this level. The
    // abutment back is not tested.
    if (abutmentBack == 0 && !calc::UsesStepEarthPressure(model, level)) return 0;
    // The order here is abutmentBack, then level, while the print methods take level first. Both
    // are int, so a swap would compile and fetch the wrong record.
    const CEarthPressInfo& record = calc::GetEarthPressInfo(model, use, abutmentBack, level);
    if (part == 0)
        return PrintEarthPressureHeading(surface, y, chapterNo, sectionNo, subsectionNo, use, level, record,
                                         abutmentBack, 1, first);
    switch (record.m_nInputMethod) {
    case 1: return part == 1 ? PrintInputEpPressurePart(surface, y, use, level, abutmentBack, first) : 0;
    case 2: return part == 1 ? PrintInputEpCoefPart(surface, y, use, level, abutmentBack, first) : 0;
    // Methods other than 1 and 2 are treated as calculated pressure, the one form that uses more
    // than one part after the heading.
    default: return PrintInputEpCalculationPart(surface, y, part, use, level, record, abutmentBack, first);
    }
}

int InputDataSections::PrintEarthPressureHeading(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                 int sectionNo, int subsectionNo, int use, int level,
                                                 const CEarthPressInfo& record, int abutmentBack, int inputChapter,
                                                 int first) {
    // Serves the input chapter and, with inputChapter 0, another place whose titles also name the
    // purpose and the earthquake level. The two forms differ in the title and in what happens to
    // option rows that do not apply.
    const int pitch = Pitch();
    const int gap = Gap(first);
    const int at = y + gap;
    // Has to match the chapter's numbering table: the level 1 stability records, steps 9 and 10,
    // take a section number, while the wall (29) and level 2 (37, 38) take a subsection number.
    const bool sectionHeading = use == kStabilityUse && level == 1;
    int heading = 0;
    if (inputChapter != 0) {
        const char* text = abutmentBack != 0 ? "橋台背面土圧" : "段差背面土圧";
        heading = sectionHeading ? Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, text)
                                 : Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, text);
    } else {
        const char* word = abutmentBack != 0 ? "橋台背面" : "段差背面";
        const std::string text =
            use == kStabilityUse
                ? report::FormatText(level == 1 ? "安定計算用%s土圧(レベル１地震動)" : "安定計算用%s土圧(レベル２地震動)", word)
                : std::string("竪壁設計用橋台背面土圧");
        // Outside the input chapter, level 1 stability gets a numbered section title. The wall and
        // level 2 get a plain line of text, whose height is one pitch.
        if (level == 1 && use != kWallUse) {
            heading = Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, text);
        } else {
            TextLine(surface, Mm(8.0), at, text);
            heading = pitch;
        }
    }

    // The step back of a footing that steps down toward the abutment's own back takes the rule of
    // the abutment back at calculation time; the record's own rule is not shown.
    const bool inheritedRule = use == kStabilityUse && abutmentBack == 0 && Model().IsStepOnBackSide();
    // Method 1 means the pressures themselves were entered, so the questions about the influence
    // of water on a calculated pressure do not apply.
    const bool entered = record.m_nInputMethod == 1;
    Rows rows;
    // In the input chapter a row that does not apply stays and shows asterisks, so the table has
    // four rows in each case; elsewhere it is dropped. Entered pressure at level 1 gives four rows
    // with two of them starred in the input chapter, and two rows otherwise.
    const auto row = [&](bool applies, const char* label, std::string text) {
        if (applies)
            rows.push_back({label, std::move(text)});
        else if (inputChapter != 0)
            rows.push_back({label, kNotApplicable});
    };
    // The ordinary state is shown with level 1 alone; a level 2 record keeps just the seismic row
    // of the two.
    row(!entered && level == 1, "常時土圧の水位による影響", GetConsiderName(record.m_bWaterOrdinary, 1));
    row(!entered, "地震時土圧の水位による影響", GetConsiderName(record.m_bWaterSeismic, 1));
    // Passed as applying even when the rule is inherited, so the row keeps its place with
    // asterisks in both forms.
    row(true, "土圧の考慮方法", inheritedRule ? kNotApplicable : GetEpActivePassiveRuleName(record.m_nActivePassiveRule));
    row(true, "土圧の計算方法", GetEpInputMethodName(record.m_nInputMethod));
    const int table = LabelTable(surface, Mm(8.0), at + heading + pitch, rows);
    return gap + heading + pitch + table;
}

// The order of the tests matters. The step back has one figure whatever the use, and the wall
// figure is chosen before the step direction is looked at. For the stability, step direction 1
// takes its own figure, and otherwise the choice depends on whether the step earth pressure is
// used at this level.
std::string InputDataSections::EarthPressureFigure(int use, int level, int abutmentBack) const {
    if (abutmentBack == 0) return "FigTarvoEp.wmf";
    if (use == kWallUse) return "FigWallEarthPressDetail.wmf";
    if (Model().GetStepDirection() == 1) return "FigAbutEpA3.wmf";
    return calc::UsesStepEarthPressure(Model(), level) ? "FigAbutEpA2.wmf" : "FigAbutEpA1.wmf";
}

int InputDataSections::PrintInputEpCalculationPart(graphics::DrawingSurface* surface, int y, int part, int use,
                                                   int level, const CEarthPressInfo& record, int abutmentBack,
                                                   int first) {
    // Part 1 is the optional figure with the seismic coefficient table, part 2 the backfill data,
    // part 3 the level 2 method. Parts 2 and 3 start at y without a gap and return the table's
    // answer as it is, so a failure also passes through.
    EarthPressureCoefficientTables tables(Abutment());
    tables.SetObserver(Observer());
    graphics::Point at{Mm(8.0), y};
    switch (part) {
    case 1: {
        const int gap = Gap(first);
        at.y += gap;
        int figure = 0;
        if (Detailed(kInputDataChapter)) {
            if (!FigureFile(surface, at.x, at.y, kEpFigureWidth, kEpFigureHeight,
                            EarthPressureFigure(use, level, abutmentBack)))
                return -1;
            figure = Mm(kEpFigureHeight + kFigureSpace);
            at.y += figure;
        }
        // at.y already lies below the gap and the figure, but the table returns its own height
        // alone, so both are added on the next line.
        const int t = tables.PrintSeismicEpCoefficientTable(surface, at, use, level, record, abutmentBack, 1);
        return t < 0 ? t : t + gap + figure;
    }
    case 2: return tables.PrintBackfillDataTable(surface, at, use, level, record, abutmentBack, 1);
    case 3: return tables.PrintLevel2EpMethodTable(surface, at, use, level, record, abutmentBack, 1);
    // Part 0 was handled by the heading; a part beyond 3 takes no room.
    default: return 0;
    }
}

int InputDataSections::PrintInputEpPressurePart(graphics::DrawingSurface* surface, int y, int use, int level,
                                                int abutmentBack, int first) {
    const int gap = Gap(first);
    graphics::Point at{Mm(8.0), y + gap};
    int figure = 0;
    if (Detailed(kInputDataChapter)) {
        // The wall is tested first, so its figure does not depend on abutmentBack. The stability
        // has one figure for the abutment back and one for the step back.
        const char* name = use == kWallUse        ? "FigWallEarthPressInput.wmf"
                           : abutmentBack != 0 ? "FigSafetyEarthPressInput.wmf"
                                               : "FigEpInputP.wmf";
        if (!FigureFile(surface, at.x, at.y, kEpFigureWidth, kEpFigureHeight, name)) return -1;
        figure = Mm(kEpFigureHeight + kFigureSpace);
        // Puts the intensity table under the figure; without detail it starts right after the gap.
        at.y += figure;
    }
    EnteredEarthPressureTables tables(Abutment());
    tables.SetObserver(Observer());
    const int t = tables.PrintEarthPressureIntensityTable(surface, at, use, level, abutmentBack, 1);
    return t < 0 ? t : t + gap + figure;
}

int InputDataSections::PrintInputEpCoefPart(graphics::DrawingSurface* surface, int y, int use, int level,
                                            int abutmentBack, int first) {
    // Entered coefficients have no figure even in the detailed print, so the height is the gap and
    // the table.
    const int gap = Gap(first, 1);
    graphics::Point at{Mm(8.0), y + gap};
    EnteredEarthPressureTables tables(Abutment());
    tables.SetObserver(Observer());
    const int t = tables.PrintEarthPressureCoefficientTable(surface, at, use, level, abutmentBack, 1);
    return t < 0 ? t : t + gap;
}

// ---- overload, load cases, superstructure reactions ----

int InputDataSections::PrintOverloadSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                            int first) {
    // Stacks the title, an optional figure, the option rows and the intensity table. The option
    // rows are built here, and the intensity table comes from a writer shared with the entered
    // earth pressures.
    const int pitch = Pitch();
    const int gap = Gap(first);
    const int heading = Page().PrintSectionTitle(surface, y + gap, chapterNo, sectionNo, "橋台背面の過載荷重");
    int y1 = y + gap + heading + pitch;
    int figure = 0;
    if (Detailed(kInputDataChapter)) {
        if (!FigureFile(surface, Mm(8.0), y1, kSoilFigureWidth, kOverloadFigureHeight, "FigAbutOverload.wmf"))
            return -1;
        figure = Mm(kOverloadFigureHeight + kFigureSpace);
        y1 += figure;
    }
    COverloadInfo overload;
    Model().GetOverload(overload);
    // Width rule 1 means the loaded width was entered. It adds two rows, for the width and for its
    // centre, so the table has five rows instead of three.
    const bool enteredWidth = overload.m_nWidthRule == 1;
    auto table = NewTable(enteredWidth ? 5 : 3, 7, pitch, false);
    // Taken before the cells are filled, so that a measuring pass, which skips the filling, gets
    // the same height as a drawing pass.
    const int options = TableHeight(*table);
    if (surface) {
        CPrintTable& t = *table;
        const std::pair<const char*, std::string> labelled[3] = {
            {"上部工活荷重との関係", GetLoadLinkName(overload.m_nLoadLink)},
            {"ﾊﾟﾗﾍﾟｯﾄ部への載荷", COverloadInfo::GetOptionText(overload.m_nParapetLoading)},
            {"橋軸直角方向載荷幅", GetLoadWidthName(overload.m_nWidthRule)}};
        // The three option rows use columns 0 to 2: label, colon and text. The two width rows
        // below use columns 2 to 6: name, symbol, equals sign, value and unit.
        for (int r = 0; r < 3; ++r) {
            t.SetCell(r, 0, labelled[r].first, cell::kLeftMiddle);
            t.SetCell(r, 1, ":", cell::kDefault);
            t.SetCell(r, 2, labelled[r].second, cell::kLeftMiddle);
        }
        if (enteredWidth) {
            const std::string metres = UnitText(kLengthUnit);
            const std::pair<const char*, const char*> symbols[2] = {{"橋軸直角方向載荷幅", "Ｌ"}, {"載荷幅中心位置", "Ｘ"}};
            const double values[2] = {overload.m_dL, overload.m_dX};
            // 3 + k addresses rows 3 and 4, which exist only in the five-row table created for an
            // entered width.
            for (int k = 0; k < 2; ++k) {
                t.SetCell(3 + k, 2, symbols[k].first, cell::kLeftMiddle);
                t.SetCell(3 + k, 3, symbols[k].second, cell::kLeftMiddle);
                t.SetCell(3 + k, 4, "=", cell::kRightMiddle);
                t.SetCell(3 + k, 5, Number("%10.3f", values[k]), cell::kRightMiddle);
                t.SetCell(3 + k, 6, metres, cell::kLeftMiddle);
            }
        }
        // The columns are fitted to the texts, so this has to come after the cells are set and
        // before the table is drawn. It also needs a real surface.
        for (int c = 0; c < 7; ++c) FitColumn(*surface, t, c);
        DrawTable(*surface, t, Mm(8.0), y1);
    }
    EnteredEarthPressureTables tables(Abutment());
    tables.SetObserver(Observer());
    graphics::Point at{Mm(8.0), y1 + options};
    const int g = tables.PrintOverloadIntensityTable(surface, at);
    return g < 0 ? g : g + gap + heading + pitch + options + figure;
}

int InputDataSections::PrintLoadCaseSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                            int direction, int firstCase, int lastCase, int first) {
    const int pitch = Pitch();
    // Two blank lines come before the first case of a direction, unless the block is first on its
    // page. A run that continues a list at a later case gets no gap.
    const int gap = first == 0 && firstCase == 0 ? 2 * pitch : 0;
    int at = y + gap;
    int heading = 0;
    // Title and note belong to the whole section, so they print once, before direction 0.
    // Direction 1 follows under the same title.
    if (direction == 0 && firstCase == 0) {
        heading = Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "荷重ケース");
        TextLine(surface, Mm(8.0), at + heading + pitch, kLoadCaseNote);
        // The note stands one pitch below the title and takes one pitch itself; the third pitch is
        // the blank line before the table.
        heading += 3 * pitch;
        at += heading;
    }
    LoadCaseTables tables(Abutment());
    tables.SetObserver(Observer());
    graphics::Point table{Mm(8.0), at};
    const int t = tables.PrintLoadCaseTable(surface, table, direction, firstCase, lastCase);
    return t < 0 ? t : t + gap + heading;
}

int InputDataSections::FitLoadCaseRows(int direction, int& firstCase, int& lastCase, int& y, bool paginate,
                                       bool first) {
    const int count = Model().GetCalcCases().GetCalcCaseCount(direction);
    // Works on the caller's firstCase, lastCase and y. For a trial range the walker gets the
    // height from the real print method, with a null surface and zeros for the position and the
    // numbers, so title, note and gap are counted exactly where they would print. This list uses
    // kKeepThreeRows, while the reaction list below uses kAnyRun.
    return report::WalkListRuns(
        count, firstCase, lastCase, y, paginate, first, report::kKeepThreeRows,
        [this](int at) { return Page().GetRoomBelow(at); },
        [&](int a, int b, bool onTop) { return PrintLoadCaseSection(nullptr, 0, 0, 0, direction, a, b, onTop ? 1 : 0); });
}

std::string InputDataSections::SuperstructureFigure(int direction) const {
    // Direction 0 is along the bridge axis, and its figure depends on which side the abutment
    // stands. Across the axis, the figure depends on whether the reactions are entered by method
    // 1.
    if (direction == 0) return Model().GetBodyOptionRecord().m_nAbutmentSide != 0 ? "FigSuperload2.wmf" : "FigSuperload1.wmf";
    CSuperloadMethod method;
    Model().GetSuperloadMethod(method, direction);
    return method.m_nInputMethod == 1 ? "FigSuperload4.wmf" : "FigSuperload3.wmf";
}

int InputDataSections::PrintSuperstructureReactionSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                          int sectionNo, int direction, int firstCase, int lastCase,
                                                          int inputChapter, int first) {
    const CTarvoACalc& model = Model();
    // The section serves the input data and the design conditions, and each follows its own
    // chapter's detail setting.
    const bool detailed = Detailed(inputChapter != 0 ? kInputDataChapter : kDesignConditionsChapter);
    const int pitch = Pitch();
    const int gap = first == 0 && firstCase == 0 ? 2 * pitch : 0;
    int at = y + gap;
    // Everything that introduces a direction prints with its first case. A run that starts at a
    // later case consists of the reaction tables alone, which leaves more room for cases on the
    // following pages.
    if (firstCase == 0) {
        CSuperloadMethod method;
        model.GetSuperloadMethod(method, direction);
        // The section title comes once, before direction 0; direction 1 starts with its own name
        // line.
        if (direction == 0) at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "上部工反力") + pitch;
        // Names the direction and gives its full number of cases, not the number in this run.
        TextLine(surface, Mm(8.0), at,
                 report::FormatText("[%s](全%dｹｰｽ)", GetDirectionName(direction, 0),
                                    model.GetCalcCases().GetCalcCaseCount(direction)));
        at += pitch;
        if (inputChapter != 0)
            at += LabelTable(surface, Mm(8.0), at, {{"入力方法", GetSuperloadInputName(method.m_nInputMethod)}});
        if (detailed) {
            // The input chapter shows a prepared picture file, which can fail. The other chapter
            // draws the figure from the model, so it needs a surface and is skipped while
            // measuring.
            if (inputChapter != 0) {
                if (!FigureFile(surface, Mm(8.0), at, kSuperloadFigureWidth, kSuperloadFigureHeight,
                                SuperstructureFigure(direction)))
                    return -1;
            } else if (surface) {
                if (Observer()) Observer()->OnFigure(Mm(8.0), at, direction == 0 ? "上部工反力の図(橋軸方向)" : "上部工反力の図(直角方向)");
                graphics::SurfaceStateKeeper keep(*surface);
                graphics::Rect box{Mm(8.0), at, Mm(8.0 + kSuperloadFigureWidth), at + Mm(kSuperloadFigureHeight)};
                // The box is built in the same coordinates as the rest of the section and has to
                // be converted before the figure is drawn into it. The observer gets the position
                // before this conversion.
                Page().ToPageRect(box);
                figures::DrawSuperstructureReactionFigure(model, *surface, box, direction);
            }
            // Added outside the surface test, so a measuring pass reserves the same 30 + 3 = 33
            // mm. Otherwise the Fit method would accept more cases than the page can hold.
            at += Mm(kSuperloadFigureHeight + kFigureSpace);
        }
        // Method 1 also needs the positions of the reactions, so their table comes before the
        // cases.
        if (method.m_nInputMethod == 1) {
            LoadCaseTables positions(Abutment());
            positions.SetObserver(Observer());
            graphics::Point p{Mm(11.0), at};
            const int g = positions.PrintSuperstructurePositionTable(surface, p, direction);
            if (g < 0) return g;
            at += g + pitch;
        } else if (!detailed) {
            // Stands in for the space that the figure or the position table would have left above
            // the reaction tables.
            at += pitch;
        }
    }
    LoadCaseTables tables(Abutment());
    tables.SetObserver(Observer());
    graphics::Point table{Mm(11.0), at};
    const int t = tables.PrintSuperstructureReactionTables(surface, table, direction, firstCase, lastCase);
    // at has moved past the gap and everything printed above the tables, so at - y is their sum.
    // With a later first case it is 0 and the height is that of the tables.
    return t < 0 ? t : t + (at - y);
}

int InputDataSections::FitSuperstructureReactionRows(int direction, int& firstCase, int& lastCase, int& y,
                                                     int inputChapter, bool paginate, bool first) {
    const int count = Model().GetCalcCases().GetCalcCaseCount(direction);
    // inputChapter is handed on because it changes the height, through the input method row and
    // the detail setting. A range measured for one chapter would not fit the other.
    return report::WalkListRuns(count, firstCase, lastCase, y, paginate, first, report::kAnyRun,
                                [this](int at) { return Page().GetRoomBelow(at); },
                                [&](int a, int b, bool onTop) {
                                    return PrintSuperstructureReactionSection(nullptr, 0, 0, 0, direction, a, b,
                                                                              inputChapter, onTop ? 1 : 0);
                                });
}

}  // namespace abutment
