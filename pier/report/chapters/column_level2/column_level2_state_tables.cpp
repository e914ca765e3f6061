/*
 * Prints the segment-by-segment tables of the column's level-2 check for one block: section
 * properties, moments and curvatures by state, then displacements by state. The row count decides
 * whether a table applies, and the title numbers are worked out from the same conditions, not
 * counted while printing. The page fit runs the print writer itself without a surface, so
 * headings, notes and the sum row are measured by the code that draws them. The table builders
 * share one grid factory and return their height before filling any cell when there is no surface.
 */
#include "pier/report/chapters/column_level2/column_level2_state_tables.h"

#include "common/model/globals.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/checks/column_level2_status.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/level2/column_lv2_segment_result.h"

#include <algorithm>
#include <vector>

namespace pier {

namespace {

// Keys handed to UnitText for the unit shown in a heading's brackets; they are neither sizes nor
// column numbers.
constexpr int kStateForce = 17;
constexpr int kStateArea = 13;
constexpr int kStateModulus = 14;
constexpr int kStateInertia = 15;
constexpr int kStateMoment = 37;
constexpr int kStateCurvature = 8;
constexpr int kStateDepth = 4;

// Subscripts of a state: -1 initial, 0 cracking, 1 (first) yield, 3 ultimate.
std::string StateSubscript(int state, bool displacement, int edition) {
    // The yield subscript changes with the edition and the displacement tables append "i": state 1
    // gives "y0i" from edition 3 on and "yi" before it. A state not listed below is treated as
    // ultimate.
    const std::string yield = edition >= 3 ? "y0" : "y";
    switch (state) {
    case -1: return displacement ? "0i" : "0";
    case 0: return displacement ? "ci" : "c";
    case 1: return displacement ? yield + "i" : yield;
    default: return displacement ? "ui" : "u";
    }
}

// The displacement table's state of table k (4..7).
int DisplacementState(int k) { return k == 4 ? -1 : (k == 5 ? 0 : (k == 6 ? 1 : 3)); }

}  // namespace

ColumnLevel2StateTables::ColumnLevel2StateTables(PierReportContext& context, const ColumnLevel2Block& block)
    : TableWriter(context), block_(block) {}

const CColumnLevel2Result* ColumnLevel2StateTables::Result(const Level2Block& block) const {
    return block_.Result(block);
}

// Keeps three answers apart: -1 for a table number out of range, 0 for a table that does not apply
// or has no result, otherwise one row per segment. The writer, the page fit and the numbering all
// rely on this distinction.
int ColumnLevel2StateTables::RowCount(const Level2Block& block, int k) const {
    if (k < 0 || k >= kTables) return -1;
    const CColumnLevel2Result* r = Result(block);
    if (r == nullptr) return 0;
    if (k == 4 && calc::HasInitialDisplacement(Model(), block.d, block.s, block.t) == 0) return 0;
    // From edition 3 on, the cracking and ultimate displacement tables drop out; the yield one
    // stays, as do the moment tables of all three states.
    if ((k == 5 || k == 7) && g_CodeEdition >= 3) return 0;
    return static_cast<int>(r->GetItemCount());
}

// Numbers the titles without gaps, whichever tables drop out. Before edition 3, tables 5, 6 and 7
// are numbered 5, 6, 7, or 6, 7, 8 when the initial displacement takes number 5. From edition 3
// on, table 6 moves up to 5, or 6 with the initial displacement. The numbers hold only for tables
// that have rows.
int ColumnLevel2StateTables::TitleNumberOf(int k, int edition, bool initial) {
    const int plus = initial ? 1 : 0;
    switch (k) {
    case 0: case 1: case 2: case 3: case 4: return k + 1;
    case 5: return 5 + plus;
    case 6: return (edition >= 3 ? 5 : 6) + plus;
    case 7: return 7 + plus;
    default: return 0;
    }
}

// Only the two yield titles depend on the edition; the limit of 3 must stay the same as in
// StateSubscript, or title and subscripts would name different yield states.
std::string ColumnLevel2StateTables::TableTitle(int k, int edition) {
    const bool h8 = edition >= 3;
    switch (k) {
    case 0: return "各計算位置の断面性能";
    case 1: return "ひびわれ時の曲げモーメントおよび曲率の計算";
    case 2: return h8 ? "初降伏時の曲げモーメントおよび曲率" : "降伏時の曲げモーメントおよび曲率";
    case 3: return "終局時の曲げモーメントおよび曲率の計算";
    case 4: return "初期変位の計算";
    case 5: return "ひびわれ時の変位の計算";
    case 6: return h8 ? "初降伏時の変位の計算" : "降伏時の変位の計算";
    case 7: return "終局時の変位の計算";
    default: return "";
    }
}

// Title numbers rise with k among the tables that have rows, so the last assignment wins. Before
// edition 3 without an initial displacement, table 7 ends the run and the result is 8; from
// edition 3 on with one, table 6 has number 6 and the result is 7. A block without rows gives 0.
int ColumnLevel2StateTables::NextTitleNumber(const Level2Block& block) const {
    const bool initial = calc::HasInitialDisplacement(Model(), block.d, block.s, block.t) != 0;
    int next = 0;
    for (int k = 0; k < kTables; ++k)
        if (RowCount(block, k) > 0)
            next = TitleNumberOf(k, g_CodeEdition, initial) + 1;
    return next;
}

int ColumnLevel2StateTables::PrintColumnLevel2StateTable(graphics::DrawingSurface* surface, int y,
                                                         const Level2Headings& numbers, int* titleNumber,
                                                         const Level2Block& block, int k, int firstRow, int lastRow,
                                                         int firstOnPage) {
    const int rows = RowCount(block, k);
    if (rows < 0) return -1;
    if (rows == 0) return 0;
    // Dereferencing is valid here because RowCount returns 0 when there is no result, and that
    // case has already left.
    const CColumnLevel2Result& r = *Result(block);
    const int pitch = Pitch();
    int at = y + (firstOnPage ? 0 : 2 * pitch);
    // Only the chunk that starts at row 0 carries titles; a continuation on the next page is the
    // table alone, and it leaves *titleNumber untouched.
    if (firstRow == 0) {
        // The block heading goes with table 0, so it appears once above the whole series.
        if (k == 0) at += block_.PrintBlockHeading(surface, at, numbers, block);
        // The number is derived from k, not read from *titleNumber, so measuring a table several
        // times cannot shift it. Table 2 prints 3 and stores 4 for whatever follows.
        int number = TitleNumberOf(k, g_CodeEdition, calc::HasInitialDisplacement(Model(), block.d, block.s, block.t) != 0);
        TextLine(surface, Mm(8.0), at, ColumnLevel2Block::NumberedTitle(number, TableTitle(k, g_CodeEdition)));
        at += pitch;
        MarkupLine(surface, Mm(8.0), at, "※@RD[ｙ][i]は、上部工慣性力作用位置からの距離");
        at += pitch;
        if (number >= 1) ++number;
        if (titleNumber) *titleNumber = number;
    }
    graphics::Point position{Mm(1.0), at};
    // lastRow may lie past the end; it is cut to the last segment, which is also what brings the
    // sum row into a displacement table.
    const int last = std::min(lastRow, rows - 1);
    int table = 0;
    switch (k) {
    case 0: table = PrintSegmentSectionTable(surface, position, r, firstRow, last); break;
    case 1: table = PrintCrackMomentTable(surface, position, r, firstRow, last); break;
    case 2: table = PrintMomentCurvatureTable(surface, position, r, 1, firstRow, last); break;
    case 3: table = PrintMomentCurvatureTable(surface, position, r, 3, firstRow, last); break;
    // RowCount has already refused numbers outside 0 to 7, so this branch gets tables 4 to 7, with
    // states -1, 0, 1 and 3. State 2 is not printed by any table here.
    default: table = PrintDisplacementTable(surface, position, r, DisplacementState(k), firstRow, last); break;
    }
    if (table < 0) return table;
    // The height is built from at, not from position, because the builders move position only when
    // they draw.
    return at - y + table;
}

RowRun ColumnLevel2StateTables::FitColumnLevel2StateTable(int y, const Level2Headings& numbers,
                                                          const Level2Block& block, int k, int firstRow,
                                                          bool firstOnPage) {
    const int rows = RowCount(block, k);
    if (rows < 0) return RowRun::Error();
    // A table that does not apply has 0 rows, so it ends here as done even for firstRow 0, and the
    // caller can go on to the next table.
    if (firstRow >= rows) return RowRun::Done();
    // The measurements work on a copy of the running number.
    return FitRowRun(Page(), y, firstRow, rows - 1, firstOnPage, [&](int first, int last) {
        int copy = 0;
        // Passing the range through the real writer means a run that reaches the last segment is
        // measured with its sum row, and a run from row 0 with its titles.
        return PrintColumnLevel2StateTable(nullptr, y, numbers, &copy, block, k, first, last, firstOnPage ? 1 : 0);
    });
}

// Every state table: a two-line heading row, then the segments first..last (plus `extraRows`, the sum
// row). A segment without its result fails the table whether it is measured or drawn.
std::unique_ptr<CPrintTable> ColumnLevel2StateTables::NewStateTable(const CColumnLevel2Result& r, int first, int last,
                                                                  int columns, int extraRows) const {
    // All segments are tested before the table is built, so the builders can use GetItem(i)
    // without a null test in their loops.
    for (int i = first; i <= last; ++i)
        if (r.GetItem(i) == nullptr) return nullptr;
    // The 2 stands for the heading row and the inclusive range: segments 0 to 9 give 11 rows, or
    // 12 with a sum row.
    auto table = NewTable(last - first + 2 + extraRows, columns, Row12());
    // The headings hold a line break, so their row is twice as high; eleven rows therefore take
    // the height of twelve.
    table->SetRowHeight(0, 2 * Row12());
    return table;
}

int ColumnLevel2StateTables::PrintSegmentSectionTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                      const CColumnLevel2Result& r, int first, int last) {
    auto table = NewStateTable(r, first, last, 5, 0);
    if (!table) return -1;
    const int height = TableHeight(*table);
    // The height depends on the rows alone, while the column widths need a surface to measure
    // text; measuring can therefore stop here.
    if (!surface) return height;
    const std::string heads[] = {"No.", "作用位置\n@RD[ｙ][i](m)",
                                 report::FormatText("断面積\nＡ(%s)", UnitText(kStateArea).c_str()),
                                 report::FormatText("断面係数\nＺ(%s)", UnitText(kStateModulus).c_str()),
                                 report::FormatText("断面二次ﾓｰﾒﾝﾄ\nＩ(%s)", UnitText(kStateInertia).c_str())};
    for (int c = 0; c < 5; ++c) table->SetCell(0, c, heads[c], cell::kDefault);
    for (int i = first; i <= last; ++i) {
        const CColumnLV2SegmentResult* p = r.GetItem(i);
        // The row counts within this chunk, while the printed number counts through the whole
        // column: in a chunk that starts at i = 20, the first segment sits in row 1 and is
        // numbered 21.
        const int row = i - first + 1;
        table->SetCell(row, 0, std::to_string(i + 1), cell::kRightMiddle);
        table->SetCell(row, 1, Number("%10.3f", p->m_dY), cell::kRightMiddle);
        table->SetCell(row, 2, Number("%20.5f", p->m_dA), cell::kRightMiddle);
        table->SetCell(row, 3, Number("%20.5f", p->m_dZ), cell::kRightMiddle);
        table->SetCell(row, 4, Number("%20.5f", p->m_dI), cell::kRightMiddle);
    }
    const int two = Mm(2.0);
    const int cw = Blank();
    table->SetColumnWidth(0, 3 * cw + two);
    table->SetColumnWidth(1, std::max(8 * cw, TextWidth(*surface, *table, heads[1])) + two);
    // The three property columns share one width, taken from the heading of the second moment of
    // area alone.
    const int wide = std::max(13 * cw, TextWidth(*surface, *table, heads[4])) + two;
    for (int c = 2; c < 5; ++c) table->SetColumnWidth(c, wide);
    // Filling and widths must be complete before this call; the caller's position then moves down
    // by what was drawn.
    position.y += DrawTableWithinBody(*surface, *table, position.x, position.y);
    return height;
}

int ColumnLevel2StateTables::PrintCrackMomentTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                   const CColumnLevel2Result& r, int first, int last) {
    auto table = NewStateTable(r, first, last, 6, 0);
    if (!table) return -1;
    const int height = TableHeight(*table);
    if (!surface) return height;
    const char* f = IsSi() ? "%10.1f" : "%10.2f";
    const std::string heads[] = {"No.", "作用位置\n@RD[ｙ][i](m)",
                                 report::FormatText("作用軸力\nＮ(%s)", UnitText(kStateForce).c_str()),
                                 report::FormatText("曲げﾓｰﾒﾝﾄ\n@RD[Ｍ][c](%s)", UnitText(kStateMoment).c_str()),
                                 report::FormatText("曲率\n@RD[φ][c](%s)", UnitText(kStateCurvature).c_str()),
                                 report::FormatText("水平耐力\n@RD[Ｐ][C](%s)", UnitText(kStateForce).c_str())};
    for (int c = 0; c < 6; ++c) table->SetCell(0, c, heads[c], cell::kDefault);
    for (int i = first; i <= last; ++i) {
        const CColumnLV2SegmentResult* p = r.GetItem(i);
        const int row = i - first + 1;
        // Entry 0 is the cracking state. The axial force is read from the segment itself, since it
        // does not vary with the state.
        const auto& crack = p->m_answers[0];
        table->SetCell(row, 0, std::to_string(i + 1), cell::kRightMiddle);
        table->SetCell(row, 1, Number("%10.3f", p->m_dY), cell::kRightMiddle);
        table->SetCell(row, 2, Number(f, p->m_dN), cell::kRightMiddle);
        table->SetCell(row, 3, Number(f, crack.m_dM), cell::kRightMiddle);
        // Curvatures are small, so they are printed with an exponent: 0.000123 becomes
        // 1.23000e-04, where three decimals would show 0.000.
        table->SetCell(row, 4, Number("%13.5e", crack.m_dPhi), cell::kRightMiddle);
        table->SetCell(row, 5, Number(f, crack.m_dP), cell::kRightMiddle);
    }
    const int two = Mm(2.0);
    const int cw = Blank();
    // Eleven blanks are one more than the ten-character field of f; a wider heading widens all
    // three force and moment columns alike.
    const int w1 = std::max(11 * cw, Widest(*surface, *table, {heads[2], heads[3], heads[5]})) + two;
    table->SetColumnWidth(0, 3 * cw + two);
    table->SetColumnWidth(1, std::max(8 * cw, TextWidth(*surface, *table, heads[1])) + two);
    for (int c : {2, 3, 5}) table->SetColumnWidth(c, w1);
    table->SetColumnWidth(4, std::max(13 * cw, TextWidth(*surface, *table, heads[4])) + two);
    position.y += DrawTableWithinBody(*surface, *table, position.x, position.y);
    return height;
}

int ColumnLevel2StateTables::PrintMomentCurvatureTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                       const CColumnLevel2Result& r, int state, int first, int last) {
    auto table = NewStateTable(r, first, last, 8, 0);
    if (!table) return -1;
    const int height = TableHeight(*table);
    if (!surface) return height;
    const bool si = IsSi();
    const char* f = si ? "%10.1f" : "%10.2f";
    // The neutral axis gets one decimal more than forces and moments in either unit system.
    const char* g = si ? "%10.2f" : "%10.3f";
    const std::string s = StateSubscript(state, false, g_CodeEdition);
    const std::string heads[] = {
        "No.",
        "作用位置\n@RD[ｙ][i](m)",
        report::FormatText("作用軸力\nＮ(%s)", UnitText(kStateForce).c_str()),
        report::FormatText("中立軸\n@RD[Ｘ][%s](%s)", s.c_str(), UnitText(kStateDepth).c_str()),
        report::FormatText("ひずみ\n@RD[ε][%s]", s.c_str()),
        report::FormatText("曲げﾓｰﾒﾝﾄ\n@RD[Ｍ][%s](%s)", s.c_str(), UnitText(kStateMoment).c_str()),
        report::FormatText("曲率\n@RD[φ][%s](%s)", s.c_str(), UnitText(kStateCurvature).c_str()),
        report::FormatText("水平耐力\n@RD[Ｐ][%s](%s)", s.c_str(), UnitText(kStateForce).c_str())};
    for (int c = 0; c < 8; ++c) table->SetCell(0, c, heads[c], cell::kDefault);
    for (int i = first; i <= last; ++i) {
        const CColumnLV2SegmentResult* p = r.GetItem(i);
        const int row = i - first + 1;
        // The state is used directly as an index, so it must not be negative: -1 for the initial
        // state would turn into a huge number. The writer passes 1 or 3.
        const auto& a = p->m_answers[static_cast<std::size_t>(state)];
        table->SetCell(row, 0, std::to_string(i + 1), cell::kRightMiddle);
        table->SetCell(row, 1, Number("%10.3f", p->m_dY), cell::kRightMiddle);
        table->SetCell(row, 2, Number(f, p->m_dN), cell::kRightMiddle);
        table->SetCell(row, 3, Number(g, a.m_dX), cell::kRightMiddle);
        // Strain has no unit and is small, hence seven decimals: 0.0035 prints as 0.0035000.
        table->SetCell(row, 4, Number("%20.7f", a.m_dEpsC), cell::kRightMiddle);
        table->SetCell(row, 5, Number(f, a.m_dM), cell::kRightMiddle);
        table->SetCell(row, 6, Number("%13.5e", a.m_dPhi), cell::kRightMiddle);
        table->SetCell(row, 7, Number(f, a.m_dP), cell::kRightMiddle);
    }
    const int two = Mm(2.0);
    const int cw = Blank();
    const int w2 = std::max(11 * cw, Widest(*surface, *table, {heads[2], heads[4], heads[5], heads[7]})) + two;
    table->SetColumnWidth(0, 3 * cw + two);
    table->SetColumnWidth(1, std::max(8 * cw, TextWidth(*surface, *table, heads[1])) + two);
    for (int c : {2, 4, 5, 7}) table->SetColumnWidth(c, w2);
    table->SetColumnWidth(3, std::max(10 * cw, TextWidth(*surface, *table, heads[3])) + two);
    table->SetColumnWidth(6, std::max(13 * cw, TextWidth(*surface, *table, heads[6])) + two);
    position.y += DrawTableWithinBody(*surface, *table, position.x, position.y);
    return height;
}

int ColumnLevel2StateTables::PrintDisplacementTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    const CColumnLevel2Result& r, int state, int first, int last) {
    const int count = static_cast<int>(r.GetItemCount());
    // Only the chunk with the last segment gets the sum row: of 12 segments, a chunk ending at
    // index 9 has none and one ending at 11 has it. The test comes before the height is taken, so
    // measuring counts the row too.
    const bool sum = last + 1 >= count;
    auto table = NewStateTable(r, first, last, 7, sum ? 1 : 0);
    if (!table) return -1;
    const int height = TableHeight(*table);
    if (!surface) return height;
    const char* f = IsSi() ? "%10.1f" : "%10.2f";
    const std::string s = StateSubscript(state, true, g_CodeEdition);
    const std::string heads[] = {
        "No.",
        "作用位置\n@RD[ｙ][i](m)",
        "距離\n@RD[Δｙ][i](m)",
        report::FormatText("曲げﾓｰﾒﾝﾄ\n@RD[Ｍ][%s](%s)", s.c_str(), UnitText(kStateMoment).c_str()),
        report::FormatText("曲率\n@RD[φ][%s](%s)", s.c_str(), UnitText(kStateCurvature).c_str()),
        report::FormatText("@RD[φ][%s]･@RD[ｙ][i]", s.c_str()),
        report::FormatText("変位\n@RD[δ][%s](m)", s.c_str())};
    for (int c = 0; c < 7; ++c) table->SetCell(0, c, heads[c], cell::kDefault);
    for (int i = first; i <= last; ++i) {
        const CColumnLV2SegmentResult* p = r.GetItem(i);
        const int row = i - first + 1;
        // The state goes through the accessor here because it can be -1 for the initial
        // displacement, which could not index the answers directly.
        const CColumnLV2StatusResult& rec = p->GetStateRecord(state);
        table->SetCell(row, 0, std::to_string(i + 1), cell::kRightMiddle);
        table->SetCell(row, 1, Number("%10.3f", p->m_dY), cell::kRightMiddle);
        table->SetCell(row, 2, Number("%10.3f", p->m_dDeltaY), cell::kRightMiddle);
        table->SetCell(row, 3, Number(f, rec.m_dM), cell::kRightMiddle);
        table->SetCell(row, 4, Number("%13.5e", rec.m_dPhi), cell::kRightMiddle);
        table->SetCell(row, 5, Number("%13.5e", rec.m_dPhiY), cell::kRightMiddle);
        table->SetCell(row, 6, Number("%13.5e", rec.m_dDeltaDelta), cell::kRightMiddle);
    }
    if (sum) {
        // The sum follows the segment rows: for segments 10 and 11 it is row 3 of a table of four
        // rows.
        const int row = last - first + 2;
        table->SetCell(row, 0, report::FormatText("@RD[Σδ][%s]", s.c_str()), cell::kDefault | cell::kMergeRight);
        // Columns 0 to 4 carry the merge flag and column 5 ends the run, so the label spans
        // everything left of the displacement.
        for (int c = 1; c < 6; ++c) table->SetCell(row, c, "", cell::kDefault | (c < 5 ? cell::kMergeRight : 0));
        // The total is the one held by the result, not a sum of the rows above, so it also covers
        // segments printed on earlier pages.
        table->SetCell(row, 6, Number("%13.5e", r.GetStateDisplacement(state)), cell::kRightMiddle);
    }
    const int two = Mm(2.0);
    const int cw = Blank();
    const int w3 = std::max(8 * cw, Widest(*surface, *table, {heads[1], heads[2]})) + two;
    // The moment column shares the width of the exponent columns, so the 13-character field sets
    // the minimum for all four.
    const int w4 = std::max(13 * cw, Widest(*surface, *table, {heads[3], heads[4], heads[5], heads[6]})) + two;
    table->SetColumnWidth(0, 3 * cw + two);
    table->SetColumnWidth(1, w3);
    table->SetColumnWidth(2, w3);
    for (int c = 3; c < 7; ++c) table->SetColumnWidth(c, w4);
    position.y += DrawTableWithinBody(*surface, *table, position.x, position.y);
    return height;
}

}  // namespace pier
