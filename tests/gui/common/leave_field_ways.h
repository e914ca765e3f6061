#pragma once
// The ways an engineer leaves a field he has typed into: Tab, a click on the next field, a click that
// opens a drop-down list (closed again with Esc, then the next field clicked), OK, Enter. The
// leave-a-field tests of both programs drive one dialog of each kind of field every way.

#include <string>

class wxDialog;
class wxWindow;

namespace guitest {

class DialogRun;

enum class LeaveWay { Tab, ClickNextField, ListThenNextField, Ok, Enter };
inline constexpr LeaveWay kEveryLeaveWay[] = {LeaveWay::Tab, LeaveWay::ClickNextField, LeaveWay::ListThenNextField,
                                              LeaveWay::Ok, LeaveWay::Enter};
const char* NameOf(LeaveWay way);

// The controls of one dialog that a leave-a-field run uses.
struct LeaveFieldSteps {
    wxWindow* field = nullptr;  // the field typed into
    wxWindow* list = nullptr;   // a drop-down list of the dialog
    wxWindow* next = nullptr;   // the field typed into after it (Tab is expected to reach it or pass it)
    std::string nextText;       // what is typed there; empty: nothing
};

// Types `typed` into the field, leaves it `way`, types the next field's text where the way went to
// another field and no message came, then presses OK (Enter for Enter) and waits until the dialog
// closes or a message comes; a dialog still open then is cancelled. Runs inside `run`'s modal loop.
void TypeLeaveAndConfirm(wxDialog& dialog, const LeaveFieldSteps& steps, const std::string& typed, LeaveWay way,
                         DialogRun& run);

}  // namespace guitest
