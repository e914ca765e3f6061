#pragma once
// An option page built from its rows of the controls table (../option_controls.h):
// each radio group in a titled box (with the box's id where the table gives one), each check box on
// its own line, in the table's order; a click stores the new value into the int the sheet names and
// then tells the sheet which button or box was clicked.

#include "common/ui/option_sheets/option_controls.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

class wxWindow;

namespace sheets {
class PropertyPage;
class Sheet;
}  // namespace sheets

namespace option_controls {

struct OptionPageBinding {
    // The int that a control stores into.
    std::function<std::int32_t&(const OptionControl&)> value;
    // The caption of a button or box (the table's, or the sheet's own).
    std::function<std::string(int id, const char* tableLabel)> label;
    // After a click stored its value.
    std::function<void(int id)> changed;
};

// The page `index` of the sheet with the controls of the table on that page.
sheets::PropertyPage* BuildOptionPage(sheets::Sheet& sheet, int index, std::span<const OptionControl> table,
                                      const OptionPageBinding& binding);

// Every control of the page's table rows (and their group boxes) shows its stored value again.
void ShowOptionValues(wxWindow& page, int index, std::span<const OptionControl> table,
                      const OptionPageBinding& binding);

// Enables or disables the window `id` of the page, when it exists.
void EnableControl(wxWindow& page, int id, bool enable);

}  // namespace option_controls
