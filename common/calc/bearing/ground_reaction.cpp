/*
 * Interpolates the edge pressures linearly: x 2, q1 300 and p 0.5 give 225.
 */
#include "common/calc/bearing/ground_reaction.h"

double GroundPressureAt(double x, double q1, double q2, double b0, double p) {
    if (x <= b0) return p < x ? q1 * (x - p) / x : 0.0;
    return q1 + p * (q2 - q1) / b0;
}
