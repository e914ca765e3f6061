#pragma once
// The stepped footing's section and its crossing test are shared with the abutment's footing
// dialogs; the pier's code names them in its namespace as before.

#include "common/ui/dialogs/structure/footing_section.h"

namespace pier::ui {
using structure_dialogs::CheckSegmentCrossing;
using structure_dialogs::FootingExplanationLines;
using structure_dialogs::FootingSectionValues;
using structure_dialogs::LineHeightAt;
using structure_dialogs::NamedSegment;
using structure_dialogs::ReadFootingSection;
using structure_dialogs::SectionSegment;
}  // namespace pier::ui
