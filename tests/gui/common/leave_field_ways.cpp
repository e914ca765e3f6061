#include "gui/common/leave_field_ways.h"

#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>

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
void SettleLong() {
    for (int i = 0; i < 10; ++i) Settle();
}
}  // namespace

void TypeLeaveAndConfirm(wxDialog& dialog, const LeaveFieldSteps& steps, const std::string& typed, LeaveWay way,
                         DialogRun& run) {
    ASSERT_TRUE(FocusOn(*steps.field));
    TypeInto(*steps.field, typed);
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
        ASSERT_TRUE(FocusOn(*steps.next));
        TypeInto(*steps.next, steps.nextText);
    }
    const std::size_t saidBefore = run.Messages().size();
    if (way == LeaveWay::Enter) PressKey(WXK_RETURN);
    else Click(*dialog.FindWindow(wxID_OK));
    PumpUntil([&] { return !dialog.IsModal() || run.Messages().size() > saidBefore; });
    PumpEvents();
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
}

}  // namespace guitest
