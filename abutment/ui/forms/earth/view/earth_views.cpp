// The view of the abutment's earth-pressure form.

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "abutment/ui/forms/earth/f_data_tarvo_ep.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "common/ui/forms/view/form_controls.h"
#include "common/ui/forms/view/form_view.h"
#include "platform/core/built_first.h"
#include "platform/ui/wx_text.h"

namespace abutment::ui {
namespace {

// FormFirst must stay the first base: bases are built in the order they are declared, and
// FormView's constructor already takes m_form.
class CFDataTarvoEpView : protected platform::FormFirst<CFDataTarvoEp>, public FormView {
public:
    CFDataTarvoEpView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        using F = CFDataTarvoEp;
        auto* content = new wxBoxSizer(wxVERTICAL);
        wxStaticBoxSizer* method = forms::MakeGroupBox(this, wxID_ANY, "土圧の計算方法");
        method->Add(forms::MakeField(method->GetStaticBox(), F::kInputMethod, 150, false), 0, wxALL, 4);
        content->Add(method, 0, wxBOTTOM | wxEXPAND, 6);
        auto* rows = new wxFlexGridSizer(2, wxSize(8, 4));
        // Each row carries the ids of both its label and its value, because the form's Display
        // passes the two together to SetApplicable when it greys a row.
        for (auto [label, labelId, value] : {std::tuple{"常時土圧に対する水位の影響", F::kWaterOrdinaryLabel, F::kWaterOrdinary},
                                             std::tuple{"地震時土圧に対する水位の影響", F::kWaterSeismicLabel, F::kWaterSeismic},
                                             std::tuple{"土圧の考慮方法", F::kRuleLabel, F::kRule}}) {
            rows->Add(forms::MakeLabel(this, label, labelId), 0, wxALIGN_CENTER_VERTICAL);
            rows->Add(forms::MakeField(this, value, 150, false));
        }
        content->Add(rows, 0, wxBOTTOM, 6);
        content->Add(forms::MakeLabel(this, F::kLockedNoteText, F::kLockedNote), 0, wxBOTTOM, 6);
        auto* detail = new wxButton(this, F::kDetailButton, U("詳細..."));
        content->Add(detail, 0);
        // Only the detail button is created in this constructor. The settings button enters by its
        // id alone, here and in the binding below.
        forms::LayOutUnderButton(*this, content, F::kSettingsButton);
        // The handlers reach the form through this view, which holds it as part of itself.
        BindButton(F::kSettingsButton, [this] { m_form.OnSettings(); });
        BindButton(F::kDetailButton, [this] { m_form.OnDetail(); });
    }

protected:
    // Display shows or hides the locked note. A sizer gives a hidden window no space, so the rows
    // are laid out again after each display.
    void OnDisplayApplied() override { Layout(); }
};

}  // namespace

// Ties the view to the form's id, 220.
ZW_REGISTER_FORM(CFDataTarvoEp::kFormId, CFDataTarvoEpView);

}  // namespace abutment::ui
