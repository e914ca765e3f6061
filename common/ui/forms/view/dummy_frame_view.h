#pragma once
// The view of the empty form CDummyFrame (the pier's form 158, the abutment's 142): an empty panel.

#include "common/ui/forms/dummy_frame.h"
#include "common/ui/forms/view/form_view.h"

namespace forms {

class CDummyFrameView : protected platform::FormFirst<CDummyFrame>, public FormView {
public:
    CDummyFrameView(wxWindow* parent, FormContextBase& context, int formId)
        : FormFirst(formId, context), FormView(parent, m_form) {}
};

}  // namespace forms
