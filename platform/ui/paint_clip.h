#pragma once
// What a paint really repaints. The toolkit hands a window's paint the bounding box of the areas it
// repaints (a row of the tree and the form pane beside it make one box reaching across the bar
// between them), while the drawing surface is clipped to the areas themselves: drawing outside them
// changes no pixel.

#include <wx/dc.h>
#include <wx/gdicmn.h>

namespace platform {

// False only when the device context's clip is known and `rect` (in the context's logical
// coordinates) lies wholly outside it; true when it meets the clip or the clip cannot be read.
bool PaintClipMeets(wxDC& dc, const wxRect& rect);

}  // namespace platform
