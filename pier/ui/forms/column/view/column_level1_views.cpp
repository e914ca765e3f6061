/*
 * Builds the wx controls of the column's level-1 forms and connects their buttons to the form
 * objects. The views hold no option values: each control gets an id from its form class, and the
 * form's display addresses the controls by these ids. A constructor first lays out the controls
 * and then binds the buttons to methods of m_form. The shear view goes further and builds its two
 * direction pages at the first display, in a place its constructor reserved. Each view is
 * registered under its form's id.
 */
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "common/model/text/name_tables.h"
#include "common/ui/markup_static.h"
#include "pier/ui/forms/column/view/column_views.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

// Stands outside the unnamed namespace, so other source files can use it too. The grid is a child
// of the view, which destroys it, so the caller must not delete the returned pointer. A null note
// leaves out the line below the grid.
platform::FlexGrid* LayOutGridForm(wxWindow& view, int buttonId, const char* caption, int widthDu, int heightDu,
                                   const char* note) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    platform::FlexGrid* grid = MakeSummaryGrid(&view, 1525, widthDu, heightDu);
    sizer->Add(grid, 0);
    if (note != nullptr) sizer->Add(MakeLabel(&view, note), 0, wxTOP, 6);
    LayOutUnderButton(view, sizer, buttonId, nullptr, caption);
    return grid;
}

namespace {

// Word fields get the wide setting because they hold names, number fields the narrow one.
constexpr int kLevel1WordWidth = 110, kLevel1NumberWidth = 40;
// The words of the group beside the general options are narrower, so that both columns fit the form
// pane of a maximised window on a laptop's screen; a longer word widens its field to itself.
constexpr int kYieldWordWidth = 90;

// The column's level-1 option rows outside the group of the yield and ultimate options.
wxSizer* GeneralOptions(wxWindow& parent) {
    using F = CFDataColumnOption;
    // The order of the calls is the order of the rows. A row is given a label id when Display
    // disables its label together with the field; rows without one, such as the calculation
    // direction, apply in every case and keep a live label.
    FieldRows rows(&parent, kLevel1NumberWidth);
    rows.AddWord("断面計算の基準方向", F::kCalcDirection, kLevel1WordWidth);
    rows.AddWord("断面計算の基準位置", F::kCalcPosition, kLevel1WordWidth, F::kCalcPositionLabel);
    rows.AddWord("最小鉄筋量の照査範囲", F::kMemberType, kLevel1WordWidth);
    rows.AddWord("最小鉄筋量Acminの判定方法", F::kMinRebarRule, kLevel1WordWidth);
    rows.AddWord("鉄筋応力度の照査位置", F::kRebarCheckPosition, kLevel1WordWidth);
    rows.AddWord("部材の状態", F::kEnvironment, kLevel1WordWidth);
    rows.AddWord("ﾓｰﾒﾝﾄの計算方法", F::kMomentMethod, kLevel1WordWidth);
    rows.AddWord("土圧による作用力", F::kEarthPressForce, kLevel1WordWidth);
    rows.AddWord("橋軸方向の配筋", F::kSymmetricAxis, kLevel1WordWidth, F::kSymmetricAxisLabel);
    rows.AddWord("橋軸直角方向の配筋", F::kSymmetricPerp, kLevel1WordWidth, F::kSymmetricPerpLabel);
    // This row needs ids for the label and the unit, because Display disables both when the column
    // is not circular.
    rows.Add("鉄筋丸め本数", F::kRounding, "本", F::kRoundingLabel, F::kRoundingUnit);
    rows.AddWord("断面変化位置の計算方法", F::kChangeMethod, kLevel1WordWidth, F::kChangeMethodLabel);
    rows.Add("重ね継手長 La", F::kLapLength, "φ");
    rows.AddWord("方法Ｂの有効高の取扱", F::kMethodBDepth, kLevel1WordWidth, F::kMethodBDepthLabel);
    rows.AddWord("断面変化位置の取扱", F::kChangePosition, kLevel1WordWidth, F::kChangePositionLabel);
    rows.AddWord("圧接を行なう最小鉄筋径", F::kWeldMinBar, kLevel1WordWidth);
    rows.Add("σsaの低減係数 α", F::kAllowReduction);
    rows.AddWord("中空部材のせん断照査幅の取扱", F::kHollowShearWidth, kLevel1WordWidth);
    rows.AddWord("引張主鉄筋量の取扱", F::kTensionRule, kLevel1WordWidth, F::kTensionRuleLabel);
    rows.AddWord("軸圧縮力による補正", F::kAxialCorrection, kLevel1WordWidth);
    // The builder object ends here, but its sizer lives on: the constructor adds it to the column
    // layout, which then owns it.
    return rows.Sizer();
}

// The group "降伏/終局時に関するｵﾌﾟｼｮﾝ" with its groups "断面補正係数" and "σbt".
wxSizer* YieldOptions(wxWindow& parent) {
    using F = CFDataColumnOption;
    wxStaticBoxSizer* group = MakeGroupBox(&parent, F::kYieldGroup, "降伏/終局時に関するｵﾌﾟｼｮﾝ");
    // Controls inside a group are created as children of its static box, not of the outer window;
    // the nested groups below follow the same rule with their own boxes.
    wxWindow* box = group->GetStaticBox();
    FieldRows top(box, kLevel1NumberWidth);
    top.AddWord("応力ひずみ曲線", F::kCurve, kYieldWordWidth, F::kCurveLabel);
    top.Add("断面の分割数", F::kDivisions, "", F::kDivisionsLabel);
    top.AddWord("弾性係数比の取扱", F::kModularMode, kYieldWordWidth, F::kModularModeLabel);
    top.Add("Es/Ec", F::kModularRatio, "", F::kModularRatioLabel);
    group->Add(top.Sizer(), 0, wxALL, 4);

    // This box has an id of its own because Display disables the whole group while the
    // stress-strain law is 0.
    wxStaticBoxSizer* correction = MakeGroupBox(box, F::kCorrectionGroup, "断面補正係数");
    FieldRows factors(correction->GetStaticBox(), kLevel1NumberWidth);
    factors.AddWord("断面補正係数の取扱", F::kCorrection, kYieldWordWidth, F::kCorrectionLabel);
    wxWindow* cbox = correction->GetStaticBox();
    // Label, field and button are added by hand because the row ends in a button, where AddWord
    // offers none.
    factors.Sizer()->Add(MakeLabel(cbox, "中実/中空断面の区別", F::kSolidHollowLabel), 0, wxALIGN_CENTER_VERTICAL);
    factors.Sizer()->Add(MakeField(cbox, F::kSolidHollow, kYieldWordWidth, false), 0, wxALIGN_CENTER_VERTICAL);
    factors.Sizer()->Add(new wxButton(cbox, F::kDetailButton, U("詳細...")), 0, wxALIGN_CENTER_VERTICAL);
    correction->Add(factors.Sizer(), 0, wxALL, 4);
    group->Add(correction, 0, wxALL | wxEXPAND, 4);

    // A separate set of rows, so that it can stand between the two nested boxes; the sequence of
    // Add calls on the group gives the layout.
    FieldRows middle(box, kLevel1NumberWidth);
    middle.AddWord("ｺﾝｸﾘｰﾄ中の鉄筋断面積", F::kBarArea, kYieldWordWidth, F::kBarAreaLabel);
    middle.AddWord("ｺﾝｸﾘｰﾄの引張部", F::kTensionZone, kYieldWordWidth, F::kTensionZoneLabel);
    group->Add(middle.Sizer(), 0, wxALL, 4);

    wxStaticBoxSizer* sigmaBt = MakeGroupBox(box, F::kSigmaBtGroup, "σbt");
    wxWindow* sbox = sigmaBt->GetStaticBox();
    FieldRows bt(sbox, kLevel1NumberWidth);
    bt.AddWord("σbtの取扱", F::kSigmaBtMode, kYieldWordWidth, F::kSigmaBtModeLabel);
    bt.Sizer()->Add(MakeLabel(sbox, "σbt", F::kSigmaBtLabel), 0, wxALIGN_CENTER_VERTICAL);
    bt.Sizer()->Add(MakeField(sbox, F::kSigmaBt, kLevel1NumberWidth), 0, wxALIGN_CENTER_VERTICAL);
    // Created without a text here: Display fills it with the stress unit of the current unit
    // system, so the caption follows a change of units.
    bt.Sizer()->Add(MakeUnitCaption(*sbox, F::kUnitCaption), 0, wxALIGN_CENTER_VERTICAL);
    sigmaBt->Add(bt.Sizer(), 0, wxALL, 4);
    group->Add(sigmaBt, 0, wxALL | wxEXPAND, 4);

    FieldRows bottom(box, kLevel1NumberWidth);
    bottom.AddWord("鉄筋断面積の取扱", F::kBarModel, kYieldWordWidth, F::kBarModelLabel);
    group->Add(bottom.Sizer(), 0, wxALL, 4);
    return group;
}

}  // namespace

// ---- オプション ----

CFDataColumnOptionView::CFDataColumnOptionView(wxWindow* parent, FormContext& context)
    : CColumnFormView(parent, context) {
    // The controls belong to the scrolled content, not to the view, so the same window has to be
    // passed to both builders and to LayOutUnderButton.
    wxWindow& content = *MakeScrolledContent(*this);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(GeneralOptions(content), 0, wxRIGHT, 12);
    columns->Add(YieldOptions(content), 0);
    LayOutUnderButton(content, columns, CFDataColumnOption::kSettingsButton);
    BindButton(CFDataColumnOption::kSettingsButton, [this] { m_form.OnSettings(); });
    // The detail button was created deep inside YieldOptions; it is reached here by its id, so no
    // pointer has to be passed out.
    BindButton(CFDataColumnOption::kDetailButton, [this] { m_form.OnDetail(); });
    // About eighty controls, every value read from the model at each display.
    KeepBetweenClicks();
}

// Joins the form's id to this view class; the id has to be the one the form passes to its base
// class.
ZW_REGISTER_FORM(CFDataColumnOption::kFormId, CFDataColumnOptionView);

// ---- 上部構造の慣性力作用位置 ----

CFDataColumnSuperloadPositionView::CFDataColumnSuperloadPositionView(wxWindow* parent, FormContext& context)
    : CColumnFormView(parent, context) {
    LayOutGrid(CFDataColumnSuperloadPosition::kSettingsButton, "設定(&S)", 170, 30);
    BindButton(CFDataColumnSuperloadPosition::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataColumnSuperloadPosition::kFormId, CFDataColumnSuperloadPositionView);

// ---- 柱の計算範囲 ----

CFDataColumnCalcRangeView::CFDataColumnCalcRangeView(wxWindow* parent, FormContext& context)
    : CColumnFormView(parent, context) {
    FieldRows rows(this, 40);
    // The row has no label id, so the form has no way to address the label and it stays as built.
    rows.AddWord("柱の計算範囲", CFDataColumnCalcRange::kRange, 130);
    LayOutUnderButton(*this, rows.Sizer(), CFDataColumnCalcRange::kSettingsButton);
    BindButton(CFDataColumnCalcRange::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataColumnCalcRange::kFormId, CFDataColumnCalcRangeView);

// ---- 曲げモーメントに対する照査 ----

CFDataColumnMomentCalcView::CFDataColumnMomentCalcView(wxWindow* parent, FormContext& context)
    : CColumnFormView(parent, context) {
    LayOutGrid(CFDataColumnMomentCalc::kCalcButton, "計算実行", 170, 110, CFDataColumnMomentCalc::kNote);
    BindButton(CFDataColumnMomentCalc::kCalcButton, [this] { m_form.OnCalc(); });
    // Its form displays the document again on these same controls at every update of it.
    KeepBetweenClicks();
}

ZW_REGISTER_FORM(CFDataColumnMomentCalc::kFormId, CFDataColumnMomentCalcView);

// ---- せん断力に対する照査 ----

CFDataColumnShearCalcView::CFDataColumnShearCalcView(wxWindow* parent, FormContext& context)
    : CColumnFormView(parent, context) {
    // Reserves 230 by 150 for the pages under a placeholder id; OnFirstDisplay puts the real sheet
    // there.
    LayOutSheetUnderButton(*this, CFDataColumnShearCalc::kSheetPlaceholder, 230, 150, CFDataColumnShearCalc::kCalcButton,
                           "計算実行");
    BindButton(CFDataColumnShearCalc::kCalcButton, [this] { m_form.OnCalc(); });
    // Its form displays the document again on these same controls at every update of it.
    KeepBetweenClicks();
}

// Builds the pages once the form has something to show, in a fixed sequence: begin, add the pages,
// then place them.
void CFDataColumnShearCalcView::OnFirstDisplay() {
    using F = CFDataColumnShearCalc;
    m_pages.Begin(*this);
    m_pages.AddPagesAlike(
        {GetDirectionName(0, 1), GetDirectionName(1, 1)}, F::kPageGrid, 220, 110,
        [this](int direction, wxPanel& page, platform::FlexGrid&) {
            auto* buttons = new wxBoxSizer(wxHORIZONTAL);
            // Both pages use the same button ids, so an id alone would not tell which direction
            // was clicked. The handler is therefore bound to this very button and captures its
            // page's direction by value.
            auto* ties = new wxButton(&page, F::kTieButton, U("せん断鉄筋の配筋..."));
            buttons->Add(ties, 0, wxRIGHT, 6);
            buttons->Add(new wxButton(&page, F::kCapacityButton, U("せん断耐力図...")), 0, wxRIGHT, 6);
            buttons->Add(new wxButton(&page, F::kResultButton, U("計算結果...")), 0);
            // The page already has a sizer at this point, so the button row joins the existing
            // layout.
            page.GetSizer()->Add(buttons, 0, wxALL, 4);
            ties->Bind(wxEVT_BUTTON, [this, direction](wxCommandEvent&) {
                m_form.OnShowTies(direction);
                // Puts the form's display onto the controls again after the ties dialog has been
                // dealt with.
                ApplyDisplay();
            });
        },
        [this] { ApplyDisplay(); });
    // Uses the same placeholder id as the constructor; with a different one the pages would not
    // find their reserved place.
    m_pages.PlaceIn(*this, F::kSheetPlaceholder);
}

void CFDataColumnShearCalcView::OnDisplayApplied() {
    // Page i gets the form's display number i. The written return type matters: a deduced one
    // would drop the reference and return a copy of the display.
    m_pages.ApplyEach([this](int i) -> const FormDisplay& { return m_form.Page(i); });
}

ZW_REGISTER_FORM(CFDataColumnShearCalc::kFormId, CFDataColumnShearCalcView);

}  // namespace pier::ui
