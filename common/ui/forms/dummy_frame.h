#pragma once
// CDummyFrame: the empty form. The form pane shows it when the main window opens, for the group
// items of the input tree, for every form id without a form of its own, and when the result tab has
// no item selected. Its form id is the program's (the pier's 158, the abutment's 142).

#include "common/ui/forms/form_base.h"

namespace forms {

class CDummyFrame : public CFormBase {
public:
    CDummyFrame(int formId, FormContextBase& context) : CFormBase(formId, context) {}
    void Display() override {}
};

}  // namespace forms
