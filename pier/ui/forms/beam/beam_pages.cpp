/*
 * Fills display pages from the cap-beam data the caller passes in. Each public function resets the
 * page, sizes the grid, writes the headings and then the data: one row per case, bearing or
 * reaction, or one column per ground-motion type. The data is only read, and nothing of a page's
 * earlier content survives, so the functions can be called in any order and as often as needed.
 * Cells receive finished text, with "-" where a value does not apply. The reaction table also
 * depends on the global g_UnitSystem, read at the time of the call.
 */
#include "pier/ui/forms/beam/beam_pages.h"

#include <string>

#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/beam/beam_yield_info.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/loads/shoe_load_position.h"

namespace pier::ui {

namespace {

constexpr int kBeamForceUnitKind = 17;  // kN or tf

std::string RowNumberText(std::size_t n) { return std::to_string(n); }

// Headings written in both heading rows, which merge with their equal neighbours.
void TwoRowHeadings(GridCells& grid, std::initializer_list<std::pair<const char*, int>> columns) {
    // The column index advances with the list, so the caller must already have set at least as
    // many columns as it passes pairs; ShowBeamCaseList sets 6 and passes 6.
    int col = 0;
    for (const auto& [text, width] : columns) {
        grid.SetColWidth(col, width);
        grid.SetGridCell(0, col, text, kAlignCentre);
        grid.SetGridCell(1, col, text, kAlignCentre);
        grid.SetMergeCol(col, true);
        ++col;
    }
    grid.SetMergeRow(0, true);
    grid.SetMergeRow(1, true);
    // Column merging is switched on for whole columns. Without this limit, equal neighbours among
    // the data, such as two successive cases with the same factor, could merge as well.
    grid.SetMergeFixedOnly(true);
}

}  // namespace

void ShowBeamCaseList(const CPierBeamInfo& beam, int kind, FormDisplay& page) {
    page = FormDisplay();
    GridCells& grid = page.Grid();
    const std::size_t count = beam.GetCalcCaseCount(kind);
    grid.SetCols(6);
    // The grid is sized from the count before any case is read: 3 cases give 5 rows, two for
    // headings and rows 2 to 4 for the cases.
    grid.SetRows(static_cast<int>(count) + 2);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    TwoRowHeadings(grid, {{"No.", 300},
                          {"荷重ケース名", 2900},
                          {"慣性力", 700},
                          {"衝突", 500},
                          {"σsa区分", 1000},
                          {"割増係数", 1110}});
    for (std::size_t i = 0; i < count; ++i) {
        const CTarvoCalcCaseBase* c = beam.GetCalcCase(kind, static_cast<std::ptrdiff_t>(i));
        // A null case ends the list early. The rows after it stay without text, while the grid
        // size and the displayed count still follow GetCalcCaseCount.
        if (c == nullptr) break;
        const int row = static_cast<int>(i) + 2;
        grid.SetGridCell(row, 0, RowNumberText(i + 1), kAlignCentre);
        grid.SetGridCell(row, 1, c->m_strName, kAlignLeft);
        grid.SetGridCell(row, 2, CommonOptionText2(static_cast<int>(c->m_inertiaDirection)), kAlignCentre);
        grid.SetGridCell(row, 3, GetPresenceName(c->m_nCollision), kAlignCentre);
        // Kind 1, the horizontal cases, has no σsa class to show; the case is asked for its
        // dead-load choice only for the other kind.
        grid.SetGridCell(row, 4, kind == 1 ? "-" : GetSteelAllowCaseName(c->GetUseDeadLoadSigmaSa()), kAlignCentre);
        grid.SetGridCell(row, 5, FormatNumberTrimmed("%10.2f", c->m_dIncreaseFactor), kAlignRight);
    }
    // Without cases the grid ends after the two heading rows, so there is no row 2 to select.
    if (count > 0) {
        grid.SetRow(2);
        grid.SetCol(1);
    }
    page.SetText(kBeamCaseCount, RowNumberText(count));
}

void ShowBeamCaseNames(const CPierBeamInfo& beam, int kind, FormDisplay& page) {
    page = FormDisplay();
    GridCells& grid = page.Grid();
    const std::size_t count = beam.GetCalcCaseCount(kind);
    grid.SetCols(2);
    // There is a single heading row here, so case i goes to row i + 1, not i + 2 as in
    // ShowBeamCaseList.
    grid.SetRows(static_cast<int>(count) + 1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetColWidth(0, 300);
    grid.SetColWidth(1, 3000);
    grid.SetGridCell(0, 0, "No.", kAlignCentre);
    grid.SetGridCell(0, 1, "荷重ケース名", kAlignCentre);
    for (std::size_t i = 0; i < count; ++i) {
        const CTarvoCalcCaseBase* c = beam.GetCalcCase(kind, static_cast<std::ptrdiff_t>(i));
        if (c == nullptr) break;
        grid.SetGridCell(static_cast<int>(i) + 1, 0, RowNumberText(i + 1), kAlignCentre);
        grid.SetGridCell(static_cast<int>(i) + 1, 1, c->m_strName, kAlignLeft);
    }
    if (count > 0) {
        grid.SetRow(1);
        grid.SetCol(1);
    }
    page.SetText(kShowCaseButton, "表示");
    // CFDataBeamMakeSuperload::OnShowCase looks a case up by kind and index, so an empty list
    // leaves the button nothing to open.
    page.Enable(kShowCaseButton, count > 0);
}

void ShowBearingLine(const CPierShoeLoadPositionArr& line, bool inUse, FormDisplay& page) {
    page = FormDisplay();
    GridCells& grid = page.Grid();
    const std::size_t count = line.GetCount();
    // The count is written whether or not the line is in use; inUse only decides if the label and
    // the field are enabled.
    page.SetText(kBearingCount, RowNumberText(count));
    page.Enable(kBearingCountLabel, inUse);
    page.Enable(kBearingCount, inUse);
    page.Show(kBearingChange, false);
    grid.SetCols(3);
    // A line not in use keeps the heading row alone, whatever the array holds. In use, 4 bearings
    // give 5 rows.
    grid.SetRows(inUse ? static_cast<int>(count) + 1 : 1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    const std::pair<const char*, int> headings[] = {{"No.", 300}, {"Ｘ(m)", 1200}, {"ｄ(m)", 1200}};
    for (int col = 0; col < 3; ++col) {
        grid.SetColWidth(col, headings[col].second);
        grid.SetGridCell(0, col, headings[col].first, kAlignCentre);
    }
    // Leaving only now, after widths and headings are set, lets an unused line still show its
    // table head.
    if (!inUse) return;
    for (std::size_t i = 0; i < count; ++i) {
        CShoeLoadPosition bearing;
        // GetPosition fills the local bearing and reports failure with false. The first failure
        // ends the rows, so an unfilled bearing does not reach the grid.
        if (!line.GetPosition(static_cast<std::ptrdiff_t>(i), bearing)) break;
        const int row = static_cast<int>(i) + 1;
        grid.SetGridCell(row, 0, RowNumberText(i + 1), kAlignCentre);
        grid.SetGridCell(row, 1, FormatNumberTrimmed("%10.3f", bearing.m_dX), kAlignRight);
        // The first bearing has no predecessor, so with three bearings row 1 shows the dash and
        // rows 2 and 3 show their spacing.
        if (i == 0)
            grid.SetGridCell(row, 2, "-", kAlignCentre);
        else
            grid.SetGridCell(row, 2, FormatNumberTrimmed("%10.3f", bearing.m_dSpacing), kAlignRight);
    }
    grid.SetRow(1);
    grid.SetCol(1);
}

void ShowBeamYieldKh(const BeamYieldKh& data, FormDisplay& page) {
    page = FormDisplay();
    GridCells& grid = page.Grid();
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetColWidth(0, 1000);
    const char* rows[] = {"地震動", "ケース名", "水平震度"};
    for (int row = 0; row < 3; ++row) grid.SetGridCell(row, 0, rows[row], kAlignCentre);
    // The table is turned on its side: ground-motion type t fills column t + 1, and the items run
    // down the rows. Its size is therefore fixed and does not depend on the data.
    for (int t = 0; t < 2; ++t) {
        const int col = t + 1;
        const auto type = static_cast<std::size_t>(t);
        grid.SetColWidth(col, 1300);
        grid.SetGridCell(0, col, GetSeismicTypeName(t, 0), kAlignCentre);
        if (data.typeChecked[type]) {
            grid.SetGridCell(1, col, data.caseNames[type], kAlignLeft);
            grid.SetGridCell(2, col, FormatNumberTrimmed("%10.2f", data.kh[type]), kAlignRight);
        } else {
            // Both data rows of an unchecked type get the dash and the colour. Its case name and
            // kh are not read, so the caller need not fill them.
            for (int row = 1; row < 3; ++row) {
                grid.SetGridCell(row, col, "-", kAlignCentre);
                grid.SetCellBackColour(kGridCyan);
            }
        }
    }
    grid.SetRow(1);
    // The selection goes to the first checked type. When type 0 is unchecked it goes to column 2,
    // whether or not type 1 is checked.
    grid.SetCol(data.typeChecked[0] ? 1 : 2);
}

void ShowBeamYieldReactions(const std::vector<CPierBeamSuperloadForYieldData>& reactions,
                            const std::array<bool, 2>& typeChecked, FormDisplay& page) {
    page = FormDisplay();
    GridCells& grid = page.Grid();
    grid.SetCols(4);
    grid.SetRows(static_cast<int>(reactions.size()) + 2);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    grid.SetMergeRow(0, true);
    grid.SetMergeCol(0, true);
    grid.SetMergeCol(1, true);
    grid.SetMergeFixedOnly(true);
    const std::string force = "水平反力 H" + CUnitLabel(g_UnitSystem, 1).GetText(kBeamForceUnitKind, '(');
    const int widths[] = {300, 800, 1000, 1000};
    for (int col = 0; col < 4; ++col) grid.SetColWidth(col, widths[col]);
    for (int row = 0; row < 2; ++row) {
        grid.SetGridCell(row, 0, "No.", kAlignCentre);
        grid.SetGridCell(row, 1, "Ｘ(m)", kAlignCentre);
    }
    // The same text in columns 2 and 3 merges across row 0 into one heading, which spans the two
    // type names in row 1.
    grid.SetGridCell(0, 2, force, kAlignCentre);
    grid.SetGridCell(0, 3, force, kAlignCentre);
    grid.SetGridCell(1, 2, GetSeismicTypeName(0, 0), kAlignCentre);
    grid.SetGridCell(1, 3, GetSeismicTypeName(1, 0), kAlignCentre);
    // One decimal in unit system 1 and two otherwise: 1234.56 is shown as "1234.6" or as
    // "1234.56".
    const char* hFormat = g_UnitSystem == 1 ? "%10.1f" : "%10.2f";
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        const int row = static_cast<int>(i) + 2;
        grid.SetGridCell(row, 0, RowNumberText(i + 1), kAlignCentre);
        grid.SetGridCell(row, 1, FormatNumberTrimmed("%10.3f", reactions[i].m_dPosition), kAlignRight);
        // The call names no cell, so it has to follow directly on the SetGridCell of the cell it
        // colours.
        grid.SetCellBackColour(kGridCyan);
        for (std::size_t t = 0; t < 2; ++t) {
            if (typeChecked[t]) {
                grid.SetGridCell(row, 2 + static_cast<int>(t), FormatNumberTrimmed(hFormat, reactions[i].m_dReaction[t]),
                                 kAlignRight);
            } else {
                grid.SetGridCell(row, 2 + static_cast<int>(t), "-", kAlignCentre);
                grid.SetCellBackColour(kGridCyan);
            }
        }
    }
    // Row 2 exists only when there is a reaction. The column is again that of type 0 if checked,
    // else that of type 1.
    if (!reactions.empty()) {
        grid.SetRow(2);
        grid.SetCol(typeChecked[0] ? 2 : 3);
    }
}

}  // namespace pier::ui
