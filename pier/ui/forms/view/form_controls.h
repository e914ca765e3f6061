#pragma once
// The controls of the forms' templates, as both programs make them (common/ui/forms/view/form_controls.h).

#include "common/ui/forms/view/form_controls.h"
#include "pier/ui/forms/table_lines.h"

namespace pier::ui {

using forms::DisplaySheet;
using forms::DrawTableLines;
using forms::FieldRows;
using forms::LayOutOverButton;
using forms::LayOutSheetUnderButton;
using forms::LayOutUnderButton;
using forms::MakeField;
using forms::MakeGroupBox;
using forms::MakeLabel;
using forms::MakePlaceholder;
using forms::MakeScrolledContent;
using forms::MakeSettingsButton;
using forms::MakeSummaryGrid;
using forms::MakeUnitCaption;
using forms::ShapePicture;

}  // namespace pier::ui
