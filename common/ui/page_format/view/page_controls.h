#pragma once
// What the page-format pages build their controls with: dialog units, a text edit that keeps its
// page's string member in step within a byte limit, a drop-down list of fixed items, a spin beside
// an edit, and a picture that ships in the program's data folder.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class wxChoice;
class wxSizer;
class wxSpinButton;
class wxStaticBitmap;
class wxTextCtrl;
class wxWindow;

namespace page_format {

// Pixels of a horizontal (vertical) length in the dialog units of `window`.
int DuX(const wxWindow& window, int units);
int DuY(const wxWindow& window, int units);

// A text edit `widthUnits` wide that takes no more than `limitBytes` of Shift-JIS text and writes
// every change into `member`.
wxTextCtrl* NewTextField(wxWindow* parent, int id, int widthUnits, std::size_t limitBytes, std::string& member);
// Shows the member's text without it counting as typed.
void ShowTextField(wxTextCtrl& edit, const std::string& text);

// A drop-down list of the items; `chosen` is told the index picked.
wxChoice* NewChoice(wxWindow* parent, int id, const std::vector<const char*>& items, std::function<void(int)> chosen);

// Up and down arrows (range lower..upper) whose clicks `step` is told of (+1 up, -1 down); the
// arrows keep no position of their own.
wxSpinButton* NewSpin(wxWindow* parent, int id, int lower, int upper, std::function<void(int step)> step);

// A picture of a fixed size whose bitmap the page changes; blank where the file is missing.
wxStaticBitmap* NewPicture(wxWindow* parent, int width, int height);
// The page's layout: its group of controls on the left, the picture beside it at the top; the
// page takes the row as its sizer.
wxStaticBitmap* LayOutWithPicture(wxWindow& page, wxSizer* group, int width, int height);
void ShowPicture(wxStaticBitmap& picture, const char* file);

}  // namespace page_format
