/*
 * Lays out the controls of the coefficient pages and keeps them in step with their presenters.
 * Handlers pass a user's choice to the presenter, and ShowState then reads one state snapshot back
 * and sets check marks, enabling and read-only flags from it, so the pages decide none of these
 * rules themselves. AfterOpen completes what the constructors leave open, such as the pressure
 * unit labels, and must refresh the presenter before ShowState reads it. Controls are mostly found
 * again by id, which lets one routine serve page variants that lack some of them.
 */
#include "common/ui/sheets/earth/view/ep_pages.h"

#include "common/model/globals.h"
#include "common/model/text/unit_label.h"
#include "common/ui/dialogs/earth/view/earth_pressure_dlgs.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/markup_static.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Negative ids mean that the caller needs no fixed id, so -1 or any other negative value becomes
// wxID_ANY.
int IdOr(int id) { return id >= 0 ? id : wxID_ANY; }

// A row of a label, a number edit and its unit (a plain text, or a markup static when unit is null).
CMarkupStatic* AddFieldRow(wxWindow* parent, wxFlexGridSizer& grid, int labelId, const char* label, int editId,
                           const char* unit, int unitId = -1) {
    // Each call adds exactly three cells, which keeps the rows aligned in the three-column grid of
    // NewFieldGrid.
    grid.Add(new wxStaticText(parent, IdOr(labelId), U(label)), 0, wxALIGN_CENTRE_VERTICAL);
    grid.Add(fields::NewNumberEdit(parent, editId), 0, wxALIGN_CENTRE_VERTICAL);
    if (unit != nullptr) {
        grid.Add(new wxStaticText(parent, IdOr(unitId), U(unit)), 0, wxALIGN_CENTRE_VERTICAL);
        return nullptr;
    }
    // Created without text; the caller keeps the returned pointer, and ShowPressureUnit fills it
    // when the page opens. Rows with a plain unit return null instead.
    auto* markup = new CMarkupStatic(parent, IdOr(unitId));
    grid.Add(markup, 0, wxALIGN_CENTRE_VERTICAL);
    return markup;
}

wxFlexGridSizer* NewFieldGrid() {
    // Three columns with gaps of 6 across and 5 down. Only the label column grows, so spare width
    // goes there and the edits and units stay lined up at the right.
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 5));
    grid->AddGrowableCol(0);
    return grid;
}

wxRadioButton* NewRadio(wxWindow* parent, int id, const char* text, bool first) {
    // wxRB_GROUP starts a new group, and the buttons created after it join that group until the
    // next flag. Exactly the first button of a set must therefore pass first as true.
    return new wxRadioButton(parent, id, U(text), wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
}

void EnableControl(wxWindow& page, int id, bool enable) {
    // A negative id stands for a control that has no fixed id, so there is nothing to look up.
    // FindWindow searches nested children too, which is how controls inside the static boxes are
    // reached.
    if (id < 0) return;
    if (wxWindow* control = page.FindWindow(id)) control->Enable(enable);
}

void SetReadOnly(wxWindow& page, int id, bool readOnly) {
    // The cast gives null both for a missing control and for one that is not a text control, and
    // either is skipped. Read-only differs from disabled: the text can still be selected and
    // copied.
    if (auto* edit = dynamic_cast<wxTextCtrl*>(page.FindWindow(id))) edit->SetEditable(!readOnly);
}

void ShowPressureUnit(CMarkupStatic* unit, wxWindow& page, int kind) {
    if (unit == nullptr) return;
    unit->TakeFontOf(page);
    // The unit system is read at each call, so the label follows the setting in force when the
    // page opens, not when it was built.
    unit->SetLabel(U(CUnitLabel(g_UnitSystem).GetPlainText(kind)));
}

}  // namespace

// ---- "一般" ----

CPPageEpCommon::CPPageEpCommon(sheets::Sheet& sheet, EpCommonPagePresenter& presenter)
    : sheets::PropertyPage(sheet, presenter.OwnIndex(), presenter), m_presenter(presenter) {
    const EpCommonPageIds& ids = presenter.Ids().common;
    // The variant picks the rows below: the column page gets the loaded-width group and the step
    // page the bottom height. ShowState has to follow the same split.
    const bool column = presenter.Variant() == EpCommonVariant::Column;
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);

    auto* friction = new wxStaticBoxSizer(wxVERTICAL, this, U("壁面摩擦角δの取扱"));
    // The position in these arrays is the friction mode itself: 0 soil, 1 concrete, 2 entered.
    // Reordering them would change what OnFriction sends and what ShowState marks.
    const int frictionIds[] = {ids.frictionSoil, ids.frictionConcrete, ids.frictionEntered};
    const char* frictionTexts[] = {"土と土(&S)", "土とｺﾝｸﾘｰﾄ(&B)", "入力する(&I)"};
    auto* frictionRow = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 3; ++i) {
        m_friction[static_cast<std::size_t>(i)] = NewRadio(friction->GetStaticBox(), frictionIds[i], frictionTexts[i], i == 0);
        // i is captured by value, so each button keeps its own mode after the loop has ended.
        m_friction[static_cast<std::size_t>(i)]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { OnFriction(i); });
        frictionRow->Add(m_friction[static_cast<std::size_t>(i)], 0, wxALL, 3);
    }
    friction->Add(frictionRow);
    left->Add(friction, 0, wxEXPAND | wxBOTTOM, 6);

    m_limitGroup = new wxStaticBoxSizer(wxHORIZONTAL, this, U("受働土圧係数計算時の制限"));
    // The sizer creates its static box without a chosen id, so the id is set afterwards.
    m_limitGroup->GetStaticBox()->SetId(ids.limitGroup);
    m_limitCheck = new wxCheckBox(m_limitGroup->GetStaticBox(), ids.limitCheck, U("制限を行う(&P)"));
    m_limitDetail = new wxButton(m_limitGroup->GetStaticBox(), ids.limitDetail, U("詳細(&D)..."));
    m_limitGroup->Add(m_limitCheck, 1, wxALIGN_CENTRE_VERTICAL | wxALL, 3);
    m_limitGroup->Add(m_limitDetail, 0, wxALL, 3);
    left->Add(m_limitGroup, 0, wxEXPAND | wxBOTTOM, 6);
    m_limitCheck->Bind(wxEVT_CHECKBOX, &CPPageEpCommon::OnLimitCheck, this);
    m_limitDetail->Bind(wxEVT_BUTTON, &CPPageEpCommon::OnLimitDetail, this);

    wxFlexGridSizer* grid = NewFieldGrid();
    AddFieldRow(this, *grid, -1, "段差背面土のせん断抵抗角 φ(&F)", ids.phi, "度");
    // The null unit asks for a markup static, because the pressure unit depends on the unit system
    // and is written in AfterOpen.
    m_cohesionUnit = AddFieldRow(this, *grid, -1, "段差背面土の粘着力 Ｃ(&C)", ids.cohesion, nullptr, ids.cohesionUnit);
    AddFieldRow(this, *grid, -1, "地表面と水平面のなす角 α(&L)", ids.alpha, "度");
    AddFieldRow(this, *grid, ids.khLabel, "段差背面土の水平震度 ｋH", ids.kh, "");
    if (!column) AddFieldRow(this, *grid, ids.bottomHeightLabel, "土圧下端高さ Ｈo(&O)", ids.bottomHeight, "m");
    AddFieldRow(this, *grid, ids.heightLabel, "土圧作用高さ Ｈ(&H)", ids.height, "m");
    // The seismic coefficient is for display only. It is locked once here and left out of the
    // read-only loop in ShowState, so no state makes it editable. The cast relies on the row added
    // just above.
    static_cast<wxTextCtrl*>(FindWindow(ids.kh))->SetEditable(false);
    left->Add(grid, 0, wxEXPAND);

    // On the step page this block is skipped and m_width keeps its null pointers; code that uses
    // them must check the variant first.
    if (column) {
        auto* width = new wxStaticBoxSizer(wxVERTICAL, this, U("土圧作用幅"));
        const int widthIds[] = {ids.widthColumn, ids.widthFooting, ids.widthEntered};
        const char* widthTexts[] = {"柱幅(&M)", "底版幅(&T)", "入力する(&N)"};
        auto* radios = new wxBoxSizer(wxHORIZONTAL);
        for (int i = 0; i < 3; ++i) {
            // As with friction, the index is the mode: 0 column width, 1 footing width, 2 entered
            // width.
            m_width[static_cast<std::size_t>(i)] = NewRadio(width->GetStaticBox(), widthIds[i], widthTexts[i], i == 0);
            m_width[static_cast<std::size_t>(i)]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { OnWidth(i); });
            radios->Add(m_width[static_cast<std::size_t>(i)], 0, wxALL, 3);
        }
        width->Add(radios);
        wxFlexGridSizer* widthGrid = NewFieldGrid();
        AddFieldRow(width->GetStaticBox(), *widthGrid, ids.widthLabel, "作用幅(&W)", ids.width, "m", ids.widthUnit);
        width->Add(widthGrid, 0, wxEXPAND | wxALL, 3);
        left->Add(width, 0, wxEXPAND | wxTOP, 6);
    }
    page->Add(left, 1, wxEXPAND | wxALL, 8);

    auto* right = new wxBoxSizer(wxVERTICAL);
    const char* picture = column ? presenter.Ids().columnPicture : presenter.Ids().stepPicture;
    right->Add(new wxStaticBitmap(this, ids.picture, fields::LoadProgramPicture(picture)), 0, wxBOTTOM, 6);
    m_reset = new wxButton(this, ids.reset, U("α,Hを初期設定"));
    m_reset->Bind(wxEVT_BUTTON, &CPPageEpCommon::OnReset, this);
    right->Add(m_reset, 0, wxALIGN_CENTRE_HORIZONTAL);
    page->Add(right, 0, wxTOP | wxRIGHT | wxBOTTOM, 8);
    // The page takes ownership of the sizer and, through it, of the nested sizers.
    SetSizer(page);
}

void CPPageEpCommon::AfterOpen() {
    m_presenter.ShowPlaceholders();
    ShowPressureUnit(m_cohesionUnit, *this, EpCommonPagePresenter::kUnitKindPressure);
    ShowState();
    // Runs last because the unit text and the visibility of the reset button may have changed the
    // space needed.
    Layout();
}

void CPPageEpCommon::ShowState() {
    const EpCommonPageIds& ids = m_presenter.Ids().common;
    // One snapshot serves the whole method, so the controls cannot show a mixture of two states.
    const EpCommonState s = m_presenter.State();
    for (std::size_t i = 0; i < m_friction.size(); ++i) {
        // With frictionMode 1 the three buttons get false, true, false. SetValue sends no event,
        // so showing the state does not come back through OnFriction.
        m_friction[i]->SetValue(static_cast<int>(i) == s.frictionMode);
        m_friction[i]->Enable(s.frictionEnabled);
    }
    m_limitGroup->GetStaticBox()->Enable(s.limitGroupEnabled);
    // While the group is disabled the check mark is left as it was.
    if (s.limitGroupEnabled) m_limitCheck->SetValue(s.limitChecked);
    m_limitCheck->Enable(s.limitCheckEnabled);
    m_limitDetail->Enable(s.limitDetailEnabled);
    // The list covers both variants. The column page has no bottom height and the step page no
    // width, and SetReadOnly passes over the missing edit.
    for (const int id : {ids.phi, ids.cohesion, ids.alpha, ids.bottomHeight, ids.height, ids.width}) {
        SetReadOnly(*this, id, s.editsReadOnly);
    }
    EnableControl(*this, ids.khLabel, s.khEnabled);
    // Enabling changes only the appearance here; the edit stays locked from the constructor.
    EnableControl(*this, ids.kh, s.khEnabled);
    m_reset->Show(s.resetShown);
    // The width buttons exist only on the column page; without this test the step page would
    // dereference null.
    if (m_presenter.Variant() == EpCommonVariant::Column) {
        for (std::size_t i = 0; i < m_width.size(); ++i) {
            m_width[i]->SetValue(static_cast<int>(i) == s.widthMode);
            m_width[i]->Enable(s.widthRadiosEnabled);
        }
        for (const int id : {ids.widthLabel, ids.width, ids.widthUnit}) EnableControl(*this, id, s.widthFieldEnabled);
    }
}

void CPPageEpCommon::OnFriction(int mode) {
    // Only the button that is now on may set the mode; an event from one that is off is ignored.
    if (!m_friction[static_cast<std::size_t>(mode)]->GetValue()) return;
    // The sheet is told only if SetFrictionMode returns true. The handler is tested as well, since
    // calling an empty std::function throws.
    if (m_presenter.SetFrictionMode(mode) && m_onFrictionChanged) m_onFrictionChanged();
}

void CPPageEpCommon::OnLimitCheck(wxCommandEvent& event) {
    m_presenter.SetPassiveLimit(event.IsChecked());
    // Reads the state again, because whether the detail button is available is the presenter's
    // decision and may follow the check mark.
    ShowState();
}

void CPPageEpCommon::OnLimitDetail(wxCommandEvent&) {
    const PassiveLimitRequest request = m_presenter.PassiveLimitInputs();
    CPassiveEpLimitDlg dialog(this, m_presenter.Ids().passiveLimit);
    // The dialog works on values copied from the request. The limits reach the presenter only
    // after OK, so a cancel changes nothing.
    dialog.Presenter().CopyIn(request.alphaInUse, request.editable, request.phi, request.alphaLimit, request.deltaLimit);
    if (dialog.ShowModal() == wxID_OK) {
        m_presenter.TakePassiveLimits(dialog.Presenter().AlphaLimit(), dialog.Presenter().DeltaLimit());
    }
}

void CPPageEpCommon::OnWidth(int mode) {
    if (m_width[static_cast<std::size_t>(mode)]->GetValue()) m_presenter.SetWidthMode(mode);
    // Runs even when the button is off, so the marks and the width field always end up as the
    // presenter has them.
    ShowState();
}

void CPPageEpCommon::OnReset(wxCommandEvent&) { m_presenter.ResetAlphaAndHeight(); }

// ---- "常時" / "地震時" ----

CPPageEpInfo::CPPageEpInfo(sheets::Sheet& sheet, EpConditionPagePresenter& presenter)
    : sheets::PropertyPage(sheet, presenter.OwnIndex(), presenter), m_presenter(presenter) {
    const EpConditionPageIds& ids = presenter.Ids();
    auto* page = new wxBoxSizer(wxVERTICAL);
    wxFlexGridSizer* grid = NewFieldGrid();
    // This label gets no id because ShowState never disables the active δ row; the labels of the
    // other two rows carry ids so that they can be greyed together with their edits.
    AddFieldRow(this, *grid, -1, "壁面摩擦角δ(主働土圧)", ids.deltaActive, "度");
    AddFieldRow(this, *grid, ids.deltaPassiveLabel, "壁面摩擦角δ(受働土圧)", ids.deltaPassive, "度");
    m_unit = AddFieldRow(this, *grid, ids.surchargeLabel, "過載荷重強度ｑ", ids.surcharge, nullptr, ids.surchargeUnit);
    page->Add(grid, 0, wxEXPAND | wxALL, 12);
    SetSizer(page);
}

void CPPageEpInfo::AfterOpen() {
    // The δ values must be refreshed before ShowState reads ShownState, or the page could open on
    // the earlier friction rule.
    m_presenter.RefreshFriction();
    ShowPressureUnit(m_unit, *this, EpConditionPagePresenter::kUnitKindPressure);
    ShowState();
    Layout();
}

void CPPageEpInfo::RefreshFriction() {
    // Called by the sheet after a rule change; unlike AfterOpen it leaves the unit label and the
    // layout alone, as neither depends on friction.
    m_presenter.RefreshFriction();
    ShowState();
}

void CPPageEpInfo::ShowState() {
    const EpConditionPageIds& ids = m_presenter.Ids();
    const EpConditionState s = m_presenter.ShownState();
    // Active δ is only ever locked, while passive δ and the surcharge can be both disabled and
    // locked; the two flags are independent.
    SetReadOnly(*this, ids.deltaActive, s.deltaActiveReadOnly);
    EnableControl(*this, ids.deltaPassiveLabel, s.passiveEnabled);
    EnableControl(*this, ids.deltaPassive, s.passiveEnabled);
    SetReadOnly(*this, ids.deltaPassive, s.deltaPassiveReadOnly);
    EnableControl(*this, ids.surchargeLabel, s.surchargeEnabled);
    EnableControl(*this, ids.surcharge, s.surchargeEnabled);
    SetReadOnly(*this, ids.surcharge, s.surchargeReadOnly);
}

// ---- "地震時" of the newest edition ----

CPPageEpH14EQ::CPPageEpH14EQ(sheets::Sheet& sheet, EpH14PagePresenter& presenter)
    : sheets::PropertyPage(sheet, presenter.OwnIndex(), presenter), m_presenter(presenter) {
    const EpH14PageIds& ids = presenter.Ids();
    auto* page = new wxBoxSizer(wxVERTICAL);

    auto* method = new wxStaticBoxSizer(wxHORIZONTAL, this, U("地震時主働土圧係数の計算方法"));
    wxWindow* box = method->GetStaticBox();
    // The buttons are held only in locals; ShowState finds them again by id, so each needs an id
    // of its own within the page.
    auto* formula = NewRadio(box, ids.methodFormula, "道示Ⅴ(6.2.5式)(&F)", true);
    auto* other = NewRadio(box, ids.methodOther, "別条件で計算(&C)", false);
    auto* detail = new wxButton(box, ids.detail, U("詳細(&D)..."));
    method->Add(formula, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 3);
    method->Add(other, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 3);
    // The spacer takes the spare width and pushes the detail button to the right edge.
    method->AddStretchSpacer();
    method->Add(detail, 0, wxALL, 3);
    page->Add(method, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    formula->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        // 0 is the formula and 1 the other condition; ShowState compares activeMethod with the
        // same numbers.
        m_presenter.SetActiveMethod(0);
        ShowState();
    });
    other->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_presenter.SetActiveMethod(1);
        ShowState();
    });
    detail->Bind(wxEVT_BUTTON, &CPPageEpH14EQ::OnDetail, this);

    auto* soil = new wxStaticBoxSizer(wxHORIZONTAL, this, U("裏込め土の土質"));
    auto* gravel = NewRadio(soil->GetStaticBox(), ids.soilGravel, "砂及び砂れき(&G)", true);
    auto* sand = NewRadio(soil->GetStaticBox(), ids.soilSand, "砂質土(&S)", false);
    soil->Add(gravel, 0, wxALL, 3);
    soil->Add(sand, 0, wxALL, 3);
    page->Add(soil, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    // The soil choice is only stored, with no ShowState, unlike the two method groups whose choice
    // leads to a fresh state.
    gravel->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_presenter.SetSoilType(0); });
    sand->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_presenter.SetSoilType(1); });

    // Kept as a member because ShowState enables or disables the box as a whole.
    m_passiveGroup = new wxStaticBoxSizer(wxHORIZONTAL, this, U("地震時受働土圧係数の計算方法"));
    m_passiveGroup->GetStaticBox()->SetId(ids.passiveGroup);
    auto* mononobe = NewRadio(m_passiveGroup->GetStaticBox(), ids.passiveMononobe, "物部・岡部法で計算(&M)", true);
    auto* active = NewRadio(m_passiveGroup->GetStaticBox(), ids.passiveActive, "主働土圧係数を用いる(&R)", false);
    m_passiveGroup->Add(mononobe, 0, wxALL, 3);
    m_passiveGroup->Add(active, 0, wxALL, 3);
    page->Add(m_passiveGroup, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    mononobe->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_presenter.SetPassiveMethod(0);
        ShowState();
    });
    active->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_presenter.SetPassiveMethod(1);
        ShowState();
    });

    // Six columns hold one row: the label, then a caption and an edit for each of the two angles,
    // then the shared unit. NewFieldGrid, with its three columns, would break this row in two.
    auto* deltas = new wxFlexGridSizer(6, wxSize(6, 5));
    deltas->AddGrowableCol(0);
    deltas->Add(new wxStaticText(this, wxID_ANY, U("壁面摩擦角δ(主働土圧)")), 0, wxALIGN_CENTRE_VERTICAL);
    deltas->Add(new wxStaticText(this, wxID_ANY, U("φpeak")), 0, wxALIGN_CENTRE_VERTICAL);
    deltas->Add(fields::NewNumberEdit(this, ids.deltaPeak), 0);
    deltas->Add(new wxStaticText(this, wxID_ANY, U("φres")), 0, wxALIGN_CENTRE_VERTICAL);
    deltas->Add(fields::NewNumberEdit(this, ids.deltaRes), 0);
    deltas->Add(new wxStaticText(this, wxID_ANY, U("度")), 0, wxALIGN_CENTRE_VERTICAL);
    page->Add(deltas, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

    wxFlexGridSizer* grid = NewFieldGrid();
    AddFieldRow(this, *grid, ids.deltaPassiveLabel, "壁面摩擦角δ(受働土圧)", ids.deltaPassive, "度");
    m_unit = AddFieldRow(this, *grid, ids.surchargeLabel, "過載荷重強度ｑ", ids.surcharge, nullptr, ids.surchargeUnit);
    page->Add(grid, 0, wxEXPAND | wxALL, 8);
    SetSizer(page);
}

void CPPageEpH14EQ::AfterOpen() {
    // Comes first because ShowState shows whatever the presenter holds at that point.
    m_presenter.RefreshAll();
    ShowPressureUnit(m_unit, *this, EpH14PagePresenter::kUnitKindPressure);
    ShowState();
    Layout();
}

void CPPageEpH14EQ::RefreshAll() {
    m_presenter.RefreshAll();
    // Needed after the presenter's refresh, since the controls do not pick up new enabling or
    // read-only flags by themselves.
    ShowState();
}

void CPPageEpH14EQ::ShowState() {
    const EpH14PageIds& ids = m_presenter.Ids();
    const EpH14State s = m_presenter.ShownState();
    const auto check = [this](int id, bool on) {
        // Setting a radio button from code raises no event, so the handlers that call ShowState
        // are not entered again from here.
        if (auto* radio = dynamic_cast<wxRadioButton*>(FindWindow(id))) radio->SetValue(on);
    };
    // With activeMethod 0 the formula button is set and the other cleared; with 1 it is the
    // reverse.
    check(ids.methodFormula, s.activeMethod == 0);
    check(ids.methodOther, s.activeMethod == 1);
    EnableControl(*this, ids.methodFormula, s.methodEnabled);
    EnableControl(*this, ids.methodOther, s.methodEnabled);
    EnableControl(*this, ids.detail, s.detailEnabled);
    check(ids.soilGravel, s.soilType == 0);
    check(ids.soilSand, s.soilType == 1);
    EnableControl(*this, ids.soilGravel, s.soilEnabled);
    EnableControl(*this, ids.soilSand, s.soilEnabled);
    // Disabling the box also greys the buttons inside it, as they are its children. Their own flag
    // below matters only while the box is enabled.
    m_passiveGroup->GetStaticBox()->Enable(s.passiveGroupEnabled);
    check(ids.passiveMononobe, s.passiveMethod == 0);
    check(ids.passiveActive, s.passiveMethod == 1);
    EnableControl(*this, ids.passiveMononobe, s.passiveMethodEnabled);
    EnableControl(*this, ids.passiveActive, s.passiveMethodEnabled);
    // Both active δ edits share one flag, so the peak and residual values are locked or opened
    // together.
    SetReadOnly(*this, ids.deltaPeak, s.deltaActiveReadOnly);
    SetReadOnly(*this, ids.deltaRes, s.deltaActiveReadOnly);
    EnableControl(*this, ids.deltaPassiveLabel, s.passiveEnabled);
    EnableControl(*this, ids.deltaPassive, s.passiveEnabled);
    SetReadOnly(*this, ids.deltaPassive, s.deltaPassiveReadOnly);
    EnableControl(*this, ids.surchargeLabel, s.surchargeEnabled);
    EnableControl(*this, ids.surcharge, s.surchargeEnabled);
    SetReadOnly(*this, ids.surcharge, s.surchargeReadOnly);
}

void CPPageEpH14EQ::OnDetail(wxCommandEvent&) {
    // The whole id set is needed because the dialog's ids lie outside this page's own.
    const EpPageIds& all = m_presenter.AllIds();
    // The presenter chooses the record and whether it may be edited, and this page supplies only
    // the window. The returned value is true only after OK, which is how the presenter learns that
    // the user accepted.
    m_presenter.RunFrictionDialog([this, &all](CEarthPressInfo& record, bool editable) {
        CPeakResidualFrictionDlg dialog(this, record, editable, all.friction, all.seismicCoef);
        return dialog.ShowModal() == wxID_OK;
    });
}
