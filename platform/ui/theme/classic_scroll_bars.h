#pragma once
// Scroll bars beside a window's content rather than over it.

class wxWindow;

namespace platform {

// The window's scroll bars take their own place beside its content, as the program's windows always
// had them. The toolkit's overlay bars fade in and out over the content after every scroll and every
// change of the window's extent, and each frame of that fade repaints all that lies under them: for
// the input tree, every row's text laid out anew some sixty times a second (a step down the tree
// cost ten times the step itself). A window without scroll bars of the toolkit's is left as it is.
void UseClassicScrollBars(wxWindow& window);
// The toolkit's overlay bars over the window's content instead (as a window has them unless told):
// for a content as wide as the window, which classic bars would narrow below it.
void UseOverlayScrollBars(wxWindow& window);
// Whether the window's scroll bars stand beside its content (false for overlay bars, and for a
// window without scroll bars of the toolkit's).
bool HasClassicScrollBars(const wxWindow& window);

}  // namespace platform
