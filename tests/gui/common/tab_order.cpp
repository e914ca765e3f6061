/*
 * Finds the editable text fields below a window, sorts them by their place on the screen, and
 * records the order in which real Tab presses reach them. The list in reading order can be passed
 * to FieldsInTabOrder and compared with its result, and DescribeFields turns either into readable
 * text. The pointers are borrowed from the dialog and hold only as long as its controls exist.
 */
#include "gui/common/tab_order.h"

#include <algorithm>

#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"

namespace guitest {

namespace {

void CollectFields(wxWindow& window, std::vector<wxWindow*>& fields) {
    for (wxWindow* child : window.GetChildren()) {
        // Dialogs and frames owned by this window are among its children too, but their fields
        // belong to another window.
        if (child->IsTopLevel()) continue;
        if (auto* text = dynamic_cast<wxTextCtrl*>(child)) {
            if (text->IsShownOnScreen() && text->IsEnabled() && text->IsEditable()) fields.push_back(text);
            continue;
        }
        CollectFields(*child, fields);
    }
}

// The label left of a field in its row, as the engineer finds the field: the nearest static text
// whose middle lies in the field's row.
wxString LabelOf(const wxWindow& field) {
    const wxRect place = field.GetScreenRect();
    const wxWindow* best = nullptr;
    for (const wxWindow* sibling : field.GetParent()->GetChildren()) {
        if (dynamic_cast<const wxStaticText*>(sibling) == nullptr || !sibling->IsShownOnScreen()) continue;
        const wxRect rect = sibling->GetScreenRect();
        const int middle = rect.y + rect.height / 2;
        // The label must end no further right than the field's left edge; of those that fit, the
        // one starting furthest right wins.
        if (middle < place.y || middle > place.GetBottom() || rect.GetRight() > place.x) continue;
        if (best == nullptr || rect.x > best->GetScreenRect().x) best = sibling;
    }
    return best != nullptr ? best->GetLabel() : wxString();
}

}  // namespace

std::vector<wxWindow*> FieldsInReadingOrder(wxWindow& dialog) {
    std::vector<wxWindow*> fields;
    CollectFields(dialog, fields);
    const auto middle = [](const wxWindow* w) { return w->GetScreenRect().y + w->GetScreenRect().height / 2; };
    std::stable_sort(fields.begin(), fields.end(), [&](const wxWindow* a, const wxWindow* b) {
        // Half the height of the taller field: with 24-pixel fields, middles at 100 and 110 share
        // a row and sort by x, while 100 and 113 are separate rows.
        const int rowTolerance = std::max(a->GetSize().y, b->GetSize().y) / 2;
        if (std::abs(middle(a) - middle(b)) > rowTolerance) return middle(a) < middle(b);
        return a->GetScreenRect().x < b->GetScreenRect().x;
    });
    return fields;
}

std::vector<wxWindow*> FieldsInTabOrder(wxWindow& dialog, const std::vector<wxWindow*>& fields) {
    std::vector<wxWindow*> reached;
    if (fields.empty()) return reached;
    // Without a window manager the keyboard goes to the window under the pointer.
    wxUIActionSimulator user;
    const wxRect place = dialog.GetScreenRect();
    user.MouseMove(place.x + place.width / 2, place.y + 4);
    Settle();
    if (!FocusOn(*fields.front())) return reached;
    reached.push_back(fields.front());
    // Enough presses to pass every control of the dialog once.
    const int presses = static_cast<int>(dialog.GetChildren().size()) * 2 + 20;
    for (int i = 0; i < presses && reached.size() < fields.size(); ++i) {
        wxWindow* before = wxWindow::FindFocus();
        user.Char(WXK_TAB);
        // The focus moves only as events are processed. If it has not changed after 500 ms, the
        // checks below judge the old focus, which ends the walk when that is one of the fields.
        PumpUntil([&] { return wxWindow::FindFocus() != before; }, std::chrono::milliseconds(500));
        wxWindow* focus = wxWindow::FindFocus();
        if (focus == fields.front()) break;
        if (std::find(fields.begin(), fields.end(), focus) == fields.end()) continue;
        // Coming back to a field other than the first means a loop that skips the rest, so the
        // result stays shorter than `fields`.
        if (std::find(reached.begin(), reached.end(), focus) != reached.end()) break;
        reached.push_back(focus);
    }
    return reached;
}

std::string DescribeFields(const std::vector<wxWindow*>& fields) {
    std::string text;
    for (const wxWindow* field : fields) {
        if (!text.empty()) text += ", ";
        const wxString label = LabelOf(*field);
        text += (label.empty() ? std::string("?") : label.utf8_string()) + " (" + std::to_string(field->GetId()) + ")";
    }
    return text;
}

}  // namespace guitest
