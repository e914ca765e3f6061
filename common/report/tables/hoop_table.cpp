/*
 * Prints a chosen run of hoop ranges as a table, with one row per range or, with lateral ties,
 * two. The row list is always the whole member, and first and last only select from it, so
 * numbering and range ends stay right when a caller prints the list in chunks. The height follows
 * from the row count alone and is returned before any cell is filled when there is no surface.
 */
#include "common/report/tables/hoop_table.h"

#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>

namespace report {

namespace {

constexpr int kHoopLengthUnit = 4;  // cm or mm
constexpr int kHoopAreaUnit = 5;    // cm² or mm²

}  // namespace

// A row stores only its start, so its end comes from the next row. With heights 0, 2.5 and 5 the
// rows run from the base to 2.5 m, from 2.5 m to 5 m, and from 5 m to the top. The first row's own
// height is not printed.
std::string HoopTable::RangeText(const std::vector<HoopRow>& rows, int i, const HoopTableWording& wording) {
    const auto heightText = [](double h) { return Number("%10.3f", h) + " m"; };
    const std::string start = i == 0 ? std::string(wording.base) : heightText(rows[static_cast<std::size_t>(i)].height);
    const std::string end = i + 1 < static_cast<int>(rows.size())
                                ? heightText(rows[static_cast<std::size_t>(i + 1)].height)
                                : std::string(wording.top);
    return start + "～" + end;
}

int HoopTable::PrintHoopTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                     const std::vector<HoopRow>& rows, int first, int last, bool withTies) const {
    const int count = static_cast<int>(rows.size());
    // A last index that is negative or past the end means the final row. An empty list gives last
    // = -1 and first = 0, which leads to the one-line message below, as does a first index beyond
    // the end.
    if (last < 0 || last >= count) last = count - 1;
    first = std::max(first, 0);
    const int pitch = Pitch();
    if (last < first) {
        TextLine(surface, position.x, position.y, kNoHoops);
        if (surface) position.y += pitch;
        return pitch;
    }
    int lines = 0;
    // The count line gives the total of the whole list, not of this chunk, and only the chunk
    // starting at row 0 has it. Its pitch is kept in lines, which later shifts the table down.
    if (first == 0) {
        TextLine(surface, position.x, position.y + lines, FormatText("断面数   : %d 断面", count));
        lines += pitch;
    }
    const int n = last - first + 1;
    const int columns = withTies ? 9 : 6;
    const int perRange = withTies ? 2 : 1;
    // One head row plus the ranges: three ranges take 4 rows, or 7 with lateral ties.
    auto table = NewTable(n * perRange + 1, columns, Row15());
    const int height = lines + TableHeight(*table);
    if (!surface) return height;

    const char* spacingFormat = IsSi() ? "%10.1f" : "%10.2f";
    const char* areaFormat = IsSi() ? "%10.1f" : "%10.3f";
    const std::string lengthUnit = UnitText(kHoopLengthUnit);
    const std::string areaUnit = UnitText(kHoopAreaUnit);
    const int c = cell::kDefault;
    const int r = cell::kRightMiddle;
    if (withTies) {
        const char* heads[] = {"No.", "配筋範囲", "区分", "鉄筋径", "本数"};
        for (int k = 0; k < 5; ++k) table->SetCell(0, k, heads[k], c);
        table->SetCell(0, 5, FormatText("間隔(%s)", lengthUnit.c_str()), c);
        table->SetCell(0, 6, FormatText("有効長(%s)", lengthUnit.c_str()), c);
        table->SetCell(0, 7, FormatText("断面積(%s)", areaUnit.c_str()), c | cell::kMergeRight);
        table->SetCell(0, 8, "", c);
    } else {
        const char* heads[] = {"No.", "配筋範囲", "鉄筋径", "本数"};
        for (int k = 0; k < 4; ++k) table->SetCell(0, k, heads[k], c);
        table->SetCell(0, 4, FormatText("間隔(%s)", lengthUnit.c_str()), c);
        table->SetCell(0, 5,
                       wording_.angleColumn ? std::string("角度(度)")
                                            : FormatText("@RD[A][w](%s)", areaUnit.c_str()),
                       c);
    }
    for (int i = first; i <= last; ++i) {
        const HoopRow& row = rows[static_cast<std::size_t>(i)];
        // Table row of the range within this chunk. With first = 2 and lateral ties, i = 4 gives t
        // = 5, so the range fills rows 5 and 6.
        const int t = 1 + (i - first) * perRange;
        const int down = withTies ? cell::kMergeDown : 0;
        table->SetCell(t, 0, std::to_string(i + 1), c | down);
        table->SetCell(t, 1, RangeText(rows, i, wording_), c | down);
        if (!withTies) {
            table->SetCell(t, 2, row.bar, c);
            table->SetCell(t, 3, std::to_string(row.count), r);
            table->SetCell(t, 4, Number(spacingFormat, row.spacing), r);
            table->SetCell(t, 5, wording_.angleColumn ? Number("%10.2f", row.angle) : Number(areaFormat, row.area), r);
            continue;
        }
        // The lower halves of the number and range cells, which the row above merges downwards,
        // stay empty.
        table->SetCell(t + 1, 0, "", c);
        table->SetCell(t + 1, 1, "", c);
        table->SetCell(t, 2, "帯鉄筋", c);
        table->SetCell(t, 3, row.bar, c);
        table->SetCell(t, 4, std::to_string(row.count), r);
        table->SetCell(t, 5, Number(spacingFormat, row.spacing), r);
        table->SetCell(t, 6, "-", c);
        table->SetCell(t, 7, Number(areaFormat, row.area), r);
        table->SetCell(t, 8, "@RD[A][w]", c);
        table->SetCell(t + 1, 2, "横拘束筋", c);
        table->SetCell(t + 1, 3, row.tieBar, c);
        table->SetCell(t + 1, 4, std::to_string(row.tieCount), r);
        table->SetCell(t + 1, 5, Number(spacingFormat, row.tieSpacing), r);
        // A length not above 0 prints as a centred-style dash using the default cell word, while a
        // number is set to the right.
        table->SetCell(t + 1, 6, row.tieLength > 0.0 ? Number(spacingFormat, row.tieLength) : std::string("-"),
                       row.tieLength > 0.0 ? r : c);
        table->SetCell(t + 1, 7, Number(areaFormat, row.tieArea), r);
        table->SetCell(t + 1, 8, "@RD[A][h]", c);
    }
    const int cw = Blank();
    if (withTies) {
        // Least column widths in multiples of the Blank() width, one entry per column; a change to
        // the columns must change this list and the loop bound too.
        const int least[] = {3, 16, 8, 6, 4, 10, 10, 10, 2};
        for (int k = 0; k < 9; ++k) FitColumn(*surface, *table, k, least[k] * cw);
    } else {
        const int least[] = {3, 16, 6, 4, 10, 10};
        for (int k = 0; k < 6; ++k) FitColumn(*surface, *table, k, least[k] * cw);
    }
    DrawTable(*surface, *table, position.x, position.y + lines);
    position.y += height;
    return height;
}

}  // namespace report
