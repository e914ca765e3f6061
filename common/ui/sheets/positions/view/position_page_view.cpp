/*
 * Lays out one check-position page and passes grid events and button presses to the page logic,
 * which holds the data. After a command or a cell change the view reads everything back through
 * ShowState: the grid layout, the enabled buttons and a repaint of the sketch. m_initialised
 * separates the user's cell moves from those caused by filling the grid, so it must be false
 * whenever the layout is written.
 */
#include "common/ui/sheets/positions/view/position_page_view.h"

#include "common/graphics/wx/wx_drawing_surface.h"
#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include <algorithm>
#include <utility>

namespace positions {

CheckPositionPageView::CheckPositionPageView(sheets::Sheet& sheet, int index, PositionPageLogic& logic,
                                             const PositionPageControls& ids, const wxBitmap& keyPlan,
                                             SectionSketchPainter painter)
    : sheets::PropertyPage(sheet, index, logic), m_logic(logic), m_ids(ids), m_painter(std::move(painter)) {
    const wxSize unit = ConvertDialogToPixels(wxSize(4, 4));
    m_grid = new platform::FlexGrid(this, ids.grid);
    m_grid->SetMinSize(ConvertDialogToPixels(wxSize(200, 150)));
    m_sketch = new wxPanel(this, ids.sketch, wxDefaultPosition, ConvertDialogToPixels(wxSize(150, 95)));
    m_sketch->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_sketch->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintSketch(); });
    // Without a usable bitmap the key plan still takes up 131 × 81 pixels, so the column beside
    // the grid keeps its shape.
    const wxSize keySize = keyPlan.IsOk() ? keyPlan.GetSize() : wxSize(131, 81);
    m_keyPlan = new wxStaticBitmap(this, ids.keyPlan, keyPlan, wxDefaultPosition, keySize);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(m_sketch, 0, wxBOTTOM, unit.y);
    right->Add(m_keyPlan, 0);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_grid, 1, wxEXPAND | wxRIGHT, unit.x);
    top->Add(right, 0);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    std::vector<std::pair<int, const char*>> row = {
        {ids.recalculate, "計算実行(&C)..."}, {ids.bars, ids.barsCaption}, {ids.detail, "詳細表示(&D)..."}};
    if (logic.HasRemove()) row.push_back({ids.remove, "削除"});
    row.push_back({ids.reset, "初期化(&I)"});
    for (const auto& [id, caption] : row) {
        auto* button = new wxButton(this, id, U(caption));
        buttons->Add(button, 0, wxRIGHT, unit.x);
        // The id is copied into the handler because the loop variable is gone by the time the
        // button is pressed.
        button->Bind(wxEVT_BUTTON, [this, id = id](wxCommandEvent&) { OnButton(id); });
    }
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(top, 1, wxEXPAND | wxALL, 2 * unit.x);
    page->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM, 2 * unit.x);
    SetSizer(page);

    // Display mode hides the buttons that alter positions. FindWindow gives null for the remove
    // button on pages that never created it, hence the test.
    if (logic.Setup().editMode == 0) {
        for (int id : {ids.recalculate, ids.remove, ids.reset})
            if (wxWindow* hidden = FindWindow(id)) hidden->Hide();
    }
    editgrid::BindGridLogic(
        *m_grid, logic, [this] { return WhereIsFocus(); }, [this] { ShowState(); });
    m_grid->OnCurrentCellChanged([this](int row, int col) {
        // Cell changes raised before AfterOpen has finished, or while ShowState rewrites the grid,
        // are not selections by the user and must not reach the logic.
        if (!m_initialised) return;
        m_logic.SetCurrentCell(row, col);
        ShowState();
    });
    m_grid->OnDoubleClick([this](int, int) { m_logic.ShowDetail(); });
    m_grid->OnEnterKey([this](int, int) { m_logic.OnEnterKey(); });
}

void CheckPositionPageView::AfterOpen() {
    m_initialised = false;
    m_grid->SetEditable(true);
    editgrid::ApplyStyledLayout(*m_grid, m_logic.GridLayout());
    // The list shows all its columns, with room for the vertical scroll bar of a long list.
    int columns = m_grid->GetRowLabelSize() + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_grid) + 2;
    // The minimum width is the row labels, the scroll bar, 2 pixels and the sum of the column
    // widths, but not below 200 dialog units.
    for (int c = 0; c < m_grid->GetNumberCols(); ++c) columns += m_grid->GetColSize(c);
    const wxSize least = ConvertDialogToPixels(wxSize(200, 150));
    m_grid->SetMinSize(wxSize(std::max(least.x, columns), least.y));
    InvalidateBestSize();
    m_initialised = true;
    ShowState();
    Layout();
}

void CheckPositionPageView::ShowState() {
    // The previous flag is put back rather than set to true, so a call made before the page has
    // opened does not start accepting cell events.
    const bool was = m_initialised;
    m_initialised = false;
    editgrid::ApplyStyledLayout(*m_grid, m_logic.GridLayout());
    m_initialised = was;
    const PositionButtons state = m_logic.Buttons();
    const std::pair<int, bool> enables[] = {{m_ids.recalculate, state.recalculate},
                                            {m_ids.bars, state.bars},
                                            {m_ids.detail, state.detail},
                                            {m_ids.remove, state.remove}};
    for (const auto& [id, on] : enables)
        if (wxWindow* button = FindWindow(id)) button->Enable(on);
    m_sketch->Refresh();
}

bool CheckPositionPageView::CommitGridEdit() { return m_grid->CommitEdit(); }

void CheckPositionPageView::OnButton(int id) {
    // A pending edit is committed before the command runs, so that the command works on the value
    // just typed.
    m_grid->CommitEdit();
    // The ids come from the program's control table at run time, so they are compared one by one;
    // a switch would need constants.
    if (id == m_ids.recalculate)
        m_logic.Recalculate();
    else if (id == m_ids.bars)
        m_logic.ShowBars();
    else if (id == m_ids.detail)
        m_logic.ShowDetail();
    else if (id == m_ids.reset)
        m_logic.Reset();
    else if (id == m_ids.remove)
        m_logic.Remove();
    ShowState();
}

void CheckPositionPageView::PaintSketch() {
    wxPaintDC dc(m_sketch);
    graphics::WxDrawingSurface surface(dc, graphics::MapMode::Text);
    const wxSize size = m_sketch->GetClientSize();
    // Dividing by 25.4 turns pixels per inch into pixels per millimetre: 96 per inch gives about
    // 3.78. The marks are fetched at each paint, so a Refresh is enough to show a new selection.
    if (m_painter) m_painter(surface, size.x, size.y, surface.GetPixelsPerInch() / 25.4, m_logic.Marks());
}

}  // namespace positions
