#include "platform/ui/start/toolkit_animations.h"

#include <dlfcn.h>
#include <glib-object.h>

namespace platform {

namespace {

// The toolkit's settings of the default screen, or null. The toolkit itself is not linked: its
// function is found in the toolkit wx loaded.
GObject* ToolkitSettings() {
    using Settings = GObject* (*)();
    static const auto settings = reinterpret_cast<Settings>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    return settings != nullptr ? settings() : nullptr;
}

constexpr const char* kAnimations = "gtk-enable-animations";

}  // namespace

void TurnOffToolkitAnimations() {
    if (GObject* settings = ToolkitSettings()) g_object_set(settings, kAnimations, FALSE, nullptr);
}

bool ToolkitAnimates() {
    GObject* settings = ToolkitSettings();
    if (settings == nullptr) return false;
    gboolean animates = FALSE;
    g_object_get(settings, kAnimations, &animates, nullptr);
    return animates != FALSE;
}

}  // namespace platform
