#pragma once
// The view of the empty form CDummyFrame (form 158): an empty panel.

#include "pier/ui/forms/dummy_frame.h"
#include "pier/ui/forms/view/form_view.h"

namespace pier::ui {

class CDummyFrameView : protected platform::FormFirst<CDummyFrame>, public FormView {
public:
    CDummyFrameView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form){}
};

}  // namespace pier::ui
