#pragma once
// The view of CFDataNothing (form 497): its one static text, 7 dialog units in from the top left.

#include "pier/ui/forms/f_data_nothing.h"
#include "pier/ui/forms/view/form_view.h"

namespace pier::ui {

class CFDataNothingView : protected platform::FormFirst<CFDataNothing>, public FormView {
public:
    CFDataNothingView(wxWindow* parent, FormContext& context);
};

}  // namespace pier::ui
