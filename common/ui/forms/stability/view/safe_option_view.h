#pragma once
// The option form of the stability checks as both programs lay it out: a scrolled two-column grid
// of captions and read-only value statics (140 pixels wide, left-aligned), the settings button under
// it. A program that shows more than its rows (the pier's γ) adds it after a row.

#include <functional>
#include <span>

#include "common/ui/forms/stability/safe_option_texts.h"

class wxFlexGridSizer;
class wxWindow;

namespace forms {

// Called after each row's value with the scrolled window and its grid, to add a caption and value.
using AfterSafeOptionRow = std::function<void(wxWindow& rows, wxFlexGridSizer& grid, int valueId)>;

// Makes the rows and the button on `form` and gives it its sizer. The caller binds the button.
void LayOutSafeOptionForm(wxWindow& form, std::span<const SafeOptionRow> rows, int settingsButton,
                          const AfterSafeOptionRow& afterRow = {});

}  // namespace forms
