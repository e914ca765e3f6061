#include "common/ui/splash/view/splash_window.h"

#include <dlfcn.h>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/eventfilter.h>

#include "common/ui/about/view/version_info_dlg.h"

namespace splash {

namespace {
bool g_splashEnabled = false;
CSplashWindow* g_splash = nullptr;

// Every event of the program passes here while the splash is shown.
class SplashFilter : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override {
        return CSplashWindow::PreTranslateAppEvent(event) ? Event_Processed : Event_Skip;
    }
};
SplashFilter g_filter;

// The toolkit's own calls behind wx, looked up in the toolkit already loaded (its headers are not
// part of the build).
void SetAcceptsFocus(wxTopLevelWindow& window, bool accepts) {
    using SetAcceptFocus = void (*)(void*, int);
    static const auto set = reinterpret_cast<SetAcceptFocus>(dlsym(RTLD_DEFAULT, "gtk_window_set_accept_focus"));
    if (set != nullptr && window.GetHandle() != nullptr) set(window.GetHandle(), accepts ? 1 : 0);
}

// Brings the window above the others without giving it the keyboard (wx's Raise of a top-level
// window activates it).
void RaiseWithoutActivating(wxWindow& window) {
    using WidgetWindow = void* (*)(void*);
    using RaiseWindow = void (*)(void*);
    static const auto widgetWindow = reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto raise = reinterpret_cast<RaiseWindow>(dlsym(RTLD_DEFAULT, "gdk_window_raise"));
    if (widgetWindow == nullptr || raise == nullptr || window.GetHandle() == nullptr) return;
    if (void* shown = widgetWindow(window.GetHandle())) raise(shown);
}
}  // namespace

void CSplashWindow::EnableSplash(bool enable) { g_splashEnabled = enable; }

bool CSplashWindow::IsSplashEnabled() { return g_splashEnabled; }

bool CSplashWindow::ShowSplashFromCommandLine(wxArrayString& args) {
    bool show = true;
    for (size_t i = args.size(); i-- > 1;) {
        if (args[i] != kDisableSwitch) continue;
        args.RemoveAt(i);
        show = false;
    }
    return show;
}

CSplashWindow* CSplashWindow::CurrentSplash() { return g_splash; }

void CSplashWindow::ShowSplash(const std::function<wxBitmap()>& loadPicture,
                               const std::function<void(const wxBitmap&)>& make) {
    if (!g_splashEnabled || g_splash != nullptr) return;
    const wxBitmap picture = loadPicture();
    if (!picture.IsOk()) return;  // without its picture there is no splash
    make(picture);
}

void CSplashWindow::HideSplashScreen() {
    CSplashWindow* splash = g_splash;
    if (splash == nullptr) return;
    wxEvtHandler::RemoveFilter(&g_filter);
    g_splash = nullptr;
    splash->m_timer.Stop();
    splash->Hide();
    splash->Destroy();
    if (wxWindow* main = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr) {
        if (main != splash) main->Update();
    }
}

bool CSplashWindow::PreTranslateAppEvent(const wxEvent& event) {
    if (g_splash == nullptr) return false;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_KEY_DOWN || type == wxEVT_CHAR_HOOK || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN ||
        type == wxEVT_MIDDLE_DOWN || type == wxEVT_AUX1_DOWN || type == wxEVT_AUX2_DOWN) {
        HideSplashScreen();
        return true;
    }
    return false;
}

CSplashWindow::CSplashWindow(wxWindow* parent, const wxBitmap& picture, const SplashLook& look)
    : wxFrame(parent, wxID_ANY, wxString(), wxDefaultPosition, picture.GetSize(),
              wxBORDER_NONE | wxFRAME_NO_TASKBAR | (parent != nullptr ? wxFRAME_FLOAT_ON_PARENT : 0)),
      m_picture(picture),
      m_look(look),
      m_timer(this) {
    g_splash = this;
    // The picture is painted on a child of its size. (The frame is created at that size: setting
    // the client size of a borderless frame before it shows leaves it 1 x 1 with GTK.)
    auto* canvas = new wxWindow(this, wxID_ANY, wxPoint(0, 0), picture.GetSize());
    canvas->SetMinSize(picture.GetSize());
    canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
    canvas->Bind(wxEVT_PAINT, [this, canvas](wxPaintEvent&) {
        wxPaintDC dc(canvas);
        Draw(dc);
    });
    Bind(wxEVT_TIMER, [](wxTimerEvent&) { HideSplashScreen(); });
    CentreOnScreen();
    wxEvtHandler::AddFilter(&g_filter);
    m_timer.StartOnce(kTimerMilliseconds);
    // The keyboard stays with the main window while the splash is shown: a key pressed then reaches
    // the program there (and closes the splash), and the first key after the splash goes to the main
    // window, never to the splash as it goes.
    SetAcceptsFocus(*this, false);
    ShowWithoutActivating();
    Update();
    // The main window is shown after its creation, which asked for the splash: the splash goes on
    // top of it then, also without a window manager that keeps owned windows above their owner.
    if (parent != nullptr) {
        parent->Bind(wxEVT_SHOW, [](wxShowEvent& event) {
            event.Skip();
            if (event.IsShown() && g_splash != nullptr)
                g_splash->CallAfter([] {
                    if (g_splash) RaiseWithoutActivating(*g_splash);
                });
        });
    }
}

CSplashWindow::~CSplashWindow() {
    if (g_splash == this) {
        wxEvtHandler::RemoveFilter(&g_filter);
        g_splash = nullptr;
    }
}

void CSplashWindow::Draw(wxDC& dc) const {
    dc.DrawBitmap(m_picture, 0, 0);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(m_look.versionColour);
    dc.SetFont(aboutbox::VersionTextFont(m_look.versionFontHeight));
    dc.DrawText(m_look.versionText, m_look.versionPlace);
}

}  // namespace splash
