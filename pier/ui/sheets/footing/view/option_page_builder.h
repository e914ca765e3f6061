#pragma once
// A footing option page built from its rows of the controls table (../footing_option_controls.h):
// each radio group in a titled box (with the box's id where the table gives one), each check box on
// its own line, in the table's order; a click stores the new value into the int the sheet names and
// then tells the sheet which button or box was clicked.

#include "pier/ui/sheets/footing/footing_option_controls.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

class wxWindow;

namespace sheets {
class PropertyPage;
class Sheet;
}  // namespace sheets

namespace pier::footing_view {

struct OptionPageBinding {
    // The int that a control stores into.
    std::function<std::int32_t&(const footing_sheets::OptionControl&)> value;
    // The caption of a button or box (the table's, or the sheet's own).
    std::function<std::string(int id, const char* tableLabel)> label;
    // After a click stored its value.
    std::function<void(int id)> changed;
};

// The page `index` of the sheet with the controls of the table on that page.
sheets::PropertyPage* BuildOptionPage(sheets::Sheet& sheet, int index, std::span<const footing_sheets::OptionControl> table,
                                      const OptionPageBinding& binding);

// Every control of the page's table rows (and their group boxes) shows its stored value again.
void ShowOptionValues(wxWindow& page, int index, std::span<const footing_sheets::OptionControl> table,
                      const OptionPageBinding& binding);

// Enables or disables the window `id` of the page, when it exists.
void EnableControl(wxWindow& page, int id, bool enable);

}  // namespace pier::footing_view
