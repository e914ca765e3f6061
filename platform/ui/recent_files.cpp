/*
 * Moves a file history to and from one group of the settings, with a scope guard that restores the
 * previous path on leaving.
 */
#include "platform/ui/recent_files.h"

#include <wx/log.h>

namespace platform {

namespace {
// The leading slash makes the path absolute, so the same group is reached wherever the settings
// stood.
const wxString kRecentGroup = "/Recent File List";

// Works in the recent-file group and goes back to where the settings were.
class RecentGroup {
public:
    explicit RecentGroup(wxConfigBase& settings) : settings_(settings), previous_(settings.GetPath()) {
        settings_.SetPath(kRecentGroup);
    }
    ~RecentGroup() { settings_.SetPath(previous_); }
    RecentGroup(const RecentGroup&) = delete;
    RecentGroup& operator=(const RecentGroup&) = delete;

private:
    wxConfigBase& settings_;
    wxString previous_;
};
}  // namespace

void LoadRecentFiles(wxFileHistory& history, wxConfigBase& settings) {
    RecentGroup group(settings);
    history.Load(settings);
}

void SaveRecentFiles(wxFileHistory& history, wxConfigBase& settings) {
    {
        RecentGroup group(settings);
        history.Save(settings);
    }
    // Silences log messages from the flush until the function returns.
    wxLogNull quiet;
    settings.Flush();
}

}  // namespace platform
