/*
 * Prints the earth-pressure part of the report for the abutment back or the step back: the heading
 * items with formulas, legend and data, the worked calculation of one case, and the forces from
 * pressures per metre. The caller asks for one numbered item at a time and gets its height, 0 when
 * the item does not apply; without a surface the same path only measures. Distribute runs the
 * calculation of a case again and turns its diagram into a shape number, pressures, heights,
 * resultants and levers, which PrintEpCalculation hands to the formula printers of the base class.
 * Those runs write into the model's earth-pressure record, so they are wrapped in an
 * EpRecordKeeper. g_CodeEdition and the record's switches decide which pictures and data rows
 * appear.
 */
#include "abutment/report/chapters/forces/earth_pressure_sections.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/figures/loads/earth_intensity_figure.h"
#include "abutment/figures/loads/earth_pressure_diagram.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/earth_press_names.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/design_rounding.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/tables/earth_pressure_legend.h"
#include "common/report/text/report_text.h"
#include "common/report/writer/table_observer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace abutment {

namespace {

// Compared with < and >=, so an edition numbered above this one also takes the newest branches.
constexpr int kNewestEdition = 4;
constexpr double kDegreesPerRadianEp = 57.29577951308227;
constexpr double kFormulaWidthMm = 100.0;
constexpr double kKvKhFigureHeightMm = 12.0;
constexpr double kDiagramWidthMm = 120.0;
constexpr double kDiagramHeightMm = 50.0;
constexpr double kIntensityWidthMm = 110.0;
constexpr double kIntensityHeightMm = 35.0;
constexpr double kGapMm = 3.0;
constexpr int kLeftCell = 0x11;
constexpr int kCentreCell = 0x12;
constexpr int kRightCell = 0x14;
// The left cell's flags plus 0x100, the bit that lets a text run on over the empty cells to its
// right; SizeEpSevenColumns tests the same bit.
constexpr int kRunOnCell = 0x111;
// Sets the least description width of the seven-column tables, so that they keep one width whether
// or not the row with this text is printed.
constexpr const char* kLongestDescription = "@RD[φ][peak]に対する壁背面と土との間の壁面摩擦角";

const char* EpKindWord(int passive) { return passive != 0 ? "受働" : "主働"; }

// The record's switches of the newest edition.
bool SeparateCondition(const CEarthPressInfo& r) { return r.m_nLevel2ActiveMethod == 1; }
// Has a meaning only once SeparateCondition holds: both places that ask for it have dealt with the
// other case before.
bool ResultUnchanged(const CEarthPressInfo& r) { return r.m_nLevel2ResultHandling == 1; }
bool PassiveFromActive(const CEarthPressInfo& r) { return r.m_nLevel2PassiveMethod == 1; }

// Keeps the earth-pressure records as they were: the write-up runs the calculation's face again,
// which stores its unit weights, seismic coefficient slot and coefficients in the record.
class EpRecordKeeper {
public:
    // Takes the copy at construction, so a keeper has to exist before the calculation is called;
    // one created afterwards would preserve the changed record.
    EpRecordKeeper(CTarvoACalc& model, int use, int abutmentBack)
        : record_(calc::GetEarthPressInfo(model, use, abutmentBack, 1)), saved_(record_) {}
    // Restores by assigning through the reference, on an early return as well. The enclosing
    // braces therefore set the moment at which the model is back to its former state.
    ~EpRecordKeeper() { record_ = saved_; }
    // A copy would write the saved record back a second time, at a later moment, over whatever had
    // been stored in between.
    EpRecordKeeper(const EpRecordKeeper&) = delete;
    EpRecordKeeper& operator=(const EpRecordKeeper&) = delete;

private:
    // A reference into the model, declared before saved_ because members are initialised in
    // declaration order and saved_ is copied from it.
    CEarthPressInfo& record_;
    CEarthPressInfo saved_;
};

// A row of a 7-column legend or data table.
struct EpDataRow {
    std::string symbol;
    std::string description;
    std::string value;
    // The number handed to UnitText; 0 leaves the unit cell blank, as for coefficients.
    int unit = 0;
};

}  // namespace

EarthPressureSections::EarthPressureSections(AbutmentReportContext& context)
    : EarthPressureFormulas(context), abutment_(context) {}

// Passes -1 in the place where UsedValues passes a buoyancy of 0 or 1, so the question is put for
// the load state without naming a buoyancy.
bool EarthPressureSections::HasCases(int kind, int state, int use, int footingFlag, int abutmentBack) const {
    return calc::HasEarthPressCases(abutment_.Model(), kind, state, -1, use, footingFlag, abutmentBack);
}

// Gives the text of a value as the cases themselves use it, which can differ from the value in the
// record. The states argument is a bit mask: 1 for state 0, 2 for state 1, 3 for both. The result
// is "-" when no case could be described, one value when the states agree, otherwise both values
// with the names of their states.
std::string EarthPressureSections::UsedValues(int kind, int states, int use, int footingFlag, int abutmentBack,
                                              const char* format,
                                              const std::function<double(const calc::EpCaseDescription&)>& value) {
    CTarvoACalc& model = abutment_.Model();
    // With several blocks on the abutment back the first one speaks for the case; otherwise -1
    // asks for the case without blocks.
    const int block = abutmentBack != 0 && calc::GetEpBlockCount(model, use, footingFlag) > 1 ? 0 : -1;
    std::vector<std::pair<int, std::string>> used;  // (state, value as printed)
    for (int state = 0; state < 2; ++state) {
        // With states = 2, state 0 is skipped (2 & 1 is 0) and state 1 is taken (2 & 2 is not 0).
        if ((states & (1 << state)) == 0) continue;
        for (int buoyancy = 0; buoyancy < 2; ++buoyancy) {
            if (!calc::HasEarthPressCases(model, kind, state, buoyancy, use, footingFlag, abutmentBack)) continue;
            calc::EpCaseDescription description;
            bool described = false;
            {
                const EpRecordKeeper keep(model, use, abutmentBack);
                described = calc::DescribeEarthPressureCase(model, kind, state, buoyancy, use, footingFlag,
                                                            WaterLevel(state, buoyancy, use), abutmentBack, block, 1,
                                                            description);
            }
            // A failed description is no end for the state: the loop goes on to the case with
            // buoyancy, if there is one.
            if (!described) continue;
            std::string text = Number(format, value(description));
            // The formats pad to ten characters; the blanks would show inside the sentence that
            // joins two states.
            text.erase(0, text.find_first_not_of(' '));
            used.emplace_back(state, text);
            // One value per state is enough. The break also keeps the list to two entries at most,
            // in the order of the states, and the comparison below relies on that.
            break;
        }
    }
    if (used.empty()) return "-";
    // Compares the printed texts, not the numbers: 15.001 and 15.004 both read 15.00 under
    // "%10.2f" and give a single value. The size is tested first because used[1] does not exist
    // with one entry.
    if (used.size() == 1 || used[0].second == used[1].second) return used[0].second;
    return report::FormatText("%s %s, %s %s", GetLoadStateName(used[0].first, 1), used[0].second.c_str(),
                              GetLoadStateName(used[1].first, 1), used[1].second.c_str());
}

// True for the abutment back in mode 2, where the vertical and horizontal coefficients are
// entered. The step back never takes this form, and its mode is not even asked.
bool EarthPressureSections::KvKhForm(int use, int footingFlag, int abutmentBack) const {
    return abutmentBack != 0 && calc::GetEarthPressMode(abutment_.Model(), use, abutmentBack, footingFlag) == 2;
}

// Returns -1 for "no water", both without buoyancy and when the state's level is not above zero.
// On the wall the level counts from the top of the footing: a level of 5.0 with a footing top at
// 1.5 gives 3.5, while for the footing it stays 5.0.
double EarthPressureSections::WaterLevel(int state, int buoyancy, int use) const {
    if (buoyancy == 0) return -1.0;
    const CTarvoACalc& model = abutment_.Model();
    CWaterLevelInfo water;
    model.GetWaterLevel(water, state);
    if (water.m_dHw <= 0.0) return -1.0;
    return use == calc::EarthPressMember::Wall ? water.m_dHw - model.GetStructWallRecord().m_dFootingTopLevel
                                               : water.m_dHw;
}

// ---------------------------------------------------------------- heading

EarthPressureSections::FormulaFigure EarthPressureSections::ChooseFormulaFigure(const CEarthPressInfo& record,
                                                                                int passive, int state, int use,
                                                                                int footingFlag,
                                                                                int abutmentBack) const {
    // An empty file name is the answer "nothing to print"; PrintEpFormulaFigure and
    // PrintEpForceHeading both turn it into a height of 0.
    FormulaFigure figure;
    const char* base = passive != 0 ? "ExpEpPassive" : "ExpEpActive";
    // Before the newest edition there is one picture per kind for both load states, hence no state
    // name in front of the sentence.
    if (g_CodeEdition < kNewestEdition) {
        figure.file = std::string(base) + ".wmf";
        return figure;
    }
    if (passive != 0 && !PassiveFromActive(record)) {
        // Mononobe-Okabe: one picture for both states, printed with the first.
        if (state != 0 && HasCases(1, 0, use, footingFlag, abutmentBack)) return figure;
        // Reached for the ordinary state, or for the seismic one when no ordinary passive case
        // exists, so the shared picture appears once and never drops out altogether.
        figure.file = "ExpEpPassive.wmf";
        return figure;
    }
    figure.prefix = std::string(GetLoadStateName(state, 1)) + "の";
    // From here on the picture depends on the load state. A passive pressure gets this far only
    // when it is derived from the active one, so its files carry the same numbers: 2 ordinary, 3
    // seismic without a separate condition, 4 with it and the result unchanged, 5 with it
    // otherwise. The seismic ones need their own heights so that the measured box fits the
    // picture.
    if (state == 0) {
        figure.file = std::string(base) + "2.wmf";
    } else if (!SeparateCondition(record)) {
        figure.file = std::string(base) + "3.wmf";
        figure.heightMm = 12.0;
    } else if (ResultUnchanged(record)) {
        figure.file = std::string(base) + "4.wmf";
        figure.heightMm = 12.0;
    } else {
        figure.file = std::string(base) + "5.wmf";
        figure.heightMm = 18.0;
    }
    return figure;
}

int EarthPressureSections::PrintEpFormulaFigure(graphics::DrawingSurface* surface, graphics::Point position,
                                                const CEarthPressInfo& record, int passive, int state, int use,
                                                int footingFlag, int abutmentBack) {
    const FormulaFigure figure = ChooseFormulaFigure(record, passive, state, use, footingFlag, abutmentBack);
    // Leaves before the sentence is written, so a picture that is not wanted takes no introductory
    // line either.
    if (figure.file.empty()) return 0;
    const int pitch = Pitch();
    // One line for the sentence, the picture and a gap below it. With a 12 mm picture that is one
    // line pitch plus 15 mm.
    const int height = pitch + Mm(figure.heightMm) + Mm(kGapMm);
    if (!surface) return height;
    TextLine(surface, position.x, position.y, figure.prefix + EpKindWord(passive) + "土圧は次式によって求める。");
    // A picture that cannot be played leaves its box framed and empty: the page stays as measured.
    FigureFile(surface, position.x, position.y + pitch, kFormulaWidthMm, figure.heightMm, figure.file);
    return height;
}

namespace {

// Column widths of the three 7-column tables (the two legends and the data table), so that they
// line up under each other: symbol, ":", description (with the empty columns 3 and 4 it runs over),
// value, unit, value, unit.
void SizeEpSevenColumns(graphics::DrawingSurface& surface, CPrintTable& table, bool data, int mm2,
                        const std::function<int(const std::string&)>& width) {
    // The data table starts from a fixed symbol width so that its column does not shrink when the
    // rows with the long symbols are switched off; the legends start from their own texts.
    int symbol = data ? width("@RD[φ][peak]") : 0;
    int values = width("888.88");
    int units = 0;
    int descriptions = width(kLongestDescription);
    for (int r = 0; r < table.GetRowCount(); ++r) {
        symbol = std::max(symbol, width(table.Cell(r, 0).m_strText));
        values = std::max({values, width(table.Cell(r, 3).m_strText), width(table.Cell(r, 5).m_strText)});
        units = std::max({units, width(table.Cell(r, 4).m_strText), width(table.Cell(r, 6).m_strText)});
        // Descriptions without the run-on bit are left out: they have to fit column 2 by
        // themselves and must not widen the whole table.
        if ((table.Cell(r, 2).m_nFlags & 0x100) != 0) descriptions = std::max(descriptions, width(table.Cell(r, 2).m_strText));
    }
    (void)surface;
    values += mm2;
    units += mm2;
    // In the legends a value and its unit stand together under one of two headings, so the pair
    // must be at least as wide as the heading. With heads 14, units 5 and values 6 the pair would
    // be 11; values becomes 9 and the pair 14.
    if (!data) {
        const int heads = std::max(width("一般"), width("水中")) + mm2;
        if (values + units < heads) values = heads - units;
    }
    table.SetColumnWidth(0, symbol + mm2);
    table.SetColumnWidth(1, width(":") + mm2);
    table.SetColumnWidth(3, values);
    table.SetColumnWidth(5, values);
    table.SetColumnWidth(4, units);
    table.SetColumnWidth(6, units);
    // The least width of column 2: in the legends the unit weight's description has to fit in
    // front of filled value cells, in the data table the columns behind it are empty and a margin
    // is enough.
    const int description = data ? mm2 : width("土の単位重量") + mm2;
    // A running description covers columns 2 to 4, so column 2 gets what the value and unit
    // columns leave over. With descriptions 60, a margin of 2, values 12 and units 8 it is 42, and
    // 42 + 12 + 8 is again 62. Changing the width of columns 3 or 4 without this subtraction would
    // push columns 5 and 6 out of line with the other tables.
    table.SetColumnWidth(2, std::max(description, descriptions + mm2 - values - units));
}

}  // namespace

int EarthPressureSections::PrintEpLegend(graphics::DrawingSurface* surface, graphics::Point position,
                                         const CEarthPressInfo& record, const std::vector<LegendRow>& rows) {
    const int pitch = Pitch();
    const int count = static_cast<int>(rows.size());
    auto table = NewTable(count, 7, pitch, false);
    // The introductory line plus the table. The height rests on the row count and the pitch; text
    // widths, which need a surface, play no part in it.
    const int height = pitch + TableHeight(*table);
    if (!surface) return height;
    TextLine(surface, position.x, position.y, "ここで、");
    report::FillEarthPressureLegend(*table, rows, record, IsSi() ? "%10.1f" : "%10.2f",
                                    [](int unit) { return TableWriter::UnitText(unit); }, {kRightCell, kLeftCell});
    SizeEpSevenColumns(*surface, *table, false, Mm(2.0),
                       [&](const std::string& text) { return TextWidth(*surface, *table, text); });
    DrawTable(*surface, *table, position.x, position.y + pitch);
    return height;
}

int EarthPressureSections::PrintEpCoefficientLegend(graphics::DrawingSurface* surface, graphics::Point position,
                                                    const CEarthPressInfo& record, int passive, const std::string& q) {
    return PrintEpLegend(surface, position, record, report::EarthPressureCoefficientLegendRows(passive, q));
}

int EarthPressureSections::PrintEpKvKhLegend(graphics::DrawingSurface* surface, graphics::Point position,
                                             const CEarthPressInfo& record, const std::string& q) {
    // The blank row after γ is a row like the others and counts in the height. The last row
    // carries the surcharge as finished text, because its value comes from the cases and not from
    // the record.
    return PrintEpLegend(surface, position, record,
                         {{"@RD[ｐ][v]", "深さXにおける鉛直土圧強度", 30},
                          {"@RD[Ｋ][v]", "鉛直土圧係数", 0},
                          {"@RD[ｐ][h]", "深さXにおける水平土圧強度", 30},
                          {"@RD[Ｋ][h]", "水平土圧係数", 0},
                          {"γ", "土の単位重量", 0},
                          {"", "", 0},
                          {"Ｘ", "深さ", 12},
                          {"ｑ", "地表面載荷荷重", 30, q}});
}

// Works in two steps: the conditions first switch row kinds on, then the rows are added in one
// fixed order. A kind wanted by both load states is therefore printed once, and the order does not
// depend on which condition asked for it.
int EarthPressureSections::PrintEpCoefficientData(graphics::DrawingSurface* surface, graphics::Point position,
                                                  const CEarthPressInfo& record, int passive, int use,
                                                  int footingFlag, int abutmentBack) {
    const bool newest = g_CodeEdition >= kNewestEdition;
    const bool ordinary = HasCases(passive, 0, use, footingFlag, abutmentBack);
    const bool seismic = HasCases(passive, 1, use, footingFlag, abutmentBack);
    // RowKinds has to stay last, since its value is the number of kinds and sizes the array of
    // switches.
    enum { Phi, C, Alpha, Theta, Delta, Theta0, Kh, A0, A1, PhiPeak, PhiRes, DeltaPeak, DeltaRes, RowKinds };
    std::array<bool, RowKinds> on{};
    if (!newest) {
        for (int k : {Phi, C, Alpha, Theta, Delta, Theta0, Kh}) on[static_cast<std::size_t>(k)] = true;
    } else {
        // In the newest edition the rows follow the formulas that were printed. For an active
        // pressure with both states, a separate condition and an unchanged result, the switches
        // give ten rows: Ｃ, φ, α, θ, δ, the seismic coefficient and the four peak and residual
        // angles.
        on[C] = true;
        if (ordinary) on[Phi] = on[Alpha] = on[Theta] = on[Delta] = true;
        if (seismic) {
            // A passive pressure not derived from the active one has its own seismic formula, so
            // it needs the angles and θo, but neither the peak and residual angles nor a0 and a1.
            if (passive != 0 && !PassiveFromActive(record)) {
                on[Phi] = on[Alpha] = on[Theta] = on[Theta0] = on[Kh] = true;
            } else {
                on[Kh] = true;
                // Without a separate condition the seismic coefficient follows from a0, a1 and kh,
                // so no angles are listed for it; an ordinary case may still have switched them on
                // above.
                if (!SeparateCondition(record)) {
                    on[A0] = on[A1] = true;
                } else {
                    on[Alpha] = on[Theta] = on[PhiPeak] = on[PhiRes] = on[DeltaPeak] = on[DeltaRes] = true;
                    if (!ResultUnchanged(record)) on[A0] = on[A1] = true;
                }
            }
        }
    }
    std::vector<EpDataRow> rows;
    const char* angle = "%10.2f";
    const auto add = [&](int kind, EpDataRow row) {
        if (on[static_cast<std::size_t>(kind)]) rows.push_back(std::move(row));
    };
    add(Phi, {"φ", "裏込め土のせん断抵抗角", Number(angle, record.m_dPhi), 41});
    add(C, {"Ｃ", "裏込め土の粘着力", Number(IsSi() ? "%10.1f" : "%10.2f", record.m_dC), 30});
    add(Alpha, {"α", "地表面と水平面のなす角", Number(angle, record.m_dAlpha), 41});
    add(Theta, {"θ", "壁背面と鉛直面とのなす角", Number(angle, record.m_dTheta), 41});
    // δ, kh and θo as the cases of the states the row stands for take them (the newest edition's δ
    // row the ordinary cases', its kh and θo rows the seismic cases').
    const auto used = [&](int states, const std::function<double(const calc::EpCaseDescription&)>& value) {
        return UsedValues(passive, states, use, footingFlag, abutmentBack, angle, value);
    };
    // Masks in the form UsedValues reads, bit 0 for the ordinary and bit 1 for the seismic state.
    // Older editions let one row stand for both states.
    const int bothStates = 3, ordinaryState = 1, seismicState = 2;
    // Tested here although add tests it too: the row's value is computed before add is entered,
    // and computing it runs the calculation.
    if (on[Delta])
        add(Delta, {"δ", "壁背面と土との間の壁面摩擦角",
                    used(newest ? ordinaryState : bothStates, [](const calc::EpCaseDescription& e) { return e.face.delta; }), 41});
    // Derived from the kh of the case and not read from the record: kh = 0.20 gives atan(0.20) =
    // 11.31 degrees.
    if (on[Theta0])
        add(Theta0, {"@RD[θ][o]", "@RD[θ][o]=@RU[tan][-1]@RD[ｋ][h]",
                     used(newest ? seismicState : bothStates,
                          [](const calc::EpCaseDescription& e) { return std::atan(e.kh) * kDegreesPerRadianEp; }),
                     41});
    if (on[Kh])
        add(Kh, {"@RD[ｋ][h]", "設計水平震度",
                 used(newest ? seismicState : bothStates, [](const calc::EpCaseDescription& e) { return e.kh; }), 0});
    add(A0, {"@RD[a][0]", "地震時主働土圧係数を求めるための係数", Number(angle, record.m_dA0), 0});
    add(A1, {"@RD[a][1]", "地震時主働土圧係数を求めるための係数", Number(angle, record.m_dA1), 0});
    add(PhiPeak, {"@RD[φ][peak]", "せん断抵抗角のピーク強度", Number(angle, record.m_dPhiPeak), 41});
    add(PhiRes, {"@RD[φ][res]", "せん断抵抗角の残留強度", Number(angle, record.m_dPhiRes), 41});
    // The third argument selects the strength the friction angle belongs to, 1 for the peak and 0
    // for the residual value in the next row.
    add(DeltaPeak, {"@RD[δ][peak]", "@RD[φ][peak]に対する壁背面と土との間の壁面摩擦角",
                    Number(angle, record.GetWallFriction(passive, 1, 1, 1)), 41});
    add(DeltaRes, {"@RD[δ][res]", "@RD[φ][res]に対する壁背面と土との間の壁面摩擦角",
                   Number(angle, record.GetWallFriction(passive, 1, 0, 1)), 41});

    auto table = NewTable(static_cast<int>(rows.size()), 7, Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface || rows.empty()) return height;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const EpDataRow& row = rows[static_cast<std::size_t>(r)];
        table->SetCell(r, 0, row.symbol, kLeftCell);
        table->SetCell(r, 1, ":", kRightCell);
        table->SetCell(r, 2, row.description, kRunOnCell);
        // Columns 3 and 4 stay empty so that the description can run over them. The value goes to
        // column 5 and thus lines up with the second value column of the legend printed above.
        table->SetCell(r, 3, "", kRunOnCell);
        table->SetCell(r, 4, "", kLeftCell);
        table->SetCell(r, 5, row.value, kRightCell);
        table->SetCell(r, 6, row.unit != 0 ? UnitText(row.unit) : "", kLeftCell);
    }
    SizeEpSevenColumns(*surface, *table, true, Mm(2.0),
                       [&](const std::string& text) { return TextWidth(*surface, *table, text); });
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

int EarthPressureSections::PrintDiagram(graphics::DrawingSurface* surface, graphics::Point position, int use,
                                        int footingFlag, int abutmentBack) {
    const int height = Mm(kGapMm) + Mm(kDiagramHeightMm) + Mm(kGapMm);
    if (!surface) return height;
    const int top = position.y + Mm(kGapMm);
    if (Observer()) Observer()->OnFigure(position.x, top, abutmentBack != 0 ? kAbutBackTitle : kStepBackTitle);
    graphics::Rect box{position.x, top, position.x + Mm(kDiagramWidthMm), top + Mm(kDiagramHeightMm)};
    Page().ToPageRect(box);
    // Taken after the conversion, so the size is in the same units as the box that is passed with
    // it.
    const graphics::Size size{box.right - box.left, box.bottom - box.top};
    const graphics::SurfaceStateKeeper keep(*surface);
    figures::DrawEarthPressureDiagram(abutment_.Model(), *surface, use, footingFlag, box, size, abutmentBack, 1);
    return height;
}

// Prints one of the heading items: 0 the title and diagram, 1 and 2 the active formulas of the
// ordinary and seismic state, 3 the legend, 4 the data, and 5 to 8 the same for the passive
// pressure. Items 0 and 3 have no condition of their own; the others first have to find cases they
// apply to.
int EarthPressureSections::PrintEpForceHeading(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                               int section, int subsection, int item, int use, int footingFlag,
                                               int abutmentBack, int firstOnPage) {
    if (item < 0 || item >= kHeadingItemCount) return 0;
    const CEarthPressInfo& record = calc::GetEarthPressInfo(abutment_.Model(), use, abutmentBack, footingFlag);
    const bool kvKh = KvKhForm(use, footingFlag, abutmentBack);
    const bool newest = g_CodeEdition >= kNewestEdition;
    const auto cases = [&](int kind, int state) { return HasCases(kind, state, use, footingFlag, abutmentBack); };
    const bool passiveOrdinary = cases(1, 0);
    // The surcharge the cases of the kind take, in both states.
    const auto surchargeUsed = [&](int kind) {
        // Only a drawing call runs the calculation for this text; a measuring call passes none on.
        return surface == nullptr ? std::string()
                                  : UsedValues(kind, 3, use, footingFlag, abutmentBack, IsSi() ? "%10.2f" : "%10.3f",
                                               [](const calc::EpCaseDescription& e) { return e.face.q; });
    };
    // Settles whether the item applies before any space is counted. Entered coefficients need one
    // formula and one legend, so items 2 and 4 to 8 fall away. Before the newest edition items 2
    // and 6 appear only if the ordinary state has no cases, since the picture is the same for both
    // states.
    switch (item) {
    case 1: if (!kvKh && !cases(0, 0)) return 0; break;
    case 2: if (kvKh || !cases(0, 1) || (!newest && cases(0, 0))) return 0; break;
    case 4: if (kvKh) return 0; break;
    case 5: if (kvKh || !passiveOrdinary) return 0; break;
    case 6: if (kvKh || !cases(1, 1) || (!newest && passiveOrdinary)) return 0; break;
    case 7:
    case 8: if (kvKh || !(passiveOrdinary || cases(1, 1))) return 0; break;
    default: break;
    }
    // Concerns the seismic passive formula whose picture is already printed with item 5.
    if ((item == 2 || item == 6) && ChooseFormulaFigure(record, item == 6 ? 1 : 0, 1, use, footingFlag, abutmentBack)
                                        .file.empty())
        return 0;

    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    // The space above an item falls away at the top of a page. The data tables (4 and 8) follow
    // their legend without a gap, and the first passive formula, item 5 or else 6, gets a second
    // line to set it off from the active part.
    if (firstOnPage == 0) {
        if (item != 4 && item != 8) at.y += pitch;
        if (item == 5 || (item == 6 && !passiveOrdinary)) at.y += pitch;
    }
    int height = 0;
    switch (item) {
    case 0: {
        const char* title = abutmentBack != 0 ? kAbutBackTitle : kStepBackTitle;
        if (abutmentBack != 0 && use != calc::EarthPressMember::Footing)
            at.y += Page().PrintSubsectionTitle(surface, at.y, chapterNumber, section, subsection, title);
        else
            at.y += Page().PrintSectionTitle(surface, at.y, chapterNumber, section, title);
        at.y += pitch;
        height = PrintDiagram(surface, at, use, footingFlag, abutmentBack);
        break;
    }
    case 1:
        if (kvKh) {
            // Unlike the other formula pictures this one has a gap above as well as below, so the
            // picture is drawn one gap lower than the sentence's line pitch.
            height = pitch + Mm(kKvKhFigureHeightMm) + 2 * Mm(kGapMm);
            if (surface) {
                TextLine(surface, at.x, at.y, "土圧は次式によって求める。");
                FigureFile(surface, at.x, at.y + pitch + Mm(kGapMm), kFormulaWidthMm, kKvKhFigureHeightMm, "ExpEp2.wmf");
            }
        } else {
            height = PrintEpFormulaFigure(surface, at, record, 0, 0, use, footingFlag, abutmentBack);
        }
        break;
    case 2: height = PrintEpFormulaFigure(surface, at, record, 0, 1, use, footingFlag, abutmentBack); break;
    case 3:
        height = kvKh ? PrintEpKvKhLegend(surface, at, record, surchargeUsed(0))
                      : PrintEpCoefficientLegend(surface, at, record, 0, surchargeUsed(0));
        break;
    case 4: height = PrintEpCoefficientData(surface, at, record, 0, use, footingFlag, abutmentBack); break;
    case 5: height = PrintEpFormulaFigure(surface, at, record, 1, 0, use, footingFlag, abutmentBack); break;
    case 6: height = PrintEpFormulaFigure(surface, at, record, 1, 1, use, footingFlag, abutmentBack); break;
    case 7: height = PrintEpCoefficientLegend(surface, at, record, 1, surchargeUsed(1)); break;
    default: height = PrintEpCoefficientData(surface, at, record, 1, use, footingFlag, abutmentBack); break;
    }
    // Returned without the leading space: an item that printed nothing must not leave a blank line
    // on the page.
    if (height <= 0) return height;
    return at.y - y + height;
}

// ---------------------------------------------------------------- write-up

void EarthPressureSections::ConstantWidthResultants(int unitSystem, Distribution& d) {
    // The resultants are rounded here, to 2 decimals in SI units and 3 otherwise, and kept in that
    // form. The force and moment lines then go on with the very numbers that the resultant line
    // shows, and a reader can follow them by hand.
    const int decimals = unitSystem != 0 ? 2 : 3;
    const auto round = [&](double v) { return RoundDesignValue(v, decimals); };
    const auto third = [](double v) { return RoundDesignValue(v / 3.0, 3); };
    const double p0 = d.p[0], p1 = d.p[1], p2 = d.p[2];
    const double h1 = d.h[0], h2 = d.h[1], z = d.lower;
    // Shapes 1 and 2 are a single triangle and a single trapezoid; 3 and 4 put a trapezoid under a
    // triangle or a trapezoid. In the last two the upper part's lever also has to cross the height
    // of the lower part.
    const bool lower = d.shape == 3 || d.shape == 4;
    const double below = lower ? h2 : 0.0;
    // In a triangle the resultant acts a third of the height above the base: p1 = 30 and h1 = 4.5
    // give 67.5 at 1.5, to which the part below and the lower level are added.
    if (d.shape == 1 || d.shape == 3) {
        d.p1 = round(p1 * h1 / 2.0);
        d.y1 = third(h1) + below + z;
    } else {
        // For p0 = 10, p1 = 20 and h1 = 3 the resultant is 45, and its height above the part's
        // base (20 + 2·10) / 30 · 3 / 3 = 1.333.
        d.p1 = round((p0 + p1) * h1 / 2.0);
        // With a pressure sum of zero or less the centroid formula would divide by zero or lose
        // its meaning, so the lever falls back to the base of the part.
        d.y1 = p0 + p1 > 0.0 ? third((p1 + 2.0 * p0) / (p0 + p1) * h1) + below + z : below + z;
    }
    if (lower) {
        d.p2 = round((p1 + p2) * h2 / 2.0);
        d.y2 = p1 + p2 > 0.0 ? third((p2 + 2.0 * p1) / (p1 + p2) * h2) + z : z;
    } else {
        d.p2 = d.y2 = 0.0;
    }
}

// Fills out with the numbers of one case and returns false when the case cannot be described. The
// component argument chooses the pass: with entered coefficients the vertical and horizontal
// pressures are separate runs, and one result holds only one of them.
bool EarthPressureSections::Distribute(int kind, int state, int buoyancy, int block, int use, int footingFlag,
                                       int abutmentBack, int component, Distribution& out) {
    out = Distribution{};
    CTarvoACalc& model = abutment_.Model();
    {
        // The braces end the keeper before the diagram is read. That is possible because the
        // results lie in out.description, not in the record.
        const EpRecordKeeper keep(model, use, abutmentBack);
        if (!calc::DescribeEarthPressureCase(model, kind, state, buoyancy, use, footingFlag,
                                             WaterLevel(state, buoyancy, use), abutmentBack, block, component,
                                             out.description))
            return false;
    }
    const calc::EpDiagramReport& diagram = out.description.diagram;
    out.shape = diagram.kind;
    // A provisional level from the face, kept when the diagram has no parts and replaced below by
    // the level of its last part.
    out.lower = out.description.face.zb;
    if (!diagram.parts.empty()) {
        const calc::EpLayer& upper = diagram.parts.front();
        // The third pressure repeats the second until a lower part supplies its own. The middle
        // pressure then serves both parts, as the base of the upper one and the top of the lower
        // one.
        out.p = {upper.pTop, upper.pBottom, upper.pBottom};
        out.h = {upper.hl, 0.0};
        out.lower = diagram.parts.back().z;
        if (diagram.parts.size() > 1) {
            out.p[2] = diagram.parts[1].pBottom;
            out.h[1] = diagram.parts[1].hl;
        }
        // A triangle starts at zero pressure.
        if (out.shape == 1 || out.shape == 3) out.p[0] = 0.0;
    }
    // Other shapes get no resultants, but the call still succeeds: the conditions and the figure
    // can be printed, and PrintEpCalculation leaves out the formulas.
    if (out.shape >= 1 && out.shape <= 4) ConstantWidthResultants(IsSi() ? 1 : 0, out);
    return true;
}

// Six rows: the title, an empty row and the four totals. The upward flag turns the vertical force
// and its moment negative; the horizontal values are printed by size alone.
int EarthPressureSections::PrintEpForceTotals(graphics::DrawingSurface* surface, graphics::Point position,
                                              const CForceList& forces, bool upward) {
    auto table = NewTable(6, 4, Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface) return height;
    table->SetCell(0, 0, "■土圧による作用力の合計", kLeftCell | 0x100);
    for (int c = 1; c < 4; ++c) table->SetCell(0, c, "", kLeftCell | 0x100);
    const struct {
        const char* symbol;
        double value;
        int unit;
    } rows[] = {{"Σ@RD[P][v]", forces.m_dV, 17}, {"Σ@RD[M][pv]", forces.m_dMx, 37},
                {"Σ@RD[P][h]", forces.m_dH, 17}, {"Σ@RD[M][ph]", forces.m_dMy, 37}};
    for (int r = 0; r < 4; ++r) {
        table->SetCell(r + 2, 0, rows[r].symbol, kLeftCell);
        table->SetCell(r + 2, 1, "=", kRightCell);
        // The sign of the stored value is dropped and set anew from upward: a vertical force of
        // 12.5 prints as -12.5 when upward, whichever sign it had. The test for a size above zero
        // keeps an exact zero from getting a minus sign.
        const double size = std::fabs(rows[r].value);
        const double value = upward && (r == 0 || r == 1) && size > 0.0 ? -size : size;
        table->SetCell(r + 2, 2, Force(IsSi() ? 1 : 0, value), kRightCell);
        table->SetCell(r + 2, 3, UnitText(rows[r].unit), kLeftCell);
    }
    for (int c = 0; c < 4; ++c)
        table->SetColumnWidth(c, ColumnTextWidth(*surface, *table, c, 2) + Mm(2.0));
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// Prints one step of a case: 0 the conditions, 1 the intensity figure, 2 the resultants, 3 and 4
// the vertical force and its moment, 5 and 6 figure and resultants of the horizontal pass, 7 and 8
// the horizontal force and its moment, 9 the totals. A negative block means a pressure not divided
// into blocks; otherwise it counts from 0.
int EarthPressureSections::PrintEpCalculation(graphics::DrawingSurface* surface, int y, int kind, int state,
                                              int buoyancy, int item, int block, int use, int footingFlag,
                                              int abutmentBack, int firstOnPage) {
    if (item < 0 || item >= kCalculationItemCount) return 0;
    CTarvoACalc& model = abutment_.Model();
    const bool kvKh = KvKhForm(use, footingFlag, abutmentBack);
    if (abutmentBack == 0 && (item == 5 || item == 6 || item == 9)) return 0;
    // Without entered coefficients there is no separate horizontal pass: items 7 and 8 work with
    // the resultant that item 2 has shown.
    if (abutmentBack != 0 && !kvKh && (item == 5 || item == 6)) return 0;
    if (abutmentBack != 0 && item == 9 && block < 0) return 0;
    // The conditions hold for the whole case, so they stand once, before the first block.
    if (item == 0 && block > 0) return 0;
    // The totals close the last block: with three blocks they are printed for block 2 and for no
    // other.
    if (item == 9 && block != calc::GetEpBlockCount(model, use, footingFlag) - 1) return 0;

    const int si = IsSi() ? 1 : 0;
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    if (firstOnPage == 0) at.y += pitch;

    if (item == 9) {
        // The totals come from a full run of the back's calculation, not from adding up the
        // rounded numbers of the printed blocks.
        CForceList forces;
        {
            const EpRecordKeeper keep(model, use, abutmentBack);
            calc::CalcBackEarthPressure(model, kind, state, buoyancy, use, footingFlag,
                                        WaterLevel(state, buoyancy, use), forces, abutmentBack, 0, 1);
        }
        const bool upward = kind != 0 && !kvKh;
        return at.y - y + PrintEpForceTotals(surface, at, forces, upward);
    }

    // Items 5 to 8 of the coefficient form describe the horizontal pressure and need its own run;
    // everything else uses component 1.
    const bool horizontalPass = kvKh && item >= 5;
    Distribution d;
    if (!Distribute(kind, state, buoyancy, block, use, footingFlag, abutmentBack,
                    horizontalPass ? calc::kEpHorizontalPass : 1, d))
        return 0;
    const calc::EpFace& face = d.description.face;
    const bool varying = d.description.varying != 0;

    if (item == 0) {
        const std::string caption = report::FormatText("■%s  %s (浮力%s)", GetEarthPressKindName(kind),
                                                       GetLoadStateName(state, 1), GetConsiderName(buoyancy, 0));
        TextLine(surface, at.x, at.y, caption);
        at.y += 2 * pitch;
        struct ConditionRow {
            std::string label, symbol, value;
            int unit;
        };
        std::vector<ConditionRow> rows;
        if (buoyancy != 0) rows.push_back({"底版下端からの水位", "@RD[Ｈ][w]", Length(WaterLevel(state, buoyancy, use)), 12});
        // Blocks have widths of their own, which item 1 prints at the head of each block, so the
        // width appears here only for an undivided pressure.
        if (block < 0) rows.push_back({"奥行き方向作用幅", "Ｌ", Length(face.b), 12});
        rows.push_back({"地表面載荷荷重", "ｑ", Intensity(si, face.q), 30});
        if (!kvKh) {
            const double kh = d.description.kh;
            rows.push_back({"壁背面との間の壁面摩擦角", "δ", Number("%10.2f", face.delta), 41});
            rows.push_back({"水平震度", "@RD[ｋ][h]", Number("%10.2f", kh), 0});
            rows.push_back({"", "@RD[θ][o]", Number("%10.2f", std::atan(kh) * kDegreesPerRadianEp), 41});
            // The passive pressure's coefficient is KP, never labelled as the active one.
            rows.push_back({"土圧係数", kind != 0 ? "@RD[Ｋ][P]" : "@RD[Ｋ][A]", Number("%10.3f", face.k), 0});
        } else {
            rows.push_back({"鉛直土圧係数", "@RD[Ｋ][v]", Number("%10.3f", face.kv), 0});
            rows.push_back({"水平土圧係数", "@RD[Ｋ][h]", Number("%10.3f", face.kh), 0});
            // An empty row as spacing. Its empty symbol and its unit 0 keep the equals sign and
            // the unit text away.
            rows.push_back({"", "", "", 0});
        }
        auto table = NewTable(static_cast<int>(rows.size()), 5, pitch, false);
        const int height = TableHeight(*table);
        if (surface) {
            for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
                const ConditionRow& row = rows[static_cast<std::size_t>(r)];
                table->SetCell(r, 0, row.label, kLeftCell);
                table->SetCell(r, 1, row.symbol, kLeftCell);
                table->SetCell(r, 2, row.symbol.empty() ? "" : "=", kRightCell);
                table->SetCell(r, 3, row.value, kRightCell);
                table->SetCell(r, 4, row.unit != 0 ? UnitText(row.unit) : "", kLeftCell);
            }
            // The text is the longest label of the block table in item 1; using it here lets the
            // columns of both tables line up.
            FitColumn(*surface, *table, 0, TextWidth(*surface, "底版下端～土圧作用下端位置"));
            for (int c = 1; c < 5; ++c) FitColumn(*surface, *table, c);
            DrawTable(*surface, *table, at.x, at.y);
        }
        return at.y - y + height;
    }

    if (item == 1 || item == 5) {
        // The intensities are pa, or pp on the passive side; pv and ph with entered coefficients.
        const int figureKind = !kvKh ? (kind != 0 ? figures::kIntensityPassive : 0) : (item == 1 ? 1 : 2);
        // The block's table heads its first figure. It is left out for the horizontal pass, where
        // the same block would be announced a second time.
        if (block >= 0 && figureKind != 2) {
            auto table = NewTable(3, 5, pitch, false);
            const int tableHeight = TableHeight(*table);
            if (surface) {
                table->SetCell(0, 0, report::FormatText("◇土圧ブロック(%d)", block + 1), kLeftCell | 0x100);
                for (int c = 1; c < 5; ++c) table->SetCell(0, c, "", kLeftCell | 0x100);
                const auto row = [&](int r, const char* label, const char* symbol, double value) {
                    table->SetCell(r, 0, label, kLeftCell);
                    table->SetCell(r, 1, symbol, kLeftCell);
                    table->SetCell(r, 2, "=", kRightCell);
                    table->SetCell(r, 3, Length(value), kRightCell);
                    table->SetCell(r, 4, UnitText(12), kLeftCell);
                };
                row(1, "奥行き方向作用幅", "Ｌ", face.b);
                row(2, "底版下端～土圧作用下端位置", "", face.zb);
                FitColumn(*surface, *table, 0);
                FitColumn(*surface, *table, 1, TextWidth(*surface, *table, "@RD[Ｋ][A]"));
                FitColumn(*surface, *table, 2);
                FitColumn(*surface, *table, 3);
                FitColumn(*surface, *table, 4);
                // The title runs over the first four columns, which have to be wide enough for it.
                // If they measure 50 and the title needs 56, column 3 grows by 6.
                const int title = TextWidth(*surface, *table, table->Cell(0, 0).m_strText) + Mm(2.0);
                int firstFour = 0;
                for (int c = 0; c < 4; ++c) firstFour += table->GetColumnWidth(c);
                if (firstFour < title) table->SetColumnWidth(3, table->GetColumnWidth(3) + title - firstFour);
                DrawTable(*surface, *table, at.x, at.y);
            }
            at.y += tableHeight;
        }
        const int height = Mm(kGapMm) + Mm(kIntensityHeightMm) + Mm(kGapMm);
        if (surface) {
            const int top = at.y + Mm(kGapMm);
            if (Observer()) Observer()->OnFigure(at.x, top, "土圧強度図");
            graphics::Rect box{at.x, top, at.x + Mm(kIntensityWidthMm), top + Mm(kIntensityHeightMm)};
            Page().ToPageRect(box);
            figures::EarthIntensityProfile profile;
            profile.p = {d.p[0], d.p[1], d.p[2], d.p[2]};
            profile.h = {d.h[0], d.h[1], 0.0};
            const double water = WaterLevel(state, buoyancy, use);
            // The figure wants the water height above the lower end of the pressure, not above the
            // reference level: water at 4.0 over a lower end at 1.5 gives 2.5. Water at or below
            // that end counts as none.
            profile.water = water > d.lower ? water - d.lower : 0.0;
            figures::EarthIntensityWidth width;
            if (block >= 0 && varying) width = {true, face.b, face.slope};
            const graphics::SurfaceStateKeeper keep(*surface);
            figures::DrawEarthPressureIntensityFigure(*surface, box, si, profile, figureKind, width);
        }
        return at.y - y + height;
    }

    // Items 2, 3, 4, 6, 7, 8: the heading line, then the formulas.
    const int subKind = !kvKh ? 0 : (item <= 4 ? 1 : 2);
    // With a varying width the resultant already contains the width, and with entered coefficients
    // no angle enters, so for a single part items 2 and 6 have shown the finished force. With two
    // parts the sum is still to be printed, and the items stay.
    if (block >= 0 && varying && kvKh && (d.shape == 1 || d.shape == 2) && (item == 3 || item == 7)) return 0;
    if (d.shape < 1 || d.shape > 4) return 0;
    std::string heading;
    switch (item) {
    case 2: heading = !kvKh ? "・土圧強度の計算" : (varying ? "・鉛直土圧の計算" : "・鉛直土圧強度の計算"); break;
    case 3: heading = "・鉛直土圧"; break;
    case 4: heading = "・@RD[P][v]によるﾓｰﾒﾝﾄ"; break;
    case 6: heading = varying ? "・水平土圧の計算" : "・水平土圧強度の計算"; break;
    case 7: heading = "・水平土圧"; break;
    default: heading = "・@RD[P][h]によるﾓｰﾒﾝﾄ"; break;
    }
    MarkupLine(surface, at.x, at.y, heading);
    at.y += 2 * pitch;
    const bool twoParts = d.shape >= 3;
    const auto& parts = d.description.diagram.parts;
    int height = 0;
    if (item == 2 || item == 6) {
        if (varying) {
            graphics::Point line = at;
            // Suffix 0 leaves a single part unnumbered; two parts are numbered 1 and 2. The
            // printer takes its position by value, so the line has to be moved on here.
            for (std::size_t k = 0; k < parts.size() && k < 2; ++k) {
                const int h = PrintEpBlockForceFormula(surface, line, twoParts ? static_cast<int>(k) + 1 : 0, face,
                                                       parts[k], subKind, *source_);
                line.y += h;
                height += h;
            }
        } else {
            // The resultant per metre is Pa, or Pp on the passive side (its coefficient is KP).
            const int label = subKind == 0 && kind != 0 ? kLabelPassive : subKind;
            graphics::Point line = at;
            // The index arguments pick the pressures and heights by place: the triangle uses p[1]
            // with h[0], the upper trapezoid p[0] and p[1] with h[0], and the lower part p[1] and
            // p[2] with h[1].
            if (d.shape == 1 || d.shape == 3)
                height += PrintEpTriangleResultant(surface, line, si, twoParts ? 1 : 0, 1, 0, d.p, d.h, label);
            else
                height += PrintEpTrapezoidResultant(surface, line, si, twoParts ? 1 : 0, 0, 1, 0, d.p, d.h, label);
            if (twoParts) {
                line.y += Pitch();
                height += PrintEpTrapezoidResultant(surface, line, si, 2, 1, 2, 1, d.p, d.h, label);
            }
        }
    } else {
        graphics::Point line = at;
        // The components of a varying width come from the source and not from d.p1 and d.p2, whose
        // formulas assume a constant width.
        if (varying) {
            height = twoParts && parts.size() > 1
                         ? PrintEpTwoBlockComponent(surface, line, item, face, parts[0], parts[1], subKind, *source_)
                         : PrintEpBlockComponent(surface, line, item, face, parts.front(), subKind, *source_);
        } else if (twoParts) {
            // The angle is zero with entered coefficients, as the vertical and horizontal
            // pressures are then given directly. The resultants are the rounded ones from
            // ConstantWidthResultants.
            const TwoPartLine two{kvKh ? 0.0 : face.delta, face.b, face.x, d.p1, d.y1, d.p2, d.y2, kind != 0};
            height = PrintEpTwoPartComponent(surface, line, si, item, two, kvKh);
        } else {
            const PartLine one{kvKh ? 0.0 : face.delta, face.b, face.x, d.p1, d.y1, kind != 0};
            height = PrintEpPartComponent(surface, line, si, item, one, kvKh);
        }
    }
    return at.y - y + height;
}

// ---------------------------------------------------------------- pressures per metre

int EarthPressureSections::PrintEpForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                         int subsection, int state, int buoyancy, int item, int use, int footingFlag,
                                         int abutmentBack, int firstOnPage) {
    // Prints pressures given per metre: item 0 is the heading with the input values, items 1 to 4
    // are the vertical force, its moment, the horizontal force and its moment. There is no
    // intensity diagram to evaluate here, so Distribute is not involved.
    if (item < 0 || item >= kForceItemCount) return 0;
    const CTarvoACalc& model = abutment_.Model();
    const int si = IsSi() ? 1 : 0;
    const int pitch = Pitch();
    const calc::EnteredEpValues v = calc::GetEnteredEpValues(model, state, buoyancy, use, footingFlag, abutmentBack);
    graphics::Point at{Mm(8.0), y};
    if (firstOnPage == 0) at.y += pitch;
    const bool wall = use != calc::EarthPressMember::Footing;
    if (item == 0) {
        const int direction = abutmentBack != 0 ? 0 : model.GetStepDirection();
        // The heading comes with the first (state, buoyancy) pair that has earth pressure: on the
        // wall the pairs of the wall's own cases, which need not be those of the stability results.
        bool first = false;
        if (wall) {
            first = true;
            // Numbers the pairs as state · 2 + buoyancy. For state 1 with buoyancy 1 the pairs 0,
            // 1 and 2 are asked, and a single one with earth pressure means that the title and
            // diagram have been printed before.
            for (int earlier = 0; earlier < state * 2 + buoyancy; ++earlier)
                if (calc::HasEarthPressCases(model, -1, earlier / 2, earlier % 2, use, footingFlag, abutmentBack))
                    first = false;
        } else {
            first = calc::IsFirstCaseKind(model, direction, state, buoyancy) != 0;
        }
        if (first) {
            const char* title = abutmentBack != 0 ? kAbutBackTitle : kStepBackTitle;
            if (abutmentBack != 0 && wall)
                at.y += Page().PrintSubsectionTitle(surface, at.y, chapterNumber, section, subsection, title);
            else
                at.y += Page().PrintSectionTitle(surface, at.y, chapterNumber, section, title);
            at.y += pitch;
            at.y += PrintDiagram(surface, at, use, footingFlag, abutmentBack);
        }
        // Stands outside the branch above: the caption is needed for each pair, the title and
        // diagram for the first one alone.
        TextLine(surface, at.x, at.y,
                 report::FormatText("■%s  %s (浮力%s)", GetEarthPressKindName(0), GetLoadStateName(state, 1),
                                    GetConsiderName(buoyancy, 0)));
        at.y += 2 * pitch;
        auto table = NewTable(4, 5, pitch, false);
        const int height = TableHeight(*table);
        if (surface) {
            // The acting height is printed relative to the member's base, v.y - v.base, and the
            // label names that base for the wall or the footing. The moment line of item 4 uses
            // the same difference as its lever.
            const struct {
                const char* label;
                const char* symbol;
                std::string value;
                int unit;
            } rows[] = {{"奥行き方向作用幅", "Ｌ", Length(v.width), 12},
                        {"幅１ｍ当りの水平土圧", "@RD[p][h]", Intensity(si, v.ph), 29},
                        {"幅１ｍ当りの鉛直土圧", "@RD[p][v]", Intensity(si, v.pv), 29},
                        {wall ? "竪壁基部からの作用高" : "ﾌｰﾁﾝｸﾞ下面からの作用高", "ｙ", Length(v.y - v.base), 12}};
            for (int r = 0; r < 4; ++r) {
                table->SetCell(r, 0, rows[r].label, kLeftCell);
                table->SetCell(r, 1, rows[r].symbol, kLeftCell);
                table->SetCell(r, 2, "=", kCentreCell);
                table->SetCell(r, 3, rows[r].value, kRightCell);
                table->SetCell(r, 4, UnitText(rows[r].unit), kLeftCell);
            }
            for (int c = 0; c < 5; ++c) FitColumn(*surface, *table, c);
            DrawTable(*surface, *table, at.x, at.y);
        }
        return at.y - y + height;
    }
    static constexpr const char* kHeadings[] = {"・土圧による鉛直力", "・@RD[P][v]によるﾓｰﾒﾝﾄ", "・土圧よる水平力",
                                                "・@RD[P][h]によるﾓｰﾒﾝﾄ"};
    // Item 0 has returned above, so item - 1 runs from 0. The headings and the rows further down
    // share this index; an item added to one needs its entry at the same place in the other.
    const char* heading = kHeadings[item - 1];
    MarkupLine(surface, at.x, at.y, heading);
    at.y += pitch;
    auto table = NewTable(1, 10, pitch, false);
    const int height = TableHeight(*table);
    if (surface) {
        const CForceList& f = v.forces;
        const double lever = v.y - v.base;
        struct ForceRow {
            const char* name;
            const char* formula;
            std::string first, second, result;
            int unit;
        };
        // The moment rows take the force of the row before as their first factor. The results are
        // read from the calculation and not multiplied from the printed factors; a force of 100.0
        // at a lever of 1.250 shows 125.0 because the calculation says so.
        const ForceRow rows[] = {
            {"@RD[P][v]", "@RD[p][v]･L", Intensity(si, v.pv), Length(v.width), Force(si, f.m_dV), 17},
            {"@RD[M][pv]", "@RD[P][v]･X", Force(si, f.m_dV), Length(v.x), Force(si, f.m_dMx), 37},
            {"@RD[P][h]", "@RD[p][h]･L", Intensity(si, v.ph), Length(v.width), Force(si, f.m_dH), 17},
            {"@RD[M][ph]", "@RD[P][h]･Y", Force(si, f.m_dH), Length(lever), Force(si, f.m_dMy), 37}};
        const ForceRow& row = rows[item - 1];
        const int cells[] = {kLeftCell, kCentreCell, kCentreCell, kCentreCell, kRightCell,
                             kCentreCell, kRightCell, kCentreCell, kRightCell, kLeftCell};
        // One text per column, matched by position with the flags in cells; both arrays must keep
        // ten entries.
        const std::string texts[] = {row.name, "=", row.formula, "=", row.first, "@MM[][*]", row.second, "=", row.result,
                                     UnitText(row.unit)};
        for (int c = 0; c < 10; ++c) table->SetCell(0, c, texts[c], cells[c]);
        // The four items' tables line up: one width for the values of all four.
        int values = 0;
        // This is why four rows are built although one is printed: the value columns take the
        // widest number of the four items.
        for (const ForceRow& other : rows)
            values = std::max({values, TextWidth(*surface, other.first), TextWidth(*surface, other.second),
                               TextWidth(*surface, other.result)});
        const int mm2 = Mm(2.0);
        const int equals = TextWidth(*surface, "=") + mm2;
        // The widths of the symbol and formula columns come from fixed sample texts for the same
        // reason, so they do not change from item to item.
        table->SetColumnWidth(0, TextWidth(*surface, *table, "@RD[M][pv]") + mm2);
        table->SetColumnWidth(1, equals);
        table->SetColumnWidth(2, TextWidth(*surface, *table, "@RD[P][v]･X") + mm2);
        table->SetColumnWidth(3, equals);
        table->SetColumnWidth(4, values + mm2);
        table->SetColumnWidth(5, equals);
        table->SetColumnWidth(6, values + mm2);
        table->SetColumnWidth(7, equals);
        table->SetColumnWidth(8, values + mm2);
        // The unit column may follow the item's own text, since no column stands to its right.
        table->SetColumnWidth(9, TextWidth(*surface, *table, texts[9]) + mm2);
        DrawTable(*surface, *table, Mm(11.0), at.y);
    }
    return at.y - y + height;
}

}  // namespace abutment
