#pragma once
// The recent-file list of a program: four entries, kept in the "Recent File List" group of the
// user's settings as the framework kept it under the program's registry key.

#include <cstddef>

#include <wx/confbase.h>
#include <wx/filehistory.h>

namespace platform {

inline constexpr std::size_t kRecentFileCount = 4;

void LoadRecentFiles(wxFileHistory& history, wxConfigBase& settings);
// Writes the list and flushes the settings to their file; a file that cannot be written is skipped quietly.
void SaveRecentFiles(wxFileHistory& history, wxConfigBase& settings);

}  // namespace platform
