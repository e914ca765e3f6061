#pragma once
// The per-user settings of a program (where the framework used the user's registry key): a file
// "zelkamworks/<program>.ini" under the user's config folder ($XDG_CONFIG_HOME, else ~/.config).
//
// The settings are a convenience: a file that cannot be read gives empty settings, and one that
// cannot be written (a folder made by another user, a file in the folder's place) is told the user
// once, in the program's own words, when there is something to keep. Nothing of it goes through the
// toolkit's log, whose English box would come at the next idle moment, and whose flush after the
// application object is gone ends the program with a crash.

#include <memory>

#include <wx/fileconf.h>
#include <wx/string.h>

namespace platform {

wxString UserSettingsPath(const wxString& program);

class UserSettings {
public:
    // Reads the settings of `program`, making their folder when it is missing.
    explicit UserSettings(const wxString& program);
    // Writes what is not yet written, without a word.
    ~UserSettings();
    UserSettings(UserSettings&&) noexcept;
    UserSettings& operator=(UserSettings&&) noexcept;

    wxFileConfig& operator*() const { return *config_; }
    wxFileConfig* operator->() const { return config_.get(); }

    // Writes the changes to the file. False when it cannot be written; the first failure of the
    // program's run shows "<file>\n設定を保存できませんでした" (the settings of both programs share
    // one word to the user).
    bool Save();

private:
    wxString path_;
    std::unique_ptr<wxFileConfig> config_;
};

// The settings of `program` (see UserSettings).
UserSettings OpenUserSettings(const wxString& program);

}  // namespace platform
