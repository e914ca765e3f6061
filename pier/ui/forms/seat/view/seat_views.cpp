/*
 * Builds the windows of the three bridge-seat forms and registers each view class under its form's
 * id. A constructor creates the controls with the ids that the form class declares, arranges them
 * in sizers and binds the button to a method of the form object. The ids are the link between the
 * two sides, so a control made under another id would be out of the form's reach. The two views
 * with a grid also pass it to SetSummaryGrid once it exists.
 */
#include "pier/ui/forms/seat/view/seat_views.h"

#include <array>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "common/ui/markup_static.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

// --- ｵﾌﾟｼｮﾝ ---

CFDataShoeSeatOptionView::CFDataShoeSeatOptionView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 3));
    // Adds one label and one field, which fill a row of the two-column sizer. The label id is
    // optional because only the bearing-line label has an id in the form class; the other labels
    // get wxID_ANY and keep their fixed text.
    const auto row = [this, grid](const char* label, int id, int labelId = wxID_ANY) {
        grid->Add(MakeLabel(this, label, labelId), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(MakeField(this, id, 130, false), 0, wxALIGN_CENTER_VERTICAL);
    };
    row("支承位置の設定方法", CFDataShoeSeatOption::kPositionRule);
    row("支承ﾗｲﾝ数", CFDataShoeSeatOption::kLineRule, CFDataShoeSeatOption::kLineRuleLabel);
    row("ｺﾝｸﾘｰﾄの負担分を算出するための係数 α", CFDataShoeSeatOption::kAlphaRule);
    row("支承に作用する死荷重反力 Rd", CFDataShoeSeatOption::kRdRule);
    LayOutOverButton(*this, grid, CFDataShoeSeatOption::kSettingsButton, DialogUnitsX(7));
    // No button is created in this constructor: the same id goes to the layout call and to the
    // binding, and the two must agree for the click to arrive.
    BindButton(CFDataShoeSeatOption::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataShoeSeatOption::kFormId, CFDataShoeSeatOptionView);

// --- 初期値/補正係数 ---

CFDataShoeSeatInfoView::CFDataShoeSeatInfoView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    using F = CFDataShoeSeatInfo;
    auto* content = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxStaticBoxSizer(wxVERTICAL, this, U("橋座ﾃﾞｰﾀ初期値"));
    // The controls inside the frame are children of the static box itself, the parent wxWidgets
    // recommends for the contents of a wxStaticBoxSizer.
    wxWindow* box = left->GetStaticBox();
    // Each value with its name and its symbol (the two labels that are disabled with it) and its unit.
    auto* rows = new wxFlexGridSizer(4, wxSize(6, 3));
    // Makes an empty unit caption that is addressed by its id. The area unit needs the markup
    // control, which takes over the font of the box to match the labels beside it; a length unit
    // is a plain label.
    const auto unitOf = [box](int id, bool markup) -> wxWindow* {
        if (!markup) return MakeLabel(box, "", id);
        auto* caption = new CMarkupStatic(box, id);
        caption->TakeFontOf(*box);
        return caption;
    };
    // Adds exactly four cells: name, symbol, field and unit. The sizer fills its columns in the
    // order of the Add calls, so a row with three cells would pull the next row's name into its
    // unit column.
    const auto row = [box, rows](std::array<int, 2> labels, const char* name, const char* symbol, int id, wxWindow* unit) {
        rows->Add(MakeLabel(box, name, labels[0]), 0, wxALIGN_CENTER_VERTICAL);
        rows->Add(MakeLabel(box, symbol, labels[1]), 0, wxALIGN_CENTER_VERTICAL);
        rows->Add(MakeField(box, id, 45), 0, wxALIGN_CENTER_VERTICAL);
        rows->Add(unit, 0, wxALIGN_CENTER_VERTICAL);
    };
    // The seat type has no symbol and no unit, so empty labels hold those two cells. Its labels
    // also have no ids of their own, unlike the pairs of the four rows below.
    row({wxID_ANY, wxID_ANY}, "橋座のﾀｲﾌﾟ", "", F::kSeatType, MakeLabel(box, ""));
    row(F::kAnLabels, "支承の下鋼板の面積", "An", F::kAn, unitOf(F::kAreaUnit, true));
    row(F::kLhLabels, "ｱﾝｶｰﾎﾞﾙﾄの水平間隔", "Lh", F::kLh, unitOf(F::kLengthUnit, false));
    row(F::kLvLabels, "ｱﾝｶｰﾎﾞﾙﾄの鉛直間隔", "Lv", F::kLv, unitOf(F::kLengthUnit2, false));
    row(F::kAlphaLabels, "ｺﾝｸﾘｰﾄの負担分を算出するための係数", "α", F::kAlpha, MakeLabel(box, ""));
    left->Add(rows, 0, wxALL, 4);
    // Proportion 0 keeps the initial values at their natural width, while the right column is
    // added with proportion 1 and takes the width that is left.
    content->Add(left, 0, wxRIGHT, 6);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* beta = new wxBoxSizer(wxHORIZONTAL);
    beta->Add(MakeLabel(this, "補強筋の負担分の補正係数 β"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    beta->Add(MakeField(this, F::kBeta, 40));
    right->Add(beta, 0, wxBOTTOM, 4);
    auto* steel = new wxStaticBoxSizer(wxVERTICAL, this, U("補強鉄筋"));
    auto* head = new wxBoxSizer(wxHORIZONTAL);
    head->Add(MakeLabel(steel->GetStaticBox(), "入力数"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    head->Add(MakeField(steel->GetStaticBox(), F::kSteelCount, 20), 0, wxRIGHT, 8);
    head->Add(MakeLabel(steel->GetStaticBox(), "ΣAs"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    head->Add(MakeField(steel->GetStaticBox(), F::kSteelSum, 45), 0, wxRIGHT, 4);
    auto* sumUnit = new CMarkupStatic(steel->GetStaticBox(), F::kSumUnit);
    sumUnit->TakeFontOf(*this);
    head->Add(sumUnit, 0, wxALIGN_CENTER_VERTICAL);
    steel->Add(head, 0, wxALL, 4);
    m_grid = MakeSummaryGrid(steel->GetStaticBox(), F::kGrid, 160, 70);
    steel->Add(m_grid, 1, wxEXPAND | wxALL, 4);
    // Only the reinforcement frame stretches in height; the β line above it keeps its own. The
    // grid inside has proportion 1 as well, so the extra height reaches it.
    right->Add(steel, 1, wxEXPAND);
    content->Add(right, 1, wxEXPAND);
    SetSummaryGrid(m_grid);
    LayOutOverButton(*this, content, F::kSettingsButton, DialogUnitsX(7));
    BindButton(F::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataShoeSeatInfo::kFormId, CFDataShoeSeatInfoView);

// --- 橋座の照査 計算実行 ---

CFDataShoeSeatCalcView::CFDataShoeSeatCalcView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    // The grid is created before the button although it stands below it. wxWidgets takes the tab
    // order from the order of creation, so moving this line would change that order too.
    m_grid = MakeSummaryGrid(this, CFDataShoeSeatCalc::kGrid, 150, 50);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxButton(this, CFDataShoeSeatCalc::kCalculateButton, U("計算実行")), 0, wxALL, DialogUnitsX(7));
    // No top border here: the button's wxALL border already leaves 7 dialog units between the two,
    // and wxTOP would make it 14.
    column->Add(m_grid, 0, wxLEFT | wxRIGHT | wxBOTTOM, DialogUnitsX(7));
    SetSizer(column);
    SetSummaryGrid(m_grid);
    BindButton(CFDataShoeSeatCalc::kCalculateButton, [this] { m_form.OnCalculate(); });
}

ZW_REGISTER_FORM(CFDataShoeSeatCalc::kFormId, CFDataShoeSeatCalcView);

}  // namespace pier::ui
