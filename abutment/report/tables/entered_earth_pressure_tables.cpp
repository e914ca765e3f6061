/*
 * Prints tables of entered earth pressures or coefficients and of surcharges. Each table method
 * builds an empty table to get its height and returns at once for a null surface; records and
 * model data are read only when drawing. It then fills the cells, evens out the value columns,
 * draws and moves position.y below the block. The pressure and coefficient tables share
 * PrintActingWidthLine, which adds the acting width under the table when side is not 0.
 */
#include "abutment/report/tables/data_tables.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/earth_press_names.h"
#include "common/model/text/name_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>

namespace abutment {

namespace {

// The footing's level-2 restriction to one motion type: 1 type I only, 2 type II only.
bool EnteredGroupHidden(const CTarvoACalc& model, int kind, int level, int group) {
    // The restriction applies only to kind 3 at level 0, which stands for level 2. Rule 1 hides
    // group 1 (type II), rule 2 hides group 0 (type I), and any other rule hides neither.
    if (kind != 3 || level != 0) return false;
    const int rule = model.GetEqCaseRoot().m_nMotionRule;
    return (rule == 1 && group == 1) || (rule == 2 && group == 0);
}

}  // namespace

// Prints the acting width in one of three forms: the option's name unless the rule is 2, the word
// for entered input with the width in brackets when inputChapter is nonzero, or else the number
// with m. It does not report a height, so callers reserve a pitch for it and step over it
// themselves.
void EnteredEarthPressureTables::PrintActingWidthLine(graphics::DrawingSurface& surface, int x, int y,
                                                      const CEarthPressInfo& record, int inputChapter) const {
    const char* label = "土圧作用幅";
    const int labelWidth = TextWidth(surface, label) + 3 * Blank();
    InputHeadSections rows(Abutment());
    rows.SetObserver(Observer());
    if (record.m_nLoadWidthRule != 2) {
        rows.PrintLabelValueRow(&surface, y, label, GetLoadWidthOptionName(record.m_nLoadWidthRule, 1), nullptr, x,
                                labelWidth);
        return;
    }
    const std::string width = Number("%10.3f", record.m_blocks[0].m_dValue1);
    if (inputChapter != 0) {
        const std::string value = report::FormatText("%s ( 作用幅 = %s m )", "入力する", width.c_str());
        rows.PrintLabelValueRow(&surface, y, label, value.c_str(), nullptr, x, labelWidth);
    } else {
        rows.PrintLabelValueRow(&surface, y, label, width.c_str(), "m", x, labelWidth);
    }
}

// A group of two columns is a load state at level 1 and a motion type at level 2, and its columns
// are the two buoyancy cases. Both levels therefore share one layout of 5 rows and 6 columns.
int EnteredEarthPressureTables::PrintEarthPressureIntensityTable(graphics::DrawingSurface* surface,
                                                                 graphics::Point& position, int kind, int level,
                                                                 int side, int inputChapter) {
    const int pitch = Pitch();
    auto table = NewTable(5, 6, Row15());
    // Below the table come the 3 mm gap and the note line. For side not 0 a blank line and the
    // width line follow, which makes 3 pitches in place of 1 and matches the y steps at the end.
    const int height = TableHeight(*table) + Mm(3.0) + (side != 0 ? 3 : 1) * pitch;
    if (!surface) return height;

    const CTarvoACalc& model = Model();
    const CEarthPressInfo& record = calc::GetEarthPressInfo(model, kind, side, level);
    const char* format = IsSi() ? "%10.2f" : "%10.3f";
    CPrintTable& t = *table;
    t.SetCell(0, 0, "", 0x611);
    t.SetCell(0, 1, "単位", 0x212);
    const char* labels[] = {"鉛直土圧 ｐv", "水平土圧 ｐh", "作用位置 ｙ"};
    const int units[] = {29, 29, 12};
    for (int r = 0; r < 3; ++r) {
        t.SetCell(2 + r, 0, labels[r], cell::kLeftMiddle);
        t.SetCell(2 + r, 1, UnitText(units[r]), cell::kDefault);
    }
    for (int g = 0; g < 2; ++g) {
        const std::string head = level != 0 ? std::string(GetLoadStateName(g, 1))
                                            : report::FormatText("%s地震動", GetSeismicTypeName(g, 0));
        t.SetCell(0, 2 + 2 * g, head, 0x112);
        // The entered block of the situation (level 1) or motion type (level 2), [buoyancy].
        const CEpInputInfo& input = record.m_input[static_cast<std::size_t>(g)];
        const bool hidden = EnteredGroupHidden(model, kind, level, g);
        for (int b = 0; b < 2; ++b) {
            // Columns 0 and 1 hold label and unit, so group 1 with buoyancy index 0 lands in 2 + 2
            // + 0 = column 4.
            const int c = 2 + 2 * g + b;
            const auto bi = static_cast<std::size_t>(b);
            t.SetCell(1, c, report::FormatText("浮力%s", GetConsiderName(b, 0)), cell::kDefault);
            // A hidden motion type keeps its headings and columns and shows dashes, so values
            // still stored for it do not get printed as if they applied.
            if (hidden) {
                for (int r = 2; r < 5; ++r) t.SetCell(r, c, "-", cell::kDefault);
                continue;
            }
            t.SetCell(2, c, Number(format, input.m_dPv[bi]), cell::kRightMiddle);
            t.SetCell(3, c, Number(format, input.m_dPh[bi]), cell::kRightMiddle);
            // The position is a length, so it keeps three decimals in both unit systems; the
            // pressures follow format.
            t.SetCell(4, c, Number("%10.3f", input.m_dY[bi]), cell::kRightMiddle);
        }
    }
    FitColumn(*surface, t, 0);
    FitColumn(*surface, t, 1);
    int widest = 0;
    for (int c = 2; c < 6; ++c) widest = std::max(widest, ColumnTextWidth(*surface, t, c, 1));
    for (int c = 2; c < 6; ++c) t.SetColumnWidth(c, widest + Mm(2.0));

    int y = position.y + DrawTable(*surface, t, position.x, position.y) + Mm(3.0);
    TextLine(surface, position.x, y, "※作用位置ｙは、フーチング下面からの高さ。");
    y += pitch;
    if (side != 0) {
        y += pitch;
        PrintActingWidthLine(*surface, position.x, y, record, inputChapter);
        y += pitch;
    }
    position.y = y;
    return height;
}

// The value columns are load states at both levels; level only chooses which record is read. For
// side not 0, two pitches are added for a blank line and the acting width.
int EnteredEarthPressureTables::PrintEarthPressureCoefficientTable(graphics::DrawingSurface* surface,
                                                                   graphics::Point& position, int kind, int level,
                                                                   int side, int inputChapter) {
    const int pitch = Pitch();
    auto table = NewTable(3, 3, Row12());
    const int height = TableHeight(*table) + (side != 0 ? 2 * pitch : 0);
    if (!surface) return height;

    const CEarthPressInfo& record = calc::GetEarthPressInfo(Model(), kind, side, level);
    CPrintTable& t = *table;
    t.SetCell(0, 0, "", 0x411);
    t.SetCell(1, 0, "鉛直土圧係数 @RD[Ｋ][V]", cell::kLeftMiddle);
    t.SetCell(2, 0, "水平土圧係数 @RD[Ｋ][H]", cell::kLeftMiddle);
    for (int s = 0; s < 2; ++s) {
        const auto si = static_cast<std::size_t>(s);
        t.SetCell(0, s + 1, GetLoadStateName(s, 1), cell::kDefault);
        t.SetCell(1, s + 1, Number("%10.3f", record.m_dKV[si]), cell::kDefault);
        t.SetCell(2, s + 1, Number("%10.3f", record.m_dKH[si]), cell::kDefault);
    }
    FitColumn(*surface, t, 0);
    FitColumnsAlike(*surface, t, 1, 2);
    int y = position.y + DrawTable(*surface, t, position.x, position.y);
    if (side != 0) {
        y += pitch;
        PrintActingWidthLine(*surface, position.x, y, record, inputChapter);
        y += pitch;
    }
    position.y = y;
    return height;
}

// Takes no member, side or level: the values come from the record of kind 3, side 1, level 1,
// whose ordinary and seismic surcharges fill the two state columns.
int EnteredEarthPressureTables::PrintSurfaceLoadTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    auto table = NewTable(2, 5, Row15());
    const int height = TableHeight(*table);
    if (!surface) return height;

    const CEarthPressInfo& record = calc::GetEarthPressInfo(Model(), 3, 1, 1);
    const char* format = IsSi() ? "%8.2f" : "%8.3f";
    CPrintTable& t = *table;
    t.SetCell(0, 0, "", 0x511);
    t.SetCell(0, 2, "単位", cell::kDefault);
    t.SetCell(1, 0, "地表面載荷荷重", 0x111);
    t.SetCell(1, 1, "ｑ", cell::kLeftMiddle);
    t.SetCell(1, 2, UnitText(30), cell::kDefault);
    const double q[] = {record.m_dQ, record.m_dQSeismic};
    for (int s = 0; s < 2; ++s) {
        t.SetCell(0, 3 + s, GetLoadStateName(s, 1), cell::kDefault);
        t.SetCell(1, 3 + s, Number(format, q[s]), cell::kDefault);
    }
    const int margin = Mm(2.0);
    t.SetColumnWidth(0, TextWidth(*surface, "地表面載荷荷重") + margin);
    t.SetColumnWidth(1, TextWidth(*surface, "ｑ") + margin);
    FitColumn(*surface, t, 2);
    FitColumnsAlike(*surface, t, 3, 4);
    position.y += DrawTable(*surface, t, position.x, position.y);
    return height;
}

// Reads the surcharge from the model's overload data rather than from an earth-pressure record.
// There is no separate symbol column, so the state values start at column 2, not 3 as in the
// surface load table.
int EnteredEarthPressureTables::PrintOverloadIntensityTable(graphics::DrawingSurface* surface,
                                                            graphics::Point& position) {
    auto table = NewTable(2, 4, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    COverloadInfo overload;
    Model().GetOverload(overload);
    const char* format = IsSi() ? "%8.2f" : "%8.3f";
    CPrintTable& t = *table;
    t.SetCell(0, 0, "", 0x411);
    t.SetCell(0, 1, "単位", cell::kDefault);
    t.SetCell(1, 0, "過載荷重強度 ｑ", cell::kLeftMiddle);
    t.SetCell(1, 1, UnitText(30), cell::kDefault);
    const double q[] = {overload.m_dQ, overload.m_dQE};
    for (int s = 0; s < 2; ++s) {
        t.SetCell(0, 2 + s, GetLoadStateName(s, 1), cell::kDefault);
        t.SetCell(1, 2 + s, Number(format, q[s]), cell::kDefault);
    }
    FitColumn(*surface, t, 0);
    FitColumn(*surface, t, 1);
    FitColumnsAlike(*surface, t, 2, 3);
    position.y += DrawTable(*surface, t, position.x, position.y);
    return height;
}

}  // namespace abutment
