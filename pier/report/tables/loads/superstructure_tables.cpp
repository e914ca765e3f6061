/*
 * Lays out and draws the bearing, superstructure-load and level-2 inertia tables in two passes.
 * With a null surface a method works out the height from its row count and row heights and returns
 * before it sets a cell; with a surface it fills the cells, fits the widths, draws and returns
 * that same height. Model records are looked up before drawing begins, so that a missing one gives
 * -1 with nothing printed. The inertia table takes its rows from SelectInertiaRows, which
 * HasInertiaRows asks too, so the question whether there is something to print and the print
 * itself agree.
 */
#include "pier/report/tables/loads/superstructure_tables.h"

#include "common/model/globals.h"
#include "common/model/loads/load_names.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/text/name_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pier {

namespace {

// Top shape 0 has one bearing line and every other shape two. The action-position table sizes its
// columns by this count, the reaction tables their rows.
int BearingLineCount(const CTarvoPCalc& model) {
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    return body.m_nTopShape == 0 ? 1 : 2;
}

}  // namespace

// An empty run is no error here: it prints a note one pitch high. For a real run all positions are
// read first, so a missing one gives -1 in the measuring pass as well.
int SuperstructureTables::PrintBearingPositionTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    int line, int first, int last) {
    const int pitch = Pitch();
    if (last < first) {
        TextLine(surface, position.x, position.y,
                 report::FormatText("※%sは設定されていません", GetSuperloadBearingName(line)));
        if (surface) position.y += pitch;
        return pitch;
    }
    const CShoeLoadPositionArr& positions = Model().GetShoeLoadPositions(line);
    // Bearing k is kept at k - first. For first = 4 and last = 6 the vector has 3 entries, and
    // bearing 4 stands in table row 1 as No. 5. The size cannot be zero or negative, because the
    // empty run has returned above.
    std::vector<CShoeLoadPosition> bearings(static_cast<std::size_t>(last - first + 1));
    for (int k = first; k <= last; ++k)
        if (!positions.GetPosition(k, bearings[static_cast<std::size_t>(k - first)])) return -1;

    auto table = NewTable(last - first + 2, 3, Row15());
    // The headings have two text lines, so row 0 gets its own height. This must come before
    // TableHeight, or the returned height would not include it.
    table->SetRowHeight(0, 2 * Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    table->SetCell(0, 0, "No.", cell::kDefault);
    table->SetCell(0, 1, "支承位置\nＸ (m)", cell::kDefault);
    table->SetCell(0, 2, "支承間距離\nｄ (m)", cell::kDefault);
    for (int k = first; k <= last; ++k) {
        const CShoeLoadPosition& bearing = bearings[static_cast<std::size_t>(k - first)];
        const int r = k - first + 1;
        table->SetCell(r, 0, report::FormatText("%d", k + 1), cell::kDefault);
        table->SetCell(r, 1, Number("%10.3f", bearing.m_dX), cell::kRightMiddle);
        // The test is on the bearing and not on the table row: a run that goes on with first = 10
        // still prints the spacing in its first row.
        if (k == 0)
            table->SetCell(r, 2, "", cell::kDiagonal);  // the first bearing has no previous one
        else
            table->SetCell(r, 2, Number("%10.3f", bearing.m_dSpacing), cell::kRightMiddle);
    }
    FitColumn(*surface, *table, 0, 3 * Blank());
    FitColumnsAlike(*surface, *table, 1, 2, 10 * Blank());
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// The height is 3 pitches for one or two bearing lines, since a further line only adds columns. A
// caller that prints below has to add the returned height to y itself.
int SuperstructureTables::PrintSuperloadPositionTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                      int direction) {
    const int lines = BearingLineCount(Model());
    const int height = 3 * Pitch();
    if (!surface) return height;

    CSuperloadMethod method;
    Model().GetSuperloadMethod(method, direction);
    auto table = NewTable(3, 2 + 2 * lines, Pitch(), false);
    table->SetCell(1, 0, "作用位置 Ｘ", cell::kLeftMiddle);
    table->SetCell(2, 0, "作用位置 Ｙ", cell::kLeftMiddle);
    table->SetCell(1, 1, ":", cell::kDefault);
    table->SetCell(2, 1, ":", cell::kDefault);
    const std::string metre = UnitText(12);
    for (int i = 0; i < lines; ++i) {
        const int column = 2 + 2 * i;
        table->SetCell(0, column, i == 0 ? "支承1" : "支承2", 0x112);
        table->SetCell(1, column, Number("%8.3f", i == 0 ? method.m_dX1 : method.m_dX2), cell::kRightMiddle);
        table->SetCell(2, column, Number("%8.3f", i == 0 ? method.m_dY1 : method.m_dY2), cell::kRightMiddle);
        table->SetCell(1, column + 1, metre, cell::kLeftMiddle);
        table->SetCell(2, column + 1, metre, cell::kLeftMiddle);
    }
    for (int column = 0; column < table->GetColumnCount(); ++column) FitColumn(*surface, *table, column);
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// n = 0 is an accepted empty run and prints the note, while a run shorter than that is an error. A
// single table object is laid out once and drawn again for each case with new values, so the cases
// share headings and column widths.
int SuperstructureTables::PrintBearingReactionTables(graphics::DrawingSurface* surface, graphics::Point& position,
                                                     int direction, int first, int last) {
    const int n = last - first + 1;
    if (n < 0) return -1;
    const int pitch = Pitch();
    if (n == 0) {
        TextLine(surface, position.x, position.y, "※荷重ｹｰｽは設定されてません。");
        if (surface) position.y += pitch;
        return pitch;
    }
    CTarvoPCalc& model = Model();
    std::vector<const CTarvoCalcCaseInfo*> cases;
    for (int u = first; u <= last; ++u) {
        // The cast gives null for a missing case and also for a case of another class; both end in
        // -1. Gathering the pointers up front keeps a list from breaking off halfway down the
        // page.
        const auto* c = dynamic_cast<const CTarvoCalcCaseInfo*>(model.GetCalcCase(direction, u));
        if (c == nullptr) return -1;
        cases.push_back(c);
    }
    CSuperloadMethod method;
    model.GetSuperloadMethod(method, direction);
    // With the VHM input a moment column stands beside each of the three forces, which makes 1 + 6
    // columns instead of 1 + 3.
    const bool withMoments = method.m_nInputMethod == SuperloadInput::VHM;
    const int lines = BearingLineCount(model);
    const int columns = withMoments ? 7 : 4;
    auto table = NewTable(2 + lines, columns, Row12());
    const int tableHeight = TableHeight(*table);
    // Each case has a caption line and a table, with a blank line between cases: n + (n − 1)
    // pitches. Three cases take 5 pitches and 3 tables, the same steps that y makes in the drawing
    // loop.
    const int height = (2 * n - 1) * pitch + n * tableHeight;
    if (!surface) return height;

    const std::string force = UnitText(17);
    const std::string moment = UnitText(37);
    table->SetCell(0, 0, "位置", 0x212);
    table->SetCell(2, 0, "支承1", cell::kDefault);
    // Row 3 exists only with two bearing lines, as the table has 2 + lines rows.
    if (lines == 2) table->SetCell(3, 0, "支承2", cell::kDefault);
    // The quantities of the columns, in order.
    std::vector<int> quantities;
    // The order of the quantities has to follow the headings from left to right, because quantity
    // q is later written to column 1 + q without any other link between the two.
    if (withMoments) {
        const char* groups[] = {"死荷重", "活荷重", "水平反力"};
        for (int g = 0; g < 3; ++g) table->SetCell(0, 1 + 2 * g, groups[g], 0x112);
        const std::string heads[] = {"@RD[Ｖ][D](" + force + ")", "Ｍ(" + moment + ")", "@RD[Ｖ][L](" + force + ")",
                                     "Ｍ(" + moment + ")",        "Ｈ(" + force + ")",  "Ｍ(" + moment + ")"};
        for (int c = 0; c < 6; ++c) table->SetCell(1, 1 + c, heads[c], cell::kDefault);
        quantities = {SuperloadQuantity::DeadLoadV,  SuperloadQuantity::DeadLoadMoment, SuperloadQuantity::LiveLoadV,
                      SuperloadQuantity::LiveLoadMoment, SuperloadQuantity::Horizontal, SuperloadQuantity::HorizontalMoment};
    } else {
        table->SetCell(0, 1, "死荷重", cell::kDefault);
        table->SetCell(0, 2, "活荷重", cell::kDefault);
        table->SetCell(0, 3, "水平反力", cell::kDefault);
        table->SetCell(1, 1, "@RD[Ｖ][D](" + force + ")", cell::kDefault);
        table->SetCell(1, 2, "@RD[Ｖ][L](" + force + ")", cell::kDefault);
        table->SetCell(1, 3, "Ｈ(" + force + ")", cell::kDefault);
        quantities = {SuperloadQuantity::DeadLoadV, SuperloadQuantity::LiveLoadV, SuperloadQuantity::Horizontal};
    }
    table->SetColumnWidth(0, std::max(Widest(*surface, *table, {"支承1", "支承2"}) + Mm(2.0), Mm(12.0)));
    // The widths are settled before any value is set, so a sample number stands for the values and
    // only the heading rows are measured. All value columns then take the widest result, at least
    // 18 mm.
    int widest = TextWidth(*surface, "8888888.88");
    for (int c = 1; c < columns; ++c) widest = std::max(widest, ColumnTextWidth(*surface, *table, c, 0, 1));
    for (int c = 1; c < columns; ++c) table->SetColumnWidth(c, std::max(widest + Mm(2.0), Mm(18.0)));

    const char* format = IsSi() ? "%10.1f" : "%10.2f";
    int y = position.y;
    for (int u = first; u <= last; ++u) {
        const CTarvoCalcCaseInfo& c = *cases[static_cast<std::size_t>(u - first)];
        if (u > first) y += pitch;
        TextLine(surface, position.x, y, report::FormatText("(%d)%s", u + 1, c.m_strName.c_str()));
        y += pitch;
        // Every value cell is overwritten for each case, so nothing of the case before stays in
        // the shared table.
        for (int line = 0; line < lines; ++line)
            for (std::size_t q = 0; q < quantities.size(); ++q)
                table->SetCell(2 + line, 1 + static_cast<int>(q), Number(format, c.m_superload.GetValue(quantities[q], line)),
                               cell::kRightMiddle);
        y += DrawTable(*surface, *table, position.x, y);
    }
    position.y = y;
    return height;
}

// The records of the table, which rows carry values (W_U, M_e, h_U, k_hcF, k_hcG), which rows are
// printed and whether the lines of the dead-load case stand above the table.
struct SuperstructureTables::InertiaRows {
    std::vector<const CEqLV2SuperStructWeightInfo*> records;
    std::array<bool, 5> on{};
    std::vector<int> printed;
    bool caseLines = true;
};

// Gathers the records and decides two things per row: whether it carries values (on) and whether
// it appears (printed). The column has one record for the direction, the footing two, one per
// side. The records are pointers into data the model hands out, so the result must not be kept
// longer than that data.
SuperstructureTables::InertiaRows SuperstructureTables::SelectInertiaRows(int direction, int column,
                                                                         int allRows) const {
    CTarvoPCalc& model = Model();
    const int d = direction != 0 ? 1 : 0;
    const bool direct = model.GetFoundationType() == 0;
    const int edition = g_CodeEdition;
    const CPierColumnInfo& columnData = model.GetColumnInfo();
    CFootingOption footing;
    model.GetFootingOption(footing);
    // The newest edition takes the new formula whatever the option says; an older one needs the
    // option set to 1.
    const bool newFormula = edition == kNewestEdition || footing.Get(kFootHgFormula) == 1;
    const bool refersColumn = footing.Get(kFootColumnLevel2Data) != 0;
    // A missing step record counts as not calculated, so the pointer is tested before the input
    // method is read.
    const auto calculated = [&](int member) {
        const CEarthPressInfo* record = calc::GetStepEarthPressInfo(model, member, 0);
        return record != nullptr && record->m_nInputMethod == 0;
    };
    // Used for the column's rows only: there it can bring in k_hcG although the foundation type is
    // not 0.
    const bool footingEarth = edition >= kFirstLevel2Edition && refersColumn &&
                              calc::UsesLevel2EarthPressData(model) != 0 &&
                              calculated(calc::StepPressureMember::Footing);

    InertiaRows rows;
    std::array<bool, 5>& on = rows.on;
    if (column != 0) {
        rows.records.push_back(&columnData.m_superWeight[static_cast<std::size_t>(d)]);
        on[0] = on[2] = true;
        on[1] = columnData.m_eqBasic.m_nEccentricMoment != 0;
        const bool khcF = direct && edition >= kFirstLevel2Edition && newFormula && refersColumn;
        // With allRows 0 the last two rows depend on the foundation, the edition and the footing's
        // options. With allRows 1 they also need a k_hc mode other than 0; in mode 0 both stay off
        // and are printed as "-". The column's own earth pressure counts only in this second case.
        if (allRows == 0) {
            on[3] = khcF;
            on[4] = direct || footingEarth;
        } else if (columnData.m_eqBasic.m_nKhcFGMode != 0) {
            on[3] = khcF;
            on[4] = direct ||
                    (columnData.m_eqBasic.m_bEarthPressure != 0 && calculated(calc::StepPressureMember::Column)) ||
                    footingEarth;
        }
    } else {
        rows.records.push_back(&model.GetLevel2SuperWeight(d, 0));
        rows.records.push_back(&model.GetLevel2SuperWeight(d, 1));
        rows.caseLines = direct || footing.Get(kFootDeadAnyloads) != 0;
        // For a foundation type other than 0 the first four rows are off, which leaves k_hcG as
        // the only row that can apply.
        on[0] = on[1] = on[2] = direct;
        on[3] = direct && newFormula && (allRows == 0 || footing.Get(kFootKhcInput) != 0);
        // The answer wanted is the one written through the pointer; the return value is not used.
        // Starting from 0 keeps the row off if nothing is written.
        int asksInput = 0;
        calc::NeedsFootingLevel2Check(model, allRows == 0 ? 1 : 0, &asksInput);
        on[4] = asksInput != 0;
    }
    // With allRows 0 and only W_U, h_U and k_hcG on, printed becomes {0, 2, 4}; with allRows 1 it
    // is {0, 1, 2, 3, 4} whatever is on.
    for (int i = 0; i < 5; ++i)
        if (allRows != 0 || on[static_cast<std::size_t>(i)]) rows.printed.push_back(i);
    return rows;
}

// The exact opposite of the condition under which PrintInertiaDataTable returns 0, so the two must
// be changed together.
bool SuperstructureTables::HasInertiaRows(int direction, int column, int allRows) const {
    const InertiaRows rows = SelectInertiaRows(direction, column, allRows);
    return !rows.printed.empty() || rows.caseLines;
}

// Returns 0 and leaves the position alone when neither a row nor the case lines apply. There is no
// -1 here, since the selection supplies its records in both branches.
int SuperstructureTables::PrintInertiaDataTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                int direction, int column, int allRows) {
    CTarvoPCalc& model = Model();
    const int d = direction != 0 ? 1 : 0;
    const InertiaRows selected = SelectInertiaRows(direction, column, allRows);
    const std::array<bool, 5>& on = selected.on;
    const std::vector<const CEqLV2SuperStructWeightInfo*>& records = selected.records;
    const std::vector<int>& printed = selected.printed;
    const bool caseLines = selected.caseLines;
    if (printed.empty() && !caseLines) return 0;

    const char* forceFormat = IsSi() ? "%10.1f" : "%10.2f";
    // Describes a row as data. The member pointer names the array of a record that holds the
    // values of the two motion types, so one loop can print all rows.
    struct RowSpec {
        const char* label;
        const char* symbol;
        int unitKind;  // 0: "-"
        const char* format;
        std::array<double, 2> CEqLV2SuperStructWeightInfo::*values;
    };
    // The order must match the flags in SelectInertiaRows, because the numbers in printed index
    // both this array and on.
    const RowSpec specs[] = {
        {"橋脚が支持している上部構造部分の重量", "@RD[Ｗ][U]", 17, forceFormat, &CEqLV2SuperStructWeightInfo::m_dWU},
        {"梁天端に作用している偏心ﾓｰﾒﾝﾄ", "@RD[Ｍ][e]", 37, forceFormat, &CEqLV2SuperStructWeightInfo::m_dMe},
        {"梁天端から上部構造部分の慣性力作用位置までの高さ", "@RD[ｈ][U]", 12, "%10.3f",
         &CEqLV2SuperStructWeightInfo::m_dHU},
        {"@RD[Ｗ][U],@RD[Ｗ][P]に乗じる設計水平震度", "@RD[ｋ][hcF]", 0, "%10.2f", &CEqLV2SuperStructWeightInfo::m_dKhcF},
        {"@RD[Ｗ][F]/土圧に用いる設計水平震度", "@RD[ｋ][hcG]", 0, "%10.2f", &CEqLV2SuperStructWeightInfo::m_dKhcG},
    };
    // Three columns for label, symbol and unit are followed by two motion types for each record: 3
    // + 2 × 1 = 5 for the column and 3 + 2 × 2 = 7 for the footing, whose sides need a second
    // header row.
    const int headerRows = column != 0 ? 1 : 2;
    const int columns = column != 0 ? 5 : 7;
    auto table = NewTable(headerRows + static_cast<int>(printed.size()), columns, Row15());
    // The direction line takes one pitch and the case lines two more, hence the factor 3 or 1 in
    // the height.
    const int pitch = Pitch();
    // Without a row the table is left out and only the lines above it stand.
    const int height = (printed.empty() ? 0 : TableHeight(*table)) + pitch * (caseLines ? 3 : 1);
    if (!surface) return height;

    int y = position.y;
    TextLine(surface, position.x, y, report::FormatText("■%s", GetDirectionName(d, 1)));
    y += pitch;
    if (caseLines) {
        TextLine(surface, position.x, y, "RD/任意死荷重を計算する荷重ｹｰｽ");
        y += pitch;
        // Both branches of the selection add a record, so front() is valid. For the footing the
        // case is taken from the first of its two records.
        const CEqLV2SuperStructWeightInfo& first = *records.front();
        // A negative case number prints asterisks for the name. The number shown is one higher
        // than the index: 0 prints as 1 and -1 as 0.
        const std::string name = first.m_nDeadLoadCase < 0 ? std::string("********************") : first.m_strCaseName;
        TextLine(surface, position.x + Mm(5.0), y, report::FormatText("%2d ｹｰｽ :%s", first.m_nDeadLoadCase + 1, name.c_str()));
        y += pitch;
    }
    if (printed.empty()) {
        position.y = y;
        return height;
    }

    if (column != 0) {
        table->SetCell(0, 0, "", 0x512);
        table->SetCell(0, 2, "単位", cell::kDefault);
        table->SetCell(0, 3, GetSeismicTypeName(0, 0), cell::kDefault);
        table->SetCell(0, 4, GetSeismicTypeName(1, 0), cell::kDefault);
    } else {
        table->SetCell(0, 0, "", 0x712);
        table->SetCell(1, 0, "", 0x112);
        table->SetCell(0, 1, "", 0x212);
        table->SetCell(0, 2, "単位", 0x212);
        table->SetCell(0, 3, GetSeismicTypeName(0, 0), 0x112);
        table->SetCell(0, 5, GetSeismicTypeName(1, 0), 0x112);
        // The value columns run by motion type and then by side, so type 1, side 0 is column 5.
        // The section names are numbered through both directions: direction 1 asks for 2 and 3.
        for (int type = 0; type < 2; ++type)
            for (int side = 0; side < 2; ++side)
                table->SetCell(1, 3 + 2 * type + side, GetFootingSectionName(2 * d + side, 0), cell::kDefault);
    }
    // Rule 2 turns off type 0 and rule 1 turns off type 1; with another value both types print.
    // The column's table does not look at it.
    const int motionRule = model.GetEqCaseRoot().m_nMotionRule;
    for (std::size_t k = 0; k < printed.size(); ++k) {
        // i selects the quantity and k the place in the table. With {0, 2, 4} printed for the
        // column, h_U is quantity 2 but second in the list, and stands in row 2 below the single
        // header row.
        const int i = printed[k];
        const RowSpec& setup = specs[i];
        const int r = headerRows + static_cast<int>(k);
        table->SetCell(r, 0, setup.label, 0x911);
        table->SetCell(r, 1, setup.symbol, cell::kLeftMiddle);
        table->SetCell(r, 2, setup.unitKind != 0 ? UnitText(setup.unitKind) : std::string("-"), cell::kDefault);
        for (int type = 0; type < 2; ++type)
            for (std::size_t s = 0; s < records.size(); ++s) {
                // Must give the same order as the header cells: for the footing type 1, side 1
                // falls in column 3 + 2 + 1 = 6, for the column type 1 falls in 4.
                const int c = 3 + type * static_cast<int>(records.size()) + static_cast<int>(s);
                // The footing's values of a motion type the level-2 cases leave out print "-".
                const bool typeOff = column == 0 && ((type == 0 && motionRule == 2) || (type == 1 && motionRule == 1));
                if (!on[static_cast<std::size_t>(i)] || typeOff)
                    table->SetCell(r, c, "-", cell::kRightMiddle);
                else
                    table->SetCell(r, c, Number(setup.format, (records[s]->*setup.values)[static_cast<std::size_t>(type)]),
                                   cell::kRightMiddle);
            }
    }
    // Widths + 1.5 mm: labels, symbols (at least 5 blanks), units, values (one width, at least 6 blanks).
    const auto fit = [&](int c, int least, int firstRow) {
        table->SetColumnWidth(c, std::max(least, ColumnTextWidth(*surface, *table, c, firstRow)) + Mm(1.5));
    };
    fit(0, 0, headerRows);
    fit(1, 5 * Blank(), headerRows);
    // The units are measured from row 0 so that their heading counts too; labels and symbols are
    // measured below the header.
    fit(2, 0, 0);
    int widest = 6 * Blank();
    for (int c = 3; c < columns; ++c) widest = std::max(widest, ColumnTextWidth(*surface, *table, c, headerRows));
    for (int c = 3; c < columns; ++c) table->SetColumnWidth(c, widest + Mm(1.5));
    // A table wider than the body moves left and narrows; only then are the labels cut.
    y += DrawTableWithinBody(*surface, *table, Mm(2.0), y, 0);
    position.y = y;
    return height;
}

}  // namespace pier
