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
