#pragma once
// The view of CFDataNothing (form 497 in both programs): its one static text, 7 dialog units in from
// the top left. Each program registers it under its form id, on its own context.

#include "common/ui/forms/f_data_nothing.h"
#include "common/ui/forms/view/form_view.h"

namespace forms {

class CFDataNothingView : protected platform::FormFirst<CFDataNothing>, public FormView {
public:
    CFDataNothingView(wxWindow* parent, FormContextBase& context, int formId);
};

}  // namespace forms
