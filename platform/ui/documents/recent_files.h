#pragma once
// The recent-file list of a program: four entries, kept in the "Recent File List" group of the
// user's settings as the framework kept it under the program's registry key.

#include <cstddef>

#include <wx/confbase.h>
#include <wx/defs.h>
#include <wx/filehistory.h>
#include <wx/menu.h>

namespace platform {

inline constexpr std::size_t kRecentFileCount = 4;

void LoadRecentFiles(wxFileHistory& history, wxConfigBase& settings);
// Writes the list and flushes the settings to their file; a file that cannot be written is skipped quietly.
void SaveRecentFiles(wxFileHistory& history, wxConfigBase& settings);

// The greyed item "最近使ったﾌｧｲﾙ" that holds the list's place in a File menu while the list is empty.
inline constexpr int kRecentFilesPlaceholderId = wxID_HIGHEST + 2;

// Puts the list's entries ("&1 /path/pier.zwd", ...) in the menu where the placeholder or the earlier
// entries stand, or the placeholder when the list is empty; each keeps the help (the status bar's text)
// the place had. A menu without that place is left alone.
void ShowRecentFilesInMenu(wxMenu& menu, const wxFileHistory& history);

}  // namespace platform
