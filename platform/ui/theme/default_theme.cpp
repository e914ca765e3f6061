/*
 * Decides whether the theme names in the environment and in the toolkit's settings mean Adwaita,
 * an unset or empty name counting as the default.
 */
#include "platform/ui/theme/default_theme.h"

#include <glib-object.h>

#include <cstring>

namespace platform {

namespace {

bool IsAdwaita(const char* name, bool variants) {
    if (name == nullptr || *name == '\0') return true;
    if (std::strncmp(name, "Adwaita", 7) != 0) return false;
    // With variants, "Adwaita:dark" and "Adwaita-dark" pass too; "Adwaita-x" never does.
    return name[7] == '\0' || (variants && (name[7] == ':' || std::strcmp(name + 7, "-dark") == 0));
}

bool SettingNamesAdwaita(GObject* settings, const char* setting, bool variants) {
    gchar* name = nullptr;
    // g_object_get hands over a copy of the string, hence the g_free.
    g_object_get(settings, setting, &name, nullptr);
    const bool adwaita = IsAdwaita(name, variants);
    g_free(name);
    return adwaita;
}

}  // namespace

bool DefaultThemeDrawn(GObject* settings) {
    return IsAdwaita(g_getenv("GTK_THEME"), true) && SettingNamesAdwaita(settings, "gtk-theme-name", true);
}

bool DefaultIconThemeNamed(GObject* settings) {
    return SettingNamesAdwaita(settings, "gtk-icon-theme-name", false);
}

}  // namespace platform
