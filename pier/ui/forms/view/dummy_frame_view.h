#pragma once
// The view of the empty form CDummyFrame (form 158): an empty panel.

#include "pier/ui/forms/dummy_frame.h"
#include "pier/ui/forms/view/form_view.h"

namespace pier::ui {

class CDummyFrameView : public FormView {
public:
    CDummyFrameView(wxWindow* parent, FormContext& context) : FormView(parent, m_form), m_form(context) {}

private:
    CDummyFrame m_form;
};

}  // namespace pier::ui
