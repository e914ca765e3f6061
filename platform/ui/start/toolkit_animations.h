#pragma once
// The toolkit's easing of its controls from one look to the next, turned off for the program.
//
// GTK eases a control into a new look over some 200 ms (its theme's transitions: a field greyed
// out, a button under the pointer, a scroll bar shown), drawing the window anew at every frame
// meanwhile. Each click on an input item swaps the controls of the form pane, and their easing went
// on drawing the pane a dozen times after the click: up to 80 ms of processor time a click, against
// 1 or 2 ms without it. The program's controls take their new look at once.

namespace platform {

// Turns the easing off in this program alone; the desktop's setting is left as it is.
void TurnOffToolkitAnimations();

// Whether the toolkit eases its controls' changes of look in this program.
bool ToolkitAnimates();

}  // namespace platform
