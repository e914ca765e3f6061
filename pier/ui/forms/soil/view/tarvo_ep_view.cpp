/*
 * Builds the controls of the step earth-pressure form from top to bottom: two framed fields, the
 * water-level rows and the two buttons. The form's Display writes texts and enabled states by
 * control id, so the ids given here must be the ones CFDataTarvoEp declares. Clicks run OnSettings
 * and OnDetail on the form object inside the view.
 */
#include "pier/ui/forms/soil/view/tarvo_ep_view.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

CFDataTarvoEpView::CFDataTarvoEpView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    const int margin = DialogUnitsX(7);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* kind = new wxStaticBoxSizer(wxVERTICAL, this, U("土圧の種類"));
    kind->Add(MakeField(kind->GetStaticBox(), CFDataTarvoEp::kInputMethod, 150, false), 0, wxALL, 4);
    column->Add(kind, 0, wxALL | wxEXPAND, margin);
    auto* rule = new wxStaticBoxSizer(wxVERTICAL, this, U("土圧の取扱"));
    rule->Add(MakeField(rule->GetStaticBox(), CFDataTarvoEp::kRule, 150, false), 0, wxALL, 4);
    // The top border is left out because the frame above already has the margin on all sides.
    column->Add(rule, 0, wxLEFT | wxRIGHT | wxEXPAND, margin);
    auto* water = new wxFlexGridSizer(2, wxSize(8, 4));
    // Both labels of these rows carry ids, as Display disables them together with their fields.
    water->Add(MakeLabel(this, "常時土圧の水位による影響", CFDataTarvoEp::kWaterNormalLabel), 0, wxALIGN_CENTER_VERTICAL);
    water->Add(MakeField(this, CFDataTarvoEp::kWaterNormal, 140, false));
    water->Add(MakeLabel(this, "地震時土圧の水位による影響", CFDataTarvoEp::kWaterSeismicLabel), 0, wxALIGN_CENTER_VERTICAL);
    water->Add(MakeField(this, CFDataTarvoEp::kWaterSeismic, 140, false));
    column->Add(water, 0, wxALL, margin);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(MakeSettingsButton(this, CFDataTarvoEp::kSettingsButton), 0, wxRIGHT, margin);
    buttons->Add(MakeSettingsButton(this, CFDataTarvoEp::kDetailButton, "詳細..."));
    column->Add(buttons, 0, wxLEFT | wxBOTTOM, margin);
    SetSizer(column);
    BindButton(CFDataTarvoEp::kSettingsButton, [this] { m_form.OnSettings(); });
    BindButton(CFDataTarvoEp::kDetailButton, [this] { m_form.OnDetail(); });
    // Its form displays the document again on these same controls at every update of it.
    KeepBetweenClicks();
}

ZW_REGISTER_FORM(CFDataTarvoEp::kFormId, CFDataTarvoEpView);

}  // namespace pier::ui
