/*
 * Shows the level-2 options as a modal sheet of five pages over one presenter. The page
 * constructors build the controls and bind choices, check boxes and radio buttons to presenter
 * setters, which run at once on a click; AfterOpen goes the other way and puts the presenter's
 * values into those controls. Where one setting governs others, the enabled states are asked of
 * the presenter again after the change. The page code here neither fills nor reads the number
 * fields. RunColumnLv2OptionSheet copies the caller's values in first and copies the result out
 * only on OK.
 */
#include "pier/ui/sheets/column/view/column_lv2_option_sheet.h"
#include "pier/ui/sheets/column/view/option_page_controls.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

using namespace option_controls;

namespace {

// Leaves the list without a selection; AfterOpen sets it from the presenter.
wxChoice* NewList(wxWindow* parent, int id, const std::vector<std::string>& items) {
    auto* list = new wxChoice(parent, id);
    for (const std::string& item : items) list->Append(U(item));
    return list;
}

}  // namespace

// ---- 一般 ----

CPPageColumnLV2OptionCommon::CPPageColumnLV2OptionCommon(sheets::Sheet& sheet, Lv2OptionCommonPage& presenter)
    : sheets::PropertyPage(sheet, 0, presenter), m_presenter(presenter) {
    using P = Lv2OptionCommonPage;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* handling = new wxFlexGridSizer(2, 4, 6);
    handling->Add(new wxStaticText(this, wxID_ANY, U("等価水平震度(橋軸方向)")), 0, wxALIGN_CENTRE_VERTICAL);
    handling->Add(NewList(this, P::kIdAxisHandling, presenter.HandlingItems()));
    handling->Add(new wxStaticText(this, wxID_ANY, U("等価水平震度(橋軸直角方向)")), 0, wxALIGN_CENTRE_VERTICAL);
    handling->Add(NewList(this, P::kIdPerpHandling, presenter.HandlingItems()));
    column->Add(handling, 0, wxALL, 6);

    auto* importance = new wxStaticBoxSizer(wxHORIZONTAL, this, U("重要度の区分"));
    // The box gets an id so that ShowStates can find it and switch the frame together with its
    // list.
    importance->GetStaticBox()->SetId(P::kIdImportanceGroup);
    importance->Add(new wxChoice(importance->GetStaticBox(), P::kIdImportance), 0, wxALL, 4);
    column->Add(importance, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);

    auto* ductility = new wxStaticBoxSizer(wxVERTICAL, this, U("許容塑性率"));
    ductility->GetStaticBox()->SetId(P::kIdDuctilityGroup);
    wxWindow* box = ductility->GetStaticBox();
    ductility->Add(new wxCheckBox(box, P::kIdLimitDuctility, U("許容塑性率を制限する(&L)")), 0, wxALL, 4);
    // The label has an id of its own because ShowStates switches it apart from the edit; the
    // divisions label below uses wxID_ANY, as its state is never touched.
    ductility->Add(LabelledEdit(box, P::kIdMuLimitLabel, "μaの上限(&U)", P::kIdMuLimit), 0, wxLEFT | wxBOTTOM, 16);
    column->Add(ductility, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);

    column->Add(LabelledEdit(this, wxID_ANY, "橋脚の高さ方向分割数", P::kIdDivisions), 0, wxALL, 6);
    column->Add(new wxCheckBox(this, P::kIdResidual, U("残留変位の照査を行う(&D)")), 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
    column->Add(new wxCheckBox(this, P::kIdYieldCorrection, U("降伏断面二次ﾓｰﾒﾝﾄを補正する(&I)")), 0,
                wxLEFT | wxRIGHT | wxBOTTOM, 6);
    auto* khcfg = new wxStaticBoxSizer(wxHORIZONTAL, this, U("設計水平震度khcF/khcG"));
    khcfg->Add(Radio(khcfg->GetStaticBox(), P::kIdKhcFGAuto, "自動設定(&U)", true), 0, wxALL, 4);
    khcfg->Add(Radio(khcfg->GetStaticBox(), P::kIdKhcFGInput, "入力する(&P)"), 0, wxALL, 4);
    column->Add(khcfg, 0, wxEXPAND | wxALL, 6);
    SetSizer(column);

    // The list index is used unchanged as the khcHandling value, here and in AfterOpen, so the
    // item order must match the values. The first argument is 0 for the bridge axis and 1 across
    // it.
    Find<wxChoice>(*this, P::kIdAxisHandling)->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
        m_presenter.SelectHandling(0, e.GetSelection());
        ShowStates();
    });
    Find<wxChoice>(*this, P::kIdPerpHandling)->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
        m_presenter.SelectHandling(1, e.GetSelection());
        ShowStates();
    });
    Find<wxChoice>(*this, P::kIdImportance)->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
        m_presenter.SelectImportance(e.GetSelection());
        ShowStates();
    });
    Find<wxCheckBox>(*this, P::kIdLimitDuctility)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) {
        m_presenter.SetLimitDuctility(e.IsChecked());
        ShowStates();
    });
    // This and the next check box only pass the value on. If one of them came to govern another
    // control, its handler would need ShowStates() as the ones above have.
    Find<wxCheckBox>(*this, P::kIdResidual)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { m_presenter.SetResidualCheck(e.IsChecked()); });
    Find<wxCheckBox>(*this, P::kIdYieldCorrection)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { m_presenter.SetYieldCorrection(e.IsChecked()); });
    // Radio events are command events and travel from the button up through the static box to the
    // page, so binding on the page with the button's id is enough.
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_presenter.SetKhcFGHandling(0); }, P::kIdKhcFGAuto);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_presenter.SetKhcFGHandling(1); }, P::kIdKhcFGInput);
}

void CPPageColumnLV2OptionCommon::AfterOpen() {
    using P = Lv2OptionCommonPage;
    // Opened before anything is read, so the values and the item list below are those of the
    // opened page.
    m_presenter.Open();
    const ColumnLv2OptionValues& v = m_presenter.Values();
    auto* importance = Find<wxChoice>(*this, P::kIdImportance);
    // Cleared first, so a repeated call does not append the items twice.
    importance->Clear();
    for (const std::string& item : m_presenter.ImportanceItems()) importance->Append(U(item));
    // An empty list has no item to select, and an index into it would be out of range.
    if (!importance->IsEmpty()) importance->SetSelection(v.importance);
    Find<wxChoice>(*this, P::kIdAxisHandling)->SetSelection(v.khcHandling[0]);
    Find<wxChoice>(*this, P::kIdPerpHandling)->SetSelection(v.khcHandling[1]);
    Find<wxCheckBox>(*this, P::kIdLimitDuctility)->SetValue(v.limitDuctility != 0);
    Find<wxCheckBox>(*this, P::kIdResidual)->SetValue(v.residualCheck != 0);
    Find<wxCheckBox>(*this, P::kIdYieldCorrection)->SetValue(v.yieldInertiaCorrection != 0);
    // Any value other than 0 picks the input button. Setting it by code raises no event, so the
    // handlers bound in the constructor don't write back to the presenter.
    Find<wxRadioButton>(*this, v.khcFGHandling != 0 ? P::kIdKhcFGInput : P::kIdKhcFGAuto)->SetValue(true);
    ShowStates();
}

// Takes the enabled states from the presenter and sets no value, so it can follow any setter. It
// covers the controls that depend on other settings; the rest stay as created.
void CPPageColumnLV2OptionCommon::ShowStates() {
    using P = Lv2OptionCommonPage;
    EnableId(*this, P::kIdImportance, m_presenter.ImportanceEnabled());
    EnableId(*this, P::kIdImportanceGroup, m_presenter.ImportanceEnabled());
    for (const int id : {int(P::kIdLimitDuctility), int(P::kIdDuctilityGroup), int(P::kIdMuLimitLabel)})
        EnableId(*this, id, m_presenter.DuctilityLimitEnabled());
    EnableId(*this, P::kIdMuLimit, m_presenter.MuLimitEnabled());
    EnableId(*this, P::kIdResidual, m_presenter.ResidualEnabled());
}

// ---- 梁部の剛性 ----

CPPageColumnLV2OptionBeam::CPPageColumnLV2OptionBeam(sheets::Sheet& sheet, Lv2OptionBeamPage& presenter)
    : sheets::PropertyPage(sheet, 1, presenter), m_presenter(presenter) {
    using P = Lv2OptionBeamPage;
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Index d is the direction, both in this table and in SetStiffness and beamStiffness: 0 the
    // bridge axis, 1 across it.
    const struct {
        const char* title;
        int same, rigid;
        const char* sameText;
        const char* rigidText;
    } groups[] = {{"橋軸方向", P::kIdAxisSame, P::kIdAxisRigid, "柱と同じ剛性とする(&S)", "剛体として取扱う(&R)"},
                  {"橋軸直角方向", P::kIdPerpSame, P::kIdPerpRigid, "柱と同じ剛性とする(&M)", "剛体として取扱う(&I)"}};
    for (int d = 0; d < 2; ++d) {
        auto* group = new wxStaticBoxSizer(wxVERTICAL, this, U(groups[d].title));
        group->Add(Radio(group->GetStaticBox(), groups[d].same, groups[d].sameText, true), 0, wxALL, 4);
        group->Add(Radio(group->GetStaticBox(), groups[d].rigid, groups[d].rigidText), 0, wxALL, 4);
        column->Add(group, 0, wxEXPAND | wxALL, 6);
        // d is captured by value because the handlers run long after the loop has ended. The
        // second argument is the stiffness value: 0 same as the column, 1 rigid.
        Bind(wxEVT_RADIOBUTTON, [this, d](wxCommandEvent&) { m_presenter.SetStiffness(d, 0); }, groups[d].same);
        Bind(wxEVT_RADIOBUTTON, [this, d](wxCommandEvent&) { m_presenter.SetStiffness(d, 1); }, groups[d].rigid);
    }
    SetSizer(column);
}

void CPPageColumnLV2OptionBeam::AfterOpen() {
    using P = Lv2OptionBeamPage;
    const ColumnLv2OptionValues& v = m_presenter.Values();
    // Each direction is set by itself: beamStiffness of {0, 1} marks the same-as-column button for
    // the bridge axis and the rigid button across it.
    Find<wxRadioButton>(*this, v.beamStiffness[0] != 0 ? P::kIdAxisRigid : P::kIdAxisSame)->SetValue(true);
    Find<wxRadioButton>(*this, v.beamStiffness[1] != 0 ? P::kIdPerpRigid : P::kIdPerpSame)->SetValue(true);
}

// ---- 安全係数 ----

CPPageColumnLV2OptionAnzenritu::CPPageColumnLV2OptionAnzenritu(sheets::Sheet& sheet, Lv2OptionSafetyPage& presenter)
    : sheets::PropertyPage(sheet, 2, presenter), m_presenter(presenter) {
    using P = Lv2OptionSafetyPage;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* mode = new wxBoxSizer(wxHORIZONTAL);
    mode->Add(Radio(this, P::kIdAuto, "自動設定(&C)", true), 0, wxALL, 4);
    mode->Add(Radio(this, P::kIdInput, "入力する(&I)"), 0, wxALL, 4);
    column->Add(mode, 0, wxALL, 4);
    const struct {
        int group, typeI, typeII;
        const char* title;
    } groups[] = {{P::kIdAxisGroup, P::kIdAxisTypeI, P::kIdAxisTypeII, "橋軸方向"},
                  {P::kIdPerpGroup, P::kIdPerpTypeI, P::kIdPerpTypeII, "橋軸直角方向"}};
    for (const auto& g : groups) {
        auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, U(g.title));
        group->GetStaticBox()->SetId(g.group);
        // A label's id is its field's id plus 1000, which ShowStates relies on to find the labels.
        // Both places must use the same offset, and the shifted ids must stay clear of the other
        // controls on the page.
        group->Add(LabelledEdit(group->GetStaticBox(), g.typeI + 1000, "ﾀｲﾌﾟⅠ", g.typeI), 0, wxALL, 4);
        group->Add(LabelledEdit(group->GetStaticBox(), g.typeII + 1000, "ﾀｲﾌﾟⅡ", g.typeII), 0, wxALL, 4);
        column->Add(group, 0, wxEXPAND | wxALL, 6);
    }
    SetSizer(column);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_presenter.SetMode(0);
        ShowStates();
    }, P::kIdAuto);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_presenter.SetMode(1);
        ShowStates();
    }, P::kIdInput);
}

void CPPageColumnLV2OptionAnzenritu::AfterOpen() {
    using P = Lv2OptionSafetyPage;
    m_presenter.Open();
    Find<wxRadioButton>(*this, m_presenter.InputMode() ? P::kIdInput : P::kIdAuto)->SetValue(true);
    ShowStates();
}

void CPPageColumnLV2OptionAnzenritu::ShowStates() {
    using P = Lv2OptionSafetyPage;
    for (const int id : {int(P::kIdAxisGroup), int(P::kIdPerpGroup), int(P::kIdAxisTypeI), int(P::kIdPerpTypeI)})
        EnableId(*this, id, m_presenter.TypeIEnabled());
    // The casts give the braced list a single element type, which the loop needs to deduce it: an
    // id plus 1000 is already a plain int.
    for (const int id : {int(P::kIdAxisTypeII), int(P::kIdPerpTypeII), P::kIdAxisTypeI + 1000, P::kIdAxisTypeII + 1000,
                         P::kIdPerpTypeI + 1000, P::kIdPerpTypeII + 1000})
        EnableId(*this, id, m_presenter.TypeIIEnabled());
}

// ---- 免震設計 ----

CPPageColumnLV2OptionMensin::CPPageColumnLV2OptionMensin(sheets::Sheet& sheet, Lv2OptionIsolationPage& presenter)
    : sheets::PropertyPage(sheet, 3, presenter), m_presenter(presenter) {
    using P = Lv2OptionIsolationPage;
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxCheckBox(this, P::kIdIsolation, U("免震設計を行う(&M)")), 0, wxALL, 6);
    column->Add(LabelledEdit(this, P::kIdAxisLabel, "橋軸方向の減衰定数(&J)", P::kIdAxisDamping), 0, wxALL, 6);
    column->Add(LabelledEdit(this, P::kIdPerpLabel, "橋軸直角方向の減衰定数(&T)", P::kIdPerpDamping), 0, wxALL, 6);
    SetSizer(column);
    Find<wxCheckBox>(*this, P::kIdIsolation)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) {
        // The setter comes before ShowStates, which would otherwise switch the damping fields by
        // the old setting.
        m_presenter.SetIsolation(e.IsChecked());
        ShowStates();
    });
}

void CPPageColumnLV2OptionMensin::AfterOpen() {
    m_presenter.Open();
    // The box takes its tick from the same answer that enables the damping fields, so the two
    // agree when the page opens.
    Find<wxCheckBox>(*this, Lv2OptionIsolationPage::kIdIsolation)->SetValue(m_presenter.DampingEnabled());
    ShowStates();
}

void CPPageColumnLV2OptionMensin::ShowStates() {
    using P = Lv2OptionIsolationPage;
    // Labels are switched with their fields, so that a field that is off doesn't keep a live
    // label.
    for (const int id : {P::kIdAxisDamping, P::kIdPerpDamping, P::kIdAxisLabel, P::kIdPerpLabel})
        EnableId(*this, id, m_presenter.DampingEnabled());
}

// ---- 作用力 ----

CPPageColumnLV2OptionForce::CPPageColumnLV2OptionForce(sheets::Sheet& sheet, Lv2OptionForcePage& presenter)
    : sheets::PropertyPage(sheet, 4, presenter), m_presenter(presenter) {
    using P = Lv2OptionForcePage;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* eccentric = new wxStaticBoxSizer(wxVERTICAL, this, U("偏心ﾓｰﾒﾝﾄ"));
    wxWindow* box = eccentric->GetStaticBox();
    eccentric->Add(Radio(box, P::kIdEccentricNone, "考慮しない(&N)", true), 0, wxALL, 3);
    eccentric->Add(Radio(box, P::kIdEccentricSafe, "安全側の場合のみ考慮(&S)"), 0, wxALL, 3);
    eccentric->Add(Radio(box, P::kIdEccentricAlways, "常に考慮する(&U)"), 0, wxALL, 3);
    column->Add(eccentric, 0, wxEXPAND | wxALL, 6);
    column->Add(new wxCheckBox(this, P::kIdEarthPressure, U("土圧を考慮する(&E)")), 0, wxLEFT | wxRIGHT | wxTOP, 6);
    // Indented by 22 against 6 for the box above, as it depends on the earth pressure setting.
    column->Add(new wxCheckBox(this, P::kIdEquivalentWeight, U("等価重量の計算に考慮する(&I)")), 0, wxLEFT, 22);
    column->Add(new wxCheckBox(this, P::kIdWaterLevel, U("水位を考慮する(&W)")), 0, wxALL, 6);
    column->Add(new wxCheckBox(this, P::kIdArbitraryDeadLoad, U("任意死荷重を考慮する(&Y)")), 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(column);
    // The numbers 0, 1 and 2 are also positions in the id array of AfterOpen; a new choice must be
    // added in both.
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_presenter.SetEccentric(0); }, P::kIdEccentricNone);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_presenter.SetEccentric(1); }, P::kIdEccentricSafe);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_presenter.SetEccentric(2); }, P::kIdEccentricAlways);
    Find<wxCheckBox>(*this, P::kIdEarthPressure)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) {
        m_presenter.SetEarthPressure(e.IsChecked());
        // This is the one state on the page that follows another setting, so it is switched here
        // and in AfterOpen without a ShowStates().
        EnableId(*this, Lv2OptionForcePage::kIdEquivalentWeight, m_presenter.EquivalentWeightEnabled());
    });
    Find<wxCheckBox>(*this, P::kIdEquivalentWeight)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { m_presenter.SetEquivalentWeight(e.IsChecked()); });
    Find<wxCheckBox>(*this, P::kIdWaterLevel)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { m_presenter.SetWaterLevel(e.IsChecked()); });
    Find<wxCheckBox>(*this, P::kIdArbitraryDeadLoad)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { m_presenter.SetArbitraryDeadLoad(e.IsChecked()); });
}

void CPPageColumnLV2OptionForce::AfterOpen() {
    using P = Lv2OptionForcePage;
    const ColumnLv2OptionValues& v = m_presenter.Values();
    const int eccentric[] = {P::kIdEccentricNone, P::kIdEccentricSafe, P::kIdEccentricAlways};
    // A value outside 0 to 2 would index past the array, so it falls back to the first button: 2
    // marks the always button, 3 or -1 the none button.
    Find<wxRadioButton>(*this, eccentric[v.eccentricMoment >= 0 && v.eccentricMoment <= 2 ? v.eccentricMoment : 0])->SetValue(true);
    Find<wxCheckBox>(*this, P::kIdEarthPressure)->SetValue(v.earthPressure != 0);
    Find<wxCheckBox>(*this, P::kIdEquivalentWeight)->SetValue(v.equivalentWeight != 0);
    Find<wxCheckBox>(*this, P::kIdWaterLevel)->SetValue(v.waterLevel != 0);
    Find<wxCheckBox>(*this, P::kIdArbitraryDeadLoad)->SetValue(v.arbitraryDeadLoad != 0);
    EnableId(*this, P::kIdEquivalentWeight, m_presenter.EquivalentWeightEnabled());
}

// ---- the sheet ----

CPSheetColumnLV2Option::CPSheetColumnLV2Option(wxWindow* parent)
    : sheets::PropertySheet(parent, U(ColumnLv2OptionPresenter::kCaption)) {
    const auto& tabs = ColumnLv2OptionPresenter::kTabs;
    // Each page passes its own fixed index, 0 to 4, to PropertyPage; the order of these calls and
    // of kTabs has to match it.
    AddPage(new CPPageColumnLV2OptionCommon(*this, m_presenter.Common()), U(tabs[0]));
    AddPage(new CPPageColumnLV2OptionBeam(*this, m_presenter.Beam()), U(tabs[1]));
    AddPage(new CPPageColumnLV2OptionAnzenritu(*this, m_presenter.Safety()), U(tabs[2]));
    AddPage(new CPPageColumnLV2OptionMensin(*this, m_presenter.Isolation()), U(tabs[3]));
    AddPage(new CPPageColumnLV2OptionForce(*this, m_presenter.Force()), U(tabs[4]));
    sheets::SetupPropertySheet(*this, ColumnLv2OptionPresenter::kWidth, true, true, false);
}

int RunColumnLv2OptionSheet(wxWindow* parent, ColumnLv2OptionValues& values) {
    CPSheetColumnLV2Option sheet(parent);
    // The values must be in the presenter before the sheet is shown, as the pages fill their
    // controls from it in AfterOpen.
    sheet.Presenter().CopyIn(values);
    const int result = sheet.ShowModal();
    // Any other result leaves the caller's values as they were, whatever the handlers have already
    // set in the presenter.
    if (result == wxID_OK) values = sheet.Presenter().Result();
    return result;
}

}  // namespace pier
