/*
 * Edits the bar, count and spacing of one arrangement and shows the resulting areas beside the
 * required ones. The presenter holds the values: a choice or field edit goes to it, and its
 * recompute callback brings control back to ShowAreas. The opener sets the design first, then
 * ShowModal leads to TransferDataToWindow, which opens the presenter before reading its list and
 * texts.
 */
#include "common/ui/dialogs/shear/view/stirrup_decide_dlg.h"

#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using shear_view::NewValueField;

namespace {
// A caption whose text the dialog sets when it opens, and the control below it.
wxSizer* Captioned(wxWindow* parent, int labelId, wxWindow* control) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(parent, labelId, wxString()), 0, wxBOTTOM, 2);
    column->Add(control, 0, wxEXPAND);
    return column;
}
}  // namespace

// FieldDialog takes the presenter's fields in its own constructor, so the presenter sits in a base
// listed before it. As an ordinary member it would be built after both bases, too late for that
// call.
CStirrupDecideDlg::CStirrupDecideDlg(wxWindow* parent, const StirrupDecideLayout& layout)
    : PresenterFirst(layout), fields::FieldDialog(parent, U(layout.caption), m_presenter.Fields()) {
    const StirrupDecideLayout& ids = m_presenter.Layout();
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    m_bar = new wxChoice(this, ids.bar);
    m_bar->SetMinSize(wxSize(90, -1));
    auto* barColumn = new wxBoxSizer(wxVERTICAL);
    barColumn->Add(new wxStaticText(this, wxID_ANY, U("鉄筋径")), 0, wxBOTTOM, 2);
    barColumn->Add(m_bar, 0, wxEXPAND);
    top->Add(barColumn, 0, wxALL, 5);
    auto* countColumn = new wxBoxSizer(wxVERTICAL);
    countColumn->Add(new wxStaticText(this, wxID_ANY, U("本数")), 0, wxBOTTOM, 2);
    countColumn->Add(fields::NewNumberEdit(this, ids.count), 0, wxEXPAND);
    top->Add(countColumn, 0, wxALL, 5);
    top->Add(Captioned(this, ids.spacingLabel, fields::NewNumberEdit(this, ids.spacing)), 0, wxALL, 5);

    auto* areas = new wxBoxSizer(wxHORIZONTAL);
    areas->Add(Captioned(this, ids.awLabel, NewValueField(this, ids.aw)), 0, wxALL, 5);
    areas->Add(Captioned(this, ids.awnLabel, NewValueField(this, ids.awn)), 0, wxALL, 5);
    areas->Add(Captioned(this, ids.awminLabel, NewValueField(this, ids.awmin)), 0, wxALL, 5);

    auto* note = new wxStaticText(this, ids.widthNote, wxString());
    note->Hide();

    wxSizer* buttons = shear_view::NewButtonRow(this, "OK", "選択に戻る");

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    column->Add(areas, 0, wxLEFT | wxRIGHT, 5);
    column->Add(note, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    column->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    SetSizerAndFit(column);

    m_bar->Bind(wxEVT_CHOICE, &CStirrupDecideDlg::OnBar, this);
    // Set after the controls are created, since ShowAreas looks them up by id.
    m_presenter.SetOnRecompute([this] { ShowAreas(); });
}

bool CStirrupDecideDlg::TransferDataToWindow() {
    const StirrupDecideLayout& ids = m_presenter.Layout();
    m_presenter.Open();
    // Cleared first, so that a second transfer does not append the bars twice.
    m_bar->Clear();
    for (const GradeBar& bar : m_presenter.Bars()) m_bar->Append(U(bar.name));
    // An empty list has no index to select. SetSelection raises no wxEVT_CHOICE, so filling the
    // list does not run OnBar.
    if (!m_presenter.Bars().empty()) m_bar->SetSelection(m_presenter.SelectedBar());
    shear_view::ShowText(*this, ids.spacingLabel, m_presenter.SpacingLabel());
    shear_view::ShowText(*this, ids.awLabel, m_presenter.AwLabel());
    shear_view::ShowText(*this, ids.awnLabel, m_presenter.AwnLabel());
    shear_view::ShowText(*this, ids.awminLabel, m_presenter.AwminLabel());
    // The note was hidden in the constructor and takes no room until shown, so the Fit below must
    // come after this.
    if (m_presenter.ShowsWidthNote()) {
        shear_view::ShowText(*this, ids.widthNote, m_presenter.WidthNote());
        FindWindow(ids.widthNote)->Show();
    }
    ShowAreas();
    OpenFields();
    Fit();
    return true;
}

void CStirrupDecideDlg::ShowAreas() {
    const StirrupDecideLayout& ids = m_presenter.Layout();
    // Without the Aw field there is nothing to show, and MarkRed below would dereference a null
    // pointer.
    if (FindWindow(ids.aw) == nullptr) return;
    shear_view::ShowText(*this, ids.aw, m_presenter.AwText());
    shear_view::ShowText(*this, ids.awn, m_presenter.AwnText());
    shear_view::ShowText(*this, ids.awmin, m_presenter.AwminText());
    shear_view::MarkRed(*FindWindow(ids.aw), m_presenter.TooLittle());
}

// The list index serves as the bar index because the bars were appended in the order of Bars().
// The areas are not redrawn here but through the recompute callback.
void CStirrupDecideDlg::OnBar(wxCommandEvent&) { m_presenter.SelectBar(m_bar->GetSelection()); }
