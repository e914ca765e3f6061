#pragma once
// The ground reaction under a direct foundation along one direction, as both programs read it off the
// reaction diagram of a case.

// The ground pressure at p from the edge of the largest pressure under a reaction compressed over X
// with the edge pressures q1 and q2 on a base b0 long: the triangle q1·(X − p)/X (0 beyond X) when
// X ≤ b0, else the trapezoid q1 + p·(q2 − q1)/b0.
double GroundPressureAt(double x, double q1, double q2, double b0, double p);
