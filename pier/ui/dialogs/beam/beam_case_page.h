#pragma once
// The grid of a cap-beam load-case page as the cap-beam case sheet shows it: "No.", "荷重ケース名",
// "慣性力", "衝突", "σsa区分" ("-" on the horizontal page) and "割増係数" under two heading rows, a row
// per case and, in the editing dialog, an empty row for appending.

#include "common/model/loads/calc_case_root.h"
#include "common/ui/dialogs/grid/edit_grid.h"

namespace pier {

// editing: the dialog's own list (an empty row below, the first case current); else the document's.
editgrid::Layout BeamCasePageLayout(const CCalcCaseRootBase& cases, bool horizontal, bool editing);

}  // namespace pier
