#include "platform/ui/dialog_keys.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "platform/ui/flex_grid.h"
#include "platform/ui/label_letters.h"
#include "platform/ui/read_only_fields.h"
#include "platform/ui/whole_values.h"
#include "platform/ui/window_placement.h"

namespace platform {

namespace {

bool IsInside(const wxWindow* window, const wxWindow& ancestor) {
    for (; window != nullptr; window = window->GetParent()) {
        if (window == &ancestor) return true;
        if (window->IsTopLevel()) break;
    }
    return false;
}

bool CanTakeKeys(const wxWindow& window) {
    return window.IsShownOnScreen() && window.IsEnabled() && window.AcceptsFocusFromKeyboard();
}

// The first control in tab order that edits a value: an editable entry first, else any control
// that takes the keyboard other than a read-only text (an explanation, a report), else none.
wxWindow* FirstEditable(wxWindow& window, bool entriesOnly) {
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen() || !child->IsEnabled()) continue;
        if (auto* entry = dynamic_cast<wxTextCtrl*>(child)) {
            if (entry->IsEditable() && CanTakeKeys(*entry)) return entry;
            continue;
        }
        if (!entriesOnly && CanTakeKeys(*child) && dynamic_cast<wxButton*>(child) == nullptr) return child;
        if (wxWindow* inner = FirstEditable(*child, entriesOnly)) return inner;
    }
    return nullptr;
}

wxGrid* GridOf(wxWindow* window) {
    for (; window != nullptr && !window->IsTopLevel(); window = window->GetParent()) {
        if (auto* grid = dynamic_cast<wxGrid*>(window)) return grid;
    }
    return nullptr;
}

// Clicks a dialog's button as the mouse would; false when there is none to click.
bool ClickButton(wxDialog& dialog, int id) {
    auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
    if (button == nullptr || !button->IsShownOnScreen() || !button->IsEnabled()) return false;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    return true;
}

// Ends a modal dialog as Cancel; false for one that is not modal.
bool CancelModal(wxDialog& dialog) {
    if (!dialog.IsModal()) return false;
    dialog.EndModal(wxID_CANCEL);
    return true;
}

class DialogKeys : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override {
        if (inside_) return Event_Skip;
        if (event.GetEventType() == wxEVT_INIT_DIALOG) return OnInitDialog(event);
        if (event.GetEventType() == wxEVT_CHAR_HOOK) return OnKey(static_cast<wxKeyEvent&>(event));
        if (event.GetEventType() == wxEVT_BOOKCTRL_PAGE_CHANGED) OnPageChanged(event);
        if (event.GetEventType() == wxEVT_BUTTON) LeaveFieldForButton(event);
        // Which button, if any, the last press of the pointer went to: a key pressed since forgets it.
        if (event.GetEventType() == wxEVT_LEFT_DOWN) pressedWithPointer_ = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (event.GetEventType() == wxEVT_KEY_DOWN) pressedWithPointer_ = nullptr;
        return Event_Skip;
    }

private:
    // The dialog takes its init event first (its values go into the controls), then its fields are
    // fitted and, unless the dialog put the keyboard somewhere itself, it goes to the first field.
    int OnInitDialog(wxEvent& event) {
        auto* dialog = dynamic_cast<wxDialog*>(event.GetEventObject());
        if (dialog == nullptr) return Event_Skip;
        inside_ = true;
        dialog->GetEventHandler()->ProcessEvent(event);
        inside_ = false;
        // Every labelled control reached by Alt and a letter of its own.
        if (LabelLettersGiven()) GiveLettersToLabels(*dialog);
        // The Tab key only where typing goes somewhere.
        KeepReadOnlyFieldsOutOfTabOrder(*dialog);
        FitFieldsToValues(*dialog);
        // With its final size, centred on the window it came from and wholly on the screen.
        PlaceOnScreen(*dialog);
        wxWindow* focus = wxWindow::FindFocus();
        if (focus == nullptr || !IsInside(focus, *dialog) || focus == dialog ||
            (dynamic_cast<wxTextCtrl*>(focus) != nullptr && !static_cast<wxTextCtrl*>(focus)->IsEditable())) {
            wxWindow* first = FirstEditable(*dialog, true);
            if (first == nullptr) first = FirstEditable(*dialog, false);
            if (first == nullptr) first = dialog->FindWindow(dialog->GetAffirmativeId());
            if (first != nullptr) first->SetFocus();
        }
        return Event_Processed;
    }

    // A button pressed by its letter (or Enter) while the keyboard is in a field takes the keyboard
    // first, as a click does: the field is left, and what was typed is read back before the button
    // acts on it ("変更(&C)" took the bearing count shown before the count typed). Cancel leaves the
    // keyboard where it is. Whether the button was clicked is told by the pointer's last press, not by
    // where the pointer rests: a letter pressed with the pointer left over the button is the keyboard's.
    void LeaveFieldForButton(wxEvent& event) {
        auto* button = dynamic_cast<wxButton*>(event.GetEventObject());
        if (button == nullptr || button->GetId() == wxID_CANCEL) return;
        auto* field = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
        if (field == nullptr || !field->IsEditable() || wxGetTopLevelParent(field) != wxGetTopLevelParent(button)) return;
        // A grid's cell editor is the grid's to close; a click moves the keyboard itself.
        if (GridOf(field) != nullptr || pressedWithPointer_ == button) return;
        if (button->IsShownOnScreen() && button->IsEnabled() && button->AcceptsFocus()) button->SetFocus();
    }

    // A page made when its tab first comes to the front gets its letters then.
    static void OnPageChanged(wxEvent& event) {
        auto* book = dynamic_cast<wxWindow*>(event.GetEventObject());
        auto* dialog = book != nullptr ? dynamic_cast<wxDialog*>(wxGetTopLevelParent(book)) : nullptr;
        if (dialog == nullptr) return;
        wxWeakRef<wxDialog> later = dialog;
        dialog->CallAfter([later] {
            if (!later) return;
            if (LabelLettersGiven()) GiveLettersToLabels(*later);
            KeepReadOnlyFieldsOutOfTabOrder(*later);
        });
    }

    int OnKey(wxKeyEvent& key) {
        const int code = key.GetKeyCode();
        const bool enter = code == WXK_RETURN || code == WXK_NUMPAD_ENTER;
        if ((!enter && code != WXK_ESCAPE) || key.HasAnyModifiers()) return Event_Skip;
        wxWindow* focus = wxWindow::FindFocus();
        if (focus == nullptr) return Event_Skip;
        auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(focus));
        if (dialog == nullptr) return Event_Skip;
        // A cell being edited keeps Enter (the value goes in) and Esc (the edit is undone).
        wxGrid* grid = GridOf(focus);
        if (grid != nullptr && grid->IsCellEditControlShown()) return Event_Skip;
        // A grid whose Enter opens the cell's details keeps it.
        if (auto* flex = dynamic_cast<FlexGrid*>(grid); enter && flex != nullptr && flex->HasEnterKeyAction())
            return Event_Skip;
        if (!enter) {
            const int escape = dialog->GetEscapeId();
            if (escape == wxID_NONE) return Event_Skip;
            // A dialog without Cancel (a result sheet that shows "閉じる" alone) is cancelled all the
            // same when it runs modally, as the framework's Esc does: Esc never confirms.
            const bool done = escape == wxID_ANY ? (ClickButton(*dialog, wxID_CANCEL) || CancelModal(*dialog) ||
                                                    ClickButton(*dialog, wxID_OK))
                                                 : ClickButton(*dialog, escape);
            return done ? Event_Processed : Event_Skip;
        }
        // A button pressed by Enter is that button; an editable box of lines takes the line break.
        if (dynamic_cast<wxButton*>(focus) != nullptr) return Event_Skip;
        if (auto* entry = dynamic_cast<wxTextCtrl*>(focus);
            entry != nullptr && ((entry->IsMultiLine() && entry->IsEditable()) || entry->HasFlag(wxTE_PROCESS_ENTER)))
            return Event_Skip;
        const auto* preferred = dynamic_cast<wxButton*>(dialog->GetDefaultItem());
        if (preferred != nullptr && ClickButton(*dialog, preferred->GetId())) return Event_Processed;
        return ClickButton(*dialog, dialog->GetAffirmativeId()) ? Event_Processed : Event_Skip;
    }

    bool inside_ = false;
    wxWeakRef<wxWindow> pressedWithPointer_;
};

}  // namespace

void InstallDialogKeys() {
    static DialogKeys* filter = nullptr;
    if (filter != nullptr) return;
    filter = new DialogKeys;
    wxEvtHandler::AddFilter(filter);
}

}  // namespace platform
