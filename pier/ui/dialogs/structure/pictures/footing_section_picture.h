#pragma once
// The footing section's picture is shared with the abutment's footing dialogs; the pier's code names
// it in its namespace as before.

#include "common/ui/dialogs/structure/pictures/footing_section_picture.h"

namespace pier::ui::pictures {
using structure_pictures::DrawFootingSection;
}  // namespace pier::ui::pictures
