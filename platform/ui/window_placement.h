#pragma once
// Where a dialog or a secondary window opens: centred on the window it was opened from and wholly
// inside the screen's work area, whatever size its contents gave it. The toolkit places a new window
// before its fields have their sizes (a rebar dialog placed as 400 x 250 and then grown to 834 x 727
// had its buttons below a laptop's 768 lines); placing it again once it has its size keeps every
// button on the screen.

#include <wx/gdicmn.h>

class wxTopLevelWindow;

namespace platform {

// The frame of a window of `size` centred on `owner` and moved (then, if still too big, shrunk) into
// `screen`. An empty `owner` centres it on the screen.
wxRect PlaceOnScreen(const wxRect& owner, const wxSize& size, const wxRect& screen);

// The room a window manager's frame (title bar, borders) may take beyond the size the toolkit gives a
// window: a window that opens for the first time is placed before the toolkit knows its frame, and a
// dialog as tall as the screen then ended a few pixels below it.
inline constexpr int kWindowFrameWidth = 8, kWindowFrameHeight = 40;

// Moves `window` to its place: centred on its parent's top-level window (the program's main window
// when it has none), inside the work area of the display that window is on, less the room of a
// window manager's frame at its right and bottom (shrunk when it is larger).
void PlaceOnScreen(wxTopLevelWindow& window);

// Fits the window to its contents and makes that its least size, so that it is never dragged or
// placed smaller than its contents take (its grids' scrollbars would be laid out below their own
// room), except where the screen, less a window manager's frame, has less room than that.
void KeepContentsAsLeastSize(wxTopLevelWindow& window);

// Gives a file chooser a size and place within the screen of `owner`, centred on it, once it shows:
// the toolkit sizes its chooser itself as it maps (1096 x 822 on a laptop, above and below the screen).
void SizeFileChooser(wxTopLevelWindow& chooser, const wxWindow* owner);

}  // namespace platform
