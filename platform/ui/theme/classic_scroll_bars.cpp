/*
 * Switches a window between classic and overlay scroll bars through one property of its native
 * widget; windows whose widget is of another type are passed over.
 */
#include "platform/ui/theme/classic_scroll_bars.h"

#include <glib-object.h>
#include <wx/window.h>

namespace platform {

namespace {
// A window with the toolkit's scroll bars is a GtkScrolledWindow, whose property says where they go.
GObject* ScrolledWidget(const wxWindow& window) {
    auto* widget = reinterpret_cast<GObject*>(window.GetHandle());
    // The type is looked up by name, giving 0 while GTK has not registered it; no widget can be of
    // that type then, so the answer is null.
    const GType scrolled = g_type_from_name("GtkScrolledWindow");
    return widget != nullptr && scrolled != 0 && g_type_is_a(G_OBJECT_TYPE(widget), scrolled) ? widget : nullptr;
}
}  // namespace

void UseClassicScrollBars(wxWindow& window) {
    if (GObject* widget = ScrolledWidget(window)) g_object_set(widget, "overlay-scrolling", FALSE, nullptr);
}

void UseOverlayScrollBars(wxWindow& window) {
    if (GObject* widget = ScrolledWidget(window)) g_object_set(widget, "overlay-scrolling", TRUE, nullptr);
}

bool HasClassicScrollBars(const wxWindow& window) {
    GObject* widget = ScrolledWidget(window);
    if (widget == nullptr) return false;
    gboolean overlay = TRUE;
    g_object_get(widget, "overlay-scrolling", &overlay, nullptr);
    return overlay == FALSE;
}

}  // namespace platform
