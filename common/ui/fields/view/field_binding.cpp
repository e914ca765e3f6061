#include "common/ui/fields/view/field_binding.h"

#include "platform/ui/keyboard_window.h"

#include <algorithm>

#include <wx/nonownedwnd.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace fields {

namespace {
// How long the check waits before it looks again for the focus, while no window has it.
constexpr int kFocusWaitMs = 60;
}  // namespace

FieldBinding::FieldBinding(wxWindow& window, FieldEditor& editor) : window_(window), editor_(editor) {
    focusWait_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { CheckNow(waitingFor_); });
}

void FieldBinding::BindControls() {
    editor_.SetHost(this);
    for (const int id : editor_.FieldIds()) {
        if (std::find(bound_.begin(), bound_.end(), id) != bound_.end()) continue;
        wxWindow* control = window_.FindWindow(id);
        if (control == nullptr) continue;
        bound_.push_back(id);
        control->Bind(wxEVT_TEXT, &FieldBinding::OnText, this);
        control->Bind(wxEVT_KILL_FOCUS, &FieldBinding::OnKillFocus, this);
    }
}

std::string FieldBinding::FieldText(int id) {
    auto* text = dynamic_cast<wxTextCtrl*>(window_.FindWindow(id));
    return text ? text->GetValue().utf8_string() : std::string();
}

void FieldBinding::SetFieldText(int id, const std::string& value) {
    if (auto* text = dynamic_cast<wxTextCtrl*>(window_.FindWindow(id))) text->ChangeValue(wxString::FromUTF8(value));
}

wxWindow* FieldBinding::TopWindow() const { return wxGetTopLevelParent(&window_); }

FocusPlace FieldBinding::WhereIsFocus() {
    wxWindow* top = TopWindow();
    wxWindow* focus = platform::WindowWithKeyboard(top);
    if (focus == nullptr) return {FocusPlace::Nowhere, -1};
    if (focus == &window_ || focus == top) return {FocusPlace::Self, -1};
    if (top != nullptr && focus == top->FindWindow(wxID_CANCEL)) return {FocusPlace::CancelButton, wxID_CANCEL};
    // A page's sheet is owned by the window that opened or embeds it.
    if (top != nullptr && top != &window_ && focus == top->GetParent()) return {FocusPlace::SheetOwner, -1};
    for (wxWindow* w = focus->GetParent(); w != nullptr; w = w->GetParent()) {
        if (w == &window_) return {FocusPlace::Control, focus->GetId()};
    }
    return {FocusPlace::Elsewhere, focus->GetId()};
}

void FieldBinding::FocusField(int id) {
    if (activate_) activate_();
    if (wxWindow* control = window_.FindWindow(id)) control->SetFocus();
}

void FieldBinding::OnText(wxCommandEvent& event) {
    event.Skip();
    editor_.OnTextChanged(event.GetId());
}

void FieldBinding::OnKillFocus(wxFocusEvent& event) {
    event.Skip();
    if (editor_.IsChecking() || editor_.IsClosing()) return;
    editor_.OnFieldLeft(event.GetId());
    CheckLater(event.GetId());
}

void FieldBinding::CheckLater(int id) {
    if (checkQueued_) return;
    checkQueued_ = true;
    window_.CallAfter([this, id] {
        checkQueued_ = false;
        CheckNow(id);
    });
}

void FieldBinding::CheckNow(int id) {
    if (editor_.IsChecking() || editor_.IsClosing()) return;
    // A dialog or sheet that has ended checks nothing (a page behind another tab still does).
    wxWindow* top = TopWindow();
    if (top == nullptr || !top->IsShown()) return;
    if (editor_.HasEditToCheck() && WhereIsFocus().kind == FocusPlace::Nowhere) {
        // A drop-down list's popup has the keyboard: the check comes once it has closed.
        waitingFor_ = id;
        focusWait_.StartOnce(kFocusWaitMs);
        return;
    }
    editor_.ValidatePendingEdit(id);
}

}  // namespace fields
