/*
 * Supplies the small controls shared by the page-format views: sizes in dialog units, text fields
 * bound to a string, choices, spin buttons and the picture beside a group. User input is passed on
 * through callbacks or, for text, written into the bound member. The windows belong to their wx
 * parents, so the returned pointers are not for the caller to delete.
 */
#include "common/ui/page_format/view/page_controls.h"

#include "common/ui/dialogs/loads/view/load_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/choice.h>
#include <wx/spinbutt.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

namespace page_format {

// The height is passed as 0 and only x is used; DuY does the reverse.
int DuX(const wxWindow& window, int units) { return platform::DialogSizeToPixels(window, units, 0).x; }

int DuY(const wxWindow& window, int units) { return platform::DialogSizeToPixels(window, 0, units).y; }

// The member is held by reference and must live as long as the edit can send events.
wxTextCtrl* NewTextField(wxWindow* parent, int id, int widthUnits, std::size_t limitBytes, std::string& member) {
    wxTextCtrl* edit = load_dialogs::NewNameEdit(parent, id, widthUnits, limitBytes);
    edit->Bind(wxEVT_TEXT, [edit, &member](wxCommandEvent& event) {
        // Skip lets the handler that applies the byte limit run as well.
        event.Skip();
        // The limit's own handler may cut the text after this one: read it once the event is done.
        edit->CallAfter([edit, &member] { member = edit->GetValue().utf8_string(); });
    });
    return edit;
}

void ShowTextField(wxTextCtrl& edit, const std::string& text) { load_dialogs::SetNameText(edit, text); }

wxChoice* NewChoice(wxWindow* parent, int id, const std::vector<const char*>& items, std::function<void(int)> chosen) {
    wxArrayString texts;
    for (const char* item : items) texts.Add(U(item));
    auto* choice = new wxChoice(parent, id, wxDefaultPosition, wxDefaultSize, texts);
    // The callback receives the zero-based index of the entry, not its text.
    choice->Bind(wxEVT_CHOICE, [chosen = std::move(chosen)](wxCommandEvent& event) { chosen(event.GetSelection()); });
    return choice;
}

wxSpinButton* NewSpin(wxWindow* parent, int id, int lower, int upper, std::function<void(int step)> step) {
    auto* spin = new wxSpinButton(parent, id, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    spin->SetRange(lower, upper);
    // Starting in the middle keeps both arrows usable: with 0 to 100 the button stands at 50, and
    // since each click is vetoed it never reaches an end where one direction would stop.
    spin->SetValue((lower + upper) / 2);
    // The arrows stay where they are (vetoed); the page moves its own value.
    const auto clicked = [step = std::move(step)](wxSpinEvent& event, int direction) {
        event.Veto();
        step(direction);
    };
    // Each binding holds its own copy of the callback, so the callback does not depend on this
    // function's locals.
    spin->Bind(wxEVT_SPIN_UP, [clicked](wxSpinEvent& event) { clicked(event, +1); });
    spin->Bind(wxEVT_SPIN_DOWN, [clicked](wxSpinEvent& event) { clicked(event, -1); });
    return spin;
}

wxStaticBitmap* NewPicture(wxWindow* parent, int width, int height) {
    auto* picture = new wxStaticBitmap(parent, wxID_ANY, wxBitmap(), wxDefaultPosition, wxSize(width, height));
    // There is no bitmap yet, so the minimum size reserves the picture's place in the layout.
    picture->SetMinSize(wxSize(width, height));
    return picture;
}

// Puts the group on the left and the picture on the right and makes this the page's sizer. It is
// the last step of a page's layout: the group must not be added to another sizer.
wxStaticBitmap* LayOutWithPicture(wxWindow& page, wxSizer* group, int width, int height) {
    const int gap = DuX(page, 4);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(group, 0, wxALL, 3 * gap);
    wxStaticBitmap* picture = NewPicture(&page, width, height);
    sizer->Add(picture, 0, wxTOP | wxRIGHT, 3 * gap + DuY(page, 4));
    page.SetSizer(sizer);
    return picture;
}

void ShowPicture(wxStaticBitmap& picture, const char* file) {
    picture.SetBitmap(fields::LoadProgramPicture(file));
    // Repaints the control even when the new bitmap has the same size as the old one.
    picture.Refresh();
}

}  // namespace page_format
