// The yardstick of the start-up benchmark: the least a wxWidgets program does to show a window,
// one frame of the pier program's first size with a title, started the same way as the program.

#include <wx/app.h>
#include <wx/frame.h>

// Outside an anonymous namespace: the application macro's wxGetApp() for a class of internal linkage
// would be an unused function of this file.
class MinimalFrameApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "minimal frame", wxDefaultPosition, wxSize(600, 420));
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(MinimalFrameApp);
