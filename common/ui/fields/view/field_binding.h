#pragma once
// Binds the edit controls of a dialog or page to its field editor (common/ui/fields/field_editor.h)
// and answers the editor's questions about the controls.
//
// Focus under GTK: a field's kill-focus event comes before the toolkit knows where the focus goes,
// and a message box may not open from inside it. So leaving a field reads it back at once, and the
// check runs a moment later, from the event queue, once the new focus is known: a click on Cancel
// (or Escape) then shows no message, a click elsewhere checks the pending field with one message.
// The guards of the editor keep the message box's own focus changes from checking again.
// While no window of the program has the focus (a drop-down list's popup has it, or the toolkit has
// yet to hand it on), the check waits and looks again, until the list has closed and the focus
// is known.

#include "common/ui/fields/field_editor.h"

#include <functional>
#include <vector>

#include <wx/event.h>
#include <wx/timer.h>

class wxWindow;
class wxFocusEvent;
class wxCommandEvent;

namespace fields {

class FieldBinding : public FieldHost {
public:
    // window: the dialog or page whose descendants are the edit controls (found by id).
    FieldBinding(wxWindow& window, FieldEditor& editor);
    FieldBinding(const FieldBinding&) = delete;
    FieldBinding& operator=(const FieldBinding&) = delete;

    // Binds the change and kill-focus events of every field's control (once each) and becomes the
    // editor's host. Call once the controls exist, and again for controls made later (a page that
    // makes its controls when it first comes to the front); the editor may be constructed after the
    // binding.
    void BindControls();
    // A page of a sheet: called before the focus returns to a failing field, to bring the page to
    // the front.
    void SetPageActivator(std::function<void()> activate) { activate_ = std::move(activate); }

    // FieldHost
    std::string FieldText(int id) override;
    void SetFieldText(int id, const std::string& text) override;
    FocusPlace WhereIsFocus() override;
    void FocusField(int id) override;

private:
    void OnText(wxCommandEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void CheckLater(int id);
    void CheckNow(int id);
    // The dialog or sheet whose Cancel counts, and a sheet's owner.
    wxWindow* TopWindow() const;

    wxWindow& window_;
    FieldEditor& editor_;
    std::function<void()> activate_;
    bool checkQueued_ = false;
    wxTimer focusWait_;  // looks again for the focus while no window has it
    int waitingFor_ = -1;
    std::vector<int> bound_;  // the fields whose controls are bound
};

}  // namespace fields
