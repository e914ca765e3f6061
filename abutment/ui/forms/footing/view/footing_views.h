#pragma once
// The views of the footing's forms: the four check forms (362, 363, 458, 459) as the summary grid
// under "計算実行", the option forms (358, 128), the level-2 data (702), the dimension forms (302,
// 311) and the pile-reaction form (695) as rows under their settings buttons.

#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "abutment/ui/forms/footing/footing_setting_forms.h"
#include "abutment/ui/forms/view/row_form_views.h"

class CPSheetPileReact;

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
// The pile reactions of every load case shown read-only over the placeholder: one page per direction
// at level 1 ("杭反力"), the bridge axis alone at level 2; a page's button opens the reactions of its
// case to look at them.
class CFDataFootingPileReactView : public CRowsFormView<CFDataFootingPileReact, &CFDataFootingPileReact::OnSettings> {
public:
    CFDataFootingPileReactView(wxWindow* parent, FormContext& context);
    CPSheetPileReact* Sheet() const { return m_sheet; }

private:
    void OnFirstDisplay() override;
    void OnDisplayApplied() override;

    forms::FormOpener& m_opener;
    CPSheetPileReact* m_sheet = nullptr;
};

}  // namespace abutment::ui
