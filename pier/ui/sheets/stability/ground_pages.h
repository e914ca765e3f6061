#pragma once
// The pier's side of the ground-data sheets in the ground-data dialogs 367, 373, 377 and 638: the
// shared helpers of common/ui/dialogs/ground/ground_pages.h on the pier's GroundDataBlock.

#include "common/ui/dialogs/ground/ground_pages.h"
#include "pier/ui/forms/stability/stability_blocks.h"

namespace pier::ui {

using ground_dialogs::CopyGroundPagesIn;
using ground_dialogs::StoreGroundPages;

}  // namespace pier::ui
