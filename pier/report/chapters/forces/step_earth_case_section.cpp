/*
 * Prints the earth pressure behind the step case by case, one item per call, either computed from
 * coefficients or entered directly. Each item works out its pressure case afresh, so items hand
 * nothing on to each other and depend on no order of calls. Printed factors come from the case's
 * parameters and profile, printed results from its forces. The table printers fix their height
 * before they look at the surface, so a null surface measures and a real one draws. Rows are built
 * as text cells, put into a table, sized by their contents and then drawn. The entered pressures
 * borrow the step figure from the general section.
 */
#include "pier/report/chapters/forces/step_earth_case_section.h"

#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/earth_press_names.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/figures/loads/earth_intensity_figure.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>

namespace pier {

namespace step_earth_case_detail {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kDiagramWidthMm = 110.0;
constexpr double kDiagramHeightMm = 35.0;
constexpr double kAroundFigureMm = 3.0;
// Stands between two printed factors as the multiplication sign.
constexpr const char* kCross = "@MM[][*]";

bool IsColumn(int member) { return member == calc::StepPressureMember::Column; }

// Turns a level into a height above the member's own base by subtraction: 0 for the footing, whose
// underside is the origin of the levels, and the base level of the column otherwise.
double ColumnBase(const CTarvoPCalc& model, int member) {
    return IsColumn(member) ? model.GetStructPier().m_dColumnBaseLevel : 0.0;
}

// Reads the water level record of the load state afresh on each call; the level counts from the
// footing's underside.
double WaterLevel(const CTarvoPCalc& model, int state) {
    CWaterLevelInfo water;
    model.GetWaterLevel(water, state);
    return water.m_dHw;
}

// Side 0, state 0 and buoyancy 0 give "■主働土圧  常時 (浮力無視)". Both kinds of pressure, computed and
// entered, open with this caption.
std::string CombinationCaption(int side, int state, int buoyancy) {
    return report::FormatText("■%s  %s (浮力%s)", GetEarthPressKindName(side), GetLoadStateName(state, 1),
                              GetConsiderName(buoyancy, 0));
}

}  // namespace step_earth_case_detail

using namespace step_earth_case_detail;

StepEarthCaseSection::StepEarthCaseSection(PierReportContext& context) : ForceTableWriter(context), general_(context) {}

// general_ is a writer of its own, so the observer has to be handed on; setting it on the base
// alone would not reach it.
void StepEarthCaseSection::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    general_.SetObserver(observer);
}

// One decimal more outside SI. The width of 10 is the same in both, so right-aligned values keep
// their columns.
std::string StepEarthCaseSection::PressureText(double value) { return Number(IsSi() ? "%10.2f" : "%10.3f", value); }

std::string StepEarthCaseSection::AngleText(double value) { return Number("%10.2f", value); }

// The result is a format, not a finished label: the %s takes the layer's number, or "" when there
// is one layer, which gives "@RD[P][a]" or "@RD[P][a1]".
const char* StepEarthCaseSection::Resultant(const calc::StepPressureCase& pressure) {
    return pressure.parameters.passive != 0 ? "@RD[P][p%s]" : "@RD[P][a%s]";
}

// Fills out with the case that all coefficient items print. A false result must stop the item, as
// out then holds nothing to print; PrintStepEarthPressureCase turns it into -1.
bool StepEarthCaseSection::Compute(int side, int state, int buoyancy, int member, int coefficient,
                                   calc::StepPressureCase& out) const {
    CTarvoPCalc& model = Model();
    // The water level of a case with buoyancy, above the footing's underside (the column's base).
    double water = -1.0;
    // -1.0 stays in place when buoyancy is ignored, and also when it is considered but the state's
    // level is not above 0.
    if (buoyancy != 0) {
        const double hw = WaterLevel(model, state);
        // With Hw = 2.5 and a column base at 1.5 the column gets 1.0, the footing 2.5.
        if (hw > 0.0) water = hw - ColumnBase(model, member);
    }
    return calc::ComputeStepEarthPressureProfile(model, side, state, buoyancy, member, coefficient, 1, water, out);
}

StepEarthCaseSection::LineResults StepEarthCaseSection::ResultsOf(const calc::StepPressureCase& pressure) {
    // The forces of the case as the stability takes them, sign and all: a passive block's Pv is
    // upward (its δ is negative), in its line, its sum and the case's forces.
    const CForceList& f = pressure.forces;
    // The order is that of the LineResults fields pv, mpv, ph, mph: Mx belongs to the vertical
    // force and My to the horizontal one. Aggregate initialisation goes by position, so a
    // reordered struct would swap values silently.
    return {f.m_dV, f.m_dMx, f.m_dH, f.m_dMy};
}

StepEarthCaseSection::LineResults StepEarthCaseSection::LineResultsOf(const calc::StepPressureCase& pressure) {
    // One block per case: its lines end on the case's forces, which are P·sin δ·L and so on with
    // the δ the lines print.
    return ResultsOf(pressure);
}

// Prints rows of description, symbol, "=", value and unit. Shared by the conditions of the
// computed cases and the opening table of the entered ones.
int StepEarthCaseSection::PrintConditionRows(graphics::DrawingSurface* surface, graphics::Point position,
                                             const std::vector<ConditionRow>& rows) {
    // The height follows from the number of rows alone. The column widths need a surface to
    // measure text, so they are left until after the check for null.
    auto table = NewTable(static_cast<int>(rows.size()), 5, Row12(), false);
    const int height = TableHeight(*table);
    if (!surface) return height;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ConditionRow& row = rows[static_cast<std::size_t>(r)];
        table->SetCell(r, 0, row.description, cell::kLeftMiddle);
        table->SetCell(r, 1, row.symbol, cell::kLeftMiddle);
        table->SetCell(r, 2, "=", cell::kDefault);
        table->SetCell(r, 3, row.value, cell::kRightMiddle);
        table->SetCell(r, 4, row.unit != 0 ? UnitText(row.unit) : "", cell::kLeftMiddle);
    }
    // Fitting goes by the text in the cells, so it has to follow the loop that fills them.
    for (int c = 0; c < 5; ++c) FitColumn(*surface, *table, c);
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// Lists what the case was computed with: seven rows with buoyancy, six without, as the water level
// row drops out. The height of item 0 therefore differs between the two.
int StepEarthCaseSection::PrintConditions(graphics::DrawingSurface* surface, graphics::Point position,
                                          const calc::StepPressureCase& pressure, int state, int buoyancy, int member) {
    const calc::StepPressureParameters& p = pressure.parameters;
    const CEarthPressInfo& record = *calc::GetStepEarthPressInfo(Model(), member, 1);
    // The ordinary state has no seismic coefficient, whatever the record holds, so kh and θo both
    // print as 0 there.
    const double kh = state != 0 ? record.m_dKh[0] : 0.0;
    std::vector<ConditionRow> rows;
    if (buoyancy != 0)
        rows.push_back({IsColumn(member) ? "柱基部からの水位" : "底版下端からの水位", "@RD[Ｈ][w]",
                        LengthText(WaterLevel(Model(), state) - ColumnBase(Model(), member)), 12});
    // Width, surcharge, δ and K are taken from the computed case rather than from the record, so
    // they are the values behind the forces printed further on.
    rows.push_back({"奥行き方向作用幅", "Ｌ", LengthText(p.width), 12});
    rows.push_back({"地表面載荷荷重", "ｑ", PressureText(p.q), 30});
    rows.push_back({"壁背面との間の壁面摩擦角", "δ", AngleText(p.delta), 41});
    rows.push_back({"水平震度", "@RD[ｋ][h]", AngleText(kh), 0});
    // θo is the arctangent of kh in degrees: kh = 0.20 gives 11.31.
    rows.push_back({"", "@RD[θ][o]", AngleText(std::atan(kh) * kDegreesPerRadian), 41});
    // The passive block prints the passive coefficient: labelled Ka it would read as the active one.
    rows.push_back({"土圧係数", p.passive != 0 ? "@RD[Ｋ][p]" : "@RD[Ｋ][a]", Number("%10.3f", p.k), 0});
    return PrintConditionRows(surface, position, rows);
}

// The height is fixed at 35 mm plus 3 mm on either side for every case, so items 1 and 5 need the
// same room whatever the pressure looks like.
int StepEarthCaseSection::PrintDiagram(graphics::DrawingSurface* surface, graphics::Point position,
                                       const calc::StepPressureCase& pressure) {
    const int around = Mm(kAroundFigureMm);
    const int height = around + Mm(kDiagramHeightMm) + around;
    if (!surface) return height;
    const calc::StepPressureProfile& f = pressure.profile;
    figures::EarthIntensityProfile diagram;
    // The figure takes four intensities and three layer heights. Unused layers get height 0 and
    // repeat the last intensity, so they add nothing to the outline: p = {0, 30} over h = 4
    // becomes p = {0, 30, 30, 30}, h = {4, 0, 0}.
    if (f.layers == 1) {
        diagram.p = {f.p[0], f.p[1], f.p[1], f.p[1]};
        diagram.h = {f.h[0], 0.0, 0.0};
    } else {
        diagram.p = {f.p[0], f.p[1], f.p[2], f.p[2]};
        diagram.h = {f.h[0], f.h[1], 0.0};
    }
    const calc::StepPressureParameters& p = pressure.parameters;
    // The figure wants the water's height above the lower end of the pressure. With water at 2.5
    // and the lower end at 1.0 it gets 1.5; water at or below the lower end, or the -1.0 of a case
    // without water above a lower end at 0, gives 0.
    diagram.water = p.water > p.lower ? p.water - p.lower : 0.0;
    graphics::Rect box{position.x, position.y + around, position.x + Mm(kDiagramWidthMm),
                       position.y + around + Mm(kDiagramHeightMm)};
    Page().ToPageRect(box);
    const graphics::SurfaceStateKeeper keep(*surface);
    surface->SetPen({{0, 0, 0}, 1});
    // The passive side's intensities are pp, as its legend names them.
    figures::DrawEarthPressureFigure(*surface, box, IsSi() ? 1 : 0, diagram, p.passive != 0 ? figures::kIntensityPassive : 0);
    return height;
}

// Prints one row per layer. The factors are written out as text and the result is taken from the
// profile, not multiplied here; item 2 and item 6 print the same numbers under different labels.
int StepEarthCaseSection::PrintEarthPressureResultants(graphics::DrawingSurface* surface, graphics::Point position,
                                                       const calc::StepPressureCase& pressure, const char* symbol,
                                                       bool prime) {
    const calc::StepPressureProfile& f = pressure.profile;
    auto table = NewTable(f.layers, 6, Pitch(), false);
    const int height = TableHeight(*table);
    // Without layers there is nothing to draw and no entry of the profile may be read.
    if (!surface || f.layers == 0) return height;
    for (int i = 0; i < f.layers; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const std::string number = f.layers == 1 ? "" : std::to_string(i + 1);
        std::string label = report::FormatText(symbol, number.c_str());
        if (prime) label += "'";
        // Neighbouring layers share the intensity at their boundary, so n layers use n + 1 entries
        // of p.
        const double top = f.p[k], bottom = f.p[k + 1];
        // A top intensity of exactly 0 gives the triangle's form: 0 and 30 over 4 m print as 30 ×
        // 4 / 2 = 60. With 10 at the top it is (10 + 30) × 4 / 2 = 80. A tiny top value that
        // merely rounds to 0 still prints the bracketed sum.
        const std::string numbers =
            (top == 0.0 ? PressureText(bottom) : "(" + PressureText(top) + " + " + PressureText(bottom) + ")") +
            kCross + LengthText(f.h[k]) + " / 2";
        table->SetCell(i, 0, label, cell::kLeftMiddle);
        table->SetCell(i, 1, "=", cell::kDefault);
        table->SetCell(i, 2, numbers, cell::kLeftMiddle);
        table->SetCell(i, 3, "=", cell::kDefault);
        table->SetCell(i, 4, PressureText(f.resultant[k]), cell::kRightMiddle);
        table->SetCell(i, 5, UnitText(29), cell::kLeftMiddle);
    }
    // The labels' column as wide as the widest label of the items, so that their rows line up.
    table->SetColumnWidth(0, TextWidth(*surface, *table, "@RD[P][v2]") + Mm(2.0));
    for (int c = 1; c < 6; ++c) FitColumn(*surface, *table, c);
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// Builds the formula row and the row or rows of numbers for item 3, 4, 7 or 8. The result is
// looked up in the case's forces; the factors beside it are text only. Every line takes two rows,
// except Mph over two layers, which takes three.
std::vector<ForceTableWriter::FormulaRow> StepEarthCaseSection::ForceLineRows(const calc::StepPressureCase& pressure,
                                                                               int item) const {
    const calc::StepPressureParameters& p = pressure.parameters;
    const calc::StepPressureProfile& f = pressure.profile;
    const LineResults results = LineResultsOf(pressure);
    const bool vertical = item == 3 || item == 4;
    const bool moment = item == 4 || item == 8;
    // Only the text of the factor, with δ in degrees; no sine or cosine is evaluated here.
    const std::string trig = report::FormatText(vertical ? "sin(%s)" : "cos(%s)", Number("%8.2f", p.delta).c_str());
    const std::string length = LengthText(p.width);
    static constexpr const char* kSymbols[] = {"@RD[P][v]", "@RD[M][pv]", "@RD[P][h]", "@RD[M][ph]"};
    // Items 3, 4, 7 and 8 become 0 Pv, 1 Mpv, 2 Ph and 3 Mph. Item 8 is neither vertical nor a
    // force, hence 2 + 1 = 3. The index picks the symbol, the result and the formula, so these
    // tables must keep one order.
    const int index = (vertical ? 0 : 2) + (moment ? 1 : 0);
    const double result = index == 0 ? results.pv : index == 1 ? results.mpv : index == 2 ? results.ph : results.mph;
    const FormulaCell left{"", cell::kLeftMiddle};
    const auto text = [](std::string s) { return FormulaCell{std::move(s), cell::kLeftMiddle}; };
    const auto value = [](std::string s) { return FormulaCell{std::move(s), cell::kRightMiddle}; };
    const FormulaCell cross{kCross};
    const FormulaCell equals{"="};
    // The close of each row of numbers: equals sign, result, and the unit of a moment or of a
    // force.
    const std::vector<FormulaCell> ending{equals, value(ForceText(result)), text(UnitText(moment ? 37 : 17))};

    std::vector<FormulaRow> rows;
    if (index == 1) {
        // The moment of the vertical force: Pv of the line above times X, as the forces take it
        // (Mx = V·X with V as rounded), so that its numbers give its result.
        rows.push_back({text(kSymbols[index]), equals, text("@RD[P][v]･X")});
        FormulaRow numbers{left, equals, value(ForceText(results.pv)), cross, value(LengthText(p.lever))};
        numbers.insert(numbers.end(), ending.begin(), ending.end());
        rows.push_back(numbers);
        return rows;
    }
    // The resultants are Pa on the active side, Pp on the passive side (as the legend names them).
    const std::string r = p.passive != 0 ? "p" : "a";
    // The second formula is empty because index 1 has already returned above; the gap keeps the
    // others at their index.
    if (f.layers <= 1) {
        const std::string formulas[] = {"@RD[P][" + r + "]･sin(θ+δ)･L", "", "@RD[P][" + r + "]･cos(θ+δ)･L",
                                        "@RD[P][" + r + "]･Y･cos(θ+δ)･L"};
        rows.push_back({text(kSymbols[index]), equals, text(formulas[index])});
        FormulaRow numbers{left, equals, value(PressureText(f.resultant[0]))};
        // The lever goes in directly after P, as in the formula: P = 60, y = 1.5, δ = 0 and L = 5
        // print 60 × 1.5 × cos(0) × 5 = 450. Pv and Ph leave it out.
        if (moment) {
            numbers.push_back(cross);
            numbers.push_back(value(LengthText(f.level[0])));
        }
        for (const FormulaCell& cell : {cross, text(trig), cross, value(length)}) numbers.push_back(cell);
        numbers.insert(numbers.end(), ending.begin(), ending.end());
        rows.push_back(numbers);
        return rows;
    }
    const std::string p1Symbol = "@RD[P][" + r + "1]", p2Symbol = "@RD[P][" + r + "2]";
    const std::string formulas2[] = {"(" + p1Symbol + "+" + p2Symbol + ")･sin(θ+δ)･L", "",
                                     "(" + p1Symbol + "+" + p2Symbol + ")･cos(θ+δ)･L",
                                     "(" + p1Symbol + "･@RD[y][1]+" + p2Symbol + "･@RD[y][2])･cos(θ+δ)･L"};
    rows.push_back({text(kSymbols[index]), equals, text(formulas2[index])});
    const std::string p1 = PressureText(f.resultant[0]), p2 = PressureText(f.resultant[1]);
    // Two layers share δ and L, so their resultants are summed in brackets first. For Mph each
    // resultant carries its own lever inside the brackets, since the layers act at different
    // heights.
    FormulaRow sum{left, equals, {"("}, value(p1)};
    if (index == 3) {
        sum.push_back(cross);
        sum.push_back(value(LengthText(f.level[0])));
    }
    sum.push_back({"+"});
    sum.push_back(value(p2));
    if (index == 3) {
        sum.push_back(cross);
        sum.push_back(value(LengthText(f.level[1])));
    }
    sum.push_back({")"});
    FormulaRow tail{cross, text(trig), cross, value(length)};
    tail.insert(tail.end(), ending.begin(), ending.end());
    if (moment) {
        // Mph takes two rows of numbers: the sum with its lever factors, then the rest.
        rows.push_back(sum);
        // Two blank cells take the places of the symbol and the "=", so the remaining factors
        // begin in the column of the numbers.
        FormulaRow second{left, {""}};
        second.insert(second.end(), tail.begin(), tail.end());
        rows.push_back(second);
    } else {
        sum.insert(sum.end(), tail.begin(), tail.end());
        rows.push_back(sum);
    }
    return rows;
}

int StepEarthCaseSection::PrintEarthPressureForceLine(graphics::DrawingSurface* surface, graphics::Point position,
                                                      const calc::StepPressureCase& pressure, int item) {
    // The rows are built even for a null surface, because their number, two or three, decides the
    // height.
    return DrawFormulaRows(surface, position.x, position.y, ForceLineRows(pressure, item), 2);
}

// Closes the case with the four sums, read from the same forces as the lines above, so a line and
// its sum cannot drift apart.
int StepEarthCaseSection::PrintEarthPressureTotals(graphics::DrawingSurface* surface, graphics::Point position,
                                                   const calc::StepPressureCase& pressure) {
    // Six rows: the title, one left blank, and the four sums from row 2 on.
    auto table = NewTable(6, 4, Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface) return height;
    const LineResults sums = ResultsOf(pressure);
    // The title is longer than the symbols below it; merging it with the empty cells to its right
    // lets it run on without widening the first column.
    table->SetCell(0, 0, "■土圧による作用力の合計", cell::kLeftMiddle | cell::kMergeRight);
    for (int c = 1; c < 4; ++c) table->SetCell(0, c, "", cell::kLeftMiddle | cell::kMergeRight);
    const struct {
        const char* symbol;
        double value;
        int unit;
    } rows[] = {{"Σ@RD[P][v]", sums.pv, 17}, {"Σ@RD[M][pv]", sums.mpv, 37}, {"Σ@RD[P][h]", sums.ph, 17},
                {"Σ@RD[M][ph]", sums.mph, 37}};
    for (int r = 0; r < 4; ++r) {
        table->SetCell(r + 2, 0, rows[r].symbol, cell::kLeftMiddle);
        table->SetCell(r + 2, 1, "=", cell::kDefault);
        table->SetCell(r + 2, 2, ForceText(rows[r].value), cell::kRightMiddle);
        table->SetCell(r + 2, 3, UnitText(rows[r].unit), cell::kLeftMiddle);
    }
    table->SetColumnWidth(0, ColumnTextWidth(*surface, *table, 0, 1) + Mm(2.0));
    for (int c = 1; c < 4; ++c) FitColumn(*surface, *table, c);
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// Returns the item's height including the blank line above it, 0 for an item that does not print
// and -1 when the pressure cannot be computed.
int StepEarthCaseSection::PrintStepEarthPressureCase(graphics::DrawingSurface* surface, int y, int side, int state,
                                                     int buoyancy, int item, int member, int coefficient,
                                                     int firstOnPage) {
    if (item < 0 || item >= kCaseItemCount) return 0;
    calc::StepPressureCase pressure;
    // The case is computed while measuring too, because its kind and its layers decide which items
    // print and how high they are.
    if (!Compute(side, state, buoyancy, member, coefficient, pressure)) return -1;
    // Nothing acts (no coefficient, no height): only the conditions and the sums.
    if (pressure.profile.kind == 0 && item != 0 && item != 9) return 0;

    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    // The blank line is part of the returned height, so an item measures one line less when it
    // opens a page.
    if (firstOnPage == 0) at.y += pitch;
    // Moves down two lines, one for the caption and one left blank, with or without a surface, so
    // that measured and drawn heights agree.
    const auto caption = [&](const std::string& text) {
        MarkupLine(surface, at.x, at.y, text);
        at.y += 2 * pitch;
    };
    int height = 0;
    switch (item) {
    case 0:
        caption(CombinationCaption(side, state, buoyancy));
        height = PrintConditions(surface, at, pressure, state, buoyancy, member);
        break;
    case 1:
    case 5: height = PrintDiagram(surface, at, pressure); break;
    case 2:
    case 6:
        caption(item == 2 ? "・土圧強度の計算" : "・水平土圧強度の計算");
        // The horizontal group repeats the resultants of item 2 as "ph" with a prime; with two
        // layers the labels carry 1 and 2.
        height = PrintEarthPressureResultants(surface, at, pressure, item == 6 ? "@RD[p][h%s]" : Resultant(pressure), item == 6);
        break;
    case 3: caption("・鉛直土圧"); break;
    case 4: caption("・@RD[P][v]によるﾓｰﾒﾝﾄ"); break;
    case 7: caption("・水平土圧"); break;
    case 8: caption("・@RD[P][h]によるﾓｰﾒﾝﾄ"); break;
    default: height = PrintEarthPressureTotals(surface, at, pressure); break;
    }
    // Items 3, 4, 7 and 8 have printed only their caption so far. Their line is drawn here, after
    // the caption has moved at.
    if (item == 3 || item == 4 || item == 7 || item == 8) height = PrintEarthPressureForceLine(surface, at, pressure, item);
    return at.y - y + height;
}

// Builds all four lines even when one is printed, because the column widths are taken over the
// whole set.
std::vector<ForceTableWriter::FormulaRow> StepEarthCaseSection::DirectRows(int state, int buoyancy, int member) const {
    // Side 0 is fixed: pressures are entered for the active side only.
    const calc::StepPressureDirectValues v = calc::ComputeStepEarthPressureDirect(Model(), 0, state, buoyancy, member, 1);
    const bool column = IsColumn(member);
    const auto text = [](std::string s) { return FormulaCell{std::move(s), cell::kLeftMiddle}; };
    const auto value = [](std::string s) { return FormulaCell{std::move(s), cell::kRightMiddle}; };
    // Both forms have ten cells, with blanks where the entered form has no formula or factors, so
    // result and unit stay in the same columns.
    const auto row = [&](const char* symbol, const char* formula, std::string f1, std::string f2, double result,
                         int unit, bool entered) -> FormulaRow {
        // The column's entered forces stand as they are: no formula, no factors.
        if (entered)
            return {text(symbol), {""}, text(""), {""}, value(""), {""}, value(""), {"="}, value(ForceText(result)),
                    text(UnitText(unit))};
        return {text(symbol), {"="}, text(formula), {"="}, value(std::move(f1)), {"@MM[][*]"}, value(std::move(f2)),
                {"="}, value(ForceText(result)), text(UnitText(unit))};
    };
    const CForceList& f = v.forces;
    // The moments take the forces of the case as their first factor, not the entered pressures: pv
    // = 20 and L = 5 give Pv = 100, and X = 0.4 then gives Mpv = 40. Only Pv and Ph can be entered
    // values, so the column's moments keep their formula.
    return {row("@RD[P][v]", "@RD[p][v]･L", PressureText(v.pv), LengthText(v.width), f.m_dV, 17, column),
            row("@RD[M][pv]", "@RD[P][v]･X", ForceText(f.m_dV), LengthText(v.lever), f.m_dMx, 37, false),
            row("@RD[P][h]", "@RD[p][h]･L", PressureText(v.ph), LengthText(v.width), f.m_dH, 17, column),
            row("@RD[M][ph]", "@RD[P][h]･Y", ForceText(f.m_dH), LengthText(v.height), f.m_dMy, 37, false)};
}

// Draws one row as a table of its own, yet sized by all rows. The four lines are separate items
// and may land on different pages, and still their columns line up.
int StepEarthCaseSection::DrawAlignedRow(graphics::DrawingSurface* surface, int x, int y,
                                         const std::vector<FormulaRow>& rows, int row) const {
    const int pitch = Pitch();
    // Returns before rows is touched: the caller passes an empty vector when it only measures.
    if (!surface) return pitch;
    const FormulaRow& cells = rows[static_cast<std::size_t>(row)];
    auto table = NewTable(1, static_cast<int>(cells.size()), pitch, false);
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        int widest = 0;
        // Takes the widest text of the column over all rows; a row too short to have the column is
        // passed over.
        for (const FormulaRow& other : rows)
            if (c < static_cast<int>(other.size()))
                widest = std::max(widest, TextWidth(*surface, *table, other[static_cast<std::size_t>(c)].text));
        table->SetCell(0, c, cells[static_cast<std::size_t>(c)].text, cells[static_cast<std::size_t>(c)].flags);
        table->SetColumnWidth(c, widest + Mm(2.0));
    }
    DrawTable(*surface, *table, x, y);
    return pitch;
}

// Item 0 prints the table of entered values, items 1 to 4 one force line each. Returns the height
// including the blank line above.
int StepEarthCaseSection::PrintStepEarthPressureDirect(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                       int section, int state, int buoyancy, int item, int member,
                                                       int firstOnPage) {
    if (item < 0 || item >= kDirectItemCount) return 0;
    CTarvoPCalc& model = Model();
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    if (firstOnPage == 0) at.y += pitch;
    if (item == 0) {
        // Heading and figure come once, with the first combination that has cases; later
        // combinations start at their caption.
        if (calc::IsFirstVariant(model, 0, state, buoyancy, member) != 0) {
            at.y += Page().PrintSectionTitle(surface, at.y, chapterNumber, section, StepEarthGeneralSection::kTitle) + pitch;
            // The figure is given at by value and returns its height, so the caller has to move
            // down itself.
            at.y += general_.PrintStepFigure(surface, at, member);
        }
        TextLine(surface, at.x, at.y, CombinationCaption(0, state, buoyancy));
        at.y += 2 * pitch;
        const calc::StepPressureDirectValues v = calc::ComputeStepEarthPressureDirect(model, 0, state, buoyancy, member, 1);
        std::vector<ConditionRow> rows;
        // The column's values are whole forces, so its table has no width L. The footing's are per
        // metre of width and need L to become forces.
        if (IsColumn(member)) {
            rows.push_back({"柱に作用する水平土圧", "@RD[P][h]", ForceText(v.ph), 17});
            rows.push_back({"柱に作用する鉛直土圧", "@RD[P][v]", ForceText(v.pv), 17});
            rows.push_back({"柱基部からの作用高", "ｙ", LengthText(v.height), 12});
        } else {
            rows.push_back({"奥行き方向作用幅", "Ｌ", LengthText(v.width), 12});
            rows.push_back({"幅１ｍ当りの水平土圧", "@RD[p][h]", PressureText(v.ph), 29});
            rows.push_back({"幅１ｍ当りの鉛直土圧", "@RD[p][v]", PressureText(v.pv), 29});
            rows.push_back({"ﾌｰﾁﾝｸﾞ下端からの作用高", "ｙ", LengthText(v.height), 12});
        }
        // PrintConditionRows gets at as a copy and cannot move it, so the order in which the two
        // terms are evaluated does not matter.
        return at.y - y + PrintConditionRows(surface, at, rows);
    }
    static constexpr const char* kCaptions[] = {"・土圧による鉛直力", "・@RD[P][v]によるﾓｰﾒﾝﾄ", "・土圧よる水平力",
                                                "・@RD[P][h]によるﾓｰﾒﾝﾄ"};
    // Item 1 takes caption 0, as item 0 has returned above.
    MarkupLine(surface, at.x, at.y, kCaptions[item - 1]);
    at.y += pitch;
    // Measuring needs no rows, since each line is one pitch high; the pressures are then not
    // computed.
    const std::vector<FormulaRow> rows = surface ? DirectRows(state, buoyancy, member) : std::vector<FormulaRow>{};
    // With the caption's line and the blank line above, an item is three pitches high, or two at
    // the top of a page. The line is indented 3 mm from its caption.
    at.y += DrawAlignedRow(surface, Mm(11.0), at.y, rows, item - 1);
    return at.y - y;
}

}  // namespace pier
