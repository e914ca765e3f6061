#include "platform/ui/read_only_fields.h"

#include <glib-object.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

namespace platform {

namespace {

constexpr const char* kWatched = "zw-read-only-out-of-tab-order";
constexpr const char* kPainted = "zw-read-only-face";

// The toolkit's entry on the dialog's face colour while it cannot be edited, as a value shown and not
// entered (a white entry asks for typing).
void FollowEditable(GObject* entry) {
    gboolean editable = TRUE;
    g_object_get(entry, "editable", &editable, nullptr);
    auto* field = static_cast<wxTextCtrl*>(g_object_get_data(entry, kWatched));
    if (field == nullptr) return;
    const bool painted = g_object_get_data(entry, kPainted) != nullptr;
    if (!editable && !painted && !field->UseBgCol()) {
        field->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
        g_object_set_data(entry, kPainted, entry);
    } else if (editable && painted) {
        field->SetBackgroundColour(wxNullColour);
        g_object_set_data(entry, kPainted, nullptr);
    }
}

void OnEditableChanged(GObject* entry, GParamSpec*, gpointer) { FollowEditable(entry); }

// The Tab key moves the keyboard by asking each widget in turn to take it ("focus", with the
// direction); a read-only entry declines, and the key goes on to the next. A click still gives it the
// keyboard (the text can be selected and copied).
gboolean OnKeyboardMovesIn(GObject* entry, int /*direction*/, gpointer) {
    gboolean editable = TRUE;
    g_object_get(entry, "editable", &editable, nullptr);
    if (!editable) g_signal_stop_emission_by_name(entry, "focus");
    return FALSE;
}

void Watch(wxTextCtrl& field) {
    if (field.IsMultiLine()) return;
    auto* entry = reinterpret_cast<GObject*>(field.GetHandle());
    const GType entryType = g_type_from_name("GtkEntry");
    if (entry == nullptr || entryType == 0 || !g_type_is_a(G_OBJECT_TYPE(entry), entryType)) return;
    if (g_object_get_data(entry, kWatched) == nullptr) {
        g_object_set_data(entry, kWatched, &field);
        g_signal_connect(entry, "notify::editable", G_CALLBACK(OnEditableChanged), nullptr);
        g_signal_connect(entry, "focus", G_CALLBACK(OnKeyboardMovesIn), nullptr);
    }
    FollowEditable(entry);
}

void WatchUnder(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (auto* field = dynamic_cast<wxTextCtrl*>(child)) {
            Watch(*field);
            continue;
        }
        WatchUnder(*child);
    }
}

}  // namespace

void KeepReadOnlyFieldsOutOfTabOrder(wxWindow& root) { WatchUnder(root); }

}  // namespace platform
