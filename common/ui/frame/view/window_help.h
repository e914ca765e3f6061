#pragma once
// The main window's help routine on the screen: the help routine of help_router.h run for a frame
// of either program, after any mouse capture has been let go; a context request also hands on the
// control ids of the parents of the window under the mouse pointer (innermost first), through
// which a control without a topic of its own finds its form's.

#include <cstdint>
#include <filesystem>

#include "common/ui/frame/help_router.h"

namespace mainframe {

void RunWindowHelp(std::uint32_t data, int command, const std::filesystem::path& book, HelpViewer& viewer);

}  // namespace mainframe
