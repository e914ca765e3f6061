#pragma once
// CFDataNothing: the form of an input item that does not apply under the present conditions (the
// pile items of a direct foundation, the level-2 items of the older editions, an option switched
// off). Its one static text says so. Both programs give it the form id 497.
//
// The smallest complete form: a display routine that writes its control, and a view that lays the
// control out and registers under the form id.

#include "common/ui/forms/form_base.h"

namespace forms {

class CFDataNothing : public CFormBase {
public:
    static constexpr int kMessageControl = 1000;
    static constexpr const char* kMessage = "※入力項目はありません";

    CFDataNothing(int formId, FormContextBase& context) : CFormBase(formId, context) {}
    void Display() override { Out().SetText(kMessageControl, kMessage); }
};

}  // namespace forms
