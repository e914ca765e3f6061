#include "bench/support/gui_session.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/toplevel.h>

namespace zw_bench {

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

bool g_running = false;
std::string g_folder;

}  // namespace

GuiSession::GuiSession(int& argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return;
    char folder[] = "/tmp/zw-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) return;
    g_folder = folder;
    setenv("XDG_CONFIG_HOME", folder, 1);
    setenv("XDG_DATA_HOME", folder, 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    wxApp::SetInstance(new BenchApp);
    g_running = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    // A failed assertion or a logged error would open a dialog and stop the run.
    if (!g_running) return;
    wxLog::SetActiveTarget(new wxLogStderr);
    // What a drawing benchmark leaves to be looked at is a PNG picture (bench_output.h).
    wxImage::AddHandler(new wxPNGHandler);
}

GuiSession::~GuiSession() {
    if (g_running) {
        for (wxWindow* window : wxTopLevelWindows) window->Destroy();
        PumpEvents();
        wxTheApp->OnExit();
        wxEntryCleanup();
        g_running = false;
    }
    if (!g_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(g_folder, ignored);
    }
}

bool HasGui() { return g_running; }

void PumpEvents() {
    for (int i = 0; i < 3; ++i) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
    }
}

}  // namespace zw_bench
