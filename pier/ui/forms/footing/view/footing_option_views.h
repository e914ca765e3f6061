#pragma once
// The views of the footing option forms: level 1 (386) in its four group boxes, level 2 (128) as
// rows that scroll inside the pane; each row a label and the option's words.

#include "pier/ui/forms/footing/footing_option_forms.h"
#include "pier/ui/forms/view/form_view.h"

namespace pier::ui {

class CFDataFootingOptionView : protected platform::FormFirst<CFDataFootingOption>, public FormView {
public:
    CFDataFootingOptionView(wxWindow* parent, FormContext& context);
    CFDataFootingOption& Logic() { return m_form; }
};

class CFDataFootingLV2OptionView : protected platform::FormFirst<CFDataFootingLV2Option>, public FormView {
public:
    CFDataFootingLV2OptionView(wxWindow* parent, FormContext& context);
    CFDataFootingLV2Option& Logic() { return m_form; }
};

}  // namespace pier::ui
