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
#include "common/pile/stability/safety_results.h"
#include "common/rc/positions/rc_position.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>

namespace abutment {

namespace pile_table_detail {

constexpr int kDownFlags = cell::kMergeDown | cell::kKeepTextDown;

}  // namespace pile_table_detail

int PileReactionTables::CaseCount(int section) const {
    return abutment_.Model().GetSafetyResultCount(calc::GetFootingSectionDirection(section));
}

bool PileReactionTables::CaseEntries(int kind, int section, int side, std::ptrdiff_t position, int caseIndex,
                                     std::vector<CPileRowSectionForce>& entries) const {
    entries.clear();
    const CTarvoACalc& model = abutment_.Model();
    const CRcPosition* p = calc::GetFootingCheckPosition(model, kind, section, side, position, 1);
    const CTarvoSafetyBase* result = model.FindSafetyResult(calc::GetFootingSectionDirection(section), caseIndex);
    if (p == nullptr || result == nullptr) return false;
    const CPileReactRoot* reactions = const_cast<CTarvoSafetyBase*>(result)->GetPileReactRoot();
    if (reactions == nullptr) return false;
    calc::OverhangPileOptions options;
    options.referenceLevel = calc::GetBendingCollectHeight(model, section, side, -1.0, 1, 1);
    options.level1 = 1;
    options.pileOption = kind;
    CForceList sums;
    int firstRow = -1;
    return calc::CollectOverhangPileReactions(model, section, p->m_dDistance, *reactions, options, sums, firstRow,
                                              entries) >= 0;
}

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
    const int firstCase = firstRow / n;
    const int lastCase = lastRow / n;
    // The rows: the entries of the range, and the "計" row of each case whose last entry is in it.
    int rows = 0;
    for (int g = firstRow; g <= lastRow; ++g) rows += g % n == n - 1 ? 2 : 1;
    auto table = NewTable(rows + 1, 7, Row12());
    table->SetRowHeight(0, FontHeight() * 22 / 10);
    const int height = TableHeight(*table);
    if (surface == nullptr) return height;

    const char* heads[7] = {"ｹｰｽ", "杭列", "@RD[P][V]\n(%s)", "本数\n(%s)", "V\n(%s)", "X\n(%s)", "M\n(%s)"};
    const int units[7] = {-1, -1, 36, 46, 17, 12, 37};
    for (int c = 0; c < 7; ++c)
        table->SetCell(0, c, units[c] < 0 ? std::string(heads[c]) : report::FormatText(heads[c], UnitText(units[c]).c_str()),
                       cell::kDefault);
    const CTarvoACalc& model = abutment_.Model();
    const CRcPosition* p = calc::GetFootingCheckPosition(model, kind, section, side, position, 1);
    if (p == nullptr) return -1;
    const char* forceFormat = IsSi() ? "%10.1f" : "%10.2f";
    int row = 1;
    std::vector<CPileRowSectionForce> entries;
    for (int c = firstCase; c <= lastCase; ++c) {
        if (!CaseEntries(kind, section, side, position, c, entries) || static_cast<int>(entries.size()) != n) return -1;
        const int from = c == firstCase ? firstRow % n : 0;
        const int to = c == lastCase ? lastRow % n : n - 1;
        const bool closes = to == n - 1;
        const int caseRows = to - from + 1 + (closes ? 1 : 0);
        int previousPileRow = -1;
        for (int k = from; k <= to; ++k, ++row) {
            const CPileRowSectionForce& e = entries[static_cast<std::size_t>(k)];
            const bool firstOfCase = k == from;
            table->SetCell(row, 0, firstOfCase ? report::FormatText("%d", c + 1) : std::string(),
                           cell::kDefault | (k - from < caseRows - 1 ? kDownFlags : 0));
            if (e.rowIndex == previousPileRow) {
                // The same pile row as the row above: its number once, the cells merged.
                const CPrintTableCell& above = table->Cell(row - 1, 1);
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
            ++row;
        }
    }
    table->SetColumnWidth(0, TextWidth(*surface, "ｹｰｽ") + Mm(2.0));
    table->SetColumnWidth(1, TextWidth(*surface, "杭列") + Mm(2.0));
    int forces = TextWidth(*surface, "8888888.8");
    for (int c : {2, 4, 6}) forces = std::max(forces, ColumnTextWidth(*surface, *table, c));
    for (int c : {2, 4, 6}) table->SetColumnWidth(c, forces + Mm(2.0));
    FitColumn(*surface, *table, 3);
    FitColumn(*surface, *table, 5, TextWidth(*surface, "888.888"));
    point.y += DrawTable(*surface, *table, point.x, point.y);
    return height;
}

}  // namespace abutment
