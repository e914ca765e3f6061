#pragma once
// A distributed load that varies linearly along its own axis (an arbitrary load on the footing or
// along the body's height): clipping it to a stretch of that axis with the intensity interpolated
// at the cut, and the force and moment of the whole load or of the part over a stretch, for a
// loaded width. Both design programs measure the axis from the body's centre (the pier's column,
// the abutment's wall); intensities are per metre of length and of width.

// A load from x1 over the length l with the intensities q1 at x1 and q2 at x1 + l.
struct LinearLoad {
    double x1 = 0.0;
    double l = 0.0;
    double q1 = 0.0;
    double q2 = 0.0;
};

// A vertical force and its moment about the origin of the load's axis.
struct ForcePair {
    double v = 0.0;
    double mx = 0.0;
};

// Intensities interpolated at a cut are rounded to intensity digits (RoundIntensity of
// common/model/text/calc_rounding.h).

// Clips the load in place to the stretch from..to, the intensity interpolated at a moved end; 1
// when a positive length with a non-zero intensity remains. A load of no positive length stays as
// it is and gives 0.
int ClipLinearLoad(LinearLoad& load, double from, double to);
// Clips the load in place to the part beyond `from` (a level along the height); 1 when a positive
// length remains. A load of no positive length stays as it is and gives 0.
int ClipLinearLoadFrom(LinearLoad& load, double from);

// Force and moment of the load over the loaded width: V = l·width·(q1 + q2)/2 and V times the
// lever of the centroid (the middle when q1 + q2 is within 0.0001 of 0), forces rounded to force
// digits, the lever to 3 places.
ForcePair LinearLoadForce(const LinearLoad& load, double width);
// Force and moment of the part of the load over the stretch from..to, its end intensities
// interpolated and rounded to intensity digits; zero when the part has no positive length.
ForcePair LinearLoadPartForce(const LinearLoad& load, double from, double to, double width);
