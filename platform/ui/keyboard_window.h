#pragma once
// The window that has the keyboard, as the user sees it. The toolkit's own answer (FindFocus) knows
// only the windows it made: a drop-down list's button inside its box has the keyboard after Tab, and
// the toolkit answers none. Here that button's box answers. While a popup holds the keyboard (an
// open drop-down list) the answer is none: where the keyboard goes is known once it has closed.

class wxWindow;

namespace platform {

// The window of `top` (a dialog, a frame) that has the keyboard; null for none or a popup's.
wxWindow* WindowWithKeyboard(wxWindow* top);

}  // namespace platform
