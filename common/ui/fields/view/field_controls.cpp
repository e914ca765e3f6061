/*
 * Builds the edit and button row that input dialogs share, keeps text edits to characters the
 * stored form can hold, and closes a dialog whichever way it was shown. The text filter works
 * inside the edit's own change event: it cleans the text silently, then sends a fresh event so
 * that the other handlers see only the cleaned text.
 */
#include "common/ui/fields/view/field_controls.h"

#include "common/ui/fields/field_text.h"
#include "platform/core/cp932.h"
#include "platform/ui/dialog_units.h"

#include <algorithm>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace fields {

wxTextCtrl* NewNumberEdit(wxWindow* parent, int id) {
    auto* edit = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
    // The height of -1 leaves the edit at its own best height; only the width comes from the
    // dialog units.
    edit->SetInitialSize(wxSize(platform::DialogSizeToPixels(*parent, 50, 12).x, -1));
    return edit;
}

wxSizer* NewOkCancelRow(wxWindow* dialog) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(dialog, wxID_OK, wxString::FromUTF8(kOkLabel));
    ok->SetDefault();
    row->Add(ok, 0, wxALL, 5);
    row->Add(new wxButton(dialog, wxID_CANCEL, wxString::FromUTF8(kCancelLabel)), 0, wxALL, 5);
    return row;
}

// wx calls the handler bound last first, so this one can hold an event back from those bound
// before it. The lambda keeps a reference to the edit, which is also the object that owns the
// binding.
void RefuseUnstorableTyping(wxTextCtrl& edit) {
    edit.Bind(wxEVT_TEXT, [&edit](wxCommandEvent& event) {
        const std::string text = edit.GetValue().utf8_string();
        const std::vector<std::string> refused = platform::CharactersCp932CannotHold(text);
        if (refused.empty()) {
            event.Skip();
            return;
        }
        // The text without them; the handlers after this one never see them (no Skip), and the
        // change they did not see is none of theirs: ChangeValue sends no event.
        std::string kept = text;
        for (const std::string& character : refused)
            for (std::size_t at = kept.find(character); at != std::string::npos; at = kept.find(character, at))
                kept.erase(at, character.size());
        // Counted in wxString characters, not UTF-8 bytes, because the insertion point is too: one
        // three-byte character removed with the caret at 3 puts it at 2.
        const long removed = static_cast<long>(wxString::FromUTF8(text).length() - wxString::FromUTF8(kept).length());
        const long point = std::max(0L, edit.GetInsertionPoint() - removed);
        edit.ChangeValue(wxString::FromUTF8(kept));
        edit.SetInsertionPoint(std::min(point, edit.GetLastPosition()));
        // Takes the text as it was typed, since the refused characters are no longer in the
        // cleaned one.
        CheckStorableCharacters(text);
        // What remains is a change the edit's own handlers must take.
        wxCommandEvent again(wxEVT_TEXT, edit.GetId());
        again.SetEventObject(&edit);
        again.SetString(wxString::FromUTF8(kept));
        // This handler runs again for the new event, finds nothing to refuse and skips, which lets
        // the earlier handlers run.
        edit.GetEventHandler()->ProcessEvent(again);
    });
}

// EndModal is valid only during a modal run; otherwise the result is stored and the window hidden,
// not destroyed.
void EndDialogWith(wxDialog& dialog, int result) {
    if (dialog.IsModal()) {
        dialog.EndModal(result);
        return;
    }
    dialog.SetReturnCode(result);
    dialog.Hide();
}

}  // namespace fields
