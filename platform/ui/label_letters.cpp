#include "platform/ui/label_letters.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/control.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace platform {

namespace {

// The letter a label is reached by ("&&" is an ampersand), upper case; 0 for none.
char LetterOf(const wxString& label) {
    for (std::size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&') continue;
        if (label[i + 1] == '&') {
            ++i;
            continue;
        }
        const wxUniChar c = label[i + 1];
        return c.IsAscii() ? static_cast<char>(std::toupper(static_cast<unsigned char>(c.GetValue()))) : 0;
    }
    return 0;
}

bool TakesInput(const wxWindow& w) {
    if (const auto* text = dynamic_cast<const wxTextCtrl*>(&w)) return text->IsEditable();
    return dynamic_cast<const wxChoice*>(&w) != nullptr || dynamic_cast<const wxComboBox*>(&w) != nullptr ||
           dynamic_cast<const wxSpinCtrl*>(&w) != nullptr || dynamic_cast<const wxSpinCtrlDouble*>(&w) != nullptr ||
           dynamic_cast<const wxListBox*>(&w) != nullptr || dynamic_cast<const wxGrid*>(&w) != nullptr;
}

bool AnswersTheDialog(const wxWindow& w) {
    switch (w.GetId()) {
    case wxID_OK:
    case wxID_CANCEL:
    case wxID_CLOSE:
    case wxID_HELP:
    case wxID_YES:
    case wxID_NO: return true;
    default: return false;
    }
}

// A text that names something: it holds a letter or a Japanese character, not a value alone ("1",
// "-2.50") which a static beside a list shows, nor a value with its name ("内部摩擦角φ=30.00 度").
bool Names(const wxString& text) {
    if (text.Find('=') != wxNOT_FOUND || text.Find(wxUniChar(0xFF1D)) != wxNOT_FOUND) return false;
    for (const wxUniChar c : text) {
        if (!c.IsAscii()) return true;
        if (std::isalpha(static_cast<unsigned char>(c.GetValue()))) return true;
    }
    return false;
}

// The labels of `window` outside its tab controls' pages, which are views of their own (`books`).
void CollectLabels(wxWindow& window, std::vector<wxWindow*>& labels, std::vector<wxBookCtrlBase*>& books) {
    const wxWindowList& children = window.GetChildren();
    for (auto it = children.begin(); it != children.end(); ++it) {
        wxWindow* child = *it;
        if (child->IsTopLevel()) continue;
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child)) {
            books.push_back(book);
            continue;
        }
        if (dynamic_cast<wxStaticText*>(child) != nullptr) {
            // It labels the control after it when that control takes input (a shown one: the
            // layout may keep hidden alternatives between them).
            for (auto next = std::next(it); next != children.end(); ++next) {
                if (!(*next)->IsShown()) continue;
                if (TakesInput(**next) && Names(child->GetLabel())) labels.push_back(child);
                break;
            }
            continue;
        }
        if (dynamic_cast<wxButton*>(child) != nullptr || dynamic_cast<wxCheckBox*>(child) != nullptr ||
            dynamic_cast<wxRadioButton*>(child) != nullptr) {
            if (!child->GetLabel().empty() && !AnswersTheDialog(*child)) labels.push_back(child);
            continue;
        }
        if (dynamic_cast<wxGrid*>(child) != nullptr) continue;
        CollectLabels(*child, labels, books);
    }
}

// Every control of `window` that shows a letter (labels or not), in the order they were made, its
// tab controls' pages left out.
void CollectLettered(wxWindow& window, std::vector<wxWindow*>& lettered) {
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || dynamic_cast<wxBookCtrlBase*>(child) != nullptr) continue;
        if (LetterOf(child->GetLabel()) != 0 && !AnswersTheDialog(*child)) lettered.push_back(child);
        if (dynamic_cast<wxGrid*>(child) == nullptr) CollectLettered(*child, lettered);
    }
}

// The label without its letter: "入力する(&I)" → "入力する", "&Open" → "Open".
wxString WithoutLetter(const wxString& label) {
    const char letter = LetterOf(label);
    const wxString mark = wxString::Format("(&%c)", letter);
    wxString text = label;
    for (const wxString& form : {mark, mark.Lower()})
        if (text.Replace(form, wxString(), false) > 0) return text;
    return wxControl::RemoveMnemonics(text);
}

// A Latin letter or digit of the text, full-width ones read as the half-width ones.
char AsLetter(wxUniChar c) {
    wxUint32 v = c.GetValue();
    if (v >= 0xFF10 && v <= 0xFF5A) v -= 0xFEE0;  // full-width digits and letters
    if (v < 0x80 && std::isalnum(static_cast<int>(v))) return static_cast<char>(std::toupper(static_cast<int>(v)));
    return 0;
}

char FreeLetter(const wxString& text, const std::set<char>& taken) {
    for (const wxUniChar c : text)
        if (const char letter = AsLetter(c); letter != 0 && !taken.count(letter)) return letter;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (!taken.count(letter)) return letter;
    for (const char letter : std::string("1234567890"))
        if (!taken.count(letter)) return letter;
    return 0;
}

wxString WithLetter(const wxString& label, char letter) {
    const wxString mark = wxString::Format("(&%c)", letter);
    wxString text = label;
    for (const char* tail : {"...", "…", "：", ":"}) {
        const wxString end = wxString::FromUTF8(tail);
        if (text.EndsWith(end)) return text.Left(text.size() - end.size()) + mark + end;
    }
    return text + mark;
}

bool GiveLetters(wxWindow& view, std::set<char> taken, std::vector<wxWindow*>& changed) {
    std::vector<wxWindow*> labels;
    std::vector<wxBookCtrlBase*> books;
    CollectLabels(view, labels, books);
    // A letter shown twice stays with the control made first; the others get letters anew.
    std::vector<wxWindow*> lettered;
    CollectLettered(view, lettered);
    std::vector<wxWindow*> again;
    for (wxWindow* w : lettered)
        if (!taken.insert(LetterOf(w->GetLabel())).second) again.push_back(w);
    for (wxWindow* w : again) {
        w->SetLabel(WithoutLetter(w->GetLabel()));
        if (std::find(labels.begin(), labels.end(), w) == labels.end()) labels.push_back(w);
    }
    bool any = !again.empty();
    changed.insert(changed.end(), again.begin(), again.end());
    for (wxWindow* label : labels) {
        const wxString text = label->GetLabel();
        if (LetterOf(text) != 0) continue;
        const char letter = FreeLetter(wxControl::RemoveMnemonics(text), taken);
        if (letter == 0) continue;
        taken.insert(letter);
        label->SetLabel(WithLetter(text, letter));
        if (std::find(changed.begin(), changed.end(), label) == changed.end()) changed.push_back(label);
        any = true;
    }
    for (wxBookCtrlBase* book : books)
        for (std::size_t p = 0; p < book->GetPageCount(); ++p)
            if (wxWindow* page = book->GetPage(p)) any = GiveLetters(*page, taken, changed) || any;
    return any;
}

}  // namespace

namespace {
bool g_lettersGiven = false;
}  // namespace

void SetLabelLettersGiven(bool given) { g_lettersGiven = given; }
bool LabelLettersGiven() { return g_lettersGiven; }

bool GiveLettersToLabels(wxWindow& dialog) {
    std::vector<wxWindow*> changed;
    if (!GiveLetters(dialog, {}, changed)) return false;
    // Each grown label's windows ask their sizes again; the dialog grows to what its content needs.
    for (wxWindow* label : changed)
        for (wxWindow* w = label; w != nullptr; w = w->GetParent()) {
            w->InvalidateBestSize();
            if (w->IsTopLevel()) break;
        }
    if (auto* top = dynamic_cast<wxDialog*>(&dialog); top != nullptr && top->GetSizer() != nullptr) {
        const wxSize wanted = top->ClientToWindowSize(top->GetSizer()->GetMinSize());
        const wxSize now = top->GetSize();
        if (wanted.x > now.x || wanted.y > now.y) top->SetSize(wxSize(std::max(wanted.x, now.x), std::max(wanted.y, now.y)));
    }
    for (wxWindow* label : changed)
        for (wxWindow* w = label->GetParent(); w != nullptr; w = w->GetParent()) {
            w->Layout();
            if (w->IsTopLevel()) break;
        }
    return true;
}

}  // namespace platform
