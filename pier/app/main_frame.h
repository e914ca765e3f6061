#pragma once
// The pier program's main window: the File and Help menus, the recent-file list, documents dropped
// on it, and the path of the program's help book.

#include <filesystem>
#include <memory>

#include "platform/ui/sdi_frame.h"

class wxMenu;

namespace pier {

class CMainFrame : public platform::SdiFrame {
public:
    explicit CMainFrame(std::unique_ptr<platform::SdiDocManager> manager);

    wxMenu* FileMenu() const { return m_fileMenu; }
    // The help book beside the program (its path with the extension chm).
    const std::filesystem::path& HelpFilePath() const { return m_helpFilePath; }

private:
    wxMenu* m_fileMenu = nullptr;
    std::filesystem::path m_helpFilePath;
};

}  // namespace pier
