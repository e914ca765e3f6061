#pragma once
// The picture window of the dialogs is shared with the abutment's; the pier's views name it in their
// namespace as before.

#include "common/ui/dialogs/structure/view/picture_panel.h"

namespace pier::ui {
using structure_dialogs::PicturePanel;
}  // namespace pier::ui
