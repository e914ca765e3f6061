#pragma once
// The dialogs that the abutment's body-shape forms open here, by class name and template id, and
// what they take:
//  - the title dialog takes the title text (std::string) on the abutment's ids 141 / 1073.
// The body's pickers and its wall dialogs open through the body's openers
// (abutment/ui/dialogs/body/body_openers.h) on the blocks of body_blocks.h.

#include "common/ui/forms/form_opener.h"

namespace abutment::ui {

inline constexpr forms::DialogKey kAbutmentTitleDialog{"CTitleDlg", 141};

}  // namespace abutment::ui
