/*
 * Checks a running dialog for keyboard use and reports what it finds as text lines appended to the
 * caller's vector. Both collecting functions hand a callback to ForEachPageShown, which runs it on
 * the dialog as it stands and again after bringing other tab pages forward. The letter check is
 * passive: it gathers labels from the window tree and groups them by mnemonic. The Tab check sends
 * real key presses and follows where the keyboard goes, so it needs the dialog on screen with the
 * keyboard already in it. The label functions at the top work on UTF-8 bytes and touch no window.
 */
#include "gui/common/keyboard_walk.h"

#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/keyboard_window.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace guitest {

// The first single & decides the result, and later ones are not looked at. In "A&&B(&c)" the pair
// is stepped over and the c gives 'C'. An empty label or an & at the very end gives 0, because the
// loop needs a byte after the mark.
char MnemonicOf(const std::string& label) {
    for (std::size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&') continue;
        if (label[i + 1] == '&') {
            ++i;
            continue;
        }
        // The cast keeps std::toupper defined for bytes above 0x7F. Such a byte starts a
        // multi-byte UTF-8 character, which cannot be returned as one char, so it counts as no
        // letter.
        const unsigned char c = static_cast<unsigned char>(label[i + 1]);
        return c < 0x80 ? static_cast<char>(std::toupper(c)) : 0;
    }
    return 0;
}

// A label without a letter comes back untouched, with any "&&" still doubled.
std::string WithoutLetter(const std::string& label) {
    const char letter = MnemonicOf(label);
    if (letter == 0) return label;
    std::string text = label;
    // MnemonicOf returns upper case, so both cases are tried to find the mark as it was written:
    // "(&a)" is removed as well as "(&A)".
    for (const char form : {letter, static_cast<char>(std::tolower(static_cast<unsigned char>(letter)))}) {
        const std::string mark = std::string("(&") + form + ")";
        if (const std::size_t at = text.find(mark); at != std::string::npos) return text.erase(at, mark.size());
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the & and copies the byte after it, so "R&&D &Open" becomes "R&D Open". An & in
        // last place has nothing after it and is copied itself.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out.push_back(text[i]);
    }
    return out;
}

bool ShowsCaption(const std::string& shown, const std::string& given) {
    if (shown == given) return true;
    // The looser match holds only when the given caption has no letter. Given "&Open" and shown
    // "Open(&P)", the result is false, since a letter asked for must appear as asked.
    return MnemonicOf(given) == 0 && MnemonicOf(shown) != 0 && WithoutLetter(shown) == given;
}

namespace keys_detail {

// IsShownOnScreen also requires every parent to be shown, so a control on a tab page behind the
// front one counts as hidden although its own flag says shown.
bool Shown(const wxWindow& w) { return w.IsShownOnScreen(); }

// A control that takes what the engineer types or picks, and so wants a label with a letter.
bool TakesInput(const wxWindow& w) {
    if (!Shown(w)) return false;
    // A text control is settled here by whether it can be edited; a read-only one wants no label
    // letter.
    if (const auto* text = dynamic_cast<const wxTextCtrl*>(&w)) return text->IsEditable();
    return dynamic_cast<const wxChoice*>(&w) != nullptr || dynamic_cast<const wxComboBox*>(&w) != nullptr ||
           dynamic_cast<const wxSpinCtrl*>(&w) != nullptr || dynamic_cast<const wxSpinCtrlDouble*>(&w) != nullptr ||
           dynamic_cast<const wxListBox*>(&w) != nullptr || dynamic_cast<const wxGrid*>(&w) != nullptr;
}

// The buttons that answer the dialog as a whole: Enter and Esc reach them, they carry no letter.
bool AnswersTheDialog(const wxWindow& w) {
    // Decided by window id alone, whatever the button's caption says.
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

// The byte tests on labels and the comparison with "＝" rely on UTF-8, whatever the platform's own
// encoding is.
std::string Plain(const wxString& text) { return text.utf8_string(); }

// One caption found on screen, with its & marks still in the text. When needsLetter is false the
// label may go without a letter, but a letter it does have still counts towards duplicates.
struct Label {
    const wxWindow* window;
    std::string text;
    bool needsLetter;
};

// The labels shown now: statics (those before a control that takes input need a letter), buttons,
// check boxes and radio buttons. A tab control's hidden pages are not shown and are left out.
void CollectLabels(const wxWindow& window, std::vector<Label>& labels) {
    const wxWindowList& children = window.GetChildren();
    for (auto it = children.begin(); it != children.end(); ++it) {
        const wxWindow* child = *it;
        // A child that is a top-level window is a dialog or frame of its own, with its own set of
        // letters.
        if (child->IsTopLevel() || !Shown(*child)) continue;
        if (dynamic_cast<const wxStaticText*>(child) != nullptr) {
            // Its control: the next shown sibling.
            const wxWindow* next = nullptr;
            for (auto after = std::next(it); after != children.end(); ++after)
                if (Shown(**after)) {
                    next = *after;
                    break;
                }
            const std::string text = Plain(child->GetLabel());
            // Only text with an ASCII letter or a non-ASCII byte can name a field. A separator
            // such as "-" or a bare number before a field needs no letter.
            const bool names = std::any_of(text.begin(), text.end(),
                                           [](char c) { return (c & 0x80) != 0 || std::isalpha(static_cast<unsigned char>(c)); });
            // Text with an equals sign, such as "A = 3.5", is taken as a shown value, not as the
            // name of the control after it.
            const bool value = text.find('=') != std::string::npos || text.find("＝") != std::string::npos;
            const bool labels_ = next != nullptr && TakesInput(*next) && child->IsEnabled() && names && !value;
            if (!text.empty()) labels.push_back({child, text, labels_});
            continue;
        }
        if (dynamic_cast<const wxButton*>(child) != nullptr || dynamic_cast<const wxCheckBox*>(child) != nullptr ||
            dynamic_cast<const wxRadioButton*>(child) != nullptr) {
            const std::string text = Plain(child->GetLabel());
            // A button that answers the dialog is left out entirely, so a letter in its caption
            // cannot clash with another either. A disabled control is listed but is not required
            // to have a letter.
            if (!text.empty() && !AnswersTheDialog(*child)) labels.push_back({child, text, child->IsEnabled()});
            continue;
        }
        // A grid's inner windows are not searched for captions.
        if (dynamic_cast<const wxGrid*>(child) != nullptr) continue;
        // Anything else, such as a panel or a tab control, may hold labelled controls, so the
        // search goes down into it.
        CollectLabels(*child, labels);
    }
}

// Finds the outermost shown tab controls only: the search stops at each one and does not enter its
// pages.
void CollectBooks(wxWindow& window, std::vector<wxBookCtrlBase*>& books) {
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || !Shown(*child)) continue;
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child)) {
            books.push_back(book);
            continue;
        }
        CollectBooks(*child, books);
    }
}

// `visit` on what `window` shows, then with each other page of each tab control brought to the front;
// the pages first shown are shown again after.
void ForEachPageShown(wxWindow& window, const std::function<void(const std::string& page)>& visit,
                      const std::string& page = std::string()) {
    visit(page);
    std::vector<wxBookCtrlBase*> books;
    CollectBooks(window, books);
    for (wxBookCtrlBase* book : books) {
        // With no page selected this is -1: no page is then skipped below, and none is restored
        // afterwards.
        const int first = book->GetSelection();
        for (std::size_t p = 0; p < book->GetPageCount(); ++p) {
            if (static_cast<int>(p) == first) continue;
            book->SetSelection(p);
            Settle();
            // The recursion starts from the page itself and extends the name, giving for example `
            // tab "A" tab "B"` for a tab control inside a page.
            if (wxWindow* shown = book->GetPage(p))
                ForEachPageShown(*shown, visit, page + " tab \"" + Plain(book->GetPageText(p)) + "\"");
        }
        if (first >= 0 && book->GetSelection() != first) {
            book->SetSelection(static_cast<std::size_t>(first));
            Settle();
        }
    }
}

}  // namespace keys_detail
using namespace keys_detail;

void CollectMnemonicFaults(wxWindow& window, const std::string& where, std::vector<std::string>& faults) {
    std::set<std::string> told;
    ForEachPageShown(window, [&](const std::string& page) {
        std::vector<Label> labels;
        // Collects from the whole window, not just the page brought forward, because letters on
        // the page must also differ from those on the controls around the tab control.
        CollectLabels(window, labels);
        std::map<char, std::vector<std::string>> byLetter;
        for (const Label& label : labels) {
            const char letter = MnemonicOf(label.text);
            if (letter != 0) byLetter[letter].push_back(label.text);
            else if (label.needsLetter) {
                const std::string line = where + page + ": \"" + label.text + "\" has no letter";
                // Two controls with the same caption on one page give the same line, which is
                // reported once. The page name is part of the line, so a fault outside the tabs
                // can appear again under another page.
                if (told.insert(line).second) faults.push_back(line);
            }
        }
        for (const auto& [letter, texts] : byLetter) {
            if (texts.size() < 2) continue;
            std::string line = where + page + ": &" + std::string(1, letter) + " on";
            for (const std::string& text : texts) line += " \"" + text + "\"";
            if (told.insert(line).second) faults.push_back(line);
        }
    });
}

namespace keys_detail {

// Whether a control is a fit place for the Tab key to stop.
bool ShowsTheKeyboard(const wxWindow& w) {
    if (!Shown(w) || !w.IsEnabled()) return false;
    // A box of several lines that cannot be edited still takes the keys that scroll it.
    if (const auto* text = dynamic_cast<const wxTextCtrl*>(&w)) return text->IsEditable() || text->IsMultiLine();
    return true;
}

std::string Describe(const wxWindow& w) {
    std::string kind = w.GetClassInfo() != nullptr ? Plain(w.GetClassInfo()->GetClassName()) : "window";
    const std::string label = Plain(w.GetLabel());
    return kind + " " + std::to_string(w.GetId()) + (label.empty() ? "" : " \"" + label + "\"");
}

bool SameParentRow(const wxWindow& a, const wxWindow& b) {
    if (a.GetParent() != b.GetParent()) return false;
    // Compares vertical centres, so controls of unequal height can share a row. With a at y 100,
    // height 24 (centre 112) and b at y 106, height 30 (centre 121), the distance 9 is within the
    // tolerance of 15.
    const wxRect ra = a.GetScreenRect(), rb = b.GetScreenRect();
    const int tolerance = std::max(ra.height, rb.height) / 2;
    return std::abs((ra.y + ra.height / 2) - (rb.y + rb.height / 2)) <= tolerance;
}

bool SameParentColumn(const wxWindow& a, const wxWindow& b) {
    if (a.GetParent() != b.GetParent()) return false;
    const wxRect ra = a.GetScreenRect(), rb = b.GetScreenRect();
    // The two must overlap horizontally and have left edges at most 4 pixels apart: x 10 and x 13
    // make a column, x 10 and x 20 do not.
    return ra.x < rb.GetRight() && rb.x < ra.GetRight() && std::abs(ra.x - rb.x) <= 4;
}

}  // namespace keys_detail
using namespace keys_detail;

void CollectTabOrderFaults(wxWindow& dialog, const std::string& where, std::vector<std::string>& faults) {
    ForEachPageShown(dialog, [&](const std::string& page) {
        wxUIActionSimulator user;
        const wxRect place = dialog.GetScreenRect();
        user.MouseMove(place.x + place.width / 2, place.y + 4);
        Settle();
        wxWindow* start = platform::WindowWithKeyboard(&dialog);
        // This return, like the others in the lambda, ends the visit to the current page only.
        if (start == nullptr || wxGetTopLevelParent(start) != &dialog) return;
        std::vector<wxWindow*> stops;
        const int presses = 200;
        for (int i = 0; i < presses; ++i) {
            wxWindow* before = platform::WindowWithKeyboard(&dialog);
            user.Char(WXK_TAB);
            // The focus change arrives through the event loop, so it is waited for. If it has not
            // moved within 300 ms the walk goes on with the old window, which the test for a
            // repeated stop can then recognise.
            PumpUntil([&] { return platform::WindowWithKeyboard(&dialog) != before; }, std::chrono::milliseconds(300));
            wxWindow* focus = platform::WindowWithKeyboard(&dialog);
            if (focus == nullptr || wxGetTopLevelParent(focus) != &dialog) {
                faults.push_back(where + page + ": Tab after " + (before ? Describe(*before) : "?") +
                                 " leaves the keyboard nowhere to be seen");
                // Without a known position the round cannot go on, and the reading order of this
                // page is not checked.
                return;
            }
            // The round ends at the starting control or at any stop met before, which also ends a
            // cycle that never returns to the start. The limit of 200 presses bounds the rest.
            if (focus == start || std::find(stops.begin(), stops.end(), focus) != stops.end()) break;
            stops.push_back(focus);
            // A grid's Tab goes from cell to cell; Ctrl+Tab leaves it.
            for (wxWindow* w = focus; w != nullptr && w != &dialog; w = w->GetParent())
                if (auto* grid = dynamic_cast<wxGrid*>(w)) {
                    // The keyboard may be on an inner window of the grid, hence the climb through
                    // the parents. An open cell editor is closed before the grid is asked to pass
                    // the keyboard on.
                    if (grid->IsCellEditControlEnabled()) grid->DisableCellEditControl();
                    grid->Navigate(wxNavigationKeyEvent::IsForward);
                    PumpUntil([&] { return platform::WindowWithKeyboard(&dialog) != focus; }, std::chrono::milliseconds(300));
                    break;
                }
            // An unfit stop is reported but does not end the walk.
            if (focus == &dialog || !ShowsTheKeyboard(*focus))
                faults.push_back(where + page + ": Tab stops at " + Describe(*focus) +
                                 (focus == &dialog ? " (the dialog itself)" : ", which takes no input"));
        }
        // Reading order of the fields reached, the round of the Tab key begun at the field read first.
        std::vector<wxWindow*> fieldStops;
        // The loop never stores the starting control, so it is put in front here to take part in
        // the order check.
        stops.insert(stops.begin(), start);
        for (wxWindow* w : stops)
            if (dynamic_cast<wxTextCtrl*>(w) != nullptr && ShowsTheKeyboard(*w)) fieldStops.push_back(w);
        if (fieldStops.empty()) return;
        const auto firstRead = std::min_element(fieldStops.begin(), fieldStops.end(), [](wxWindow* a, wxWindow* b) {
            const wxRect ra = a->GetScreenRect(), rb = b->GetScreenRect();
            return ra.y != rb.y ? ra.y < rb.y : ra.x < rb.x;
        });
        // Tab order is a ring and the walk may begin anywhere in it. Stops C, D, A, B with A
        // topmost become A, B, C, D; unrotated, C before A would be reported although the order is
        // right.
        std::rotate(fieldStops.begin(), firstRead, fieldStops.end());
        for (std::size_t i = 0; i < fieldStops.size(); ++i)
            for (std::size_t j = i + 1; j < fieldStops.size(); ++j) {
                const wxWindow& a = *fieldStops[i];  // reached first
                const wxWindow& b = *fieldStops[j];
                const wxRect ra = a.GetScreenRect(), rb = b.GetScreenRect();
                // Only fields with the same parent are compared. If a at x 200 is reached before b
                // at x 50 in one row, b lies to the left and the pair is a fault; fields sharing
                // neither row nor column are not judged.
                const bool rowWrong = SameParentRow(a, b) && rb.x < ra.x;
                const bool columnWrong = SameParentColumn(a, b) && rb.y < ra.y;
                if (rowWrong || columnWrong)
                    faults.push_back(where + page + ": Tab reaches " + Describe(a) + " before " + Describe(b) +
                                     (rowWrong ? ", which lies left of it" : ", which lies above it"));
            }
    });
}

}  // namespace guitest
