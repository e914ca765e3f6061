/*
 * Builds the text of two forms from the document's arbitrary loads and calculation cases, and
 * writes it into form displays that a view later copies onto its controls. A confirmed dialog is
 * followed by a rebuild of the whole display. Assignments refer to loads by position, so an edit
 * of the load list must carry them over before anything is shown again. In the assignment form the
 * visible page and the current case of each direction outlive a display, and together they choose
 * which assignments are listed.
 */
#include "abutment/ui/forms/loads/anyload_forms.h"

#include <algorithm>
#include <string>
#include <vector>

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/loads/loads_openers.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/anyload_remap.h"
#include "common/model/loads/load_names.h"
#include "common/ui/dialogs/loads/anyload_words.h"
#include "platform/core/message_service.h"

namespace abutment::ui {

using forms::kAlignCentre;
using forms::kAlignLeft;

// --- CFDataSetAnyload ---

void CFDataSetAnyload::Display() {
    forms::GridCells& grid = Out().Grid();
    grid = forms::GridCells();
    grid.SetMergeFixedOnly(true);
    grid.SetCols(8);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    static constexpr std::array<const char*, 8> kHeads{"No.",  "荷重名",   "荷重形態", "慣性力",
                                                       "水位", "載荷条件", "壁部荷重", "計算対象"};
    static constexpr std::array<int, 8> kWidths{300, 3000, 1200, 800, 800, 1200, 800, 1000};
    grid.SetRows(1);
    for (int col = 0; col < 8; ++col) {
        grid.SetColWidth(col, kWidths[static_cast<std::size_t>(col)]);
        grid.SetGridCell(0, col, kHeads[static_cast<std::size_t>(col)], kAlignCentre);
    }
    const int n = static_cast<int>(Model().GetAnyloadCount());
    Out().SetText(kCount, std::to_string(n));
    // One heading row and at least ten load rows: 10 loads give 11 rows, 11 loads give 12.
    grid.SetRows(n <= 10 ? 11 : n + 1);
    for (int i = 1; i <= n; ++i) {
        CAnyloadInfo load;
        // A load that cannot be read ends the list; the rows above it stay and the rest remain
        // empty, though the count still shows n.
        if (Model().GetAnyload(load, i - 1) == 0) break;
        const load_dialogs::AnyloadRowWords words = load_dialogs::RowWordsOf(load, 1);
        grid.SetGridCell(i, 0, std::to_string(i), kAlignCentre);
        grid.SetGridCell(i, 1, load.m_strName, kAlignLeft);
        // The order must follow the headings from column 2 on, because column col takes texts[col
        // - 2].
        const std::array<const char*, 6> texts{words.form, words.direction, words.water,
                                               words.state, words.columnPart, words.target};
        for (int col = 2; col < 8; ++col) grid.SetGridCell(i, col, texts[static_cast<std::size_t>(col - 2)], kAlignCentre);
    }
}

void CFDataSetAnyload::OnSettings() {
    abutment_loads::AnyloadListBlock block;
    // Collected before the dialog opens, because the dialog overwrites m_nReserved with positions.
    // The index in this list is the load's position before the edit.
    std::vector<std::int32_t> stored;
    for (std::size_t j = 0; j < Model().GetAnyloadCount(); ++j) {
        CAnyloadInfo load;
        if (Model().GetAnyload(load, static_cast<std::ptrdiff_t>(j)) == 0) break;
        stored.push_back(load.m_nReserved);
    }
    if (!abutment_loads::EditAnyloads(Opener(), Document(), block)) return;
    // Both directions read the same load list, so a failure in the first would only repeat its
    // message in the second; the second is therefore tried only after a success.
    if (RemapAssignedAnyloads(0)) RemapAssignedAnyloads(1);
    // Each load takes back the field it was stored with: the numbering by position was the
    // dialog's own, and the assignments now hold the new positions.
    for (std::size_t j = 0; j < Model().GetAnyloadCount(); ++j) {
        CAnyloadInfo load;
        if (Model().GetAnyload(load, static_cast<std::ptrdiff_t>(j)) == 0) break;
        load.m_nReserved = StoredAnyloadNumber(load.m_nReserved, stored);
        Model().SetAnyload(load, static_cast<std::ptrdiff_t>(j));
    }
    Display();
}

// Builds the list of numbers the loads carry after the dialog, indexed by their new position, and
// hands it with the direction's cases to the global function of the same name. If the middle one
// of three loads was deleted, the list is {0, 2}: an assignment to load 2 moves to position 1, and
// one to load 1 is removed.
bool CFDataSetAnyload::RemapAssignedAnyloads(int direction) {
    std::vector<std::int32_t> kept;
    // The whole list is read before a case is touched, so a failure leaves this direction's
    // assignments as they were.
    for (std::size_t j = 0; j < Model().GetAnyloadCount(); ++j) {
        CAnyloadInfo load;
        if (Model().GetAnyload(load, static_cast<std::ptrdiff_t>(j)) == 0) {
            platform::ShowMessage(kBadAnyloadNumberMessage);
            return false;
        }
        kept.push_back(load.m_nReserved);
    }
    CalcCaseLists& lists = Model().GetCalcCases();
    std::vector<CTarvoCalcCaseBase*> cases;
    for (int k = 0; k < lists.GetCalcCaseCount(direction); ++k) cases.push_back(lists.GetCalcCase(direction, k));
    ::RemapAssignedAnyloads(cases, kept);
    return true;
}

// --- CFDataAssignAnyload ---

namespace {

// Every cell of the rows from `first` on written empty, before the rows that have a case or a load
// are filled: a row left over under them (the grids keep at least seven rows) shows nothing of the
// case or the document shown before.
void WriteBlankRows(forms::GridCells& grid, int first) {
    for (int row = first; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col) grid.SetGridCell(row, col, "", kAlignLeft);
}

}  // namespace

// The case rows come first: filling them brings the current case back into range, and the assigned
// loads are looked up with it.
void CFDataAssignAnyload::Display() {
    FillCaseRows(0);
    FillCaseRows(1);
    ShowAssignedLoads();
}

void CFDataAssignAnyload::FillCaseRows(int direction) {
    forms::FormDisplay& page = m_pages[static_cast<std::size_t>(direction)];
    const CalcCaseLists& cases = Model().GetCalcCases();
    const int n = cases.GetCalcCaseCount(direction);
    page.SetText(kCaseCount, std::to_string(n));
    forms::GridCells& grid = page.Grid();
    grid = forms::GridCells();
    grid.SetMergeFixedOnly(true);
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    static constexpr std::array<const char*, 3> kHeads{"No.", "荷重ケース名", "割当数"};
    static constexpr std::array<int, 3> kWidths{300, 3000, 800};
    // Heading and at least six case rows: 6 cases give 7 rows, 7 cases give 8.
    grid.SetRows(n < 7 ? 7 : n + 1);
    for (int col = 0; col < 3; ++col) {
        grid.SetColWidth(col, kWidths[static_cast<std::size_t>(col)]);
        grid.SetGridCell(0, col, kHeads[static_cast<std::size_t>(col)], kAlignCentre);
    }
    WriteBlankRows(grid, 1);
    for (int k = 0; k < n; ++k) {
        const CTarvoCalcCaseInfo* c = cases.GetCalcCase(direction, k);
        if (c == nullptr) break;
        grid.SetGridCell(k + 1, 0, std::to_string(k + 1), kAlignCentre);
        grid.SetGridCell(k + 1, 1, c->m_strName, kAlignLeft);
        grid.SetGridCell(k + 1, 2, std::to_string(c->GetAssignCount()), kAlignCentre);
    }
    // Cases may have been deleted since the last display. With current at 5 and 3 cases left it
    // becomes 2, the last one, and grid row 3 is selected; with no case it becomes 0 and the first
    // blank row is selected.
    int& current = m_currentCase[static_cast<std::size_t>(direction)];
    if (current >= n) current = std::max(n - 1, 0);
    grid.SetRow(current + 1);
}

void CFDataAssignAnyload::ShowAssignedLoads() {
    forms::GridCells& grid = Out().Grid();
    grid = forms::GridCells();
    grid.SetMergeFixedOnly(true);
    grid.SetCols(4);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    // Equal heading texts join: the three equal top cells become one across, and the two "No."
    // cells of column 0 become one down.
    for (int row = 0; row < 2; ++row) grid.SetMergeRow(row, true);
    for (int col = 0; col < 4; ++col) grid.SetMergeCol(col, true);
    static constexpr std::array<int, 4> kWidths{300, 300, 3000, 1000};
    static constexpr std::array<const char*, 4> kTop{"No.", "割当済み任意荷重", "割当済み任意荷重", "割当済み任意荷重"};
    static constexpr std::array<const char*, 4> kBottom{"No.", "No.", "任意荷重名", "計算対象"};
    // The empty table is complete before the case is looked up, so each early return below leaves
    // two heading rows and five blank ones.
    grid.SetRows(7);
    for (int col = 0; col < 4; ++col) {
        grid.SetColWidth(col, kWidths[static_cast<std::size_t>(col)]);
        grid.SetGridCell(0, col, kTop[static_cast<std::size_t>(col)], kAlignCentre);
        grid.SetGridCell(1, col, kBottom[static_cast<std::size_t>(col)], kAlignCentre);
    }
    WriteBlankRows(grid, 2);
    grid.SetRow(2);
    const int direction = m_activePage;
    const CalcCaseLists& cases = Model().GetCalcCases();
    const int b = m_currentCase[static_cast<std::size_t>(direction)];
    if (b < 0 || b >= cases.GetCalcCaseCount(direction)) return;
    const CTarvoCalcCaseInfo* c = cases.GetCalcCase(direction, b);
    if (c == nullptr) return;
    const int e = c->GetAssignCount();
    // Two heading rows and at least five for assignments: 5 give 7 rows, 6 give 8. The blanking is
    // repeated because the grid may have grown.
    grid.SetRows(e < 6 ? 7 : e + 2);
    WriteBlankRows(grid, 2);
    for (int k = 0; k < e; ++k) {
        CAssignAnyloadInfo assignment;
        // The result is the load's position from 0, and -1 ends the list. Column 0 shows the place
        // within the case and column 1 the load's own number, g + 1.
        const std::int32_t g = c->GetAssignedAnyload(k, assignment);
        if (g == -1) break;
        CAnyloadInfo load;
        if (Model().GetAnyload(load, g) == 0) break;
        grid.SetGridCell(k + 2, 0, std::to_string(k + 1), kAlignCentre);
        grid.SetGridCell(k + 2, 1, std::to_string(g + 1), kAlignCentre);
        grid.SetGridCell(k + 2, 2, load.m_strName, kAlignLeft);
        grid.SetGridCell(k + 2, 3, GetAnyloadTargetName(assignment.m_nTarget, 1), kAlignCentre);
    }
    grid.SetRow(2);
}

void CFDataAssignAnyload::SelectPage(int page) {
    m_activePage = page != 0 ? 1 : 0;
    ShowAssignedLoads();
}

// A negative index, as from the heading row, becomes 0. An index past the last case is stored as
// it is: ShowAssignedLoads then lists nothing, and the next full display pulls it back. A change
// on the hidden page is only remembered.
void CFDataAssignAnyload::SelectCase(int page, int caseIndex) {
    const int p = page != 0 ? 1 : 0;
    m_currentCase[static_cast<std::size_t>(p)] = std::max(caseIndex, 0);
    if (p == m_activePage) ShowAssignedLoads();
}

void CFDataAssignAnyload::OnSettings() {
    if (abutment_loads::EditAnyloadAssignments(Opener(), Document())) Display();
}

}  // namespace abutment::ui
