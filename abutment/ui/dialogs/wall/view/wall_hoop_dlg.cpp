/*
 * Builds the form that edits one hoop range and keeps its controls in step with a
 * WallHoopPresenter. The constructor lays out the controls, the transfer to the window fills the
 * bar list and opens the fields, and AfterOpen then locks the fixed ends and shows the area. From
 * there on a change goes to the presenter first and the area text is read back from it.
 */
#include "abutment/ui/dialogs/wall/view/wall_hoop_dlg.h"

#include "common/model/text/unit_label.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace abutment::ui {

using Hoop = WallHoopPresenter;

CHoop796Dlg::CHoop796Dlg(wxWindow* parent, WallHoopPresenter& presenter)
    : fields::FieldDialog(parent, U(presenter.Caption()), presenter.Fields()), m_presenter(presenter) {
    auto* rows = new wxFlexGridSizer(3, wxSize(8, 6));
    auto row = [&](const char* label, wxWindow* control, wxWindow* unit) {
        rows->Add(new wxStaticText(this, wxID_ANY, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(control, 0, wxALIGN_CENTRE_VERTICAL);
        // The sizer has three columns, so a row without a unit still needs an empty third cell;
        // without it the next label would slide into the unit column.
        if (unit != nullptr)
            rows->Add(unit, 0, wxALIGN_CENTRE_VERTICAL);
        else
            rows->AddSpacer(0);
    };
    row("開始位置(&S)", fields::NewNumberEdit(this, Hoop::kIdStart), new wxStaticText(this, wxID_ANY, "m"));
    row("終了位置(&E)", fields::NewNumberEdit(this, Hoop::kIdEnd), new wxStaticText(this, wxID_ANY, "m"));
    auto* bars = new wxChoice(this, Hoop::kIdBar);
    row("鉄筋径(&D)", bars, nullptr);
    row("本数(&N)", fields::NewNumberEdit(this, Hoop::kIdCount), nullptr);
    row("配置間隔(&P)", fields::NewNumberEdit(this, Hoop::kIdSpacing),
        new wxStaticText(this, Hoop::kIdSpacingUnit, U(m_presenter.LengthUnit())));
    auto* area = fields::NewNumberEdit(this, Hoop::kIdArea);
    area->SetEditable(false);
    auto* areaUnit = new CMarkupStatic(this, Hoop::kIdAreaUnit);
    areaUnit->TakeFontOf(*this);
    CUnitLabel units(m_presenter.UnitSystem());
    areaUnit->SetLabel(U(units.GetText(5)));
    row("断面積", area, areaUnit);
    for (int id : {int(Hoop::kIdStart), int(Hoop::kIdEnd), int(Hoop::kIdCount), int(Hoop::kIdSpacing)}) {
        FindWindow(id)->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            event.Skip();
            // Skip lets the remaining focus handlers run and CallAfter queues the refresh behind
            // them, so a value they store is already counted in the area.
            CallAfter([this] { ShowArea(); });
        });
    }
    bars->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
        m_presenter.SelectBar(e.GetSelection());
        ShowArea();
    });
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(rows, 0, wxALL, 12);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 8);
    SetSizerAndFit(column);
}

bool CHoop796Dlg::TransferDataToWindow() {
    auto* bars = static_cast<wxChoice*>(FindWindow(Hoop::kIdBar));
    bars->Clear();
    for (const GradeBar& bar : m_presenter.Bars()) bars->Append(U(bar.name));
    // The index is -1 when the grade has no bars; the choice then stays without a selection.
    if (m_presenter.BarIndex() >= 0) bars->SetSelection(m_presenter.BarIndex());
    OpenFields();
    return true;
}

void CHoop796Dlg::AfterOpen() {
    static_cast<wxTextCtrl*>(FindWindow(Hoop::kIdStart))->SetEditable(!m_presenter.StartReadOnly());
    static_cast<wxTextCtrl*>(FindWindow(Hoop::kIdEnd))->SetEditable(!m_presenter.EndReadOnly());
    ShowArea();
}

void CHoop796Dlg::ShowArea() {
    m_presenter.UpdateArea();
    // ChangeValue sets the text without sending a text event, which SetValue would do.
    static_cast<wxTextCtrl*>(FindWindow(Hoop::kIdArea))->ChangeValue(U(m_presenter.AreaText()));
}

}  // namespace abutment::ui
