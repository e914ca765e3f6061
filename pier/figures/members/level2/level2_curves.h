#pragma once
// The two graphs of the column's level-2 check: the horizontal force - horizontal displacement
// (P-δ) curve of one direction with its states, and the stress-strain curve of the column's
// concrete as the check uses it.

#include "common/graphics/surface/drawing_surface.h"

class CRcSegmentBase;
class CRcSegmentStressData;

namespace pier {
class CColumnLevel2Result;
}

namespace pier::figures {

// The P-δ curve of the result in the frame: axes with their titles and ticks, the curve from the
// origin (or from the initial displacement δ0, marked and labelled) through the states the design
// code edition (g_CodeEdition) shows (before H8 cracking "Ｃ" and yield "Ｙ"; from H8 first yield
// "Ｙo" and yield "Ｙ"), to the ultimate state "Ｕ", each point circled with its force and
// displacement. A result whose ultimate displacement or largest force gives no scale draws the axes,
// titles and origin ticks only.
void DrawLoadDisplacementCurve(graphics::DrawingSurface& surface, const graphics::Rect& frame,
                               const CColumnLevel2Result& result);

// The stress-strain curve in the frame: the tension part when the tensile strain is below 0, the
// rising curve to the peak (εcc, the peak stress), the straight part to the ultimate strain of the
// edition, with dotted guides and labels. A stress or strain range that is not positive leaves the
// axes and titles only.
void DrawConcreteStressStrainCurve(graphics::DrawingSurface& surface, const graphics::Rect& frame,
                                   const CRcSegmentBase& concrete, const CRcSegmentStressData& data);

}  // namespace pier::figures
