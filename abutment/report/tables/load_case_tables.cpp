/*
 * Prints the load cases of a direction, the superstructure loads of these cases and the arbitrary
 * loads assigned to them. The tables that take a run work on zero-based indices first to last,
 * both included, and return -1 when the run or a lookup in it is invalid. Lookups are done before
 * the null-surface check, so a measuring call fails on the same data as a drawing call. An empty
 * run prints a one-line note in place of the table. In the load case and arbitrary load tables the
 * caption line appears only when first is 0, so a later run continues without it.
 */
#include "abutment/report/tables/data_tables.h"

#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/loads/superload_method.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/assign_anyload_info.h"
#include "common/model/loads/load_names.h"
#include "common/model/loads/superload_quantity.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <vector>

namespace abutment {

namespace {

constexpr char kNoCaseNote[] = "※荷重ｹｰｽは設定されてません。";
constexpr char kNoAnyloadNote[] = "※任意荷重は割当てられていません。";

// Number of the k-th arbitrary load whose loading condition is the direction's dead load (1 along
// the bridge axis, 2 across it), -1 when there is none.
int DirectionDeadAnyloadNumber(const CTarvoACalc& model, int direction, int k) {
    // Maps the direction to the loading state that its dead loads carry; loads with another state
    // are passed over.
    const int condition = direction == 0 ? 1 : 2;
    int seen = 0;
    for (std::size_t n = 0; n < model.GetAnyloadCount(); ++n) {
        CAnyloadInfo load;
        if (!model.GetAnyload(load, static_cast<std::ptrdiff_t>(n)) || load.m_nLoadingState != condition) continue;
        // k counts matching loads from zero. For direction 0 and loading states 0, 1, 2, 1, k = 1
        // skips the match at n = 1 and returns 3. A load that cannot be read is not counted.
        if (seen++ == k) return static_cast<int>(n);
    }
    return -1;
}

}  // namespace

// The width does not depend on the names in the table, so runs printed separately get the same
// name column. Longer names are shortened by CutName to fit it.
int LoadCaseTables::NameWidth(graphics::DrawingSurface& surface, std::string_view header) const {
    return std::max(Mm(53.0), TextWidth(surface, header));
}

std::string LoadCaseTables::CutName(graphics::DrawingSurface& surface, std::string name, int width) const {
    std::string head;
    Page().CutTextToWidth(head, surface, name, width);
    return head;
}

int LoadCaseTables::PrintLoadCaseTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                       int first, int last) {
    const int n = last - first + 1;
    // An empty run is legal and has last one below first: first = 0 and last = -1 gives n = 0 and
    // leads to the note. Only a last further below first, or a negative first, is refused.
    if (n < 0 || first < 0) return -1;
    const CalcCaseLists& cases = Model().GetCalcCases();
    // Every case of the run is looked up in both passes, so that the measuring pass refuses what
    // drawing could not print.
    std::vector<const CTarvoCalcCaseInfo*> run;
    for (int k = first; k <= last; ++k) {
        const CTarvoCalcCaseInfo* c = cases.GetCalcCase(direction, k);
        if (c == nullptr) return -1;
        run.push_back(c);
    }
    const int pitch = Pitch();
    int lines = 0;
    // The caption is sent to Line in the measuring pass too, with a null surface, and counted in
    // lines so that the returned height includes it. It states the size of the whole list, not of
    // this run.
    if (first == 0) {
        const int count = cases.GetCalcCaseCount(direction);
        Line(surface, position, report::FormatText("[%s](全%dｹｰｽ)", GetDirectionName(direction, 0), count));
        ++lines;
    }
    if (n == 0) {
        Line(surface, position, kNoCaseNote);
        return pitch * (lines + 1);
    }
    auto table = NewTable(n + 1, 7, Row12());
    const int height = TableHeight(*table) + pitch * lines;
    if (!surface) return height;

    CPrintTable& t = *table;
    const char* headers[] = {"No.", "荷重ｹｰｽ名", "慣性力", "衝突", "過載", "安定", "割増係数"};
    for (int c = 0; c < 7; ++c) t.SetCell(0, c, headers[c], cell::kDefault);
    const int nameWidth = NameWidth(*surface, "荷重ｹｰｽ名");
    for (int m = 1; m <= n; ++m) {
        const CTarvoCalcCaseInfo& c = *run[static_cast<std::size_t>(m - 1)];
        // Numbers follow the position in the whole list, counted from one: with first = 10 the
        // first row shows 11.
        t.SetCell(m, 0, report::FormatText("%d", first + m), cell::kDefault);
        t.SetCell(m, 1, CutName(*surface, c.m_strName, nameWidth), cell::kLeftMiddle);
        t.SetCell(m, 2, CommonOptionText2(static_cast<int>(c.m_inertiaDirection)), cell::kDefault);
        t.SetCell(m, 3, GetPresenceName(c.m_nCollision), cell::kDefault);
        t.SetCell(m, 4, GetConsiderName(c.m_nOverload, 0), cell::kDefault);
        t.SetCell(m, 5, GetLoadStateName(c.m_nStabilitySituation, 0), cell::kDefault);
        t.SetCell(m, 6, Number("%8.2f", c.m_dIncreaseFactor), cell::kRightMiddle);
    }
    FitColumn(*surface, t, 0, Mm(8.0));
    // The names were cut to nameWidth, so this column is set from that width plus a margin and not
    // fitted to its texts.
    t.SetColumnWidth(1, nameWidth + Mm(2.0));
    FitColumn(*surface, t, 2, Mm(12.0));
    for (int c = 3; c <= 5; ++c) FitColumn(*surface, t, c, Mm(10.0));
    FitColumn(*surface, t, 6, Mm(16.0));
    DrawTable(*surface, t, position.x, position.y);
    return height;
}

// Prints the X and Y position at which the superstructure load acts. It belongs to the direction
// and not to a load case, so no run is needed, and the caller's position is not advanced.
int LoadCaseTables::PrintSuperstructurePositionTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                     int direction) {
    auto table = NewTable(2, 4, Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface) return height;
    CSuperloadMethod method;
    Model().GetSuperloadMethod(method, direction);
    CPrintTable& t = *table;
    const char* labels[] = {"作用位置 Ｘ", "作用位置 Ｙ"};
    const double values[] = {method.m_dX, method.m_dY};
    for (int r = 0; r < 2; ++r) {
        t.SetCell(r, 0, labels[r], cell::kLeftMiddle);
        t.SetCell(r, 1, ":", cell::kDefault);
        t.SetCell(r, 2, Number("%8.3f", values[r]), cell::kRightMiddle);
        t.SetCell(r, 3, UnitText(12), cell::kLeftMiddle);
    }
    for (int c = 0; c < 4; ++c) FitColumn(*surface, t, c);
    DrawTable(*surface, t, position.x, position.y);
    return height;
}

// Prints a caption and a three-row table for each case of the run: words, symbols with units,
// values. Unlike the other tables here it moves the caller's position down as it goes.
int LoadCaseTables::PrintSuperstructureReactionTables(graphics::DrawingSurface* surface, graphics::Point& position,
                                                      int direction, int first, int last) {
    const int n = last - first + 1;
    if (n < 0 || first < 0) return -1;
    const int pitch = Pitch();
    if (n == 0) {
        Line(surface, position, kNoCaseNote);
        return pitch;
    }
    const CalcCaseLists& cases = Model().GetCalcCases();
    // All cases are checked before anything is drawn, so the drawing loop can dereference the
    // lookup and no table is left half printed by a missing case.
    for (int u = first; u <= last; ++u)
        if (cases.GetCalcCase(direction, u) == nullptr) return -1;
    CSuperloadMethod method;
    Model().GetSuperloadMethod(method, direction);
    // When the loads are entered with their positions only the three forces are shown; with the
    // other input methods each force is followed by its moment, which makes six columns.
    const bool positions = method.m_nInputMethod == CSuperloadMethod::kInputVXHY;
    const int columns = positions ? 3 : 6;
    // Used only to measure: the tables drawn later have the same three rows and row height, so one
    // of them stands for all.
    auto probe = NewTable(3, columns, Row12());
    const int tableHeight = TableHeight(*probe);
    // Each case has one caption line and there is one blank pitch between neighbours. For n = 3
    // that is three tables and 3 + 2 = 5 pitches. n is at least 1 here because the empty run has
    // already returned.
    const int height = n * tableHeight + (2 * n - 1) * pitch;
    if (!surface) return height;

    const char* format = IsSi() ? "%10.1f" : "%10.2f";
    const std::string force = UnitText(17);
    const std::string moment = UnitText(37);
    for (int u = first; u <= last; ++u) {
        if (u != first) position.y += pitch;
        const CTarvoCalcCaseInfo& c = *cases.GetCalcCase(direction, u);
        Line(surface, position, report::FormatText("(%d)%s", u + 1, c.m_strName.c_str()));
        auto table = NewTable(3, columns, Row12());
        CPrintTable& t = *table;
        const CSuperloadInfo& s = c.m_superload;
        namespace Q = SuperloadQuantity;
        if (positions) {
            const char* words[] = {"死荷重", "活荷重", "水平反力"};
            const std::string symbols[] = {report::FormatText("@RD[Ｖ][D](%s)", force.c_str()),
                                           report::FormatText("@RD[Ｖ][L](%s)", force.c_str()),
                                           report::FormatText("Ｈ(%s)", force.c_str())};
            const int values[] = {Q::DeadLoadV, Q::LiveLoadV, Q::Horizontal};
            for (int k = 0; k < 3; ++k) {
                t.SetCell(0, k, words[k], cell::kDefault);
                t.SetCell(1, k, symbols[k], cell::kDefault);
                t.SetCell(2, k, Number(format, s.GetValue(values[k])), cell::kRightMiddle);
            }
        } else {
            const char* words[] = {"死荷重", "活荷重", "水平反力"};
            const std::string symbols[] = {report::FormatText("@RD[Ｖ][D](%s)", force.c_str()),
                                           report::FormatText("Ｍ(%s)", moment.c_str()),
                                           report::FormatText("@RD[Ｖ][L](%s)", force.c_str()),
                                           report::FormatText("Ｍ(%s)", moment.c_str()),
                                           report::FormatText("Ｈ(%s)", force.c_str()),
                                           report::FormatText("Ｍ(%s)", moment.c_str())};
            // The order must match symbols above: even columns hold a force, odd columns the
            // moment that goes with it.
            const int values[] = {Q::DeadLoadV,  Q::DeadLoadMoment, Q::LiveLoadV,
                                  Q::LiveLoadMoment, Q::Horizontal,   Q::HorizontalMoment};
            for (int k = 0; k < 3; ++k) {
                // A word heads a force and moment pair, so it is set in columns 0, 2 and 4 and the
                // odd cells of this row stay empty.
                t.SetCell(0, 2 * k, words[k], 0x112);
            }
            for (int k = 0; k < 6; ++k) {
                t.SetCell(1, k, symbols[k], cell::kDefault);
                t.SetCell(2, k, Number(format, s.GetValue(values[k])), cell::kRightMiddle);
            }
        }
        // One width for every column: "8888888.88", 16 mm, the words and the symbols.
        int widest = std::max(TextWidth(*surface, "8888888.88"), Mm(16.0));
        // The value row is not measured; the ten-character sample stands in for it, the same
        // length as the field width of both number formats.
        for (int k = 0; k < columns; ++k) {
            widest = std::max(widest, TextWidth(*surface, t, t.Cell(0, k).m_strText));
            widest = std::max(widest, TextWidth(*surface, t, t.Cell(1, k).m_strText));
        }
        for (int k = 0; k < columns; ++k) t.SetColumnWidth(k, widest + Mm(2.0));
        position.y += DrawTable(*surface, t, position.x, position.y);
    }
    return height;
}

int LoadCaseTables::PrintCaseAnyloadTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                          int caseIndex, int first, int last) {
    const CTarvoCalcCaseInfo* c = Model().GetCalcCases().GetCalcCase(direction, caseIndex);
    if (c == nullptr || first < 0) return -1;
    // A negative last means up to the final assigned load. A case without loads gives last = -1,
    // which with first = 0 falls below first and leads to the note. The null check on the case has
    // to come before this line.
    if (last < 0) last = c->GetAssignCount() - 1;
    const int pitch = Pitch();
    int lines = 0;
    if (first == 0) {
        Line(surface, position, report::FormatText("(%d)%s", caseIndex + 1, c->m_strName.c_str()));
        ++lines;
    }
    if (last < first) {
        Line(surface, position, kNoAnyloadNote);
        return pitch * (lines + 1);
    }
    // The assigned loads, in both passes.
    std::vector<std::pair<CAnyloadInfo, CAssignAnyloadInfo>> rows;
    for (int k = first; k <= last; ++k) {
        CAssignAnyloadInfo assignment;
        // Two lookups are needed: the case gives the load number and the assignment, then the
        // model gives the load itself. If either fails the whole table is refused, in the
        // measuring pass as well.
        const int number = c->GetAssignedAnyload(k, assignment);
        CAnyloadInfo load;
        if (number < 0 || !Model().GetAnyload(load, number)) return -1;
        rows.emplace_back(load, assignment);
    }
    // One header row plus last - first + 1 loads, hence the 2.
    auto table = NewTable(last - first + 2, 3, Row12());
    const int height = TableHeight(*table) + pitch * lines;
    if (!surface) return height;

    CPrintTable& t = *table;
    t.SetCell(0, 0, "No.", cell::kDefault);
    t.SetCell(0, 1, "任意荷重名", cell::kDefault);
    t.SetCell(0, 2, "計算対象", cell::kDefault);
    const int nameWidth = NameWidth(*surface, "任意荷重名");
    for (std::size_t h = 0; h < rows.size(); ++h) {
        const int r = static_cast<int>(h) + 1;
        // Shows the load's own number, counted from one, and not its place in this table, so the
        // numbers may have gaps.
        t.SetCell(r, 0, report::FormatText("%d", rows[h].second.m_nLoadNumber + 1), cell::kDefault);
        t.SetCell(r, 1, CutName(*surface, rows[h].first.m_strName, nameWidth), cell::kLeftMiddle);
        t.SetCell(r, 2, GetAnyloadTargetName(rows[h].second.m_nTarget, 1), cell::kDefault);
    }
    const int margin = Mm(2.0);
    t.SetColumnWidth(0, Widest(*surface, t, {"No.", "888"}) + margin);
    t.SetColumnWidth(1, nameWidth + margin);
    // The four target names and the header are measured whether or not they occur, so the column
    // is equally wide for different cases.
    t.SetColumnWidth(2, Widest(*surface, t,
                               {GetAnyloadTargetName(0, 1), GetAnyloadTargetName(1, 1), GetAnyloadTargetName(2, 1),
                                GetAnyloadTargetName(3, 1), "計算対象"}) +
                            margin);
    DrawTable(*surface, t, position.x, position.y);
    return height;
}

// Prints the direction's dead loads and the loads assigned to the case as one list. Indices below
// deadCount are dead loads and the rest are assigned loads: with deadCount = 2 and three assigned
// loads the list has five entries, and index 3 is assigned load 1.
int LoadCaseTables::PrintDesignCaseAnyloadTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                int direction, int deadCount, int caseIndex, int first, int last) {
    const CTarvoCalcCaseInfo* c = Model().GetCalcCases().GetCalcCase(direction, caseIndex);
    if (c == nullptr || first < 0 || deadCount < 0) return -1;
    if (last < 0) last = deadCount + c->GetAssignCount() - 1;
    const int pitch = Pitch();
    int lines = 0;
    if (first == 0) {
        // The number in brackets is the length of the joined list, even when this run prints only
        // part of it.
        Line(surface, position, report::FormatText("(%d)%s(割当数:%d)", caseIndex + 1, c->m_strName.c_str(),
                                                   deadCount + c->GetAssignCount()));
        ++lines;
    }
    if (last < first) {
        Line(surface, position, kNoAnyloadNote);
        return pitch * (lines + 1);
    }
    // Holds the load together with the condition and target to print, because these two are found
    // differently for dead and for assigned loads.
    struct Row {
        CAnyloadInfo load;
        int kind = 0;
        int target = 0;
    };
    std::vector<Row> rows;
    for (int i = first; i <= last; ++i) {
        Row row;
        int number = -1;
        if (i < deadCount) {
            // The search gives -1 when the direction has fewer matching loads than deadCount
            // claims, and the check below then refuses the table. The count passed in must
            // therefore agree with the model.
            number = DirectionDeadAnyloadNumber(Model(), direction, i);
        } else {
            CAssignAnyloadInfo assignment;
            number = c->GetAssignedAnyload(i - deadCount, assignment);
            row.target = assignment.m_nTarget;
        }
        if (number < 0 || !Model().GetAnyload(row.load, number)) return -1;
        // This has to follow GetAnyload, which fills row.load. A dead load supplies its own
        // condition and target. An assigned load took its target from the assignment above and
        // keeps its condition only if that is 3; another condition is printed as 0.
        if (i < deadCount) {
            row.kind = row.load.m_nLoadingState;
            row.target = row.load.m_nTarget;
        } else {
            row.kind = row.load.m_nLoadingState == 3 ? 3 : 0;
        }
        rows.push_back(row);
    }
    auto table = NewTable(last - first + 2, 5, Row12());
    const int height = TableHeight(*table) + pitch * lines;
    if (!surface) return height;

    CPrintTable& t = *table;
    const char* headers[] = {"No.", "任意荷重名", "荷重形態", "載荷条件", "計算対象"};
    for (int k = 0; k < 5; ++k) t.SetCell(0, k, headers[k], cell::kDefault);
    const int nameWidth = NameWidth(*surface, "任意荷重名");
    for (std::size_t h = 0; h < rows.size(); ++h) {
        const int r = static_cast<int>(h) + 1;
        // A running number over the joined list, unlike the load number shown by
        // PrintCaseAnyloadTable: with first = 5 the first row shows 6.
        t.SetCell(r, 0, report::FormatText("%d", first + r), cell::kDefault);
        t.SetCell(r, 1, CutName(*surface, rows[h].load.m_strName, nameWidth), cell::kLeftMiddle);
        t.SetCell(r, 2, GetAnyloadFormName(rows[h].load.m_nLoadForm, 1), cell::kDefault);
        t.SetCell(r, 3, GetAnyloadStateName(rows[h].kind, 0), cell::kDefault);
        t.SetCell(r, 4, GetAnyloadTargetName(rows[h].target, 1), cell::kDefault);
    }
    const int margin = Mm(2.0);
    t.SetColumnWidth(0, Widest(*surface, t, {"No.", "888"}) + margin);
    t.SetColumnWidth(1, nameWidth + margin);
    int forms = TextWidth(*surface, "荷重形態");
    // The widths of the last three columns come from the complete sets of names, not from the rows
    // present, so that tables of different cases line up.
    for (int f = 0; f < 6; ++f) forms = std::max(forms, TextWidth(*surface, GetAnyloadFormName(f, 1)));
    t.SetColumnWidth(2, forms + margin);
    int kinds = TextWidth(*surface, "載荷条件");
    for (int k = 0; k < 4; ++k) kinds = std::max(kinds, TextWidth(*surface, GetAnyloadStateName(k, 0)));
    t.SetColumnWidth(3, kinds + margin);
    int targets = TextWidth(*surface, "計算対象");
    for (int k = 0; k < 4; ++k) targets = std::max(targets, TextWidth(*surface, GetAnyloadTargetName(k, 1)));
    t.SetColumnWidth(4, targets + margin);
    DrawTable(*surface, t, position.x, position.y);
    return height;
}

}  // namespace abutment
