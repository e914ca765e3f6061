#include "platform/ui/kept_indicators.h"

#include <dlfcn.h>
#include <glib-object.h>

#include <cstring>
#include <string>

namespace platform {

namespace {

// The toolkit itself is not linked: its functions are found in the toolkit wx loaded.
template <class Function>
Function Toolkit(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// The theme's folder of marks among the toolkit's resources, and the marks' names in it.
constexpr const char* kThemeAssets = "/org/gtk/libgtk/theme/Adwaita/assets";
constexpr const char* kMarks[] = {"check-symbolic", "bullet-symbolic", "dash-symbolic"};

// The theme's own rules for the marks (its gtk-contained.css), each SVG named as an icon instead
// of recoloured from its file. Above the theme's priority, so that these rules replace its rules.
constexpr const char* kMarkRules =
    "check:checked { -gtk-icon-source: -gtk-icontheme('check-symbolic'); }\n"
    "check:indeterminate { -gtk-icon-source: -gtk-icontheme('dash-symbolic'); }\n"
    "radio:checked { -gtk-icon-source: -gtk-icontheme('bullet-symbolic'); }\n"
    "radio:indeterminate { -gtk-icon-source: -gtk-icontheme('dash-symbolic'); }\n";
constexpr unsigned kApplicationPriority = 600;  // GTK_STYLE_PROVIDER_PRIORITY_APPLICATION

// The default theme is the one drawn: neither GTK_THEME nor the desktop's settings name another
// (its dark variant draws the same marks in other colours).
bool DefaultThemeDrawn(GObject* settings) {
    const auto isDefault = [](const char* name) {
        return name == nullptr || *name == '\0' || (std::strncmp(name, "Adwaita", 7) == 0 &&
                                                       (name[7] == '\0' || name[7] == ':' || std::strcmp(name + 7, "-dark") == 0));
    };
    if (!isDefault(g_getenv("GTK_THEME"))) return false;
    gchar* name = nullptr;
    g_object_get(settings, "gtk-theme-name", &name, nullptr);
    const bool drawn = isDefault(name);
    g_free(name);
    return drawn;
}

// The rules in place, or null.
GObject*& Installed() {
    static GObject* provider = nullptr;
    return provider;
}

}  // namespace

bool InstallKeptIndicators() {
    if (Installed() != nullptr) return true;
    const auto settingsOf = Toolkit<GObject* (*)()>("gtk_settings_get_default");
    const auto iconTheme = Toolkit<GObject* (*)()>("gtk_icon_theme_get_default");
    const auto hasIcon = Toolkit<gboolean (*)(GObject*, const char*)>("gtk_icon_theme_has_icon");
    const auto addResourcePath = Toolkit<void (*)(GObject*, const char*)>("gtk_icon_theme_add_resource_path");
    const auto newProvider = Toolkit<GObject* (*)()>("gtk_css_provider_new");
    const auto loadRules = Toolkit<gboolean (*)(GObject*, const char*, gssize, GError**)>("gtk_css_provider_load_from_data");
    const auto screenOf = Toolkit<GObject* (*)()>("gdk_screen_get_default");
    const auto addProvider = Toolkit<void (*)(GObject*, GObject*, unsigned)>("gtk_style_context_add_provider_for_screen");
    const auto hasResource = Toolkit<gboolean (*)(const char*, int, gsize*, guint32*, GError**)>("g_resources_get_info");
    if (settingsOf == nullptr || iconTheme == nullptr || hasIcon == nullptr || addResourcePath == nullptr ||
        newProvider == nullptr || loadRules == nullptr || screenOf == nullptr || addProvider == nullptr ||
        hasResource == nullptr)
        return false;
    GObject* settings = settingsOf();
    GObject* theme = iconTheme();
    GObject* screen = screenOf();
    if (settings == nullptr || theme == nullptr || screen == nullptr || !DefaultThemeDrawn(settings)) return false;
    for (const char* mark : kMarks) {
        // An icon of that name elsewhere would be drawn in place of the theme's mark.
        if (hasIcon(theme, mark)) return false;
        const std::string file = std::string(kThemeAssets) + "/" + mark + ".svg";
        if (!hasResource(file.c_str(), 0, nullptr, nullptr, nullptr)) return false;
    }
    GObject* provider = newProvider();
    if (provider == nullptr) return false;
    if (!loadRules(provider, kMarkRules, -1, nullptr)) {
        g_object_unref(provider);
        return false;
    }
    addResourcePath(theme, kThemeAssets);
    addProvider(screen, provider, kApplicationPriority);
    Installed() = provider;
    return true;
}

void RemoveKeptIndicators() {
    GObject* provider = Installed();
    if (provider == nullptr) return;
    const auto screenOf = Toolkit<GObject* (*)()>("gdk_screen_get_default");
    const auto removeProvider = Toolkit<void (*)(GObject*, GObject*)>("gtk_style_context_remove_provider_for_screen");
    if (screenOf != nullptr && removeProvider != nullptr && screenOf() != nullptr) removeProvider(screenOf(), provider);
    g_object_unref(provider);
    Installed() = nullptr;
}

}  // namespace platform
