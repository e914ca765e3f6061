#pragma once
// The faces of the abutment-back earth pressure when the footing steps across the bridge axis: the
// underside rises across the abutment back, so the back is cut along its width into flat parts (each
// from its underside level up to the backfill surface) and slopes (the lowest part of a face whose
// width grows from 0 at the bottom of the rise). With the loading width of the wall, each part is
// clipped to the wall's extent along the step; a part outside the wall is an empty face.
//
// Positions along the step run from the footing's low end (x = 0); levels upward from the lowest
// underside.

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// One face of the abutment back over the stepped underside.
struct StepFaceSegment {
    int kind = 0;         // 0 flat part, 1 slope
    double length = 0.0;  // horizontal extent along the step: the width of the face
    double bottom = 0.0;  // level of the face's bottom
    double depth = 0.0;   // height of the face: from its bottom up to the backfill surface
    double slope = 0.0;   // slope height L: over the lowest L the width shrinks to 0 at the bottom
    double lever = 0.0;   // lever of the vertical component: half the footing width across the step
};

// Clips part (0 from the footing end, 1 after the first rise, 2 after the second) of the stepped
// underside to the wall's extent along the step: the flat part's (slope 0) or the rise's (slope 1)
// length, bottom level and slope height from the underside profile and the wall's length and offset,
// t0 being where the first rise starts. A negative length empties the face (length, bottom level and
// slope height 0).
void SetStepBackBlockGeometry(const CTarvoACalc& model, int part, StepFaceSegment& face, double t0, int slope);

// Rise of the backfill surface at the record's slope angle αR (degrees) over the back overhang of
// the footing less the taper of a wall of varying thickness, to 3 decimals; 0 without an overhang.
double GetBackfillRiseAt(const CTarvoACalc& model, double alphaDegrees);

// The faces that take the abutment-back pressure of the member and level, in order along the step:
// flat 0, the first rise, flat 1, and for two steps the second rise and flat 2, each counted when its
// length and its depth (a rise: its slope height) are positive. With index ≥ 0 the counted face of
// that number goes to out and its number is returned; with -1 the number of counted faces. An index
// beyond them empties out and returns the count.
int GetStepEarthPressSegment(const CTarvoACalc& model, int member, int level1, int index, StepFaceSegment& out);
int GetStepEarthPressSegmentCount(const CTarvoACalc& model, int member, int level1);

}  // namespace abutment::calc
