#pragma once
// CDummyFrame (form 158): the pier's empty form (common/ui/forms/dummy_frame.h).

#include "common/ui/forms/dummy_frame.h"
#include "pier/ui/forms/form_base.h"
#include "pier/ui/frame/form_map.h"

namespace pier::ui {

class CDummyFrame : public forms::CDummyFrame {
public:
    explicit CDummyFrame(FormContext& context) : forms::CDummyFrame(kDummyFormId, context) {}
};

}  // namespace pier::ui
