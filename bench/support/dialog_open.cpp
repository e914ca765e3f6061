/*
 * Times a dialog opening by a synthetic click and a modal-dialog hook. Press arms the timer and
 * has the click handled at once; a ShowModal in the handler reaches Enter, which leaves the time
 * and title in members that Press and Title hand back. The free functions pick the buttons and sum
 * up the times.
 */
#include "bench/support/dialog_open.h"

#include <wx/event.h>

namespace zw_bench {

double DialogOpenTimer::Press(wxButton& button) {
    armed_ = true;
    // Enter overwrites this when a dialog opens; otherwise the negative value is what the caller
    // gets.
    seconds_ = -1.0;
    title_.clear();
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    start_ = ThreadSeconds();
    button.HandleWindowEvent(click);
    armed_ = false;
    // What the cancelled dialog set off (the form shown again) before the next press.
    SettleClick();
    return seconds_;
}

int DialogOpenTimer::Enter(wxDialog* dialog) {
    // Only the first dialog of a press: one it opens in turn passes on as the program runs it.
    if (!armed_ || dialog == nullptr) return wxID_NONE;
    // Disarmed before settling, because events handled there could open another dialog.
    armed_ = false;
    dialog->Show();
    SettleClick();
    seconds_ = ThreadSeconds() - start_;
    title_ = dialog->GetTitle().utf8_string();
    dialog->Hide();
    // A result other than wxID_NONE makes ShowModal return it without running its loop.
    return wxID_CANCEL;
}

std::vector<wxButton*> ShownButtons(wxWindow& parent) {
    std::vector<wxButton*> buttons;
    for (wxWindow* child : parent.GetChildren()) {
        // A dialog or frame owned by this window is among its children too, but its buttons belong
        // elsewhere.
        if (child->IsTopLevel()) continue;
        if (auto* button = dynamic_cast<wxButton*>(child); button != nullptr) {
            if (button->IsEnabled() && button->IsShownOnScreen()) buttons.push_back(button);
            continue;
        }
        const std::vector<wxButton*> below = ShownButtons(*child);
        buttons.insert(buttons.end(), below.begin(), below.end());
    }
    return buttons;
}

bool RunsACalculation(const wxButton& button) {
    return button.GetLabelText().utf8_string().find("計算") != std::string::npos;
}

double SummariseOpenings(const std::vector<DialogOpening>& openings, std::string& label) {
    // The list must not be empty, since front() is read before the loop.
    const DialogOpening* worstFirst = &openings.front();
    const DialogOpening* worstSecond = &openings.front();
    int slow = 0;
    for (const DialogOpening& opening : openings) {
        if (opening.first > worstFirst->first) worstFirst = &opening;
        if (opening.second > worstSecond->second) worstSecond = &opening;
        slow += (opening.first >= kSlowClickSeconds) + (opening.second >= kSlowClickSeconds);
    }
    label = "first worst " + Milliseconds(worstFirst->first) + " (" + worstFirst->where + "), second worst " +
            Milliseconds(worstSecond->second) + " (" + worstSecond->where + "), " + std::to_string(slow) +
            " of " + std::to_string(2 * openings.size()) + " openings 100 ms or more, " +
            std::to_string(openings.size()) + " dialogs";
    return worstFirst->first;
}

}  // namespace zw_bench
