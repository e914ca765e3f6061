#include "platform/ui/documents/recent_files.h"

#include <wx/log.h>

namespace platform {

namespace {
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
    wxLogNull quiet;
    settings.Flush();
}

namespace {
bool IsRecentFileItem(int id, const wxFileHistory& history) {
    return id == kRecentFilesPlaceholderId ||
           (id >= history.GetBaseId() && id < history.GetBaseId() + history.GetMaxFiles());
}
}  // namespace

void ShowRecentFilesInMenu(wxMenu& menu, const wxFileHistory& history) {
    int place = -1;
    // The prompt the program gave the list's place ("指定のﾌｧｲﾙを開く") goes with every entry.
    wxString prompt;
    for (size_t i = menu.GetMenuItemCount(); i-- > 0;) {
        wxMenuItem* item = menu.FindItemByPosition(i);
        if (!IsRecentFileItem(item->GetId(), history)) continue;
        place = static_cast<int>(i);
        if (!item->GetHelp().empty()) prompt = item->GetHelp();
        menu.Destroy(item);
    }
    if (place < 0) return;
    if (history.GetCount() == 0) {
        menu.Insert(static_cast<size_t>(place), kRecentFilesPlaceholderId, wxString::FromUTF8("最近使ったﾌｧｲﾙ"), prompt)
            ->Enable(false);
        return;
    }
    for (size_t i = 0; i < history.GetCount(); ++i) {
        wxString path = history.GetHistoryFile(i);
        path.Replace("&", "&&");
        menu.Insert(static_cast<size_t>(place) + i, history.GetBaseId() + static_cast<int>(i),
                    wxString::Format("&%zu %s", i + 1, path), prompt);
    }
}

}  // namespace platform
