#pragma once
// The view of CFDataNothing (form 497) on the pier's context (common/ui/forms/view/f_data_nothing_view.h).

#include "common/ui/forms/view/f_data_nothing_view.h"
#include "pier/ui/forms/f_data_nothing.h"
#include "pier/ui/forms/view/form_view.h"

namespace pier::ui {

class CFDataNothingView : public forms::CFDataNothingView {
public:
    CFDataNothingView(wxWindow* parent, FormContext& context)
        : forms::CFDataNothingView(parent, context, kNothingFormId) {}
};

}  // namespace pier::ui
