/*
 * Releases any mouse capture and then runs the help command; the parent ids are gathered for a
 * context request alone, so any other command passes an empty list, as does a pointer over no
 * window.
 */
#include "common/ui/frame/view/window_help.h"

#include <wx/window.h>

#include <vector>

namespace mainframe {

void RunWindowHelp(std::uint32_t data, int command, const std::filesystem::path& book, HelpViewer& viewer) {
    if (wxWindow* capture = wxWindow::GetCapture()) capture->ReleaseMouse();
    std::vector<int> parents;
    if (command == kHelpContext) {
        wxPoint pointer;
        wxWindow* under = wxFindWindowAtPointer(pointer);
        for (wxWindow* parent = under != nullptr ? under->GetParent() : nullptr; parent != nullptr;
             parent = parent->GetParent())
            parents.push_back(parent->GetId());
    }
    RunHelpCommand(data, command, book, viewer, parents);
}

}  // namespace mainframe
