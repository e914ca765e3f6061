#pragma once
// Searches along a pile for the section forces that the checks of the pile body need: the largest
// moment below the head (where the shear passes through zero) and the largest shear. The state at
// a depth comes from the caller (the transfer of the pile from its head state). Both walks take a
// bounded number of steps: the pile length is checked by the caller.

#include "common/pile/analysis/transfer/transfer_matrix.h"

#include <functional>

namespace pile_analysis {

// The state (y, θ, M, S) at a depth below the pile head; false when it cannot be had.
using DepthState = std::function<bool(double depth, Vector4& state)>;

struct DepthValues {
    double depth = 0.0;
    Vector4 state{};
};

// The largest |M| among the points where |S| < 0.0001 or S changes sign (refined by halving), walking
// from the head in steps of min(0.04·L, 0.5). Depth 0 and zero values when there is none. False when
// a state cannot be had.
bool FindLargestMoment(const DepthState& stateAt, double pileLength, DepthValues& out);

// The largest |S|, scanned in steps of h = min(0.05·L, 0.2) and rescanned around the best depth with
// steps a fifth as long while they stay above min(0.01·L, 0.01). False when a state cannot be had.
bool FindLargestShear(const DepthState& stateAt, double pileLength, DepthValues& out);

}  // namespace pile_analysis
