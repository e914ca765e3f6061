#pragma once
// How the stability write-ups place a word in a table cell: a label at the left, a sign or an
// operator in the middle, a value at the right, and a middle cell joined to the one on its right.

#include "common/report/table/print_table.h"

namespace report::stability_cells {

inline constexpr int kLeftWord = cell::kLeftMiddle;
inline constexpr int kCentreWord = cell::kDefault;
inline constexpr int kRightWord = cell::kRightMiddle;
inline constexpr int kJoinCentre = cell::kDefault | cell::kMergeRight;

}  // namespace report::stability_cells
