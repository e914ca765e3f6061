/*
 * Prints the arbitrary loads of one load case, either its own assignments alone or the direction's
 * dead loads followed by them. Both methods first collect their rows and return -1 if a load
 * cannot be read, then print the caption or the note, and only then build the table. A failure
 * therefore leaves the surface and the position untouched, and it is found in a measuring call as
 * well as in a drawing one. The returned height covers caption and table together.
 */
#include "pier/report/tables/loads/anyload_tables.h"

#include "common/model/loads/anyload_info.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/loads/load_names.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <vector>

namespace pier {

namespace {

// The loading state that labels a case's assignment as dead load; every other state is labelled as
// live load.
constexpr int kDeadLoadState = 3;
constexpr char kNoAnyload[] = "※任意荷重は割当てられていません。";

// One row of an arbitrary-load table: the load's number in the document's list, its record, and
// the calculation printed.
struct AnyloadRow {
    // Counts from 0 in the model's load list; -1 until a load is found.
    int number = -1;
    CAnyloadInfo load;
    // Taken from the assignment for a case's loads, and from the load itself for the direction's
    // dead loads.
    int target = 0;
    // Not owned: it points at a literal or at the text returned by the state name table.
    const char* condition = "";
};

// The case's assignments from..to (indices into its list) as rows; false when one is missing.
bool AssignedRows(const CTarvoPCalc& model, const CTarvoCalcCaseBase& calcCase, int from, int to,
                  std::vector<AnyloadRow>& rows) {
    // A range with to below from adds nothing and counts as success.
    for (int i = from; i <= to; ++i) {
        CAssignAnyloadInfo assignment;
        AnyloadRow row;
        row.number = calcCase.GetAssignedAnyload(i, assignment);
        // Rows added before the missing load stay in the vector, so the caller must drop it on
        // false, as both callers do by returning.
        if (row.number < 0 || !model.GetAnyload(row.load, row.number)) return false;
        // The target belongs to the assignment, so one load can have a different target in each
        // case that uses it.
        row.target = assignment.m_nTarget;
        row.condition = row.load.m_nLoadingState == kDeadLoadState ? "死荷重" : "活荷重";
        rows.push_back(row);
    }
    return true;
}

}  // namespace

int AnyloadTables::PrintCaseAnyloadTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                         int caseIndex, int first, int last) {
    CTarvoPCalc& model = Model();
    const CTarvoCalcCaseBase* calcCase = model.GetCalcCase(direction, caseIndex);
    if (calcCase == nullptr) return -1;
    // With 5 assignments an open end becomes 4; with none it becomes -1, which lies below first =
    // 0 and leads to the note.
    if (last < 0) last = calcCase->GetAssignCount() - 1;
    std::vector<AnyloadRow> rows;
    if (last >= first && !AssignedRows(model, *calcCase, first, last, rows)) return -1;

    // Only the run that starts at row 0 carries the caption, so a table continued on another page
    // adds no caption height.
    const int caption =
        first == 0 ? Line(surface, position, report::FormatText("(%d)%s", caseIndex + 1, calcCase->m_strName.c_str()))
                   : 0;
    if (last < first) return caption + Line(surface, position, kNoAnyload);
    // One header row plus the run: rows 0 to 4 make a table of 6 rows.
    auto table = NewTable(last - first + 2, 3, Row12());
    const int height = TableHeight(*table) + caption;
    if (!surface) return height;

    const int nameWidth = std::max(Mm(53.0), TextWidth(*surface, "任意荷重名"));
    table->SetCell(0, 0, "No.", cell::kDefault);
    table->SetCell(0, 1, "任意荷重名", cell::kDefault);
    table->SetCell(0, 2, "計算対象", cell::kDefault);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = 1 + static_cast<int>(i);
        std::string name = rows[i].load.m_strName;
        std::string shown;
        // The name is cut to the width without the 2 mm margin that the column adds below, so the
        // text stays clear of the rule.
        Page().CutTextToWidth(shown, *surface, name, nameWidth);
        table->SetCell(r, 0, report::FormatText("%d", rows[i].number + 1), cell::kDefault);
        table->SetCell(r, 1, shown, cell::kLeftMiddle);
        table->SetCell(r, 2, GetAnyloadTargetName(rows[i].target, 0), cell::kDefault);
    }
    table->SetColumnWidth(0, Widest(*surface, *table, {"No.", "888"}) + Mm(2.0));
    table->SetColumnWidth(1, nameWidth + Mm(2.0));
    // All four target names are measured, not just those in this run, so the parts of a table
    // split over pages get equal columns.
    table->SetColumnWidth(2, Widest(*surface, *table,
                                    {"計算対象", GetAnyloadTargetName(0, 0), GetAnyloadTargetName(1, 0),
                                     GetAnyloadTargetName(2, 0), GetAnyloadTargetName(3, 0)}) +
                                 Mm(2.0));
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// Rows are numbered through one combined list: 0 to commonCount - 1 are the direction's dead loads
// and the rest are the case's assignments. commonCount must not exceed the dead loads that can be
// found, or a run reaching the surplus rows returns -1.
int AnyloadTables::PrintCaseAnyloadListTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                             int direction, int commonCount, int caseIndex, int first, int last) {
    CTarvoPCalc& model = Model();
    const CTarvoCalcCaseBase* calcCase = model.GetCalcCase(direction, caseIndex);
    if (calcCase == nullptr) return -1;
    const int total = commonCount + calcCase->GetAssignCount();
    if (last < 0) last = total - 1;
    std::vector<AnyloadRow> rows;
    // Takes only the part of the run that lies in the dead loads; a run starting at commonCount or
    // later skips the loop.
    for (int i = first; i <= last && i < commonCount; ++i) {
        AnyloadRow row;
        row.number = calc::FindDirectionDeadLoad(model, direction, i, 0);
        if (row.number < 0 || !model.GetAnyload(row.load, row.number)) return -1;
        row.target = row.load.m_nTarget;
        row.condition = GetAnyloadStateName(row.load.m_nLoadingState, 0);
        rows.push_back(row);
    }
    // Shifts the rest of the run to indices in the case's own list. With commonCount 2 and rows 1
    // to 3, the loop above takes row 1 and this call takes assignments 0 to 1.
    if (last >= commonCount &&
        !AssignedRows(model, *calcCase, std::max(first, commonCount) - commonCount, last - commonCount, rows))
        return -1;

    // The count in the caption is that of the whole list, not of the run printed here.
    const int caption =
        first == 0 ? Line(surface, position,
                          report::FormatText("(%d)%s(割当数:%d)", caseIndex + 1, calcCase->m_strName.c_str(), total))
                   : 0;
    if (last < first) return caption + Line(surface, position, kNoAnyload);
    auto table = NewTable(last - first + 2, 5, Row12());
    const int height = TableHeight(*table) + caption;
    if (!surface) return height;

    const int nameWidth = std::max(Mm(53.0), TextWidth(*surface, "任意荷重名"));
    const char* headers[] = {"No.", "任意荷重名", "荷重形態", "載荷条件", "計算対象"};
    for (int c = 0; c < 5; ++c) table->SetCell(0, c, headers[c], cell::kDefault);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = 1 + static_cast<int>(i);
        std::string name = rows[i].load.m_strName;
        std::string shown;
        Page().CutTextToWidth(shown, *surface, name, nameWidth);
        // r starts at 1, so this is the row's place in the combined list counted from 1: a run
        // with first = 10 begins at 11. The assignment table prints the load's own number in the
        // model instead.
        table->SetCell(r, 0, report::FormatText("%d", first + r), cell::kDefault);
        table->SetCell(r, 1, shown, cell::kLeftMiddle);
        table->SetCell(r, 2, GetAnyloadFormName(rows[i].load.m_nLoadForm, 0), cell::kDefault);
        table->SetCell(r, 3, rows[i].condition, cell::kDefault);
        table->SetCell(r, 4, GetAnyloadTargetName(rows[i].target, 0), cell::kDefault);
    }
    // Widths from the words of each table, not only those printed.
    table->SetColumnWidth(0, Widest(*surface, *table, {"No.", "888"}) + Mm(2.0));
    table->SetColumnWidth(1, nameWidth + Mm(2.0));
    int forms = TextWidth(*surface, "荷重形態");
    for (int form = 0; form < 6; ++form) forms = std::max(forms, TextWidth(*surface, GetAnyloadFormName(form, 0)));
    int conditions = TextWidth(*surface, "載荷条件");
    int targets = TextWidth(*surface, "計算対象");
    // One loop serves both columns because codes 0 to 3 are measured for each; a further state or
    // target name needs a higher limit to count towards the width.
    for (int k = 0; k < 4; ++k) {
        conditions = std::max(conditions, TextWidth(*surface, GetAnyloadStateName(k, 0)));
        targets = std::max(targets, TextWidth(*surface, GetAnyloadTargetName(k, 0)));
    }
    table->SetColumnWidth(2, forms + Mm(2.0));
    table->SetColumnWidth(3, conditions + Mm(2.0));
    table->SetColumnWidth(4, targets + Mm(2.0));
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

}  // namespace pier
