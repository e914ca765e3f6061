/*
 * Builds the controls of the three quantity forms and ties their buttons to the form logic. The
 * data view is a column of labelled fields over a settings button; the two calculation views have
 * a button above a grid. Controls carry the ids that the form classes use to write text and enable
 * state, so the views hold no values of their own. Each view is registered under its form's id.
 */
#include "pier/ui/forms/quantities/view/quantity_views.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "common/ui/markup_static.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

namespace {

// The button over the grid, the grid taking the rest of the pane.
void LayOutGridUnderButton(wxWindow& form, wxWindow* button, platform::FlexGrid* grid, int margin) {
    // The button keeps its own height and the grid has proportion 1, so it takes all the extra
    // height. The grid has no top margin because the button's border already makes that gap.
    // SetSizer hands the sizer to the window, which deletes it.
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(button, 0, wxALL, margin);
    column->Add(grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, margin);
    form.SetSizer(column);
}

}  // namespace

// --- 数量データ ---

CFDataVolumeView::CFDataVolumeView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
    // Three columns, with gaps of 8 across and 3 down; the number of rows follows from what is
    // added.
    auto* grid = new wxFlexGridSizer(3, wxSize(8, 3));
    // Adds exactly three cells, label, field and unit, as one cell more or less would shift every
    // later row. A label gets an id of its own just where the form has to reach it.
    const auto row = [this, grid](const char* label, int id, wxWindow* unit, int labelId = wxID_ANY) {
        grid->Add(MakeLabel(this, label, labelId), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(MakeField(this, id, 60), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(unit, 0, wxALIGN_CENTER_VERTICAL);
    };
    // Makes an empty caption; its text is written by id in the form's initial update.
    const auto caption = [this](int id) {
        auto* c = new CMarkupStatic(this, id);
        c->TakeFontOf(*this);
        return c;
    };
    row("斜面の勾配 α", CFDataVolume::kSlopeAngle, MakeLabel(this, "度"));
    row("掘削深さ H", CFDataVolume::kDepth, MakeLabel(this, "m"));
    row("掘削余裕幅 d", CFDataVolume::kMargin, MakeLabel(this, "m"));
    // The slope has no unit, but an empty label still fills the third cell.
    row("掘削勾配 1:n", CFDataVolume::kSlope, MakeLabel(this, ""));
    row("ｺﾝｸﾘｰﾄ1m3当りの鉄筋量 梁部", CFDataVolume::kRebar[0], caption(CFDataVolume::kRebarUnits[0]));
    row("ｺﾝｸﾘｰﾄ1m3当りの鉄筋量 柱部", CFDataVolume::kRebar[1], caption(CFDataVolume::kRebarUnits[1]));
    row("ｺﾝｸﾘｰﾄ1m3当りの鉄筋量 底版部", CFDataVolume::kRebar[2], caption(CFDataVolume::kRebarUnits[2]));
    // Label and unit have ids here because Display enables or disables them together with the pile
    // length.
    row("全杭長", CFDataVolume::kPileTotal, MakeLabel(this, "m", CFDataVolume::kPileUnit), CFDataVolume::kPileLabel);
    LayOutOverButton(*this, grid, CFDataVolume::kSettingsButton, DialogUnitsX(7));
    BindButton(CFDataVolume::kSettingsButton, [this] { m_form.OnSettings(); });
    // Its form displays the document again on these same controls at every update of it.
    KeepBetweenClicks();
}

ZW_REGISTER_FORM(CFDataVolume::kFormId, CFDataVolumeView);

// --- 数量計算 計算実行 ---

CFDataVolumeCalcView::CFDataVolumeCalcView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    m_grid = MakeSummaryGrid(this, CFDataVolumeCalc::kGrid, 200, 150);
    LayOutGridUnderButton(*this, new wxButton(this, CFDataVolumeCalc::kCalculateButton, U("計算実行")), m_grid,
                          DialogUnitsX(7));
    // The grid must exist before this call, which passes it to the FormView base; m_grid keeps the
    // pointer for Grid().
    SetSummaryGrid(m_grid);
    BindButton(CFDataVolumeCalc::kCalculateButton, [this] { m_form.OnCalculate(); });
    // Each initial update writes every row of the grid: the items, and each quantity or "-" from the
    // document.
    KeepBetweenClicks();
}

ZW_REGISTER_FORM(CFDataVolumeCalc::kFormId, CFDataVolumeCalcView);

// --- 概算工費 ---

CFDataCostCalcView::CFDataCostCalcView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    m_grid = MakeSummaryGrid(this, CFDataCostCalc::kGrid, 330, 160);
    LayOutGridUnderButton(*this, new wxButton(this, CFDataCostCalc::kCalculateButton, U("計算実行")), m_grid,
                          DialogUnitsX(7));
    SetSummaryGrid(m_grid);
    BindButton(CFDataCostCalc::kCalculateButton, [this] { m_form.OnCalculate(); });
}

ZW_REGISTER_FORM(CFDataCostCalc::kFormId, CFDataCostCalcView);

}  // namespace pier::ui
