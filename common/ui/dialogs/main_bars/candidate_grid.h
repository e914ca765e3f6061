#pragma once
// The grid of candidate arrangements that the selection dialogs show for one face: bar sizes down
// (the names of the member's grade in the table's order), layer options across ("1段", "1.5段", ...,
// "5段"), one fixed row and one fixed column ("鉄筋径" in the corner; column 0 700 twips, the others
// 900), each candidate's pitch ("%10.1f") or bar count ("%10.2f", the real count when the member's
// counts are real). The bar names stop at the first candidate or bar that is missing, and so do the
// cells. The grid has at least `minBarRows` bar rows and five option columns, however few the table
// holds; the rows and columns beyond the table stay empty.

#include "common/ui/dialogs/grid/styled_layout.h"

class CRcArrangeDesign;
class CRcNeedAsRecord;
class CRcNeedAsTable;

namespace mainbars {

// The face's table of the design (faces 0 to 3); null outside.
const CRcNeedAsTable* FaceTable(const CRcArrangeDesign& design, int face);

// The candidate of grid cell (row, col), 1-based as the grid counts; null for a heading or an
// empty cell.
const CRcNeedAsRecord* CandidateAt(const CRcArrangeDesign& design, int face, int row, int col);

editgrid::StyledLayout CandidateGrid(const CRcArrangeDesign& design, int face, bool pitches, int minBarRows);

}  // namespace mainbars
