#include "platform/ui/kept_tree_buttons.h"

#include <cstring>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/window.h>

namespace platform {

namespace {
// The flags a tree gives its buttons that change how they look.
constexpr int kButtonStates = wxCONTROL_EXPANDED | wxCONTROL_CURRENT;
// Room round a button's picture, in pixels.
constexpr int kMargin = 8;
}  // namespace

KeptTreeButtons::KeptTreeButtons(wxRendererNative& toolkit) : wxDelegateRendererNative(toolkit) {}

void KeptTreeButtons::DrawTreeItemButton(wxWindow* window, wxDC& dc, const wxRect& rect, int flags) {
    // A picture is one size in device pixels, left to right: other surfaces are drawn as the toolkit
    // draws them.
    const bool plain = dc.GetContentScaleFactor() == 1.0 && dc.GetLayoutDirection() != wxLayout_RightToLeft &&
                       (window == nullptr || window->GetLayoutDirection() != wxLayout_RightToLeft);
    if (!plain || rect.IsEmpty()) {
        m_rendererNative.DrawTreeItemButton(window, dc, rect, flags);
        return;
    }
    const Key key{rect.width, rect.height, flags & kButtonStates};
    auto kept = pictures_.find(key);
    if (kept == pictures_.end()) {
        // The toolkit centres its arrow icon on the button, and the icon may be larger than the
        // button: the picture has room round it for what is drawn outside.
        const wxSize size(rect.width + 2 * kMargin, rect.height + 2 * kMargin);
        wxImage clear(size);
        clear.InitAlpha();
        std::memset(clear.GetAlpha(), 0, static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
        wxBitmap picture(clear, 32);
        {
            wxMemoryDC surface(picture);
            m_rendererNative.DrawTreeItemButton(window, surface, wxRect(kMargin, kMargin, rect.width, rect.height),
                                                flags & kButtonStates);
        }
        kept = pictures_.emplace(key, picture).first;
    }
    dc.DrawBitmap(kept->second, rect.x - kMargin, rect.y - kMargin, true);
}

void InstallKeptTreeButtons() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // wx asks the application for a renderer of its own at the first Get() and puts it in place of
    // whatever was set before: asked first, so that what is set here stays. The renderer it
    // replaces is the toolkit's default, which wx keeps itself.
    wxRendererNative::Get();
    delete wxRendererNative::Set(new KeptTreeButtons(wxRendererNative::GetDefault()));
}

}  // namespace platform
