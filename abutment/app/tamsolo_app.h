#pragma once
// The abutment program's application object.

#include <wx/app.h>

namespace abutment {

class CTamsoloApp : public wxApp {
public:
    bool OnInit() override;
};

}  // namespace abutment
