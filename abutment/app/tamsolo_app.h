#pragma once
// The abutment program's application object.

#include <optional>

#include <wx/app.h>

namespace abutment {

class CTamsoloApp : public wxApp {
public:
    bool OnInit() override;
    // The event loop; after a print verb, which OnInit ran to its end, the status of that run.
    int OnRun() override;

private:
    std::optional<int> m_printStatus;
};

}  // namespace abutment
