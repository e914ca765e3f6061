#include "platform/ui/window_placement.h"

#include <algorithm>

#include <dlfcn.h>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/toplevel.h>

namespace platform {

namespace {

// The start of a span of `length` placed around `centre` and kept inside [low, low + room).
int Clamped(int centre, int length, int low, int room) {
    const int start = centre - length / 2;
    return std::clamp(start, low, low + std::max(room - length, 0));
}

// The room of the screen showing `window` that a window may take, less a window manager's frame.
wxRect RoomOnScreenOf(const wxWindow& window) {
    int display = wxDisplay::GetFromWindow(&window);
    if (display == wxNOT_FOUND) display = 0;
    const wxRect area = wxDisplay(static_cast<unsigned>(display)).GetClientArea();
    return wxRect(area.x, area.y, std::max(area.width - kWindowFrameWidth, 1),
                  std::max(area.height - kWindowFrameHeight, 1));
}

}  // namespace

wxRect PlaceOnScreen(const wxRect& owner, const wxSize& size, const wxRect& screen) {
    const wxRect around = owner.IsEmpty() ? screen : owner;
    const wxSize fits(std::min(size.x, screen.width), std::min(size.y, screen.height));
    const wxPoint centre(around.x + around.width / 2, around.y + around.height / 2);
    return wxRect(Clamped(centre.x, fits.x, screen.x, screen.width), Clamped(centre.y, fits.y, screen.y, screen.height),
                  fits.x, fits.y);
}

void PlaceOnScreen(wxTopLevelWindow& window) {
    wxWindow* owner = window.GetParent() != nullptr ? wxGetTopLevelParent(window.GetParent()) : nullptr;
    if (owner == nullptr && wxTheApp != nullptr && wxTheApp->GetTopWindow() != &window)
        owner = wxTheApp->GetTopWindow();
    if (owner != nullptr && !owner->IsShown()) owner = nullptr;
    const wxRect screen = RoomOnScreenOf(owner != nullptr ? *owner : window);
    const wxRect frame = window.GetScreenRect();
    const wxRect place = PlaceOnScreen(owner != nullptr ? owner->GetScreenRect() : wxRect(), frame.GetSize(), screen);
    if (place.GetSize() != frame.GetSize()) window.SetSize(place.GetSize());
    if (place.GetPosition() != frame.GetPosition()) window.Move(place.GetPosition());
}

void KeepContentsAsLeastSize(wxTopLevelWindow& window) {
    window.Fit();
    const wxRect screen = RoomOnScreenOf(window);
    const wxSize fitted = window.GetSize();
    window.SetMinSize(wxSize(std::min(fitted.x, screen.width), std::min(fitted.y, screen.height)));
}

void SizeFileChooser(wxTopLevelWindow& chooser, const wxWindow* owner) {
    int display = wxDisplay::GetFromWindow(owner != nullptr ? owner : &chooser);
    if (display == wxNOT_FOUND) display = 0;
    const wxRect screen = wxDisplay(static_cast<unsigned>(display)).GetClientArea();
    // Room for the folders, a dozen files and the buttons; at most nine tenths of the screen.
    const wxSize size(std::min(900, screen.width * 9 / 10), std::min(600, screen.height * 9 / 10));
    const wxWindow* top = owner != nullptr ? wxGetTopLevelParent(const_cast<wxWindow*>(owner)) : nullptr;
    const wxRect place = PlaceOnScreen(top != nullptr && top->IsShown() ? top->GetScreenRect() : wxRect(), size, screen);
    // The toolkit's own window is resized and moved directly, behind wx, which does not track the
    // chooser's size; its functions are looked up in the toolkit already loaded.
    using Resize = void (*)(void*, int, int);
    static const auto resize = reinterpret_cast<Resize>(dlsym(RTLD_DEFAULT, "gtk_window_resize"));
    static const auto move = reinterpret_cast<Resize>(dlsym(RTLD_DEFAULT, "gtk_window_move"));
    chooser.CallAfter([&chooser, place] {
        if (resize == nullptr || move == nullptr || chooser.GetHandle() == nullptr) return;
        resize(chooser.GetHandle(), place.width, place.height);
        move(chooser.GetHandle(), place.x, place.y);
    });
}

}  // namespace platform
