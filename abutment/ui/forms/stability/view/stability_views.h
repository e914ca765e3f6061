#pragma once
// The views of the abutment's stability forms of a direct foundation: options (303), the 22 option
// texts in a scrolled column over the settings button; allowable values (304) in a drawn table;
// calculation (345), the button "計算実行" over the embedded result sheet "安定計算結果".

#include "abutment/ui/forms/stability/stability_forms.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "common/ui/forms/view/form_view.h"

class CFPSheetSafeResult;

namespace abutment::ui {

class CFDataSafeOptionView : protected platform::FormFirst<CFDataSafeOption>, public FormView {
public:
    CFDataSafeOptionView(wxWindow* parent, FormContext& context);
    CFDataSafeOption& Logic() { return m_form; }
};

class CFDataSafeAllowView : protected platform::FormFirst<CFDataSafeAllow>, public FormView {
public:
    CFDataSafeAllowView(wxWindow* parent, FormContext& context);
    CFDataSafeAllow& Logic() { return m_form; }
};

class CFDataSafeCalcView : protected platform::FormFirst<CFDataSafeCalc>, public FormView {
public:
    CFDataSafeCalcView(wxWindow* parent, FormContext& context);
    CFDataSafeCalc& Logic() { return m_form; }
    CFPSheetSafeResult* Sheet() const { return m_sheet; }

private:
    void OnFirstDisplay() override;
    void OnDisplayApplied() override;

    CFPSheetSafeResult* m_sheet = nullptr;
};

}  // namespace abutment::ui
