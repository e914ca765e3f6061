#include "platform/ui/theme/kept_tree_buttons.h"

#include <glib-object.h>

#include <cstring>
#include <optional>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/window.h>

#include "platform/ui/theme/default_theme.h"

namespace platform {

namespace {
// The flags a tree gives its buttons that change how they look.
constexpr int kButtonStates = wxCONTROL_EXPANDED | wxCONTROL_CURRENT;
// Room round a button's picture, in pixels.
constexpr int kMargin = 8;

// The default theme's arrows as the toolkit draws them: the icon theme's pan-end-symbolic (folded)
// and pan-down-symbolic (unfolded) at the theme's expander size of 16 px, filled with the
// expander's colour. Each is kept as the cover of its pixels (0 to 255) in the box it takes within
// the icon, so that drawing a tree's first row loads neither the icon theme nor its SVG loader.
constexpr int kIconSize = 16;
struct ArrowCover {
    int left, top, width, height;
    const unsigned char* cover;  // row by row
};
constexpr unsigned char kFoldedCover[] = {
    93,  4,   0,   0,   0,   0,   0,    //
    176, 172, 5,   0,   0,   0,   0,    //
    176, 255, 172, 5,   0,   0,   0,    //
    176, 255, 255, 172, 5,   0,   0,    //
    176, 255, 255, 255, 172, 5,   0,    //
    176, 255, 255, 255, 255, 172, 5,    //
    176, 255, 255, 255, 255, 255, 112,  //
    176, 255, 255, 255, 255, 172, 5,    //
    176, 255, 255, 255, 172, 5,   0,    //
    176, 255, 255, 171, 5,   0,   0,    //
    176, 255, 171, 5,   0,   0,   0,    //
    176, 171, 5,   0,   0,   0,   0,    //
    93,  4,   0,   0,   0,   0,   0,    //
};
constexpr unsigned char kUnfoldedCover[] = {
    89, 170, 170, 170, 170, 170, 170, 170, 170, 170, 170, 170, 88,  //
    3,  166, 255, 255, 255, 255, 255, 255, 255, 255, 255, 171, 5,   //
    0,  3,   166, 255, 255, 255, 255, 255, 255, 255, 171, 5,   0,   //
    0,  0,   3,   165, 255, 255, 255, 255, 255, 172, 5,   0,   0,   //
    0,  0,   0,   3,   165, 255, 255, 255, 172, 5,   0,   0,   0,   //
    0,  0,   0,   0,   3,   165, 255, 172, 5,   0,   0,   0,   0,   //
    0,  0,   0,   0,   0,   4,   111, 4,   0,   0,   0,   0,   0,   //
};
constexpr ArrowCover kFolded{5, 2, 7, 13, kFoldedCover};
constexpr ArrowCover kUnfolded{2, 5, 13, 7, kUnfoldedCover};
static_assert(sizeof(kFoldedCover) == 7 * 13 && sizeof(kUnfoldedCover) == 13 * 7);

// The toolkit's GdkRGBA and the state flags it gives an expander.
struct ToolkitColour {
    double red, green, blue, alpha;
};
constexpr int kToolkitHover = 1 << 1;     // GTK_STATE_FLAG_PRELIGHT
constexpr int kToolkitChecked = 1 << 11;  // GTK_STATE_FLAG_CHECKED

// The colour the theme gives a tree's expander in the button's state, as the renderer asks for it
// (a tree view's node of the classes "view" and "expander"); nullopt when the toolkit has no such call.
std::optional<wxColour> ExpanderColour(int flags) {
    using Path = void*;
    const auto newPath = ToolkitFunction<Path (*)()>("gtk_widget_path_new");
    const auto appendType = ToolkitFunction<int (*)(Path, GType)>("gtk_widget_path_append_type");
    const auto treeViewType = ToolkitFunction<GType (*)()>("gtk_tree_view_get_type");
    const auto setName = ToolkitFunction<void (*)(Path, int, const char*)>("gtk_widget_path_iter_set_object_name");
    const auto addClass = ToolkitFunction<void (*)(Path, int, const char*)>("gtk_widget_path_iter_add_class");
    const auto unrefPath = ToolkitFunction<void (*)(Path)>("gtk_widget_path_unref");
    const auto newContext = ToolkitFunction<GObject* (*)()>("gtk_style_context_new");
    const auto setPath = ToolkitFunction<void (*)(GObject*, Path)>("gtk_style_context_set_path");
    const auto setState = ToolkitFunction<void (*)(GObject*, int)>("gtk_style_context_set_state");
    const auto colourOf = ToolkitFunction<void (*)(GObject*, int, ToolkitColour*)>("gtk_style_context_get_color");
    if (newPath == nullptr || appendType == nullptr || treeViewType == nullptr || setName == nullptr ||
        addClass == nullptr || unrefPath == nullptr || newContext == nullptr || setPath == nullptr ||
        setState == nullptr || colourOf == nullptr)
        return std::nullopt;
    Path path = newPath();
    appendType(path, treeViewType());
    setName(path, -1, "treeview");
    addClass(path, -1, "view");
    addClass(path, -1, "expander");
    GObject* context = newContext();
    setPath(context, path);
    const int state = ((flags & wxCONTROL_EXPANDED) != 0 ? kToolkitChecked : 0) | ((flags & wxCONTROL_CURRENT) != 0 ? kToolkitHover : 0);
    setState(context, state);
    ToolkitColour colour{};
    colourOf(context, state, &colour);
    g_object_unref(context);
    unrefPath(path);
    const auto byte = [](double value) { return static_cast<unsigned char>(value <= 0 ? 0 : value >= 1 ? 255 : value * 255 + 0.5); };
    return wxColour(byte(colour.red), byte(colour.green), byte(colour.blue), byte(colour.alpha));
}

// The button's picture with the arrow of the default theme, or nullopt under another theme (whose
// arrow only the toolkit knows). The toolkit's renderer puts the icon's corner (width - 17) / 2
// pixels, rounded toward zero, right of and below the button's top left corner, both from the
// button's width (so the icon sits on the button's middle to a half pixel: 8 px on a 16 px button).
std::optional<wxBitmap> DefaultThemeButton(const wxSize& size, const wxRect& rect, int flags) {
    const auto settingsOf = ToolkitFunction<GObject* (*)()>("gtk_settings_get_default");
    GObject* settings = settingsOf != nullptr ? settingsOf() : nullptr;
    if (settings == nullptr || !DefaultThemeDrawn(settings) || !DefaultIconThemeNamed(settings)) return std::nullopt;
    const std::optional<wxColour> colour = ExpanderColour(flags);
    if (!colour) return std::nullopt;
    const int iconOffset = (rect.width - kIconSize - 1) / 2;
    const ArrowCover& arrow = (flags & wxCONTROL_EXPANDED) != 0 ? kUnfolded : kFolded;
    wxImage image(size);
    image.SetRGB(wxRect(size), colour->Red(), colour->Green(), colour->Blue());
    image.InitAlpha();
    unsigned char* alpha = image.GetAlpha();
    std::memset(alpha, 0, static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (int row = 0; row < arrow.height; ++row) {
        for (int column = 0; column < arrow.width; ++column) {
            const int x = kMargin + iconOffset + arrow.left + column, y = kMargin + iconOffset + arrow.top + row;
            if (x < 0 || y < 0 || x >= size.x || y >= size.y) continue;
            const int cover = arrow.cover[row * arrow.width + column];
            alpha[y * size.x + x] = static_cast<unsigned char>((cover * colour->Alpha() + 127) / 255);
        }
    }
    return wxBitmap(image, 32);
}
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
        std::optional<wxBitmap> picture = DefaultThemeButton(size, rect, flags & kButtonStates);
        if (!picture) {
            wxImage clear(size);
            clear.InitAlpha();
            std::memset(clear.GetAlpha(), 0, static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
            picture.emplace(clear, 32);
            wxMemoryDC surface(*picture);
            m_rendererNative.DrawTreeItemButton(window, surface, wxRect(kMargin, kMargin, rect.width, rect.height),
                                                flags & kButtonStates);
            surface.SelectObject(wxNullBitmap);
        }
        kept = pictures_.emplace(key, *picture).first;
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
