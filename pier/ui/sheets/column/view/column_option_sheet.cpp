/*
 * Builds the column option property sheet on wxWidgets and ties its six pages to the page
 * presenters that hold the values. RunColumnOptionSheet copies the caller's values into the
 * sheet's presenter, shows the sheet modally and copies the result back only on wxID_OK. A page's
 * controls are made once, either in the sheet constructor or when its tab first comes to the
 * front, and ShowValues then fills them from the presenter. User choices travel the other way
 * through event handlers, which write into the values returned by Edit() or call a presenter
 * setter where the choice has consequences. Windows that a presenter needs opened go through a
 * ColumnOptionWindows object owned by the sheet.
 */
#include "pier/ui/sheets/column/view/column_option_sheet.h"
#include "pier/ui/sheets/column/view/option_page_controls.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/materials/material_fields.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/dialogs/column/view/column_grid_dlgs.h"
#include "pier/ui/dialogs/column/view/lap_length_dlg.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <initializer_list>

namespace pier {

using namespace option_controls;

// ---- the windows it opens ----

bool ColumnOptionDialogs::EditLapLength(const CRcMember* member, bool methodBEnabled, double& lapLength,
                                        std::int32_t& effectiveDepth) {
    // The dialog works on what CopyIn gave it, and lapLength and effectiveDepth are written only
    // after wxID_OK. On any other result the function returns false with both still holding the
    // caller's numbers, so a caller can pass live values without saving them first.
    CLapLengthDlg dialog(parent_);
    dialog.Presenter().CopyIn(member, methodBEnabled, lapLength, effectiveDepth);
    if (dialog.ShowModal() != wxID_OK) return false;
    lapLength = dialog.Presenter().LapLength();
    effectiveDepth = dialog.Presenter().Choice();
    return true;
}

// Follows the same contract as EditLapLength: factors goes in through CopyIn and is replaced as a
// whole only on wxID_OK. A false return means factors was not touched.
bool ColumnOptionDialogs::EditCorrectionFactors(SectionCorrectionPresenter::Factors& factors) {
    CSectionCorrectionDlg dialog(parent_, true);
    dialog.Presenter().CopyIn(factors);
    if (dialog.ShowModal() != wxID_OK) return false;
    factors = dialog.Presenter().Result();
    return true;
}

// ---- a page ----

void ColumnOptionPageView::MakeControlsAtOnce() {
    // For use while the sheet is still being constructed, before any values have been copied in.
    // It therefore only creates the controls and sets m_made; neither OpenFields nor any fitting
    // is done here, and the values appear later through AfterOpen.
    if (m_made) return;
    MakeControls();
    m_made = true;
}

// Makes the controls of a page whose tab comes forward after the sheet is already up, so it must
// also do what a page made at once gets later. m_made is set before OpenFields because AfterOpen
// shows values only on a page that has its controls. Fitting comes last, since it measures the
// finished controls. In a sheet of another class the cast gives null and the fitting is skipped.
void ColumnOptionPageView::MakeControlsLate() {
    if (m_made) return;
    MakeControls();
    m_made = true;
    OpenFields();
    if (auto* sheet = dynamic_cast<CPSheetColumnOption*>(&GetSheet())) sheet->FitPageMadeLate(*this);
}

// The presenter is opened even when the page has no controls yet, so its values are ready whether
// or not the tab is ever visited. ShowValues must wait for m_made: it looks controls up by id and
// uses the results without a null check, so on an empty page it would dereference null.
void ColumnOptionPageView::AfterOpen() {
    OpenPresenter();
    if (m_made) ShowValues();
}

// Creation is handed over as two callables, a test for "already made" and the work itself. Coming
// back to a tab does not build a second set of controls, because MakeControlsLate also returns at
// once when m_made is set.
void ColumnOptionPageView::OnSetActive() {
    MakeIfStillInFront([this] { return m_made; }, [this] { MakeControlsLate(); });
}

// ---- 一般 ----

CPPageColumnOptionCommon::CPPageColumnOptionCommon(sheets::Sheet& sheet, ColumnOptionCommonPage& presenter)
    : ColumnOptionPageView(sheet, 0, presenter), m_presenter(presenter) {}

// The handlers capture v by reference and store the chosen index straight into the presenter's
// values. The object returned by Edit() must therefore stay at the same address for as long as
// these controls live. Overwriting its contents is harmless, but replacing the object would leave
// the handlers writing to a dead one.
void CPPageColumnOptionCommon::MakeControls() {
    using Pg = ColumnOptionCommonPage;
    ColumnOptionValues& v = m_presenter.Edit();
    auto* grid = new wxFlexGridSizer(2, 6, 6);
    grid->Add(RadioGroup(*this, "断面計算の基準方向", wxID_ANY, Pg::kIdDirection,
                         {"比較する(&M)", "橋軸方向で計算する(&J)", "直角方向で計算する(&Y)"},
                         [&v](int i) { v.calcDirection = i; }), 0, wxEXPAND);
    grid->Add(RadioGroup(*this, "断面計算の基準位置", wxID_ANY, Pg::kIdPosition,
                         {"比較する(&P)", "柱基部で計算する(&N)", "中空部下端で計算する(&V)"},
                         [&v](int i) { v.calcPosition = i; }), 0, wxEXPAND);
    grid->Add(RadioGroup(*this, "最小鉄筋量の照査範囲", wxID_ANY, Pg::kIdMinRange,
                         {"柱部材のみ(&L)", "梁部材のみ(&B)", "柱/梁部材(&T)"}, [&v](int i) { v.memberType = i; }),
              0, wxEXPAND);
    grid->Add(RadioGroup(*this, "最小鉄筋量Acminの判定方法", wxID_ANY, Pg::kIdMinRule,
                         {"0.0015･Aかつ0.008･A'(&F)", "0.0015･Aまたは0.008･A'(&H)", "0.008･A'を満足(&E)"},
                         [&v](int i) { v.minRebarRule = i; }), 0, wxEXPAND);
    grid->Add(RadioGroup(*this, "鉄筋応力度の照査位置", wxID_ANY, Pg::kIdStressPosition,
                         {"最外縁鉄筋位置(&O)", "鉄筋図心位置(&C)"}, [&v](int i) { v.rebarCheckPosition = i; }),
              0, wxEXPAND);
    grid->Add(RadioGroup(*this, "部材の状態", wxID_ANY, Pg::kIdEnvironment, {"気中部材(&D)", "水中部材(&W)"},
                         [&v](int i) { v.environment = i; }), 0, wxEXPAND);
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(grid, 0, wxALL, 8);
    SetSizer(page);
}

// The number given to ShowRadio is the count of buttons in the group and has to match the labels
// listed in MakeControls: three for the first four groups, two for the last two. Adding a choice
// means changing both places.
void CPPageColumnOptionCommon::ShowValues() {
    using Pg = ColumnOptionCommonPage;
    const ColumnOptionValues& v = m_presenter.Values();
    ShowRadio(*this, Pg::kIdDirection, 3, v.calcDirection);
    ShowRadio(*this, Pg::kIdPosition, 3, v.calcPosition);
    ShowRadio(*this, Pg::kIdMinRange, 3, v.memberType);
    ShowRadio(*this, Pg::kIdMinRule, 3, v.minRebarRule);
    ShowRadio(*this, Pg::kIdStressPosition, 2, v.rebarCheckPosition);
    ShowRadio(*this, Pg::kIdEnvironment, 2, v.environment);
    // This group was made with wxID_ANY, so its box cannot be looked up by id and is reached as
    // the parent of its first button. The three buttons are then set one by one, which relies on
    // their ids running consecutively from kIdPosition to kIdPosition + 2.
    wxWindow* group = FindWindow(Pg::kIdPosition)->GetParent();
    group->Enable(m_presenter.PositionEnabled());
    for (int i = 0; i < 3; ++i) EnableId(*this, Pg::kIdPosition + i, m_presenter.PositionEnabled());
}

// ---- 作用力 ----

CPPageColumnOptionForce::CPPageColumnOptionForce(sheets::Sheet& sheet, ColumnOptionForcePage& presenter)
    : ColumnOptionPageView(sheet, 1, presenter), m_presenter(presenter) {}

void CPPageColumnOptionForce::MakeControls() {
    using Pg = ColumnOptionForcePage;
    ColumnOptionValues& v = m_presenter.Edit();
    auto* page = new wxBoxSizer(wxVERTICAL);
    m_picture = PagePicture(*this, Pg::kPicture, Pg::kPictureWidth, Pg::kPictureHeight);
    page->Add(m_picture, 0, wxLEFT | wxTOP, 12);
    auto* method = GroupBox(wxHORIZONTAL, this, U("ﾓｰﾒﾝﾄの計算方法"));
    wxWindow* box = method->GetStaticBox();
    // wxRB_GROUP starts a new exclusive group and the next button, created without it, joins that
    // group. The creation order therefore matters: a button inserted between these two would
    // become part of the same choice.
    auto* linear = new wxRadioButton(box, Pg::kIdLinear, U("直線分布(&S)"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* stepwise = new wxRadioButton(box, Pg::kIdStepwise, U("逐次計算(&R)"));
    method->Add(linear, 1, wxALL, 4);
    method->Add(stepwise, 1, wxALL, 4);
    page->Add(method, 0, wxEXPAND | wxALL, 8);
    page->Add(FlagCheck(this, Pg::kIdEarth, "土圧による作用力を考慮する(&E)", v.earthPressForce), 0, wxLEFT | wxRIGHT, 8);
    SetSizer(page);
    linear->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_presenter.SetMethod(0); });
    stepwise->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_presenter.SetMethod(1); });
    // The picture acts as a second way to pick the method. event.Skip() lets the normal mouse
    // handling go on as well, and a negative result from HitMethod means the click met neither
    // method, so nothing changes.
    m_picture->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        event.Skip();
        const int method = ColumnOptionForcePage::HitMethod(event.GetX(), event.GetY());
        if (method >= 0) ChooseMethod(method);
    });
}

// Selecting a radio button from code with SetValue sends no wxEVT_RADIOBUTTON, so the handlers
// bound in MakeControls do not run and the presenter has to be told here explicitly. Method 0
// selects the linear button; any other number selects the stepwise one.
void CPPageColumnOptionForce::ChooseMethod(int method) {
    m_presenter.SetMethod(method);
    auto* radio = Find<wxRadioButton>(*this, method == 0 ? ColumnOptionForcePage::kIdLinear : ColumnOptionForcePage::kIdStepwise);
    radio->SetValue(true);
    radio->SetFocus();
}

// A momentMethod other than 0 or 1 matches no button, so the radio buttons are left as they stand.
// For instance 1 selects kIdStepwise, while 2 skips the selection and only the earth pressure
// check box is updated.
void CPPageColumnOptionForce::ShowValues() {
    const ColumnOptionValues& v = m_presenter.Values();
    if (v.momentMethod == 0 || v.momentMethod == 1)
        Find<wxRadioButton>(*this, v.momentMethod == 0 ? ColumnOptionForcePage::kIdLinear : ColumnOptionForcePage::kIdStepwise)
            ->SetValue(true);
    Find<wxCheckBox>(*this, ColumnOptionForcePage::kIdEarth)->SetValue(v.earthPressForce != 0);
}

// ---- 配筋 ----

CPPageColumnOptionArrange::CPPageColumnOptionArrange(sheets::Sheet& sheet, ColumnOptionArrangePage& presenter)
    : ColumnOptionPageView(sheet, 2, presenter), m_presenter(presenter) {}

void CPPageColumnOptionArrange::MakeControls() {
    using Pg = ColumnOptionArrangePage;
    ColumnOptionValues& v = m_presenter.Edit();
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(FlagCheck(this, Pg::kIdSymmetricAxis, "橋軸方向の配筋を対称配筋とする(&J)", v.symmetricAxis), 0, wxALL, 8);
    page->Add(FlagCheck(this, Pg::kIdSymmetricPerp, "橋軸直角方向の配筋を対称配筋とする(&T)", v.symmetricPerp), 0,
              wxLEFT | wxRIGHT, 8);
    auto* rounding = GroupBox(wxHORIZONTAL, this, U("鉄筋丸め本数"));
    // The box gets an id of its own so that ShowValues can grey it together with the label, the
    // field and the unit inside it.
    rounding->GetStaticBox()->SetId(Pg::kIdRoundingGroup);
    rounding->Add(LabelledEdit(rounding->GetStaticBox(), Pg::kIdRoundingLabel, "鉄筋丸め本数(&N)", Pg::kIdRounding, "本",
                               Pg::kIdRoundingUnit),
                  0, wxALL, 4);
    page->Add(rounding, 0, wxALL, 8);
    SetSizer(page);
}

// AfterOpen calls this before ShowValues, so whatever Open() settles in the presenter is already
// in place when the check boxes and enabled states are read.
void CPPageColumnOptionArrange::OpenPresenter() { m_presenter.Open(); }

void CPPageColumnOptionArrange::ShowValues() {
    using Pg = ColumnOptionArrangePage;
    const ColumnOptionValues& v = m_presenter.Values();
    Find<wxCheckBox>(*this, Pg::kIdSymmetricAxis)->SetValue(v.symmetricAxis != 0);
    Find<wxCheckBox>(*this, Pg::kIdSymmetricPerp)->SetValue(v.symmetricPerp != 0);
    EnableId(*this, Pg::kIdSymmetricAxis, m_presenter.SymmetryEnabled());
    EnableId(*this, Pg::kIdSymmetricPerp, m_presenter.SymmetryEnabled());
    // The int() casts give the braced list a single element type, which the range-based for needs
    // in order to deduce it. The ids listed here must cover every part of the rounding group, or
    // one part would stay active while the rest is greyed.
    for (const int id : {int(Pg::kIdRoundingGroup), int(Pg::kIdRoundingLabel), int(Pg::kIdRoundingUnit), int(Pg::kIdRounding)})
        EnableId(*this, id, m_presenter.RoundingEnabled());
}

// ---- 断面変化 ----

CPPageColumnOptionChange::CPPageColumnOptionChange(sheets::Sheet& sheet, ColumnOptionChangePage& presenter)
    : ColumnOptionPageView(sheet, 3, presenter), m_presenter(presenter) {}

// Unlike the pages that write into Edit() directly, this one passes each choice to a presenter
// setter. Both the radio buttons and the picture can change the method, and both end in
// ShowMethod, so the buttons are drawn from the presenter's value and not from the click.
void CPPageColumnOptionChange::MakeControls() {
    using Pg = ColumnOptionChangePage;
    auto* page = new wxBoxSizer(wxVERTICAL);
    m_picture = PagePicture(*this, Pg::kPicture, Pg::kPictureWidth, Pg::kPictureHeight);
    page->Add(m_picture, 0, wxLEFT | wxTOP, 12);
    page->Add(new wxStaticText(this, Pg::kIdNote, U(Pg::kNoteText)), 0, wxLEFT | wxTOP, 8);
    auto* groups = new wxBoxSizer(wxHORIZONTAL);
    auto* method = GroupBox(wxVERTICAL, this, U("断面変化位置の計算方法"));
    method->GetStaticBox()->SetId(Pg::kIdMethodGroup);
    wxWindow* methodBox = method->GetStaticBox();
    auto* methodA = new wxRadioButton(methodBox, Pg::kIdMethodA, U("方法Ａ(&A)"), wxDefaultPosition, wxDefaultSize,
                                      wxRB_GROUP);
    auto* methodB = new wxRadioButton(methodBox, Pg::kIdMethodB, U("方法Ｂ(&B)"));
    method->Add(methodA, 0, wxALL, 3);
    method->Add(methodB, 0, wxALL, 3);
    // wxWidgets has already moved the selection when this handler runs. Reading the method back
    // with ShowMethod makes the buttons agree with sectionChangeMethod even if SetMethod did not
    // adopt the new choice.
    methodA->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_presenter.SetMethod(0);
        ShowMethod();
    });
    methodB->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_presenter.SetMethod(1);
        ShowMethod();
    });
    groups->Add(method, 1, wxEXPAND | wxRIGHT, 6);
    auto* rule = GroupBox(wxVERTICAL, this, U("断面変化位置の取扱"));
    rule->GetStaticBox()->SetId(Pg::kIdRuleGroup);
    wxWindow* ruleBox = rule->GetStaticBox();
    auto* needed = new wxRadioButton(ruleBox, Pg::kIdRuleNeeded, U("計算上不要となる位置(&C)"), wxDefaultPosition,
                                     wxDefaultSize, wxRB_GROUP);
    auto* back = new wxRadioButton(ruleBox, Pg::kIdRuleBack, U("定着位置から逆算した位置(&S)"));
    rule->Add(needed, 0, wxALL, 3);
    rule->Add(back, 0, wxALL, 3);
    needed->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_presenter.SetPositionRule(0); });
    back->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_presenter.SetPositionRule(1); });
    groups->Add(rule, 1, wxEXPAND);
    page->Add(groups, 0, wxEXPAND | wxALL, 8);
    auto* weld = new wxBoxSizer(wxHORIZONTAL);
    weld->Add(new wxStaticText(this, wxID_ANY, U("圧接を行なう最小鉄筋径")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    auto* bars = new wxChoice(this, Pg::kIdWeldBar);
    weld->Add(bars, 0, wxALIGN_CENTRE_VERTICAL);
    page->Add(weld, 0, wxLEFT | wxRIGHT, 8);
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(LabelledEdit(this, wxID_ANY, "σsaの低減係数 α", Pg::kIdAlpha), 0, wxALIGN_CENTRE_VERTICAL);
    bottom->AddStretchSpacer();
    bottom->Add(new wxButton(this, Pg::kIdDetail, U("詳細設定...")), 0, wxALIGN_CENTRE_VERTICAL);
    page->Add(bottom, 0, wxEXPAND | wxALL, 8);
    SetSizer(page);

    bars->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { m_presenter.SelectWeldBar(e.GetSelection()); });
    // Button events are command events and climb from the control to its parents, so the page can
    // catch them here. The id filter keeps other buttons on the page from opening the detail
    // window.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.OpenDetail(); }, Pg::kIdDetail);
    m_picture->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        event.Skip();
        const int method = ColumnOptionChangePage::HitMethod(event.GetX(), event.GetY());
        if (method < 0) return;
        // The presenter decides whether a click on the picture counts. When ClickMethod returns
        // false the handler stops before the selection and the focus move, so a refused click
        // leaves the page as it was.
        if (!m_presenter.ClickMethod(method)) return;
        ShowMethod();
        FindWindow(method == 0 ? ColumnOptionChangePage::kIdMethodA : ColumnOptionChangePage::kIdMethodB)->SetFocus();
    });
}

// Shows sectionChangeMethod without changing it. 0 selects kIdMethodA and 1 selects kIdMethodB;
// with any other value neither button is touched, so an earlier selection stays visible.
void CPPageColumnOptionChange::ShowMethod() {
    const int method = m_presenter.Values().sectionChangeMethod;
    if (method == 0 || method == 1)
        Find<wxRadioButton>(*this, method == 0 ? ColumnOptionChangePage::kIdMethodA : ColumnOptionChangePage::kIdMethodB)
            ->SetValue(true);
}

void CPPageColumnOptionChange::OpenPresenter() { m_presenter.Open(); }

// The bar list is filled here and not in MakeControls because it comes from the presenter, which
// AfterOpen has opened by then. One flag, GroupsEnabled(), governs both radio groups and the note
// together, while the bar choice, α and the detail button are not affected by it.
void CPPageColumnOptionChange::ShowValues() {
    using Pg = ColumnOptionChangePage;
    FillChoice(*this, Pg::kIdWeldBar, m_presenter.WeldBars(), m_presenter.WeldBarIndex());
    ShowMethod();
    const int rule = m_presenter.Values().changePositionRule;
    if (rule == 0 || rule == 1) Find<wxRadioButton>(*this, rule == 0 ? Pg::kIdRuleNeeded : Pg::kIdRuleBack)->SetValue(true);
    const bool groups = m_presenter.GroupsEnabled();
    for (const int id : {int(Pg::kIdMethodGroup), int(Pg::kIdMethodA), int(Pg::kIdMethodB), int(Pg::kIdNote),
                         int(Pg::kIdRuleGroup), int(Pg::kIdRuleNeeded), int(Pg::kIdRuleBack)})
        EnableId(*this, id, groups);
}

// ---- せん断照査 ----

CPPageColumnOptionShear::CPPageColumnOptionShear(sheets::Sheet& sheet, ColumnOptionShearPage& presenter)
    : ColumnOptionPageView(sheet, 4, presenter), m_presenter(presenter) {}

// The two radio groups store 0 or 1 directly through the captured reference, since neither choice
// alters the state of another control on this page. As on the first page, the values object must
// outlive the controls and keep its address.
void CPPageColumnOptionShear::MakeControls() {
    using Pg = ColumnOptionShearPage;
    ColumnOptionValues& v = m_presenter.Edit();
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(FlagCheck(this, Pg::kIdAxialCorrection, "軸圧縮力による補正を行う(&C)", v.axialCorrection), 0, wxALL, 8);
    auto* tension = GroupBox(wxVERTICAL, this, U("引張主鉄筋量の取扱"));
    tension->GetStaticBox()->SetId(Pg::kIdTensionGroup);
    wxWindow* box = tension->GetStaticBox();
    auto* fromAxis = new wxRadioButton(box, Pg::kIdFromNeutralAxis, U("中立軸位置から引張側(&X)"), wxDefaultPosition,
                                       wxDefaultSize, wxRB_GROUP);
    auto* fromCentroid = new wxRadioButton(box, Pg::kIdFromCentroid, U("図心位置から引張側(&N)"));
    tension->Add(fromAxis, 0, wxALL, 3);
    tension->Add(fromCentroid, 0, wxALL, 3);
    fromAxis->Bind(wxEVT_RADIOBUTTON, [&v](wxCommandEvent&) { v.tensionRebarRule = 0; });
    fromCentroid->Bind(wxEVT_RADIOBUTTON, [&v](wxCommandEvent&) { v.tensionRebarRule = 1; });
    page->Add(tension, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    auto* width = GroupBox(wxVERTICAL, this, U("中空部材のせん断照査幅の取扱"));
    // box is reused and now means the second group's box. It has to be reassigned before the next
    // buttons are created, because each button must be a child of the box whose sizer lays it out.
    box = width->GetStaticBox();
    auto* solid = new wxRadioButton(box, Pg::kIdSolidWidth, U("換算中実幅(&R)"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* deducted = new wxRadioButton(box, Pg::kIdHollowDeducted, U("中空断面積控除(&D)"));
    width->Add(solid, 0, wxALL, 3);
    width->Add(deducted, 0, wxALL, 3);
    solid->Bind(wxEVT_RADIOBUTTON, [&v](wxCommandEvent&) { v.hollowShearWidth = 0; });
    deducted->Bind(wxEVT_RADIOBUTTON, [&v](wxCommandEvent&) { v.hollowShearWidth = 1; });
    page->Add(width, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(page);
}

// Rules outside 0 and 1 leave their buttons unchanged, as on the force page. Only the tension
// group depends on a condition, TensionRuleEnabled(); the hollow width group is never disabled
// here.
void CPPageColumnOptionShear::ShowValues() {
    using Pg = ColumnOptionShearPage;
    const ColumnOptionValues& v = m_presenter.Values();
    Find<wxCheckBox>(*this, Pg::kIdAxialCorrection)->SetValue(v.axialCorrection != 0);
    if (v.tensionRebarRule == 0 || v.tensionRebarRule == 1)
        Find<wxRadioButton>(*this, v.tensionRebarRule == 0 ? Pg::kIdFromNeutralAxis : Pg::kIdFromCentroid)->SetValue(true);
    if (v.hollowShearWidth == 0 || v.hollowShearWidth == 1)
        Find<wxRadioButton>(*this, v.hollowShearWidth == 0 ? Pg::kIdSolidWidth : Pg::kIdHollowDeducted)->SetValue(true);
    for (const int id : {int(Pg::kIdTensionGroup), int(Pg::kIdFromNeutralAxis), int(Pg::kIdFromCentroid)})
        EnableId(*this, id, m_presenter.TensionRuleEnabled());
}

// ---- 降伏/終局時に関するｵﾌﾟｼｮﾝ ----

CPPageColumnOptionEQ::CPPageColumnOptionEQ(sheets::Sheet& sheet, ColumnOptionYieldPage& presenter)
    : ColumnOptionPageView(sheet, 5, presenter), m_presenter(presenter) {}

// Choices that decide whether other controls are usable call a presenter setter and then
// ShowStates, so the greying follows at once. Choices without such an effect, the bar area rule
// and the check boxes, work on the segment s directly. Since s is captured by reference, it must
// stay in place while the page exists.
void CPPageColumnOptionEQ::MakeControls() {
    using Pg = ColumnOptionYieldPage;
    CRcSegmentBase& s = m_presenter.Edit().segment;
    auto* grid = new wxFlexGridSizer(2, 6, 6);
    grid->Add(RadioGroup(*this, "応力ひずみ曲線", Pg::kIdCurveGroup, Pg::kIdCurveH2,
                         {"道示(平成２年)(&2)", "道示(平成８年)(&8)"},
                         [this](int i) {
                             m_presenter.SetCurve(i);
                             ShowStates();
                         }), 0, wxEXPAND);
    auto* divisions = GroupBox(wxHORIZONTAL, this, U("断面の分割数"));
    divisions->GetStaticBox()->SetId(1324);
    divisions->Add(LabelledEdit(divisions->GetStaticBox(), wxID_ANY, "分割数(&N)", Pg::kIdDivisions), 0, wxALL, 4);
    grid->Add(divisions, 0, wxEXPAND);

    auto* modular = RadioGroup(*this, "弾性係数比の取扱", 1326, Pg::kIdModularAuto,
                               {"自動設定(&U)", "震度法と同じ(&R)", "入力する(&Y)"}, [this](int i) {
                                   m_presenter.SetModularRule(i);
                                   ShowStates();
                               });
    // The ratio field belongs to the third choice of this group, so it is created as a child of
    // the same static box and added below the radio buttons. Its label has an id as well, because
    // ShowStates greys label and field together.
    modular->Add(LabelledEdit(modular->GetStaticBox(), Pg::kIdModularLabel, "Es/Ec=", Pg::kIdModularRatio), 0,
                 wxLEFT | wxBOTTOM, 12);
    grid->Add(modular, 0, wxEXPAND);

    auto* correction = RadioGroup(*this, "断面補正係数の取扱", Pg::kIdCorrectionGroup, Pg::kIdCorrectionAuto,
                                  {"自動設定(&C)", "入力する(&I)"}, [this](int i) {
                                      m_presenter.SetCorrectionRule(i);
                                      ShowStates();
                                  });
    wxWindow* box = correction->GetStaticBox();
    correction->Add(new wxButton(box, Pg::kIdCorrectionDetail, U("詳細設定...")), 0, wxLEFT | wxBOTTOM, 12);
    correction->Add(FlagCheck(box, Pg::kIdSolidHollow, "中実/中空断面を区別する(&E)", s.m_nSolidHollowDistinct), 0, wxALL, 3);
    grid->Add(correction, 0, wxEXPAND);

    auto* sigmaBt = RadioGroup(*this, "σbtの取扱", 1328, Pg::kIdSigmaBtAuto, {"自動設定(&U)", "入力する(&P)"},
                               [this](int i) {
                                   m_presenter.SetSigmaBtRule(i);
                                   ShowStates();
                               });
    box = sigmaBt->GetStaticBox();
    auto* sigmaRow = new wxBoxSizer(wxHORIZONTAL);
    sigmaRow->Add(new wxStaticText(box, Pg::kIdSigmaBtLabel, "σbt="), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    sigmaRow->Add(fields::NewNumberEdit(box, Pg::kIdSigmaBt), 0, wxALIGN_CENTRE_VERTICAL);
    // The unit is drawn by a markup control, which takes the page's font so that it matches the
    // plain text beside it. Its text is chosen from g_UnitSystem once, at the moment the controls
    // are made.
    auto* unit = new CMarkupStatic(box, Pg::kIdSigmaBtUnit);
    unit->TakeFontOf(*this);
    unit->SetLabel(U(materials::StressUnitMarkup(g_UnitSystem)));
    sigmaRow->Add(unit, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 4);
    sigmaBt->Add(sigmaRow, 0, wxLEFT | wxBOTTOM, 12);
    grid->Add(sigmaBt, 0, wxEXPAND);

    auto* area = RadioGroup(*this, "鉄筋断面積の取扱", 1329, Pg::kIdThinPlate, {"薄板として計算(&B)", "１本単位で計算(&1)"},
                            [&s](int i) { s.m_nBarModel = i; });
    grid->Add(area, 0, wxEXPAND);
    auto* checks = new wxBoxSizer(wxVERTICAL);
    checks->Add(FlagCheck(this, Pg::kIdBarAreaInConcrete, "ｺﾝｸﾘｰﾄ中の鉄筋断面積を考慮する(&S)", s.m_nBarAreaInConcrete), 0,
                wxALL, 3);
    checks->Add(FlagCheck(this, Pg::kIdConcreteTension, "ｺﾝｸﾘｰﾄの引張部を考慮する(&T)", s.m_nTensionZone), 0, wxALL, 3);
    grid->Add(checks, 0, wxEXPAND);
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(grid, 0, wxALL, 8);
    SetSizer(page);
    // The detail button sits inside the correction group's box, two levels below the page, yet its
    // event still reaches this handler by climbing through the parents.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.OpenCorrectionFactors(); }, Pg::kIdCorrectionDetail);
}

void CPPageColumnOptionEQ::OpenPresenter() { m_presenter.Open(); }

// The curve group's enabled state is set here and not in ShowStates, so it is worked out when the
// page is shown with its values and not after each click. The closing call to ShowStates handles
// everything that can change while the page is in use.
void CPPageColumnOptionEQ::ShowValues() {
    using Pg = ColumnOptionYieldPage;
    const CRcSegmentBase& s = m_presenter.Values().segment;
    ShowRadio(*this, Pg::kIdCurveH2, 2, s.m_nStressStrainLaw);
    ShowRadio(*this, Pg::kIdModularAuto, 3, s.m_nModularRatioMode);
    ShowRadio(*this, Pg::kIdCorrectionAuto, 2, s.m_nSectionFactorInput);
    ShowRadio(*this, Pg::kIdSigmaBtAuto, 2, s.m_nTensileStrengthInput);
    ShowRadio(*this, Pg::kIdThinPlate, 2, s.m_nBarModel);
    Find<wxCheckBox>(*this, Pg::kIdSolidHollow)->SetValue(s.m_nSolidHollowDistinct != 0);
    Find<wxCheckBox>(*this, Pg::kIdBarAreaInConcrete)->SetValue(s.m_nBarAreaInConcrete != 0);
    Find<wxCheckBox>(*this, Pg::kIdConcreteTension)->SetValue(s.m_nTensionZone != 0);
    for (const int id : {int(Pg::kIdCurveGroup), int(Pg::kIdCurveH2), int(Pg::kIdCurveH8)})
        EnableId(*this, id, m_presenter.CurveEnabled());
    ShowStates();
}

// Called at the end of ShowValues and after every choice made through a presenter setter on this
// page. It reads only the presenter, so it can be repeated freely and always gives the same
// picture for the same values. Only the three rule groups are put back here; the curve and bar
// area buttons are left alone.
void CPPageColumnOptionEQ::ShowStates() {
    using Pg = ColumnOptionYieldPage;
    // A radio button that did not take (a refused value pending) goes back to the value in force.
    const CRcSegmentBase& s = m_presenter.Values().segment;
    ShowRadio(*this, Pg::kIdModularAuto, 3, s.m_nModularRatioMode);
    ShowRadio(*this, Pg::kIdCorrectionAuto, 2, s.m_nSectionFactorInput);
    ShowRadio(*this, Pg::kIdSigmaBtAuto, 2, s.m_nTensileStrengthInput);
    EnableId(*this, Pg::kIdModularLabel, m_presenter.ModularRatioEnabled());
    EnableId(*this, Pg::kIdModularRatio, m_presenter.ModularRatioEnabled());
    EnableId(*this, Pg::kIdSigmaBtLabel, m_presenter.SigmaBtEnabled());
    EnableId(*this, Pg::kIdSigmaBt, m_presenter.SigmaBtEnabled());
    // The correction group as a whole, its detail button and the solid/hollow check box each have
    // their own condition, so the last two can be greyed while the radio buttons stay usable. When
    // a control is added to the group, decide which of the three conditions it follows.
    const bool group = m_presenter.CorrectionGroupEnabled();
    for (const int id : {int(Pg::kIdCorrectionGroup), int(Pg::kIdCorrectionAuto), int(Pg::kIdCorrectionInput)})
        EnableId(*this, id, group);
    EnableId(*this, Pg::kIdCorrectionDetail, m_presenter.CorrectionDetailEnabled());
    EnableId(*this, Pg::kIdSolidHollow, m_presenter.SolidHollowEnabled());
}

// ---- the sheet ----

CPSheetColumnOption::CPSheetColumnOption(wxWindow* parent)
    : sheets::PropertySheet(parent, U(ColumnOptionPresenter::kCaption)),
      m_windows(std::make_unique<ColumnOptionDialogs>(this)) {
    // The presenter receives a plain pointer while the sheet keeps ownership through m_windows.
    // The dialogs are built with the sheet as parent, so they open in front of it.
    m_presenter.SetWindows(m_windows.get());
    const auto& tabs = ColumnOptionPresenter::kTabs;
    // The order here must agree with kTabs, with the index 0 to 5 that each page passes to its
    // base class, and with kLargestPage. Moving a page without the others would put it under the
    // wrong caption or build the wrong page early.
    m_pages = {new CPPageColumnOptionCommon(*this, m_presenter.Common()),
               new CPPageColumnOptionForce(*this, m_presenter.Force()),
               new CPPageColumnOptionArrange(*this, m_presenter.Arrange()),
               new CPPageColumnOptionChange(*this, m_presenter.Change()),
               new CPPageColumnOptionShear(*this, m_presenter.Shear()),
               new CPPageColumnOptionEQ(*this, m_presenter.Yield())};
    // The page in front, and the largest page, which gives the sheet its size; the others are made
    // as their tabs first come to the front.
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (i == 0 || static_cast<int>(i) == kLargestPage) m_pages[i]->MakeControlsAtOnce();
        AddPage(m_pages[i], U(tabs[i]));
    }
    sheets::SetupPropertySheet(*this, ColumnOptionPresenter::kWidth, true, true, false);
}

// Called once a late page has its controls. The best size may have been cached while the page was
// empty, so it is invalidated before being measured. If both dimensions fit, Layout() alone places
// the controls, as the page keeps its size and no size event would do it. With room 400 x 300 and
// a need of 380 x 320 the height fails the test, so the whole sheet is laid out again.
void CPSheetColumnOption::FitPageMadeLate(ColumnOptionPageView& page) {
    page.InvalidateBestSize();
    const wxSize needed = page.GetBestSize();
    const wxSize room = page.GetSize();
    if (needed.x <= room.x && needed.y <= room.y) {
        page.Layout();
        return;
    }
    LayOutAgain();
}

// Assigning m_windows destroys the previous object, to which the presenter still points. The new
// pointer must therefore be handed over straight away, before anything can ask the presenter to
// open a window.
void CPSheetColumnOption::SetWindows(std::unique_ptr<ColumnOptionWindows> windows) {
    m_windows = std::move(windows);
    m_presenter.SetWindows(m_windows.get());
}

// CopyIn runs after the constructor, when the first and the largest page already have controls but
// no values, and before ShowModal, so the sheet opens on the caller's data. The result is taken
// while the sheet is still alive. On any code other than wxID_OK values stays unchanged, and the
// code is returned as it came.
int RunColumnOptionSheet(wxWindow* parent, ColumnOptionValues& values) {
    CPSheetColumnOption sheet(parent);
    sheet.Presenter().CopyIn(values);
    const int result = sheet.ShowModal();
    if (result == wxID_OK) values = sheet.Presenter().Result();
    return result;
}

}  // namespace pier
