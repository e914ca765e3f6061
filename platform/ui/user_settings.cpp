#include "platform/ui/user_settings.h"

#include <atomic>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "platform/core/message_service.h"
#include "platform/ui/file_path_text.h"

namespace platform {

namespace {
// The user hears of settings that cannot be written once in a run, however often they are saved.
std::atomic<bool> g_failureTold{false};
}  // namespace

wxString UserSettingsPath(const wxString& program) {
    wxString configHome;
    if (!wxGetEnv("XDG_CONFIG_HOME", &configHome) || configHome.empty()) {
        configHome = wxFileName::GetHomeDir() + "/.config";
    }
    return wxFileName(configHome + "/zelkamworks", program + ".ini").GetFullPath();
}

UserSettings::UserSettings(const wxString& program) : path_(UserSettingsPath(program)) {
    // A folder that cannot be made, or a file that cannot be read, only means that there are no
    // settings yet: no reason to trouble the user at start-up.
    wxLogNull quiet;
    wxFileName::Mkdir(wxFileName(path_).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    config_ = std::make_unique<wxFileConfig>(wxString(), wxString(), path_, wxString(), wxCONFIG_USE_LOCAL_FILE);
}

UserSettings::~UserSettings() {
    // The file config writes itself once more as it goes: that too without the toolkit's log.
    wxLogNull quiet;
    config_.reset();
}

UserSettings::UserSettings(UserSettings&&) noexcept = default;

UserSettings& UserSettings::operator=(UserSettings&& other) noexcept {
    wxLogNull quiet;
    path_ = std::move(other.path_);
    config_ = std::move(other.config_);
    return *this;
}

bool UserSettings::Save() {
    bool saved = false;
    {
        wxLogNull quiet;
        saved = config_ == nullptr || config_->Flush();
    }
    if (!saved && !g_failureTold.exchange(true)) {
        ShowMessage(PathForMessage(path_) + "\n設定を保存できませんでした", MessageIcon::Warning);
    }
    return saved;
}

UserSettings OpenUserSettings(const wxString& program) { return UserSettings(program); }

}  // namespace platform
