/*
 * Lays out the data tables and the inertia-force figure of the column's level-2 check and reports
 * how much height each one takes. The print methods take a top y and return the height used from
 * there: 0 means there is nothing to print, and a negative value from a table is passed on
 * unchanged. With a null surface they only measure, and the tables built here then return before a
 * cell is filled, so measuring and drawing must agree on the height. Headings go first, then a
 * position below them is handed to the table, which moves it down by what it drew. Member
 * conditions and hoops are delegated to two writers held as members, while the other tables are
 * filled here from the column's settings and level-2 results. PrintDataItem selects sections by
 * number for the writer that the last function registers.
 */
#include "pier/report/chapters/column_level2/column_level2_data_sections.h"

#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/checks/column_level2_status.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/figures/members/column/column_figure.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/conditions/column_level2_entry.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>
#include <string>

namespace pier {

namespace {

// Unit kinds passed to UnitText for the load case table. They select the unit text only; the
// number of decimals is chosen separately, from IsSi() for forces and moments.
constexpr int kUnitForce = 17;
constexpr int kUnitMoment = 37;
constexpr int kUnitLength = 12;

// A level-2 setting of a direction that takes entered coefficients.
bool TakesEnteredCoefficient(int setting) { return setting == 1 || setting == 2; }

// Direction 0 reads the axis setting; any other d reads the perpendicular one, so a caller must
// keep d to 0 or 1.
int DirectionSetting(const CPierColumnInfo& column, int d) {
    return d == 0 ? column.m_eqBasic.m_nKhcInputAxis : column.m_eqBasic.m_nKhcInputPerp;
}

// Used twice for the natural period: once to decide whether the table is printed at all, and again
// per direction to decide between values and "-".
bool NeedsSeismicInput(const CTarvoPCalc& model, int d) { return calc::NeedsLevel2SeismicInput(model, d) != 0; }

}  // namespace

ColumnLevel2DataSections::ColumnLevel2DataSections(PierReportContext& context)
    : TableWriter(context), conditions_(context), hoops_(context) {}

// The two member writers draw tables of their own, so the observer is handed to each of them as
// well as to the base.
void ColumnLevel2DataSections::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    conditions_.SetObserver(observer);
    hoops_.SetObserver(observer);
}

int ColumnLevel2DataSections::Level2HoopCount(int d) const { return Model().GetColumnInfo().GetLevel2TieCount(d); }

// Headings are laid out only with the first row; a continuation starts its table right at y. Above
// the table, direction 0 in the middle of a page takes 2 + 2 + 2 = 6 pitches, direction 1 takes 4,
// and at the top of a page each takes 2 fewer.
int ColumnLevel2DataSections::PrintColumnLevel2Hoops(graphics::DrawingSurface* surface, int y, int d, int first,
                                                     int last, int firstOnPage) {
    // A negative first row counts as row 0 and therefore also brings the headings.
    first = std::max(first, 0);
    const int pitch = Pitch();
    int at = y;
    if (first == 0) {
        if (!firstOnPage) at += 2 * pitch;
        if (d == 0) {
            TextLine(surface, Mm(8.0), at, "帯鉄筋");
            at += 2 * pitch;
        }
        TextLine(surface, Mm(8.0), at, std::string("■") + GetDirectionName(d, 1));
        at += 2 * pitch;
    }
    const std::vector<HoopRow> rows = Level2HoopRows(Model(), d);
    graphics::Point position{Mm(1.0), at};
    const int table = hoops_.PrintHoopTable(surface, position, rows, first, last,
                                            Model().GetColumnInfo().UsesLateralTies() != 0);
    // This has to come before the sum: adding the heading height to a negative result could turn
    // it into what looks like a valid height.
    if (table < 0) return table;
    return at - y + table;
}

// The edition is compared by order, so kNewestEdition and anything above it take the name from the
// chapter table, and lower editions take the fixed title.
const char* ColumnLevel2DataSections::PageTitle(int edition) {
    return edition >= kNewestEdition ? GetChapterName(5, 1) : "柱の設計(地震時保有水平耐力法による照査)";
}

// Two forms share the same table. The data form opens with one heading line and ignores the
// chapter and section numbers; the other prints both titles and moves down by the height each
// title reports plus one pitch. The result includes the lead, the headings and the table.
int ColumnLevel2DataSections::PrintColumnLevel2DesignConditions(graphics::DrawingSurface* surface, int y,
                                                                int chapterNo, int sectionNo, int firstOnPage,
                                                                int dataSpecForm) {
    const int pitch = Pitch();
    const report::ReportPage& page = Page();
    int at = y + Lead(firstOnPage);
    if (dataSpecForm) {
        TextLine(surface, Mm(8.0), at,
                 g_CodeEdition >= kNewestEdition ? "レベル２地震時に対する照査に用いるデータ諸元"
                                                 : "保有水平耐力法の照査に用いるデータ諸元");
        at += 2 * pitch;
    } else {
        at += page.PrintChapterTitle(surface, at, chapterNo, PageTitle(g_CodeEdition)) + pitch;
        at += page.PrintSectionTitle(surface, at, chapterNo, sectionNo, kConditionsTitle) + pitch;
    }
    const CPierColumnInfo& column = Model().GetColumnInfo();
    graphics::Point position{Mm(13.0), at};
    // The member is handed over only when drawing. A measuring pass gives null, while the stress
    // and the modular ratio are passed in both cases.
    const CRcMember* member = surface ? &column.m_member : nullptr;
    const int table = conditions_.PrintMemberDesignConditions(surface, position, member, column.m_segment.m_dSigmaBt,
                                                              column.m_segment.m_dModularRatio, true);
    if (table < 0) return table;
    return at - y + table;
}

// Has no heading and no lead, so the table starts exactly at y and its result is already the whole
// height. That is why it takes no first-on-page flag.
int ColumnLevel2DataSections::PrintColumnLevel2CalcConditions(graphics::DrawingSurface* surface, int y) {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    graphics::Point position{Mm(13.0), y};
    return conditions_.PrintColumnLevel2SectionData(surface, position, column.m_segment, column.m_eqBasic,
                                                    calc::IsColumnLevel2Active(Model()) != 0);
}

// Centres a box of at most 140 mm on the body, 5 mm below y. Its height follows the room left,
// between 60 and 100 mm: 120 mm of room gives 100, 80 gives 80, and 40 still gives 60, which is
// then taller than the room.
graphics::Rect ColumnLevel2DataSections::InertiaFigureBox(int y) const {
    const report::ReportPage& page = Page();
    const int body = page.GetPageWidth();
    const int width = std::min(body, Mm(140.0));
    const int left = (body - width) / 2;
    const int top = y + Mm(5.0);
    const int room = page.GetRoomBelow(top);
    const int height = room > Mm(100.0) ? Mm(100.0) : std::max(room, Mm(60.0));
    return {left, top, left + width, top + height};
}

// The height depends on y through the box, so a height measured at one y does not hold for
// another. Measure again after moving the figure, for example to a new page.
int ColumnLevel2DataSections::PrintColumnLevel2InertiaFigure(graphics::DrawingSurface* surface, int y) {
    graphics::Rect box = InertiaFigureBox(y);
    // Taken while the box is still in body coordinates, before ToPageRect changes it; the 5 mm is
    // the gap above the box.
    const int height = box.bottom - box.top + Mm(5.0);
    if (!surface) return height;
    Page().ToPageRect(box);
    // Must stay a named object: it lives until the return and so covers the whole of the figure's
    // drawing.
    const graphics::SurfaceStateKeeper keep(*surface);
    figures::DrawColumnFigure(*surface, box, Model(), 1);
    return height;
}

// Common frame for tables that need only a surface and a position, passed as a member pointer. The
// title stands below the lead and the table two pitches under the title, so the result is lead + 2
// pitches + table height. Title and table both run when measuring too.
int ColumnLevel2DataSections::TitledTable(graphics::DrawingSurface* surface, int y, int firstOnPage, const char* title,
                                          int (ColumnLevel2DataSections::*table)(graphics::DrawingSurface*,
                                                                                 graphics::Point&)) {
    const int lead = Lead(firstOnPage);
    MarkupLine(surface, Mm(8.0), y + lead, title);
    graphics::Point position{Mm(8.0), y + lead + 2 * Pitch()};
    const int height = (this->*table)(surface, position);
    if (height < 0) return height;
    return height + lead + 2 * Pitch();
}

int ColumnLevel2DataSections::PrintColumnLevel2LoadCaseReference(graphics::DrawingSurface* surface, int y,
                                                                 int firstOnPage) {
    return TitledTable(surface, y, firstOnPage, "上部構造部分の重量および死荷重等を参照する荷重ケース",
                       &ColumnLevel2DataSections::PrintLoadCaseReferenceTable);
}

// One direction needing the input is enough to print the table; the other then shows "-". With
// neither, 0 is returned before the title, so no heading is left standing alone.
int ColumnLevel2DataSections::PrintColumnLevel2NaturalPeriod(graphics::DrawingSurface* surface, int y,
                                                             int firstOnPage) {
    if (!NeedsSeismicInput(Model(), 0) && !NeedsSeismicInput(Model(), 1)) return 0;
    return TitledTable(surface, y, firstOnPage, "固有周期 T", &ColumnLevel2DataSections::PrintNaturalPeriodTable);
}

int ColumnLevel2DataSections::PrintColumnLevel2Damping(graphics::DrawingSurface* surface, int y, int firstOnPage) {
    if (Model().GetColumnInfo().m_eqBasic.m_bIsolation == 0) return 0;
    return TitledTable(surface, y, firstOnPage, "橋の減衰定数 ｈ", &ColumnLevel2DataSections::PrintDampingTable);
}

// Entered values are printed only if at least one direction has setting 1 or 2. With fromResults
// that test is skipped, and the heading and table appear even if each cell ends up as "-". The
// layout repeats that of TitledTable because this table needs the extra argument.
int ColumnLevel2DataSections::PrintColumnLevel2SeismicCoefficients(graphics::DrawingSurface* surface, int y,
                                                                   int firstOnPage, int fromResults) {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    if (!fromResults && !TakesEnteredCoefficient(DirectionSetting(column, 0)) &&
        !TakesEnteredCoefficient(DirectionSetting(column, 1)))
        return 0;
    const int lead = Lead(firstOnPage);
    MarkupLine(surface, Mm(8.0), y + lead,
               g_CodeEdition >= kNewestEdition ? "レベル２地震時の設計水平震度 @RD[k][hc]" : "等価水平震度 @RD[k][he]");
    graphics::Point position{Mm(8.0), y + lead + 2 * Pitch()};
    const int height = PrintLevel2SeismicCoefficientTable(surface, position, fromResults);
    if (height < 0) return height;
    return height + lead + 2 * Pitch();
}

// The eccentric moment adds one row. The table takes its row count, its measured height and the
// index of its last row from here, so they stay in step.
int ColumnLevel2DataSections::LoadCaseTableRows() const {
    return Model().GetColumnInfo().m_eqBasic.m_nEccentricMoment != 0 ? 6 : 5;
}

// Ten columns: label, symbol, then four per direction, a value and a unit for each of the two
// earthquake types. Direction d and type t put the value in column 2 + 4d + 2t, so d = 1, t = 1
// uses column 8 with its unit in 9.
int ColumnLevel2DataSections::PrintLoadCaseReferenceTable(graphics::DrawingSurface* surface,
                                                          graphics::Point& position) {
    const int rows = LoadCaseTableRows();
    const bool eccentric = rows == 6;
    auto table = NewTable(rows, 10, Row12());
    // The extra pitch is for the note line below the table, which is printed only with the
    // eccentric moment row.
    const int height = TableHeight(*table) + (eccentric ? Pitch() : 0);
    if (!surface) return height;

    CTarvoPCalc& model = Model();
    const CPierColumnInfo& column = model.GetColumnInfo();
    const bool si = IsSi();
    const char* force = si ? "%10.1f" : "%10.2f";
    // The height of the weight's position is always the last row: index 4 without the moment row,
    // 5 with it. Rows 0 to 3 do not move.
    const int last = rows - 1;
    table->SetCell(0, 0, "", cell::kDefault | cell::kDiagonal | cell::kMergeRight | cell::kMergeDown);
    table->SetCell(0, 1, "", cell::kDefault | cell::kMergeDown);
    table->SetCell(1, 0, "", cell::kDefault | cell::kMergeRight);
    table->SetCell(1, 1, "", cell::kDefault);
    table->SetCell(2, 0, "荷重ケース", cell::kLeftMiddle | cell::kMergeRight | cell::kKeepTextRight);
    table->SetCell(3, 0, "上部構造部分の重量", cell::kLeftMiddle | cell::kMergeRight | cell::kKeepTextRight);
    table->SetCell(3, 1, "@RD[Ｗ][u]", cell::kLeftMiddle);
    if (eccentric) {
        table->SetCell(4, 0, "偏心モーメント", cell::kLeftMiddle | cell::kMergeRight | cell::kKeepTextRight);
        table->SetCell(4, 1, "@RD[Ｍ][e]", cell::kLeftMiddle);
    }
    table->SetCell(last, 0, "@RD[Ｗ][u]作用位置", cell::kLeftMiddle | cell::kMergeRight | cell::kKeepTextRight);
    table->SetCell(last, 1, "ｈ", cell::kLeftMiddle);
    const int kinds[] = {kUnitForce, kUnitMoment};
    for (int d = 0; d < 2; ++d) {
        const int c0 = 2 + 4 * d;
        const CColumnEqDirectionInfo& dir = *column.GetLevel2Direction(d);
        table->SetCell(0, c0, GetDirectionName(d, 1), cell::kDefault | cell::kMergeRight);
        // With c0 = 2, columns 2, 3 and 4 carry the merge to the right, so the direction name
        // spans columns 2 to 5. The fourth cell must not carry it, or the span would run on into
        // the next direction.
        for (int c = c0 + 1; c < c0 + 3; ++c) table->SetCell(0, c, "", cell::kDefault | cell::kMergeRight);
        // The stored index counts from 0 and the printed number from 1, so index 0 appears as case
        // 1. Each direction has its own case list; a negative index or one past its end is caught
        // before the lookup and prints "-".
        const int index = dir.m_nDeadLoadCase;
        const CTarvoCalcCaseBase* found =
            index >= 0 && static_cast<std::size_t>(index) < model.GetCalcCaseCount(d) ? model.GetCalcCase(d, index)
                                                                                        : nullptr;
        const std::string name =
            found ? report::FormatText("%2d ｹｰｽ :%s", index + 1, found->m_strName.c_str()) : std::string("-");
        table->SetCell(2, c0, name, cell::kDefault | cell::kMergeRight);
        for (int c = c0 + 1; c < c0 + 3; ++c) table->SetCell(2, c, "", cell::kDefault | cell::kMergeRight);
        for (int t = 0; t < 2; ++t) {
            const int c = c0 + 2 * t;
            const auto ti = static_cast<std::size_t>(t);
            table->SetCell(1, c, GetSeismicTypeName(t, 0), cell::kDefault | cell::kMergeRight);
            table->SetCell(3, c, Number(force, dir.m_dWU[ti]), cell::kRightMiddle | cell::kMergeRight | cell::kKeepTextRight);
            table->SetCell(3, c + 1, UnitText(kinds[0]), cell::kLeftMiddle);
            if (eccentric) {
                table->SetCell(4, c, Number(force, dir.m_dMe[ti]), cell::kRightMiddle | cell::kMergeRight | cell::kKeepTextRight);
                table->SetCell(4, c + 1, UnitText(kinds[1]), cell::kLeftMiddle);
            }
            table->SetCell(last, c, Number("%10.3f", dir.m_dHeight[ti]),
                           cell::kRightMiddle | cell::kMergeRight | cell::kKeepTextRight);
            table->SetCell(last, c + 1, UnitText(kUnitLength), cell::kLeftMiddle);
        }
    }
    const int two = Mm(2.0);
    table->SetColumnWidth(0, ColumnTextWidth(*surface, *table, 0, 3) + two);
    table->SetColumnWidth(1, ColumnTextWidth(*surface, *table, 1, 3) + two);
    // The type name is centred over a value and unit pair, so the pair must be at least that wide.
    // Any shortfall goes to the value column: with a name of 30, a margin of 2, a value of 20 and
    // a unit of 8, it grows by 32 - 28 = 4 to 24. A pair that is already wide enough is left
    // alone.
    int widestType = std::max(TextWidth(*surface, GetSeismicTypeName(0, 0)), TextWidth(*surface, GetSeismicTypeName(1, 0)));
    for (int c = 2; c < 10; c += 2) {
        int value = std::max(8 * Blank(), ColumnTextWidth(*surface, *table, c, 3)) + two;
        const int unit = ColumnTextWidth(*surface, *table, c + 1, 3) + two;
        value += std::max(0, widestType + two - (value + unit));
        table->SetColumnWidth(c, value);
        table->SetColumnWidth(c + 1, unit);
    }
    // The position moves by the height actually drawn, which puts the note directly under the
    // table. The note's own pitch is counted in the returned height but not added to the position.
    const int drawn = DrawTableWithinBody(*surface, *table, position.x, position.y);
    position.y += drawn;
    if (eccentric) MarkupLine(surface, position.x, position.y, "※@RD[Ｍ][e]は、柱中心から起点側または左側に回転する方向をプラスとします。");
    return height;
}

// One period per direction and side, in columns 1 + 2d + s. A direction that needs no seismic
// input keeps its columns and shows "-", so the table's size is the same in each case.
int ColumnLevel2DataSections::PrintNaturalPeriodTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    auto table = NewTable(3, 5, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;
    const CTarvoPCalc& model = Model();
    const CPierColumnInfo& column = model.GetColumnInfo();
    table->SetCell(0, 0, "慣性力の方向", cell::kDefault | cell::kMergeDown);
    table->SetCell(1, 0, "", cell::kDefault);
    table->SetCell(2, 0, "固有周期(s)", cell::kDefault);
    for (int d = 0; d < 2; ++d) {
        const int c0 = 1 + 2 * d;
        table->SetCell(0, c0, GetDirectionName(d, 1), cell::kDefault | cell::kMergeRight);
        table->SetCell(0, c0 + 1, "", cell::kDefault);
        const bool shown = NeedsSeismicInput(model, d);
        for (int s = 0; s < 2; ++s) {
            table->SetCell(1, c0 + s, GetDirectionSideName(d, s), cell::kDefault);
            if (shown)
                table->SetCell(2, c0 + s, Number("%10.4f", column.GetLevel2Direction(d)->m_dT[static_cast<std::size_t>(s)]),
                               cell::kRightMiddle);
            else
                table->SetCell(2, c0 + s, "-", cell::kDefault);
        }
    }
    const int two = Mm(2.0);
    table->SetColumnWidth(0, two + Widest(*surface, *table, {"慣性力の方向", "固有周期(s)"}) + 2 * Blank());
    // The direction names in row 0 span two columns, so they are left out of the single column
    // widths, which come from the side names and values with a minimum of 8 blanks.
    for (int c = 1; c < 5; ++c)
        table->SetColumnWidth(c, std::max(8 * Blank(), ColumnTextWidth(*surface, *table, c, 1)) + two);
    position.y += DrawTableWithinBody(*surface, *table, position.x, position.y);
    return height;
}

// There is one damping value per direction, not per side, so both the name and the value are
// merged over the direction's two columns.
int ColumnLevel2DataSections::PrintDampingTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    auto table = NewTable(2, 5, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;
    const CPierColumnInfo& column = Model().GetColumnInfo();
    table->SetCell(0, 0, "計算方向", cell::kDefault);
    table->SetCell(1, 0, "橋の減衰定数 ｈ", cell::kDefault);
    for (int d = 0; d < 2; ++d) {
        const int c0 = 1 + 2 * d;
        table->SetCell(0, c0, GetDirectionName(d, 1), cell::kDefault | cell::kMergeRight);
        table->SetCell(0, c0 + 1, "", cell::kDefault);
        table->SetCell(1, c0, Number("%10.3f", column.GetLevel2Direction(d)->m_dDamping),
                       cell::kRightMiddle | cell::kMergeRight | cell::kKeepTextRight);
        table->SetCell(1, c0 + 1, "", cell::kDefault);
    }
    const int two = Mm(2.0);
    table->SetColumnWidth(0, two + Widest(*surface, *table, {"計算方向", "橋の減衰定数 ｈ"}) + 2 * Blank());
    const int names = Widest(*surface, *table, {GetDirectionName(0, 1), GetDirectionName(1, 1)}) + two;
    // The first column of each pair is wide enough for the longer direction name on its own. The
    // second holds only empty cells and gets the minimum of 6 blanks plus the margin.
    for (int c : {1, 3}) {
        table->SetColumnWidth(c, names);
        table->SetColumnWidth(c + 1, std::max(6 * Blank(), ColumnTextWidth(*surface, *table, c, 1, 1)) + two);
    }
    position.y += DrawTableWithinBody(*surface, *table, position.x, position.y);
    return height;
}

// Two heading rows plus one row per earthquake type: two types from kFirstLevel2Edition on, a
// single row before it.
int ColumnLevel2DataSections::SeismicCoefficientTableRows() const {
    return g_CodeEdition >= kFirstLevel2Edition ? 4 : 3;
}

int ColumnLevel2DataSections::PrintLevel2SeismicCoefficientTable(graphics::DrawingSurface* surface,
                                                                 graphics::Point& position, int fromResults) {
    const int rows = SeismicCoefficientTableRows();
    auto table = NewTable(rows, 5, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;
    const CPierColumnInfo& column = Model().GetColumnInfo();
    // Derived from the row count so that the filling loops cannot run past the table: 4 rows give
    // 2 types, 3 rows give 1. A single row is labelled as the equivalent coefficient instead of by
    // type.
    const int types = rows - 2;
    table->SetCell(0, 0, "慣性力の方向", cell::kDefault | cell::kMergeDown);
    table->SetCell(1, 0, "", cell::kDefault);
    for (int t = 0; t < types; ++t) table->SetCell(2 + t, 0, types == 1 ? "等価水平震度" : GetSeismicTypeName(t, 0), cell::kDefault);
    for (int d = 0; d < 2; ++d) {
        const int c0 = 1 + 2 * d;
        const CColumnEqDirectionInfo& dir = *column.GetLevel2Direction(d);
        table->SetCell(0, c0, GetDirectionName(d, 1), cell::kDefault | cell::kMergeRight);
        table->SetCell(0, c0 + 1, "", cell::kDefault);
        for (int s = 0; s < 2; ++s) {
            table->SetCell(1, c0 + s, GetDirectionSideName(d, s), cell::kDefault);
            for (int t = 0; t < types; ++t) {
                const auto si = static_cast<std::size_t>(s);
                const auto ti = static_cast<std::size_t>(t);
                // Results are decided cell by cell, and the used coefficient is read only after
                // HasLevel2Result confirms that side and type. Entered values are decided for the
                // whole direction by its setting, so both sides and all rows show together or not
                // at all.
                bool shown = false;
                double value = 0.0;
                if (fromResults) {
                    shown = dir.HasLevel2Result(s, t) != 0;
                    if (shown) value = dir.m_results[si][ti].m_dKhUsed;
                } else {
                    shown = TakesEnteredCoefficient(DirectionSetting(column, d));
                    value = dir.m_dKhInput[si][ti];
                }
                if (shown)
                    table->SetCell(2 + t, c0 + s, Number("%10.2f", value), cell::kRightMiddle);
                else
                    table->SetCell(2 + t, c0 + s, "-", cell::kDefault);
            }
        }
    }
    const int two = Mm(2.0);
    table->SetColumnWidth(0, two + ColumnTextWidth(*surface, *table, 0) + 2 * Blank());
    for (int d = 0; d < 2; ++d) {
        // Each column of a pair must carry at least half of the direction name that spans them.
        // The + 1 rounds up: a margin of 2 and a name of 31 give 34 / 2 = 17, and two such columns
        // hold the 33 needed, where 16 each would not.
        const int half = (two + TextWidth(*surface, GetDirectionName(d, 1)) + 1) / 2;
        for (int c = 1 + 2 * d; c < 3 + 2 * d; ++c)
            table->SetColumnWidth(c, std::max(std::max(6 * Blank(), ColumnTextWidth(*surface, *table, c, 1)) + two, half));
    }
    position.y += DrawTableWithinBody(*surface, *table, position.x, position.y);
    return height;
}

// Items 0 to 4 in print order; another number gives -1, which callers must tell apart from the 0
// of an item with nothing to print, such as item 3. Item 0 is always in the data form, and item 4
// always shows the coefficients from the results.
int ColumnLevel2DataSections::PrintDataItem(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                            int item, bool firstOnPage) {
    const int first = firstOnPage ? 1 : 0;
    switch (item) {
    case 0: return PrintColumnLevel2DesignConditions(surface, y, chapterNo, sectionNo, first, 1);
    case 1: return PrintColumnLevel2CalcConditions(surface, y);
    case 2: return PrintColumnLevel2LoadCaseReference(surface, y, first);
    case 3: return PrintColumnLevel2NaturalPeriod(surface, y, first);
    case 4: return PrintColumnLevel2SeismicCoefficients(surface, y, first, 1);
    default: return -1;
    }
}

void InstallColumnLevel2DataWriter() {
    // The lambda captures nothing and builds a new sections object on each call, so nothing
    // carries over from one item to the next. No observer is set on that object here.
    SetColumnLevel2DataWriter([](PierReportContext& context, graphics::DrawingSurface* surface, int y, int chapterNo,
                                 int sectionNo, int item, bool firstOnPage) {
        ColumnLevel2DataSections sections(context);
        return sections.PrintDataItem(surface, y, chapterNo, sectionNo, item, firstOnPage);
    });
}

}  // namespace pier
