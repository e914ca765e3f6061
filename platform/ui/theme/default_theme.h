#pragma once
// Whether the toolkit draws with its default theme, for the controls that keep pictures of what that
// theme draws (kept_indicators.h, kept_tree_buttons.h).

#include <dlfcn.h>

struct _GObject;

namespace platform {

// A function of the toolkit wx loaded, or null: the toolkit itself is not linked.
template <class Function>
Function ToolkitFunction(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// The default theme (Adwaita) is the one drawn: neither GTK_THEME nor the desktop's settings name
// another (its dark variant draws the same shapes in other colours). `settings` is the toolkit's
// GtkSettings.
bool DefaultThemeDrawn(_GObject* settings);

// ... and the icon theme is the default one too (the icons a theme's rules name are drawn from it).
bool DefaultIconThemeNamed(_GObject* settings);

}  // namespace platform
