#pragma once
// The small pieces the option pages of both programs are built of: a label with its edit (and a unit), a
// radio button that may start a group, a titled group of radio buttons, a check box bound to a flag,
// a page's picture, a control found by id, a control enabled by id, a titled frame that keeps its borders.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <wx/statbox.h>
#include <wx/window.h>

class wxCheckBox;
class wxRadioButton;
class wxSizer;
class wxStaticBitmap;
class wxStaticBoxSizer;

namespace sheets::option_controls {

// A titled frame that asks the toolkit for the room its title and frame take (its borders for a
// sizer) once, and again only after its title or font changes: a sizer asks on every pass, and each
// answer measures the title anew.
class KeptBordersBox : public wxStaticBox {
public:
    KeptBordersBox(wxWindow* parent, wxWindowID id, const wxString& title) : wxStaticBox(parent, id, title) {}

    void GetBordersForSizer(int* borderTop, int* borderOther) const override;
    void SetLabel(const wxString& label) override;
    bool SetFont(const wxFont& font) override;

private:
    mutable int top_ = -1;
    mutable int other_ = -1;
};

// A sizer in a titled frame (KeptBordersBox) on parent, as a wxStaticBoxSizer of its own makes one.
wxStaticBoxSizer* GroupBox(int orient, wxWindow* parent, const wxString& title);

// A label, the number edit and, when given, the unit after it, in one row.
wxSizer* LabelledEdit(wxWindow* parent, int labelId, const char* label, int editId, const char* unit = nullptr,
                      int unitId = wxID_ANY);
wxRadioButton* Radio(wxWindow* parent, int id, const char* text, bool first = false);
void EnableId(wxWindow& page, int id, bool enable);

// A titled group of radio buttons with the ids first, first + 1, ...; a click hands its index on.
// boxId names the frame (wxID_ANY: none); across lays the buttons in a row; titleWide makes the
// frame at least as wide as its title (a title wider than the buttons would be cut otherwise).
wxStaticBoxSizer* RadioGroup(wxWindow& page, const char* title, int boxId, int first,
                             std::initializer_list<const char*> labels, std::function<void(int)> set,
                             bool across = false, bool titleWide = false);
// Checks the button of the value among first, first + 1, ...; none for a value out of range.
void ShowRadio(wxWindow& page, int first, int count, int value);
// The choice at id holds the texts, the one at `selected` chosen (none for a negative index).
void FillChoice(wxWindow& page, int id, const std::vector<std::string>& texts, int selected);
// A check box that writes 1 or 0 into `member` on each click.
wxCheckBox* FlagCheck(wxWindow* parent, int id, const char* label, std::int32_t& member);
// The program's picture at `path`, width × height pixels, as large at the least.
wxStaticBitmap* PagePicture(wxWindow& page, const char* path, int width, int height);

template <class T>
T* Find(wxWindow& page, int id) {
    return static_cast<T*>(page.FindWindow(id));
}

}  // namespace sheets::option_controls
