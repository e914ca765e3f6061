#pragma once
// The cells both programs' quantity and cost tables share ("数量計算", "概算工費"): the cell words,
// the widening of a pair of columns and the head rows. The parts and work items of each program
// stay its own.

#include "common/report/table/print_table.h"

namespace report::quantity_cells {

// Cell words of these tables.
constexpr int kQtyCentre = cell::kDefault;
constexpr int kQtyRight = cell::kRightMiddle;
constexpr int kQtyLeft = cell::kLeftMiddle;
constexpr int kQtyCentreJoinRight = cell::kDefault | cell::kMergeRight;
constexpr int kQtyLeftJoinRight = cell::kLeftMiddle | cell::kMergeRight;
constexpr int kQtyCentreJoinDown = cell::kDefault | cell::kMergeDown;
constexpr int kQtyCentreJoinBoth = kQtyCentreJoinRight | cell::kMergeDown;
constexpr int kQtyRightKeptInCell = cell::kRightMiddle | cell::kMergeRight | cell::kKeepTextRight;

// Widens the first of two columns so that both are at least `needed` wide together.
inline void WidenPair(CPrintTable& table, int widened, int other, int needed) {
    const int pair = table.GetColumnWidth(widened) + table.GetColumnWidth(other);
    if (pair < needed) table.SetColumnWidth(widened, table.GetColumnWidth(widened) + needed - pair);
}

// Row 0 of the quantity table: "項　目" over the item and part columns, "単位", "数　量" and "備　考"
// over the remark and its unit.
inline void SetQuantityHeads(CPrintTable& t) {
    t.SetCell(0, 0, "項　目", kQtyCentreJoinRight);
    t.SetCell(0, 2, "単位", kQtyCentre);
    t.SetCell(0, 3, "数　量", kQtyCentre);
    t.SetCell(0, 4, "備　考", kQtyCentreJoinRight);
}

// Rows 0 and 1 of the cost table: "項　目" over two rows and columns, "数　量" and "単　価" each over
// its value and unit, and "工費(千円)" with the program's cell word `costWord`.
inline void SetCostHeads(CPrintTable& t, int costWord) {
    t.SetCell(0, 0, "項　目", kQtyCentreJoinBoth);
    t.SetCell(0, 1, "", kQtyCentreJoinDown);
    t.SetCell(1, 0, "", kQtyCentreJoinRight);
    t.SetCell(0, 2, "数　量", kQtyCentreJoinRight);
    t.SetCell(1, 2, "数量", kQtyCentre);
    t.SetCell(1, 3, "単位", kQtyCentre);
    t.SetCell(0, 4, "単　価", kQtyCentreJoinRight);
    t.SetCell(1, 4, "単価", kQtyCentre);
    t.SetCell(1, 5, "単位", kQtyCentre);
    t.SetCell(0, 6, "工費(千円)", costWord);
}

}  // namespace report::quantity_cells
