#pragma once
// The earth-pressure diagram of the report's earth-pressure sections: the abutment (member 3, the
// whole structure) or the wall alone (member 1) in elevation with the pressure on its back: a
// schematic yellow triangle 0.3 of the face's height wide (a tension zone above it where the
// backfill has cohesion), the ground surface with its surcharge "ｑ" and the soil's "φ" and "Ｃ";
// or, for entered pressures, the level of each entered pressure with its text
// "%8.3f(常時:浮無)". Lengths in millimetres.

#include "common/graphics/surface/drawing_surface.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::figures {

// The structure figure's flags of a diagram (structure_flags.h).
int EarthPressureDiagramFlags(const CTarvoACalc& model, int member, int footingFlag, int abutmentBack,
                              int forceSection);

// Draws the diagram of the member's pressure on the abutment back (abutmentBack 1) or on the back of
// the footing step (abutmentBack 0: the stepped footing alone, its width below it in metres "%.3f",
// every other length in millimetres) into the box of a page (its left and top become the origin and
// are set to 0 in the caller's rectangle), `size` the box's size, in a font of its own. A structure
// that does not fit shows the structure figure's failure text and nothing else. Returns 1.
int DrawEarthPressureDiagram(const CTarvoACalc& model, graphics::DrawingSurface& surface, int member, int footingFlag,
                             graphics::Rect& box, graphics::Size size, int abutmentBack, int forceSection);

}  // namespace abutment::figures
