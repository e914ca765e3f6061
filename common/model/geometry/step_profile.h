#pragma once
// The two step profiles of a stepped footing, seen in a section along the step direction (the pier's
// footing and the abutment's alike). The first profile is the footing's top face: it stands at H1
// at the profile's origin edge (x = 0) and rises by H2 over the sloped length S1 after the flat B1,
// and by H3 over S2 after the flat B2, to the total height at the far edge. The second profile is
// the underside: level from the origin and raised by H1 (and H2) only in its last stretches, its
// rises S1, B1 (and S2, B2) long, ending at the far edge. A sloped length of 0 is a vertical step.
// Lengths in metres, heights upwards from the underside at the origin edge.

#include "common/model/geometry/step_footing_shape.h"

#include <vector>

// Height of the top face at x. At a vertical step's edge (within 1e-6) edgeFlag 0 answers the
// higher value and any other edgeFlag the lower one; x below 0 answers H1, x beyond the profile
// totalHeight.
double StepProfileTopAt(const StepProfileValues& top, double totalHeight, double x, int edgeFlag);

// Rise of the underside at x on a footing totalLength long; a one-step footing (twoStep false)
// ignores the second rise's lengths when placing the first.
double StepProfileUndersideAt(const StepProfileValues& bottom, double totalLength, bool twoStep, double x);

// A corner of the top face, x from the origin edge, y its height.
struct StepProfilePoint {
    double x;
    double y;
};

// The corners of the top face from the origin edge to the far edge: (0, H1), the end of B1, the
// top of the first slope, the end of B2, and for a two-step footing the top of the second slope and
// (totalLength, totalHeight). A one-step footing's last corner is the end of B2.
std::vector<StepProfilePoint> StepProfileTopCorners(const StepProfileValues& top, double totalLength,
                                                     double totalHeight, bool twoStep);

// Where the edge from a to b meets the line y = y0 + slope·x: its x, or b.x where the two are
// parallel.
double StepProfileEdgeCrossing(const StepProfilePoint& a, const StepProfilePoint& b, double y0, double slope);

// Where the line y = y0 + slope·x reaches the level: its x, or fallback for a level line.
double StepProfileLevelCrossing(double level, double y0, double slope, double fallback);
