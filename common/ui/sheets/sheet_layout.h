#pragma once
// The geometry of a property sheet, without a toolkit: where the row of OK, Cancel and Apply starts
// under the pages.

namespace sheets {

// Where the buttons sit (SetupPropertySheet's last argument).
enum SheetButtonPlacement : int {
    kSheetButtonsCentre = 0,  // any value but 1 and 2 centres them too
    kSheetButtonsLeft = 1,
    kSheetButtonsRight = 2,
};

// The x of the first of `shown` buttons, each `width` wide with `gap` between two, in a client area
// from clientLeft to clientRight: the row is shown·width + (shown − 1)·gap wide (no gap for one
// button); it starts at `gap` at the left, at clientRight − row − gap at the right, and otherwise at
// (clientLeft + clientRight − row) / 2, rounded toward zero.
int FirstButtonX(int clientLeft, int clientRight, int width, int gap, int shown, int placement);

}  // namespace sheets
