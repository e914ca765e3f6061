#pragma once
// Files dropped on a window as a file manager drops them: the X drag-and-drop protocol (XDND) run
// from a source window of a connection of its own to the display server, the files offered as
// text/uri-list, the drop made at the middle of the window. The toolkit's events run meanwhile, so
// that the window takes the drop as it takes a user's.

#include <filesystem>
#include <string>
#include <vector>

class wxWindow;

namespace guitest {

struct DropSeen {
    bool accepted = false;  // the window said it takes the drop (XdndStatus)
    bool finished = false;  // the window said the drop is done (XdndFinished)
    bool dataTaken = false; // the window asked for the files
    std::string failure;    // what went wrong on the way, empty when nothing did
};

// Drags the files over the top-level window of `window` and drops them there.
DropSeen DropFiles(wxWindow& window, const std::vector<std::filesystem::path>& files);

}  // namespace guitest
