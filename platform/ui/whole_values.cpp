#include "platform/ui/whole_values.h"

#include <algorithm>
#include <dlfcn.h>
#include <vector>

#include <wx/bookctrl.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

namespace platform {

namespace {

// The width GTK gives the text inside a single-line entry that has been laid out, or -1. The
// toolkit's headers are not part of the build: the function is found in the toolkit wx loaded.
int GtkTextAreaWidth(const wxTextCtrl& entry) {
    struct Rectangle {
        int x, y, width, height;
    };
    using TextArea = void (*)(void* entry, Rectangle* area);
    static const auto textArea = reinterpret_cast<TextArea>(dlsym(RTLD_DEFAULT, "gtk_entry_get_text_area"));
    void* widget = entry.GetHandle();
    if (textArea == nullptr || widget == nullptr || entry.IsMultiLine() || entry.GetSize().x <= 1) return -1;
    Rectangle area{0, 0, 0, 0};
    textArea(widget, &area);
    return area.width > 0 || entry.GetSize().x > 0 ? area.width : -1;
}

}  // namespace

int ToolkitLeastWidth(const wxWindow& window) {
    using PreferredWidth = void (*)(void* widget, int* least, int* natural);
    static const auto preferred =
        reinterpret_cast<PreferredWidth>(dlsym(RTLD_DEFAULT, "gtk_widget_get_preferred_width"));
    void* widget = window.GetHandle();
    if (preferred == nullptr || widget == nullptr) return -1;
    int least = -1, natural = -1;
    preferred(widget, &least, &natural);
    return least;
}

int EntryChromeWidth(const wxTextCtrl& entry) {
    const int area = GtkTextAreaWidth(entry);
    if (area >= 0 && area < entry.GetSize().x) return entry.GetSize().x - area;
    // Not laid out yet: what the toolkit adds to a text wider than its smallest entry.
    constexpr int kWide = 1000;
    return std::max(0, entry.GetSizeFromTextSize(kWide).x - kWide);
}

int EntryWidthForText(const wxTextCtrl& entry, int textWidth) { return textWidth + EntryChromeWidth(entry); }

int EntryTextWidth(const wxTextCtrl& entry) {
    const wxString value = entry.GetValue();
    if (value.empty()) return 0;
    return entry.GetTextExtent(value).x;
}

int EntryVisibleWidth(const wxTextCtrl& entry) { return entry.GetSize().x - EntryChromeWidth(entry); }

bool ShowsWholeValue(const wxTextCtrl& entry) {
    if (entry.IsMultiLine()) return true;
    return EntryTextWidth(entry) <= EntryVisibleWidth(entry);
}

namespace {

// The entries under `window` that cannot show their value get a minimum width that can; a field
// placed without a sizer takes the width at once. The parents of the widened fields are collected.
bool IsNotApplicableMark(const wxString& value) {
    const wxString trimmed = wxString(value).Trim(true).Trim(false);
    return !trimmed.empty() && trimmed.find_first_not_of('*') == wxString::npos;
}

void WidenEntries(wxWindow& window, std::vector<wxWindow*>& parents) {
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (auto* entry = dynamic_cast<wxTextCtrl*>(child); entry != nullptr && !entry->IsMultiLine()) {
            // A row of asterisks says the field does not apply: no value to show whole, and widened to
            // its forty-odd stars it pushed the option forms past a laptop's screen.
            if (IsNotApplicableMark(entry->GetValue())) continue;
            const int text = EntryTextWidth(*entry);
            if (text > EntryVisibleWidth(*entry)) {
                // Room for the caret after the last digit too.
                const int width = EntryWidthForText(*entry, text + entry->GetCharWidth() / 2);
                entry->SetMinSize(wxSize(width, entry->GetMinSize().y));
                if (entry->GetContainingSizer() == nullptr) entry->SetSize(wxSize(width, entry->GetSize().y));
                if (std::find(parents.begin(), parents.end(), &window) == parents.end()) parents.push_back(&window);
            }
            continue;
        }
        WidenEntries(*child, parents);
    }
}

// The size a window's content asks for, or the default size when it cannot tell.
wxSize ContentSize(wxWindow& window) {
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(&window)) return book->GetBestSize();
    if (window.GetSizer() != nullptr) return window.ClientToWindowSize(window.GetSizer()->GetMinSize());
    return wxDefaultSize;
}

}  // namespace

bool FitFieldsToValues(wxWindow& root) {
    std::vector<wxWindow*> parents;
    WidenEntries(root, parents);
    if (parents.empty()) return false;
    wxWindow* top = wxGetTopLevelParent(&root);
    // From each widened field's parent up to the top: sizes are asked again, and a window whose
    // minimum size was fixed (a page book, a sheet over its placeholder) grows to its content.
    std::vector<wxWindow*> chain;
    for (wxWindow* start : parents) {
        for (wxWindow* w = start; w != nullptr; w = w->GetParent()) {
            w->InvalidateBestSize();
            if (std::find(chain.begin(), chain.end(), w) == chain.end()) chain.push_back(w);
            if (w->IsTopLevel()) break;
        }
    }
    // Innermost first, so that an outer window sees what its inner ones now need.
    std::stable_sort(chain.begin(), chain.end(), [](wxWindow* a, wxWindow* b) {
        auto depth = [](wxWindow* w) {
            int d = 0;
            for (; w != nullptr && !w->IsTopLevel(); w = w->GetParent()) ++d;
            return d;
        };
        return depth(a) > depth(b);
    });
    for (wxWindow* w : chain) {
        if (w->IsTopLevel()) continue;
        const wxSize min = w->GetMinSize();
        const wxSize need = ContentSize(*w);
        if (min.IsFullySpecified() && need.IsFullySpecified() && (need.x > min.x || need.y > min.y)) {
            w->SetMinSize(wxSize(std::max(min.x, need.x), std::max(min.y, need.y)));
            if (w->GetContainingSizer() == nullptr) w->SetSize(w->GetMinSize());
        }
    }
    // A dialog grows to hold its content; a main window keeps its size.
    if (auto* dialog = dynamic_cast<wxDialog*>(top); dialog != nullptr && dialog->GetSizer() != nullptr) {
        const wxSize wanted = dialog->ClientToWindowSize(dialog->GetSizer()->GetMinSize());
        const wxSize now = dialog->GetSize();
        if (wanted.x > now.x || wanted.y > now.y)
            dialog->SetSize(wxSize(std::max(wanted.x, now.x), std::max(wanted.y, now.y)));
    }
    // Outermost first, then each inner window again, since one whose size stayed lays out anew. A
    // page of a tab control has no sizer to give it its new size: the tab control sizes it only as
    // the toolkit next places it, and laid out at its old size meanwhile it would squeeze its check
    // boxes and buttons below their least (the toolkit warns as it places them so). It takes at
    // least what its content needs at once.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        wxWindow& w = **it;
        if (!w.IsTopLevel() && w.GetContainingSizer() == nullptr && dynamic_cast<wxBookCtrlBase*>(w.GetParent()) != nullptr) {
            const wxSize need = w.GetBestSize(), now = w.GetSize();
            if (need.x > now.x || need.y > now.y) w.SetSize(wxSize(std::max(need.x, now.x), std::max(need.y, now.y)));
        }
        w.Layout();
    }
    return true;
}

}  // namespace platform
