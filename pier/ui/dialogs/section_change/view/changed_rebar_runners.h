#pragma once
// The rebar dialogs of a section change ("断面変化後の配筋の設定") in the program: 476 and 479 answer
// the opener seam under their class names on ChangedSectionRebarBlock
// (pier/ui/dialogs/column/column_check_blocks.h), and 476 gets the column's face sheets
// (CPSheetColumnChangeArrange) once InstallChangeArrangeSheets has run at start-up.

namespace pier {

void InstallChangeArrangeSheets();

}  // namespace pier
