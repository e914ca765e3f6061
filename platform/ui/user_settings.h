#pragma once
// The per-user settings of a program (where the framework used the user's registry key): a file
// "zelkamworks/<program>.ini" under the user's config folder ($XDG_CONFIG_HOME, else ~/.config).

#include <memory>

#include <wx/fileconf.h>
#include <wx/string.h>

namespace platform {

wxString UserSettingsPath(const wxString& program);

// Opens (creating its folder when missing) the settings file of `program`.
std::unique_ptr<wxFileConfig> OpenUserSettings(const wxString& program);

}  // namespace platform
