/*
 * Shows one load case for editing and lets the user copy a template into it. The constructor
 * builds the controls the variant calls for, asking the presenter's Has() about the optional ones.
 * ShowChoices and TransferDataFromWindow ask the same questions, so a control is touched where it
 * was created. The presenter holds the values while the dialog runs: TransferDataToWindow shows
 * them, OK reads them back, and the name goes its own way through CheckOnOk. OnRefer saves the
 * state on screen, runs the template list as a second modal dialog, and shows everything again if
 * a template was taken.
 */
#include "common/ui/dialogs/loads/view/calc_case_item_dlg.h"

#include "common/ui/dialogs/loads/view/load_controls.h"
#include "common/ui/dialogs/loads/view/load_grid.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace load_dialogs {

namespace {
using Ids = CalcCaseItemPresenter;

// The result is not checked: for an id without a control FindWindow gives null and the caller
// would dereference it. Ask Has() first for a control that not every variant creates.
wxCheckBox* Check(wxWindow* parent, int id) { return static_cast<wxCheckBox*>(parent->FindWindow(id)); }
wxRadioButton* Radio(wxWindow* parent, int id) { return static_cast<wxRadioButton*>(parent->FindWindow(id)); }

// A group box with radio buttons, the first starting the group.
wxSizer* RadioGroup(wxWindow* parent, const char* title, std::initializer_list<std::pair<int, const char*>> radios,
                    int orientation = wxHORIZONTAL) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, U(title));
    auto* line = new wxBoxSizer(orientation);
    bool first = true;
    for (const auto& [id, label] : radios) {
        // Only the first button carries wxRB_GROUP, the rest join it. Of the four inertia buttons
        // the first gets the flag and the other three 0, so they exclude one another but not the
        // buttons of the next box.
        line->Add(new wxRadioButton(box->GetStaticBox(), id, U(label), wxDefaultPosition, wxDefaultSize,
                                    first ? wxRB_GROUP : 0),
                  0, wxALL, 3);
        first = false;
    }
    box->Add(line, 0, wxALL, 2);
    return box;
}
}  // namespace

CCalcCaseItemDlg::CCalcCaseItemDlg(wxWindow* parent, const CaseItemVariant& variant)
    : PresenterFirst(variant), fields::FieldDialog(parent, U(variant.caption), m_presenter.Fields()) {
    // Null for a variant without wording of its own; the labels below then fall back to their
    // literals.
    const CaseItemIds* words = variant.ids;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(new wxStaticText(this, wxID_ANY, U("荷重ケース名(&N)")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    m_name = NewNameEdit(this, Id(Ids::kIdName), 130, variant.nameLimit);
    nameRow->Add(m_name, 1, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    nameRow->Add(new wxButton(this, Id(Ids::kIdRefer), U(words != nullptr ? words->referLabel : "参照(&F)...")), 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(nameRow, 0, wxEXPAND | wxALL, 7);

    // This one answer creates three controls, the number edit and both target check boxes.
    // ShowChoices asks Has() for each check box by itself, so the presenter has to answer alike
    // for all three ids.
    if (m_presenter.Has(Ids::kIdPerpendicular)) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(this, wxID_ANY, U("計算直角方向死荷重ケース番号(&D)")), 0,
                 wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
        row->Add(fields::NewNumberEdit(this, Id(Ids::kIdPerpendicular)), 0, wxALIGN_CENTRE_VERTICAL);
        column->Add(row, 0, wxLEFT | wxRIGHT | wxBOTTOM, 7);
        auto* targets = new wxStaticBoxSizer(wxHORIZONTAL, this, U("計算対象"));
        targets->Add(new wxCheckBox(targets->GetStaticBox(), Id(Ids::kIdColumn), U("柱の設計(&C)")), 0, wxALL, 3);
        targets->Add(new wxCheckBox(targets->GetStaticBox(), Id(Ids::kIdStability), U("安定計算(&S)")), 0, wxALL, 3);
        column->Add(targets, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    }
    // Created for every variant, as is the collision box below, which is why neither is guarded by
    // Has() when shown or read.
    column->Add(RadioGroup(this, "慣性力の方向",
                           {{Id(Ids::kIdInertiaNone), "なし(&Z)"}, {Id(Ids::kIdInertiaBoth), "←→(&B)"},
                            {Id(Ids::kIdInertiaLeft), "←(&L)"}, {Id(Ids::kIdInertiaRight), "→(&R)"}}),
                0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    if (m_presenter.Has(Ids::kIdOrdinary)) {
        column->Add(RadioGroup(this, "安定計算の区分", {{Id(Ids::kIdOrdinary), words != nullptr ? words->ordinaryLabel : "常時(&O)"},
                                                            {Id(Ids::kIdSeismic), words != nullptr ? words->seismicLabel : "地震時(&Q)"}}), 0,
                    wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    }
    const bool beam = variant.kind == CaseKind::PierBeam;
    column->Add(new wxCheckBox(this, Id(Ids::kIdCollision), U(words != nullptr ? words->collisionLabel : beam ? "衝突荷重を含む(&C)" : "衝突荷重を含む(&A)")), 0,
                wxLEFT | wxRIGHT | wxBOTTOM, 7);
    if (m_presenter.Has(Ids::kIdOverload))
        column->Add(new wxCheckBox(this, Id(Ids::kIdOverload), U(words != nullptr ? words->overloadLabel : "過載荷重を考慮する(&V)")), 0, wxLEFT | wxRIGHT | wxBOTTOM, 7);
    if (m_presenter.Has(Ids::kIdEarthPressure))
        column->Add(new wxCheckBox(this, Id(Ids::kIdEarthPressure), U("土圧を考慮する(&E)")), 0, wxLEFT | wxRIGHT | wxBOTTOM, 7);
    if (m_presenter.Has(Ids::kIdSigmaSa))
        column->Add(new wxCheckBox(this, Id(Ids::kIdSigmaSa), U("死荷重時のσsaを用いる(&A)")), 0, wxLEFT | wxRIGHT | wxBOTTOM, 7);
    auto* factor = new wxBoxSizer(wxHORIZONTAL);
    factor->Add(new wxStaticText(this, wxID_ANY, U("部材設計時の割増係数(&W)")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    factor->Add(fields::NewNumberEdit(this, Id(Ids::kIdFactor)), 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(factor, 0, wxLEFT | wxRIGHT | wxBOTTOM, 7);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);

    Bind(wxEVT_BUTTON, &CCalcCaseItemDlg::OnRefer, this, Id(Ids::kIdRefer));
}

void CCalcCaseItemDlg::ShowChoices() {
    const CalcCaseItemPresenter& p = m_presenter;
    SetNameText(*m_name, p.name);
    // The value is an index into kInertiaIds: 2 sets the button of its third entry. A value
    // outside 0 to 3 sets no button here, and the check keeps it from indexing past the table.
    if (p.inertia >= 0 && p.inertia < 4) Radio(this, Id(Ids::kInertiaIds[static_cast<std::size_t>(p.inertia)]))->SetValue(true);
    if (p.Has(Ids::kIdOrdinary)) Radio(this, p.classification != 0 ? Id(Ids::kIdSeismic) : Id(Ids::kIdOrdinary))->SetValue(true);
    Check(this, Id(Ids::kIdCollision))->SetValue(p.collision != 0);
    if (p.Has(Ids::kIdOverload)) Check(this, Id(Ids::kIdOverload))->SetValue(p.overload != 0);
    if (p.Has(Ids::kIdEarthPressure)) Check(this, Id(Ids::kIdEarthPressure))->SetValue(p.earthPressure != 0);
    if (p.Has(Ids::kIdColumn)) Check(this, Id(Ids::kIdColumn))->SetValue(p.columnTarget != 0);
    if (p.Has(Ids::kIdStability)) Check(this, Id(Ids::kIdStability))->SetValue(p.stabilityTarget != 0);
    if (p.Has(Ids::kIdSigmaSa)) Check(this, Id(Ids::kIdSigmaSa))->SetValue(p.sigmaSa != 0);
}

// The title is set here and not in the constructor, since the opener calls CopyIn between
// construction and ShowModal and the caption is asked of the presenter afterwards.
bool CCalcCaseItemDlg::TransferDataToWindow() {
    SetTitle(U(m_presenter.Caption()));
    ShowChoices();
    // Shown, but handed back as they came.
    for (const int id : {int(Id(Ids::kIdPerpendicular)), int(Id(Ids::kIdColumn)), int(Id(Ids::kIdStability)),
                         int(Id(Ids::kIdEarthPressure))}) {
        // A control the variant lacks is simply not found and skipped. TransferDataFromWindow does
        // not read the three check boxes in this list, so their values in the presenter stay
        // untouched.
        if (wxWindow* control = FindWindow(id)) control->Disable();
    }
    // The same answer decides in TransferDataFromWindow whether the box is read, so a disabled box
    // never changes the value.
    if (wxWindow* sigmaSa = FindWindow(Id(Ids::kIdSigmaSa))) sigmaSa->Enable(m_presenter.SigmaSaEnabled());
    OpenFields();
    m_name->SetFocus();
    return true;
}

// The presenter decides whether the name is acceptable. When it refuses, the answer is false and
// the focus goes back to the name for correction.
bool CCalcCaseItemDlg::CheckOnOk() {
    if (m_presenter.TakeName(m_name->GetValue().utf8_string())) return true;
    m_name->SetFocus();
    return false;
}

// Leaves the name out, because OnRefer also calls this and must not have the name judged there.
bool CCalcCaseItemDlg::TransferDataFromWindow() {
    CalcCaseItemPresenter& p = m_presenter;
    // If no button is set, inertia keeps the value it had.
    for (int i = 0; i < 4; ++i) {
        if (Radio(this, Id(Ids::kInertiaIds[static_cast<std::size_t>(i)]))->GetValue()) p.inertia = i;
    }
    // Flags come back as 0 or 1 only: a classification of 2 is shown as seismic and returns as 1.
    if (p.Has(Ids::kIdOrdinary)) p.classification = Radio(this, Id(Ids::kIdSeismic))->GetValue() ? 1 : 0;
    p.collision = Check(this, Id(Ids::kIdCollision))->GetValue() ? 1 : 0;
    if (p.Has(Ids::kIdOverload)) p.overload = Check(this, Id(Ids::kIdOverload))->GetValue() ? 1 : 0;
    if (p.SigmaSaEnabled()) p.sigmaSa = Check(this, Id(Ids::kIdSigmaSa))->GetValue() ? 1 : 0;
    return true;
}

void CCalcCaseItemDlg::OnRefer(wxCommandEvent&) {
    // The choices made so far stay what they are shown as.
    TransferDataFromWindow();
    // Stored directly, without TakeName, so a half-typed name does not stop the user from opening
    // the templates. ShowChoices below rewrites the name edit from this member, so without this
    // line it would bring back an older text.
    m_presenter.name = m_name->GetValue().utf8_string();
    CCopyCalcCaseDlg templates(this, m_presenter.Variant().templates());
    // After Cancel the controls are still as the user left them, so nothing has to be shown again.
    if (templates.ShowModal() != wxID_OK || templates.Presenter().Chosen() == nullptr) return;
    m_presenter.TakeTemplate(*templates.Presenter().Chosen());
    ShowChoices();
}

// ---- 268 ----

CCopyCalcCaseDlg::CCopyCalcCaseDlg(wxWindow* parent, const CaseTemplateSet& templates)
    : wxDialog(parent, wxID_ANY, U(CopyCalcCasePresenter::kCaption)), m_presenter(templates) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_grid = NewListGrid(this, templates.gridId, 200, 120);
    column->Add(m_grid, 1, wxEXPAND | wxALL, 7);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizer(column);
    // The handler does not skip the event, so wxDialog's own handling of OK does not run and the
    // dialog closes only through OnOk. Button, double click and Enter thus share one check.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
    m_grid->OnDoubleClick([this](int, int) { OnOk(); });
    m_grid->OnEnterKey([this](int, int) { OnOk(); });
}

bool CCopyCalcCaseDlg::TransferDataToWindow() {
    ShowLayout(*m_grid, m_presenter.BuildLayout());
    // The best size depends on the rows and columns just laid out, so the grid is measured after
    // ShowLayout and the dialog fitted after that.
    m_grid->SetMinSize(m_grid->GetBestSize());
    Fit();
    m_grid->SetFocus();
    return true;
}

void CCopyCalcCaseDlg::OnOk() {
    // If the presenter does not accept the current row, the list stays open.
    if (m_presenter.OnOk(m_grid->GetGridCursorRow())) EndModal(wxID_OK);
}

}  // namespace load_dialogs
