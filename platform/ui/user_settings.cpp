#include "platform/ui/user_settings.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace platform {

wxString UserSettingsPath(const wxString& program) {
    wxString configHome;
    if (!wxGetEnv("XDG_CONFIG_HOME", &configHome) || configHome.empty()) {
        configHome = wxFileName::GetHomeDir() + "/.config";
    }
    return wxFileName(configHome + "/zelkamworks", program + ".ini").GetFullPath();
}

std::unique_ptr<wxFileConfig> OpenUserSettings(const wxString& program) {
    const wxString path = UserSettingsPath(program);
    {
        // A folder that cannot be made only means the settings are not kept; that is no reason to
        // trouble the user at start-up.
        wxLogNull quiet;
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    return std::make_unique<wxFileConfig>(wxString(), wxString(), path, wxString(), wxCONFIG_USE_LOCAL_FILE);
}

}  // namespace platform
