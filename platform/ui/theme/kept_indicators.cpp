#include "platform/ui/theme/kept_indicators.h"

#include <glib-object.h>

#include <string>

#include <wx/event.h>

#include "platform/ui/theme/default_theme.h"

namespace platform {

namespace {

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

// The rules in place, or null.
GObject*& Installed() {
    static GObject* provider = nullptr;
    return provider;
}

// The rules wait for the program's first mark.
bool& Waiting() {
    static bool waiting = false;
    return waiting;
}

void InstallIfWaiting() {
    if (!Waiting()) return;
    Waiting() = false;
    InstallKeptIndicators();
}

// Every widget given a parent (wx gives each control its parent as it makes it, before it is laid
// out): a check box or a radio button (GtkCheckButton, the radio buttons' class too) installs the
// rules. The hook ends itself once the rules no longer wait.
gboolean OnParentGiven(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (!Waiting()) return FALSE;
    static const auto checkButtonType = ToolkitFunction<GType (*)()>("gtk_check_button_get_type");
    if (checkButtonType == nullptr || count == 0 || !G_VALUE_HOLDS_OBJECT(&values[0])) return TRUE;
    auto* widget = static_cast<GTypeInstance*>(g_value_get_object(&values[0]));
    if (widget == nullptr || !g_type_check_instance_is_a(widget, checkButtonType())) return TRUE;
    InstallIfWaiting();
    return FALSE;
}

// A menu opened: its check and radio items show their marks.
class MenuOpening : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override {
        if (Waiting() && event.GetEventType() == wxEVT_MENU_OPEN) InstallIfWaiting();
        return Event_Skip;
    }
};

}  // namespace

bool InstallKeptIndicators() {
    if (Installed() != nullptr) return true;
    const auto settingsOf = ToolkitFunction<GObject* (*)()>("gtk_settings_get_default");
    const auto iconTheme = ToolkitFunction<GObject* (*)()>("gtk_icon_theme_get_default");
    const auto hasIcon = ToolkitFunction<gboolean (*)(GObject*, const char*)>("gtk_icon_theme_has_icon");
    const auto addResourcePath = ToolkitFunction<void (*)(GObject*, const char*)>("gtk_icon_theme_add_resource_path");
    const auto newProvider = ToolkitFunction<GObject* (*)()>("gtk_css_provider_new");
    const auto loadRules = ToolkitFunction<gboolean (*)(GObject*, const char*, gssize, GError**)>("gtk_css_provider_load_from_data");
    const auto screenOf = ToolkitFunction<GObject* (*)()>("gdk_screen_get_default");
    const auto addProvider = ToolkitFunction<void (*)(GObject*, GObject*, unsigned)>("gtk_style_context_add_provider_for_screen");
    const auto hasResource = ToolkitFunction<gboolean (*)(const char*, int, gsize*, guint32*, GError**)>("g_resources_get_info");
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

void InstallKeptIndicatorsAtFirstNeed() {
    if (Installed() != nullptr || Waiting()) return;
    const auto widgetType = ToolkitFunction<GType (*)()>("gtk_widget_get_type");
    const guint parentSet = widgetType != nullptr ? g_signal_lookup("parent-set", widgetType()) : 0;
    if (parentSet == 0) {
        InstallKeptIndicators();
        return;
    }
    Waiting() = true;
    g_signal_add_emission_hook(parentSet, 0, OnParentGiven, nullptr, nullptr);
    static MenuOpening* menus = nullptr;
    if (menus == nullptr) {
        menus = new MenuOpening;
        wxEvtHandler::AddFilter(menus);
    }
}

void KeptIndicatorsNeeded() { InstallIfWaiting(); }

bool KeptIndicatorsInstalled() { return Installed() != nullptr; }

void RemoveKeptIndicators() {
    Waiting() = false;
    GObject* provider = Installed();
    if (provider == nullptr) return;
    const auto screenOf = ToolkitFunction<GObject* (*)()>("gdk_screen_get_default");
    const auto removeProvider = ToolkitFunction<void (*)(GObject*, GObject*)>("gtk_style_context_remove_provider_for_screen");
    if (screenOf != nullptr && removeProvider != nullptr && screenOf() != nullptr) removeProvider(screenOf(), provider);
    g_object_unref(provider);
    Installed() = nullptr;
}

}  // namespace platform
