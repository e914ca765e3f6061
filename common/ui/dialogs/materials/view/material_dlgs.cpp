/*
 * Lays out three modal dialogs, for concrete allowables, rebar allowables and section constants,
 * each a thin view over a presenter that holds the working values. The constructors create the
 * controls under the ids handed in. TransferDataToWindow, which wxWidgets calls as a dialog is
 * shown, writes the unit captions and opens the fields on the presenter's values. After that,
 * button and list events are passed straight to the presenter, so no value is kept in the view.
 */
#include "common/ui/dialogs/materials/view/material_dlgs.h"

#include "common/ui/dialogs/materials/view/material_controls.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

constexpr const char* kAutoSetLabel = "自動設定(&A)";

wxFlexGridSizer* NewRows() {
    auto* rows = new wxFlexGridSizer(2, wxSize(10, 4));
    // The label column takes the spare width, which keeps the edits of a group lined up at its
    // right edge.
    rows->AddGrowableCol(0);
    return rows;
}

// A titled group of label and edit rows; returns the parent for its controls.
wxWindow* AddGroup(wxWindow* dialog, wxSizer& into, const char* title, wxFlexGridSizer*& rows) {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, dialog, U(title));
    // Overwrites the caller's pointer. The rows of an earlier group already belong to their sizer,
    // so one variable can serve group after group.
    rows = NewRows();
    group->Add(rows, 0, wxEXPAND | wxALL, 4);
    into.Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    // wxWidgets expects the controls inside a static box sizer to be children of its box, so rows
    // are created with this parent rather than the dialog.
    return group->GetStaticBox();
}

// "自動設定(&A)" on the left, OK and Cancel on the right.
wxSizer* NewButtonRow(wxWindow* dialog, int autoSetId) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxButton(dialog, autoSetId, U(kAutoSetLabel)), 0, wxALL, 5);
    row->AddStretchSpacer();
    row->Add(fields::NewOkCancelRow(dialog));
    return row;
}

}  // namespace

// ---- ｺﾝｸﾘｰﾄの許容応力度 ----

CConcreteAllowDlg::CConcreteAllowDlg(wxWindow* parent, const ConcreteAllowIds& ids)
    : PresenterFirst(ids), fields::FieldDialog(parent, U(ConcreteAllowPresenter::kCaption), m_presenter.Fields()) {
    // PresenterFirst comes first among the bases, so m_presenter is already built when FieldDialog
    // receives its Fields(). With the bases swapped, the dialog would be handed the fields of an
    // object not yet constructed.
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new CMarkupStatic(this, ids.unitCaption), 0, wxLEFT | wxTOP, 8);

    auto* strength = NewRows();
    materials::AddFieldRow(this, *strength, "ｺﾝｸﾘｰﾄの設計基準強度σck", ids.designStrength);
    column->Add(strength, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);

    // The edits go by kind index: 0 and 1 are compression, 2 to 5 shear, 6 and 7 bond. A changed
    // index would put another allowable beside the label.
    wxFlexGridSizer* rows = nullptr;
    wxWindow* box = AddGroup(this, *column, "圧縮応力度", rows);
    materials::AddFieldRow(box, *rows, "曲げ圧縮応力度", ids.kinds[0]);
    materials::AddFieldRow(box, *rows, "軸圧縮応力度", ids.kinds[1]);
    box = AddGroup(this, *column, "せん断応力度", rows);
    materials::AddFieldRow(box, *rows, "ｺﾝｸﾘｰﾄのみで負担(τa1)", ids.kinds[2]);
    // This label has an id of its own because AfterOpen looks it up to enable or grey it together
    // with its edit.
    materials::AddFieldRow(box, *rows, "地震の影響考慮時(τc)", ids.kinds[3], ids.tauCLabel);
    materials::AddFieldRow(box, *rows, "斜引張鉄筋と協同して負担(τa2)", ids.kinds[4]);
    materials::AddFieldRow(box, *rows, "押抜きせん断応力度(τa3)", ids.kinds[5]);
    box = AddGroup(this, *column, "付着応力度", rows);
    materials::AddFieldRow(box, *rows, "丸鋼", ids.kinds[6]);
    materials::AddFieldRow(box, *rows, "異形棒鋼", ids.kinds[7]);

    column->Add(NewButtonRow(this, ids.autoSet), 0, wxEXPAND | wxALL, 5);
    SetSizer(column);
    // Button events travel up to the dialog, so the id limits this handler to the one button.
    Bind(wxEVT_BUTTON, &CConcreteAllowDlg::OnAutoSet, this, ids.autoSet);
}

// The caption gets its text before Fit, so the dialog is sized with the text it really shows.
bool CConcreteAllowDlg::TransferDataToWindow() {
    materials::ShowStressUnit(*this, m_presenter.Ids().unitCaption, m_presenter.UnitSystem(), true);
    OpenFields();
    Fit();
    return true;
}

// UpdateTauC runs first, so that TauCEnabled answers for the refreshed state. Both ids must belong
// to controls made by the constructor, as the windows found are used directly.
void CConcreteAllowDlg::AfterOpen() {
    m_presenter.UpdateTauC();
    const bool tauC = m_presenter.TauCEnabled();
    FindWindow(m_presenter.Ids().tauCLabel)->Enable(tauC);
    FindWindow(m_presenter.IdOfKind(ConcreteAllowPresenter::kTauCKind))->Enable(tauC);
}

void CConcreteAllowDlg::OnAutoSet(wxCommandEvent&) { m_presenter.AutoSet(); }

// ---- 鉄筋の許容応力度 ----

CSteelBarAllowDlg::CSteelBarAllowDlg(wxWindow* parent, const SteelBarAllowIds& ids)
    : PresenterFirst(ids), fields::FieldDialog(parent, U(SteelBarAllowPresenter::kCaption), m_presenter.Fields()) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new CMarkupStatic(this, ids.unitCaption), 0, wxLEFT | wxTOP, 8);

    auto* grade = new wxBoxSizer(wxHORIZONTAL);
    grade->Add(new wxStaticText(this, wxID_ANY, U("鉄筋の種類")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 10);
    m_grades = new wxChoice(this, ids.grade);
    grade->Add(m_grades, 1, wxALIGN_CENTRE_VERTICAL);
    column->Add(grade, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);

    auto* tension = new wxStaticBoxSizer(wxVERTICAL, this, U("引張応力度"));
    wxWindow* tensionBox = tension->GetStaticBox();
    // The inner box is a child of the outer one, matching the nesting of the sizers: kinds 0 and 1
    // go inside it, kinds 2 and 3 directly into the outer box.
    auto* ordinary = new wxStaticBoxSizer(wxVERTICAL, tensionBox, U("荷重の組合せに衝突、地震の影響を含まない"));
    wxFlexGridSizer* rows = NewRows();
    materials::AddFieldRow(ordinary->GetStaticBox(), *rows, "一般の部材", ids.kinds[0]);
    materials::AddFieldRow(ordinary->GetStaticBox(), *rows, "水中に設ける部材", ids.kinds[1]);
    ordinary->Add(rows, 0, wxEXPAND | wxALL, 4);
    tension->Add(ordinary, 0, wxEXPAND | wxALL, 4);
    rows = NewRows();
    materials::AddFieldRow(tensionBox, *rows, "荷重の組合せに衝突、地震の影響を含む", ids.kinds[2]);
    materials::AddFieldRow(tensionBox, *rows, "鉄筋の重ね継手、定着長を算出する場合", ids.kinds[3]);
    tension->Add(rows, 0, wxEXPAND | wxALL, 8);
    column->Add(tension, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);

    rows = NewRows();
    materials::AddFieldRow(this, *rows, "圧縮応力度", ids.kinds[4]);
    materials::AddFieldRow(this, *rows, "降伏応力度", ids.kinds[5]);
    column->Add(rows, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 14);

    column->Add(NewButtonRow(this, ids.autoSet), 0, wxEXPAND | wxALL, 5);
    SetSizer(column);
    m_grades->Bind(wxEVT_CHOICE, &CSteelBarAllowDlg::OnGrade, this);
    Bind(wxEVT_BUTTON, &CSteelBarAllowDlg::OnAutoSet, this, ids.autoSet);
}

bool CSteelBarAllowDlg::TransferDataToWindow() {
    materials::ShowStressUnit(*this, m_presenter.Ids().unitCaption, m_presenter.UnitSystem(), true);
    OpenFields();
    // The list after the first display, as the grades come from the table.
    m_presenter.FillGrades();
    // Emptied first, or a second display would append the grades again. The list is not sorted, so
    // a position in it is also the index into Grades() that OnGrade passes on.
    m_grades->Clear();
    for (const std::string& name : m_presenter.Grades()) m_grades->Append(U(name));
    // At -1 the list stays without a selection. SetSelection sends no wxEVT_CHOICE, so showing the
    // material's grade does not run SelectGrade, which could replace the values.
    if (m_presenter.SelectedGrade() >= 0) m_grades->SetSelection(m_presenter.SelectedGrade());
    Fit();
    return true;
}

void CSteelBarAllowDlg::OnGrade(wxCommandEvent& event) { m_presenter.SelectGrade(event.GetSelection()); }

void CSteelBarAllowDlg::OnAutoSet(wxCommandEvent&) { m_presenter.AutoSet(); }

// ---- 断面定数 ----

CSectionConstantDlg::CSectionConstantDlg(wxWindow* parent, const SectionConstantIds& ids)
    : PresenterFirst(ids), fields::FieldDialog(parent, U(SectionConstantPresenter::kCaption), m_presenter.Fields()) {
    // Three columns here: label, edit and unit.
    auto* rows = new wxFlexGridSizer(3, wxSize(8, 6));
    auto addRow = [&](const char* label, int editId, int unitId) {
        materials::AddFieldRow(this, *rows, label, editId);
        // AddFieldRow fills two of the three cells. A row without a unit needs the spacer, or the
        // next label would move up into the free cell and shift the rows after it.
        if (unitId >= 0) rows->Add(new CMarkupStatic(this, unitId), 0, wxALIGN_CENTRE_VERTICAL);
        else rows->AddSpacer(1);
    };
    addRow("弾性係数比 Es/Ec(&R)", ids.modularRatio, -1);
    addRow("ｺﾝｸﾘｰﾄの弾性係数 Ec(&C)", ids.concreteModulus, ids.concreteModulusUnit);
    addRow("鉄筋の弾性係数 Es(&S)", ids.steelModulus, ids.steelModulusUnit);
    addRow("ｺﾝｸﾘｰﾄの終局ひずみ εcu(&E)", ids.ultimateStrain, -1);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(rows, 0, wxEXPAND | wxALL, 10);
    column->Add(NewButtonRow(this, ids.autoSet), 0, wxEXPAND | wxALL, 5);
    SetSizer(column);
    Bind(wxEVT_BUTTON, &CSectionConstantDlg::OnAutoSet, this, ids.autoSet);
}

bool CSectionConstantDlg::TransferDataToWindow() {
    const SectionConstantIds& ids = m_presenter.Ids();
    // The ratio and the strain carry no unit, so just the two moduli have captions, shown without
    // the wrapping text.
    for (const int id : {ids.concreteModulusUnit, ids.steelModulusUnit})
        materials::ShowStressUnit(*this, id, m_presenter.UnitSystem(), false);
    OpenFields();
    Fit();
    return true;
}

void CSectionConstantDlg::OnAutoSet(wxCommandEvent&) { m_presenter.AutoSet(); }
