// The views of the abutment's quantity-data, quantity and cost forms.

#include <wx/sizer.h>

#include "abutment/ui/forms/quantities/quantity_forms.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "common/ui/forms/view/form_controls.h"
#include "common/ui/forms/view/form_view.h"
#include "common/ui/markup_static.h"
#include "platform/core/built_first.h"
#include "platform/ui/flex_grid.h"

namespace abutment::ui {
namespace {

class CFDataVolumeView : protected platform::FormFirst<CFDataVolume>, public FormView {
public:
    // FormFirst stands before FormView in the base list because bases are built in that order:
    // m_form must exist when FormView's constructor receives it.
    CFDataVolumeView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        using F = CFDataVolume;
        auto* rows = new wxFlexGridSizer(3, wxSize(8, 4));
        const struct {
            const char* label;
            int value, unit;
            const char* unitText;
        } fields[] = {{"斜面の勾配 α", F::kSlope, wxID_ANY, "度"},
                      {"竪壁中心・底版下面からの掘削深さ Ｈ", F::kDepth, wxID_ANY, "m"},
                      {"掘削余裕幅 ｄ", F::kMargin, wxID_ANY, "m"},
                      {"掘削勾配(1:n) ｎ", F::kExcavationSlope, wxID_ANY, ""},
                      {"ｺﾝｸﾘｰﾄ1m3当り鉄筋量(竪壁部)", F::kWallRebar, F::kWallRebarUnit, nullptr},
                      {"ｺﾝｸﾘｰﾄ1m3当り鉄筋量(底版部)", F::kFootingRebar, F::kFootingRebarUnit, nullptr}};
        // The sizer has three columns, so each pass must add exactly three items. The excavation
        // slope has no unit but still adds an empty label; without it the next row would move up
        // into the gap.
        for (const auto& f : fields) {
            rows->Add(forms::MakeLabel(this, f.label), 0, wxALIGN_CENTER_VERTICAL);
            rows->Add(forms::MakeField(this, f.value, 60));
            // A null text marks a unit that the form writes itself: Display sets the two rebar
            // captions through their ids. The other units are fixed labels and need no id.
            if (f.unitText != nullptr)
                rows->Add(forms::MakeLabel(this, f.unitText), 0, wxALIGN_CENTER_VERTICAL);
            else
                rows->Add(forms::MakeUnitCaption(*this, f.unit), 0, wxALIGN_CENTER_VERTICAL);
        }
        forms::LayOutUnderButton(*this, rows, F::kSettingsButton);
        BindButton(F::kSettingsButton, [this] { m_form.OnSettings(); });
    }
};

template <class FormClass>
class QuantityGridView : protected platform::FormFirst<FormClass>, public FormView {
public:
    // Builds the grid and button shared by both calculation forms; FormClass supplies the ids and
    // OnCalculate. The this-> before m_form is needed because the member comes from a base that
    // depends on the template parameter.
    QuantityGridView(wxWindow* parent, FormContext& context, int widthDu)
        : platform::FormFirst<FormClass>(context), FormView(parent, this->m_form) {
        platform::FlexGrid* grid = forms::MakeSummaryGrid(this, FormClass::kGrid, widthDu, 110);
        grid->SetMergeFixedOnly(true);
        SetSummaryGrid(grid);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(grid, 1, wxEXPAND);
        forms::LayOutUnderButton(*this, sizer, FormClass::kCalculateButton, nullptr, "計算実行", true);
        BindButton(FormClass::kCalculateButton, [this] { this->m_form.OnCalculate(); });
    }
};

class CFDataVolumeCalcView : public QuantityGridView<CFDataVolumeCalc> {
public:
    CFDataVolumeCalcView(wxWindow* parent, FormContext& context) : QuantityGridView(parent, context, 180) {
        // Each display writes every row of the grid: the items, and each quantity or "-" from the
        // document.
        KeepBetweenClicks();
    }
};

class CFDataCostCalcView : public QuantityGridView<CFDataCostCalc> {
public:
    // Wider than the volume view's 180 because the cost grid has seven columns instead of four.
    CFDataCostCalcView(wxWindow* parent, FormContext& context) : QuantityGridView(parent, context, 300) {}
};

}  // namespace

// The id registered here is the one the form's constructor hands to CFormBase, so both come from
// the same kFormId.
ZW_REGISTER_FORM(CFDataVolume::kFormId, CFDataVolumeView);
ZW_REGISTER_FORM(CFDataVolumeCalc::kFormId, CFDataVolumeCalcView);
ZW_REGISTER_FORM(CFDataCostCalc::kFormId, CFDataCostCalcView);

}  // namespace abutment::ui
