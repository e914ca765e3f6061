/*
 * Connects the stability forms to their controls: each constructor lays out the pane and ties its
 * button to a method of the form object. That object comes from the first base class, so it exists
 * before FormView receives it. The calculation view gets its result sheet only at the first
 * display, whereas the pile-arrangement view makes its grids in the constructor. Both then copy
 * the form's data for each direction into the matching page or grid once a display has been
 * applied.
 */
#include "pier/ui/forms/stability/view/stability_views.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "common/model/text/name_tables.h"
#include "common/ui/forms/stability/view/safe_allow_table_view.h"
#include "common/ui/forms/stability/view/safe_calc_view.h"
#include "common/ui/forms/stability/view/safe_option_view.h"
#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"
#include "pier/ui/forms/view/grid_view.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

// --- 安定計算 計算実行 ---

CFDataSafeCalcView::CFDataSafeCalcView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    // The layout includes the placeholder whose id OnFirstDisplay uses to embed the result sheet.
    forms::LayOutSafeCalcForm(*this, CFDataSafeCalc::kCalculateButton, CFDataSafeCalc::kSheetPlaceholder);
    BindButton(CFDataSafeCalc::kCalculateButton, [this] { m_form.OnCalculate(); });
    // Each display reads both summaries from the document and writes every count and enable state.
    KeepBetweenClicks();
}

// Null until the sheet is embedded. Any direction other than 0 means page 1.
wxWindow* CFDataSafeCalcView::Page(int direction) const {
    return m_sheet != nullptr ? &m_sheet->Page(direction != 0 ? 1 : 0) : nullptr;
}

void CFDataSafeCalcView::OnFirstDisplay() {
    m_sheet = forms::EmbedSafeResultSummary(*this, CFDataSafeCalc::kSheetPlaceholder, kPierSafeResultSummary);
}

// Does nothing before the sheet exists; the check also covers the dereference of Page(), which
// gives null in that case.
void CFDataSafeCalcView::OnDisplayApplied() {
    if (m_sheet == nullptr) return;
    for (int direction = 0; direction < 2; ++direction) ApplyDisplayTo(m_form.Page(direction), *Page(direction));
}

ZW_REGISTER_FORM(CFDataSafeCalc::kFormId, CFDataSafeCalcView);

// --- 許容値 ---

CFDataSafeAllowView::CFDataSafeAllowView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    forms::LayOutSafeAllowTable(*this, forms::SafeAllowTableIdsOf<CFDataSafeAllow>());
    BindButton(CFDataSafeAllow::kSettingsButton, [this] { m_form.OnSettings(); });
    // Its form displays the document again on these same controls at every update of it.
    KeepBetweenClicks();
}

ZW_REGISTER_FORM(CFDataSafeAllow::kFormId, CFDataSafeAllowView);

// --- 安定計算オプション ---

CFDataSafeOptionView::CFDataSafeOptionView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    // γ follows the three methods of the ultimate bearing capacity.
    const auto gamma = [](wxWindow& rows, wxFlexGridSizer& grid, int valueId) {
        // The layout hands over the id of a value row, and every id but this one is passed by.
        // That places the γ label and field right after the row of kLevelOnSlopeMethod, inside the
        // same grid.
        if (valueId != CFDataSafeOption::kLevelOnSlopeMethod) return;
        grid.Add(MakeLabel(&rows, "支持力推定上の補正係数 γ", CFDataSafeOption::kGammaLabel), 0, wxALIGN_CENTER_VERTICAL);
        grid.Add(MakeField(&rows, CFDataSafeOption::kGamma, 140), 0, wxALIGN_CENTER_VERTICAL);
    };
    forms::LayOutSafeOptionForm(*this, CFDataSafeOption::Rows(), CFDataSafeOption::kSettingsButton, gamma);
    BindButton(CFDataSafeOption::kSettingsButton, [this] { m_form.OnSettings(); });
    // Each display writes every option's word and γ with its enable state.
    KeepBetweenClicks();
}

ZW_REGISTER_FORM(CFDataSafeOption::kFormId, CFDataSafeOptionView);

// --- 杭径／杭配置 ---

CFDataSafetyPileArrangementView::CFDataSafetyPileArrangementView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    // The general fields stand above, the two grids below them; only the grids have a stretch
    // proportion, so extra height goes to them.
    auto* content = new wxBoxSizer(wxVERTICAL);
    FieldRows fields(this, 50);
    fields.AddWord("名称", CFDataSafetyPileArrangement::kTitle, 120);
    fields.Add("杭径", CFDataSafetyPileArrangement::kDiameter, "m");
    fields.Add("杭長", CFDataSafetyPileArrangement::kLength, "m");
    fields.Add("総杭本数", CFDataSafetyPileArrangement::kTotalCount, "本");
    content->Add(fields.Sizer(), 0, wxBOTTOM, 6);
    auto* grids = new wxBoxSizer(wxHORIZONTAL);
    for (int direction = 0; direction < 2; ++direction) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, U(GetDirectionName(direction, 1)));
        // The grid's parent is the static box, not the view, as wxWidgets advises for controls
        // inside a wxStaticBoxSizer.
        auto* grid = MakeSummaryGrid(box->GetStaticBox(), CFDataSafetyPileArrangement::kRowGrids[direction != 0 ? 1 : 0],
                                     135, 70);
        // Equal proportions here and for the box itself let both directions share the width
        // evenly.
        box->Add(grid, 1, wxEXPAND | wxALL, 2);
        grids->Add(box, 1, wxEXPAND | wxRIGHT, 6);
        // Both entries are set before the constructor ends, which is why OnDisplayApplied can use
        // them without a null check.
        m_grids[direction != 0 ? 1 : 0] = grid;
    }
    content->Add(grids, 1, wxEXPAND);
    LayOutOverButton(*this, content, CFDataSafetyPileArrangement::kSettingsButton, DialogUnitsX(7), true);
    BindButton(CFDataSafetyPileArrangement::kSettingsButton, [this] { m_form.OnSettings(); });
    // Its form displays the document again on these same controls at every update of it.
    KeepBetweenClicks();
}

void CFDataSafetyPileArrangementView::OnDisplayApplied() {
    for (int direction = 0; direction < 2; ++direction) {
        // The form keeps the cells and the cursor position for each direction; the view only
        // copies them into the grid.
        const GridCells& cells = m_form.RowGrid(direction);
        platform::FlexGrid& grid = *m_grids[direction != 0 ? 1 : 0];
        ApplyGridCells(cells, grid);
        // Runs after the cells are applied, so the limits are those of the grid as it now stands.
        // The cursor moves only if row and column are both below the counts: with 5 rows, row 4 is
        // accepted, while row 5 leaves the cursor where it was.
        if (cells.Row() < grid.Rows() && cells.Col() < grid.Cols()) grid.SetGridCursor(cells.Row(), cells.Col());
    }
}

ZW_REGISTER_FORM(CFDataSafetyPileArrangement::kFormId, CFDataSafetyPileArrangementView);

}  // namespace pier::ui
