#pragma once
// The views of the footing's forms: the four check forms (362, 363, 458, 459) as the summary grid
// under "計算実行", the option forms (358, 128), the level-2 data (702), the dimension forms (302,
// 311) and the pile-reaction form (695) as rows under their settings buttons.

#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "abutment/ui/forms/footing/footing_setting_forms.h"
#include "abutment/ui/forms/view/row_form_views.h"

namespace abutment::ui {

class CFDataFootingCalcMomentView : public CGridFormView<CFDataFootingCalcMoment> {
public:
    CFDataFootingCalcMomentView(wxWindow* parent, FormContext& context) : CGridFormView(parent, context) {}
};
class CFDataFootingCalcShearView : public CGridFormView<CFDataFootingCalcShear> {
public:
    CFDataFootingCalcShearView(wxWindow* parent, FormContext& context) : CGridFormView(parent, context) {}
};
class CFDataFootingCalcEqMomentView : public CGridFormView<CFDataFootingCalcEqMoment> {
public:
    CFDataFootingCalcEqMomentView(wxWindow* parent, FormContext& context) : CGridFormView(parent, context, 120, 40) {}
};
class CFDataFootingCalcEqShearView : public CGridFormView<CFDataFootingCalcEqShear> {
public:
    CFDataFootingCalcEqShearView(wxWindow* parent, FormContext& context) : CGridFormView(parent, context, 130, 64) {}
};

class CFDataFootingOptionView : public CRowsFormView<CFDataFootingOption, &CFDataFootingOption::OnSettings> {
public:
    CFDataFootingOptionView(wxWindow* parent, FormContext& context);
};
class CFDataFootingLV2OptionView : public CRowsFormView<CFDataFootingLV2Option, &CFDataFootingLV2Option::OnSettings> {
public:
    CFDataFootingLV2OptionView(wxWindow* parent, FormContext& context);
};
class CFDataFootingEqInfoView : public CRowsFormView<CFDataFootingEqInfo, &CFDataFootingEqInfo::OnSettings> {
public:
    CFDataFootingEqInfoView(wxWindow* parent, FormContext& context);
};
class CFDataBodyStructFootingView : public CRowsFormView<CFDataBodyStructFooting, &CFootingDimensionForm::OnSettings> {
public:
    CFDataBodyStructFootingView(wxWindow* parent, FormContext& context);
};
class CFDataStructFooting2View : public CRowsFormView<CFDataStructFooting2, &CFootingDimensionForm::OnSettings> {
public:
    CFDataStructFooting2View(wxWindow* parent, FormContext& context);
};
class CFDataFootingPileReactView : public CRowsFormView<CFDataFootingPileReact, &CFDataFootingPileReact::OnSettings> {
public:
    CFDataFootingPileReactView(wxWindow* parent, FormContext& context);
};

}  // namespace abutment::ui
