/*
 * Reads a control's text, pictures a dialog with the other visible windows moved aside, and runs a
 * design's bar selection inside a modal host while the test's steps answer the dialogs it opens.
 */
#include "gui/common/arrangement_steps.h"

#include <utility>

#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "common/rc/design/rc_arrange_design.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"

namespace guitest {

std::string ControlText(wxWindow& window, int id, const std::string& missing) {
    wxWindow* w = window.FindWindow(id);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) return edit->GetValue().utf8_string();
    return w != nullptr ? w->GetLabel().utf8_string() : missing;
}

void SaveShotAlone(wxDialog& dialog, const std::string& name) {
    // The dialog's own place is noted first, because SaveShot moves it as well; hidden windows are
    // left where they are.
    std::vector<std::pair<wxWindow*, wxPoint>> moved{{&dialog, dialog.GetPosition()}};
    for (wxWindow* window : wxTopLevelWindows) {
        if (window == &dialog || !window->IsShown()) continue;
        moved.emplace_back(window, window->GetPosition());
        window->Move(1400, 1100);
    }
    SaveShot(dialog, name);  // takes the dialog to the corner of the screen
    for (const auto& [window, place] : moved) window->Move(place);
    PumpEvents();
}

int SelectArrangementFromHost(CRcArrangeDesign& design, int* cancelled, DialogRun& run,
                              std::vector<std::function<void(wxDialog&)>> steps, int* used) {
    wxDialog host(nullptr, wxID_ANY, "host");
    NestedDialogUser nested(host, std::move(steps));
    int result = -1;
    run.Run(host, [&] {
        result = design.SelectArrangement(cancelled);
        // Without this the host's modal loop would outlast the selection, and the result would not
        // get back to the caller.
        host.EndModal(wxID_OK);
    });
    if (used != nullptr) *used = nested.Used();
    return result;
}

}  // namespace guitest
