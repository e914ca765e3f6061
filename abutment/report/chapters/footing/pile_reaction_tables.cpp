/*
 * Builds the tables of pile reactions beyond a footing check position, either as a range of rows
 * running through the cases or as one case and one force component. Both printers get their rows
 * from CaseEntries, which picks the reactions by level1_ and passes them to
 * calc::CollectOverhangPileReactions. With a null surface a printer returns the height and leaves
 * the point alone; with a surface it fills the cells, sizes the columns, draws and moves point.y
 * down. The range table reads its totals from the position's stored results, while the component
 * table adds up its own entries.
 */
#include "abutment/report/chapters/footing/pile_reaction_tables.h"

#include "abutment/calc/footing/footing_check_runs.h"
#include "abutment/calc/footing/overhang_terms.h"
#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_list.h"
#include "common/model/forces/force_table.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "common/rc/positions/rc_position.h"
#include "common/report/forces/force_numbers.h"
#include "common/report/forces/section_force_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace abutment {

namespace pile_table_detail {

// Goes on the upper cell of a vertical merge. A merged run therefore carries it on each row but
// its last, where it would pull in the row underneath.
constexpr int kDownFlags = cell::kMergeDown | cell::kKeepTextDown;

}  // namespace pile_table_detail

// level1_ selects the same source here as in CaseEntries, so a case index below this count
// addresses the list that CaseEntries reads.
int PileReactionTables::CaseCount(int section) const {
    const int direction = calc::GetFootingSectionDirection(section);
    if (level1_ == 0) return abutment_.Model().GetEqCaseRoot().GetCaseCount(direction);
    return abutment_.Model().GetSafetyResultCount(direction);
}

// CaseEntries hands this value to the collection as its reference level, so callers can get the
// level behind the horizontal levers without collecting entries.
double PileReactionTables::MomentLevel(int section, int side) const {
    return calc::GetBendingCollectHeight(abutment_.Model(), section, side, -1.0, level1_, 1);
}

bool PileReactionTables::CaseEntries(int kind, int section, int side, std::ptrdiff_t position, int caseIndex,
                                     std::vector<CPileRowSectionForce>& entries,
                                     std::vector<calc::OverhangPileHeadEntry>* heads) const {
    // Cleared before anything can fail, so a missing position or case leaves an empty list and not
    // the entries of the case read before.
    entries.clear();
    const CTarvoACalc& model = abutment_.Model();
    const CRcPosition* p = calc::GetFootingCheckPosition(model, kind, section, side, position, level1_);
    const int direction = calc::GetFootingSectionDirection(section);
    const CPileReactRoot* reactions = nullptr;
    if (level1_ != 0) {
        const CTarvoSafetyBase* result = model.FindSafetyResult(direction, caseIndex);
        if (result != nullptr) reactions = const_cast<CTarvoSafetyBase*>(result)->GetPileReactRoot();
    } else {
        CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(direction, caseIndex);
        if (eqCase != nullptr) reactions = eqCase->GetPileReactRoot();
    }
    // Both pointers are dereferenced below. The reactions stay null when the case has no result,
    // whichever list was searched.
    if (p == nullptr || reactions == nullptr) return false;
    calc::OverhangPileOptions options;
    options.referenceLevel = MomentLevel(section, side);
    options.level1 = level1_;
    options.pileOption = kind;
    // The call needs these two arguments, but their values are not used here; the entries and
    // heads are what the tables print.
    CForceList sums;
    int firstRow = -1;
    // Only a negative result is a failure. With 0 the function still returns true, so callers must
    // check the size of the list themselves.
    return calc::CollectOverhangPileReactions(model, section, p->m_dDistance, *reactions, options, sums, firstRow,
                                              entries, heads) >= 0;
}

// Case 0 stands for all cases: its size is the n that turns a running row number into case and
// entry. PrintPileReactionTable checks the size of each case it draws against it.
int PileReactionTables::EntryCount(int kind, int section, int side, std::ptrdiff_t position) const {
    if (CaseCount(section) < 1) return 0;
    std::vector<CPileRowSectionForce> entries;
    if (!CaseEntries(kind, section, side, position, 0, entries)) return -1;
    return static_cast<int>(entries.size());
}

int PileReactionTables::PrintPileReactionTable(graphics::DrawingSurface* surface, graphics::Point& point, int kind,
                                               int section, int side, std::ptrdiff_t position, int firstRow,
                                               int lastRow) const {
    using namespace pile_table_detail;
    const int n = EntryCount(kind, section, side, position);
    if (n < 1 || firstRow > lastRow) return n < 0 ? -1 : 0;
    // With n = 3, rows 2 to 4 give firstCase 0 and lastCase 1: the last entry of case 0, then
    // entries 0 and 1 of case 1. The range is not compared with CaseCount here, so the caller must
    // keep it between 0 and n times the case count, less one.
    const int firstCase = firstRow / n;
    const int lastCase = lastRow / n;
    // The rows: the entries of the range, and the "計" row of each case whose last entry is in it.
    int rows = 0;
    // In the example with n = 3 and rows 2 to 4, row 2 ends its case and counts twice, so rows
    // becomes 2 + 1 + 1 = 4, and the table has 5 rows with the heading.
    for (int g = firstRow; g <= lastRow; ++g) rows += g % n == n - 1 ? 2 : 1;
    auto table = NewTable(rows + 1, 7, Row12());
    // The taller heading row must be set before TableHeight is taken, or the returned height would
    // miss it.
    table->SetRowHeight(0, FontHeight() * 22 / 10);
    const int height = TableHeight(*table);
    // The height depends on the number of rows and not on cell texts or column widths, so the
    // measuring pass can stop before any cell is filled.
    if (surface == nullptr) return height;

    report::SectionForceTables::SetPileReactionCaseHeads(*table);
    const CTarvoACalc& model = abutment_.Model();
    const CRcPosition* p = calc::GetFootingCheckPosition(model, kind, section, side, position, level1_);
    if (p == nullptr) return -1;
    const char* forceFormat = IsSi() ? "%10.1f" : "%10.2f";
    int row = 1;
    std::vector<CPileRowSectionForce> entries;
    for (int c = firstCase; c <= lastCase; ++c) {
        // The division by n holds only if each case has n entries. A case of another size would
        // shift the rows after it, so the table is given up.
        if (!CaseEntries(kind, section, side, position, c, entries) || static_cast<int>(entries.size()) != n) return -1;
        // Only the first and last case can be cut by the range; a case between them runs from
        // entry 0 to n - 1.
        const int from = c == firstCase ? firstRow % n : 0;
        const int to = c == lastCase ? lastRow % n : n - 1;
        const bool closes = to == n - 1;
        const int caseRows = to - from + 1 + (closes ? 1 : 0);
        // Reset for each case, so that equal pile rows on both sides of a case boundary are not
        // merged. Row indices are printed plus one, so -1 matches none of them.
        int previousPileRow = -1;
        for (int k = from; k <= to; ++k, ++row) {
            const CPileRowSectionForce& e = entries[static_cast<std::size_t>(k)];
            const bool firstOfCase = k == from;
            // The number stands in the first row shown and merges down to the last row of the
            // case. With 3 entries and a total, caseRows is 4 and all three entries carry the
            // flag, so the merge ends in the blank cell of the total row.
            table->SetCell(row, 0, firstOfCase ? report::FormatText("%d", c + 1) : std::string(),
                           cell::kDefault | (k - from < caseRows - 1 ? kDownFlags : 0));
            if (e.rowIndex == previousPileRow) {
                // The same pile row as the row above: its number once, the cells merged.
                const CPrintTableCell& above = table->Cell(row - 1, 1);
                // Only the next entry shows that a cell must merge, so the cell above is set again
                // with its own text plus the flags. In a run of three the blank middle cell gets
                // them the same way.
                table->SetCell(row - 1, 1, above.m_strText, above.m_nFlags | kDownFlags);
                table->SetCell(row, 1, "", cell::kDefault);
            } else {
                table->SetCell(row, 1, report::FormatText("%d", e.rowIndex + 1), cell::kDefault);
            }
            previousPileRow = e.rowIndex;
            table->SetCell(row, 2, Number(forceFormat, e.reactionPerPile), cell::kRightMiddle);
            table->SetCell(row, 3, report::FormatText("%d", e.pileCount), cell::kRightMiddle);
            table->SetCell(row, 4, Number(forceFormat, e.rowReaction), cell::kRightMiddle);
            table->SetCell(row, 5, Number("%10.3f", e.leverArm), cell::kRightMiddle);
            table->SetCell(row, 6, Number(forceFormat, e.moment), cell::kRightMiddle);
        }
        if (closes) {
            // The total comes from the stored result of case c, not from the rows above, so it
            // covers the whole case even when its first entries were printed in an earlier range.
            const CRcResultBase* result = p->GetResult(c, 0);
            const CForceTableElement* element = result != nullptr ? result->FindElement(ForceKind::PileReaction) : nullptr;
            // The element holds the reactions negated (upward); the table lists them downward.
            const double v = element != nullptr ? -element->m_dV : 0.0;
            const double m = element != nullptr ? -element->m_dMx : 0.0;
            table->SetCell(row, 0, "", cell::kDefault);
            table->SetCell(row, 1, "計", cell::kDefault);
            table->SetCell(row, 2, "-", cell::kDefault);
            table->SetCell(row, 3, "-", cell::kDefault);
            table->SetCell(row, 4, Number(forceFormat, v), cell::kRightMiddle);
            table->SetCell(row, 5, "-", cell::kDefault);
            table->SetCell(row, 6, Number(forceFormat, m), cell::kRightMiddle);
            // The entry loop left row on the total row; this moves it to the first row of the next
            // case.
            ++row;
        }
    }
    table->SetColumnWidth(0, TextWidth(*surface, "ｹｰｽ") + Mm(2.0));
    table->SetColumnWidth(1, TextWidth(*surface, "杭列") + Mm(2.0));
    // Columns 2, 4 and 6 share one width: the widest of their texts, but at least this sample
    // number. The cells must be filled before they are measured.
    int forces = TextWidth(*surface, "8888888.8");
    for (int c : {2, 4, 6}) forces = std::max(forces, ColumnTextWidth(*surface, *table, c));
    for (int c : {2, 4, 6}) table->SetColumnWidth(c, forces + Mm(2.0));
    FitColumn(*surface, *table, 3);
    FitColumn(*surface, *table, 5, TextWidth(*surface, "888.888"));
    point.y += DrawTable(*surface, *table, point.x, point.y);
    return height;
}

// The component must be 0, 1 or 2, because it indexes kSymbols. The case is read before the
// surface is tested, so measuring and drawing report the same failures.
int PileReactionTables::PrintLevel2PileReactionTable(graphics::DrawingSurface* surface, graphics::Point& point,
                                                     int kind, int section, int side, std::ptrdiff_t position,
                                                     int caseIndex, int component) const {
    using namespace pile_table_detail;
    std::vector<CPileRowSectionForce> entries;
    std::vector<calc::OverhangPileHeadEntry> heads;
    if (calc::GetFootingCheckPosition(abutment_.Model(), kind, section, side, position, level1_) == nullptr ||
        !CaseEntries(kind, section, side, position, caseIndex, entries, &heads) || heads.size() != entries.size())
        return -1;
    const int n = static_cast<int>(entries.size());
    if (n < 1) return 0;
    auto table = NewTable(n + 2, 7, Row12());
    table->SetRowHeight(0, FontHeight() * 22 / 10);
    // Room for the two text lines under the pile-head moments, matching the two steps of Pitch()
    // at the end.
    const int sumLines = component == 2 ? 2 * Pitch() : 0;
    const int height = TableHeight(*table) + sumLines;

    // The sums of the case: ΣMX of the vertical reactions, ΣMY, ΣMT.
    double sumV = 0.0, sumH = 0.0, sumMX = 0.0, sumMY = 0.0, sumMT = 0.0;
    // All the sums are formed whichever component is printed, since the closing line under
    // component 2 combines MX, MY and MT.
    for (int k = 0; k < n; ++k) {
        sumV += entries[static_cast<std::size_t>(k)].rowReaction;
        sumMX += entries[static_cast<std::size_t>(k)].moment;
        sumH += heads[static_cast<std::size_t>(k)].horizontal;
        sumMY += heads[static_cast<std::size_t>(k)].momentY;
        sumMT += heads[static_cast<std::size_t>(k)].momentT;
    }
    if (surface == nullptr) return height;

    const char* forceFormat = IsSi() ? "%10.1f" : "%10.2f";
    static const char* const kSymbols[3] = {"@RD[P][V]", "@RD[P][H]", "@RD[M][t]"};
    report::SectionForceTables::SetPileRowReactionHeads(*table, component, "");
    int previousPileRow = -1;
    for (int k = 0; k < n; ++k) {
        const int row = k + 1;
        const CPileRowSectionForce& e = entries[static_cast<std::size_t>(k)];
        const calc::OverhangPileHeadEntry& h = heads[static_cast<std::size_t>(k)];
        // The symbol merges over the n entries only. The last entry has no flag, so the total row
        // keeps a separate blank cell, unlike in the range table.
        table->SetCell(row, 0, k == 0 ? std::string(kSymbols[component]) : std::string(),
                       cell::kDefault | (k < n - 1 ? kDownFlags : 0));
        if (e.rowIndex == previousPileRow) {
            const CPrintTableCell& above = table->Cell(row - 1, 1);
            table->SetCell(row - 1, 1, above.m_strText, above.m_nFlags | kDownFlags);
            table->SetCell(row, 1, "", cell::kDefault);
        } else {
            table->SetCell(row, 1, report::FormatText("%d", e.rowIndex + 1), cell::kDefault);
        }
        previousPileRow = e.rowIndex;
        table->SetCell(row, 3, report::FormatText("%d", e.pileCount), cell::kRightMiddle);
        if (component == 0) {
            table->SetCell(row, 2, Number(forceFormat, e.reactionPerPile), cell::kRightMiddle);
            table->SetCell(row, 4, Number(forceFormat, e.rowReaction), cell::kRightMiddle);
            table->SetCell(row, 5, Number("%10.3f", e.leverArm), cell::kRightMiddle);
            table->SetCell(row, 6, Number(forceFormat, e.moment), cell::kRightMiddle);
        } else if (component == 1) {
            table->SetCell(row, 2, Number(forceFormat, h.horizontalPerPile), cell::kRightMiddle);
            table->SetCell(row, 4, Number(forceFormat, h.horizontal), cell::kRightMiddle);
            table->SetCell(row, 5, Number("%10.3f", h.lever), cell::kRightMiddle);
            table->SetCell(row, 6, Number(forceFormat, h.momentY), cell::kRightMiddle);
        } else {
            // A pile-head moment acts without a force or lever, so those two columns show a dash
            // and the row's moment goes straight into the last column.
            table->SetCell(row, 2, Number(forceFormat, h.headMomentPerPile), cell::kRightMiddle);
            table->SetCell(row, 4, "-", cell::kDefault);
            table->SetCell(row, 5, "-", cell::kDefault);
            table->SetCell(row, 6, Number(forceFormat, h.momentT), cell::kRightMiddle);
        }
    }
    const int total = n + 1;
    table->SetCell(total, 0, "", cell::kDefault);
    table->SetCell(total, 1, "計", cell::kDefault);
    table->SetCell(total, 2, "-", cell::kDefault);
    table->SetCell(total, 3, "-", cell::kDefault);
    table->SetCell(total, 4, component == 2 ? std::string("-") : Number(forceFormat, component == 0 ? sumV : sumH),
                   component == 2 ? cell::kDefault : cell::kRightMiddle);
    table->SetCell(total, 5, "-", cell::kDefault);
    table->SetCell(total, 6, Number(forceFormat, component == 0 ? sumMX : component == 1 ? sumMY : sumMT),
                   cell::kRightMiddle);

    table->SetColumnWidth(0, std::max(TextWidth(*surface, "荷重"), ColumnTextWidth(*surface, *table, 0)) + Mm(2.0));
    table->SetColumnWidth(1, TextWidth(*surface, "杭列") + Mm(2.0));
    // The heading with its unit can be wider than the numbers, so it counts towards the least
    // width of the three equal columns.
    int forces = std::max(TextWidth(*surface, "8888888.8"),
                          TextWidth(*surface, *table, report::FormatText("@RD[M][t]\n(%s/本)", UnitText(37).c_str())));
    for (int c : {2, 4, 6}) forces = std::max(forces, ColumnTextWidth(*surface, *table, c));
    for (int c : {2, 4, 6}) table->SetColumnWidth(c, forces + Mm(2.0));
    FitColumn(*surface, *table, 3);
    FitColumn(*surface, *table, 5, TextWidth(*surface, "888.888"));
    point.y += DrawTable(*surface, *table, point.x, point.y);
    if (component == 2) {
        // The sign is printed apart from the amount, hence the fabs below; 0 takes a plus. With MX
        // = 120, MY = 30 and MT = -10 the line reads -120 + 30 - 10 = -100.
        const auto sign = [](double v) { return v < 0.0 ? "-" : "+"; };
        MarkupLine(surface, point.x, point.y,
                   "合計モーメント ΣＭ = -@RD[Ｍ][X] + @RD[Ｍ][Y] + @RD[Ｍ][T] (上側引張を＋とする)");
        point.y += Pitch();
        // A moment of 0 reads "0.0", never "-0.0" (the negated MX of a case without vertical reactions).
        TextLine(surface, point.x, point.y,
                 report::FormatText("ΣＭ = %s %s %s %s %s = %s %s", report::ForceText(-sumMX).c_str(), sign(sumMY),
                                    report::ForceText(std::fabs(sumMY)).c_str(), sign(sumMT),
                                    report::ForceText(std::fabs(sumMT)).c_str(),
                                    report::ForceText(sumMY - sumMX + sumMT).c_str(), UnitText(37).c_str()));
        point.y += Pitch();
    }
    return height;
}

}  // namespace abutment
