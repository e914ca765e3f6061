#pragma once
// The ways an engineer leaves a field he has typed into: Tab, a click on the next field, a click that
// opens a drop-down list (closed again with Esc, then the next field clicked), OK, Enter. The
// leave-a-field tests of both programs drive one dialog of each kind of field every way.

#include <string>

class wxBookCtrlBase;
class wxDialog;
class wxWindow;

namespace platform {
class FlexGrid;
}

namespace guitest {

class DialogRun;

enum class LeaveWay { Tab, ClickNextField, ListThenNextField, Ok, Enter };
inline constexpr LeaveWay kEveryLeaveWay[] = {LeaveWay::Tab, LeaveWay::ClickNextField, LeaveWay::ListThenNextField,
                                              LeaveWay::Ok, LeaveWay::Enter};
const char* NameOf(LeaveWay way);

// The controls of one dialog that a leave-a-field run uses.
struct LeaveFieldSteps {
    wxWindow* field = nullptr;  // the field typed into
    wxWindow* list = nullptr;   // a drop-down list of the dialog (nullptr: it has none)
    wxWindow* next = nullptr;   // the field typed into after it (Tab is expected to reach it or pass it)
    std::string nextText;       // what is typed there; empty: nothing
};

// Types `typed` into the field (a choice: runs down its items with the arrow keys to the item of that
// text), leaves it `way`, types the next field's text where the way went to another field and no
// message came, then presses OK (Enter for Enter) and waits until the dialog closes or a message
// comes; a dialog still open then is cancelled. Runs inside `run`'s modal loop. False when the way
// cannot be driven on this dialog (no drop-down list to open): the dialog is cancelled.
bool TypeLeaveAndConfirm(wxDialog& dialog, const LeaveFieldSteps& steps, const std::string& typed, LeaveWay way,
                         DialogRun& run);

// The cells and controls of a grid dialog that a leave-a-cell run uses. A cell is left the same five
// ways: Tab (the grid moves to the next cell), a click on another cell, a drop-down opened and
// closed with Esc (a list of the dialog; without one, a drop-down cell of the grid opened for
// editing and put away with Esc) before the other cell is clicked, OK straight away, and Enter (the
// grid takes the cell and moves down; OK follows).
struct LeaveCellSteps {
    platform::FlexGrid* grid = nullptr;
    int row = -1, col = -1;          // the cell typed into
    int nextRow = -1, nextCol = -1;  // the cell clicked after it
    wxWindow* list = nullptr;        // a drop-down list of the dialog, or nullptr
    int listRow = -1, listCol = -1;  // else a drop-down cell of the grid (-1: the dialog has none)
};

// Clicks the cell, types `typed` with the keys (the cell's editor opens on the first one), leaves
// it `way`, then presses OK (after a refusal too) and waits until the dialog closes or a message comes; a dialog still
// open then is cancelled. Runs inside `run`'s modal loop. False when the way cannot be driven on
// this dialog (no drop-down to open): the dialog is cancelled.
bool TypeInCellLeaveAndConfirm(wxDialog& dialog, const LeaveCellSteps& steps, const std::string& typed,
                               LeaveWay way, DialogRun& run);

// Clicks the tab of page `page` with the mouse, where the tab control says that tab is; false when
// no tab of that page was found or it did not come to the front.
bool ClickTab(wxBookCtrlBase& book, int page);

}  // namespace guitest
