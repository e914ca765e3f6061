#pragma once
// The grid of the column's level-2 cases that the case selection (dialog 806) and the verdicts
// (754) share: 5 columns and 2 + n rows, n the number of ground-motion types (2 from design-code
// edition index 3, else 1). Rows 0 and 1 and column 0 are headings ("慣性力の方向" over both heading
// rows; the direction names merged in pairs in row 0, the side names in row 1); the type rows are
// headed "ﾀｲﾌﾟⅠ", "ﾀｲﾌﾟⅡ", or with one type by the caller's word, that row twice as high as row 0.
// Column 0 is 1400 twips wide, the others 1100; every text is centred; only headings merge.
// Columns 1 to 4: direction 0 side 0, direction 0 side 1, direction 1 side 0, direction 1 side 1.

#include "common/ui/dialogs/grid/styled_layout.h"

#include <array>
#include <cstdint>

namespace pier {

class CPierColumnInfo;

// One value per case, [direction][side][ground-motion type].
using Level2CaseValues = std::array<std::array<std::array<std::int32_t, 2>, 2>, 2>;

struct Level2Case {
    int direction = 0;
    int side = 0;
    int type = 0;
};

// 2 from edition index 3 on (g_CodeEdition), else 1.
int Level2TypeCount();
// The grid with its headings; the type rows' cells left empty.
editgrid::StyledLayout Level2CaseGrid(int typeCount, const char* singleTypeHeading);
inline int Level2CaseColumn(int direction, int side) { return 1 + 2 * direction + side; }
// The case of a cell of a type row (columns 1 to 4); false for any other cell.
bool Level2CaseOfCell(int row, int col, int typeCount, Level2Case& out);

// The cases' "to be calculated" flags and print modes of a column, and back.
Level2CaseValues RequestedCasesOf(CPierColumnInfo& column);
void StoreRequestedCases(CPierColumnInfo& column, const Level2CaseValues& flags);
Level2CaseValues PrintModesOf(CPierColumnInfo& column);
void StorePrintModes(CPierColumnInfo& column, const Level2CaseValues& modes);

}  // namespace pier
