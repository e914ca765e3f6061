#pragma once
// The display pages of the load-case forms, one per direction: the case count ("荷重ケース数") and
// a grid of the cases: No., 荷重ケース名 and the number of arbitrary loads assigned (割当数).

#include <array>

#include "pier/ui/forms/form_display.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

inline constexpr int kCaseCountControl = 1460;

// The grid's heading and widths; the rows come with FillCaseRows.
void SetupCaseGrid(GridCells& grid);
// Rows first..last (from 0; first below 0 is 0, last below 0 or beyond the count the last case) of
// the direction's cases, and the count. The grid's current row becomes first + 1 when the
// direction has cases.
void FillCaseRows(const CTarvoPCalc& model, int direction, FormDisplay& page, int first = -1, int last = -1);

// The load-case form's page of a direction: the cases of the model in the grid of the load-case
// dialog's page ("荷重ケース数", then 11 columns under two heading rows), read-only.
void ShowCalcCasePage(const CTarvoPCalc& model, int direction, FormDisplay& page);

// What both forms show: the two pages.
using CasePages = std::array<FormDisplay, 2>;

}  // namespace pier::ui
