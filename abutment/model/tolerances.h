#pragma once
// What the abutment's model and calculations take as "nothing" when they compare a measured or
// summed value: the design data hold lengths to the millimetre and forces to a few decimals, so a
// difference below a tenth of the last kept digit is the sums' rounding, not a value. One name per
// kind of quantity, so that a comparison says what it measures.

namespace abutment::tolerance {

// Lengths and heights (m): two within it are one position; a length not above it has no extent.
inline constexpr double kLength = 0.0001;
// Forces (kN), moments (kN·m) and load intensities (kN/m, kN/m²): not above it the load does not act.
inline constexpr double kLoad = 0.0001;
// Stresses (N/mm²) compared with their allowable value: within it the stress is at the limit.
inline constexpr double kStress = 0.0001;
// Angles (degrees): not above it the slope or the wall face is level or upright.
inline constexpr double kAngle = 0.0001;
// Dimensionless factors (reduction factors, coefficients): within it two factors are the same.
inline constexpr double kFactor = 0.0001;

// A decade finer, where a calculation decides whether a value it then divides by, or takes a
// shape from, is there at all: a vertical force or a block's weight (kN), a trapezoid's end
// intensities or their sum (kN/m). Below it the load is taken as absent.
inline constexpr double kFineLoad = 0.00001;
// A decade finer for the ground's slope angle β (degrees): not above it the ground is level and no
// bearing capacity on a slope is taken.
inline constexpr double kFineAngle = 0.00001;

}  // namespace abutment::tolerance
