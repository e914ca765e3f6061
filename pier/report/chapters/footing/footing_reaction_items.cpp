/*
 * Prints the ground or pile reactions acting beyond a check position and finds how many table rows
 * fit on the rest of a page. The Next methods measure by calling the matching Print method without
 * a surface, so whatever adds height when drawing must also add it when measuring. The table
 * writers follow one pattern: size the table, return its height if there is no surface, else fill
 * the cells, set the column widths and draw. Pile rows are numbered through all cases, which makes
 * the entry count per case the divisor that turns a row number back into case and entry.
 */
#include "pier/report/chapters/footing/footing_reaction_items.h"

#include "common/model/forces/force_list.h"
#include "common/model/forces/force_names.h"
#include "common/model/forces/force_table.h"
#include "common/model/loads/load_names.h"
#include "common/model/text/name_tables.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/report/forces/force_numbers.h"
#include "common/report/forces/section_force_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/page_flow.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_part_forces.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pier {

namespace footing_reaction_detail {

// Load kind under which a case's result holds the summed pile reaction; the "計" row of
// PrintPileReactionTable looks it up.
constexpr std::int32_t kPileReactionLoad = 15;
constexpr int kDownFlags = cell::kMergeDown | cell::kKeepTextDown;
// Indexed by the part of a case-wise listing: 0 vertical reaction, 1 horizontal reaction, 2
// pile-head moment.
constexpr const char* kPartLabels[3] = {"@RD[P][V]", "@RD[P][H]", "@RD[M][t]"};

// The cell keeps its text and loses the rule below it (a pile row listed pile by pile).
void JoinDown(CPrintTable& table, int row, int column) {
    const CPrintTableCell& c = table.Cell(row, column);
    table.SetCell(row, column, c.m_strText, c.m_nFlags | kDownFlags);
}

}  // namespace footing_reaction_detail

using namespace footing_reaction_detail;

FootingReactionItems::FootingReactionItems(PierReportContext& context) : ForceTableWriter(context), symbols_(context) {}

// The symbol tables are drawn through symbols_, a writer of its own, so it needs the observer too;
// otherwise those tables would go unobserved.
void FootingReactionItems::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    symbols_.SetObserver(observer);
}

// Fills columns 1 to 6 of an entry; column 0 is left to the caller, since it holds a case number
// in one table and a part label in the other. previousPileRow carries the last pile row from call
// to call and starts at -1, so the first entry prints its number. Entries of pile rows 0, 0, 1
// show "1", an empty cell and "2".
void FootingReactionItems::SetEntryCells(CPrintTable& table, int row, const calc::CPileRowSectionForce& f, int part, int& previousPileRow) {
    if (f.row == previousPileRow) {
        // Reaches back to the table row above, which must already be filled; entries therefore
        // have to be set from top to bottom.
        JoinDown(table, row - 1, 1);
        table.SetCell(row, 1, "", cell::kDefault);
    } else {
        table.SetCell(row, 1, report::FormatText("%d", f.row + 1), cell::kDefault);
    }
    previousPileRow = f.row;
    // The pile's force as the row's total takes it (n × the force, rounded to the printed digits):
    // one rounding, so that a pile's 65.05 reads 65.1 beside the row's 65.1.
    table.SetCell(row, 2, ForceText(report::RoundForceAsPrinted(f.reaction)), cell::kRightMiddle);
    table.SetCell(row, 3, report::FormatText("%d", f.piles), cell::kRightMiddle);
    // A pile-head moment has neither a summed force nor a lever arm, so both columns show a dash
    // and only the moment follows.
    if (part == 2) {
        table.SetCell(row, 4, "-", cell::kDefault);
        table.SetCell(row, 5, "-", cell::kDefault);
    } else {
        table.SetCell(row, 4, ForceText(f.force), cell::kRightMiddle);
        table.SetCell(row, 5, LengthText(f.distance), cell::kRightMiddle);
    }
    table.SetCell(row, 6, ForceText(f.moment), cell::kRightMiddle);
}

// ---- ground reaction ----

int FootingReactionItems::GroundHeadLines(bool twoWidths) const { return twoWidths ? 5 : 4; }

// Returns the height used from y, the gap above included, or -1 when the figure cannot be drawn or
// a case is missing. The heading, figure and width table belong to the run that starts at case 0;
// later runs consist of the case table alone.
int FootingReactionItems::PrintGroundReactionForces(graphics::DrawingSurface* surface, int y, int itemNumber,
                                                    int kind, int section, int side, std::ptrdiff_t position,
                                                    int firstCase, int lastCase, bool firstOnPage) const {
    CTarvoPCalc& model = Model();
    const int pitch = Pitch();
    double fromFace = 0.0, overhang = 0.0;
    const double fromCentre = calc::GetFootingCheckPositionValue(model, kind, section, side, position, fromFace, overhang, 1);
    const int direction = calc::GetFootingSectionDirection(section);
    const bool two = calc::HasTwoGroundReactionWidths(model, direction);
    int at = y + (firstOnPage ? 0 : 2 * pitch);
    const int x = Mm(8.0);
    if (firstCase <= 0) {
        TextLine(surface, x, at, report::FormatText("(%d)地盤反力による作用力", itemNumber));
        at += 2 * pitch;
        if (!FigureFile(surface, x, at, 100.0, 35.0, two ? "FigFootingGReact1.wmf" : "FigFootingGReact2.wmf"))
            return -1;
        at += Mm(38.0);
        const int rows = two ? 2 : 1;
        auto widths = NewTable(rows, 5, pitch, false);
        // The height depends only on the number of rows, so measuring skips the texts and the
        // column fitting, which needs a surface.
        if (surface != nullptr) {
            const char* names[2] = {two ? "B1" : "B", "B2"};
            for (int r = 0; r < rows; ++r) {
                widths->SetCell(r, 0, r == 0 ? "計算直角方向作用幅" : "", cell::kLeftMiddle);
                widths->SetCell(r, 1, names[r], cell::kLeftMiddle);
                widths->SetCell(r, 2, "=", cell::kDefault);
                // The first row reads width 1 and the second width 0; with a single width, only
                // width 1 is read.
                widths->SetCell(r, 3, LengthText(calc::GetGroundReactionWidth(model, direction, r == 0 ? 1 : 0)),
                                cell::kRightMiddle);
                widths->SetCell(r, 4, UnitText(12), cell::kLeftMiddle);
            }
            for (int c = 0; c < 5; ++c) FitColumn(*surface, *widths, c);
            DrawTable(*surface, *widths, x, at);
        }
        at += TableHeight(*widths) + pitch;
    }
    graphics::Point table{Mm(1.0), at};
    // The height is taken from the return value because table.y moves only when something is
    // drawn.
    const int height = PrintGroundReactionTable(surface, table, section, firstCase, lastCase, fromCentre, two);
    if (height < 0) return height;
    return at - y + height;
}

// Estimates the last case that fits by arithmetic, without building a table. With a pitch of 10, a
// row is 12 units; for 10 cases from case 1 on, one width and room for 100, all 9 would need 108 +
// 20, so k = 80 / 12 = 6 and lastCase is 6. With two widths a case takes 36 units, k is 2 and
// lastCase is 2.
void FootingReactionItems::FitGroundReactionForces(int y, int direction, int firstCase, int& lastCase,
                                                   bool firstOnPage) const {
    const int pitch = Pitch();
    const bool two = calc::HasTwoGroundReactionWidths(Model(), direction);
    if (!firstOnPage) y += 2 * pitch;
    const int r = two ? 3 : 1;
    // Mirrors what PrintGroundReactionForces puts above the table: two lines of heading, one or
    // two width rows and one blank line, which makes 4 or 5, plus 38 mm for the figure. A change
    // there has to be repeated here.
    if (firstCase < 1) y += GroundHeadLines(two) * pitch + Mm(35.0) + Mm(3.0);
    const int count = Model().GetSafetyResultCount(direction);
    const int room = Page().GetRoomBelow(y);
    const int row = std::max(1, pitch * 12 / 10);  // a device too coarse for the pitch: one unit
    if (room < row * (count - firstCase) * r + 2 * pitch) {
        // The two pitches taken off are the head row. When not even one case fits, lastCase still
        // becomes firstCase, and the caller's measurement decides what to do with it.
        const int k = (room - 2 * pitch) / (r * row);
        lastCase = k < 1 ? firstCase : firstCase + k - 1;
    } else {
        lastCase = count - 1;
    }
}

// Starts from the estimate and drops cases from the end until the measured height fits. The search
// only shrinks, so an estimate that is too low gives a shorter run and is not extended.
RowRun FootingReactionItems::NextGroundReactionRun(int y, int kind, int section, int side, std::ptrdiff_t position,
                                                   int firstCase, bool firstOnPage) const {
    const int direction = calc::GetFootingSectionDirection(section);
    const int count = Model().GetSafetyResultCount(direction);
    // Also covers a direction without cases, and guarantees firstCase <= count - 1, which
    // std::clamp requires of its bounds.
    if (firstCase >= count) return RowRun::Done();
    int last = firstCase;
    FitGroundReactionForces(y, direction, firstCase, last, firstOnPage);
    last = std::clamp(last, firstCase, count - 1);
    // The fit is arithmetic; the measurement decides.
    const int room = Page().GetRoomBelow(y);
    for (;;) {
        // Item number 0 will do here, because the number does not affect the height.
        const int h = PrintGroundReactionForces(nullptr, y, 0, kind, section, side, position, firstCase, last, firstOnPage);
        if (h < 0) return RowRun::Error();
        // A single case at the top of a page is accepted even if it is too tall; sending it to
        // another page would gain no room and never end.
        if (h <= room || (firstOnPage && last == firstCase)) return {RowRun::Kind::Run, firstCase, last, last + 1, h};
        // The empty range firstCase..firstCase - 1 says nothing was placed, and the next index
        // stays at firstCase so that the case is tried again on the following page.
        if (last == firstCase) return {RowRun::Kind::PageFull, firstCase, firstCase - 1, firstCase};
        --last;
    }
}

// A case takes one row with a single width, or three with two: first width, second width and their
// total. Moves position.y only when it draws; the returned height is the same either way.
int FootingReactionItems::PrintGroundReactionTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                   int section, int firstCase, int lastCase, double fromCentre,
                                                   bool twoWidths) const {
    CTarvoPCalc& model = Model();
    const int direction = calc::GetFootingSectionDirection(section);
    const int r = twoWidths ? 3 : 1;
    auto table = NewTable((lastCase - firstCase + 1) * r + 1, 8, Pitch() * 12 / 10);
    table->SetRowHeight(0, 2 * Pitch());
    const int height = TableHeight(*table);
    // Missing cases are looked for before the return for measuring, so that a probe fails on the
    // same range as the drawing would. The fill loop below relies on this and uses the result
    // without a test.
    for (int c = firstCase; c <= lastCase; ++c)
        if (model.FindSafetyResult(direction, c) == nullptr) return -1;
    if (surface == nullptr) return height;

    report::SectionForceTables::SetHeadRow(*table, {{"ｹｰｽ"}, {"計算ｹｰｽ名"}, {"@RD[q][1]\n(%s)", 30},
                                                     {"@RD[q][2]\n(%s)", 30}, {"L\n(%s)", 12}, {"X\n(%s)", 12},
                                                     {"S\n(%s)", 17}, {"M\n(%s)", 37}});
    const int nameWidth = std::max(Mm(25.0), TextWidth(*surface, "計算ｹｰｽ名") + Mm(2.0));
    const auto values = [&](int row, const calc::GroundReactionValues& v) {
        table->SetCell(row, 2, ForceText(v.q1), cell::kRightMiddle);
        table->SetCell(row, 3, ForceText(v.q2), cell::kRightMiddle);
        table->SetCell(row, 4, LengthText(v.length), cell::kRightMiddle);
        table->SetCell(row, 5, LengthText(v.lever), cell::kRightMiddle);
        table->SetCell(row, 6, ForceText(v.s), cell::kRightMiddle);
        table->SetCell(row, 7, ForceText(v.m), cell::kRightMiddle);
    };
    for (int c = firstCase; c <= lastCase; ++c) {
        // Row 0 is the head. With two widths and a run from case 2, case 3 starts at row (3 - 2) ×
        // 3 + 1 = 4.
        const int row = (c - firstCase) * r + 1;
        const CTarvoSafetyBase* result = model.FindSafetyResult(direction, c);
        CForceList sum;
        calc::GroundReactionValues first, second;
        calc::CalcGroundReactionAtSection(model, section, fromCentre, *result, sum, first, second);
        std::string name, rest = calc::GetCaseName(model, direction, result->GetCaseIndex());
        // Cut to the column's width less 2 mm of margin; the column is later set to the same
        // nameWidth instead of being fitted to its text, so a long case name cannot widen the
        // table.
        Page().CutTextToWidth(name, *surface, rest, nameWidth - Mm(2.0));
        table->SetCell(row, 0, report::FormatText("%d", c + 1), cell::kDefault | (twoWidths ? kDownFlags : 0));
        table->SetCell(row, 1, name, cell::kLeftMiddle | (twoWidths ? kDownFlags : 0));
        values(row, first);
        if (!twoWidths) continue;
        table->SetCell(row + 1, 0, "", cell::kDefault | kDownFlags);
        table->SetCell(row + 1, 1, "", cell::kLeftMiddle);
        values(row + 1, second);
        table->SetCell(row + 2, 0, "", cell::kDefault);
        table->SetCell(row + 2, 1, "合計", cell::kDefault);
        // Pressures, lengths and levers of the two widths do not add up to anything meaningful, so
        // the total row gives only S and M.
        for (int col = 2; col <= 5; ++col) table->SetCell(row + 2, col, "-", cell::kDefault);
        table->SetCell(row + 2, 6, ForceText(first.s + second.s), cell::kRightMiddle);
        table->SetCell(row + 2, 7, ForceText(first.m + second.m), cell::kRightMiddle);
    }
    FitColumn(*surface, *table, 0);
    table->SetColumnWidth(1, nameWidth);
    FitColumnsAlike(*surface, *table, 4, 5);
    // Read after columns 4 and 5 have been fitted; moved above that call, it would pick up a width
    // not yet set.
    const int w = table->GetColumnWidth(4) - Mm(2.0);
    for (int col : {2, 3, 6, 7}) FitColumn(*surface, *table, col, w);
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// ---- pile reactions ----

int FootingReactionItems::CaseCount(int kind, int section, int side, std::ptrdiff_t position, int level1) const {
    // At level 1 every stability case of the section's direction counts; at level 2 the number
    // comes from the results of this very position.
    if (level1 != 0) return Model().GetSafetyResultCount(calc::GetFootingSectionDirection(section));
    return static_cast<int>(calc::GetEqPositionResultCount(Model(), kind, section, side, position));
}

// The number of pile entries one case has at the position. The last answer is reused when all five
// arguments match, because one print or probe asks for it repeatedly.
int FootingReactionItems::EntryCount(int kind, int section, int side, std::ptrdiff_t position, int level1) const {
    if (memo_ && memo_->kind == kind && memo_->section == section && memo_->side == side &&
        memo_->position == position && memo_->level1 == level1)
        return memo_->count;
    const int count = calc::GetFootingCheckPileRowCount(Model(), kind, section, side, position, level1);
    // Remembered only while memoDepth_ is above zero; with no memo set, a call outside that span
    // counts afresh from the model.
    if (memoDepth_ > 0) memo_ = EntryCountMemo{kind, section, side, position, level1, count};
    return count;
}

bool FootingReactionItems::IsCaseWise(int kind, int section, int level1) const {
    return calc::UsesCaseWisePileReactions(Model(), kind, calc::GetFootingSectionDirection(section), level1) != 0;
}

// Moves y past the heading, the figure and the line "ここで、": three lines and 38 mm in all. On
// false, y has already moved past the heading, so the callers give up with -1 instead of going on
// from it.
bool FootingReactionItems::PrintPileHead(graphics::DrawingSurface* surface, int x, int& y, int itemNumber,
                                         const char* figure) const {
    TextLine(surface, x, y, report::FormatText("(%d)杭反力による作用力", itemNumber));
    y += 2 * Pitch();
    if (!FigureFile(surface, x, y, 120.0, 35.0, figure)) return false;
    y += Mm(38.0);
    TextLine(surface, x, y, "ここで、");
    y += Pitch();
    return true;
}

// firstRow and lastRow count entries through all cases: with 4 entries a case, row 6 is entry 2 of
// case 1. A foundation without piles gives height 0, which is not an error.
int FootingReactionItems::PrintPileReactionForces(graphics::DrawingSurface* surface, int y, int itemNumber, int kind,
                                                  int section, int side, std::ptrdiff_t position, int firstRow,
                                                  int lastRow, int level1, bool firstOnPage) const {
    // The scope object needs a name: an unnamed temporary would end with this statement, before
    // the table writer below asks for the entry count.
    const EntryCountScope once(*this);
    CTarvoPCalc& model = Model();
    if (model.GetFoundationType() != 1) return 0;
    const int pitch = Pitch();
    double fromFace = 0.0, overhang = 0.0;
    const double fromCentre =
        calc::GetFootingCheckPositionValue(model, kind, section, side, position, fromFace, overhang, level1);
    int at = y + (firstOnPage ? 0 : 2 * pitch);
    const int x = Mm(8.0);
    if (firstRow <= 0) {
        if (!PrintPileHead(surface, x, at, itemNumber, "FigFootingPileReact.wmf")) return -1;
        at += symbols_.PrintSymbolTable(surface, Mm(11.0), at,
                                        {{"@RD[P][V]", "杭反力", "", 36},
                                         {"Xo", "柱付け根から計算位置までの距離", LengthText(fromFace), 12},
                                         {"X", "計算位置から杭中心位置までの距離", "", 12}}) +
              pitch;
    }
    graphics::Point table{Mm(1.0), at};
    const int height = PrintPileReactionTable(surface, table, kind, section, side, position, fromCentre, level1,
                                              std::max(firstRow, 0), lastRow);
    // Errors of the table writer are passed on unchanged; adding them to the height above would
    // turn them into a plausible value.
    if (height < 0) return height;
    return at - y + height;
}

RowRun FootingReactionItems::NextPileReactionRun(int y, int kind, int section, int side, std::ptrdiff_t position,
                                                 int firstRow, int level1, bool firstOnPage) const {
    const EntryCountScope once(*this);
    if (Model().GetFoundationType() != 1) return RowRun::Done();
    const int n = EntryCount(kind, section, side, position, level1);
    // Three cases of 4 entries give 12 rows, 0 to 11. The "計" rows are not counted here; the table
    // writer adds them and the measured height includes them.
    const int count = n < 1 ? 0 : CaseCount(kind, section, side, position, level1) * n;
    return report::FitScannedRun(Page(), y, firstRow, count, firstOnPage, [&](int a, int b) {
        return PrintPileReactionForces(nullptr, y, 0, kind, section, side, position, a, b, level1, firstOnPage);
    });
}

int FootingReactionItems::PrintPileReactionTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                 int kind, int section, int side, std::ptrdiff_t checkPosition,
                                                 double fromCentre, int level1, int firstRow, int lastRow) const {
    CTarvoPCalc& model = Model();
    const CRcPosition* p = calc::GetFootingCheckPosition(model, kind, section, side, checkPosition, level1);
    const int n = EntryCount(kind, section, side, checkPosition, level1);
    // An entry count below 1 must leave here, since n is the divisor of the lines that follow.
    if (p == nullptr || n < 1) return -1;
    // With n = 4, rows 2 to 9 touch cases 0 to 2. The 8 entry rows gain a "計" row for case 0,
    // whose last entry is row 3, and for case 1, row 7, but not for case 2, row 11: 10 rows below
    // the head.
    const int firstCase = firstRow / n, lastCase = lastRow / n;
    // Entry rows and a "計" row for every case whose last entry is in the run.
    int rows = lastRow - firstRow + 1;
    for (int c = firstCase; c <= lastCase; ++c)
        if (lastRow >= c * n + n - 1) ++rows;
    auto table = NewTable(rows + 1, 7, Pitch() * 12 / 10);
    table->SetRowHeight(0, 2 * Pitch());
    const int height = TableHeight(*table);
    for (int c = firstCase; c <= lastCase; ++c)
        if (p->GetResult(c, 0) == nullptr) return -1;
    if (surface == nullptr) return height;

    const double depth = calc::GetPileMomentLevel(model, kind, section, side, checkPosition, level1);
    report::SectionForceTables::SetPileReactionCaseHeads(*table);
    int row = 1;
    for (int c = firstCase; c <= lastCase; ++c) {
        // Only the first and last case of a run can be partial. Rows 2 to 9 with n = 4 give
        // entries 2..3 of case 0, 0..3 of case 1 and 0..1 of case 2.
        const int from = c == firstCase ? firstRow % n : 0;
        const int to = c == lastCase ? lastRow % n : n - 1;
        // Reset for every case, so that a case's first entry prints its pile-row number even if
        // the previous case ended on the same pile row.
        int previousPileRow = -1;
        for (int e = from; e <= to; ++e, ++row) {
            calc::CPileRowSectionForce f;
            // A failure here leaves before DrawTable, so no partly filled table reaches the page.
            if (calc::CalcPileRowSectionForce(model, section, c, fromCentre, depth, e, 0, f, level1) == 0) return -1;
            // The case number stands on the case's first row within the run and is therefore
            // repeated when a case continues on a new page.
            table->SetCell(row, 0, e == from ? report::FormatText("%d", c + 1) : std::string(), cell::kDefault | kDownFlags);
            SetEntryCells(*table, row, f, 0, previousPileRow);
        }
        // Has to hold for exactly the cases counted into rows above; otherwise the fill would run
        // past the table or leave empty rows at its end.
        if (to == n - 1) {
            // The total comes from the case's stored result with its sign turned, not from adding
            // up the rows above; a case without this load prints zero.
            const CForceTableElement* e = p->GetResult(c, 0)->FindElement(kPileReactionLoad);
            table->SetCell(row, 0, "", cell::kDefault);
            table->SetCell(row, 1, "計", cell::kDefault);
            table->SetCell(row, 2, "-", cell::kDefault);
            table->SetCell(row, 3, "-", cell::kDefault);
            table->SetCell(row, 4, ForceText(e != nullptr ? -e->m_dV : 0.0), cell::kRightMiddle);
            table->SetCell(row, 5, "-", cell::kDefault);
            table->SetCell(row, 6, ForceText(e != nullptr ? -e->m_dMx : 0.0), cell::kRightMiddle);
            ++row;
        }
    }
    table->SetColumnWidth(0, TextWidth(*surface, "ｹｰｽ") + Mm(2.0));
    table->SetColumnWidth(1, TextWidth(*surface, "杭列") + Mm(2.0));
    FitColumn(*surface, *table, 3);
    FitColumn(*surface, *table, 5, TextWidth(*surface, "888.888"));
    // The sample number sets a minimum width, so runs on different pages keep the same columns
    // unless a text is wider. The three force columns then share the widest of their texts.
    int common = TextWidth(*surface, "8888888.8");
    for (int col : {2, 4, 6}) common = std::max(common, ColumnTextWidth(*surface, *table, col));
    for (int col : {2, 4, 6}) table->SetColumnWidth(col, common + Mm(2.0));
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// Describes a case in one line, from the stability case at level 1 and from the seismic case at
// level 2. A missing case is reported through failed, which is also cleared on entry, so the
// caller need not initialise it.
std::string FootingReactionItems::PileCaseLine(int section, int caseIndex, int level1, bool& failed) const {
    CTarvoPCalc& model = Model();
    const int direction = calc::GetFootingSectionDirection(section);
    failed = false;
    if (level1 != 0) {
        const CTarvoSafetyBase* result = model.FindSafetyResult(direction, caseIndex);
        if (result == nullptr) {
            failed = true;
            return {};
        }
        std::string line = report::FormatText("■ %dｹｰｽ %s", caseIndex + 1,
                                              calc::GetCaseName(model, direction, result->GetCaseIndex()).c_str());
        // Direction 0 means there is no inertia force to name, so the bracket is left out; the
        // buoyancy bracket is printed in any case.
        if (result->GetInertiaDirection() != 0)
            line += report::FormatText(" (慣性力:%s)", GetInertiaDirectionMark(result->GetInertiaDirection(), true).c_str());
        line += report::FormatText(" (浮力%s)", GetConsiderName(result->GetBuoyancy(), 0));
        return line;
    }
    const CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(direction, caseIndex);
    if (eqCase == nullptr) {
        failed = true;
        return {};
    }
    return report::FormatText("■ %d ｹｰｽ [慣性力方向:%s] [浮力%s]", caseIndex + 1,
                              GetDirectionSideName(direction, eqCase->GetInertiaDirection()),
                              GetConsiderName(eqCase->GetBuoyancy(), 0)) +
           report::FormatText(" [地震動%s] [%s]", GetSeismicTypeName(eqCase->GetGroundMotionType(), 1),
                              GetReduceName(eqCase->GetSoilConstantCase(), 0));
}

// Prints a range of entries of one part of one case. A case is complete after parts 0, 1 and 2,
// and the pieces around the tables depend on where the range lies: figure and symbols before the
// first case, the case line before part 0, the moment sum after part 2.
int FootingReactionItems::PrintCaseWisePileReactionForces(graphics::DrawingSurface* surface, int y, int itemNumber,
                                                          int kind, int section, int side, std::ptrdiff_t position,
                                                          int caseIndex, int part, int firstRow, int lastRow,
                                                          int level1, bool firstOnPage) const {
    const EntryCountScope once(*this);
    CTarvoPCalc& model = Model();
    if (model.GetFoundationType() != 1) return 0;
    const int pitch = Pitch();
    double fromFace = 0.0, overhang = 0.0;
    const double fromCentre =
        calc::GetFootingCheckPositionValue(model, kind, section, side, position, fromFace, overhang, level1);
    int at = y;
    // Two lines separate the list from what precedes it, one line separates its later tables from
    // each other, and the top of a page has no gap.
    if (!firstOnPage) at += (caseIndex != 0 || part != 0 || firstRow != 0 ? 1 : 2) * pitch;
    const int x = Mm(8.0);
    if (part == 0 && firstRow == 0) {
        if (caseIndex == 0) {
            if (!PrintPileHead(surface, x, at, itemNumber, "FigFootingPileReactLV2.wmf")) return -1;
            const double level = calc::GetPileMomentLevel(model, kind, section, side, position, level1);
            at += symbols_.PrintSymbolTable(surface, Mm(11.0), at,
                                            {{"@RD[P][V]", "鉛直杭反力", "", 36},
                                             {"@RD[P][H]", "水平杭反力", "", 36},
                                             {"@RD[M][t]", "杭頭モーメント", "", 39},
                                             {"Xo", "柱付け根から計算位置までの距離", LengthText(fromFace), 12},
                                             {"X", "計算位置から杭中心位置までの距離", "", 12},
                                             {"Y", "ﾌｰﾁﾝｸﾞ下面からﾓｰﾒﾝﾄ集計位置までの距離", LengthText(level), 12}}) +
                  pitch;
        }
        bool failed = false;
        const std::string line = PileCaseLine(section, caseIndex, level1, failed);
        if (failed) return -1;
        TextLine(surface, x, at, line);
        at += pitch;
    }
    graphics::Point table{Mm(1.0), at};
    const int height = PrintPileReactionPartTable(surface, table, kind, section, side, position, caseIndex, part,
                                                  fromCentre, level1, firstRow, lastRow);
    if (height < 0) return height;
    at += height;
    const int n = EntryCount(kind, section, side, position, level1);
    // True only when the last entry of the third part has been printed, so a part 2 split over
    // pages gets the moment sum once, on its last page.
    if (part == 2 && lastRow == n - 1) {
        if (surface != nullptr) {
            CForceList sum;
            int firstPileRow = -1;
            double mx = 0.0, my = 0.0, mt = 0.0;
            const double depth = calc::GetPileMomentLevel(model, kind, section, side, position, level1);
            if (calc::CalcPileReactionSectionTotals(model, section, caseIndex, fromCentre, depth, sum, firstPileRow,
                                                    level1, mx, my, mt) < 1)
                return -1;
            const int x1 = Mm(1.0);
            MarkupLine(surface, x1, at,
                       "合計モーメント ΣＭ = -@RD[Ｍ][X] + @RD[Ｍ][Y] + @RD[Ｍ][T] (上側引張を＋とする)");
            // Signs and absolute values are printed separately to avoid texts such as "+ -20".
            // With mx = 100, my = -20 and mt = 5 the line reads -100 - 20 + 5 = -115, the last
            // value being my - mx + mt.
            MarkupLine(surface, x1, at + pitch,
                       report::FormatText("ΣＭ = %s %s %s %s %s = %s %s", ForceText(-mx).c_str(), my >= 0.0 ? "+" : "-",
                                          ForceText(std::fabs(my)).c_str(), mt >= 0.0 ? "+" : "-",
                                          ForceText(std::fabs(mt)).c_str(), ForceText(my - mx + mt).c_str(),
                                          UnitText(37).c_str()));
        }
        // Added outside the surface test, so the two lines are counted when measuring as well.
        at += 2 * pitch;
    }
    return at - y;
}

// first runs over cases, then the three parts, then the entries. With n = 4 a case covers 12 rows,
// so first = 30 means case 30 / 12 = 2, part 30 / 4 % 3 = 1 and row 30 % 4 = 2.
RowRun FootingReactionItems::NextCaseWisePileRun(int y, int kind, int section, int side, std::ptrdiff_t position,
                                                 int first, int level1, bool firstOnPage) const {
    const EntryCountScope once(*this);
    if (Model().GetFoundationType() != 1) return RowRun::Done();
    const int n = EntryCount(kind, section, side, position, level1);
    const int total = n < 1 ? 0 : CaseCount(kind, section, side, position, level1) * 3 * n;
    // With no entries total is 0, so this return also keeps the divisions by n below from being
    // reached with zero.
    if (first >= total) return RowRun::Done();
    const int caseIndex = first / (3 * n), part = first / n % 3, row = first % n;
    // The scan is limited to the n rows of one part, because each part is a table with its own
    // head. The last argument, first - row, is the running index of the part's row 0: 28 in the
    // example of first = 30.
    return report::FitScannedRun(
        Page(), y, row, n, firstOnPage,
        [&](int a, int b) {
            return PrintCaseWisePileReactionForces(nullptr, y, 0, kind, section, side, position, caseIndex, part, a,
                                                   b, level1, firstOnPage);
        },
        first - row);
}

// Here the rows are entries within one part, 0 to n - 1, unlike PrintPileReactionTable, where they
// run through all cases.
int FootingReactionItems::PrintPileReactionPartTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                     int kind, int section, int side, std::ptrdiff_t checkPosition,
                                                     int caseIndex, int part, double fromCentre, int level1,
                                                     int firstRow, int lastRow) const {
    CTarvoPCalc& model = Model();
    const int n = EntryCount(kind, section, side, checkPosition, level1);
    if (n < 1 || calc::GetFootingCheckPosition(model, kind, section, side, checkPosition, level1) == nullptr) return -1;
    const bool sumRow = lastRow == n - 1;
    // Entry rows, the sum row if the run reaches the last entry, and the head: entries 2 to 3 of 4
    // give 2 + 1 + 1 = 4 rows.
    auto table = NewTable(lastRow - firstRow + 1 + (sumRow ? 1 : 0) + 1, 7, Pitch() * 12 / 10);
    table->SetRowHeight(0, 2 * Pitch());
    const int height = TableHeight(*table);
    if (surface == nullptr) return height;

    const double depth = calc::GetPileMomentLevel(model, kind, section, side, checkPosition, level1);
    report::SectionForceTables::SetPileRowReactionHeads(*table, part, "-");
    int row = 1, previousPileRow = -1;
    for (int e = firstRow; e <= lastRow; ++e, ++row) {
        calc::CPileRowSectionForce f;
        if (calc::CalcPileRowSectionForce(model, section, caseIndex, fromCentre, depth, e, part, f, level1) == 0)
            return -1;
        // The part's label is written on the first row of the run only, and so appears again on
        // each continuation page.
        table->SetCell(row, 0, e == firstRow ? kPartLabels[part] : "", cell::kDefault | kDownFlags);
        SetEntryCells(*table, row, f, part, previousPileRow);
    }
    if (sumRow) {
        CForceList sum;
        int firstPileRow = -1;
        double mx = 0.0, my = 0.0, mt = 0.0;
        // The sums cover the whole case even when the table shows only its last entries, so the
        // "計" row of a split table includes the rows on earlier pages.
        if (calc::CalcPileReactionSectionTotals(model, section, caseIndex, fromCentre, depth, sum, firstPileRow, level1,
                                                mx, my, mt) < 1)
            return -1;
        table->SetCell(row, 0, "", cell::kDefault);
        table->SetCell(row, 1, "計", cell::kDefault);
        table->SetCell(row, 2, "-", cell::kDefault);
        table->SetCell(row, 3, "-", cell::kDefault);
        // Parts 0 and 1 show the summed vertical or horizontal force with the moment mx or my;
        // part 2 has only the moment mt.
        if (part == 2)
            table->SetCell(row, 4, "-", cell::kDefault);
        else
            table->SetCell(row, 4, ForceText(part == 0 ? sum.m_dV : sum.m_dH), cell::kRightMiddle);
        table->SetCell(row, 5, "-", cell::kDefault);
        table->SetCell(row, 6, ForceText(part == 0 ? mx : part == 1 ? my : mt), cell::kRightMiddle);
    }
    table->SetColumnWidth(0, TextWidth(*surface, "荷重") + Mm(2.0));
    table->SetColumnWidth(1, TextWidth(*surface, "杭列") + Mm(2.0));
    FitColumn(*surface, *table, 3);
    FitColumn(*surface, *table, 5, TextWidth(*surface, "888.888"));
    // The three part tables of a case alike: the pile-head moment's header counts in every part.
    int common = std::max(TextWidth(*surface, "8888888.8"), TextWidth(*surface, *table, report::SectionForceTables::PileReactionPerPileHead(2)));
    for (int col : {2, 4, 6}) common = std::max(common, ColumnTextWidth(*surface, *table, col));
    for (int col : {2, 4, 6}) table->SetColumnWidth(col, common + Mm(2.0));
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

}  // namespace pier
