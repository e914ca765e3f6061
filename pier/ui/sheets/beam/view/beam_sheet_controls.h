#pragma once
// Controls the cap beam's sheets build their pages from: a group of radio buttons and a check box
// bound to an int of the page's data (the chosen button's index, 0 or 1), told of each click.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

class wxSizer;
class wxWindow;

namespace pier::beam_view {

struct Choice {
    int id;
    const char* label;
};

// A box titled `title` (a group box with the id `groupId` when it is not -1) holding one radio
// button per choice; the button of `value` is checked and a click stores its index and calls
// `changed`. The first button starts the group.
wxSizer* RadioGroup(wxWindow& page, const char* title, std::initializer_list<Choice> choices, int& value,
                    std::function<void()> changed = {}, int groupId = -1);
// A check box bound to `value` (0/1).
wxWindow* CheckBox(wxWindow& page, int id, const char* label, int& value, std::function<void()> changed = {});

}  // namespace pier::beam_view

namespace editgrid {
struct Edit;
}
namespace fields {
struct FocusPlace;
}
namespace platform {
class FlexGrid;
}
namespace sheets {
class PropertyPage;
class PropertySheet;
}  // namespace sheets

namespace pier::beam_view {

// A grid of a page edited in place by the page's logic: the edit vetoed unless canEdit; a committed
// edit handed to validate with the place of the focus (as the Cancel button while the sheet is
// being cancelled or is not on the screen); afterChange runs once the edit has ended (the page shows
// what the edit changed elsewhere).
void BindGridEditing(sheets::PropertyPage& page, platform::FlexGrid& grid, std::function<bool(int row, int col)> canEdit,
                     std::function<void(editgrid::Edit&, const fields::FocusPlace&)> validate,
                     std::function<void()> afterChange);
// OK of the sheet first ends the edits still open in the grids of the pages; one that is refused
// keeps the sheet open on its page. grids(i): the grid of page i (null: none).
void CommitGridsOnOk(sheets::PropertySheet& sheet, std::function<platform::FlexGrid*(int page)> grids);

}  // namespace pier::beam_view
