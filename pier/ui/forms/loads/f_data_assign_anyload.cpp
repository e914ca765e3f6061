/*
 * Lists the load cases of both directions and, beside them, the arbitrary loads assigned to the
 * current case. The active page and the current row of that page's grid together name this case;
 * display, tab switch, case selection and a confirmed dialog all lead to FillAssignedLoads, which
 * reads them back. The dialog works on copies, and the model is written only after OK.
 */
#include "pier/ui/forms/loads/f_data_assign_anyload.h"

#include "common/model/loads/anyload_remap.h"

#include <string>

#include "common/model/loads/load_names.h"
#include "common/model/text/name_tables.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/loads/case_copies.h"
#include "pier/ui/forms/loads/load_blocks.h"
#include "platform/core/message_service.h"

namespace pier::ui {

void CFDataAssignAnyload::SetupAssignedGrid() {
    GridCells& grid = Out().Grid();
    grid = GridCells();
    grid.SetCols(4);
    grid.SetRows(2);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    grid.SetMergeRow(0, true);
    grid.SetMergeRow(1, true);
    // The two "No." headings join; the loads' own cells never merge.
    grid.SetMergeCol(0, true);
    const int widths[] = {300, 300, 3000, 1000};
    // The same text in columns 1 to 3 lets the merged row 0 show it as one heading over all three.
    const char* top[] = {"No.", "割当済み任意荷重", "割当済み任意荷重", "割当済み任意荷重"};
    const char* second[] = {"No.", "No.", "任意荷重名", "計算対象"};
    for (int col = 0; col < 4; ++col) {
        grid.SetColWidth(col, widths[col]);
        grid.SetGridCell(0, col, top[col], kAlignCentre);
        grid.SetGridCell(1, col, second[col], kAlignCentre);
    }
}

void CFDataAssignAnyload::Display() {
    for (int direction = 0; direction < 2; ++direction) {
        FormDisplay& page = m_pages[static_cast<std::size_t>(direction)];
        page = FormDisplay();
        SetupCaseGrid(page.Grid());
        FillCaseRows(Model(), direction, page);
    }
    SetupAssignedGrid();
    FillAssignedLoads();
}

void CFDataAssignAnyload::OnPageShown(int page) {
    m_activePage = page != 0 ? 1 : 0;
    // Before the first display only the page is remembered; Display fills the grid for it later.
    if (!IsFirstDisplay()) FillAssignedLoads();
}

void CFDataAssignAnyload::OnCaseSelected(int page, int gridRow) {
    m_pages[page != 0 ? 1 : 0].Grid().SetRow(gridRow);
    FillAssignedLoads();
}

void CFDataAssignAnyload::FillAssignedLoads(int direction, int caseRow, int first, int last) {
    if (direction < 0) direction = m_activePage;
    // The case grid has one heading row, so grid row 3 is case 2. The heading row itself gives -1,
    // which the range check below turns into an empty list.
    if (caseRow < 0) caseRow = m_pages[direction != 0 ? 1 : 0].Grid().Row() - 1;
    GridCells& grid = Out().Grid();
    const int cases = static_cast<int>(Model().GetCalcCaseCount(direction));
    if (caseRow < 0 || caseRow >= cases) {
        // Only the two heading rows remain, so no loads of an earlier case stay visible, for
        // example on a direction without cases.
        grid.SetRows(2);
        return;
    }
    const CTarvoCalcCaseBase* c = Model().GetCalcCase(direction, caseRow);
    if (c == nullptr) return;
    const int count = c->GetAssignCount();
    grid.SetRows(count + 2);
    if (first < 0) first = 0;
    if (last < 0 || last >= count) last = count - 1;
    for (int i = first; i <= last; ++i) {
        CAssignAnyloadInfo assignment;
        const int number = c->GetAssignedAnyload(i, assignment);
        CAnyloadInfo load;
        if (number == -1 || !Model().GetAnyload(load, number)) {
            // An assignment that names no load: its row and those after it stay empty, whatever
            // case the grid showed before.
            for (int blank = i; blank <= last; ++blank)
                for (int col = 0; col < 4; ++col) grid.SetGridCell(blank + 2, col, "", kAlignLeft);
            break;
        }
        grid.SetGridCell(i + 2, 0, std::to_string(i + 1), kAlignCentre);
        // An assignment holds the load's position from 0 and the grid shows it from 1: position 4
        // reads as 5.
        grid.SetGridCell(i + 2, 1, std::to_string(number + 1), kAlignCentre);
        grid.SetGridCell(i + 2, 2, load.m_strName, kAlignLeft);
        grid.SetGridCell(i + 2, 3, GetAnyloadTargetName(assignment.m_nTarget, 0), kAlignCentre);
    }
    grid.SetRow(first + 2);
}

void CFDataAssignAnyload::OnSettings() {
    if (Model().GetAnyloadCount() == 0) {
        platform::ShowMessage(kNoLoads);
        return;
    }
    AssignAnyloadBlock block;
    std::vector<std::int32_t> stored;
    for (std::size_t i = 0; i < Model().GetAnyloadCount(); ++i) {
        CAnyloadInfo load;
        if (!Model().GetAnyload(load, static_cast<std::ptrdiff_t>(i))) return;
        stored.push_back(load.m_nReserved);
        // While the dialog runs, a load is numbered by its position, which is what assignments
        // refer to. A load at position 2 stored with 7 goes out as 2, and the 7 waits in
        // stored[2].
        load.m_nReserved = static_cast<std::int32_t>(i);
        block.loads.push_back(load);
    }
    for (int direction = 0; direction < 2; ++direction) {
        AssignAnyloadBlock::Page& page = block.pages[static_cast<std::size_t>(direction)];
        page.caption = GetDirectionName(direction, 1);
        page.caseCount = static_cast<std::int32_t>(Model().GetCalcCaseCount(direction));
        // Nothing has been written yet, so a failed clone, like a cancel below, leaves the model
        // unchanged.
        if (!CloneCases(Model(), direction, page.cases)) return;
    }
    if (forms::OpenDialog(Opener(), kAssignAnyloadDialog, block) != forms::kIdOk) return;
    for (std::size_t i = 0; i < block.loads.size(); ++i) {
        // The load's stored field back: the numbering was the dialog's own.
        CAnyloadInfo load = block.loads[i];
        load.m_nReserved = StoredAnyloadNumber(load.m_nReserved, stored);
        if (!Model().SetAnyload(load, static_cast<std::ptrdiff_t>(i))) return;
    }
    // The model keeps its own case objects and only takes over their contents, unlike the
    // load-case form, which replaces the cases.
    for (int direction = 0; direction < 2; ++direction)
        CopyCasesBack(Model(), direction, block.pages[static_cast<std::size_t>(direction)].cases);
    MarkModified();
    Model().ClearCalcDone(kClearMask);
    // The headings and widths are still in place, so only the rows are refilled. This also sets
    // each page's current row back to its first case, and the assigned loads shown next belong to
    // that case of the active page.
    for (int direction = 0; direction < 2; ++direction)
        FillCaseRows(Model(), direction, m_pages[static_cast<std::size_t>(direction)]);
    FillAssignedLoads();
}

}  // namespace pier::ui
