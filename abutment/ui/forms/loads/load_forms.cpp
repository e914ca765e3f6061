/*
 * Turns calculation cases, superstructure reactions and the overload into display text, with one
 * page for each direction where the data has two. Grids are made anew from the model at each
 * display, and a confirmed dialog leads back to the same display code. The reaction form also
 * keeps a copy of each direction's input method and position. That copy decides the columns of its
 * grid, so it has to be read before the first display and again after an edit.
 */
#include "abutment/ui/forms/loads/load_forms.h"

#include <algorithm>
#include <string>

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/loads/overload_info.h"
#include "abutment/model/loads/superload_method.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/ui/dialogs/loads/loads_openers.h"
#include "abutment/ui/dialogs/loads_parapet/loads_parapet_openers.h"
#include "common/model/globals.h"
#include "common/model/loads/superload_quantity.h"
#include "common/model/text/unit_label.h"

namespace abutment::ui {

using forms::kAlignCentre;
using forms::kAlignLeft;
using forms::kAlignRight;

namespace {

// Formats a number for a grid cell with the SetNumber that also fills a form's fields, run on a
// throwaway display, so that cells need no formatting code of their own. The id 0 has meaning only
// inside that display.
std::string Trimmed(const char* format, double value) {
    forms::FormDisplay scratch;
    scratch.SetNumber(0, format, value, true);
    return scratch.Text(0);
}

// A direction outside the three listed ones shows as no inertia.
const char* InertiaWord(CaseInertiaDirection direction) {
    switch (direction) {
    case CaseInertiaDirection::Both: return "←→";
    case CaseInertiaDirection::Left: return "←";
    case CaseInertiaDirection::Right: return "→";
    default: return "なし";
    }
}

}  // namespace

// --- CFDataCalcCase ---

void CFDataCalcCase::Display() {
    FillCaseGrid(0);
    FillCaseGrid(1);
}

// Rebuilds one direction's page: the case count and a row per case. Case k of the grid is index k
// - 1 in the model, since row 0 holds the headings.
void CFDataCalcCase::FillCaseGrid(int direction) {
    forms::FormDisplay& page = m_pages[static_cast<std::size_t>(direction)];
    const CalcCaseLists& cases = Model().GetCalcCases();
    const int n = cases.GetCalcCaseCount(direction);
    page.SetText(kCount, std::to_string(n));
    forms::GridCells& grid = page.Grid();
    grid = forms::GridCells();
    grid.SetMergeFixedOnly(true);
    grid.SetCols(7);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    // Six case rows are kept even when there are fewer cases: 2 cases give 7 rows, 9 cases give
    // 10.
    grid.SetRows(std::max(n, 6) + 1);
    static constexpr std::array<const char*, 7> kHeads{"No.", "荷重ケース名", "慣性力", "衝突", "過載", "安定", "割増係数"};
    static constexpr std::array<int, 6> kWidths{300, 3000, 700, 500, 500, 500};
    for (int col = 0; col < 7; ++col) {
        // The widths stop at column 5; the last column gets its width below, when the number of
        // rows is known.
        if (col < 6) grid.SetColWidth(col, kWidths[static_cast<std::size_t>(col)]);
        grid.SetGridCell(0, col, kHeads[static_cast<std::size_t>(col)], kAlignCentre);
    }
    // Room for the vertical scroll bar once the rows pass the pane.
    grid.SetColWidth(6, grid.Rows() < 8 ? 1110 : 900);
    for (int k = 1; k <= n; ++k) {
        const CTarvoCalcCaseInfo* c = cases.GetCalcCase(direction, k - 1);
        // A missing case ends the filling and leaves the remaining rows empty.
        if (c == nullptr) break;
        grid.SetGridCell(k, 0, std::to_string(k), kAlignCentre);
        grid.SetGridCell(k, 1, c->m_strName, kAlignLeft);
        grid.SetGridCell(k, 2, InertiaWord(c->m_inertiaDirection), kAlignCentre);
        grid.SetGridCell(k, 3, c->m_nCollision != 0 ? "あり" : "なし", kAlignCentre);
        grid.SetGridCell(k, 4, c->m_nOverload != 0 ? "考慮" : "無視", kAlignCentre);
        grid.SetGridCell(k, 5, c->m_nStabilitySituation != 0 ? "地震" : "常時", kAlignCentre);
        grid.SetGridCell(k, 6, Trimmed("%10.2f", c->m_dIncreaseFactor), kAlignRight);
    }
}

void CFDataCalcCase::OnSettings() {
    if (abutment_loads::EditCalcCases(Opener(), Document())) Display();
}

// --- CFDataSuperload ---

void CFDataSuperload::ReadMethods() {
    // Display works from these copies and does not read the method itself, so a method changed in
    // the model shows only after another call of this.
    for (int direction = 0; direction < 2; ++direction) {
        CSuperloadMethod method;
        Model().GetSuperloadMethod(method, direction);
        m_methods[static_cast<std::size_t>(direction)] = {method.m_nInputMethod, method.m_dX, method.m_dY};
    }
}

void CFDataSuperload::OnInitialUpdate() {
    // Must precede the base class's initial update: a display started from there would otherwise
    // use the default method 0 and the positions 0.0.
    ReadMethods();
    CFormBase::OnInitialUpdate();
}

void CFDataSuperload::Display() {
    for (int direction = 0; direction < 2; ++direction) {
        ShowMethod(direction);
        SetupSuperloadGrid(direction);
    }
}

void CFDataSuperload::ShowMethod(int direction) {
    const Method& m = m_methods[static_cast<std::size_t>(direction)];
    forms::FormDisplay& page = m_pages[static_cast<std::size_t>(direction)];
    page.SetText(kMethod, GetSuperloadInputName(m.inputMethod));
    page.SetNumber(kX, "%10.3f", m.x, false);
    page.SetNumber(kY, "%10.3f", m.y, false);
    // X and Y apply to input method 1 only, the same test that gives the grid its short set of
    // columns.
    page.Enable(kX, m.inputMethod == 1);
    page.Enable(kY, m.inputMethod == 1);
}

// Lays out and fills one direction's grid. Input method 1 has three reaction columns without
// moments; the other methods have six, with a moment beside each force. The layout follows the
// copied method, while the reactions come from the model at each call.
void CFDataSuperload::SetupSuperloadGrid(int direction) {
    const bool vxhy = m_methods[static_cast<std::size_t>(direction)].inputMethod == 1;
    forms::GridCells& grid = m_pages[static_cast<std::size_t>(direction)].Grid();
    grid = forms::GridCells();
    grid.SetMergeFixedOnly(true);
    const int cols = vxhy ? 5 : 8;
    grid.SetCols(cols);
    // Only the heading rows exist at first; the case rows are added once the cases are counted.
    grid.SetRows(2);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    grid.SetMergeRow(0, true);
    grid.SetMergeRow(1, true);
    grid.SetMergeCol(0, true);
    grid.SetMergeCol(1, true);
    // Force and moment stand in pairs under one top heading, such as "死荷重" over columns 2 and 3.
    if (!vxhy)
        for (int col = 2; col < 8; ++col) grid.SetMergeCol(col, true);
    for (int col = 0; col < cols; ++col) grid.SetColWidth(col, col == 0 ? 300 : col == 1 ? 3000 : 1000);
    CUnitLabel label(g_UnitSystem, 1);
    const std::string u = "(" + label.GetPlainText(17) + ")";
    const std::string um = "(" + label.GetPlainText(37) + ")";
    for (int row = 0; row < 2; ++row) {
        grid.SetGridCell(row, 0, "No.", kAlignCentre);
        grid.SetGridCell(row, 1, "荷重ケース名", kAlignCentre);
    }
    // Ties a column's two heading lines to the quantity read for it, so heading and value cannot
    // drift apart when columns are reordered.
    struct Head {
        const char* top;
        std::string bottom;
        int value;
    };
    using Q = std::array<Head, 6>;
    const Q vhm{{{"死荷重", "ＶD" + u, SuperloadQuantity::DeadLoadV},
                 {"死荷重", "Ｍ" + um, SuperloadQuantity::DeadLoadMoment},
                 {"活荷重", "ＶL" + u, SuperloadQuantity::LiveLoadV},
                 {"活荷重", "Ｍ" + um, SuperloadQuantity::LiveLoadMoment},
                 {"水平反力", "Ｈ" + u, SuperloadQuantity::Horizontal},
                 {"水平反力", "Ｍ" + um, SuperloadQuantity::HorizontalMoment}}};
    // Three of the six entries are filled. With 5 columns the loops stop at index 2, so the empty
    // rest is not read; more columns here need a larger cols as well.
    const Q vxhyHeads{{{"死荷重", "ＶD" + u, SuperloadQuantity::DeadLoadV},
                       {"活荷重", "ＶL" + u, SuperloadQuantity::LiveLoadV},
                       {"水平反力", "Ｈ" + u, SuperloadQuantity::Horizontal}}};
    const Q& heads = vxhy ? vxhyHeads : vhm;
    for (int col = 2; col < cols; ++col) {
        const Head& h = heads[static_cast<std::size_t>(col - 2)];
        grid.SetGridCell(0, col, h.top, kAlignCentre);
        grid.SetGridCell(1, col, h.bottom, kAlignCentre);
    }
    const CalcCaseLists& cases = Model().GetCalcCases();
    const int n = cases.GetCalcCaseCount(direction);
    // Two heading rows and at least six for cases: 4 cases give 8 rows, 8 cases give 10. Case k
    // therefore stands in row k + 1.
    grid.SetRows(std::max(n, 6) + 2);
    // Unit system 1 shows one decimal and the others two: 125.5 becomes 125.5 or 125.50.
    const char* format = g_UnitSystem == 1 ? "%10.1f" : "%10.2f";
    for (int k = 1; k <= n; ++k) {
        const CTarvoCalcCaseInfo* c = cases.GetCalcCase(direction, k - 1);
        if (c == nullptr) break;
        grid.SetGridCell(k + 1, 0, std::to_string(k), kAlignCentre);
        grid.SetGridCell(k + 1, 1, c->m_strName, kAlignLeft);
        for (int col = 2; col < cols; ++col) {
            const double value = c->m_superload.GetValue(heads[static_cast<std::size_t>(col - 2)].value);
            grid.SetGridCell(k + 1, col, Trimmed(format, value), kAlignRight);
        }
    }
}

void CFDataSuperload::OnSettings() {
    if (!abutment_loads::EditSuperloads(Opener(), Document())) return;
    // The dialog may have changed the input method, and with it the number of columns, so the
    // copies are renewed before the grid is laid out.
    ReadMethods();
    Display();
}

// --- CFDataOverload ---

void CFDataOverload::Display() {
    Out().SetText(kUnit, CUnitLabel(g_UnitSystem, 0).GetText(30));
    COverloadInfo overload;
    Model().GetOverload(overload);
    // One decimal more than the reactions get: 10 shows as 10.00 in unit system 1 and as 10.000
    // otherwise.
    const char* format = g_UnitSystem == 1 ? "%10.2f" : "%10.3f";
    Out().SetNumber(kNormal, format, overload.m_dQ, false);
    Out().SetNumber(kSeismic, format, overload.m_dQE, false);
    Out().SetText(kLoadLink, GetLoadLinkName(overload.m_nLoadLink));
    Out().SetText(kParapetLoading, COverloadInfo::GetOptionText(overload.m_nParapetLoading));
    Out().SetText(kLoadWidth, GetLoadWidthName(overload.m_nWidthRule));
}

void CFDataOverload::OnSettings() {
    if (EditOverload(Opener(), Document())) Display();
}

}  // namespace abutment::ui
