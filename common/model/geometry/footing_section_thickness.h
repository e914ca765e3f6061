#pragma once
// The thickness of a stepped footing in a check section (0 start side, 1 end side, 2 left, 3 right;
// 0 and 1 run along the bridge axis), as both programs' footing checks take it. A section that runs
// along the step meets the profile at one point; one that runs across the step cuts through the
// whole profile and takes its least thickness.

#include "common/model/geometry/step_footing_shape.h"

#include <cstdint>

// Thickness of the footing at profile coordinate x (the lower value at a vertical step face).
double StepFootingThicknessAt(const CTarvoFootingShape& shape, bool twoSteps, double x);

// Thickness of the section at the point edgeDistance from the section's footing edge (read only
// when the section runs along the step). midLevel (when given) receives the level of mid-height, m
// to 3 decimals. Unscaled: m to 3 decimals; scaled: rounded to 4 decimals (SI) or 3 and given in mm
// or cm.
double StepFootingSectionThickness(const CTarvoFootingShape& shape, std::int32_t stepPosition, bool twoSteps,
                                   int section, double edgeDistance, double* midLevel, int scaled);
