/*
 * Prints the general part of the earth pressure behind the step: the figure of the step, then for
 * the active and the passive side the formula figures, the legend of their symbols and the table
 * of soil values. Which items appear depends on the load cases present, and which formulas and
 * soil rows on the code edition and the switches of the earth pressure record. One call prints one
 * item and returns its height, 0 when the item is absent; with a null surface it only measures.
 * The figure of the step also serves the section of the single cases.
 */
#include "pier/report/chapters/forces/step_earth_general_section.h"

#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/tables/earth_pressure_legend.h"
#include "common/report/text/report_text.h"
#include "pier/calc/earth/step_earth_cases.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/figures/loads/step_earth_figure.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <vector>

namespace pier {

namespace step_earth_general_detail {

constexpr int kNewest = 4;  // 平成１４年３月
constexpr double kStepFigureWidthMm = 120.0;
constexpr double kStepFigureHeightMm = 50.0;
constexpr double kFormulaWidthMm = 100.0;
constexpr double kAfterFigureMm = 3.0;

// The record's switches of the newest edition.
bool PeakStrength(const CEarthPressInfo& r) { return r.m_nLevel2ActiveMethod == 1; }
bool PeakVariant(const CEarthPressInfo& r) { return r.m_nLevel2ResultHandling == 1; }
bool PassiveMethod(const CEarthPressInfo& r) { return r.m_nLevel2PassiveMethod == 1; }

// Put directly before "土圧" in the sentence above a formula figure.
const char* SideWord(int side) { return side == 0 ? "主働" : "受働"; }

// A row of a soil table: symbol, description, value ("" none), unit kind (0 none).
struct SoilRow {
    std::string symbol;
    std::string description;
    std::string value;
    int unit = 0;
};

}  // namespace step_earth_general_detail

using namespace step_earth_general_detail;

// Asks for cases of the side and state with either setting of buoyancy, as nothing in this section
// depends on it.
bool StepEarthGeneralSection::HasCases(int side, int state, int member) const {
    return calc::HasStepEarthPressCases(Model(), side, state, -1, member, 1) != 0;
}

// Picks the formula picture, its height and the words before its sentence. An empty file name
// means that nothing prints for this side and state.
StepEarthGeneralSection::FormulaFigure StepEarthGeneralSection::ChooseFormulaFigure(const CEarthPressInfo& record,
                                                                                    int side, int state, int member,
                                                                                    int /*level1*/) const {
    FormulaFigure figure;
    const bool newest = g_CodeEdition == kNewest;
    // Older editions have one formula for both states. So has the passive side of the newest
    // edition unless the record switches its own seismic method on.
    const bool shared = !newest || (side == 1 && !PassiveMethod(record));
    if (shared) {
        // One figure for both states, printed with the first state that has cases.
        if (state == 1 && HasCases(side, 0, member)) return figure;
        figure.file = side == 0 ? "ExpEpActive.wmf" : "ExpEpPassive.wmf";
        figure.heightMm = 25.0;
        return figure;
    }
    const std::string base = side == 0 ? "ExpEpActive" : "ExpEpPassive";
    // Separate figures have to say which state they belong to, as in "常時の主働土圧は…"; the shared
    // figure leaves the prefix empty.
    figure.prefix = std::string(GetLoadStateName(state, 1)) + "の";
    // The number in the file name follows the state and the record: 2 for the ordinary state, 3 to
    // 5 for the seismic one. Active, seismic, with both peak switches at 1 gives ExpEpActive4.wmf
    // at 12 mm.
    if (state == 0) {
        figure.file = base + "2.wmf";
        figure.heightMm = 25.0;
    } else if (!PeakStrength(record)) {
        figure.file = base + "3.wmf";
        figure.heightMm = 12.0;
    } else if (PeakVariant(record)) {
        figure.file = base + "4.wmf";
        figure.heightMm = 12.0;
    } else {
        figure.file = base + "5.wmf";
        figure.heightMm = 18.0;
    }
    return figure;
}

// Prints a sentence and the formula picture below it. The height is one line, the picture's own
// height and 3 mm, so a 25 mm picture takes a line and 28 mm.
int StepEarthGeneralSection::PrintEarthPressureFormulaFigure(graphics::DrawingSurface* surface, graphics::Point position,
                                                            const CEarthPressInfo& record, int side, int state,
                                                            int member, int level1) {
    const FormulaFigure figure = ChooseFormulaFigure(record, side, state, member, level1);
    if (figure.file.empty()) return 0;
    const int box = Mm(figure.heightMm);
    const int height = Pitch() + box + Mm(kAfterFigureMm);
    if (!surface) return height;
    TextLine(surface, position.x, position.y, figure.prefix + SideWord(side) + "土圧は次式によって求める。");
    const int top = position.y + Pitch();
    Page().PlaceFigureFile(surface, {position.x, top, position.x + Mm(kFormulaWidthMm), top + box}, figure.file);
    return height;
}

// Prints "ここで、" and below it the six rows that explain the symbols of the formulas. The text comes
// from the shared legend filler; this method settles the column widths.
int StepEarthGeneralSection::PrintEarthPressureLegend(graphics::DrawingSurface* surface, graphics::Point position,
                                                      const CEarthPressInfo& record, int side) {
    const int pitch = Pitch();
    auto table = NewTable(6, 7, pitch, false);
    const int height = pitch + TableHeight(*table);
    if (!surface) return height;
    TextLine(surface, position.x, position.y, "ここで、");

    report::FillEarthPressureLegend(*table, report::EarthPressureCoefficientLegendRows(side), record,
                                    IsSi() ? "%10.1f" : "%10.2f",
                                    [](int unit) { return TableWriter::UnitText(unit); },
                                    {cell::kDefault, cell::kLeftMiddle | cell::kMergeRight});

    const int mm2 = Mm(2.0);
    table->SetColumnWidth(0, ColumnTextWidth(*surface, *table, 0) + mm2);
    table->SetColumnWidth(1, TextWidth(*surface, ":") + mm2);
    // Six blanks are the least width, so short numbers do not make the columns collapse. Both
    // number columns get the same width, as do both unit columns below.
    const int numbers = std::max({6 * Blank(), TextWidth(*surface, table->Cell(3, 3).m_strText),
                                  TextWidth(*surface, table->Cell(3, 5).m_strText)}) + mm2;
    const int units = std::max(ColumnTextWidth(*surface, *table, 4), ColumnTextWidth(*surface, *table, 6)) + mm2;
    table->SetColumnWidth(3, numbers);
    table->SetColumnWidth(5, numbers);
    table->SetColumnWidth(4, units);
    table->SetColumnWidth(6, units);
    // Columns 3 and 4 hold "一般" and "水中"; columns 2 to 4 the longer descriptions.
    const int heads = Widest(*surface, *table, {"一般", "水中"}) + mm2;
    // A number and its unit together must be as wide as the heading above them. Only the unit
    // column grows: 20 + 10 against a heading of 36 makes the unit column 16.
    if (numbers + units < heads) {
        table->SetColumnWidth(4, heads - numbers);
        table->SetColumnWidth(6, heads - numbers);
    }
    int description = TextWidth(*surface, "土の単位重量") + mm2;
    int longest = 0;
    for (int row : {0, 1, 4, 5}) longest = std::max(longest, TextWidth(*surface, *table, table->Cell(row, 2).m_strText));
    // The longer descriptions run on over columns 3 and 4, so column 2 needs only what those do
    // not cover: a text of 100 with a margin of 6 and 36 in the two columns leaves 70. This is why
    // columns 3 and 4 are set first.
    description = std::max(description, longest + mm2 - table->GetColumnWidth(3) - table->GetColumnWidth(4));
    table->SetColumnWidth(2, description);
    DrawTable(*surface, *table, position.x, position.y + pitch);
    return height;
}

// Lists the soil values that the printed formulas use. The flags first settle which formulas
// apply, then each row is added only if one of them needs it, so the height changes with the
// edition, the record and the cases.
int StepEarthGeneralSection::PrintEarthPressureSoilTable(graphics::DrawingSurface* surface, graphics::Point position,
                                                         const CEarthPressInfo& record, int side, int member,
                                                         int level1) {
    const bool newest = g_CodeEdition == kNewest;
    const bool ordinary = HasCases(side, 0, member);
    const bool seismic = HasCases(side, 1, member);
    const bool peak = PeakStrength(record);
    const bool onSide = side == 0 || PassiveMethod(record);  // the newest edition's seismic forms apply
    const bool plainPassiveSeismic = side == 1 && seismic && !PassiveMethod(record);
    // φ goes with the older editions, the ordinary state and the passive side without a seismic
    // method of its own. The newest edition's seismic forms do without it.
    const bool phi = !newest || ordinary || plainPassiveSeismic;

    const char* angle = "%10.2f";
    std::vector<SoilRow> rows;
    if (phi) rows.push_back({"φ", "裏込め土のせん断抵抗角", Number(angle, record.m_dPhi), 41});
    // Cohesion is in every table, so the table is never empty. An older edition always gives seven
    // rows. The newest, on the active side with seismic cases alone and both peak switches on,
    // gives eight: C, α, θ, kh and the four peak and residual rows.
    rows.push_back({"Ｃ", "裏込め土の粘着力", Number(IsSi() ? "%10.1f" : "%10.2f", record.m_dC), 30});
    if (phi || (newest && seismic && peak && onSide)) {
        rows.push_back({"α", "地表面と水平面のなす角", Number(angle, record.m_dAlpha), 41});
        rows.push_back({"θ", "壁背面と鉛直面とのなす角", Number(angle, record.m_dTheta), 41});
    }
    // δ, θo and kh are explained here without a value; the values stand in the conditions of each
    // case, where state and side are known.
    if (!newest || ordinary) rows.push_back({"δ", "壁背面と土との間の壁面摩擦角", "", 41});
    if (!newest || plainPassiveSeismic) rows.push_back({"@RD[θ][o]", "@RD[θ][o]=@RU[tan][-1]@RD[ｋ][h]", "", 41});
    if (!newest || seismic) rows.push_back({"@RD[ｋ][h]", "設計水平震度", "", 0});
    // The coefficients a0 and a1 belong to the seismic forms other than the one with both peak
    // switches on.
    if (newest && seismic && onSide && (!peak || !PeakVariant(record))) {
        rows.push_back({"@RD[a][0]", "地震時主働土圧係数を求めるための係数", Number(angle, record.m_dA0), 0});
        rows.push_back({"@RD[a][1]", "地震時主働土圧係数を求めるための係数", Number(angle, record.m_dA1), 0});
    }
    if (newest && seismic && peak && onSide) {
        // The friction angles are worked out on a copy, so the model's record stays as it is
        // whatever the calculation writes to its object.
        CEarthPressInfo copy(record);
        const double deltaPeak = copy.CalcWallFriction(side, 1, copy.m_dPhiPeak, 1, 0, level1);
        const double deltaRes = copy.CalcWallFriction(side, 1, copy.m_dPhiRes, 0, 0, level1);
        rows.push_back({"@RD[φ][peak]", "せん断抵抗角のピーク強度", Number(angle, record.m_dPhiPeak), 41});
        rows.push_back({"@RD[φ][res]", "せん断抵抗角の残留強度", Number(angle, record.m_dPhiRes), 41});
        rows.push_back({"@RD[δ][peak]", "@RD[φ][peak]に対する壁背面と土との間の壁面摩擦角", Number(angle, deltaPeak), 41});
        rows.push_back({"@RD[δ][res]", "@RD[φ][res]に対する壁背面と土との間の壁面摩擦角", Number(angle, deltaRes), 41});
    }

    auto table = NewTable(static_cast<int>(rows.size()), 7, Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface) return height;
    // The description may run on over the two empty cells to its right, as in the legend.
    const int runOn = cell::kLeftMiddle | cell::kMergeRight;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const SoilRow& row = rows[static_cast<std::size_t>(r)];
        table->SetCell(r, 0, row.symbol, cell::kLeftMiddle);
        table->SetCell(r, 1, ":", cell::kDefault);
        table->SetCell(r, 2, row.description, runOn);
        table->SetCell(r, 3, "", runOn);
        table->SetCell(r, 4, "", runOn);
        table->SetCell(r, 5, row.value, cell::kRightMiddle);
        table->SetCell(r, 6, row.unit != 0 ? UnitText(row.unit) : "", cell::kLeftMiddle);
    }
    const int mm2 = Mm(2.0);
    table->SetColumnWidth(0, ColumnTextWidth(*surface, *table, 0) + mm2);
    table->SetColumnWidth(1, TextWidth(*surface, ":") + mm2);
    // Six blanks are the least width here too, and columns 3 and 5 match, as do 4 and 6, which
    // gives the table the column pattern of the legend above it.
    const int values = std::max(6 * Blank(), ColumnTextWidth(*surface, *table, 5)) + mm2;
    table->SetColumnWidth(3, values);
    table->SetColumnWidth(5, values);
    const int units = ColumnTextWidth(*surface, *table, 6) + mm2;
    table->SetColumnWidth(4, units);
    table->SetColumnWidth(6, units);
    const int longest = ColumnTextWidth(*surface, *table, 2);
    // Column 2 takes what columns 3 and 4 do not cover of the longest description, and at least
    // the margin: 100 + 6 - 24 - 12 = 70.
    table->SetColumnWidth(2, std::max(mm2, longest + mm2 - values - units));
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// Takes 50 mm for the figure and 3 mm below it, whatever the structure looks like. The caller
// moves its own position by the returned height.
int StepEarthGeneralSection::PrintStepFigure(graphics::DrawingSurface* surface, graphics::Point position, int member) {
    const int height = Mm(kStepFigureHeightMm) + Mm(kAfterFigureMm);
    if (!surface) return height;
    graphics::Rect area{position.x, position.y, position.x + Mm(kStepFigureWidthMm), position.y + Mm(kStepFigureHeightMm)};
    Page().ToPageRect(area);
    // The size is taken after the conversion, so that it is in the same units as the area handed
    // to the figure.
    const graphics::Size size{area.right - area.left, area.bottom - area.top};
    const graphics::SurfaceStateKeeper keep(*surface);
    surface->SetPen({{0, 0, 0}, 1});
    // A structure that does not fit the box shows the figure's failure text; the page goes on.
    figures::DrawStepEarthPressureFigure(Model(), *surface,
                                         member == calc::StepPressureMember::Column ? figures::kStepFigureColumn : member,
                                         1, area, size, 1);
    return height;
}

// Works in three stages: decide whether the item is present, add the lines above it, then print
// it. Item 0 always prints; items 1 to 4 are the active side, 5 to 8 the passive one in the same
// order.
int StepEarthGeneralSection::PrintStepEarthPressureGeneral(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                           int section, int subsection, int item, int member,
                                                           int firstOnPage) {
    if (item < 0 || item >= kItemCount) return 0;
    CTarvoPCalc& model = Model();
    const int level1 = 1;
    const CEarthPressInfo& record = *calc::GetStepEarthPressInfo(model, member, level1);
    const bool activeCases = HasCases(0, 0, member) || HasCases(0, 1, member);
    const bool passiveCases = HasCases(1, 0, member) || HasCases(1, 1, member);
    // Presence of the item.
    switch (item) {
    case 1: if (!HasCases(0, 0, member)) return 0; break;
    case 2: if (!HasCases(0, 1, member)) return 0; break;
    case 3:
    case 4: if (!activeCases) return 0; break;
    case 5: if (!HasCases(1, 0, member)) return 0; break;
    case 6: if (!HasCases(1, 1, member)) return 0; break;
    case 7:
    case 8: if (!passiveCases) return 0; break;
    default: break;
    }
    // The ordinary items always find a figure. A seismic one comes back empty when item 1 or 5 has
    // already shown the shared figure.
    if ((item == 2 || item == 6) && ChooseFormulaFigure(record, item == 2 ? 0 : 1, 1, member, level1).file.empty())
        return 0;

    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    if (firstOnPage == 0) {
        // Items 4 and 8 follow their legend without a gap, so that legend and soil table read as
        // one list.
        if (item != 4 && item != 8) at.y += pitch;
        // The passive part stands one line further off.
        if (item == 5 || (item == 6 && !HasCases(1, 0, member))) at.y += pitch;
    }
    int height = 0;
    switch (item) {
    case 0: {
        // The column's part is numbered one level deeper than the footing's, under the same title.
        if (member == calc::StepPressureMember::Column)
            at.y += Page().PrintSubsectionTitle(surface, at.y, chapterNumber, section, subsection, kTitle);
        else
            at.y += Page().PrintSectionTitle(surface, at.y, chapterNumber, section, kTitle);
        at.y += pitch;
        height = PrintStepFigure(surface, at, member);
        break;
    }
    case 1:
    case 2:
    case 5:
    case 6:
        // Items 1 and 2 are the active side, 5 and 6 the passive one; odd items are the ordinary
        // state, even ones the seismic. Item 6 thus asks for side 1, state 1.
        height = PrintEarthPressureFormulaFigure(surface, at, record, item < 5 ? 0 : 1, item % 2 == 1 ? 0 : 1, member,
                                                 level1);
        break;
    case 3:
    case 7: height = PrintEarthPressureLegend(surface, at, record, item == 3 ? 0 : 1); break;
    default: height = PrintEarthPressureSoilTable(surface, at, record, item == 4 ? 0 : 1, member, level1); break;
    }
    // An item without content returns its 0 or error as it is; adding the blank lines would make
    // it look present.
    if (height <= 0) return height;
    return at.y - y + height;
}

}  // namespace pier
