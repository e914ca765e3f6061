/*
 * Lays out the diagonal bar dialog and mirrors its presenter. Check boxes and the bar choice pass
 * each event to the presenter, which recomputes and calls back through SetOnChange into ShowState;
 * the number fields go through the field editor handed to the base class. TransferDataToWindow
 * makes the first display, opening the fields before the presenter computes its areas.
 */
#include "pier/ui/dialogs/footing/view/diagonal_bar_dlg.h"

#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

using BarIds = DiagonalBarPresenter;

// The base takes the presenter's field editor, so m_presenter must already be constructed when
// FieldDialog is.
CDiagonalBarDlg::CDiagonalBarDlg(wxWindow* parent)
    : fields::FieldDialog(parent, U(BarIds::kCaption), m_presenter.Fields()) {
    using shear_view::NewUnitLabel;
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_direct = new wxCheckBox(this, BarIds::kIdDirectInput, U("せん断鉄筋断面積を直接入力する(&A)"));
    m_perMetre = new wxCheckBox(this, BarIds::kIdPerMetre, U("幅1m当りで入力する(&U)"));
    column->Add(m_direct, 0, wxALL, 5);
    column->Add(m_perMetre, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);

    // Three columns: label, control, unit. The cells fill in order, so a row without a unit needs
    // a spacer; leaving one out would shift all later cells.
    auto* grid = new wxFlexGridSizer(3, 4, 6);
    auto label = [this](const char* text, int id = wxID_ANY) { return new wxStaticText(this, id, U(text)); };
    grid->Add(label("斜引張鉄筋の設置面積 Af"), 0, wxALIGN_CENTRE_VERTICAL);
    // wxST_NO_AUTORESIZE keeps the width at 90 when the text changes; otherwise the label would
    // shrink to its text and lose the right alignment.
    grid->Add(new wxStaticText(this, BarIds::kIdAf, wxString(), wxDefaultPosition, wxSize(90, -1),
                               wxALIGN_RIGHT | wxST_NO_AUTORESIZE),
              0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(NewUnitLabel(this, BarIds::kIdAfUnit, ""), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(label("部材軸となす角 θ(&T)"), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(fields::NewNumberEdit(this, BarIds::kIdTheta), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(label("度"), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(label("鉄筋径(&D)"), 0, wxALIGN_CENTRE_VERTICAL);
    m_bar = new wxChoice(this, BarIds::kIdBar);
    grid->Add(m_bar, 0, wxEXPAND);
    grid->AddSpacer(1);
    grid->Add(label("本数(&N)"), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(fields::NewNumberEdit(this, BarIds::kIdCount), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(label("本"), 0, wxALIGN_CENTRE_VERTICAL);
    // The "@" and the spacing label share one grid cell but keep separate ids, as ShowState hides
    // each of them by id.
    auto* spacingLabel = new wxBoxSizer(wxHORIZONTAL);
    spacingLabel->Add(label("@", BarIds::kIdAtSign), 0, wxRIGHT, 4);
    spacingLabel->Add(label("配置間隔(&S)", kSpacingLabelId), 0);
    grid->Add(spacingLabel, 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(fields::NewNumberEdit(this, BarIds::kIdSpacing), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(label("", BarIds::kIdSpacingUnit), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(label("使用鉄筋量 Aw"), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(fields::NewNumberEdit(this, BarIds::kIdAw), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(NewUnitLabel(this, BarIds::kIdAwUnit, ""), 0, wxALIGN_CENTRE_VERTICAL);
    // The comparison sign stands alone between the rows of Aw and Awn, with spacers on both sides.
    grid->AddSpacer(1);
    grid->Add(label(">", BarIds::kIdComparison), 0, wxALIGN_CENTRE_HORIZONTAL);
    grid->AddSpacer(1);
    grid->Add(label("必要鉄筋量 Awn"), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(new wxStaticText(this, BarIds::kIdAwn, wxString(), wxDefaultPosition, wxSize(140, -1),
                               wxALIGN_RIGHT | wxST_NO_AUTORESIZE),
              0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(NewUnitLabel(this, BarIds::kIdAwnUnit, ""), 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(grid, 0, wxALL, 8);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);

    m_direct->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { m_presenter.SetDirectInput(e.IsChecked()); });
    m_perMetre->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { m_presenter.SetPerMetre(e.IsChecked()); });
    m_bar->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { m_presenter.SelectBar(e.GetSelection()); });
    // Set after the controls exist, since ShowState looks them up by id.
    m_presenter.SetOnChange([this] { ShowState(); });
}

bool CDiagonalBarDlg::TransferDataToWindow() {
    const DiagonalBarData& d = m_presenter.Data();
    // SetValue on a check box raises no event, so the presenter is not told of a switch it already
    // has.
    m_direct->SetValue(d.directInput);
    m_perMetre->SetValue(d.perMetre);
    shear_view::ShowText(*this, BarIds::kIdAfUnit, "@RU[m][2]");
    shear_view::ShowText(*this, BarIds::kIdAwUnit, m_presenter.AreaUnitMarkup());
    shear_view::ShowText(*this, BarIds::kIdAwnUnit, m_presenter.AreaUnitMarkup());
    shear_view::ShowText(*this, BarIds::kIdSpacingUnit, m_presenter.SpacingUnit());
    OpenFields();
    // Open ends in the change callback, so ShowState already runs here, before the bar list is
    // filled. It touches only the list's enable state, which does not depend on the entries.
    m_presenter.Open();
    m_bar->Clear();
    // Entries go in the order of Bars(), so the selected position can be passed to SelectBar as
    // its index.
    for (const GradeBar& bar : m_presenter.Bars()) m_bar->Append(U(bar.name));
    if (!m_presenter.Bars().empty()) m_bar->SetSelection(m_presenter.SelectedBar());
    shear_view::ShowText(*this, BarIds::kIdAf, m_presenter.AfText());
    ShowState();
    // The unit texts and the visible rows are known only now, so the size fitted in the
    // constructor is worked out again.
    Layout();
    Fit();
    return true;
}

void CDiagonalBarDlg::ShowState() {
    // Does nothing until the bar choice and the Awn text both exist.
    if (m_bar == nullptr || FindWindow(BarIds::kIdAwn) == nullptr) return;
    shear_view::ShowText(*this, BarIds::kIdAwn, m_presenter.AwnText());
    shear_view::ShowText(*this, BarIds::kIdComparison, m_presenter.Comparison());
    auto* aw = static_cast<wxTextCtrl*>(FindWindow(BarIds::kIdAw));
    // Aw stays visible in both modes: it is typed under direct input and otherwise shows the
    // derived area read-only.
    aw->SetEditable(m_presenter.AwEditable());
    shear_view::MarkRed(*aw, m_presenter.AwIsRed());
    const bool bars = m_presenter.BarsEnabled();
    // Disabling keeps the check mark, so the per-metre choice and its spacing row return when
    // direct input is switched off.
    m_perMetre->Enable(bars);
    m_bar->Enable(bars);
    FindWindow(BarIds::kIdCount)->Enable(bars);
    const bool spacing = m_presenter.SpacingShown();
    // The casts give the list a single element type, which the loop over a braced list needs.
    for (const int id : {int(BarIds::kIdSpacing), int(kSpacingLabelId), int(BarIds::kIdAtSign), int(BarIds::kIdSpacingUnit)})
        FindWindow(id)->Show(spacing);
    // Hidden items give up their room in the sizer, so the layout is redone after each change of
    // visibility.
    Layout();
}

}  // namespace pier
