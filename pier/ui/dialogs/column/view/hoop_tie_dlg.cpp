/*
 * Lays out the editor for one reinforcement range, with hoops alone or with lateral ties beside
 * them, and ties its controls to HoopTiePresenter. The constructor creates the controls;
 * TransferDataToWindow later opens the presenter and fills in bar names, units and the state of
 * the range ends. HoopEditorDialogs::Edit wraps a complete run for the list presenter. The tie
 * controls exist only when withTies was true, so every lookup of them is guarded by that choice,
 * as FindWindow would otherwise return null.
 */
#include "pier/ui/dialogs/column/view/hoop_tie_dlg.h"

#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

namespace {
using HoopIds = HoopTiePresenter;

wxStaticText* Label(wxWindow* parent, const char* text, int id = wxID_ANY) {
    return new wxStaticText(parent, id, U(text));
}

// Label, control and unit as one line of a grid of three columns.
void AddLine(wxFlexGridSizer* grid, wxWindow* parent, const char* label, wxWindow* control, wxWindow* unit) {
    grid->Add(Label(parent, label), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(control, 0, wxALIGN_CENTRE_VERTICAL);
    // A line without a unit, such as the bar diameter, still has to fill its third cell; otherwise
    // the next label would slide up into it.
    if (unit != nullptr) grid->Add(unit, 0, wxALIGN_CENTRE_VERTICAL);
    else grid->AddSpacer(1);
}
}  // namespace

// PresenterFirst is initialised ahead of FieldDialog because the latter is handed
// m_presenter.Fields(). The title starts empty and is set when the dialog opens.
CHoopTieDlg::CHoopTieDlg(wxWindow* parent, bool withTies)
    : PresenterFirst(withTies), fields::FieldDialog(parent, wxString(), m_presenter.Fields()) {
    using shear_view::NewUnitLabel;
    using shear_view::NewValueField;
    auto* column = new wxBoxSizer(wxVERTICAL);

    // The range.
    auto* range = new wxStaticBoxSizer(wxHORIZONTAL, this, U(withTies ? "配筋範囲" : "配筋範囲(柱基部からの位置)"));
    // Controls inside the range box are children of the static box itself, as wxWidgets
    // recommends. FindWindow on the dialog searches descendants too, so their ids still work
    // there.
    wxWindow* rangeBox = range->GetStaticBox();
    // With ties the fields read as start, m, ～, end, m, without a leading label; the hoops-only
    // form names both positions instead.
    if (!withTies) range->Add(Label(rangeBox, "開始位置(&S)"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    range->Add(fields::NewNumberEdit(rangeBox, HoopIds::kIdStart), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    range->Add(Label(rangeBox, "m"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    range->Add(Label(rangeBox, withTies ? "～" : "終了位置(&E)"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    range->Add(fields::NewNumberEdit(rangeBox, HoopIds::kIdEnd), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    range->Add(Label(rangeBox, "m"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    column->Add(range, 0, wxEXPAND | wxALL, 7);

    auto* bars = new wxBoxSizer(wxHORIZONTAL);
    // The hoops.
    auto* hoops = new wxBoxSizer(wxVERTICAL);
    if (withTies) hoops->Add(Label(this, "【帯鉄筋】"), 0, wxBOTTOM, 4);
    auto* hoopGrid = new wxFlexGridSizer(3, 4, 6);
    // The hoop list's id is asked of the presenter rather than fixed, so the binding and the
    // filling below use the same call to find it.
    AddLine(hoopGrid, this, withTies ? "鉄筋径" : "鉄筋径(&D)", new wxChoice(this, m_presenter.HoopBarId()), nullptr);
    AddLine(hoopGrid, this, withTies ? "鉄筋本数" : "本数(&N)", fields::NewNumberEdit(this, HoopIds::kIdHoopCount),
            Label(this, "本"));
    // The unit label is created blank because the unit comes from the presenter, whose data
    // arrives through CopyIn after construction.
    AddLine(hoopGrid, this, withTies ? "配置間隔" : "配置間隔(&P)", fields::NewNumberEdit(this, HoopIds::kIdHoopSpacing),
            Label(this, "", HoopIds::kIdHoopSpacingUnit));
    AddLine(hoopGrid, this, "断面積 Aw", NewValueField(this, HoopIds::kIdAw), NewUnitLabel(this, HoopIds::kIdAwUnit, ""));
    hoops->Add(hoopGrid);
    bars->Add(hoops, 0, wxALL, 7);

    // The lateral ties.
    if (withTies) {
        auto* ties = new wxBoxSizer(wxVERTICAL);
        ties->Add(Label(this, "【横拘束筋】"), 0, wxBOTTOM, 4);
        auto* tieGrid = new wxFlexGridSizer(3, 4, 6);
        AddLine(tieGrid, this, "鉄筋径", new wxChoice(this, HoopIds::kIdTieBar), nullptr);
        AddLine(tieGrid, this, "鉄筋本数", fields::NewNumberEdit(this, HoopIds::kIdTieCount), Label(this, "本"));
        AddLine(tieGrid, this, "配置間隔", fields::NewNumberEdit(this, HoopIds::kIdTieSpacing),
                Label(this, "", HoopIds::kIdTieSpacingUnit));
        AddLine(tieGrid, this, "有効長", fields::NewNumberEdit(this, HoopIds::kIdTieLength),
                Label(this, "", HoopIds::kIdTieLengthUnit));
        AddLine(tieGrid, this, "断面積 Ah", NewValueField(this, HoopIds::kIdAh), NewUnitLabel(this, HoopIds::kIdAhUnit, ""));
        ties->Add(tieGrid);
        bars->Add(ties, 0, wxALL, 7);
    }
    column->Add(bars);

    column->Add(shear_view::NewButtonRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);

    // The handler passes the position in the list, which matches the order of Bars() because
    // FillBars appends the names in that order.
    FindWindow(m_presenter.HoopBarId())->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
        m_presenter.SelectHoopBar(e.GetSelection());
    });
    if (withTies) {
        FindWindow(HoopIds::kIdTieBar)->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { m_presenter.SelectTieBar(e.GetSelection()); });
    }
}

// Clearing first keeps a repeated fill from doubling the names. Hoops and ties share the list from
// Bars() and differ only in the selected index.
wxChoice* CHoopTieDlg::FillBars(int id, int selected) {
    auto* choice = static_cast<wxChoice*>(FindWindow(id));
    choice->Clear();
    for (const GradeBar& bar : m_presenter.Bars()) choice->Append(U(bar.name));
    // With no bars there is no valid index, so the list is left without a selection.
    if (!m_presenter.Bars().empty()) choice->SetSelection(selected);
    return choice;
}

bool CHoopTieDlg::TransferDataToWindow() {
    SetTitle(U(m_presenter.Caption()));
    OpenFields();  // the controls first: opening writes the fixed ends into them
    m_presenter.Open();
    // Filled after Open so that the lists and selected indexes reflect the opened presenter.
    FillBars(m_presenter.HoopBarId(), m_presenter.HoopBarIndex());
    const std::string length = m_presenter.LengthUnit();
    shear_view::ShowText(*this, HoopIds::kIdHoopSpacingUnit, length);
    shear_view::ShowText(*this, HoopIds::kIdAwUnit, m_presenter.AreaUnitMarkup());
    if (m_presenter.WithTies()) {
        FillBars(HoopIds::kIdTieBar, m_presenter.TieBarIndex());
        shear_view::ShowText(*this, HoopIds::kIdTieSpacingUnit, length);
        shear_view::ShowText(*this, HoopIds::kIdTieLengthUnit, length);
        shear_view::ShowText(*this, HoopIds::kIdAhUnit, m_presenter.AreaUnitMarkup());
    }
    // The fixed ends show their words and cannot be typed in.
    static_cast<wxTextCtrl*>(FindWindow(HoopIds::kIdStart))->SetEditable(!m_presenter.Result().startsAtBase);
    // The two flags act independently: a range running from the column base to the beam has both
    // set, and then neither position can be typed.
    static_cast<wxTextCtrl*>(FindWindow(HoopIds::kIdEnd))->SetEditable(!m_presenter.Result().endsAtBeam);
    // The units were blank when the constructor fitted the dialog, so layout and size are worked
    // out again with the real texts.
    Layout();
    Fit();
    return true;
}

bool HoopEditorDialogs::Edit(HoopTieData& data) {
    CHoopTieDlg dialog(parent_, withTies_);
    // The data must be in the presenter before ShowModal, because TransferDataToWindow reads it
    // while the dialog opens.
    dialog.Presenter().CopyIn(data, unitSystem_);
    if (dialog.ShowModal() != wxID_OK) return false;
    // The caller's data is assigned only after OK; on Cancel the function has already returned
    // false.
    data = dialog.Presenter().Result();
    return true;
}

}  // namespace pier
