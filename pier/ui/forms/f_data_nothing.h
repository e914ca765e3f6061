#pragma once
// CFDataNothing (form 497): "※入力項目はありません" (common/ui/forms/f_data_nothing.h), with its
// view in view/f_data_nothing_view.h.

#include "common/ui/forms/f_data_nothing.h"
#include "pier/ui/forms/form_base.h"
#include "pier/ui/frame/form_map.h"

namespace pier::ui {

class CFDataNothing : public forms::CFDataNothing {
public:
    explicit CFDataNothing(FormContext& context) : forms::CFDataNothing(kNothingFormId, context) {}
};

}  // namespace pier::ui
