#pragma once
// CDummyFrame (form 158): the empty form. The form pane shows it when the main window opens, for
// the group items of the input tree, for every form id without a form of its own, and when the
// result tab has no item selected.

#include "pier/ui/forms/form_base.h"
#include "pier/ui/frame/form_map.h"

namespace pier::ui {

class CDummyFrame : public CFormBase {
public:
    explicit CDummyFrame(FormContext& context) : CFormBase(kDummyFormId, context) {}
    void Display() override {}
};

}  // namespace pier::ui
