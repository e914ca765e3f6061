#pragma once
// The head record of one head condition of a load case: which pile-head results hold the extreme
// axial forces, moments and shears, and the values there.

#include "common/pile/results/pile_column_result.h"
#include "common/pile/results/pile_result_summary.h"

#include <array>
#include <vector>

namespace pile_analysis {

// One pile-head result among those of a head condition: its row, its index in the row, its values.
struct PileRef {
    int row = 0;
    int index = 0;
    const std::array<double, CPileColumnResult::kValueCount>* v = nullptr;
    double operator[](std::size_t i) const { return (*v)[i]; }
};

// The signed one of a and b with the larger magnitude (a on a tie).
double LargerMagnitude(double a, double b);

// Fills the record from the pile-head results of the condition (at least one).
void FillHeadRecord(CSafetyPileResultByHead& head, const std::vector<PileRef>& piles);

}  // namespace pile_analysis
