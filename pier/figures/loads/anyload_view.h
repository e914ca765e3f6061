#pragma once
// What the parts of the arbitrary-load figure (anyload_figure.h) share: the pier seen in the
// figure's direction and the load's values by their meaning. Lengths in metres.

class CAnyloadInfo;

namespace pier::figures {

// The pier in the direction: the footing of length L running from L/2 + e left of the column centre
// to L/2 − e right of it (e the column's offset from the footing centre in the direction, its sign
// reversed across the bridge axis), its depth (the whole thickness), the structure's top and the
// body's extents about the column centre.
struct AnyloadPier {
    double L = 0.0;
    double e = 0.0;
    double depth = 0.0;
    double top = 0.0;         // the beam top, the protrusion included, above the footing's underside
    double bodyLeft = 0.0;
    double bodyRight = 0.0;
    bool alongStep = false;   // the direction shows the footing's steps
};
AnyloadPier ReadAnyloadPier(int direction);

// A load's values by meaning: a concentrated load's position from the column centre and height
// above the footing top; a distributed load's start, its length (end − start) and its intensities
// at start and end; a vertical load on the column its line's position.
struct AnyloadValues {
    int form = 0;
    double position = 0.0;   // forms 0, 2: x
    double height = 0.0;     // forms 0, 1, 2: y
    double start = 0.0;      // forms 3, 4: Y1; form 5: X1
    double length = 0.0;     // forms 3, 4: Y2 − Y1; form 5: X2 − X1
    double w1 = 0.0, w2 = 0.0;
    double line = 0.0;       // form 4: x of the load's line
};
AnyloadValues ReadAnyloadValues(const CAnyloadInfo& load);

}  // namespace pier::figures
