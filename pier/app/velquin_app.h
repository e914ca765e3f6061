#pragma once
// The pier program's application object.

#include <wx/app.h>

namespace pier {

class CVelquinApp : public wxApp {
public:
    bool OnInit() override;
};

}  // namespace pier
