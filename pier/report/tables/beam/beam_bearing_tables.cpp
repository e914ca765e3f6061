/*
 * Builds the beam's bearing tables: the reactions of one load case, the level 2 seismic
 * coefficients, and the horizontal reactions under both motion types. Each writer sizes its table
 * first and, without a surface, returns that height before filling a cell. With a surface it fills
 * the cells, sets the column widths, draws, and moves position.y on by the drawn height. The two
 * level 2 tables share one rule for the motion types in use and show a dash for the other.
 */
#include "pier/report/tables/beam/beam_bearing_tables.h"

#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <vector>

namespace pier {

// Scope 1 admits type 0 alone and scope 2 type 1 alone; with other values both types count as
// used.
bool BeamBearingTables::UsesMotionType(int type) const {
    const int scope = Model().GetBeamInfo().m_nLevel2Scope;
    return scope == 1 ? type == 0 : scope == 2 ? type == 1 : true;
}

// Cuts the case name to 12 blanks, the text width of the columns it goes into, and drops the
// remainder. Measuring the text needs a real surface, hence the reference.
std::string BeamBearingTables::ShortCaseName(graphics::DrawingSurface& surface, int type) const {
    std::string first;
    std::string rest;
    Page().SplitTextToWidth(surface, Model().GetBeamInfo().m_yieldInfo.m_strCaseName[static_cast<std::size_t>(type)],
                            first, rest, 12 * Blank());
    return first;
}

// Prints bearings first to last, zero-based and inclusive, so a long line can be split over
// several tables. Kind 0 has dead and live load columns; other kinds have a single horizontal one.
// A failure returns -1 with nothing drawn.
int BeamBearingTables::PrintBearingReactionTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                 int kind, int caseIndex, int line, int first, int last,
                                                 int symbolStyle) {
    CTarvoPCalc& model = Model();
    const CShoeLoadPositionArr& bearings = model.GetShoeLoadPositions(line);
    const int n = static_cast<int>(bearings.GetCount());
    // The lower bound of 0 keeps an empty range, with last below first, from turning into a huge
    // unsigned size.
    std::vector<CShoeLoadPosition> positions(static_cast<std::size_t>(std::max(last - first + 1, 0)));
    for (int i = first; i <= last; ++i)
        if (!bearings.GetPosition(i, positions[static_cast<std::size_t>(i - first)])) return -1;
    const bool vertical = kind == 0;
    // The totals row goes with the piece that reaches the last bearing. With 7 bearings, 0 to 3
    // give 2 + 4 = 6 rows, and 4 to 6 give 2 + 3 + 1 = 6.
    const bool totals = last + 1 >= n;
    const int columns = vertical ? 4 : 3;
    auto table = NewTable(2 + (last - first + 1) + (totals ? 1 : 0), columns, Row15());
    const int height = TableHeight(*table);
    if (!surface) return height;
    // A missing case or one of another type gives -1. Only a drawing call gets this far.
    const auto* beamCase = dynamic_cast<const CBeamCalcCaseInfo*>(model.GetBeamInfo().GetCalcCase(kind, caseIndex));
    if (beamCase == nullptr) return -1;

    const std::string force = UnitText(17);
    // The upper header cells have no rule below them; each text stays in its own row.
    const int upper = cell::kDefault | cell::kMergeDown | cell::kKeepTextDown;
    table->SetCell(0, 0, "支承", upper);
    table->SetCell(1, 0, "番号", cell::kDefault);
    table->SetCell(0, 1, "支承位置", upper);
    table->SetCell(1, 1, "Ｘ (m)", cell::kDefault);
    // Component k fills column 2 + k, so this list must agree with the headers and with the column
    // count above.
    std::vector<int> components;
    if (vertical) {
        table->SetCell(0, 2, "死荷重反力", upper);
        table->SetCell(1, 2, report::FormatText(symbolStyle ? "@RD[Ｖ][D] (%s)" : "Ｒd (%s)", force.c_str()), cell::kDefault);
        table->SetCell(0, 3, "活荷重反力", upper);
        table->SetCell(1, 3, report::FormatText(symbolStyle ? "@RD[Ｖ][L] (%s)" : "Ｒl (%s)", force.c_str()), cell::kDefault);
        components = {CShoeLoadInfo::kDeadLoad, CShoeLoadInfo::kLiveLoad};
    } else {
        table->SetCell(0, 2, "水平反力", upper);
        table->SetCell(1, 2, report::FormatText(symbolStyle ? "Ｈ (%s)" : "Ｒh (%s)", force.c_str()), cell::kDefault);
        components = {CShoeLoadInfo::kHorizontal};
    }
    const char* format = IsSi() ? "%10.1f" : "%10.2f";
    for (int i = first; i <= last; ++i) {
        const int r = 2 + i - first;
        table->SetCell(r, 0, report::FormatText("%d", i + 1), cell::kDefault);
        table->SetCell(r, 1, Number("%10.3f", positions[static_cast<std::size_t>(i - first)].m_dX), cell::kRightMiddle);
        for (std::size_t k = 0; k < components.size(); ++k)
            table->SetCell(r, 2 + static_cast<int>(k), Number(format, beamCase->GetShoeLoadValue(line, i, components[k])),
                           cell::kRightMiddle);
    }
    if (totals) {
        const int r = table->GetRowCount() - 1;
        table->SetCell(r, 0, "合計", 0x112);
        // The sum is asked of the load case for the line, not added up from the rows shown, so a
        // table that starts at a later bearing does not total just its own part.
        for (std::size_t k = 0; k < components.size(); ++k)
            table->SetCell(r, 2 + static_cast<int>(k), Number(format, beamCase->SumLoadComponent(line, components[k])),
                           cell::kRightMiddle);
    }
    // The last row that holds a bearing number: for bearings 4 to 6 it is 1 + 6 − 4 + 1 = 4, after
    // header rows 0 and 1. The width is thus measured without the totals caption.
    const int lastBearingRow = 1 + last - first + 1;
    table->SetColumnWidth(0, std::max(TextWidth(*surface, "支承"), ColumnTextWidth(*surface, *table, 0, 2, lastBearingRow)) +
                                 Mm(2.0));
    FitColumn(*surface, *table, 1);
    FitColumnsAlike(*surface, *table, 2, columns - 1, 10 * Blank());
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

int BeamBearingTables::PrintLevel2SeismicCoefficientTable(graphics::DrawingSurface* surface,
                                                          graphics::Point& position, int withTypeRow) {
    const int rows = withTypeRow ? 3 : 2;
    auto table = NewTable(rows, 3, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    const CPierBeamYieldInfo& yield = Model().GetBeamInfo().m_yieldInfo;
    // Moves the case name and coefficient rows down by one when the row of motion types stands
    // above them.
    int r = 0;
    if (withTypeRow) {
        table->SetCell(0, 0, "地震動", cell::kDefault);
        table->SetCell(0, 1, GetSeismicTypeName(0, 0), cell::kDefault);
        table->SetCell(0, 2, GetSeismicTypeName(1, 0), cell::kDefault);
        r = 1;
    }
    table->SetCell(r, 0, "ケース名", cell::kDefault);
    table->SetCell(r + 1, 0, "水平震度", cell::kDefault);
    for (int type = 0; type < 2; ++type) {
        if (UsesMotionType(type)) {
            table->SetCell(r, 1 + type, ShortCaseName(*surface, type), cell::kDefault);
            table->SetCell(r + 1, 1 + type, Number("%10.2f", yield.m_dKh[static_cast<std::size_t>(type)]),
                           cell::kRightMiddle);
        } else {
            table->SetCell(r, 1 + type, "-", cell::kDefault);
            table->SetCell(r + 1, 1 + type, "-", cell::kDefault);
        }
    }
    table->SetColumnWidth(0, 10 * Blank() + Mm(2.0));
    table->SetColumnWidth(1, 12 * Blank() + Mm(2.0));
    table->SetColumnWidth(2, 12 * Blank() + Mm(2.0));
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// A nonzero typeNamesStyle heads the columns with the motion types' names; zero uses the case
// names, with a dash for a type not in use. The values follow the types in use under either style.
int BeamBearingTables::PrintBearingHorizontalReactionTable(graphics::DrawingSurface* surface,
                                                           graphics::Point& position, int side, int first, int last,
                                                           int typeNamesStyle) {
    const CPierBeamYieldInfo& yield = Model().GetBeamInfo().m_yieldInfo;
    // Each position is checked before the table is made, in measuring calls too, so the pointers
    // dereferenced below are not null. The table has two header rows and one per bearing: 0 to 4
    // give 4 − 0 + 3 = 7.
    for (int i = first; i <= last; ++i)
        if (yield.GetPosition(side, i) == nullptr) return -1;
    auto table = NewTable(last - first + 3, 4, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    table->SetCell(0, 0, "No.", 0x212);
    table->SetCell(0, 1, "X(m)", 0x212);
    table->SetCell(0, 2, report::FormatText("水平反力 Ｈ(%s)", UnitText(17).c_str()), 0x112);
    for (int type = 0; type < 2; ++type) {
        std::string head = GetSeismicTypeName(type, 0);
        if (!typeNamesStyle) head = UsesMotionType(type) ? ShortCaseName(*surface, type) : std::string("-");
        table->SetCell(1, 2 + type, head, cell::kDefault);
    }
    const char* format = IsSi() ? "%10.1f" : "%10.2f";
    for (int i = first; i <= last; ++i) {
        const CPierBeamSuperloadForYieldData& data = *yield.GetPosition(side, i);
        const int r = 2 + i - first;
        table->SetCell(r, 0, report::FormatText("%d", i + 1), cell::kDefault);
        table->SetCell(r, 1, Number("%20.3f", data.m_dPosition), cell::kRightMiddle);
        for (int type = 0; type < 2; ++type)
            table->SetCell(r, 2 + type,
                           UsesMotionType(type) ? Number(format, data.m_dReaction[static_cast<std::size_t>(type)])
                                                : std::string("-"),
                           UsesMotionType(type) ? cell::kRightMiddle : cell::kDefault);
    }
    table->SetColumnWidth(0, std::max(3 * Blank(), TextWidth(*surface, "No.")) + Mm(2.0));
    table->SetColumnWidth(1, std::max(10 * Blank(), TextWidth(*surface, "X(m)")) + Mm(2.0));
    // Matches the width to which ShortCaseName cuts its text, plus a margin, so the two must
    // change together.
    table->SetColumnWidth(2, 12 * Blank() + Mm(2.0));
    table->SetColumnWidth(3, 12 * Blank() + Mm(2.0));
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

}  // namespace pier
