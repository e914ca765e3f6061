/*
 * Keeps a copy of the input method and bearing coordinates for each direction, and draws each page
 * from that copy plus case values read straight from the model. The copy is loaded at the initial
 * update and again after an accepted dialog, so a display by itself does not pick up a method
 * changed elsewhere in the model. The method picks the value columns and the bearing count repeats
 * them, so the copy must be current before a grid is built. Dialog edits travel in a
 * SuperloadSheetBlock and are written to the model only after OK.
 */
#include "pier/ui/forms/loads/f_data_superload.h"

#include <span>
#include <string>

#include "common/model/globals.h"
#include "common/model/loads/load_names.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/ui/dialogs/loads/superload_sheet_presenter.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/ui/forms/loads/case_copies.h"
#include "pier/ui/forms/loads/load_blocks.h"

namespace pier::ui {

namespace {
constexpr int kForceKind = 17, kMomentKind = 37;

using ValueColumn = load_dialogs::SuperloadColumn;

// SetupGrid and FillGrid both size their columns from this list, so they must ask for the same
// method or values land under the wrong headings.
std::span<const ValueColumn> ColumnsOf(int method) { return load_dialogs::SuperloadColumnsOf(method); }

// Leaves singleBearing and lastCaseCount alone: those do not come from the dialog.
void TakeMethod(CFDataSuperload::PageState& state, int method, double x1, double y1, double x2, double y2) {
    state.method = method;
    state.x1 = x1;
    state.y1 = y1;
    state.x2 = x2;
    state.y2 = y2;
}

}  // namespace

void CFDataSuperload::OnInitialUpdate() {
    CTarvoBodyOption options;
    Model().GetBodyOption(options);
    for (int direction = 0; direction < 2; ++direction) {
        PageState& state = m_states[static_cast<std::size_t>(direction)];
        // Top shape 0 means one bearing; any other shape gives the page a second set of
        // coordinates and columns.
        state.singleBearing = options.m_nTopShape == 0 ? 1 : 0;
        CSuperloadMethod method;
        Model().GetSuperloadMethod(method, direction);
        TakeMethod(state, method.m_nInputMethod, method.m_dX1, method.m_dY1, method.m_dX2, method.m_dY2);
    }
    // The base class runs last, so that any display it starts finds both states filled.
    CFormBase::OnInitialUpdate();
}

void CFDataSuperload::Display() {
    for (int direction = 0; direction < 2; ++direction) {
        ShowTexts(direction);
        FillGrid(direction);
    }
}

void CFDataSuperload::ShowTexts(int direction) {
    const PageState& s = m_states[static_cast<std::size_t>(direction)];
    FormDisplay& page = m_pages[static_cast<std::size_t>(direction)];
    page.SetText(kMethodText, GetSuperloadInputName(s.method));
    // A hidden bearing is blanked as well as disabled, so no coordinates of an earlier method stay
    // on the page.
    const auto coordinates = [&page](bool shown, int x, int y, double vx, double vy, const std::array<int, 4>& labels) {
        page.SetText(x, shown ? FormatNumber("%10.3f", vx) : std::string());
        page.SetText(y, shown ? FormatNumber("%10.3f", vy) : std::string());
        for (int id : {x, y}) page.Enable(id, shown);
        for (int id : labels) page.Enable(id, shown);
    };
    coordinates(s.method != 0, kX1, kY1, s.x1, s.y1, kBearing1Labels);
    // Method 0 takes no coordinates, so it hides both bearings; with another method and a single
    // bearing only the first is shown.
    coordinates(s.method != 0 && s.singleBearing == 0, kX2, kY2, s.x2, s.y2, kBearing2Labels);
}

void CFDataSuperload::SetupGrid(int direction) {
    const PageState& s = m_states[static_cast<std::size_t>(direction)];
    GridCells& grid = m_pages[static_cast<std::size_t>(direction)].Grid();
    const std::span<const ValueColumn> columns = ColumnsOf(s.method);
    const int perBearing = static_cast<int>(columns.size());
    const int bearings = s.singleBearing != 0 ? 1 : 2;
    // Number and name come first, then one block of columns per bearing: 3 value columns and two
    // bearings give 2 + 3 * 2 = 8, the second block starting at column 5.
    grid.SetCols(2 + perBearing * bearings);
    grid.SetRows(4);
    grid.SetFixedRows(3);
    grid.SetFixedCols(1);
    // Headings are written into every cell they span and joined by merging equal neighbours; "No."
    // fills rows 0 to 2 and shows as one cell.
    for (int row = 0; row < 3; ++row) grid.SetMergeRow(row, true);
    grid.SetMergeCol(0, true);
    grid.SetMergeCol(1, true);
    grid.SetColWidth(0, 300);
    grid.SetColWidth(1, 3000);
    for (int row = 0; row < 3; ++row) {
        grid.SetGridCell(row, 0, "No.", kAlignCentre);
        grid.SetGridCell(row, 1, "荷重ケース名", kAlignCentre);
    }
    CUnitLabel units(g_UnitSystem, 1);
    const std::string force = units.GetText(kForceKind, '('), moment = units.GetText(kMomentKind, '(');
    for (int b = 0; b < bearings; ++b) {
        const int u = 2 + b * perBearing;
        for (int i = 0; i < perBearing; ++i) {
            const ValueColumn& c = columns[static_cast<std::size_t>(i)];
            grid.SetColWidth(u + i, 1000);
            grid.SetGridCell(0, u + i, GetSuperloadBearingName(b), kAlignCentre);
            grid.SetGridCell(1, u + i, c.group, kAlignCentre);
            grid.SetGridCell(2, u + i, std::string(c.symbol) + (c.moment ? moment : force), kAlignCentre);
        }
    }
}

void CFDataSuperload::FillGrid(int direction) {
    PageState& s = m_states[static_cast<std::size_t>(direction)];
    FormDisplay& page = m_pages[static_cast<std::size_t>(direction)];
    // Starts from an empty grid, since a change of method can leave fewer columns than the last
    // fill had.
    page.Grid() = GridCells();
    SetupGrid(direction);
    GridCells& grid = page.Grid();
    const int count = static_cast<int>(Model().GetCalcCaseCount(direction));
    // Replaces the provisional row count of SetupGrid: 5 cases give 8 rows, and no cases leave
    // just the three heading rows.
    grid.SetRows(count + 3);
    s.lastCaseCount = count;
    // 123.456 shows as 123.5 in unit system 1 and as 123.46 otherwise.
    const char* format = g_UnitSystem == 1 ? "%10.1f" : "%10.2f";
    const std::span<const ValueColumn> columns = ColumnsOf(s.method);
    const int perBearing = static_cast<int>(columns.size());
    const int bearings = s.singleBearing != 0 ? 1 : 2;
    for (int k = 0; k < count; ++k) {
        const auto* c = dynamic_cast<const CTarvoCalcCaseInfo*>(Model().GetCalcCase(direction, k));
        // A case of another type ends the fill; the rows from there on stay blank.
        if (c == nullptr) break;
        grid.SetGridCell(3 + k, 0, std::to_string(k + 1), kAlignCentre);
        grid.SetGridCell(3 + k, 1, c->m_strName, kAlignLeft);
        for (int b = 0; b < bearings; ++b) {
            for (int i = 0; i < perBearing; ++i) {
                const double value = c->m_superload.GetValue(columns[static_cast<std::size_t>(i)].quantity, b);
                grid.SetGridCell(3 + k, 2 + b * perBearing + i, FormatNumber(format, value), kAlignRight);
            }
        }
    }
}

void CFDataSuperload::OnSettings() {
    SuperloadSheetBlock block;
    for (int direction = 0; direction < 2; ++direction) {
        const PageState& s = m_states[static_cast<std::size_t>(direction)];
        SuperloadSheetBlock::Page& page = block.pages[static_cast<std::size_t>(direction)];
        page.caption = GetDirectionName(direction, 1);
        page.method = s.method;
        page.x1 = s.x1;
        page.y1 = s.y1;
        page.x2 = s.x2;
        page.y2 = s.y2;
        page.singleBearing = s.singleBearing;
        page.caseCount = static_cast<std::int32_t>(Model().GetCalcCaseCount(direction));
        // If the copying fails, the form gives up before the dialog opens, with the model and the
        // states unchanged.
        if (!CloneCases(Model(), direction, page.cases)) return;
    }
    if (forms::OpenDialog(Opener(), kSuperloadSheet, block) != forms::kIdOk) return;
    for (int direction = 0; direction < 2; ++direction) {
        const SuperloadSheetBlock::Page& page = block.pages[static_cast<std::size_t>(direction)];
        // The state must take the new method before FillGrid below, which chooses its columns by
        // it.
        TakeMethod(m_states[static_cast<std::size_t>(direction)], page.method, page.x1, page.y1, page.x2, page.y2);
        CSuperloadMethod method;
        // Read first, then overwritten field by field, so that anything else the model's method
        // record holds is written back as it was.
        Model().GetSuperloadMethod(method, direction);
        method.m_nInputMethod = page.method;
        method.m_dX1 = page.x1;
        method.m_dY1 = page.y1;
        method.m_dX2 = page.x2;
        method.m_dY2 = page.y2;
        Model().SetSuperloadMethod(method, direction);
        // Has to come before FillGrid, which reads the reactions from the model and not from the
        // block.
        CopyCasesBack(Model(), direction, page.cases);
        FillGrid(direction);
        ShowTexts(direction);
    }
    // Reached only after OK, once for both directions, even if the user changed nothing in the
    // sheet.
    MarkModified();
    Model().ClearCalcDone(kClearMask);
}

}  // namespace pier::ui
