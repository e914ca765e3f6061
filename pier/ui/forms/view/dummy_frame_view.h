#pragma once
// The view of the pier's empty form CDummyFrame (form 158): an empty panel
// (common/ui/forms/view/dummy_frame_view.h).

#include "common/ui/forms/view/dummy_frame_view.h"
#include "pier/ui/forms/dummy_frame.h"
#include "pier/ui/forms/view/form_view.h"

namespace pier::ui {

class CDummyFrameView : public forms::CDummyFrameView {
public:
    CDummyFrameView(wxWindow* parent, FormContext& context) : forms::CDummyFrameView(parent, context, kDummyFormId) {}
};

}  // namespace pier::ui
