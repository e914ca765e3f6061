/*
 * Builds three dialogs in code and connects their controls to presenters that hold the values and
 * the rules. In the two editing dialogs the constructor creates the controls under the ids passed
 * in, TransferDataToWindow fills them, and AfterOpen sets what may be edited or pressed. The
 * friction dialog works in the caller's record and, once its calculation reports Done, opens the
 * result dialog on that same record. The result dialog fills its texts in the constructor and does
 * not refresh them afterwards.
 */
#include "common/ui/dialogs/earth/view/earth_pressure_dlgs.h"

#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr const char* kDegrees = "度";

// label, edit and unit as one row of a three-column sizer.
wxTextCtrl* AddRow(wxWindow* parent, wxFlexGridSizer& rows, const char* label, int editId, const char* unit,
                   int labelId = wxID_ANY) {
    // One line each: GTK would wrap a label that ends in full-width letters.
    rows.Add(new wxStaticText(parent, labelId, U(label), wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END), 0,
             wxALIGN_CENTRE_VERTICAL);
    // The edit is returned so that a caller can set its text or state; the parent window owns all
    // three controls.
    wxTextCtrl* edit = fields::NewNumberEdit(parent, editId);
    rows.Add(edit, 0, wxALIGN_CENTRE_VERTICAL);
    rows.Add(new wxStaticText(parent, wxID_ANY, U(unit)), 0, wxALIGN_CENTRE_VERTICAL);
    return edit;
}

// id must name a text control already created below dialog: the static_cast does not check the
// type, and the callers use the result directly.
wxTextCtrl* Edit(wxWindow& dialog, int id) { return static_cast<wxTextCtrl*>(dialog.FindWindow(id)); }

}  // namespace

// ---- 受働土圧係数計算時の制限 ----

CPassiveEpLimitDlg::CPassiveEpLimitDlg(wxWindow* parent, const PassiveEpLimitIds& ids)
    : PresenterFirst(ids), fields::FieldDialog(parent, U(PassiveEpLimitPresenter::kCaption), m_presenter.Fields()) {
    // PresenterFirst stands before FieldDialog in the base list, so m_presenter is already built
    // when its Fields() is handed to FieldDialog.
    auto* rows = new wxFlexGridSizer(3, wxSize(8, 6));
    AddRow(this, *rows, "壁面摩擦角δの上限値(&D)", ids.delta, kDegrees);
    AddRow(this, *rows, "地表面と水平面のなす角αの上限値(&A)", ids.alpha, kDegrees, ids.alphaLabel);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ids.defaults, U("規定値に設定(&I)")), 0, wxALL, 5);
    // The spacer takes the spare width and so keeps the defaults button at the left and OK and
    // Cancel at the right.
    buttons->AddStretchSpacer();
    buttons->Add(fields::NewOkCancelRow(this));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(rows, 0, wxALL, 12);
    column->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizer(column);
    // Button clicks travel up to the dialog as command events; the id keeps those of OK and Cancel
    // out of this handler.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.SetDefaults(); }, ids.defaults);
}

// wxWidgets calls this while the dialog initialises, not in the constructor, so limits copied in
// between the two are the ones shown.
bool CPassiveEpLimitDlg::TransferDataToWindow() {
    OpenFields();
    Fit();
    return true;
}

// Two restrictions apply independently: a run without editing makes both edits read-only, while an
// α that is not in use has its label and edit disabled even when editing is allowed.
void CPassiveEpLimitDlg::AfterOpen() {
    m_presenter.ApplyModes();
    const PassiveEpLimitIds& ids = m_presenter.Ids();
    const bool editable = m_presenter.IsEditable();
    for (const int id : {ids.delta, ids.alpha}) Edit(*this, id)->SetEditable(editable);
    for (const int id : {ids.alphaLabel, ids.alpha}) FindWindow(id)->Enable(m_presenter.AlphaInUse());
    // Nothing can be confirmed here, so Cancel takes the close label and is left as the way out.
    if (!editable) {
        FindWindow(wxID_CANCEL)->SetLabel(U(PassiveEpLimitPresenter::kCloseLabel));
        FindWindow(wxID_OK)->Disable();
        FindWindow(ids.defaults)->Disable();
    }
}

// ---- φpeak/φresの設定 ----

CPeakResidualFrictionDlg::CPeakResidualFrictionDlg(wxWindow* parent, CEarthPressInfo& record, bool editable,
                                                   const PeakResidualFrictionIds& ids, const SeismicEpCoefIds& resultIds)
    : PresenterFirst(record, editable, ids), fields::FieldDialog(parent, U(PeakResidualFrictionPresenter::kCaption), m_presenter.Fields()),
      m_resultIds(resultIds) {
    // m_resultIds is a copy, kept until OnCalculate needs it, so the caller's resultIds need not
    // outlive this constructor.
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* handling = new wxStaticBoxSizer(wxVERTICAL, this, U("土圧係数計算結果の取扱"));
    // The radios become children of the static box rather than of the dialog. FindWindow still
    // reaches them by id, because it searches nested children too.
    wxWindow* box = handling->GetStaticBox();
    handling->Add(new wxRadioButton(box, ids.computeA0A1, U("a0,a1を計算する(&A)"), wxDefaultPosition, wxDefaultSize,
                                    wxRB_GROUP),
                  0, wxALL, 3);
    handling->Add(new wxRadioButton(box, ids.useResult, U("計算結果をそのまま用いる(&D)")), 0, wxALL, 3);
    column->Add(handling, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);

    auto* rows = new wxFlexGridSizer(3, wxSize(8, 6));
    AddRow(this, *rows, "φpeak(&P)", ids.phiPeak, kDegrees);
    AddRow(this, *rows, "φres(&R)", ids.phiRes, kDegrees);
    AddRow(this, *rows, "地表面と水平面とのなす角α", ids.alpha, kDegrees);
    AddRow(this, *rows, "壁背面と鉛直面とのなす角θ", ids.theta, kDegrees);
    AddRow(this, *rows, "設計水平震度ｋH", ids.kh, "");
    column->Add(rows, 0, wxALL, 10);
    column->Add(new wxStaticText(this, wxID_ANY, U("※ここでのα,θ,kHの変更は保存されません。")), 0, wxLEFT | wxRIGHT, 10);

    auto* trial = new wxBoxSizer(wxHORIZONTAL);
    trial->Add(new wxCheckBox(this, ids.trial, U("ﾃｽﾄ")), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    trial->AddStretchSpacer();
    trial->Add(new wxButton(this, ids.calculate, U("KAEの計算(&C)...")), 0, wxALL, 5);
    column->Add(trial, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ids.defaults, U("規定値に設定(&I)")), 0, wxALL, 5);
    buttons->AddStretchSpacer();
    buttons->Add(fields::NewOkCancelRow(this));
    column->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizer(column);

    // Bound without an id, so both radios arrive here and OnHandling tells them apart.
    Bind(wxEVT_RADIOBUTTON, &CPeakResidualFrictionDlg::OnHandling, this);
    Bind(wxEVT_CHECKBOX, &CPeakResidualFrictionDlg::OnTrial, this, ids.trial);
    Bind(wxEVT_BUTTON, &CPeakResidualFrictionDlg::OnDefaults, this, ids.defaults);
    Bind(wxEVT_BUTTON, &CPeakResidualFrictionDlg::OnCalculate, this, ids.calculate);
}

bool CPeakResidualFrictionDlg::TransferDataToWindow() {
    // The angles are saved before the fields open, while neither the user nor the test checkbox
    // can have changed them.
    m_presenter.SaveAngles();
    const PeakResidualFrictionIds& ids = m_presenter.Ids();
    const std::int32_t handling = m_presenter.Record().m_nLevel2ResultHandling;
    // A stored 0 checks the first radio and a stored 1 the second; OnHandling passes the same two
    // numbers to the presenter.
    static_cast<wxRadioButton*>(FindWindow(ids.computeA0A1))->SetValue(handling == 0);
    static_cast<wxRadioButton*>(FindWindow(ids.useResult))->SetValue(handling == 1);
    OpenFields();
    Fit();
    return true;
}

void CPeakResidualFrictionDlg::AfterOpen() {
    const PeakResidualFrictionIds& ids = m_presenter.Ids();
    const bool editable = m_presenter.IsEditable();
    // The calculate button goes off with the rest, so a run without editing cannot reach the
    // result dialog.
    for (const int id : {ids.defaults, ids.calculate, ids.computeA0A1, ids.useResult}) FindWindow(id)->Enable(editable);
    for (const int id : {ids.phiPeak, ids.phiRes}) Edit(*this, id)->SetEditable(editable);
    // OK and the test checkbox are hidden here, not just disabled as in the limits dialog, and
    // Layout closes the gaps they leave.
    if (!editable) {
        FindWindow(wxID_OK)->Hide();
        FindWindow(wxID_CANCEL)->SetLabel(U(PeakResidualFrictionPresenter::kCloseLabel));
        FindWindow(ids.trial)->Hide();
        Layout();
    }
    UpdateAngleEdits();
}

// Shared by opening, the test checkbox and the defaults button. The modes are applied first, then
// the three edits follow AnglesEditable, which is asked separately from IsEditable.
void CPeakResidualFrictionDlg::UpdateAngleEdits() {
    m_presenter.ApplyModes();
    const PeakResidualFrictionIds& ids = m_presenter.Ids();
    for (const int id : {ids.alpha, ids.theta, ids.kh}) Edit(*this, id)->SetEditable(m_presenter.AnglesEditable());
}

void CPeakResidualFrictionDlg::OnHandling(wxCommandEvent& event) {
    const PeakResidualFrictionIds& ids = m_presenter.Ids();
    if (event.GetId() == ids.computeA0A1) m_presenter.SetHandling(0);
    else if (event.GetId() == ids.useResult) m_presenter.SetHandling(1);
}

void CPeakResidualFrictionDlg::OnTrial(wxCommandEvent& event) {
    // The presenter has to learn the new check before UpdateAngleEdits asks it for the state of
    // the edits.
    m_presenter.SetTrial(event.IsChecked());
    UpdateAngleEdits();
}

void CPeakResidualFrictionDlg::OnDefaults(wxCommandEvent&) {
    m_presenter.SetDefaults();
    UpdateAngleEdits();
}

void CPeakResidualFrictionDlg::OnCalculate(wxCommandEvent&) {
    // Any outcome but Done ends the click without a result dialog. The dialog is created after the
    // calculation because its constructor reads the record at once.
    if (m_presenter.Calculate() != PeakResidualFrictionPresenter::Calculation::Done) return;
    CSeismicEpCoefDlg result(this, m_presenter.Record(), m_resultIds);
    result.ShowModal();
}

// ---- 地震時土圧係数の計算結果 ----

CSeismicEpCoefDlg::CSeismicEpCoefDlg(wxWindow* parent, const CEarthPressInfo& record, const SeismicEpCoefIds& ids)
    : wxDialog(parent, wxID_ANY, U(SeismicEpCoefPresenter::kCaption)) {
    // A local presenter is enough: its texts are copied into the rows and from there into the
    // controls, so the dialog keeps no reference to the record.
    const SeismicEpCoefPresenter presenter(record);
    auto* rows = new wxFlexGridSizer(3, wxSize(8, 6));
    struct Row {
        const char* label;
        int labelId;
        int editId;
        std::string text;
        const char* unit;
    };
    // Only the labels of a0 and a1 get ids of their own, since those are the ones looked up again
    // below.
    const Row table[] = {{"一次主働破壊面 θs1", wxID_ANY, ids.thetaS1, presenter.ThetaS1Text(), kDegrees},
                         {"二次主働破壊面 θs2", wxID_ANY, ids.thetaS2, presenter.ThetaS2Text(), kDegrees},
                         {"a0", ids.a0Label, ids.a0, presenter.A0Text(), ""},
                         {"a1", ids.a1Label, ids.a1, presenter.A1Text(), ""},
                         {"地震時主働土圧係数 KEA", wxID_ANY, ids.kea, presenter.KeaText(), ""}};
    for (const Row& row : table) {
        wxTextCtrl* edit = AddRow(this, *rows, row.label, row.editId, row.unit, row.labelId);
        // ChangeValue sets the text without sending the text event that SetValue would send.
        edit->ChangeValue(U(row.text));
        edit->SetEditable(false);
    }
    // This greys the a0 and a1 rows alone; both angles and KEA stay as they are.
    if (!presenter.CoefficientsApply()) {
        for (const int id : {ids.a0Label, ids.a1Label, ids.a0, ids.a1}) FindWindow(id)->Disable();
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(rows, 0, wxALL, 12);
    auto* ok = new wxButton(this, wxID_OK, U(fields::kOkLabel));
    ok->SetDefault();
    column->Add(ok, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    SetSizerAndFit(column);
}
