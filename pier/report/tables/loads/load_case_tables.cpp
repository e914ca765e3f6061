/*
 * Prints two tables of load case settings, one for the design cases of a direction and one for the
 * cap beam's cases of one kind. Both check the range and look up every case before printing, so
 * the loops that fill the rows use the case pointers without another test. The header takes two
 * rows, which puts case i in row i - first + 2. A measuring call returns the same height as a
 * drawing one, but only drawing moves the position past the table.
 */
#include "pier/report/tables/loads/load_case_tables.h"

#include "common/model/loads/calc_case_base.h"
#include "common/model/loads/load_names.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>

namespace pier {

int LoadCaseTables::PrintDesignLoadCaseTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                             int direction, int first, int last) {
    // A last one below first is let through as an empty run: 0 to -1 passes, 0 to -2 is refused.
    if (last < first - 1) return -1;
    CTarvoPCalc& model = Model();
    // Counts all cases of the direction for the caption, while the table holds only first to last.
    const int count = static_cast<int>(model.GetCalcCaseCount(direction));
    for (int i = first; i <= last; ++i)
        if (model.GetCalcCase(direction, i) == nullptr) return -1;

    const int caption =
        first == 0 ? Line(surface, position, report::FormatText("■%s(全%dｹｰｽ)", GetDirectionName(direction, 1), count))
                   : 0;
    if (count == 0) return caption + Line(surface, position, "※荷重ｹｰｽは設定されてません。");
    // Two header rows plus the run: cases 0 to 4 make 7 rows.
    auto table = NewTable(last - first + 3, 11, Row12());
    const int height = TableHeight(*table) + caption;
    if (!surface) return height;

    const int b = Blank();
    // The name column: 22 blanks and 2 units, or the header when wider; names are cut to it.
    const int nameWidth = std::max(22 * b + 2, TextWidth(*surface, "荷重ケース名"));
    const char* headers[] = {"No.", "荷重ケース名", "直角\nｹｰｽ", nullptr, nullptr, "慣性力",
                             "衝突", "過載\n荷重", "土圧", "安定", "割増\n係数"};
    // The null entries skip columns 3 and 4, whose header is written below as one caption over two
    // sub-captions.
    for (int column = 0; column < 11; ++column)
        if (headers[column]) table->SetCell(0, column, headers[column], 0x212);
    table->SetCell(0, 3, "設計対象", 0x112);
    table->SetCell(1, 3, "柱", cell::kDefault);
    table->SetCell(1, 4, "安定", cell::kDefault);
    for (int i = first; i <= last; ++i) {
        // Cannot be null here, since the loop at the top has looked up the same indices.
        const CTarvoCalcCaseBase& c = *model.GetCalcCase(direction, i);
        const int r = i - first + 2;
        std::string name = c.m_strName;
        std::string shown;
        Page().CutTextToWidth(shown, *surface, name, nameWidth);
        table->SetCell(r, 0, report::FormatText("%d", i + 1), cell::kDefault);
        table->SetCell(r, 1, shown, cell::kLeftMiddle);
        // The stored case index counts from 0 and is printed from 1, as the case's own number is.
        table->SetCell(r, 2, report::FormatText("%d", c.m_nPerpendicularDeadLoadCase + 1), cell::kDefault);
        // Any nonzero target shows the circle; the value itself is not told apart.
        table->SetCell(r, 3, c.GetColumnTarget() != 0 ? "○" : "-", cell::kDefault);
        table->SetCell(r, 4, c.GetStabilityTarget() != 0 ? "○" : "-", cell::kDefault);
        table->SetCell(r, 5, CommonOptionText2(static_cast<int>(c.m_inertiaDirection)), cell::kDefault);
        table->SetCell(r, 6, GetPresenceName(c.m_nCollision), cell::kDefault);
        table->SetCell(r, 7, GetConsiderName(c.m_nOverload, 0), cell::kDefault);
        table->SetCell(r, 8, GetConsiderName(c.GetEarthPressure(), 0), cell::kDefault);
        table->SetCell(r, 9, GetLoadStateName(c.m_nStabilitySituation, 0), cell::kDefault);
        table->SetCell(r, 10, Number("%8.2f", c.m_dIncreaseFactor), cell::kRightMiddle);
    }
    FitColumn(*surface, *table, 0, 3 * b);
    table->SetColumnWidth(1, nameWidth + Mm(2.0));
    FitColumn(*surface, *table, 2, 3 * b);
    // Columns 3 and 4 share "設計対象": together at least as wide as it.
    const int half = TextWidth(*surface, "設計対象") / 2;
    int marks = std::max(ColumnTextWidth(*surface, *table, 3, 1), ColumnTextWidth(*surface, *table, 4, 1));
    // Both columns take the wider of the two, so the shared caption is split evenly above them.
    marks = std::max(marks, half);
    table->SetColumnWidth(3, marks + Mm(2.0));
    table->SetColumnWidth(4, marks + Mm(2.0));
    FitColumn(*surface, *table, 5);
    // Columns 6 to 9 get one common width, so the short option columns look even.
    FitColumnsAlike(*surface, *table, 6, 9);
    FitColumn(*surface, *table, 10, 6 * b);
    // The position ends below the table after drawing, so a caller that draws must not add the
    // returned height to it again.
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// Kind 0 is the vertical load and has one more column, the allowable-stress class; the other kinds
// go without it. Names, inertia and collision stay in the same columns for every kind.
int LoadCaseTables::PrintBeamLoadCaseTable(graphics::DrawingSurface* surface, graphics::Point& position, int kind,
                                           int first, int last) {
    if (last < first - 1) return -1;
    const CPierBeamInfo& beam = Model().GetBeamInfo();
    for (int i = first; i <= last; ++i)
        if (beam.GetCalcCase(kind, i) == nullptr) return -1;

    const bool vertical = kind == 0;
    const int columns = vertical ? 6 : 5;
    const int caption =
        first == 0 ? Line(surface, position, report::FormatText("(全%dｹｰｽ)", static_cast<int>(beam.GetCalcCaseCount(kind))))
                   : 0;
    // The note depends on the run being empty, not on the total number of cases; a run with first
    // above 0 gets it without the caption.
    if (last == first - 1) return caption + Line(surface, position, "※荷重ｹｰｽは設定されていません。");
    auto table = NewTable(last - first + 3, columns, Row15());
    const int height = TableHeight(*table) + caption;
    if (!surface) return height;

    // The increase factor is always the last column: 5 for vertical loads, 4 otherwise. Its
    // header, values and width all go through this index.
    const int factor = columns - 1;
    table->SetCell(0, 0, "No.", 0x212);
    table->SetCell(0, 1, "荷重ケース名", 0x212);
    table->SetCell(0, 2, "慣性力", 0x212);
    table->SetCell(0, 3, "衝突", 0x212);
    // Column 4 belongs to the stress class only for vertical loads; otherwise it is the factor
    // column, so each write to it needs this test.
    if (vertical) table->SetCell(0, 4, "@RD[σ][sa]区分", 0x212);
    table->SetCell(0, factor, "割増\n係数", 0x212);
    for (int i = first; i <= last; ++i) {
        const CTarvoCalcCaseBase& c = *beam.GetCalcCase(kind, i);
        const int r = i - first + 2;
        table->SetCell(r, 0, report::FormatText("%d", i + 1), cell::kDefault);
        table->SetCell(r, 1, c.m_strName, cell::kLeftMiddle);
        table->SetCell(r, 2, CommonOptionText2(static_cast<int>(c.m_inertiaDirection)), cell::kDefault);
        table->SetCell(r, 3, GetPresenceName(c.m_nCollision), cell::kDefault);
        if (vertical) table->SetCell(r, 4, GetSteelAllowCaseName(c.GetUseDeadLoadSigmaSa()), cell::kDefault);
        table->SetCell(r, factor, Number("%20.2f", c.m_dIncreaseFactor), cell::kRightMiddle);
    }
    // Widths from the headers and fixed numbers of blanks, not from the cases.
    const int b = Blank();
    // Takes the wider of a number of blanks and the header text, so the header row must be filled
    // first. The case values are not measured, which gives every run of the table the same
    // columns.
    const auto header = [&](int column, int blanks) {
        const int width = std::max(blanks * b, TextWidth(*surface, *table, table->Cell(0, column).m_strText));
        table->SetColumnWidth(column, width + Mm(2.0));
    };
    header(0, 3);
    table->SetColumnWidth(1, 25 * b + 2 + Mm(2.0));
    header(2, 6);
    header(3, 4);
    if (vertical) header(4, 6);
    // For the other kinds this sets column 4, which the vertical-only line above has left alone,
    // so every column gets its width exactly once.
    header(factor, 6);
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

}  // namespace pier
