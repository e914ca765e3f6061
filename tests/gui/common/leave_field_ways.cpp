/*
 * Drives a modal dialog as a user would: a value goes into a field or a grid cell, which is then
 * left in one of the five ways, and the dialog is confirmed. Both drivers share the DialogRun,
 * whose message list tells them whether leaving was refused and whether confirming brought a new
 * message. A dialog still modal at the end is cancelled, so its loop can return. ClickTab stands
 * apart and finds a tab by probing points with the book's hit test.
 */
#include "gui/common/leave_field_ways.h"

#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/dialog.h>

#include "platform/ui/flex_grid.h"

namespace guitest {

const char* NameOf(LeaveWay way) {
    switch (way) {
    case LeaveWay::Tab: return "Tab";
    case LeaveWay::ClickNextField: return "a click on the next field";
    case LeaveWay::ListThenNextField: return "a drop-down list opened, closed with Esc, then the next field";
    case LeaveWay::Ok: return "OK";
    case LeaveWay::Enter: return "Enter";
    }
    return "?";
}

namespace {
// Ten Settle passes in a row, used where one action has to take effect before the next click or
// key is sent.
void SettleLong() {
    for (int i = 0; i < 10; ++i) Settle();
}
}  // namespace

bool TypeLeaveAndConfirm(wxDialog& dialog, const LeaveFieldSteps& steps, const std::string& typed, LeaveWay way,
                         DialogRun& run) {
    if (way == LeaveWay::ListThenNextField && steps.list == nullptr) {
        dialog.EndModal(wxID_CANCEL);
        return false;
    }
    if (!FocusOn(*steps.field)) {
        ADD_FAILURE() << "the field never took the keyboard";
        dialog.EndModal(wxID_CANCEL);
        // True although nothing was typed: the way itself can be driven on this dialog, and the
        // failure recorded above already fails the test.
        return true;
    }
    // Down is pressed at most once per item, and not at all if the item is already selected; the
    // check after the loop catches an item that was not reached.
    if (auto* list = dynamic_cast<wxChoice*>(steps.field)) {
        // A choice is made with the arrow keys, as the engineer runs down the items.
        for (unsigned i = 0; i < list->GetCount() && list->GetStringSelection().utf8_string() != typed; ++i)
            PressKey(WXK_DOWN);
        EXPECT_EQ(list->GetStringSelection().utf8_string(), typed) << "the arrow keys never reached the item";
    } else {
        TypeInto(*steps.field, typed);
    }
    switch (way) {
    case LeaveWay::Tab: PressKey(WXK_TAB); break;
    case LeaveWay::ClickNextField: Click(*steps.next); break;
    case LeaveWay::ListThenNextField:
        // The engineer looks at what the list offers and keeps what is chosen.
        Click(*steps.list);
        SettleLong();
        PressKey(WXK_ESCAPE);
        SettleLong();
        Click(*steps.next);
        break;
    case LeaveWay::Ok:
    case LeaveWay::Enter: break;
    }
    PumpEvents();
    const bool toNextField = way != LeaveWay::Ok && way != LeaveWay::Enter;
    if (toNextField && run.Messages().empty() && !steps.nextText.empty()) {
        // Tab may have landed on some other control, so the focus is set outright before typing.
        EXPECT_TRUE(FocusOn(*steps.next));
        TypeInto(*steps.next, steps.nextText);
    }
    // Counted after the field was left, so a message from leaving does not end the wait: with one
    // already recorded, only a second one or the closed dialog does.
    const std::size_t saidBefore = run.Messages().size();
    if (way == LeaveWay::Enter) PressKey(WXK_RETURN);
    else Click(*dialog.FindWindow(wxID_OK));
    PumpUntil([&] { return !dialog.IsModal() || run.Messages().size() > saidBefore; });
    PumpEvents();
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
    return true;
}

bool TypeInCellLeaveAndConfirm(wxDialog& dialog, const LeaveCellSteps& steps, const std::string& typed,
                               LeaveWay way, DialogRun& run) {
    if (way == LeaveWay::ListThenNextField && steps.list == nullptr && steps.listRow < 0) {
        dialog.EndModal(wxID_CANCEL);
        return false;
    }
    platform::FlexGrid& grid = *steps.grid;
    ClickCell(grid, steps.row, steps.col);
    TypeKeys(typed);
    EXPECT_TRUE(grid.IsEditing()) << "typing into cell " << steps.row << "," << steps.col << " opened no editor";
    switch (way) {
    case LeaveWay::Tab: PressKey(WXK_TAB); break;
    case LeaveWay::ClickNextField: ClickCell(grid, steps.nextRow, steps.nextCol); break;
    case LeaveWay::ListThenNextField:
        if (steps.list != nullptr) {
            Click(*steps.list);
        } else {
            // The cell's drop-down: selected (the typed cell is left then), its editor opened, then
            // its button clicked.
            ClickCell(grid, steps.listRow, steps.listCol);
            SettleLong();
            if (!run.Messages().empty()) break;  // refused as it was left: the keyboard stays in it
            ClickCell(grid, steps.listRow, steps.listCol, true);
            SettleLong();
            wxWindow* box = wxWindow::FindFocus();
            EXPECT_TRUE(grid.IsEditing() && box != nullptr) << "the drop-down cell opened no editor";
            // Six pixels in from the right edge at mid-height, where the drop-down button is
            // expected: an editor of 100 by 24 is clicked at (94, 12).
            if (box != nullptr) ClickAt(*box, box->GetClientSize().x - 6, box->GetClientSize().y / 2);
        }
        SettleLong();
        PressKey(WXK_ESCAPE);
        SettleLong();
        // With a list of the dialog, the typed cell is left by the click on that list, so a
        // refusal is first noticed here; the other cell is then not clicked and OK follows
        // directly.
        if (!run.Messages().empty()) break;
        ClickCell(grid, steps.nextRow, steps.nextCol);
        break;
    case LeaveWay::Enter: PressKey(WXK_RETURN); break;
    case LeaveWay::Ok: break;
    }
    PumpEvents();
    SettleLong();
    const std::size_t saidBefore = run.Messages().size();
    // OK even after a refusal: a refused value must not reach the model through it.
    Click(*dialog.FindWindow(wxID_OK));
    PumpUntil([&] { return !dialog.IsModal() || run.Messages().size() > saidBefore; });
    PumpEvents();
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
    return true;
}

bool ClickTab(wxBookCtrlBase& book, int page) {
    const wxSize size = book.GetClientSize();
    for (int y = 4; y < 40 && y < size.y; y += 3) {
        for (int x = 4; x < size.x; x += 4) {
            long flags = 0;
            if (book.HitTest(wxPoint(x, y), &flags) == page) {
                // The scan meets a tab near its left edge, so the click goes 6 pixels further in:
                // a tab starting at x = 50 is first hit at 52 and clicked at 58.
                ClickAt(book, x + 6, y);
                PumpUntil([&] { return book.GetSelection() == page; });
                return book.GetSelection() == page;
            }
        }
    }
    return false;
}

}  // namespace guitest
