#pragma once
// The pier program's view of its document: it shows the document in the main frame.

#include "platform/ui/sdi_view.h"

namespace pier {

class CVelquinView : public platform::SdiView {
private:
    wxDECLARE_DYNAMIC_CLASS(CVelquinView);
};

}  // namespace pier
