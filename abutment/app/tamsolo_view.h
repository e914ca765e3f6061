#pragma once
// The abutment program's view of its document: it shows the document in the main frame.

#include "platform/ui/sdi_view.h"

namespace abutment {

class CTamsoloView : public platform::SdiView {
private:
    wxDECLARE_DYNAMIC_CLASS(CTamsoloView);
};

}  // namespace abutment
