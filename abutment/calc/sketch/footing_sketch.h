#pragma once
// The elevation sketch of the abutment's footing in the direction of a check section, which the
// footing check pages, the report's footing chapters and the result sheets draw: the wall base with
// its centre line, the footing's stepped outline and, on piles, the pile heads under the underside.
// Laid out in a device rectangle (y growing downward), drawn through the drawing surface.

#include "common/graphics/surface/drawing_surface.h"
#include "common/model/pile/pile_draw_elements.h"

#include <array>

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// The sketch of one page; the page fills direction, margin and text height before the layout.
struct FootingSketchRecord {
    bool laidOut = false;
    int direction = 0;       // of the section: 0 along the bridge axis, 1 across it
    int sideSign = 1;        // −1 when the step profile starts at the end or the right side
    int margin = 0;          // C, device units
    double textHeight = 0.0; // D_t, device units
    double scale = 0.0;      // device units per m
    double profileCentre = 0.0;  // the wall centre along the step profile (step direction), or LF/2 + e
    int left = 0;            // the footing's ends
    int right = 0;
    int wallCentreX = 0;
    int footingTopY = 0;     // the footing's full height
    int footingBottomY = 0;  // its lowest underside
    std::array<int, 2> wallFaceX{};    // left, right
    std::array<int, 2> faceTopY{};     // the footing top at the wall faces
    CPileDrawElementRoot piles;        // a copy of the model's list of the direction, in device units
    double stubLength = 0.0;           // D·√3/3, m
};

// Lays the record's section out in a rectangle of width × height device units (compact: the
// narrower rooms of a page with dimensions). Scale: the smaller of (width − 2C − 2·D_t)/g and
// (height − top − bottom room)/(footing height + pile stub), g the drawn length; centred in the room
// left; every product truncated. A rectangle that leaves no room leaves the record not laid out.
void LayoutFootingSketch(const CTarvoACalc& model, FootingSketchRecord& record, int width, int height, int compact);

// Draws a laid-out record: the wall's centre line (dashed), the wall base with a break mark, the
// footing outline (stepped along the step; across it a rectangle with the step levels dash-dot),
// and on piles each pile head (a polygon filled white, a straight element as lines down by the stub
// length) with its triangle mark.
void DrawFootingSketch(graphics::DrawingSurface& surface, const CTarvoACalc& model, const FootingSketchRecord& record);

}  // namespace abutment::calc
