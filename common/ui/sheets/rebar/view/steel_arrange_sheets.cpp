/*
 * Builds the sheets that show reinforcing bars in one grid per tab. A sheet makes a logic object
 * and a page for each tab, and the page fills its grid from the layout that the logic builds.
 * Selection pages are read-only and report the current cell to their logic. Decision pages ask
 * their logic before an edit starts and again when it ends, then write the rows anew. The logic
 * belongs to the sheet and the pages hold references to it, so the host can set it up before the
 * pages open.
 */
#include "common/ui/sheets/rebar/view/steel_arrange_sheets.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <algorithm>

#include <wx/sizer.h>

namespace {

platform::FlexGrid* NewPageGrid(wxWindow& page, int id) {
    auto* grid = new platform::FlexGrid(&page, id);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 1, wxEXPAND | wxALL, 6);
    page.SetSizer(sizer);
    return grid;
}

}  // namespace

// ---- selection page ----

CPPageSelectSteelArrange::CPPageSelectSteelArrange(sheets::Sheet& sheet, int index, SteelSelectPageLogic& logic,
                                                   const SteelArrangePageIds& ids)
    : sheets::PropertyPage(sheet, index, logic), m_logic(logic) {
    m_grid = NewPageGrid(*this, ids.gridId);
    m_grid->SetEditable(false);
    m_grid->OnCurrentCellChanged([this](int row, int col) { m_logic.SetCurrentCell(row, col); });
}

void CPPageSelectSteelArrange::AfterOpen() { FillBarGrid(); }

void CPPageSelectSteelArrange::FillBarGrid() {
    // Taken before the layout is written, because cell changes during the writing also reach
    // SetCurrentCell. The floor of 1 keeps the cursor out of row 0 and column 0.
    const int row = std::max(m_logic.CurrentRow(), 1);
    const int col = std::max(m_logic.CurrentCol(), 1);
    // The grid's own events while the cells are written tell the host nothing.
    m_logic.SetReady(false);
    editgrid::ApplyStyledLayout(*m_grid, m_logic.BuildLayout());
    m_logic.SetReady(true);
    // The new layout may be smaller. With 5 rows the last index is 4, so a remembered row 5 leaves
    // the cursor where the grid has it. The logic is ready again by now and hears of this move.
    if (row < m_grid->Rows() && col < m_grid->Cols()) m_grid->SetGridCursor(row, col);
    Layout();
}

// ---- decision page ----

CPPageDesiteSteelArrange::CPPageDesiteSteelArrange(sheets::Sheet& sheet, int index, SteelDecidePageLogic& logic,
                                                   const SteelArrangePageIds& ids)
    : sheets::PropertyPage(sheet, index, logic), m_logic(logic) {
    m_grid = NewPageGrid(*this, ids.gridId);
    m_grid->SetEditable(true);
    m_grid->OnBeforeEdit([this](int row, int col, bool& cancel) { cancel = !m_logic.CanEdit(row, col); });
    m_grid->OnEditorChange([this](int, int) { m_logic.SetEditOpen(true); });
    // The logic works on a copy of the cell; its text and its verdict both have to go back to the
    // grid.
    m_grid->OnValidateEdit([this](platform::FlexCellEdit& cell) {
        editgrid::Edit edit{cell.row, cell.col, cell.text, false};
        m_logic.ValidateEdit(edit);
        cell.text = edit.text;
        cell.cancel = edit.cancel;
        // The rows again once the grid has closed its editor (derived pitch and areas).
        CallAfter([this] { ShowGrid(); });
    });
}

void CPPageDesiteSteelArrange::AfterOpen() {
    // OpenFields calls this at each opening, but Initialize must run once, and before BuildLayout
    // is first asked for.
    if (m_initialized) return;
    m_initialized = true;
    m_logic.Initialize(g_UnitSystem);
    ShowGrid();
    if (m_grid->Rows() > 1) m_grid->SetGridCursor(1, 1);
    Layout();
}

void CPPageDesiteSteelArrange::OnSetActive() {
    // A tab can come to the front before its page has opened, when the logic has no unit system
    // yet.
    if (m_initialized) m_logic.RefreshAreas();
}

void CPPageDesiteSteelArrange::ShowGrid() {
    // The deferred call from the validation may find an editor open again; writing the cells then
    // would disturb it. The next validation queues another call.
    if (m_grid->IsEditing()) return;
    editgrid::ApplyStyledLayout(*m_grid, m_logic.BuildLayout());
}

// ---- sheets ----

CSteelSelectSheet::CSteelSelectSheet(wxWindow* parent, int faces, const SteelArrangePageIds& ids)
    : sheets::EmbeddedSheet(parent) {
    for (int tab = 0; tab < faces; ++tab) {
        // Held by pointer so that the object stays put when the vector grows; the page made below
        // keeps a reference to it.
        m_logic.push_back(std::make_unique<SteelSelectPageLogic>());
        m_logic.back()->m_nPageIndex = tab;
        AddPage(new CPPageSelectSteelArrange(*this, tab, *m_logic.back(), ids), U(kSteelArrangeTabCaption));
    }
}

void CSteelSelectSheet::FillBarGrids() {
    for (int tab = 0; tab < PageCount(); ++tab) SelectPage(tab).FillBarGrid();
}

CSteelDecideSheet::CSteelDecideSheet(wxWindow* parent, int faces, const SteelArrangePageIds& ids)
    : sheets::EmbeddedSheet(parent) {
    for (int tab = 0; tab < faces; ++tab) {
        m_logic.push_back(std::make_unique<SteelDecidePageLogic>());
        m_logic.back()->m_nPageIndex = tab;
        AddPage(new CPPageDesiteSteelArrange(*this, tab, *m_logic.back(), ids), U(kSteelArrangeTabCaption));
    }
}
