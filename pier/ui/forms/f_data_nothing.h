#pragma once
// CFDataNothing (form 497): the form of an input item that does not apply under the present
// conditions (the pile items of a direct foundation, the level-2 items of the older editions, an
// option switched off). Its one static text says so.
//
// The smallest complete form: a display routine that writes its control, and a view (see
// view/f_data_nothing_view.h) that lays the control out and registers under the form id.

#include "pier/ui/forms/form_base.h"
#include "pier/ui/frame/form_map.h"

namespace pier::ui {

class CFDataNothing : public CFormBase {
public:
    static constexpr int kMessageControl = 1000;
    static constexpr const char* kMessage = "※入力項目はありません";

    explicit CFDataNothing(FormContext& context) : CFormBase(kNothingFormId, context) {}
    void Display() override { Out().SetText(kMessageControl, kMessage); }
};

}  // namespace pier::ui
